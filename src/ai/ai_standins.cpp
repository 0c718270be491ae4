// Computer-opponent stand-ins: the artillery, reserves, opening plan, mission panel and way-point
// services that the computer's turn and the drivers call, until they are built.
#include "ai/ai_standins.h"
#include "data/gamestate.h"
#include "orders/waypoints.h"

__attribute__((weak)) void PlanReserveArrivals(int) {}
__attribute__((weak)) void PlanOpeningFire(int, int, int, int) {}
__attribute__((weak)) void PlanOpeningBombardment(int) {
    gScenario.recordedSide = -1;
}
__attribute__((weak)) void CallFireOnHex(int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void AdvanceWayPoints(int formation) {
    if (!IsFormSlot(formation)) return;
    WayPoint* p = gWay[formation].point;
    for (int i = 0; i < WAY_LAST_PAIR; ++i)
        p[i] = p[i + 1];
    p[WAY_LAST_PAIR] = WayPoint{-1, -1};
}
__attribute__((weak)) void PlanMortarSmoke(int) {}
__attribute__((weak)) void PlanArtilleryFire(int) {}
__attribute__((weak)) void ShiftBombardments(int) {}
__attribute__((weak)) void PlanObserverFire(int) {}
__attribute__((weak)) void DrawMissionPanel(int, int) {}
