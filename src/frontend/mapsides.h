// Map sides: which map edge each side starts from, chosen from the two nations.
#pragma once
#include <cstdint>

extern uint8_t gMapSidesLocked; // 1 = the set-up screen locked the map sides: they stay as stored

// ScenarioRec.mapEdge of both sides from the nations (the two edges always differ).
void ChooseMapSides();
void AssignMapSides();
