// The retreat phase of the turn end: broken units fall back towards their own map edge.
#pragma once
#include <cstdint>

extern uint8_t gRetreatPhase; // 1 while the retreat phase runs

// Shaken crews may abandon their weapons, broken units leave the outer ring, and every Retreating
// or Routed unit of the side stands or falls back. unit -1: every unit of the side; a unit number
// limits the falling back to that unit.
void RunRetreatPhase(int side, int unit);
