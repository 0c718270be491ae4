// Line of sight and visibility: visibility ranges, sight lines traced over the map, the detection
// and concealment values that decide whether a hidden unit is picked out, eye heights and the
// flying height of helicopters.
#include "rules/movement/lineofsight.h"

#include <algorithm>
#include <climits>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "rules/movement/undo.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"

namespace {

bool IsCountedUnit(int u) {
    // As unsigned numbers negative slots become very large, so one comparison rejects both ends of
    // the range.
    return static_cast<unsigned>(u) < static_cast<unsigned>(UnitLoopCount());
}

constexpr int kDemolitionClass = 134;
constexpr int kSightBudgetCap = 30;
// Doubles as the answer for "not seen" and as a trace budget far above the normal cap.
constexpr int kNotSeen = 999;

// Concealment by target size (rows 0..6) and cover level (columns 0..2, 2 = open).
constexpr int16_t kConcealment[7][3] = {{130, 120, 100}, {100, 75, 50}, {85, 65, 30}, {75, 55, 15},
                                        {65, 45, 8},     {50, 40, 5},   {45, 35, 4}};
// Divisors by fire signature 0..6: a unit that has fired stands out.
constexpr int32_t kSignatureDivisor[7] = {20, 100, 150, 200, 300, 500, 600};

constexpr uint32_t kCoverFlags = HEX_TREES | HEX_BUILDING | HEX_STREAM | HEX_WOOD_BUILDING | HEX_ROUGH;

// The spotting percentage of the unit's side (by its map record); 100 for a side that is not 0 or 1.
int SpotPercent(int unit) {
    const int side = gLoc[unit].side;
    return IsSide(side) ? gPref[PREF_SPOT0 + side] : 100;
}

bool RadarReaches(int observer, int target) {
    if (target < 0 || target >= MAX_UNITS) return false;
    const UnitRec& t = gUnit[target];
    return t.inUse && t.isAir == 1 && gUnit[observer].fireControl >= 100;
}

void RaiseMoveMemory(UnitRec& u) {
    if (u.hexesMovedLast < u.hexesMoved) u.hexesMovedLast = u.hexesMoved;
}

// Whether DetectionValue goes past its early answers (and so makes its write).
bool DetectionCounts(int observer, int target) {
    if (!IsCountedUnit(observer) || !IsCountedUnit(target)) return false;
    if (gUnit[observer].unitClass == kDemolitionClass || gUnit[target].unitClass == kDemolitionClass)
        return false;
    return gUnit[observer].status < UNIT_RETREATING;
}

// Whether ConcealmentValue goes past its early answers; early gets the answer when it does not.
bool ConcealmentCounts(int observer, int target, int32_t& early) {
    early = 0;
    if ((IsUnitSlot(observer) && gUnit[observer].unitClass == kDemolitionClass) ||
        (IsUnitSlot(target) && gUnit[target].unitClass == kDemolitionClass)) {
        early = kNotSeen;
        return false;
    }
    if (!IsCountedUnit(observer) || !IsCountedUnit(target)) return false;
    return gLoc[target].hidden != 0;
}

bool IsFootCategory(int unitClass) {
    const int c = gClassCategory[unitClass & 255];
    return c == CAT_INFANTRY || c == CAT_INFANTRY_SUPPORT;
}

int32_t ClampToInt32(long long v) {
    return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// The steps of LineOfSightRange before the trace: kNotSeen or 0 when they already answer, else -1
// with the hexes, the range and the trace budget filled in.
int CheckSightBeforeTrace(int observer, int target, int y, int& ox, int& oy, int& tx, int& ty, int& range,
                          int& budget) {
    if (static_cast<unsigned>(observer) >= static_cast<unsigned>(MAX_UNITS)) return kNotSeen;
    if (!UnitHexOnMap(observer, ox, oy)) return kNotSeen;
    if (target >= 0) {
        if (target >= MAX_UNITS || !UnitHexOnMap(target, tx, ty)) return kNotSeen;
    } else {
        // Widened before the sign is changed, because negating the smallest int would overflow.
        const long long hx = -static_cast<long long>(target);
        const long long hy = y < 0 ? -static_cast<long long>(y) : y;
        if (hx >= MAP_STORE_X || hy >= MAP_STORE_Y) return kNotSeen;
        tx = static_cast<int>(hx);
        ty = static_cast<int>(hy);
        if (!IsHexOnMap(tx, ty)) return kNotSeen;
    }
    budget = SightBudget(observer);
    range = HexRange(ox, oy, tx, ty);
    if (range == 0) return 0;
    if (range > VisibilityRange(observer)) {
        // Beyond normal visibility just an aircraft can be seen, and just by a unit with fire
        // control of 100 or more. If it is above height 0, the trace budget is lifted as well.
        if (!RadarReaches(observer, target)) return kNotSeen;
        if (UnitSightHeight(target) > 0) budget = kNotSeen;
    }
    return -1;
}

} // namespace

int VisibilityRange(int unit) {
    const int visibility = gScenario.visibility;
    if (!IsUnitSlot(unit)) return visibility;
    return std::max<int>(visibility, gUnit[unit].vision);
}

// Limits the sight trace, not the range. Visibility 20 with vision 0 gives 21, while vision 40 is
// cut to 30.
int SightBudget(int unit) {
    const int visibility = gScenario.visibility + 1;
    const int budget = IsUnitSlot(unit) ? std::max<int>(visibility, gUnit[unit].vision) : visibility;
    return std::min(budget, kSightBudgetCap);
}

bool HasAdvancedVision(int observer, int target) {
    if (!IsUnitSlot(observer)) return false;
    const UnitRec& o = gUnit[observer];
    if (o.vision >= 40) return true;
    return o.fireControl >= 100 && IsUnitSlot(target) && gUnit[target].isAir;
}

// Aircraft use their own height, ground units the terrain height plus 3. Off the map the answer is
// 0.
int UnitSightHeight(int unit) {
    if (!IsCountedUnit(unit)) return 0;
    int x, y;
    if (!UnitHexOnMap(unit, x, y)) return 0;
    if (gUnit[unit].isAir) return gLoc[unit].height;
    return BlockAt(x, y).height + 3;
}

// Answers 0 for the same hex, the range when the trace gets through, and 999 otherwise. The cheap
// tests come first so that the trace is run just when they leave the question open.
int LineOfSightRange(int observer, int target, int y) {
    int ox = 0, oy = 0, tx = 0, ty = 0, range = 0, budget = 0;
    const int early = CheckSightBeforeTrace(observer, target, y, ox, oy, tx, ty, range, budget);
    if (early >= 0) return early;
    const int eye = UnitSightHeight(observer);
    const int targetEye = target >= 0 ? UnitSightHeight(target) : BlockAt(tx, ty).height + 3;
    const int smokeMode = HasAdvancedVision(observer, target) ? 1 : 0;
    if (TraceLineOfSight(ox, oy, tx, ty, eye, targetEye, budget, smokeMode) < 0) return kNotSeen;
    return range;
}

// Runs the same early tests without the trace, so false means within range, not that the line is
// clear.
bool IsBeyondSightRange(int observer, int target) {
    int ox = 0, oy = 0, tx = 0, ty = 0, range = 0, budget = 0;
    return CheckSightBeforeTrace(observer, target, 0, ox, oy, tx, ty, range, budget) == kNotSeen;
}

// Works in whole numbers that are cut off at each step, so the order of the steps affects the
// result. Example: size 3 in the open gives 15; with experience 60 at range 4 that is 15 * 60 * 4
// / 2 = 1800, halved to 900 for a unit that hasn't fired, then 1710 by the range step.
int32_t ConcealmentValue(int observer, int target) {
    int32_t early = 0;
    if (!ConcealmentCounts(observer, target, early)) return early;
    const UnitRec& o = gUnit[observer];
    UnitRec& t = gUnit[target];
    const bool adv = HasAdvancedVision(observer, target);
    const int r = UnitDistance(observer, target);
    const int vision = o.vision;

    // Cover: dug in, or in cover by the ground (or standing above the observer).
    int cover = 2;
    bool inCover = false;
    if (t.dugIn) --cover;
    int tx = 0, ty = 0;
    const uint32_t flags = UnitHexOnMap(target, tx, ty) ? BlockAt(tx, ty).flags : 0;
    if ((flags & kCoverFlags) || UnitSightHeight(target) > UnitSightHeight(observer)) {
        --cover;
        inCover = true;
    }

    // Size as the observer makes it out.
    int size = std::min<int>(t.size, 6);
    // Advanced vision enlarges a vehicle within its range: to 6 in the open or after moving, else
    // size 2 becomes 5. Other targets gain 1, and just when out of cover within half that range.
    if (adv && r < vision && (cover > 1 || t.hexesMoved > 0) && t.isVehicle)
        size = 6;
    else if (adv && t.isVehicle && r < vision)
        size = 2 * size + 1;
    else if (adv && !t.isVehicle && r < vision / 2 && !inCover)
        size += 1;
    size = std::min(size, 6);
    if (t.airState == 5) size = 1;
    size = std::clamp(size, 0, 6);

    long long c = static_cast<long long>(kConcealment[size][cover]) * t.experience * r / 2;
    if (o.airState == 5)
        c = 999;
    else if (o.airState == 4)
        c *= 2;

    // Fire signature: shots this turn, less what moving since has blurred.
    int sig = t.fireStep;
    // Moving after firing wears the signature down: a step of 4 with 6 moves used since gives 4 -
    // 6 / 2 = 1.
    if (t.hexesMoved > 0) sig = t.fireStep - (t.movesUsed - t.fireMovesUsed) / 2;
    sig = std::clamp(sig, 0, 6);
    if (size == 0) sig = std::min(sig, 1);
    // This comes after the cap for size 0, so a launch reveals even the smallest target fully.
    if (gLaunchReveal) sig = 6;
    c = c * 10 / kSignatureDivisor[sig];

    // Must run before hexesMovedLast is used below, so that hexes moved this turn count at once.
    // It is also a lasting change to the target.
    RaiseMoveMemory(t);
    if (t.size > 0) {
        if (t.hexesMovedLast > 1)
            c /= t.hexesMovedLast;
        else if (t.hexesMovedLast == 1)
            c = ScaleTrunc(c, 0.75);
    }

    const int spot = SpotPercent(observer);
    if (r < 2 && (spot >= 150 || (spot >= 125 && sig > 0)))
        c = 0;
    else if (r == 0)
        c = ScaleTrunc(c, 0.33);
    else
        c = (r + 15) * c / 10;
    // With this preference at 0, a unit that still has a fire signature has no concealment left
    // from the steps above.
    if (gPref[PREF_HIDDEN_FIRE] == 0 && sig > 0) c = 0;

    if (t.isAir) c = t.altitude > 1 ? c / 4 : c / 2;
    if (t.isVehicle) {
        c = ScaleTrunc(c, 0.75);
        if (adv && r < vision) c /= 2;
    }
    if (t.isVehicle && t.hexesMoved > 1) {
        c = ScaleTrunc(c, 0.85);
        if (t.hexesMoved > 3) c /= 2;
    } else if (!t.isVehicle && t.hexesMoved > 3) {
        c = ScaleTrunc(c, 0.85);
    }

    const int visibility = gScenario.visibility;
    const bool foot = IsFootCategory(t.unitClass);
    // Tests for more than about 4/3 of visibility without fractions: at visibility 15 it holds
    // from range 20. The added 33 gives some concealment even to a value that had dropped to 0.
    if (static_cast<long long>(r) * 10000 > static_cast<long long>(visibility) * 13333) {
        if (!adv) c = ScaleTrunc(c, 1.25) + 33;
        if (foot && visibility <= 10) c = ScaleTrunc(c, 1.25);
    }
    if (foot && t.hexesMoved == 0) c = ScaleTrunc(c, 1.25);
    if (IsClassIn(t.unitClass, {45, 63, 143, 147, 164, 229, 235, 242, 243, 249}) && t.hexesMoved < 2)
        c = ScaleTrunc(c, 1.25);
    return ClampToInt32(c);
}

// Starts from the observer's experience and scales it by condition, movement, smoke and facing.
// Example: experience 60 gives 9000, a closed-up vehicle 4500, and after 5 hexes 45000 / 15 =
// 3000.
int32_t DetectionValue(int observer, int target) {
    if (!DetectionCounts(observer, target)) return 0;
    UnitRec& o = gUnit[observer];
    const UnitRec& t = gUnit[target];
    const LocRec& at = gLoc[observer];
    const int cls = o.unitClass;
    const bool adv = HasAdvancedVision(observer, target);
    const int r = UnitDistance(observer, target);

    long long d = static_cast<long long>(o.experience) * 150;
    d = d * SpotPercent(observer) / 100;
    const int mobility = gClassMobility[cls];
    if (mobility != MOVE_FOOT && o.passenger < 0 && !o.isAir) d /= 2; // closed up
    if (o.status == UNIT_PINNED || o.airState == 4 || o.airState == 5) d /= 4;
    if (o.airState == 5) d /= 4;

    RaiseMoveMemory(o);
    // Above 10 hexes the movement counts as 20, so the value falls to a third at once instead of
    // gradually.
    const int m = o.hexesMovedLast > 10 ? 20 : o.hexesMovedLast;
    d = d * 10 / (m + 10);

    const bool turret = mobility > 1 && at.icon2 != -1 && gClassHasTurret[cls] != 0;
    int ox = 0, oy = 0;
    const bool onMap = UnitHexOnMap(observer, ox, oy);
    // Smoke on the observer's own hex weakens normal sight, with 50 halving the value; advanced
    // vision ignores it.
    if (!adv) d = d * 50 / ((onMap ? BlockAt(ox, oy).smoke : 0) + 50);
    if (adv && r < o.vision && (o.hexesMoved <= 2 * o.stabiliser || o.isAir) && t.isVehicle && !t.isAir)
        d = ScaleTrunc(d, 1.15);
    if (IsHelicopterClass(cls) && at.height > 1 && gScenario.turn > 0 && o.hexesMoved < 11 &&
        t.status == UNIT_READY)
        d = ScaleTrunc(d, 1.15);
    if (gScenario.visibility >= 30 && t.isVehicle && r <= 10 && !o.isVehicle && t.status == UNIT_READY)
        d = ScaleTrunc(d, 1.15);

    // Facing: a unit sees best where it looks.
    const int bearing = HexBearing(at.x, at.y, gLoc[target].x, gLoc[target].y);
    const int offHull = AngleBetween(bearing, o.hullAngle);
    // With a turret, a target off the hull but in line with the turret costs nothing. Off the
    // turret alone it halves the value, and off both it leaves a quarter.
    if (turret) {
        const int offTurret = AngleBetween(bearing, o.turretAngle);
        if (offTurret > 30) d /= 2;
        if (offHull > 30 && offTurret > 30) d /= 2;
    } else if (IsClassIn(cls, {44, 47, 50, 53, 60, 61, 62, 214, 215, 223, 253}) && offHull > 15) {
        d = 0;
    } else if (offHull > 30) {
        d /= mobility > 1 ? 6 : 2;
    }
    if (IsClassIn(cls, {47, 60, 61, 62, 214, 253})) d /= 2;
    return ClampToInt32(d);
}

// Leaves hexesMovedLast as calls to DetectionValue and ConcealmentValue for the pair would,
// without working out either. A new early answer in one of those must go into its shared test, or
// the two would drift apart.
void TouchSightPair(int observer, int target) {
    // A raise that would change nothing needs no test of whether the value would make it.
    if (IsUnitSlot(observer) && gUnit[observer].hexesMovedLast < gUnit[observer].hexesMoved &&
        DetectionCounts(observer, target))
        RaiseMoveMemory(gUnit[observer]);
    int32_t early = 0;
    if (IsUnitSlot(target) && gUnit[target].hexesMovedLast < gUnit[target].hexesMoved &&
        ConcealmentCounts(observer, target, early))
        RaiseMoveMemory(gUnit[target]);
}

