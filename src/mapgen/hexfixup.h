// The two whole-map fix-ups run after every change of terrain: water (stream beds, deep water,
// ice, shore, stream mouths, open water) with building cover, and building flags taken from the
// building graphics with the levelling of building hexes. Also the map-text slot search.
#pragma once
#include <cstdint>

void NormaliseMapHexes();
// The same passes over the columns x0..x1 and rows y0..y1 only (clipped to the map). On a map
// that was normalised before, a change inside the box whose effects the passes carry no more than
// three hexes outside it comes out as the whole-map pass gives it (the random graphics aside).
void NormaliseMapHexesIn(int x0, int y0, int x1, int y1);
void SyncBuildingHexes();
// The stream-mouth tile of a stream piece: page 6 moves to page 34, frozen page 77 to page 78.
int16_t StreamTileToWaterTile(int16_t tile);
// First free slot 1..99 of gMapText, or -1.
int16_t FindFreeMapTextSlot();

// Footprint row 0..59 of a building graphic: 12 cells, three rows of four hexes.
extern const uint8_t gBuildingFootprint[60][12];
