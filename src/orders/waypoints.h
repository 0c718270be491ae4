// Way-points: the hexes a formation's units should move through, in order (gWay, one list per
// formation), their lines on the map and the WAY-POINTS screen that lays them.
#pragma once

#include "data/records.h" // WAY_LAST_PAIR

// A pair inside the map's border (0 < x < gMaxX - 1, 0 < y < gMaxY - 1).
bool IsValidWayPoint(int x, int y);
// The hex a formation's line starts from: its first unit's, or that unit's carrier's while it
// rides; false when the formation has no usable first unit.
bool GetWayPointStart(int formation, int* x, int* y);
// Centres the view on (x, y), draws the lines of every formation of the formation's side (colour
// 9 on a summer map, 1 otherwise; the formation itself in 14) and answers the index after its
// last valid way-point, at most 124 (0 for none or a formation outside 0..399).
int DrawWayPoints(int x, int y, int formation);
// The modal WAY-POINTS screen for the formation.
void RunWayPointsScreen(int formation);
