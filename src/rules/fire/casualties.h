// Casualties on soft targets and what a loss does to the units around it.
#pragma once

// The shock of a unit's loss on the morale of the units near it.
void SpreadMoraleShock(int unit);
// Casualties among the soft units in a hex (a collapsing building, a blast); a unit of one man
// loses nobody.
void InflictHexCasualties(int x, int y, int n);
// Casualties and their consequences for a soft unit struck with the kill value and warhead;
// strength / 100 is the number of hits (0 for bursts).
void ApplySoftHit(int target, int killValue, int warhead, int strength, int attacker);
