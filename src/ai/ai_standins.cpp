// Computer-opponent stand-ins, the trace checkpoint and the key catch of all-computer battles.
#include "ai/ai_standins.h"
#include "data/gamestate.h"
#include "platform/sys.h"
#include "ui/input.h"

__attribute__((weak)) uint8_t gKeyInterrupt = 0;
__attribute__((weak)) void RunComputerTurn(int) {}
__attribute__((weak)) void AutoDeploySide(int) {}
__attribute__((weak)) void PlanOpeningBombardment(int) { gScenario.recordedSide = -1; }
__attribute__((weak)) void CallFireOnHex(int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) uint16_t NearestEnemyRange(int) { return 999; }
__attribute__((weak)) uint16_t FindNearestEnemy(int, int16_t* index) {
    if (index != nullptr) *index = -1;
    return 999;
}

void PumpAndCatchKey() {
    PumpMessages();
    if (gKey > 0) {
        gKey = 0;
        gKeyInterrupt = 1;
    }
}

void TraceCheckpoint(int16_t) {}
