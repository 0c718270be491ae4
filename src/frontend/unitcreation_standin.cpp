// Stand-ins for unit creation and leaders until they are built: a nameless leader record and
// the unscaled cost (at least 1). Weak, so the real ones replace them without a link clash.
#include "frontend/unitcreation.h"
#include <cstring>
#include "data/gamestate.h"

__attribute__((weak)) int CreateUnitLeader(int, int, int rank, int unit) {
    if (!IsUnitSlot(unit)) return -1;
    LeaderRec& leader = gLeader[unit];
    std::memset(&leader, 0, sizeof leader);
    leader.unit = static_cast<int16_t>(unit);
    leader.rank = static_cast<uint8_t>(rank);
    leader.inUse = 1;
    return unit;
}

__attribute__((weak)) int16_t ScaleCostByRatings(int16_t, int16_t, int16_t cost) {
    return cost < 1 ? 1 : cost;
}
