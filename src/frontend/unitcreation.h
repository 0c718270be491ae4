// Unit creation and leaders of the purchase and set-up screens.
#pragma once
#include <cstdint>

// Fills the LeaderRec of the unit slot with a new leader of the side's nation and marks it in
// use; the leader index (the unit slot), -1 for a slot above 999.
int CreateUnitLeader(int side, int kind, int rank, int unit);
// The cost scaled by an experience factor and then a morale factor, at least 1.
int16_t ScaleCostByRatings(int16_t morale, int16_t experience, int16_t cost);
