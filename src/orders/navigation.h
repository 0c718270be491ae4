// Unit navigation: stepping through a side's units formation by formation and
// position by position and putting the view on a unit.
#pragma once
#include "data/hexunits.h"

// The next unit of the side that can take orders (every unit in use of the side with all 1):
// units are ordered by formation, then position in the formation, then unit slot. After the
// last one the order starts again from the side's first unit; the unit itself when it is the
// only one. -1 (or any slot outside 0..999) starts before every formation.
int NextUnit(int unit, int side, int all);
// The previous unit of the unit's map side that can take orders, wrapping to the last one; on a
// tie of formation and position the lower unit slot is reached first from either direction.
int PreviousUnit(int unit);
// The lowest unit slot of the next formation (by formation index, wrapping) of the unit's map
// side that has a unit in use on the map; wrecks count. The unit itself when there is none.
int NextFormationHQ(int unit);
// Makes the unit's hex (a carrier's passenger's when it has none of its own) the cursor hex and
// centres the view on it, when it lies inside the map's border.
void CentreOnUnit(int unit);
