// Stand-in for the unit count of the path search until it is built: every live unit on the map
// is counted. Weak, so the real one replaces it without a link clash.
#include "rules/movement/pathsearch.h"

#include <cstring>

#include "data/gamestate.h"

__attribute__((weak)) void CountUnitsPerHex(int) {
    std::memset(gUnitsInHex, 0, sizeof gUnitsInHex);
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const LocRec& loc = gLoc[u];
        if (!gUnit[u].inUse || !IsStoreHex(loc.x, loc.y) || gUnit[u].status >= UNIT_ABANDONED) continue;
        uint8_t& n = UnitsInHexAt(loc.x, loc.y);
        if (n < 255) ++n;
    }
}
