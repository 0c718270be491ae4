// Two passes of the map generator: the railway, laid at most once from the top row to the bottom
// row, and the finishing pass, which sinks stream hexes below the ground, takes slopes off water,
// gives buildings their obstacle height and density and turns some stream hexes into fords.
#pragma once
#include <cstdint>

// urbanisation: the generator's urbanisation after its scaling by map size.
void PlaceRailway(int16_t urbanisation);
void FinishStreamsAndBuildings();
