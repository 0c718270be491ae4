// The relief of a generated map: ridges of stepped hill levels (the first three near objective 0,
// whose hexes become the provisional objectives), winding rises of one level, and the terraces
// built round hill hexes of height 20 that leave every positive height even.
#pragma once
#include <cstdint>

void RaiseHills(int16_t hills, int16_t maxHillHeight, int16_t hillBaseSize);
void ScatterRises(int16_t hills);
void TerraceHills(int16_t hills);
