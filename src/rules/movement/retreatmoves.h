// Retreat moves and deep water: a unit falling back walks a searched path towards its goal and a
// broken unit that reaches a side edge leaves the battle; units left on deep water that cannot
// swim go under.
#pragma once
#include <cstdint>

extern int16_t gStepsMoved; // successful steps of the current move order

// Walks the unit along a path towards (x, y), pulled into the playable map, showing the move.
void RetreatUnitTowards(int unit, int x, int y);
// Destroys the units standing on deep water that cannot swim, and knocks out the minelet weapons
// of every unit but the two off-map minelet classes.
void DestroyUnitsInDeepWater();
