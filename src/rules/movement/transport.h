// Transport: passengers boarding and leaving carriers, boats and aircraft.
#pragma once

// Puts the passenger aboard the carrier: the carrier on success, else a negative refusal code.
int LoadPassenger(int carrier, int passenger);
// Unloads the carrier's whole chain into its hex: the last unit that got out, -1 when none did,
// other negative codes for refusals. orderly 1 updates every passenger's spotting afterwards;
// killValue above 0 means the carrier was hit and the passengers take casualties.
int EjectPassengers(int carrier, int orderly, int killValue, int blast, int attacker);
// The load of the carrier's chain.
int SumPassengerLoad(int carrier);
// The load the unit can carry (the capacity modulo 100).
int CarryCapacity(int unit);
// The outermost carrier within 10 steps up the chain: the unit itself when it is not carried,
// the last unit reached otherwise; -1 for a slot outside 0..999.
int OutermostCarrier(int unit);
