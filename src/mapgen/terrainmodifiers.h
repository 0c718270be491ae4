// The regional character of a generated map, chosen by the road code, the terrain modifier and
// the location's road-verge switch: bushes, rough ground and trees along the roads, hedges,
// trees and small rises along the edges of crop fields, raised roads, or war damage.
#pragma once
#include <cstdint>

// The road verges (or road hedgerows), then the effect of gTerrainMod.
void ApplyTerrainModifier();
void PlantRoadVerges();
// Style 1 bocage (rises, rough and dense trees), 2 rises, some rough and trees, 3 a little rough
// and trees, 4 only rises.
void PlantFieldEdges(int style);
// Road hexes below height 10 raised to 5 on level-1 ground; pavedOnly 1: paved roads only.
void RaiseRoadHexes(int pavedOnly);
// Blasts buildings, roads, bridges and woods and dry open ground, passes times over the map,
// harder in the columns firstColumn..lastColumn.
void ScatterWarDamage(uint16_t passes, uint16_t firstColumn, uint16_t lastColumn);
