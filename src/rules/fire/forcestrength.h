// Strength and load questions about units that the computer's planning and the air missions ask:
// how much force stands round a unit, whether an aircraft carries anti-radiation missiles, and
// how many bombing rounds it holds.
#pragma once

// Strength points round centre unit t as observer u counts them: mode 1 the units of u's map side
// (Routed or better), mode 0 those of the other side (Ready or Pinned); only units of a class
// other than 0 and of category 3 or more count, 3 points within 1 hex of t, 2 within 3, 1 within
// 6. 0 for a unit number outside 0..999.
int CountForceNearUnit(int u, int t, int mode);
// One of the unit's slots holds an anti-radiation missile (weapon class 16) with HE rounds.
bool UnitHasArmWeapon(int u);
// The unit's bombing load: the HE rounds of its slots, twice for weapons of class 14 or 15, once
// for weapons that reach less than 2 hexes, not at all for other weapons.
int SumHeRounds(int u);
