// The retreat phase of the turn end: broken units fall back towards their own map edge.
#pragma once
#include <cstdint>

extern uint8_t gRetreatPhase; // 1 while the retreat phase runs
