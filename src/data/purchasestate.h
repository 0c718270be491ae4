// State shared by the purchase rules and the screens around them: the captured-equipment mode
// and the nation whose ratings apply, the artillery mode's cost cut, the core refit switch of the
// artillery share, the template modifiers of the unit being made and the holding-force mark.
#pragma once
#include <cstdint>

extern uint8_t gCapturedMode;     // 1: units of another nation's types crewed by the side's own troops
extern uint8_t gRatingsNation[2]; // per side: its own nation, whose ratings and names captured units take
extern uint8_t gArtyModeApplies;  // 1: prices at 75 % (direct) or 50 % (general support) of gArtyMode
extern uint8_t gCoreRefitOpen;    // 1 while the campaign core refit runs: no artillery share rule
extern int8_t gTemplateExpMod;    // experience and morale modifiers of the template being bought
extern int8_t gTemplateMoraleMod;
extern uint8_t gGarrisonBuy;       // 1 while the computer buys its holding force
extern uint8_t gCoreStartPurchase; // 1 while a campaign buys its starting core force
extern uint8_t gExpandingCore;     // 1 while a campaign expands its core force between battles
extern uint8_t gHidePurchaseExit;  // 1: the force purchase screen offers no EXIT
extern int16_t gArtyMode;          // artillery command mode: 0 under command, 1 direct, 2 general support

// Back to the values at program start.
void ResetPurchaseState();
