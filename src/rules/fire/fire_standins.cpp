// Fire-state flag stand-ins.
#include "rules/fire/fire_standins.h"

// Zeroed flags with weak linkage: a strong definition elsewhere wins, and without one each starts
// at 0.
__attribute__((weak)) uint8_t gCommandedFire = 0;
__attribute__((weak)) uint8_t gAirAttackRun = 0;
__attribute__((weak)) uint8_t gLaunchReveal = 0;
__attribute__((weak)) uint8_t gStopAction = 0;
__attribute__((weak)) uint8_t gFireOrderFired = 0;
__attribute__((weak)) uint8_t gChosenSlot = 0;
