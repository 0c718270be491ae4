// Movement costs: the cost of entering a hex, and the hex a planning search expands from.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct ReachFromRec {
    uint8_t active; // a planning search is stepping from (x, y)
    int16_t x, y;
};
#pragma pack(pop)
static_assert(sizeof(ReachFromRec) == 5);

extern ReachFromRec gReachFrom;

// Movement points the unit pays to enter (x, y); 19999 = impassable. moving is 1 when the unit
// really enters the hex now, 0 for planning.
int16_t HexEntryCost(int x, int y, int unit, int moving);
