// Map locations: placing units and map objects on hexes and keeping the per-hex stack numbers
// of the live units right.
#pragma once
#include "data/gamestate.h"

// Moves location slot n (0..31999) to (x, y); x = y = -1 takes it off the map. Slots outside
// 0..31999 are ignored.
void PlaceLoc(int n, int x, int y);
// The same as PlaceLoc (n, -1, -1).
void RemoveLoc(int n);
// Numbers the live units on the hex in slot order; returns their count (0 off the playable map).
int RenumberHexStack(int x, int y);

// Places the ID tag (gLoc 4221 + u) of every unit on the map on its hex, removes the others.
void PlaceUnitIdTags();
// The nation whose emblems stand for the side: side 1 of a battle between two armies of the same
// nation shows code 100, so the two sides' markers differ.
int NationShownFor(int side, int nation);
// Makes the location slot a marker of the side with the icon (hidden outside the editor).
void SetMarkerRecord(int slot, int icon, int side);
// Sets the LocRec.height of a helicopter from its altitude; takeOff 1 lifts a landed helicopter.
void SetHelicopterAltitude(int unit, int takeOff);
// The hex lies on the map (inline, like the next: the sight rules ask them in their inner loops).
inline bool IsHexOnMap(int x, int y) {
    return static_cast<unsigned>(x) < static_cast<unsigned>(gMaxX) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(gMaxY) && IsStoreHex(x, y);
}
// The unit's hex when it lies on the map.
inline bool UnitHexOnMap(int unit, int& x, int& y) {
    const LocRec& loc = gLoc[unit];
    x = loc.x;
    y = loc.y;
    return IsHexOnMap(x, y);
}
