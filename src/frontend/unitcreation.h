// Unit creation and leaders of the purchase and set-up screens.
#pragma once
#include <cstdint>

// Fills the LeaderRec of the unit slot with a new leader of the side's nation and marks it in use.
void CreateUnitLeader(int side, int kind, int rank, int unit);
// The cost scaled by an experience factor and then a morale factor.
int32_t ScaleCostByRatings(int morale, int experience, int cost);
