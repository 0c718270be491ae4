// State the orders phase publishes for the map and the other screens: the side giving orders and
// the formation of the selected unit.
#pragma once
#include <cstdint>

extern int16_t gOrdersSide;       // the side giving orders or acting
extern int16_t gCurrentFormation; // formation of the selected unit, -1 none
