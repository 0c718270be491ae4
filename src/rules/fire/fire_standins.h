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
