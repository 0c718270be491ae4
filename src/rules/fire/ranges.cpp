// Ranges of fire: hex and unit distances, the rounds per bombardment call, the reach and sight
// of area fire, and the case-blind text search.
#include "rules/fire/ranges.h"

#include <cctype>
#include <cstring>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "rules/fire/eligibility.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"

// Measures distances for the fire rules and decides whether area fire can reach a place.
// UnitDistance and CheckAreaFireRange both build on HexRange, but only UnitDistance follows
// carriers. CheckAreaFireRange runs its tests in order, from distance through weapon reach to line
// of sight, and answers 999 at the first failure. The rate of fire and the text search stand apart
// from these.
uint16_t HexRange(int x1, int y1, int x2, int y2) {
    return static_cast<uint16_t>(HexDistance(x1, y1, x2, y2));
}

namespace {

// The unit whose place counts for a unit: its outermost carrier, or itself.
int MeasuredUnit(int u) {
    // The bound ends the walk even if carrier entries form a ring.
    for (int guard = 0; guard < MAX_UNITS; ++guard) {
        int c = gUnit[u].carrier;
        if (!IsUnitSlot(c) || c == u) return u;
        u = c;
    }
    return u;
}

} // namespace

uint16_t UnitDistance(int a, int b) {
    if (!IsUnitSlot(a) || !IsUnitSlot(b)) return 0;
    const LocRec& la = gLoc[MeasuredUnit(a)];
    const LocRec& lb = gLoc[MeasuredUnit(b)];
    if (la.x == -1 && la.y == -1 && lb.x == -1 && lb.y == -1) return 100;
    return HexRange(la.x, la.y, lb.x, lb.y);
}

int16_t ArtilleryRateOfFire(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    UnitRec& u = gUnit[unit];
    const int cls = u.unitClass;
    int q = u.rateOfFire;
    if (cls == 210) return 1;
    if (cls == 211) {
        // Half of the rate plus one, cut down and held within 1 to 3: a rate of 4 gives 2.
        int n = static_cast<int>(ScaleTrunc(q + 1, 0.5));
        return static_cast<int16_t>(n < 1 ? 1 : (n > 3 ? 3 : n));
    }
    if (IsClassIn(cls, {31, 43, 137, 151, 236})) return static_cast<int16_t>(q);
    if (IsClassIn(cls, {5, 200, 201, 202, 255, 152, 153, 38, 133}))
        return static_cast<int16_t>(q <= 4 ? q : q + 1);
    if (cls == 50 && q == 0) {
        // Stored in the unit record too, so later readers of the rate see 9.
        u.rateOfFire = 9;
        q = 9;
    }
    return static_cast<int16_t>(q);
}

int16_t CheckAreaFireRange(int unit, int target, int y) {
    if (!IsUnitSlot(unit)) return 999;
    const LocRec& from = gLoc[unit];
    int tx, ty;
    if (target >= 0) {
        if (!IsUnitSlot(target)) return 999;
        tx = gLoc[target].x;
        ty = gLoc[target].y;
    } else {
        // A negative target stands for a hex: target -40 with y -12 means hex (40, 12).
        tx = -target;
        ty = y < 0 ? -y : y;
    }
    int range = HexRange(from.x, from.y, tx, ty);
    if (range == 0) return 0;
    const UnitRec& u = gUnit[unit];
    // Stays -1 when no slot has a working weapon with ammunition, so any range fails the test
    // below.
    int reach = -1;
    for (int slot = 0; slot < 4; ++slot) {
        int w = u.weapon[slot];
        if (!IsWeaponSlot(w) || !u.weaponActive[slot] || u.weaponOut[slot]) continue;
        if (!HasAmmoForTarget(unit, ORDER_AREA_FIRE, slot)) continue;
        if (gWeapon[w].maxRange > reach) reach = gWeapon[w].maxRange;
    }
    if (range > reach) return 999;
    // Must come before BlockAt reads the map at this hex.
    if (!IsStoreHex(tx, ty)) return 999;
    int eye = target >= 0 ? UnitSightHeight(target) : BlockAt(tx, ty).height + 3;
    if (TraceLineOfSight(from.x, from.y, tx, ty, UnitSightHeight(unit), eye, 199, 1) < 0) return 999;
    return static_cast<int16_t>(range);
}

bool TextContainsNoCase(const char* a, const char* b) {
    if (!a || !b) return false;
    const size_t n = std::strlen(b);
    for (const char* start = a;; ++start) {
        size_t i = 0;
        while (i < n && start[i] &&
               std::tolower(static_cast<unsigned char>(start[i])) ==
                   std::tolower(static_cast<unsigned char>(b[i])))
            ++i;
        // Tested before the end of a, so a match on its last letters counts and an empty b is
        // found at once.
        if (i == n) return true;
        if (!*start) return false;
    }
}
