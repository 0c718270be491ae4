// Path search: the route to a hex that leaves a unit the most movement points, written into gPath
// for the walkers to follow one MoveUnitOneHex step at a time; the per-hex unit count that the
// cost rule reads for crowding; and the sorted insertion that other rules rank candidates with.
#pragma once
#include <cstdint>

#include "data/records.h"

struct PathStep {
    int16_t x, y;
};
// The whole route always fits: a route never visits a hex twice.
inline constexpr int PATH_CAPACITY = MAP_HEXES;
// Entry 0 is the goal, the last written entry the hex next to the start (the start is not stored).
extern PathStep gPath[PATH_CAPACITY];
// The most points left with which the last search reached the hex, -1 not reached (or off the map).
// Exact for the start and the hexes of the route; a search does not go into hexes that lie on no
// cheapest route, and those may read -1.
int16_t PathPointsLeft(int x, int y);

// One entry of a list kept sorted by value, lowest first.
struct OpenEntry {
    int16_t x, y;
    int16_t value;
    int16_t dir;
};

// The number of steps written to gPath: 0 when start and goal are the same hex, 1 for an adjacent
// goal that can be entered, -1 when a hex is off the playable map or the goal cannot be reached
// within the budget. Walk it from entry steps - 1 down to entry 0.
int FindPath(int unit, int budget, int x0, int y0, int x1, int y1);
// The same, except that while the side giving orders is mechanised (gMech) road hexes cost one
// point more, which keeps the computer's columns from all crowding onto the same road.
int FindPathPreferRoads(int unit, int budget, int x0, int y0, int x1, int y1);
// Inserts the entry into the sorted list of count entries (in front of equal values) and returns
// count + 1. The list must have room for one more entry.
int InsertOpenEntry(int x, int y, int dir, int count, int value, OpenEntry* list);
// Rebuilds gUnitsInHex: every unit on the playable map counts 1 (saturating at 255), and a wreck
// of the computer's own side counts once more when side is that side. Returns the slots scanned.
int CountUnitsPerHex(int side);
