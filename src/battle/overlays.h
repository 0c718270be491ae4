// Map overlays: objective flags, dug-in markers and unit ID tags on the map.
#pragma once

// Places the ID tag (gLoc 4221 + u) of every unit on the map on its hex, removes the others.
void PlaceUnitIdTags();

// Marks the dug-in positions of the side's units (foxholes and vehicle pits).
void DigInUnits(int side);
// Draws the objective flags; with toggle set PREF_OBJ_FLAGS is flipped first.
void ShowObjectiveFlags(int present, int toggle);
// Clears the darkened-hex marks of the whole map.
void ClearDarkHexes();
// Darkens the hexes outside what the unit can see.
void ShadeHexesOutsideArc(int unit);
