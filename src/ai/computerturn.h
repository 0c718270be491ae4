// The computer's turn for a side: the execution step that follows every side's orders phase.
// For the formations the computer controls it releases formations, fires, boards, moves in
// sweeps, rallies and calls support fire; for a side it plays it also brings on reinforcements
// and spotting runs. The phases are reachable one by one for the tests.
#pragma once
#include <cstdint>
#include "ui/keywait.h"

// gKeyInterrupt, PumpAndCatchKey: ui/keywait.h.

void RunComputerTurn(int side);
// Redraws the mission panel and presents the frame every tenth unit slot of a pass (slots below
// the unit count, while the display is on).
void RefreshEveryTenUnits(int unit, int side, int mission);
// A marker of how far a long computation got (kept for crash breadcrumbs; nothing is written).
void TraceCheckpoint(int16_t code);

// Shaken units of a side the computer plays may look about them, and keep the new facing when
// it shows them a new target.
void SuppressedUnitsLookAround(int side);
// The side's demolition charges go off when enemies stand next to them (after turn 0).
void FireDemolitionCharges(int side);
// Percent chance 0..90 that the charge goes off, from the enemies next to it.
int DemolitionChance(int unit);
// Pairs each carrier of an attacking computer side with the nearest free infantry, and back.
void PairTransports(int side);

// The phases of the turn, in the order RunComputerTurn runs them.
// Turn 1: formations of the side with reaction turn 0 get theirs from the side's mission.
void SetReactionTurns(int side);
// The base release chance in percent from the objectives the enemy holds. Draws.
int ComputeReleaseChance(int side);
// Each unit slot may release its formation to move, with the chance given. Draws.
void ReleaseFormations(int side, int mission, int chance);
// Fire pass 1..4 over every unit slot.
void RunFirePass(int side, int pass, int mission);
// Units of the side in good enough order rally while the last try worked and the suppression is
// above the threshold, at most 10 tries each.
void RallySide(int side, int threshold);

// The hit chance the fire passes and the waiting armour's shot test (ComputeHitChance, which
// draws), replaceable so that tests can give fixed chances. nullptr puts ComputeHitChance back;
// the previous rule is returned.
using TurnHitChanceRule = int16_t (*)(int firer, int weapon, int target, int range, int slot);
TurnHitChanceRule SetTurnHitChanceRule(TurnHitChanceRule rule);
int16_t TurnHitChance(int firer, int weapon, int target, int range, int slot);
