// A small battlefield painted with the map core's painters and line pieces (a village with a
// large stone building, woods, a hill, fields, a stream with a bridge, roads, a hedgerow, a lake),
// shared by the terrain art tests and the map view screenshots.
#pragma once
#include <cstdint>

namespace test_battlefield {

// The grounds and objects of one season of battle.
struct Season {
    const char* name; // picture name part, empty for the summer pictures
    int climate, month, base, crops[3], rough, trees, pines, orchards;
};
extern const Season kSeasons[3]; // summer, winter, desert

// The features take 22 x 18 hexes from (ox, oy); oy must be even so that rows keep their parity.
// The map is cols x rows hexes, ground of the season's base outside the features. The game
// tables are reset first.
void PaintTestBattlefield(const Season& season, int cols = 22, int rows = 18, int ox = 0, int oy = 0);

} // namespace test_battlefield
