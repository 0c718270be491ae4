// Unit creation and leaders: a unit of an order-of-battle entry for a side with its ratings from
// the nation's era (or the troop quality) and the template's modifiers, and its leader with a
// surname of the nation drawn without repeats, a rank and four ratings.
#pragma once
#include <cstdint>
#include "data/unitcost.h"

// Makes unit slot u (taken with AllocateUnit) a unit of entry e (0..999) of the side's order of
// battle, with a leader when asked; a slot, entry or side out of range makes nothing.
void CreateUnit(int unit, int oobEntry, int side, int withLeader);
// Fills the LeaderRec of the unit slot with a new leader of the side's ratings nation and marks
// it in use; the leader index (the unit slot), -1 for a slot outside 0..999 or a side not 0 or 1.
// Kind 0 infantry, 1 artillery, 2 armour command; 3 or more gives full ratings in all three.
int CreateUnitLeader(int side, int kind, int rank, int unit);
// Gives the leader a surname of the side's ratings nation and marks it given out.
void PickLeaderName(int side, int leader);
// Forgets every name given out.
void ResetLeaderNames();
