// Stand-ins for the transport rules until they are built, weak so the real rules replace them
// without a link clash: loading and unloading keep the carrier and passenger links and check the
// room only (no movement costs, flying carriers or casualties); the bulk mount-up does nothing.
#include "rules/movement/transport.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "shell/mainmenu.h"

namespace {

constexpr int kChainLimit = 20;

bool IsLinkedUnit(int u) {
    return IsUnitSlot(u) && gUnit[u].inUse;
}

int StandInLoadSize(const UnitRec& unit) {
    return unit.isVehicle ? unit.carryCost : unit.carryCost + unit.men;
}

int StandInChainLoad(int carrier) {
    int load = 0;
    int count = 0;
    for (int p = gUnit[carrier].passenger; IsLinkedUnit(p) && count < kChainLimit;
         p = gUnit[p].passenger, ++count)
        load += StandInLoadSize(gUnit[p]);
    return count >= kChainLimit ? 9999 : load;
}

} // namespace

__attribute__((weak)) int LoadPassenger(int carrier, int passenger) {
    if (!IsLinkedUnit(carrier) || !IsLinkedUnit(passenger) || carrier >= gUnitCount ||
        passenger >= gUnitCount || gUnit[carrier].side != gUnit[passenger].side)
        return -1;
    UnitRec& c = gUnit[carrier];
    UnitRec& p = gUnit[passenger];
    if (p.carrier != -1 || c.carrier != -1 || p.passenger != -1) return -3;
    if (c.status >= UNIT_RETREATING) return -4;
    if (StandInChainLoad(carrier) + StandInLoadSize(p) > c.carryCapacity % 100) return -2;
    const int kind = p.isVehicle ? 2 : (p.hasCrew ? 1 : 0);
    if (kind > c.carryCapacity / 100) return -2;
    const int head = c.passenger;
    p.passenger = static_cast<int16_t>(head);
    if (IsLinkedUnit(head)) gUnit[head].carrier = static_cast<int16_t>(passenger);
    p.carrier = static_cast<int16_t>(carrier);
    c.passenger = static_cast<int16_t>(passenger);
    gLoc[passenger].hidden = 1;
    p.target = -1;
    p.targetX = p.targetY = 0;
    RemoveLoc(passenger);
    return carrier;
}

__attribute__((weak)) int EjectPassengers(int carrier, int, int, int, int) {
    if (!IsLinkedUnit(carrier)) return -1;
    int current = carrier;
    int last = -1;
    for (int count = 0; count < kChainLimit; ++count) {
        const int p = gUnit[current].passenger;
        if (!IsLinkedUnit(p)) break;
        gUnit[current].passenger = -1;
        gUnit[p].carrier = -1;
        PlaceLoc(p, gLoc[current].x, gLoc[current].y);
        gUnit[p].offMapNow = 0;
        gUnit[p].dugIn = 0;
        gLoc[p].hidden = gLoc[current].hidden;
        if (gInEditor == 0) gUnit[p].justUnloaded = 1;
        last = current = p;
    }
    return last;
}

__attribute__((weak)) void MountUpInfantry(int, int, int) {}
