// Retreat moves and deep water: the step counter of the current move order.
#pragma once
#include <cstdint>

extern int16_t gStepsMoved; // successful steps of the current move order
