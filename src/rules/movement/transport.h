// Transport: passengers boarding and leaving carriers, boats and aircraft.
#pragma once

// Puts the passenger aboard the carrier: the carrier on success, else a negative refusal code.
int LoadPassenger(int carrier, int passenger);
// Unloads the carrier's whole chain into its hex: the last unit that got out, -1 when none did,
// other negative codes for refusals. orderly 1 updates every passenger's spotting afterwards;
// killValue above 0 means the carrier was hit and the passengers take casualties.
int EjectPassengers(int carrier, int orderly, int killValue, int blast, int attacker);
// Loads the side's foot units into free transports of the side (excludeSupport 1 leaves support
// and specialist foot units out; airOnly 1 uses only air transports).
void MountUpInfantry(int side, int excludeSupport, int airOnly);
