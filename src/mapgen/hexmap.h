// The hex map as a whole: clearing it to one base terrain and painting its border ring. A loaded
// map is checked and repaired with every other loaded block (data/validate.h).
#pragma once
#include <cstdint>
#include "data/records.h"

extern int16_t gBaseTerrain;         // level-0 type of the bare ground of the current map
extern uint8_t gTownArea[MAP_HEXES]; // 1 inside a settlement square; never stored

// Resets the whole storage to the base terrain, takes every map object off the map (units keep
// their places), resets the brush choices and paints the border.
void ClearMap();
void ClearMapForCampaign();
// Gives the outer ring of the map in play its border tiles and rebuilds the edges.
void PaintMapBorder();
