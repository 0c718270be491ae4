// The hedgerow networks of hedged country: the hexes beside roads or crop fields are marked to
// carry a hedge, the marks are thinned, each marked hex is joined to a marked neighbour with a
// hedgerow line, and every hedgerow hex gets its bank and the piece that fits its neighbours.
#pragma once
#include <cstdint>
#include "data/records.h"

// 1 = the hex is to carry a hedgerow; working storage of the two network passes, indexed like the
// map layers.
extern uint8_t gHedgeMark[MAP_HEXES];

// Hedges along the roads: paved 1 lets paved roads seed them, secondary 1 secondary roads.
void PlantRoadHedgerows(int paved, int secondary);
// Hedges along the edges of the crop fields.
void PlantFieldHedgerows();
// Clears the marks next to what blocks hedges and, by chance, some others.
void ThinHedgeMarks();
// A hedgerow hex of height 0 or more: no trees, no pieces, only HEX_HEDGEROW, an obstacle 4 or 5
// above its height, density 20. A hex below height 0 is left as it is.
void MakeHedgeHex(int x, int y);
// Remakes every hedgerow hex of the map and gives it, and its hedgerow neighbours, their pieces.
void FitHedgeTiles();
