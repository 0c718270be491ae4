// Crews, wrecks and surrender: a crew leaving its vehicle as a unit of its own and climbing back
// in, the wreck markers of destroyed and abandoned units, abandoned enemy vehicles wrecked by the
// units standing with them, and routed units next to the enemy giving themselves up.
#pragma once
#include <cstdint>

// The crew of the vehicle (or gun) becomes a unit of its own on the vehicle's hex: the crew's
// slot, -1 when none came out. Unforced, only an immobile Retreating or Routed unit bails out;
// forced, any crewed unit does and its crew receives the suppression.
int16_t BailOutCrew(int vehicle, int forced, int suppression);
// The crew climbs back into the abandoned vehicle: the vehicle, or -1. Either may be -1 and is
// then searched for within range hexes among the units of the other's side.
int16_t RemanVehicle(int vehicle, int crew, int range);
// Puts the unit's wreck marker (slot 1000 + unit) on the hex with the two icons, turned as map
// objects are, seen by both sides and of neither side.
void PlaceWreckMarker(int unit, int16_t icon, int16_t icon2, int x, int y);
// Turn-end passes: wreck markers kept in order, and abandoned enemy vehicles in a Ready unit's
// hex wrecked.
void PlaceWreckMarkers();
void CaptureAbandonedVehicles();
// Turn-end surrender of the side's routed units next to a Ready enemy.
void RunSurrenderPhase(int side);
// 1 when the unit surrendered to the captor.
uint8_t TrySurrender(int unit, int captor, int chance);
