// Map locations: placing units and map objects on hexes and keeping the per-hex stack numbers
// of the live units right.
#pragma once

// Moves location slot n (0..31999) to (x, y); x = y = -1 takes it off the map. Slots outside
// 0..31999 are ignored.
void PlaceLoc(int n, int x, int y);
// The same as PlaceLoc (n, -1, -1).
void RemoveLoc(int n);
// Numbers the live units on the hex in slot order; returns their count (0 off the playable map).
int RenumberHexStack(int x, int y);
