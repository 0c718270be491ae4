// Air strikes and airborne landings, a helicopter's evasive manoeuvre under fire, and the visible
// answers of a vehicle's active defences to a missile.
#pragma once
#include "data/battlestate.h"
#include <cstdint>

// gStrikeInProgress (data/battlestate.h): 1 while an artillery or air strike is being resolved.

// The strike run of an air unit whose strike arrives: it enters at a map edge, flies up to seven
// passes round its strike hex (UnitRec.targetX, targetY) firing at it, may be shot down and
// crash, and leaves the map.
void RunAirStrike(int unit);
// Turn end: the side's gliders and transports with a landing or drop order fly their missions.
// During set-up (turn 0) the first of them is only marked as done and nothing flies.
void RunAirborneLandings(int side);
// A helicopter under fire breaks away towards its own side of the map (fixed-wing aircraft never).
void TakeEvasiveAction(int unit);

// Called at every step of a strike run once the aircraft stands on its new hex (tests watch the
// flight through it); nullptr for none. Returns the previous hook.
using AirStrikeStepHook = void (*)(int unit);
AirStrikeStepHook SetAirStrikeStepHook(AirStrikeStepHook hook);
// The vehicle's VIRSS screen against the firer's missile: the turret turns towards the firer and
// the smoke dischargers fire without using a discharge.
void FireVirssScreen(int unit, int firer);
// The vehicle's close-in weapon system fires a burst towards the firer's missile.
void FireCiwsBurst(int unit, int firer);
// A hook of the fire at hard targets that does nothing.
void EmptyFireHook();
