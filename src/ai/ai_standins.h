// Services of the computer opponent called by the battle driver, movement and fire code
// (stand-ins until the computer opponent is built, weak so the real ones replace them; the
// empty checkpoint and the key catch are built for real).
#pragma once
#include <cstdint>
#include "ai/autodeploy.h" // AutoDeploySide, for the drivers that include this header
#include "ai/enemyawareness.h"

extern uint8_t gKeyInterrupt; // a key was pressed: an all-computer battle stops at the next turn screen

void RunComputerTurn(int side);
void PlanOpeningBombardment(int side);
// The side's reserves held back to arrive from its own edge, and its opening fire programme on
// the rows about one objective (ai/reserveplan.h).
void PlanReserveArrivals(int side);
void PlanOpeningFire(int side, int objectiveRow, int firstRow, int lastRow);
void CallFireOnHex(int16_t x, int16_t y, int16_t chance, int16_t side);
// Redraws the mission panel every tenth unit slot of a pass (stand-in: nothing).
void RefreshEveryTenUnits(int unit, int side, int mission);
// The side's focal hex into gFocalX/gFocalY (stand-in: the map centre).
void ComputeFocalPoint(int side);
// The formation's way-points move on by one (stand-in: the first is dropped, the list closes up).
void AdvanceWayPoints(int formation);
// Serves the window messages once; a pending key is consumed and sets gKeyInterrupt.
void PumpAndCatchKey();
void TraceCheckpoint(int16_t code);
