// The focal hex of each side: where the computer's helicopters land their troops and its attack
// centres. Chosen in the side's first computer turn of a battle; never stored in game files.
#pragma once
#include <cstdint>

// Per side; below 1 means not chosen yet. -1 at program start and at every start or resumption
// of a battle.
extern int16_t gFocalX[2];
extern int16_t gFocalY[2];

void ResetFocalPoints();
