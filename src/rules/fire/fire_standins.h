// Shared fire-state flags that the program reset and the main menu clear (stand-ins until the
// fire rules are built, weak so the real definitions replace them).
#pragma once
#include <cstdint>

extern uint8_t gInBombardment;
extern uint8_t gHitPreview;
extern uint8_t gCommandedFire;
extern uint8_t gAirAttackRun;
extern uint8_t gLaunchReveal;
extern uint8_t gStopAction;

// The best hit chance in percent of any usable weapon of the unit against the target unit;
// 0 none. Stand-in until the hit chance is built: 0, so nothing promises a shot.
int ComputeBestHitChance(int unit, int target);
// Range in hexes at which the unit can put area fire on a unit (target 0..999) or on the hex
// (-target, y); 0 on its own hex, 999 out of reach or out of sight. Stand-in until the ranges are
// built: the line of sight's range.
int CheckAreaFireRange(int unit, int target, int y);
