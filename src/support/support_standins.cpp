// Artillery and air-mission stand-ins and the off-map fire origin.
#include "support/support_standins.h"
#include "data/gamestate.h"

__attribute__((weak)) void FlySpottingRuns(int) {}
__attribute__((weak)) void FireCounterBattery(int) {}
__attribute__((weak)) void LandAirborneUnits(int) {}
__attribute__((weak)) void FireSmoke(int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void ChooseAirApproach(int) {}
__attribute__((weak)) void FlyLandingMission(int) {}
__attribute__((weak)) void FlyParachuteDrop(int) {}
__attribute__((weak)) void UpdateAircraftSpotting(int) {}
__attribute__((weak)) void FlyAirAttackRun(int) {}
__attribute__((weak)) void FlyBombRun(int) {}

void GetOffMapFireOrigin(int16_t unit, int16_t* x, int16_t* y) {
    if (x == nullptr || y == nullptr || unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    if (*x < gMaxX) return;
    int side = gUnit[unit].side == 1 ? 1 : 0;
    *y = (int16_t)(gMaxY / 2);
    *x = (int16_t)(gScenario.mapEdge[side] == 0 ? 1 : gMaxX - 1);
}
