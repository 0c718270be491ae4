// Artillery and air-mission stand-ins and the off-map fire origin.
#include "support/support_standins.h"
#include "data/gamestate.h"
#include <cstring>

// The opening: the spotting matrix is cleared and every live unit starts hidden.
__attribute__((weak)) int PrepareUnitsForBattle() {
    memset(gLosList, 0, sizeof gLosList);
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse) gLoc[u].hidden = 1;
    return gUnitCount;
}
__attribute__((weak)) void FlySpottingRuns(int) {}
__attribute__((weak)) void RunBombardmentPhase(int) {}
__attribute__((weak)) void FireCounterBattery(int) {}
__attribute__((weak)) void LandAirborneUnits(int) {}
__attribute__((weak)) void BombardHex(int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void FireClusterBombardment(int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void FireSmoke(int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void ChooseAirApproach(int) {}
__attribute__((weak)) void FlyLandingMission(int) {}
__attribute__((weak)) void FlyParachuteDrop(int) {}
__attribute__((weak)) void UpdateAircraftSpotting(int) {}

void GetOffMapFireOrigin(int16_t unit, int16_t* x, int16_t* y) {
    if (x == nullptr || y == nullptr || unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    if (*x < gMaxX) return;
    int side = gUnit[unit].side == 1 ? 1 : 0;
    *y = (int16_t)(gMaxY / 2);
    *x = (int16_t)(gScenario.mapEdge[side] == 0 ? 1 : gMaxX - 1);
}
