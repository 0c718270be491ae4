// The purchase state and its reset.
#include "data/purchasestate.h"
#include <cstring>

// Holds the flags and modifiers of a purchase at zero when the program starts; the reset assigns
// the same values one by one, so a variable added here needs its line there too.
uint8_t gCapturedMode = 0;
uint8_t gRatingsNation[2] = {0, 0};
uint8_t gArtyModeApplies = 0;
uint8_t gCoreRefitOpen = 0;
int8_t gTemplateExpMod = 0;
int8_t gTemplateMoraleMod = 0;
uint8_t gGarrisonBuy = 0;
uint8_t gCoreStartPurchase = 0;
uint8_t gExpandingCore = 0;
uint8_t gHidePurchaseExit = 0;
int16_t gArtyMode = 0;

void ResetPurchaseState() {
    gCapturedMode = 0;
    std::memset(gRatingsNation, 0, sizeof gRatingsNation);
    gArtyModeApplies = 0;
    gCoreRefitOpen = 0;
    gTemplateExpMod = 0;
    gTemplateMoraleMod = 0;
    gGarrisonBuy = 0;
    gCoreStartPurchase = 0;
    gExpandingCore = 0;
    gHidePurchaseExit = 0;
    gArtyMode = 0;
}
