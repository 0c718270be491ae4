// Services of the computer opponent called by the battle driver, movement and fire code
// (stand-ins until the computer opponent is built, weak so the real ones replace them).
#pragma once
#include <cstdint>
#include "ai/autodeploy.h" // AutoDeploySide, for the drivers that include this header
#include "ai/computerturn.h"
#include "ai/enemyawareness.h"

void PlanOpeningBombardment(int side);
// The side's reserves held back to arrive from its own edge, and its opening fire programme on
// the rows about one objective (do-nothing stand-ins until the computer's artillery is built).
void PlanReserveArrivals(int side);
void PlanOpeningFire(int side, int objectiveRow, int firstRow, int lastRow);
void CallFireOnHex(int16_t x, int16_t y, int16_t chance, int16_t side);
// The formation's way-points move on by one.
void AdvanceWayPoints(int formation);
