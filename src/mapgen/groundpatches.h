// Random-walk ground patches of the map generator: grass, short grass and earth, lakes, marsh,
// rough ground and mud, each laid by drunkard's walks from random inner hexes.
#pragma once
#include <cstdint>

void ScatterGrassPatches(int16_t grass);
void ScatterScrubPatches(int16_t grass);
void ScatterLakes(int16_t lakes);
void ScatterMarshes(int16_t marsh);
void ScatterRoughGround(int16_t hills);
void ScatterMudPatches(int16_t mud);
