// The focal hex of each side: where the computer's helicopters land their troops and its attack
// centres. Chosen in the side's first computer turn of a battle; never stored in game files.
#pragma once
#include <cstdint>

// Per side; below 1 means not chosen yet. -1 at program start and at every start or resumption
// of a battle.
extern int16_t gFocalX[2];
extern int16_t gFocalY[2];

void ResetFocalPoints();
// Chooses the side's focal hex: the best open hex near a wanted objective (or deep in the enemy's
// half), scored with its neighbours and lowered by the enemies near it; the map centre when no
// hex of the window is good enough. Draws.
void ComputeFocalPoint(int side);
// How well the hex suits a focal point: roads and fields add, trees, buildings, bridges, rough
// ground, streams, swamps and open water take off.
int FocalHexValue(int x, int y);
