// Stand-ins for the air strikes until they are built: no strike runs and no helicopter breaks
// away. Weak, so the real definitions replace them without a link clash.
#include "rules/fire/airstrike.h"

__attribute__((weak)) uint8_t gStrikeInProgress = 0;
__attribute__((weak)) void TakeEvasiveAction(int) {}
__attribute__((weak)) void RunAirStrike(int) {}
