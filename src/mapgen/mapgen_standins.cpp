// Map-generation stand-ins: nothing is generated.
#include "mapgen/mapgen_standins.h"
#include "data/gamestate.h"

__attribute__((weak)) void GenerateRandomMap(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void GenerateMapForRegion(int) {}
