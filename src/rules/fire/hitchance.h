// The hit chance: the percentage chance that one shot of a weapon of a firing unit hits a target
// unit at a range, and its helpers. The one hit-probability rule of the battle.
#pragma once
#include <cstdint>

// 1..99; 0 when the slot cannot engage the target; -8 for a target hex off the playable map
// (outside an air attack run); -9 for a firer, target or weapon out of range or a firer neither
// Ready nor Pinned; -20 (HE) or -30 (other kinds) when the weapon cannot reach. Reads gAmmoKind.
int16_t ComputeHitChance(int firer, int weapon, int target, int range, int slot);
// The best chance of any usable slot of the unit against the target unit, else 0.
int16_t ComputeBestHitChance(int unit, int target);
// The weapon's accuracy value at the range: 250 at a tenth of ten times the accuracy, rising
// towards 490 closer in and falling towards 10 at the maximum range; -2 beyond the maximum range,
// -3 inside a guided weapon's minimum range, -4 for a weapon index outside 1..499.
int32_t AccuracyAtRange(int weapon, int range);
// The percentage by which a target's size and cover value z scales the chance.
int SizeFactor(int z, int target);
// Three quarters in poor visibility (6 or less), then clamped to 1..99.
int16_t ScaleHitForVisibility(int chance);
