// The main menu.
#pragma once
#include <cstdint>

// 1 while the scenario editor runs (set by the main menu around it).
extern uint8_t gInEditor;
