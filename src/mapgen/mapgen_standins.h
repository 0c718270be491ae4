// Services of the map editor, random map generator and battle locations called by the program
// reset, the main menu and the battle code (stand-ins until that subsystem is built, weak so
// the real ones replace them).
#pragma once
#include <cstdint>
#include "mapgen/hexmap.h"
#include "mapgen/terraintypes.h"

void GenerateRandomMap(int16_t riverOrMarsh, int16_t hills, int16_t urbanisation, int16_t trees,
                       int16_t maxHillHeight, int16_t hillBase, int16_t grassland, int16_t rough);
void GenerateMapForRegion(int recentre);
