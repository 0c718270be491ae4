// Moving a unit one hex: every move of the game goes through MoveUnitOneHex, which picks the
// neighbour (straight on or a detour), asks a human player before a vehicle enters a building or
// a rough slope, launches and lands boats, springs mines and wire, collapses buildings, flattens
// wire, bogs vehicles down, takes objectives and raises dust. Also the objective flags and the
// turret of a computer unit after a move.
#pragma once
#include <cstdint>

extern int16_t gBogDivisor; // divisor of the bogging chance; the program reset sets 60

// Moves the unit one hex towards (goalX, goalY); 1 when it moved (or was stopped by a mine or wire
// in the act of moving), 0 when it did not. detourStage 0..2: how far into the detour schedule the
// first attempt starts; respot 1: update spotting after the step; overrideHold 1: move a unit the
// computer has halted; reversing 1: back into the hex at triple cost, keeping the facing.
int MoveUnitOneHex(int goalX, int goalY, int unit, int detourStage, int respot, int overrideHold,
                   int reversing);
// Every victory hex on the unit's hex that another side owns passes to the unit's side.
void CaptureObjectivesAtUnit(int unit);
// Puts the flag of victory hex i (0..20) on its hex in its owner's colours.
void ShowObjectiveFlag(int i);
// The turret of a computer unit after a move: on its target when stabilised, else along the hull
// of the reference unit.
void AlignTurretAfterMove(int referenceUnit, int unit);
