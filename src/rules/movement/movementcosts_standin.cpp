// Stand-in for the movement costs until they are built: one point per hex, impassable where the
// hex has no terrain or is marked impassable. Weak, so the real rules replace it without a
// link clash.
#include "rules/movement/movementcosts.h"

#include "data/gamestate.h"

__attribute__((weak)) ReachFromRec gReachFrom = {0, -1, -1};

__attribute__((weak)) int16_t HexEntryCost(int x, int y, int, int) {
    if (!IsStoreHex(x, y) || x >= gMaxX || y >= gMaxY) return 19999;
    if (TerrainAt(x, y) == 0 || (BlockAt(x, y).flags & HEX_IMPASSABLE)) return 19999;
    return 1;
}
