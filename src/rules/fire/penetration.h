// What a round of a weapon achieves at a range: its drawn armour penetration and its expected
// value, by ammunition kind (HE, AP, SABOT, HEAT).
#pragma once
#include <cstdint>

// One random penetration value, 0 or more; 0 for a weapon index outside 1..499 or a kind outside 0..3.
int16_t PenetrationAtRange(int16_t weapon, uint16_t range, int16_t kind);
// The expected value of the weapon and kind at the range; negative beyond the weapon's range scale.
int16_t WeaponValueAtRange(int16_t weapon, uint16_t range, int16_t kind);
