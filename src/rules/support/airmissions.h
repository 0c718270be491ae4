// The air missions: stand-off missiles, approach directions, the attack run of strike aircraft,
// the mission flights of spotter planes, bombers, gliders and paratroop transports, and the
// landing of paratroopers at the end of the turn.
#pragma once
#include <cstdint>

// ---- Stand-off guided missiles ----
// A slot holds a precision-guided munition (weapon class 17) with HE rounds.
bool HasPgmRounds(int u);
// Picks a target for one kind of missile (kind 1 anti-radiation, 0 precision-guided), announces
// the launch and fires; 1 when a slot fired, else 0.
int FireGuidedMissile(int u, int kind);
// The anti-radiation missile first, then the precision-guided one; 1 when either fired.
int FireStandoffMissiles(int u, int* armFired, int* pgmFired);

// ---- Approach directions ----
// The approach direction 0..5 from the unit's own map edge that crosses the most enemy and the
// fewest friendly units round its target hex; -1 when no approach scores above 0.
int ScoreAirApproaches(int u);
// Sets airInDir and airOutDir of an air unit (move class 7) to hex directions.
void ChooseAirApproach(int u);
// The hex direction of a human player's chosen entry or exit zone 0..7 (1 for any other value).
int AirZoneDirection(int zone);
// A human side's zones above 7 are reset to entry 1 and exit 4.
void NormaliseAirZones(int u);

// ---- The attack run of strike aircraft ----
void FlyAirAttackRun(int u);
// Picks the aim hex (or, on a bridge, the order) of an aircraft on an attack run.
void ChooseAirAimHex(int u);
// Rewrites the aircraft's row of the sight table: what lies ahead of it within 14 hexes.
void UpdateAircraftSpotting(int u);

// ---- Mission flights ----
// The side's due spotting runs (class 50, bombardment order, delay below 6); their orders end.
void FlySpottingRuns(int side);
void FlySpottingRun(int u);
void FlyBombRun(int u);
// One drop of every slot that still has HE rounds on the hex; 1 when a slot had rounds.
int BombHexOnce(int u, int x, int y);
void FlyLandingMission(int u);
void FlyParachuteDrop(int u);
// The carrier's first passenger jumps one hex behind it; 1 when one jumped.
int DropOneParatrooper(int c);

// ---- Landing of paratroopers ----
void LandAirborneUnits(int side);

// Called after every step of an air run with the aircraft (tests follow the track); nullptr for
// none. Returns the previous hook.
using FlightStepHook = void (*)(int unit);
FlightStepHook SetFlightStepHook(FlightStepHook hook);
