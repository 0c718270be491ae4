// Air-mission stand-ins until the air missions are built (weak, so the real ones replace them).
#include "support/support_standins.h"

__attribute__((weak)) void FlySpottingRuns(int) {}
__attribute__((weak)) void LandAirborneUnits(int) {}
__attribute__((weak)) void FlyLandingMission(int) {}
__attribute__((weak)) void FlyParachuteDrop(int) {}
__attribute__((weak)) void FlyBombRun(int) {}
