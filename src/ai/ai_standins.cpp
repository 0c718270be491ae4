// Computer-opponent stand-ins, the trace checkpoint and the key catch of all-computer battles.
#include "ai/ai_standins.h"
#include "ai/focalpoint.h"
#include "data/gamestate.h"
#include "orders/waypoints.h"
#include "battle/flowstate.h"
#include "battle/recorder.h"
#include "battle/reinforcements.h"
#include "platform/sys.h"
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
__attribute__((weak)) void RefreshEveryTenUnits(int, int, int) {}
__attribute__((weak)) void ComputeFocalPoint(int side) {
    if (!IsSide(side)) return;
    gFocalX[side] = static_cast<int16_t>(gMaxX / 2);
    gFocalY[side] = static_cast<int16_t>(gMaxY / 2);
}

void PumpAndCatchKey() {
    PumpMessages();
    if (gKey > 0) {
        gKey = 0;
        gKeyInterrupt = 1;
    }
}

void TraceCheckpoint(int16_t) {}
