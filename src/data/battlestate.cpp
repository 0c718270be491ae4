// The battle-wide words and the neighbour-call hook of the battle flow.
#include "data/battlestate.h"

int16_t gViewX, gViewY;
uint8_t gStrikeInProgress = 0;
int16_t gViewSide = 0;
uint8_t gBrokenSide[2] = {0, 0};
uint8_t gGameQuit = 0;
const uint16_t gMissionPointPercent[4] = {278, 200, 50, 36};
uint8_t gInEditor = 0;
FlowTraceHook gFlowTraceHook = nullptr;

void TraceFlowCall(const char* name, int arg, const int32_t* list) {
    if (gFlowTraceHook != nullptr) gFlowTraceHook(name, arg, list);
}
