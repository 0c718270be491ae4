// Stand-in for the per-hex unit count until the path search is built: every live unit on the
// map counts, whichever side looks.
#include "rules/movement/unitsperhex.h"
#include <cstring>
#include "data/gamestate.h"

int CountUnitsPerHex(int) {
    std::memset(gUnitsInHex, 0, sizeof gUnitsInHex);
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!gUnit[u].inUse || gUnit[u].status >= UNIT_DESTROYED) continue;
        const int x = gLoc[u].x, y = gLoc[u].y;
        if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY || !IsStoreHex(x, y)) continue;
        uint8_t& n = UnitsInHexAt(x, y);
        if (n < 255) ++n;
    }
    return count;
}
