// Nation emblems and the infantry figure style of each side.
#pragma once
#include <cstdint>

extern uint8_t gFigureStyle[2];

// The shape frame of the nation's emblem of the given kind (3 = the large emblem of icon0095.shp).
int16_t GetNationEmblemFrame(int nation, int kind);
// The figure-style byte of a nation.
uint8_t NationFigureStyle(int nation);
