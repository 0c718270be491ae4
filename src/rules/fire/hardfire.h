// Fire at hard and air targets: armoured and soft vehicles, fortifications, helicopters and
// aircraft, with their defences against missiles.
#pragma once

// Resolves one weapon slot of the firer against the target unit: the round, the hit chance with
// the hard-target adjustments, the target's close-in weapons, VIRSS, ECM and evasion against
// missiles, the fire control of air defence, one roll, then the hit on the aircraft or armour,
// the target's reaction and the round's blast.
void FireAtHardTarget(int firer, int slot, int target);
// Damage points to an air unit that was hit.
void ApplyAirHit(int target, int weapon, int firer, int slot, int kind);
