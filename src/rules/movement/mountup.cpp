// Bulk mount-up: at deployment and from the load screen, foot units are offered to the
// transports of their side or formation, nearest first (equal distances in the order found), and
// the load command puts a formation's foot units into its vehicles standing with them.
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/transport.h"

namespace {

constexpr int kAnyFormation = -1;

bool IsStrikeAircraftClass(int c) {
    return IsClassIn(c, {44, 50, 62, 214, 215, 223, 253});
}

bool IsMountUpTransportClass(int c) {
    return IsClassIn(c, {23,  24,  25,  26,  27,  28,  32,  33,  34,  41,  42,  47,  49,  53,
                         60,  61,  120, 121, 122, 123, 124, 125, 126, 127, 136, 138, 167, 183,
                         187, 188, 204, 205, 217, 219, 220, 237, 238, 239, 245, 251});
}

bool IsAirTransportClass(int c) {
    return IsClassIn(c, {47, 53, 60, 61, 204, 205});
}

bool IsWaterCapable(const UnitRec& u) {
    return IsClassIn(u.unitClass, {33, 34, 41, 42, 47, 53, 60, 61, 204, 205}) || u.waterSpeed > 0;
}

// Snipers, headquarters, observers and the gun and support-weapon categories.
bool IsSupportFootUnit(const UnitRec& u) {
    const int category = gClassCategory[u.unitClass];
    return IsClassIn(u.unitClass, {45, 55, 63, 143, 147, 164, 229, 235, 242, 243, 249}) ||
           category == CAT_GUN || category == CAT_INFANTRY_SUPPORT;
}

bool InFormation(const UnitRec& u, int formation) {
    return formation == kAnyFormation || u.formation == formation;
}

// A foot unit that may be mounted. A single formation's mount-up lets support weapons of
// category 5 ride in a beach battle; the whole side's leaves them behind.
bool IsMountCandidate(const UnitRec& u, int side, int formation, int excludeSupport) {
    if (!u.inUse || u.side != side || u.carrier >= 0 || u.isVehicle || u.status >= UNIT_ABANDONED)
        return false;
    if (u.offMapNow != 0 || u.isAir || u.reinforceTurn != 0 || u.auxMark == 2 || !InFormation(u, formation))
        return false;
    if (excludeSupport == 1 && IsSupportFootUnit(u)) return false;
    const int category = gClassCategory[u.unitClass];
    if (gBeach) {
        if (u.unitClass == 55 || category == CAT_GUN) return false;
        if (formation == kAnyFormation && category == CAT_INFANTRY_SUPPORT) return false;
    } else if (u.pickListMark == 1) {
        return false;
    }
    return true;
}

bool IsMountTransport(const UnitRec& t, int side, int formation, int airOnly) {
    if (!t.inUse || t.side != side || t.carrier >= 0 || !t.isVehicle || t.status >= UNIT_ABANDONED)
        return false;
    if (t.offMapNow != 0 || IsStrikeAircraftClass(t.unitClass) || t.auxMark == 2 ||
        !InFormation(t, formation))
        return false;
    if (!IsMountUpTransportClass(t.unitClass)) return false;
    if (airOnly == 1 && !IsAirTransportClass(t.unitClass)) return false;
    if ((gBeach || gWideRiver) && !IsWaterCapable(t)) return false;
    return true;
}

// Each candidate of the side (and formation) is offered to the transports nearest first.
void MountCandidates(int side, int formation, int excludeSupport, int airOnly) {
    static OpenEntry ranked[MAX_UNITS + 1];
    const int count = UnitLoopCount();
    for (int p = 0; p < count; ++p) {
        if (!IsMountCandidate(gUnit[p], side, formation, excludeSupport)) continue;
        int n = 0;
        // Sorted on the negated distance and taken from the end: nearest first, and of equal
        // distances the one found first.
        for (int t = 0; t < count; ++t)
            if (t != p && IsMountTransport(gUnit[t], side, formation, airOnly))
                n = InsertOpenEntry(t, 0, 0, n, -(int)UnitDistance(p, t), ranked);
        for (int i = n - 1; i >= 0; --i)
            if (LoadPassenger(ranked[i].x, p) >= 0) break;
    }
}

} // namespace

void MountSideFormations(int side, int excludeSupport) {
    if (!IsSide(side)) return;
    const int mission = gScenario.mission[side];
    if (mission != MISSION_ASSAULT && mission != MISSION_ADVANCE) return;
    for (int f = 0; f < MAX_FORMS; ++f)
        if (gForm[f].inUse && gForm[f].side == side) MountFormationIntoTransports(side, f, excludeSupport);
}

void MountUpInfantry(int side, int excludeSupport, int airOnly) {
    if (!IsSide(side)) return;
    MountSideFormations(side, excludeSupport);
    MountCandidates(side, kAnyFormation, excludeSupport, airOnly);
}

void MountFormationIntoTransports(int side, int formation, int excludeSupport) {
    if (!IsSide(side) || !IsFormSlot(formation)) return;
    MountCandidates(side, formation, excludeSupport, 0);
}

int FindFormationTransportAtHex(int side, int formation, int x, int y) {
    if (!IsSide(side) || !IsFormSlot(formation)) return -1;
    const bool anywhere = x < 0 || y < 0;
    const int count = UnitLoopCount();
    int last = -1;
    for (int p = 0; p < count; ++p) {
        const UnitRec& u = gUnit[p];
        const LocRec& at = gLoc[p];
        if (!u.inUse || u.side != side || u.formation != formation || u.isVehicle || u.carrier >= 0) continue;
        if (u.status > UNIT_PINNED || u.offMapNow != 0 || u.isAir || u.reinforceTurn != 0) continue;
        if (!anywhere && (at.x != x || at.y != y)) continue;
        for (int v = 0; v < count; ++v) {
            const UnitRec& t = gUnit[v];
            const LocRec& tl = gLoc[v];
            if (v == p || !t.inUse || t.side != side || t.formation != formation || !t.isVehicle ||
                t.carrier >= 0)
                continue;
            if (tl.x != at.x || tl.y != at.y || t.status > UNIT_PINNED || t.offMapNow != 0) continue;
            const int c = t.unitClass;
            if (IsStrikeAircraftClass(c) || c == 47 || c == 60 || c == 61) continue;
            if (IsHelicopterClass(c) && tl.height != 0) continue;
            const int category = gClassCategory[c];
            const bool takes = category == CAT_ARMOUR || category == CAT_CARRIER ||
                               category == CAT_SOFT_TRANSPORT || IsClassIn(c, {49, 187, 188});
            if (!takes || LoadPassenger(v, p) < 0) continue;
            gCursorX = tl.x;
            gCursorY = tl.y;
            last = v;
            break;
        }
    }
    return last;
}
