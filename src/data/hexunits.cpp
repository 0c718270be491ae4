// Hex occupancy: counting or finding the units that stand on a hex.
#include "data/hexunits.h"

#include "data/gamestate.h"

namespace {

// Matches position only for slots in use, since a free slot may still hold old coordinates.
bool IsHexOf(int unit, int x, int y) {
    return gUnit[unit].inUse && gLoc[unit].x == x && gLoc[unit].y == y;
}

} // namespace

int CountUnitsAtHex(int x, int y) {
    int n = 0;
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (IsHexOf(u, x, y)) ++n;
    return n;
}

int CountVisibleUnitsAtHex(int x, int y) {
    int n = 0;
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (IsHexOf(u, x, y) && gLoc[u].hidden == 0) ++n;
    return n;
}

int UnitAtHex(int x, int y) {
    // RemoveLoc parks slots at (-1, -1), so without this test a query for that hex could return a
    // unit taken off the map.
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY) return -1;
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (IsHexOf(u, x, y)) return u;
    return -1;
}
