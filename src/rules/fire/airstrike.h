// Air strikes and airborne landings, a helicopter's evasive manoeuvre under fire, and the visible
// answers of a vehicle's active defences to a missile.
#pragma once
#include <cstdint>

// 1 while an artillery or air strike is being resolved.
extern uint8_t gStrikeInProgress;

// The strike run of an air unit whose strike arrives: passes at its target hex, then off the map.
void RunAirStrike(int unit);
// A helicopter under fire breaks away towards its own side of the map.
void TakeEvasiveAction(int unit);
// The vehicle's VIRSS screen against the firer's missile: the turret turns towards the firer and
// the smoke dischargers fire without using a discharge.
void FireVirssScreen(int unit, int firer);
// The vehicle's close-in weapon system fires a burst towards the firer's missile.
void FireCiwsBurst(int unit, int firer);
// A hook of the fire at hard targets that does nothing.
void EmptyFireHook();
