// Checks the game state that a loaded file brought in: other players' files are loaded too,
// so every index the blocks hold is brought back into range before any rule reads it.
#pragma once
#include <cstdint>
#include "data/records.h"

// -1 when the map size lies outside 20..160 x 20..200 (the file must be refused; nothing is
// changed then); otherwise repairs out-of-range links, codes and hexes in place and returns
// the number of values repaired. Terrain type ids outside 0..598 become baseTerrain (type 1
// when baseTerrain itself is no type).
int RepairLoadedGameState(int16_t baseTerrain);
// Brings one unit record's links, codes and hexes into range, as after a load (records that
// come from the other player one at a time, such as replayed ones). The number of repairs.
int RepairUnitRecord(UnitRec& unit);
