// Stand-ins for the generated campaign's core-force services: each does nothing, so a PBEM
// campaign keeps its forces as they stand between battles.
#include "campaign/pbemcamp_standins.h"

__attribute__((weak)) void UpdateSideCoreForceAfterBattle(int) {}
__attribute__((weak)) void RefitCoreForce() {}
__attribute__((weak)) void RunRebuildScreen(int) {}
