// Stand-ins for the generated campaign's services that the user campaign runner calls: each
// returns at once.
#include "campaign/usercamp_standins.h"

__attribute__((weak)) void RefitCoreForce() {}
__attribute__((weak)) void RunRebuildScreen(int) {}
__attribute__((weak)) void UpdateCoreForceAfterBattle() {}
