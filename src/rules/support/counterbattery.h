// Counter-battery fire: idle off-map batteries of a side hunt enemy off-map artillery that fired
// this turn, by crew experience, the side's capability in the period and the rounds fired.
#pragma once

// The counter-battery fire of the side's idle off-map batteries at the end of its turn.
void FireCounterBattery(int side);
// The side's counter-battery capability 0..6 for the nation and battle year (year - 1900); 0 for
// a nation outside 0..99.
int CounterBatteryCapability(int nation, int year);
