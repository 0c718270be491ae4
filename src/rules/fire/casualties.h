// Casualties on soft targets and what a loss does to the units around it.
#pragma once

// Casualties and their consequences for a soft unit struck with the kill value and warhead;
// strength / 100 is the number of hits (0 for bursts); attacker -1 = no unit.
void ApplySoftHit(int target, int killValue, int warhead, int strength, int attacker);
// The men the unit loses to the hits (never more than it has).
int ComputeCasualties(int unit, int warhead, int killValue, int strength);
// The shock of a unit's loss on the morale of the units near it.
void SpreadMoraleShock(int unit);
// Casualties among the foot units in a hex (a fire, a mine); a unit of one man loses nobody.
void InflictHexCasualties(int x, int y, int n);

// Tests of the rules that throw men out of hit carriers may put a handler of their own in the
// place of ApplySoftHit; nullptr puts the casualty rules back. The previous handler is returned.
using SoftHitHandler = void (*)(int target, int killValue, int warhead, int strength, int attacker);
SoftHitHandler SetSoftHitHandler(SoftHitHandler handler);
