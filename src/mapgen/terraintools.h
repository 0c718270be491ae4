// Terrain tools: the numbered ways of changing one hex that the map editor's brush and the
// deployment's single trench hex use, the area fill that applies a tool round a centre, the map
// text of a hex, and the whole-map removal of bridges.
#pragma once
#include <cstdint>

// Tool numbers 7..86; 6 is "no tool". Ids without an effect of their own only normalise the map.
constexpr int kNoTool = 6;
constexpr int kFirstTool = 7;
constexpr int kLastTool = 86;

extern int16_t gSplatter;        // 0 block fill; 1..90 the chance in 99 that a hex of a fill is painted
extern int16_t gSpecialBuilding; // special building kind 0..3 of tools 31..34

// Applies the tool to the hex. A hex outside columns 1..gMaxX-2 and rows 1..gMaxY-2 is refused:
// nothing changes. Otherwise the hex's tree kind is cleared, the tool runs, and the map is
// normalised (NormaliseMapHexes), also for an id without an effect of its own.
void ApplyTerrainTool(int16_t x, int16_t y, int16_t tool);
// Applies the tool to every inner hex nearer than range to the centre, as a block or, with
// gSplatter above 0, as a random splatter. The range is taken as 1..200. The map is normalised
// once more at the end.
void FillTerrainArea(int16_t x, int16_t y, int16_t tool, int16_t range);
// The map text of the hex (tool 54): a line of at most 63 characters typed on the message pane
// into the hex's text slot, or into the first free slot; nothing when every slot is taken.
void EditHexMapText(int x, int y);

// Takes every bridge off the map: water keeps only its water flag, thick ice loses every flag.
void RemoveAllBridges();
