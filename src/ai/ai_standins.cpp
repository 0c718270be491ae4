// Computer-opponent stand-ins, the trace checkpoint and the key catch of all-computer battles.
// The nearest-enemy ranges are worked out as the computer opponent will; the rest do nothing.
#include "ai/ai_standins.h"
#include "data/gamestate.h"
#include "battle/flowstate.h"
#include "battle/recorder.h"
#include "battle/reinforcements.h"
#include "platform/sys.h"
#include "rules/fire/ranges.h"
#include "ui/input.h"

__attribute__((weak)) uint8_t gKeyInterrupt = 0;
// The execution step with no computer orders: the side's recording starts; a side the computer
// plays gets its due reinforcements here (a human side gets them in its orders phase).
__attribute__((weak)) void RunComputerTurn(int side) {
    StartTurnRecording(side);
    if (gScenario.turn > 98) return;
    gKeyInterrupt = 0;
    gViewSide = static_cast<int16_t>(side);
    if (gComputerSide == side || gComputerSide == 3) ArriveReinforcements(side);
}
__attribute__((weak)) void PlanReserveArrivals(int) {}
__attribute__((weak)) void PlanOpeningFire(int, int, int, int) {}
__attribute__((weak)) void PlanOpeningBombardment(int) {
    gScenario.recordedSide = -1;
}
__attribute__((weak)) void CallFireOnHex(int16_t, int16_t, int16_t, int16_t) {}
// The nearest enemy of the unit's map side in use, Ready or Pinned and not of an off-map kind;
// visibleOnly keeps to enemies not hidden and lets demolition charges count.
static uint16_t NearestEnemyOf(int unit, bool visibleOnly, int16_t* index) {
    uint16_t best = 999;
    int16_t found = -1;
    if (IsUnitSlot(unit)) {
        const int enemy = 1 - gLoc[unit].side;
        const int count = UnitLoopCount();
        for (int e = 0; e < count; ++e) {
            const UnitRec& u = gUnit[e];
            if (e == unit || !u.inUse || u.side != enemy || u.status > UNIT_PINNED || u.isOffMapKind)
                continue;
            if (visibleOnly ? gLoc[e].hidden != 0 : u.unitClass == 134) continue;
            const uint16_t range = UnitDistance(unit, e);
            if (range < best) {
                best = range;
                found = static_cast<int16_t>(e);
            }
        }
    }
    if (index != nullptr) *index = found;
    return best;
}
__attribute__((weak)) uint16_t NearestEnemyRange(int unit) {
    return NearestEnemyOf(unit, false, nullptr);
}
__attribute__((weak)) uint16_t FindNearestEnemy(int unit, int16_t* index) {
    return NearestEnemyOf(unit, true, index);
}

void PumpAndCatchKey() {
    PumpMessages();
    if (gKey > 0) {
        gKey = 0;
        gKeyInterrupt = 1;
    }
}

void TraceCheckpoint(int16_t) {}
