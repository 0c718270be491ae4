// Transport: passengers boarding and leaving carriers, boats and aircraft, what a carrier can
// take, and the mount-up routines that put foot units into their transports in bulk.
//
// The passenger chain: a carrier's passenger link names the passenger loaded last, each
// passenger's passenger link the one loaded before it, and the first one loaded ends the chain
// with -1. Each passenger's carrier link names the unit in front of it (the carrier itself for
// the newest one). A carried unit has no hex of its own. Every walk along a chain stops after
// MAX_CHAIN_PASSENGERS passengers and at a link outside 0..999 or to a free slot, so a chain
// from a damaged file cannot run away.
#pragma once

inline constexpr int MAX_CHAIN_PASSENGERS = 20;
inline constexpr int FULL_CHAIN_LOAD = 9999; // the load a full chain reports

// Puts the passenger aboard the carrier: the carrier on success, else -1 a slot is bad, not in
// use, the two are the same unit or of different sides; -2 no room or too heavy; -3 one of them
// is already linked; -4 the carrier is Retreating or worse; -5 a flying carrier cannot land on
// its hex; -6 a vehicle is already aboard.
int LoadPassenger(int carrier, int passenger);
// Unloads the carrier's whole chain into its hex: the last unit that got out, -1 when none did,
// -2 in deep water (or the computer in any water of a beach battle), -3 a helicopter cannot land
// here, -32 a landing aircraft was destroyed by a minefield. orderly 1 updates every
// passenger's spotting afterwards; killValue above 0 means the carrier was hit and the
// passengers take casualties with that kill value, blast and attacker.
int EjectPassengers(int carrier, int orderly, int killValue, int blast, int attacker);
// The load of the carrier's chain; FULL_CHAIN_LOAD when it holds 20 passengers or more.
int SumPassengerLoad(int carrier);
// The space the unit takes as a passenger.
int UnitLoadSize(int unit);
// The load the unit can carry (the capacity modulo 100).
int CarryCapacity(int unit);
// The outermost carrier within 10 steps up the chain: the unit itself when it is not carried,
// the last unit reached otherwise; -1 for a slot outside 0..999.
int OutermostCarrier(int unit);

// The casualty strength a passenger of the hit carrier takes as it is thrown out, and whether
// the carrier's passenger mark is set while the casualties are resolved. Draws for an armoured
// carrier.
struct PassengerHit {
    int strength;
    bool throughCarrier;
};
PassengerHit DrawPassengerHit(int carrier);

// Bulk mount-up (deployment and the load screen; no distance limit).
void MountUpInfantry(int side, int excludeSupport, int airOnly);
void MountSideFormations(int side, int excludeSupport);
void MountFormationIntoTransports(int side, int formation, int excludeSupport);
// Loads the formation's foot units on (x, y) (anywhere when x or y is negative) into its
// vehicles on their hexes; the last vehicle that accepted a unit, -1 when none did.
int FindFormationTransportAtHex(int side, int formation, int x, int y);
