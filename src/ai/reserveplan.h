// Two plans the automatic deployment makes for a side the computer plays, before the first turn:
// mechanised and armoured platoons held back to arrive from the side's own edge, and a fire
// programme for its artillery and air units that creeps towards the enemy turn by turn.
#pragma once

// Holds back some of the side's mechanised platoons as reinforcements. Draws.
void PlanReserveArrivals(int side);
// The side's formations in use at platoon level with a unit of a mechanised class (heavy armour,
// a carrier, a mine-clearing or engineer tank).
int CountMechanisedPlatoons(int side);
// Every unit of a mechanised platoon of the side, none of them a reinforcement yet, is to arrive
// on (x, y) on the turn; false (and nothing changed) for any other formation.
bool MakePlatoonReserve(int formation, int x, int y, int turn, int side);
// How many of w mechanised platoons are held back: at most, the chance per platoon in percent
// and at least; halved (at least 1) when the two sides' missions differ.
struct ReserveLimits {
    int atMost, chance, atLeast;
};
ReserveLimits PlatoonReserveLimits(int platoons, bool sameMission);
// The side's fire programme for the first turns: creeping lines of fire on the rows
// firstRow..lastRow about the objective row, strikes on objectives, smoke and cluster rounds.
// Draws.
void PlanOpeningFire(int side, int objectiveRow, int firstRow, int lastRow);
