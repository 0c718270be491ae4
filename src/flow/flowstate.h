// Shared words of the battle flow: which side the map shows, broken forces, the game-quit flag,
// the side-1 purchase percentages, the PBEM test, and the hook through which the battle flow
// reports each call it makes to a neighbouring subsystem (tests record the order there).
#pragma once
#include <cstdint>
#include "data/battlestate.h"

extern uint8_t gBrokenSide[2]; // 1 = the side's force is broken (set by the end test)
extern uint8_t gGameQuit;      // EXIT GAME of a turn or deployment menu, or the security menu's exit
// Side 1's purchase points in percent of side 0's spending, by side 1's mission.
extern const uint16_t gMissionPointPercent[4];

// The PBEM tests (IsPbemGame, IsPasswordSet) of the password code.
#include "data/passwords.h"

// The full-screen battle screens (report, help): the backdrop shape over the whole screen,
// "battle.shp" for the buttons, the help line at the top and gMenu opened at (110, 330).
void OpenFullScreenMenu(const char* backdrop);
// One pass of a battle screen's modal loop: pump, 5 ms pause, redraw through the callback when
// asked or when the window needs it, poll the menus and the hover help, present. The button id
// or -1.
int RunScreenFrame(bool& redraw, void (*draw)(void* context), void* context, int hoverColour = 0,
                   uint8_t mapInfo = 0);

// Called after each neighbour call of the battle flow with its name, its first argument (or -1)
// and, for game-file writes, the chunk list written (else null). Null hook: nothing happens.
using FlowTraceHook = void (*)(const char* name, int arg, const int32_t* list);
extern FlowTraceHook gFlowTraceHook;
void TraceFlowCall(const char* name, int arg = -1, const int32_t* list = nullptr);
