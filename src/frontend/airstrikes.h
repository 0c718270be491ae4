// Air strikes of a generated battle: how many each side may call in, from its nation's air power
// in the battle's era, the date, weather, visibility and size of the battle, the war in Vietnam
// and the two preferences that fix the numbers by hand.
#pragma once
#include <cstdint>

inline constexpr int kAirStrikeRows = 100;
inline constexpr int kAirStrikeEras = 13;

// The die rolled for a nation (row) in an era (column); 0 = no air power.
extern const int16_t gAirStrikeTable[kAirStrikeRows][kAirStrikeEras];

// The era 0..12 of a battle year (year - 1900).
int AirStrikeEra(int year);
// The table entry of the nation in the era; a nation outside 0..93 reads row 0.
int AirStrikeDie(int nation, int era);
// Writes gAirControl[0] and [1].
void AllotAirStrikes();
