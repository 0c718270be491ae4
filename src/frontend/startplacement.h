// Battle-start placement: every unit of both sides (or of one side in a user or PBEM campaign
// battle) lined up along its map edge with its battle-start flags, before the deployment moves
// the units to their real positions.
#pragma once
#include <cstdint>

extern uint8_t gPlayingScenario; // 1 while a designed scenario or tournament is played or set up

// editorSide: the side whose landing craft the scenario editor may buy now (0 or 1), -1 elsewhere.
void PlaceUnitsAtStart(int editorSide);
// The same for the units of one side, with the core force's damage and auxiliary status.
void PlaceSideUnitsAtStart(int side);
