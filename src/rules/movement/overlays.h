// Map overlays: dark hexes (out of sight, outside the front arc), unit ID tags, dug-in markers,
// objective flags, the terrain words of the hex information line and blast circles.
#pragma once

#include <cstdint>

#include "data/records.h"
#include "data/locations.h"

// Best movement points left with which the radius search reached each hex, -1 not reached.
extern int16_t gRadiusPoints[MAP_HEXES];

void ClearDarkHexes();
// The planning cost the radius search pays to enter a hex (HexEntryCost with moving 0); read
// through here so that the overlay can be tested over costs of its own.
int16_t MoveRadiusEntryCost(int x, int y, int unit);
// Lights the hexes the unit can still reach this turn; every other hex is dark.
void ShowMoveRadius(int unit);
void ShadeHexesOutOfSight(int unit);
void ShadeHexesOutsideArc(int unit);
bool IsInFrontArc(int unit, int x, int y);
// Turn 0 of an assaulting or defending side: its units dig in where the ground allows.
void DigInUnits(int side);
void ShowObjectiveFlags(int present, int toggle);
// The terrain words of the hex, printed at the text cursor.
void PrintHexTerrain(int x, int y);
void DrawCircleAroundHex(int x, int y, int radius, int colour);
