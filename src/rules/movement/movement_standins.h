// Movement services that the program reset and the front end use (stand-ins until the movement
// rules are built, weak so the real definitions replace them).
#pragma once
#include <cstdint>

extern int16_t gBogDivisor; // divisor of the bogging chance

// Transport. LoadPassenger: the passenger goes aboard at the head of the carrier's chain and off
// the map; the carrier on success, else -1 bad slots or sides, -2 no room, -3 already linked,
// -4 the carrier is retreating or worse. EjectPassengers: the whole chain gets out onto the
// carrier's hex; the last unit out, -1 when none. MountUpInfantry: the side's foot units into
// free transports.
int LoadPassenger(int carrier, int passenger);
int EjectPassengers(int carrier, int orderly, int killValue, int blast, int attacker);
void MountUpInfantry(int side, int excludeSupport, int airOnly);
