// Unit navigation for the orders phase and the deployment screens.
#include "orders/navigation.h"

#include <cstdint>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/orderstate.h"
#include "data/battlestate.h"

namespace {

// The place of a unit in the walking order: formation, position, slot. Going backwards the
// formation and position count the other way round but the slot does not, so that the lower
// slot of a tie is met first both ways.
struct OrderKey {
    int formation, position, slot;
};

bool KeyBefore(const OrderKey& a, const OrderKey& b) {
    if (a.formation != b.formation) return a.formation < b.formation;
    if (a.position != b.position) return a.position < b.position;
    return a.slot < b.slot;
}

OrderKey KeyOf(int unit, bool backwards) {
    const int f = gUnit[unit].formation, p = gUnit[unit].formPos;
    return backwards ? OrderKey{-f, -p, unit} : OrderKey{f, p, unit};
}

bool CanTakeOrders(int unit, int side, int all) {
    const UnitRec& u = gUnit[unit];
    if (!u.inUse || u.side != side) return false;
    if (all == 1) return true;
    if (u.carrier >= 0) return false;
    if (gInEditor == 1) return true;
    return u.status < UNIT_ABANDONED && u.offMapNow != 1 && u.isOffMapKind != 1 && u.reinforceTurn == 0;
}

// Walks the side's units in key order and gives the first unit after the unit's own key, else
// the first of all (the wrap), else the unit itself. A slot outside 0..999 starts before all.
int StepUnit(int unit, int side, int all, bool backwards) {
    const OrderKey from =
        IsUnitSlot(unit) ? KeyOf(unit, backwards) : OrderKey{INT32_MIN, INT32_MIN, INT32_MIN};
    int after = -1, first = -1;
    OrderKey afterKey{}, firstKey{};
    const int count = UnitLoopCount();
    for (int v = 0; v < count; ++v) {
        if (!CanTakeOrders(v, side, all)) continue;
        const OrderKey k = KeyOf(v, backwards);
        if (first < 0 || KeyBefore(k, firstKey)) {
            first = v;
            firstKey = k;
        }
        if (KeyBefore(from, k) && (after < 0 || KeyBefore(k, afterKey))) {
            after = v;
            afterKey = k;
        }
    }
    if (after >= 0) return after;
    if (first >= 0) return first;
    return unit;
}

} // namespace

int NextUnit(int unit, int side, int all) {
    return StepUnit(unit, side, all, false);
}

int PreviousUnit(int unit) {
    if (!IsUnitSlot(unit)) return unit;
    return StepUnit(unit, gLoc[unit].side, 0, true);
}

int NextFormationHQ(int unit) {
    if (!IsUnitSlot(unit)) return unit;
    const int side = gLoc[unit].side;
    const int own = gUnit[unit].formation;
    int next = -1, lowest = -1;
    const int count = UnitLoopCount();
    for (int v = 0; v < count; ++v) {
        const UnitRec& u = gUnit[v];
        if (!u.inUse || u.side != side || gLoc[v].x < 0 || gLoc[v].x >= gMaxX) continue;
        if (lowest < 0 || u.formation < gUnit[lowest].formation) lowest = v;
        if (u.formation > own && (next < 0 || u.formation < gUnit[next].formation)) next = v;
    }
    if (next >= 0) return next;
    if (lowest >= 0) return lowest;
    return unit;
}

void CentreOnUnit(int unit) {
    if (!IsUnitSlot(unit)) return;
    int x = gLoc[unit].x, y = gLoc[unit].y;
    const int passenger = gUnit[unit].passenger;
    if (x < 1 && IsUnitSlot(passenger)) {
        x = gLoc[passenger].x;
        y = gLoc[passenger].y;
    }
    if (x < 1 || x > gMaxX - 1 || y < 1 || y > gMaxY - 1) return;
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    CentreViewOnHex(x, y, 0, gOrdersSide);
}
