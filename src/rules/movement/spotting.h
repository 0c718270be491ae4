// Spotting: which enemy units each unit sees, kept up to date after every move and shot.
#pragma once
#include <cstdint>

extern uint8_t gSpottingUpdateActive; // 1 while a spotting update (and the reaction fire it brings) runs
