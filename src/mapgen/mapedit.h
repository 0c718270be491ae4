// The MAP EDIT screen: the tactical map with a panel of terrain tool buttons in two pages, brush
// clicks, area fills and line tools, the editor's commands and keys, and the house-type lock of
// the building tools.
#pragma once
#include <cstdint>

constexpr int kToolNameCount = 81;
// Entry k names tool k + 6 as the status line shows it; entry 0 (no tool) is "..........".
extern const char* const gToolName[kToolNameCount];

// Runs the editor until the player quits (the quit question answered "y") or presses Esc.
void MapEditScreen();
// Every new building takes the type of the last one drawn, when one was drawn.
void LockHouseType();
