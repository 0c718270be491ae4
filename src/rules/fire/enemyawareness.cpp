// Enemy awareness: the nearest enemy and the enemies a unit sees. Minimum searches keep the
// first unit found on equal ranges.
#include "rules/fire/enemyawareness.h"

#include <cstddef>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"

int16_t gNearestSpotted = -1;

namespace {

constexpr int kDemolitionClass = 134;

// The nearest unit of the side accepted by the test; -1 and 999 when none.
template <class Accept> uint16_t NearestOf(int unit, Accept accept, int16_t* index) {
    uint16_t best = 999;
    int16_t found = -1;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        if (e == unit || !accept(e)) continue;
        const uint16_t range = UnitDistance(unit, e);
        if (range < best) {
            best = range;
            found = static_cast<int16_t>(e);
        }
    }
    if (index != nullptr) *index = found;
    return best;
}

// An enemy of the unit's map side that is in use, Ready or Pinned and of no off-map kind.
bool IsEnemyInGoodOrder(int unit, int e) {
    const UnitRec& u = gUnit[e];
    return u.inUse && u.side == 1 - gLoc[unit].side && u.status <= UNIT_PINNED && !u.isOffMapKind;
}

} // namespace

uint16_t NearestEnemyRange(int unit) {
    gNearestSpotted = -1;
    if (!IsUnitSlot(unit)) return 999;
    return NearestOf(
        unit, [unit](int e) { return IsEnemyInGoodOrder(unit, e) && gUnit[e].unitClass != kDemolitionClass; },
        nullptr);
}

uint16_t FindNearestEnemy(int unit, int16_t* index) {
    gNearestSpotted = -1;
    if (!IsUnitSlot(unit)) {
        if (index != nullptr) *index = -1;
        return 999;
    }
    return NearestOf(
        unit, [unit](int e) { return IsEnemyInGoodOrder(unit, e) && gLoc[e].hidden == 0; }, index);
}

int16_t CountSpottedEnemies(int unit) {
    gNearestSpotted = -1;
    if (!IsUnitSlot(unit)) return 0;
    const int side = gLoc[unit].side;
    const uint8_t* row = &gLosList[static_cast<size_t>(unit) * MAX_UNITS];
    int16_t seen = 0;
    uint16_t nearest = 0;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const UnitRec& u = gUnit[e];
        if (row[e] == 0 || !u.inUse || u.offMapNow != 0 || u.status > UNIT_ROUTED || u.side == side) continue;
        ++seen;
        const uint16_t range = UnitDistance(unit, e);
        if (gNearestSpotted < 0 || range < nearest) {
            gNearestSpotted = static_cast<int16_t>(e);
            nearest = range;
        }
    }
    return seen;
}

namespace {

template <class Test> bool AnySlotWeapon(int unit, Test test) {
    if (!IsUnitSlot(unit)) return false;
    for (int s = 0; s < 4; ++s) {
        const int w = gUnit[unit].weapon[s];
        if (IsWeaponSlot(w) && test(static_cast<int>(gWeapon[w].weaponClass))) return true;
    }
    return false;
}

} // namespace

bool HasGuidedWeapon(int unit) {
    return AnySlotWeapon(unit, IsAtgmWeaponClass);
}

bool HasClusterWeapon(int unit) {
    return AnySlotWeapon(unit, [](int c) { return c == 15; });
}
