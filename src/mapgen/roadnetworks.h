// The road networks of the generator: one to three paved roads, then one to three secondary
// roads, alternately west-east from the west edge and north-south from the top edge, the first
// of each tied to the first objective. The end points are spread over the map by the sector
// counts of gTownGrid, which every road raises round its ends and a via point.
#pragma once
#include <cstdint>

// code: the generator's urbanisation after its scaling by map size.
void BuildPavedRoadNetwork(int16_t code);
void BuildSecondaryRoadNetwork(int16_t code);
