// Armour hit resolution: a round that struck an armoured target, by hit location, angle, armour,
// reactive armour and penetration, and what a penetration breaks; the crew's way out of a
// knocked-out vehicle.
#pragma once
#include <cstdint>

// The weapon index of the fixed blast of an exploding ammunition load: warhead 48, HE kill value
// 96 and nothing else, so it never penetrates. Only ResolveArmourHit takes it; it lies outside the
// weapon table, so no weapon loaded from the order of battle can take its place.
inline constexpr int BLAST_WEAPON = 600;
inline constexpr int BLAST_WARHEAD = 48;
inline constexpr int BLAST_KILL = 96;

// One hit of the weapon on the target. range 99 marks an area hit (burst, blast, bombardment);
// roll is the firer's hit roll 0..99, or -1, 33 or 50 from area callers (it matters for the weak
// point above 64 and the fortification rule below 70); ammoKind 0 HE, 1 AP, 2 SABOT, 3 HEAT.
// Bad unit or weapon numbers and kinds outside 0..3 do nothing.
void ResolveArmourHit(int target, int weapon, int range, int ammoKind, int firer, int roll);
// The penetration of a round fired by a fixed-wing aircraft at range 5 or less; 0 for a weapon
// outside 1..499 or a kind outside 0..3.
int AirAttackPenetration(int weapon, int range, int ammoKind);
// How many of the crew of a knocked-out vehicle get out alive, and their bail-out (the
// passengers thrown out first). warhead weighs the odds against the crew.
void EvacuateKnockedOutVehicle(int unit, int warhead);

// The penetration of one round as the armour rules draw it: PenetrationAtRange unless replaced
// (tests give fixed values). nullptr puts PenetrationAtRange back; the previous is returned.
using PenetrationRoll = int16_t (*)(int16_t weapon, uint16_t range, int16_t kind);
PenetrationRoll SetArmourPenetrationRoll(PenetrationRoll roll);
