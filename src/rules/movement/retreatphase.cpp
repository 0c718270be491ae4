// The retreat phase of a side's turn end. Shaken crews of guns and support weapons may abandon
// their weapons and every fleeing unit drops its fire order; then each unit of the side on the
// outer ring leaves the battle, and each Retreating or Routed unit either stands its ground, and
// may shed some suppression, or falls back towards its formation's rally point or its own map
// edge, laying smoke first when it can.
#include "rules/movement/retreatphase.h"

#include "ui/keywait.h"
#include "rules/fire/enemyawareness.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "data/battlestate.h"
#include "ui/pictures.h"
#include "rules/fire/destroy.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/morale.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/crews.h"
#include "rules/movement/retreatmoves.h"
#include "ui/screen.h"
#include "ui/text.h"

uint8_t gRetreatPhase = 0;

namespace {

constexpr int kFortificationClass = 0;
constexpr int kGliderClass = 47;
constexpr int kCrewClass = 54;
constexpr int kDemolitionClass = 134;
constexpr uint8_t kHeadingForEdge = 223;

bool IsFleeing(const UnitRec& u) {
    return u.status == UNIT_RETREATING || u.status == UNIT_ROUTED;
}

void CancelFireOrder(UnitRec& u) {
    u.target = -1;
    u.targetX = 0;
    u.targetY = 0;
}

// Crews of guns and support weapons that are fleeing may leave their weapons behind; every unit
// of the side that is Retreating or worse drops its fire order.
void AbandonCrewedWeapons(int side) {
    for (int unit = 0; unit < MAX_UNITS; ++unit) {
        UnitRec& u = gUnit[unit];
        if (!u.inUse || u.side != side) continue;
        const int category = UnitCategory(unit);
        if (!u.offMapNow && !u.isOffMapKind && !u.isAir && IsFleeing(u) &&
            !IsOffMapHex(gLoc[unit].x, gLoc[unit].y) &&
            (category == CAT_GUN || category == CAT_INFANTRY_SUPPORT)) {
            CancelFireOrder(u);
            int stay = u.dugIn == 1 ? 75 : 50;
            if (u.status == UNIT_ROUTED) stay -= 20;
            if (RandomBelow(200) < u.morale) stay += 20;
            if (u.experience > 79) stay += 5;
            if (u.experience > 99) stay += 5;
            stay = stay < 5 ? 5 : (stay > 95 ? 95 : stay);
            if (RandomBelow(99) > stay) BailOutCrew(unit, 1, 0);
        }
        if (u.status >= UNIT_RETREATING) CancelFireOrder(u);
    }
}

struct Goal {
    int x, y;
    bool rallyPoint;
};

int EdgeColumn(int side) {
    return gScenario.mapEdge[side] == 0 ? -1 : static_cast<int>(gMaxX);
}

// Where the unit falls back to: its formation's rally point (each coordinate on its own) or the
// side's map edge in its own row. A unit that has reached its rally point while broken, or is
// airborne, heads on for the edge.
Goal FindGoal(int side, int unit) {
    UnitRec& u = gUnit[unit];
    const LocRec& loc = gLoc[unit];
    Goal g{EdgeColumn(side), loc.y, false};
    if (IsFormSlot(u.formation) && gForm[u.formation].inUse) {
        const FormRec& form = gForm[u.formation];
        if (form.rallyX > 0) g.x = form.rallyX;
        if (form.rallyY > 0) g.y = form.rallyY;
        g.rallyPoint = form.rallyX > 0 || form.rallyY > 0;
    }
    if (!g.rallyPoint) return g;
    // A carried unit stands on no hex, so it is near no rally point.
    const bool near = u.carrier < 0 && IsStoreHex(loc.x, loc.y) && HexRange(loc.x, loc.y, g.x, g.y) <= 3;
    if (!near && u.retreatMark != kHeadingForEdge && !u.isAir) return g;
    if (u.status > UNIT_RETREATING || u.isAir) {
        g = {EdgeColumn(side), loc.y, false};
        u.retreatMark = kHeadingForEdge;
    } else if (u.status == UNIT_RETREATING) {
        u.retreatMark = 0;
    }
    return g;
}

uint32_t HexFlags(int x, int y) {
    return IsStoreHex(x, y) ? BlockAt(x, y).flags : 0;
}

// The unit's will to hold: half its morale, less when fleeing in the open, more when hidden.
int StandingWill(int unit, uint32_t flags, int enemyRange) {
    const UnitRec& u = gUnit[unit];
    int w = u.morale / 2;
    if (IsFleeing(u)) {
        if (u.dugIn == 1 || (flags & HEX_TRENCH) || u.unitClass == kFortificationClass) {
            w = static_cast<int>(ScaleTrunc(w, 0.9));
            if (enemyRange < 2) w = static_cast<int>(ScaleTrunc(w, 0.75));
        } else if (u.status == UNIT_ROUTED) {
            w /= 3;
        }
    }
    if (gLoc[unit].hidden == 1) w *= 2;
    return w > 60 ? 60 : w;
}

// Whether the unit stands its ground this turn, by its hex, its will and the enemy's distance.
bool DecidesToStand(int side, int unit, uint32_t flags, int w, int m) {
    const UnitRec& u = gUnit[unit];
    bool stand = false;
    if (!u.isAir) {
        constexpr uint32_t kStrongPoint = HEX_BUILDING | HEX_TRENCH | HEX_WOOD_BUILDING;
        constexpr uint32_t kCover = HEX_HOLE | HEX_TREES | HEX_BUILDING | HEX_ROUGH | HEX_IMPASSABLE |
                                    HEX_HEDGEROW | HEX_TRENCH | HEX_WOOD_BUILDING;
        if ((flags & kStrongPoint) || u.dugIn == 1) {
            stand = RandomBelow(100) < w;
            if (RandomBelow(99) > 33) stand = true;
            if (m > 3 && RandomBelow(99) < w) stand = true;
        } else if (flags & kCover) {
            if (RandomBelow(99) > 80) stand = true;
            if (m > 6 && RandomBelow(99) < w) stand = true;
        } else {
            stand = RandomBelow(200) < w;
        }
    }
    if (gBrokenSide[side]) stand = false;
    if (u.unitClass == kGliderClass) stand = true;
    if (u.unitClass == kFortificationClass && m > 1 && RandomBelow(99) > 10) stand = true;
    if (u.unitClass == kCrewClass) stand = false;
    if (IsHelicopterClass(u.unitClass) && IsFleeing(u)) stand = false;
    return stand;
}

void FallBack(int unit, const Goal& goal) {
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    ClearMessagePanel();
    gTextColour = 14;
    const int mobility = gClassMobility[u.unitClass];
    if (mobility != MOVE_BARGE && mobility != MOVE_BOAT && mobility != MOVE_AIR && loc.hidden == 0) {
        PrintTextAt(16, 16, "%.15s RETREATING\n", u.name);
        RefreshScreen();
    }
    if (loc.hidden == 0 && u.status == UNIT_RETREATING && UnitCategory(unit) == CAT_INFANTRY &&
        u.smokeAmmo > 0) {
        u.targetX = static_cast<uint8_t>(loc.x);
        u.targetY = static_cast<uint8_t>(loc.y);
        u.target = ORDER_DIRECT_SMOKE;
        u.missionState = 0;
        ExecuteFireOrder(unit, -1);
        u.missionState = 222;
    }
    if (!u.inUse || u.carrier >= 0 || !IsStoreHex(loc.x, loc.y)) return;
    RetreatUnitTowards(unit, goal.x, goal.y);
}

// The second pass for one unit: goal, leaving the battle, standing or falling back.
void HandleUnit(int side, int unit, bool single) {
    UnitRec& u = gUnit[unit];
    if (!u.inUse) return;
    const Goal goal = FindGoal(side, unit);
    PumpAndCatchKey();
    if (!u.inUse || u.side != side || u.offMapNow || u.status > UNIT_ROUTED) return;
    const int m = NearestEnemyRange(unit);
    const LocRec& loc = gLoc[unit];
    const bool carried = u.carrier >= 0;
    if (!carried && (loc.x < 1 || loc.y < 1 || loc.x > gMaxX - 2 || loc.y > gMaxY - 2)) {
        RemoveLoc(unit);
        if (u.men == 0)
            DestroyUnit(unit, 1, -1);
        else
            u.offMapNow = 1;
        return;
    }
    // A carried unit stands on no hex and goes with its carrier.
    if (carried) return;
    const uint32_t flags = HexFlags(loc.x, loc.y);
    const int w = StandingWill(unit, flags, m);
    bool stand = DecidesToStand(side, unit, flags, w, m);
    if (BlockAt(loc.x, loc.y).smoke == SMOKE_BURNING && !u.isVehicle && !u.isAir && u.damage >= u.men) {
        ApplySuppression(unit, RandomBelow(33) + 33);
        stand = false;
    }
    if (single) stand = false;
    if (stand) {
        if (RandomBelow(100) <= w && RandomBelow(10) + 10 <= m && !gBrokenSide[side]) {
            u.suppression = static_cast<uint8_t>(ScaleTrunc(u.suppression, 0.8));
            ApplySuppression(unit, 0);
        }
        return;
    }
    if (u.inUse && IsFleeing(u)) FallBack(unit, goal);
}

} // namespace

void RunRetreatPhase(int side, int unit) {
    if (!IsSide(side)) return;
    if (unit != -1 && (!IsUnitSlot(unit) || gUnit[unit].unitClass == kDemolitionClass)) return;
    gRetreatPhase = 1;
    AbandonCrewedWeapons(side);
    if (unit >= 0) {
        HandleUnit(side, unit, true);
    } else {
        for (int u = 0; u < UnitLoopCount(); ++u)
            HandleUnit(side, u, false);
    }
    gRetreatPhase = 0;
}
