// The hex map as a whole: clearing it to one base terrain, painting its border ring, and the
// check every loaded map passes before it is used.
#pragma once
#include <cstdint>
#include "data/records.h"

extern int16_t gBaseTerrain;         // level-0 type of the bare ground of the current map
extern uint8_t gTownArea[MAP_HEXES]; // 1 inside a settlement square; never stored

constexpr int kMinMapCols = 20;
constexpr int kMinMapRows = 20;

// Resets the whole storage to the base terrain, takes every map object off the map (units keep
// their places), resets the brush choices and paints the border.
void ClearMap();
void ClearMapForCampaign();
// Gives the outer ring of the map in play its border tiles and rebuilds the edges.
void PaintMapBorder();

// The map size a file may bring: 20..160 columns by 20..200 rows.
bool IsMapSizeAllowed(int32_t maxX, int32_t maxY);
// Repairs what a loaded map may hold out of range: map-text slots above 99 become 0, terrain
// ids outside 0..598 become the base terrain, edge counts above 6 become 0 and every map text is
// zero-terminated. Works on the whole storage.
void RepairMapBlocks();
// The check of a loaded map: 0 (nothing changed) when its size is refused, else 1 after the
// repair.
int CheckLoadedMap();
