// Shared fire-state flags that the program reset and the main menu clear (stand-ins until the
// fire order is built, weak so the real definitions replace them). The words of the shot being
// resolved live in firewords.h.
#pragma once
#include <cstdint>
#include "rules/fire/firewords.h"

extern uint8_t gCommandedFire;
extern uint8_t gAirAttackRun;
extern uint8_t gLaunchReveal;
extern uint8_t gStopAction;
extern uint8_t gFireOrderFired; // a slot of the current fire order has fired
extern uint8_t gChosenSlot;     // 1..4: only that weapon slot fires; 0 all
