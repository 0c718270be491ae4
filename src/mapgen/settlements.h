// Houses, villages and towns: the building placer that lays a single-hex house or a multi-hex
// building (shared with the map editor's building tools), paved yards, the village pass that
// scatters houses round road hexes, and the town pass that lays out settlement squares with a
// grid of paved streets, stone bridges where a street crosses water and buildings between them.
#pragma once
#include <cstdint>

constexpr int kMultiHexBuildingIds = 56;
constexpr int kHouseIds = 100;

// The size class of each multi-hex building id: 0..8 class 2 (wooden), 9..20 class 3, 21..26
// class 1, 27..31 class 0, 32..38 class 4, 39..46 class 5, 47..55 class 6.
extern const uint8_t gBuildingClass[kMultiHexBuildingIds];
// The hexes a multi-hex building id covers when it is laid: 12 cells, three rows of four hexes
// from the anchor, with no shift between the rows.
const uint8_t* PlacementFootprint(int id);

extern int16_t gLockedHouseType; // -1, or the id every new building takes
extern int16_t gLastHouseType;   // the id drawn last, -1 none

// Building codes: 0 a multi-hex building of class 0, 1 of any class but 2, 2 of class 2, 3..6 of
// class 3..6; 7 and 10 a single-hex house by the settlement rule, 8 a stone house, 9 a wooden
// house. Lays the building anchored at (x, y), or nothing where the ground does not take it.
void PlaceBuilding(int x, int y, int code);
// Paved ground on a hex without a line.
void PaveYardHex(int x, int y);
void PlaceVillages(int16_t urbanisation);
// A settlement square of half-size r centred on (cx, cy).
void LayOutTownSquare(int16_t cx, int16_t cy, int16_t r);
void PlaceTowns(int16_t urbanisation);
// 1 when no inner hex of the square x-(r+1)..x+(r+1) by y-(r+1)..y+(r+1) lies below height 0.
int IsAreaDry(int x, int y, int r);
