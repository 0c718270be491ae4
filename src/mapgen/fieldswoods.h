// The open land of a generated map: crop fields and grass patches with tree lines along the field
// edges, woods and pine woods, orchards, vineyards and coconut groves, and the trees the road
// drawers plant along the roads. Trees and plantations are object tiles on the gField layer with
// HEX_TREES and an obstacle height and density.
#pragma once
#include <cstdint>

// 1 when no hex of the square x-(r+1)..x+(r+1) by y-(r+1)..y+(r+1) inside columns 1..gMaxX-1 and
// rows 1..gMaxY-1 lies below height 0, in a settlement square or under an object tile.
int IsFieldSiteFree(int x, int y, int r);
void LayOutFields(int16_t grass);
// The tree lines round a field of half-size u centred on (x, y).
void PlantFieldTreeLines(int x, int y, int u);
// A line of trees from (x, y) away in direction d, with gaps, bending every ten hexes; the start
// hex itself is not planted.
void PlantTreeLine(int x, int y, int d);
// Trees on the free neighbours of a road hex, each with chance gGenTrees in 11.
void PlaceRoadsideTrees(int x, int y);
void PlantWoods(int16_t trees);
void PlantOrchards(int16_t orchards);
// The plantation of gOrchardChoice (1 orchard, 2 vineyard, 3 coconut grove) from the shape page on
// the hex: its object tile, obstacle height, density, tree kind and HEX_TREES.
void PlantPlantationObject(int x, int y, int page);

// The seasonal tree set of tree lines and roadside trees.
int SeasonalTreeType();
// A tree object of set t: a random frame of the set, obstacle 8..29, density densityBase + 0..11.
void PlantTreeObject(int x, int y, int t, int densityBase);
