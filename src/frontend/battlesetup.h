// The first screen of a new single battle: both nations and the date, who plays, buys and
// deploys each side, the map kind and size, timed objectives, the water of an assault, the
// visibility and the mission pair. Every choice goes straight into the shared tables.
#pragma once
#include <cstdint>
#include "frontend/setupwidgets.h"

extern uint8_t gHumanBuyMode;   // 1 as the set-up screens leave it, 2 = side 0 buys by hand
extern uint8_t gUseCustomMap;   // 0 a generated map, 1 a stored map
extern uint8_t gLightCondition; // 5 = noon, as the set-up screen leaves it

enum : int {
    SETUP_WATER_NAMES = 4,
    SETUP_VISIBILITY_MAX = 99,
};

// The names of the water conditions 0..3 ("" outside).
const char* WaterConditionName(int index);

// Runs the screen until CONTINUE or EXIT; EXIT leaves gStopAction 1 (the driver then abandons
// the battle). Esc does nothing here.
void BattleSetupScreen();
