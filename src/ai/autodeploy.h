// The computer's deployment of a whole side before the first turn: set-up column and row band by
// mission, map edge and map kind, the defender's obstacles, four passes that give every formation
// a placement point, and the tidying that follows (crowded hexes, carriers, water, the map-edge
// rows, the force commander, helicopters held back, demolition charges).
#pragma once
#include <cstdint>

// Per side, the first and last row of the side's deployment row band (0 = not yet set).
extern int16_t gDeployRowMin[2];
extern int16_t gDeployRowMax[2];

// Places every unit of the side (0 or 1; any other value does nothing). Prints and asks nothing.
void AutoDeploySide(int side);
// The size code of the formation's order-of-battle template, read from the side's file: the
// deployment's kind byte. 1 for a formation or template out of range (template outside 1..999)
// or a file that cannot be read.
int GetFormationOobKind(int formation);

// The set-up column of the side: the middle, an attacker's quarter (or 0.4 of the width on a
// north-to-south river), never the exact middle, a defender one more hex back on a river or beach
// map and two hexes beyond the middle towards the sea on a beach. Draws nothing.
int ChooseSetUpColumn(int side);
// The side's deployment row band by mission (dice drawn as the mission asks), kept inside the map:
// first row 1..H-2, last row from the first to H-1.
void ChooseDeploymentRows(int side, int* firstRow, int* lastRow);
