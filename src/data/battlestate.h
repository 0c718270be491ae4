// Battle-wide words of the battle flow that every floor may read: which side the map shows, broken
// forces, the game-quit flag, the side-1 purchase percentages, whether the scenario editor runs,
// and the hook through which the battle flow reports each call it makes to a neighbouring
// subsystem (tests record the order there).
#pragma once
#include <cstdint>

extern int16_t gViewX, gViewY; // map hex of view cell (0, 0) of the map view
extern uint8_t gStrikeInProgress; // 1 while an artillery or air strike is being resolved
extern int16_t gViewSide; // the side whose view of the battle the map shows
extern uint8_t gBrokenSide[2]; // 1 = the side's force is broken (set by the end test)
extern uint8_t gGameQuit;      // EXIT GAME of a turn or deployment menu, or the security menu's exit
// Side 1's purchase points in percent of side 0's spending, by side 1's mission.
extern const uint16_t gMissionPointPercent[4];

// 1 while the scenario editor runs (set by the main menu around it).
extern uint8_t gInEditor;

// Called after each neighbour call of the battle flow with its name, its first argument (or -1)
// and, for game-file writes, the chunk list written (else null). Null hook: nothing happens.
using FlowTraceHook = void (*)(const char* name, int arg, const int32_t* list);
extern FlowTraceHook gFlowTraceHook;
void TraceFlowCall(const char* name, int arg = -1, const int32_t* list = nullptr);
