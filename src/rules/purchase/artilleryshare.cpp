// The artillery share rule and the template class tests.
#include "rules/purchase/artilleryshare.h"
#include <initializer_list>
#include "data/gamestate.h"
#include "data/units.h"
#include "data/oobcells.h"
#include "data/purchasestate.h"
#include "data/unitcost.h"

namespace {

bool InList(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

// Walks the classes of the template's unit members, sub-formations expanded unless noExpand;
// stops and answers true as soon as the test does.
template <typename Test> bool AnyMemberClass(int t, bool noExpand, Test test) {
    // Expansion goes one level deep: a sub-formation named inside a sub-formation fails the entry
    // test in the inner loop and is passed over. The walk therefore always ends, even if two
    // templates name each other.
    for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m) {
        const int word = TemplateMember(t, m);
        if (IsOobMemberEntry(word)) {
            if (test(EntryClass(word))) return true;
        } else if (IsOobMemberTemplate(word) && !noExpand) {
            // A member word for a sub-formation is its template number plus 1000, so word 1012
            // leads to template 12.
            const int sub = word - 1000;
            for (int k = 0; k < OOB_TEMPLATE_MEMBERS; ++k) {
                const int inner = TemplateMember(sub, k);
                if (IsOobMemberEntry(inner) && test(EntryClass(inner))) return true;
            }
        }
    }
    return false;
}

} // namespace

bool IsArtilleryClass(int c) {
    return InList(c, {5,   9,   10,  21,  31,  38,  43,  56,  130, 133, 137, 139, 151, 152, 153,
                      154, 155, 156, 184, 196, 200, 201, 202, 210, 211, 236, 245, 252, 255});
}

bool IsArtilleryUnit(int u) {
    return IsUnitSlot(u) && IsArtilleryClass(gUnit[u].unitClass);
}

bool IsAttackAircraftClass(int c) {
    return InList(c, {44, 50, 62, 203, 214, 215, 221, 222, 223, 253});
}

bool IsSupportClass(int c) {
    return InList(c, {10, 31, 44, 50, 155, 156, 210, 211, 214, 215, 223});
}

int32_t SumArtilleryCost(int side) {
    int32_t total = 0;
    // The status is not tested, so a destroyed unit still counts as long as its slot is in use.
    for (const UnitRec& unit : gUnit)
        if (unit.inUse && unit.side == side && IsArtilleryClass(unit.unitClass)) total += unit.cost;
    return total;
}

int ArtilleryPercent(int side) {
    const int32_t force = ComputeForceValue(side, 0);
    // Without this exit a side that has no force would divide by zero below.
    if (force == 0) return 0;
    const float share = static_cast<float>(static_cast<double>(SumArtilleryCost(side)) / force);
    // The cast drops the fraction, so a share of 15.9 percent is answered as 15.
    return static_cast<int>(share * 100.0f);
}

int CheckArtilleryShare(int side, int32_t* points) {
    int32_t owed = 0;
    int result = 0;
    // When the check is skipped the result is 0 and *points is still written, with 0.
    if (gCoreRefitOpen != 1 && IsSide(side)) {
        const int percent = ArtilleryPercent(side);
        const int32_t artillery = SumArtilleryCost(side);
        const int32_t force = ComputeForceValue(side, 0);
        const int mission = gScenario.mission[side];
        // The limit in percent decides whether points are owed and the share decides how many, so
        // the two must be changed together. These values serve any mission other than assault and
        // advance.
        int limit = 15;
        double share = 0.15;
        if (mission == MISSION_ASSAULT) {
            // A negative limit switches the check off: an assaulting side owes nothing however
            // much artillery it has.
            limit = -1;
        } else if (mission == MISSION_ADVANCE) {
            // When both sides advance, the limit falls from 30 to 20 percent.
            const bool meeting = gScenario.mission[1 - side] == MISSION_ADVANCE;
            limit = meeting ? 20 : 30;
            share = meeting ? 0.2 : 0.3;
        }
        // The percentage is already truncated, so with a limit of 15 the rule first applies at a
        // full 16 percent.
        if (limit >= 0 && percent > limit) {
            // Half of the excess is owed. A defender with force 1000 and artillery 200 stands at
            // 20 percent; its share is 150, the excess 50, and it owes 25.
            owed = TruncatedProduct(artillery - TruncatedProduct(force, share), 0.5);
            result = 1;
        }
    }
    if (points) *points = owed;
    return result;
}

bool TemplateHasHelicopter(int t) {
    return AnyMemberClass(t, false, [](int c) { return IsHelicopterClass(c); });
}

bool TemplateHasAircraft(int t) {
    return AnyMemberClass(t, false, [](int c) { return IsAircraftClass(c); });
}

bool TemplateIsAllSupport(int t) {
    // The walk looks for one member that is not a support class, and finding none means all are.
    // This is why a template without members passes.
    return !AnyMemberClass(t, false, [](int c) { return !IsSupportClass(c); });
}

bool TemplateHasAttackAircraft(int t, int noExpand) {
    return AnyMemberClass(t, noExpand != 0, [](int c) { return IsAttackAircraftClass(c); });
}

bool TemplateHasSubFormation(int t) {
    for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m)
        if (IsOobMemberTemplate(TemplateMember(t, m))) return true;
    return false;
}
