// River widening: the stream hexes of a map become a river of a chosen width, with a core of
// deep water and a band of low bank ground, and the stream lines are taken off.
#pragma once
#include <cstdint>

// width 1..10 (a value outside is taken as the nearest end). Sets gWideRiver (0 for width 1)
// and, from width 4 on, gBroadRiver.
void WidenRiver(int16_t width);
