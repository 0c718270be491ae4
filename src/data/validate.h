// Checks the game state that a loaded file brought in: other players' files are loaded too,
// so every index the blocks hold is brought back into range before any rule reads it.
#pragma once
#include <cstdint>

// -1 when the map size lies outside 20..160 x 20..200 (the file must be refused; nothing is
// changed then); otherwise repairs out-of-range links, codes and hexes in place and returns
// the number of values repaired. Terrain type ids outside 0..598 become baseTerrain.
int RepairLoadedGameState(int16_t baseTerrain);
