// Artillery orders of the computer. Every order is written into the firing unit's record (order
// word, target hex, spotter, response delay); the bombardment phase fires it at the side's turn
// end. The force counts round a target are asked once per target and side while nothing on the
// map changes (the support fire only gives orders), so they are kept in a memo that a snapshot of
// everything the count reads keeps exact.
#include "ai/artilleryorders.h"

#include <array>
#include <cstring>

#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "rules/fire/forcestrength.h"
#include "ui/helpscreens.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "data/hexunits.h"
#include "rules/movement/movementcosts.h"
#include "rules/fire/ranges.h"
#include "rules/support/airmissions.h"
#include "rules/support/bombardphase.h"

namespace ai {

// Picks hexes for the computer's guns, mortars and aircraft and writes them into unit records as
// orders, without resolving any fire itself. PlanArtilleryFire scores the enemies or falls back to
// an objective or probing hex, AssignBombardment hands that hex to qualifying units, and
// BombardWithFormation spreads it over their formations. ShiftBombardments later moves or drops
// such orders, while smoke, objective threats and reaction fire write orders of their own. Scoring
// and shifting share one memo of force counts, so RefreshForceMemo has to run before either
// begins.
bool IsMortarClass(int c) {
    return deploy::InClasses(c, {5, 38, 133, 152, 200, 201, 202});
}
bool IsFieldArtilleryClass(int c) {
    return deploy::InClasses(c, {9, 21, 130, 137, 139, 154, 184});
}
bool IsOffMapArtilleryClass(int c) {
    return deploy::InClasses(c, {10, 151, 155, 156});
}

} // namespace ai

namespace {

using deploy::Clamp;
using deploy::Die;
using deploy::Draw;
using deploy::DrawLess;
using deploy::InClasses;
using deploy::IsDesignedScenario;
using deploy::Share;
using deploy::SideEdge;

bool IsObjectiveSet(int i) {
    return gScenario.vhX[i] != NO_VICTORY_HEX;
}

bool IsBombardingClass(int c) {
    return InClasses(c, {5,   9,   10,  21,  31,  38,  43,  44,  130, 133, 137, 151, 152, 153, 154, 155,
                         156, 184, 196, 200, 201, 202, 210, 211, 214, 215, 223, 236, 245, 252, 255});
}
bool IsShortRangeBombarder(int c) {
    return InClasses(c, {5, 38, 43, 133, 152, 153, 200, 201, 202, 255});
}
bool IsGroundAttackAircraft(int c) {
    return c == 44 || c == 214 || c == 223;
}
// Classes 10, 31, 155, 156, 210, 211 and 215 can take a bombardment themselves but are left out
// here, so they do not join one led by another unit.
bool IsFormationBombarder(int c) {
    return InClasses(c, {5,   9,   21,  38,  43,  44,  130, 133, 137, 151, 152, 153,
                         154, 184, 196, 200, 201, 202, 214, 223, 236, 245, 252, 255});
}
// The target groups may overlap and their factors then stack: class 244 is also an infantry
// target, so 10 men score 10 x 25 x 6 = 1500 before the later factors.
bool IsHighValueClass(int c) {
    return InClasses(c, {2,   16,  19,  29,  30,  48,  55,  56,  57,  63,  129, 142,
                         146, 165, 204, 206, 207, 208, 209, 212, 213, 229, 243, 244});
}
bool IsInfantryTargetClass(int c) {
    if ((c >= 64 && c <= 101) || (c >= 109 && c <= 119) || (c >= 140 && c <= 147) || (c >= 160 && c <= 166) ||
        (c >= 168 && c <= 174) || (c >= 176 && c <= 179) || (c >= 189 && c <= 195) ||
        (c >= 224 && c <= 228) || (c >= 230 && c <= 234) || (c >= 246 && c <= 250))
        return true;
    return InClasses(c, {1, 3, 4, 6, 20, 40, 51, 149, 150, 185, 186, 218, 240, 241, 244, 254});
}
bool IsTransportTargetClass(int c) {
    if ((c >= 23 && c <= 28) || (c >= 120 && c <= 127)) return true;
    return InClasses(c, {130, 136, 138, 167, 217, 219, 220, 237, 238, 239, 245, 251});
}
bool IsPriorityVehicleClass(int c) {
    if ((c >= 23 && c <= 30) || (c >= 120 && c <= 130) || (c >= 206 && c <= 209)) return true;
    return InClasses(c, {2,   16,  19,  21,  22,  38,  48,  56,  57,  133, 136, 137, 138,
                         181, 204, 212, 213, 217, 219, 220, 237, 238, 239, 245, 251});
}

// Artillery is judged by weapon slot 0 alone. The range and ammunition helpers ask this first, so
// an empty slot is not used as an index into the weapon table.
bool HasSlotZeroWeapon(const UnitRec& r) {
    return IsWeaponSlot(r.weapon[0]);
}
int SlotZeroRange(const UnitRec& r) {
    return HasSlotZeroWeapon(r) ? gWeapon[r.weapon[0]].maxRange : 0;
}
bool HasSlotZeroHe(const UnitRec& r) {
    return HasSlotZeroWeapon(r) && r.ammo[0][AMMO_HE] > 0;
}
// Looks at the unit's own flag and hex and does not follow carriers, unlike ai::IsUnitOnMap.
bool IsOffMapNow(int f) {
    return gUnit[f].offMapNow != 0 || IsOffMapHex(gLoc[f].x, gLoc[f].y) != 0;
}
bool IsSpecialOrder(int order) {
    return order == ORDER_BOMBARD || order == ORDER_SMOKE || order == ORDER_CLUSTER;
}

// A hex order whose hex lies beyond the map (as a loaded game may hold) is dropped.
void ClearOrderBeyondMap(UnitRec& r) {
    // Target words above 1000 are read as orders that carry a hex; lower ones are left alone,
    // because their hex fields need not mean anything.
    if (r.target > 1000 && (r.targetX >= gMaxX || r.targetY >= gMaxY)) r.target = ORDER_NONE;
}

// The hex is stored in bytes, so callers have to bring it into range first. A delay is held at 255
// instead of wrapping, which would turn 260 into 4.
void GiveHexOrder(int f, int order, int x, int y, int spotter, int delay) {
    UnitRec& r = gUnit[f];
    r.target = static_cast<int16_t>(order);
    r.targetX = static_cast<uint8_t>(x);
    r.targetY = static_cast<uint8_t>(y);
    r.spotter = static_cast<int16_t>(spotter);
    r.missionState = static_cast<uint8_t>(delay > 255 ? 255 : delay);
}

// A unit fires at a hex on its own call: the hex goes in first, since the delay reads the
// spotter's target hex.
void GiveOwnHexOrder(int f, int order, int x, int y) {
    GiveHexOrder(f, order, x, y, f, 0);
    gUnit[f].missionState = static_cast<uint8_t>(ArtilleryResponseDelay(f, f, 0));
}

// ---- The memo of force counts ----
// CountForceNearUnit(u, t, mode) depends on u only through u's map side, and otherwise on the
// units' use, class, status, side, hex and carrier. While none of that changes, each count is
// asked once per side, target and mode.
struct ForceSnapshot {
    // Whatever else CountForceNearUnit comes to depend on has to be added here and in SnapshotOf,
    // or the memo would go on returning outdated counts.
    uint8_t inUse, unitClass, status;
    int16_t side, x, y, carrier;
    bool operator==(const ForceSnapshot&) const = default;
};

struct ForceMemo {
    std::array<ForceSnapshot, MAX_UNITS> seen{};
    // No real loop count equals -1, so the first refresh clears the value table. Without that, its
    // initial zeros would pass for known counts.
    int count = -1;
    std::array<std::array<std::array<int16_t, MAX_UNITS>, 2>, 2> value{}; // [side][mode][target], -1 unknown
};
ForceMemo gForceMemo;

ForceSnapshot SnapshotOf(int j) {
    const UnitRec& r = gUnit[j];
    const LocRec& l = gLoc[j];
    return ForceSnapshot{r.inUse, r.unitClass, r.status, l.side, l.x, l.y, r.carrier};
}

void RefreshForceMemo() {
    const int count = UnitLoopCount();
    bool same = count == gForceMemo.count;
    for (int j = 0; j < count; ++j) {
        const ForceSnapshot now = SnapshotOf(j);
        // The scan goes on after the first difference, so that one pass stores the present state
        // of all looped units; stopping early would make the next refresh find leftover changes
        // and clear the table again.
        if (!(now == gForceMemo.seen[j])) {
            same = false;
            gForceMemo.seen[j] = now;
        }
    }
    if (same) return;
    gForceMemo.count = count;
    // One changed unit can alter the count round many targets, so the whole table is dropped
    // rather than single entries.
    for (auto& side : gForceMemo.value)
        for (auto& mode : side)
            mode.fill(-1);
}

// The callers use mode 1 as the strength of u's own side round t and mode 0 as the enemy's.
// Changes on the map are not noticed here, which is why the refresh has to come first.
int ForceNear(int u, int t, int mode) {
    const int side = gLoc[u].side;
    // Side and target index the memo, so values outside its bounds go straight to the count.
    if (!IsSide(side) || !IsUnitSlot(t)) return CountForceNearUnit(u, t, mode);
    int16_t& v = gForceMemo.value[side][mode == 1 ? 1 : 0][t];
    if (v < 0) v = static_cast<int16_t>(CountForceNearUnit(u, t, mode));
    return v;
}

// ---- PlanArtilleryFire ----

} // namespace

int ArtilleryAirBonus(int side) {
    int bonus = 0;
    const int count = UnitLoopCount();
    for (int a = 0; a < count; ++a) {
        const UnitRec& r = gUnit[a];
        if (r.inUse == 0 || gLoc[a].side != side || !InClasses(r.unitClass, {44, 214, 215, 223})) continue;
        // A negative target means that no order is held. Three idle, undamaged aircraft give 60,
        // which then multiplies the score of vehicle targets.
        if (r.target < 0 && r.damage == 0) bonus += 20;
    }
    return bonus;
}

namespace {

bool IsArtilleryTarget(int side, int e) {
    const UnitRec& t = gUnit[e];
    const LocRec& l = gLoc[e];
    if (t.inUse == 0 || l.side == side) return false;
    if (l.x <= 0 || l.x >= gMaxX - 1 || l.y <= 0 || l.y >= gMaxY - 1) return false;
    // An enemy already marked by bombardCount is passed over, so that later observers choose other
    // targets.
    if (t.status >= UNIT_RETREATING || t.hexesMoved >= 5 || t.bombardCount != 0) return false;
    // A hidden enemy stays a candidate once it has a fire step under way; PlanArtilleryFire then
    // also asks for canIndirect before choosing it.
    return l.hidden == 0 || t.fireStep != 0;
}

int ScoreArtilleryTarget(int u, int e, int airBonus) {
    const UnitRec& t = gUnit[e];
    const int c = t.unitClass;
    const int mobility = gClassMobility[c];
    const bool sees = LosAt(u, e) != 0;
    const int own = ForceNear(u, e, 1);
    const int foe = ForceNear(u, e, 0);
    // Targets up to this mobility are scored by their men through a chain of factors. The
    // remaining ground vehicles start from a small base further down.
    if (mobility <= MOVE_WHEELED_SOFT) {
        if (UnitDistance(u, e) <= 2 || c == 0) return -1;
        long score = t.men;
        if (IsHighValueClass(c)) score = t.men * 25L;
        if (IsInfantryTargetClass(c)) score *= 6;
        if (IsTransportTargetClass(c) || t.fireControl > 4) score *= 3;
        // Replaces the score built so far, so only the sight, fixed and force factors below still
        // apply to this class.
        if (c == 54) score = 1;
        if (sees) score *= 6;
        // Ten men of an infantry target class, in sight, with no own force near and an enemy force
        // of 3, score 10 x 6 x 6 x 4 x 7 = 10080.
        score *= 4;
        // Without own force near, the added 4 keeps the score positive even at an enemy count of
        // 0. Otherwise the enemy must be more than twice as strong: own 2 against 5 multiplies by
        // 3, while own 2 against 4 rejects the target.
        if (own == 0)
            score *= foe + 4;
        else if (own * 2 < foe)
            score *= foe - own;
        else
            return -1;
        return static_cast<int>(score);
    }
    if (mobility == MOVE_AIR) return -1;
    int base = t.armour[6][0] < 2 ? Draw(3) + 1 : 2;
    if (sees) base *= 4;
    long score = base + foe - own;
    if (airBonus > 0) {
        // Available aircraft turn the plain sum into a product in which own force weighs heavily.
        // With bonus 20, base 8 and enemy force 3, own force 0 gives 20 x 14 x 4 = 1120, but own
        // force 1 gives 20 x 3 = 60.
        score = static_cast<long>(airBonus) * (base + 2 * foe - 11 * own);
        if (own == 0) score *= 4;
    }
    if (IsPriorityVehicleClass(c)) score *= 6;
    return static_cast<int>(score);
}

// The row of a road hex in the column, or the row given when the column has none.
int RoadRowOr(int x, int row) {
    const int road = PickRoadHexInColumn(x);
    return road >= 0 ? road : row;
}

// The probing fire of a side that holds every objective; false when it fires none.
bool ProbingFireHex(int side, int* x, int* y) {
    if (deploy::SideAttacks(side)) return false;
    const int turn = gScenario.turn;
    if (turn < 1 || turn > 16 || Die(3) != 1) return false;
    const bool west = SideEdge(side) == 1; // the enemy holds the low columns
    // The aim moves towards the middle as turns pass: base columns 33, 40 and 45 of 100 when the
    // enemy holds the low columns, or 66, 60 and 55 when it holds the high ones.
    if (turn < 3)
        *x = west ? ai::ScaledColumn(33) + Draw(6) : ai::ScaledColumn(66) - Draw(4);
    else if (turn <= 5)
        *x = west ? ai::ScaledColumn(40) + Draw(6) : ai::ScaledColumn(60) - Draw(6);
    else
        *x = west ? ai::ScaledColumn(45) + Draw(6) : ai::ScaledColumn(55) - Draw(6);
    // Averaging two draws favours the middle rows. With gMaxY at 60, draws of 12 and 30 give row
    // 21 + 10 = 31.
    const int first = Draw(gMaxY - 20);
    *y = (first + Draw(gMaxY - 20)) / 2 + 10;
    if (Die(2) != 1) *y = RoadRowOr(*x, *y);
    return true;
}

// The objective the fire falls on when no enemy scores: -1 when the side holds them all.
int ChooseObjectiveTarget(int side) {
    const int half = ai::ScaledColumn(50);
    const bool enemyEast = SideEdge(side) == 0;
    int candidate = -1;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (!IsObjectiveSet(i)) continue;
        const int owner = gScenario.vhOwner[i];
        if (owner == side) continue;
        // Overwritten on each pass, so unless a break ends the search, the last objective the side
        // does not hold is the one returned.
        candidate = i;
        const int x = gScenario.vhX[i];
        // Owner 2 is neither side. Such an objective counts here when it lies beyond the middle
        // column on the enemy's half.
        if (owner == 2 && (enemyEast ? x > half : x < half)) {
            // The draw is taken before the turn is looked at, so it is made in early turns too,
            // when the first matching objective ends the search whatever it shows.
            const bool stop = Draw(6) == 1;
            if (stop || gScenario.turn < 6) break;
        } else if (owner == 1 - side && Draw(12) == 1) {
            break;
        }
    }
    return candidate;
}

// The hex of the fire on the side's objective fallback; false when none is fired.
bool FallbackFireHex(int side, int* x, int* y) {
    if (gScenario.turn < 2 && deploy::SideAttacks(side)) return false;
    if (IsDesignedScenario() || Draw(32) != 1) return false;
    const int o = ChooseObjectiveTarget(side);
    // With no objective left to take, the side may still fire a probing shot, which has its own
    // turn limits and draws.
    if (o < 0) return ProbingFireHex(side, x, y);
    *x = gScenario.vhX[o];
    *y = gScenario.vhY[o];
    // The scatter and the shifts below may carry the hex past the border; AssignBombardment clamps
    // it before it enters an order.
    if (Draw(3) >= 2) {
        *x += DrawLess(12, 12);
        *y += DrawLess(12, 12);
    }
    const int towardsEnemy = SideEdge(side) == 0 ? 1 : -1;
    // Equal missions push the fire from the objective towards the enemy's edge; with different
    // missions, a draw may pull it back towards the side's own edge instead.
    if (gScenario.mission[0] == gScenario.mission[1]) {
        *x += towardsEnemy * Draw(8);
        if (Die(2) == 1) *y = RoadRowOr(*x, *y);
    } else if (Draw(3) == 1) {
        *x -= towardsEnemy * (Draw(6) + 3);
    }
    return true;
}

// ---- AssignBombardment ----

bool QualifiesForBombardment(int f, int u, int x, int y, bool radarTarget) {
    const UnitRec& r = gUnit[f];
    const int c = r.unitClass;
    const int turn = gScenario.turn;
    if (r.inUse == 0 || !HasSlotZeroWeapon(r) || !IsBombardingClass(c)) return false;
    if ((c == 31 || c == 137 || c == 151) && turn < 3) return false;
    if (c == 236 && turn < 2) return false;
    if (ai::IsCarriedUnit(f) || !IsFormSlot(r.formation) || gFormCon[r.formation] == 0) return false;
    if (gLoc[f].side != gLoc[u].side || ai::IsWaitingReinforcement(f)) return false;
    // Units with an ARM weapon are kept for hexes whose occupant has fire control above 99.
    if (UnitHasArmWeapon(f) && !radarTarget) return false;
    const bool offMap = IsOffMapNow(f);
    const bool groundAttack = IsGroundAttackAircraft(c);
    const bool aircraft = IsAircraftClass(c);
    // A unit off the map has no meaningful hex, so 99 stands for its distance. That passes the
    // minimum of 20 below, but needs a slot 0 range of at least 99 unless it is a ground attack
    // aircraft.
    const int d = offMap ? 99 : HexDistance(x, y, gLoc[f].x, gLoc[f].y);
    if (!groundAttack && d > SlotZeroRange(r)) return false;
    // Ground attack aircraft are excused from the range and ammunition tests but have to be
    // undamaged.
    if (groundAttack && r.damage != 0) return false;
    if (!aircraft && !IsShortRangeBombarder(c) && d < 20) return false;
    if (r.hexesMoved != 0 && !offMap) return false;
    if (!groundAttack && r.ammo[0][AMMO_HE] == 0 && r.ammo[0][AMMO_AP] == 0) return false;
    // A unit that already holds a bombardment, smoke or cluster order keeps it. This also passes
    // over formation mates that were given their order earlier in the same AssignBombardment loop.
    if (IsSpecialOrder(r.target)) return false;
    // A unit flagged as off the map qualifies only as an aircraft or as an off-map kind; for one
    // on the map the flag is 0 and nothing more is asked.
    return r.offMapNow == 0 || aircraft || r.isOffMapKind != 0;
}

// ---- ShiftBombardments ----

bool IsRoadOrBridgeHex(int x, int y) {
    return deploy::HasFlag(x, y, HEX_PAVED_ROAD | HEX_SECONDARY_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE);
}
bool IsBridgeHex(int x, int y) {
    return deploy::HasFlag(x, y, HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE);
}

// The shot records go with the order, so the unit no longer counts as having fired. The hex stays
// in the record, and a new AssignBombardment order on that same hex therefore gets a delay of 1.
void CancelBombardment(UnitRec& r) {
    r.target = ORDER_NONE;
    r.fireStep = 0;
    std::memset(r.weaponFired, 0, sizeof r.weaponFired);
    r.shotsAtTarget = 0;
    r.firedThisTurn = 0;
}

void ShiftOneBombardment(int a, int side) {
    UnitRec& r = gUnit[a];
    const int tx = r.targetX, ty = r.targetY;
    const bool arm = UnitHasArmWeapon(a);
    const bool holding = deploy::SideMission(side) >= MISSION_DELAY;
    int foes = 0, friends = 0;
    int best = -1, bestValue = -99;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& o = gUnit[j];
        const LocRec& l = gLoc[j];
        if (o.inUse == 0 || o.status >= UNIT_ABANDONED || l.hidden != 0) continue;
        const bool enemy = l.side != gLoc[a].side;
        const int d = HexDistance(tx, ty, l.x, l.y);
        // For an ARM weapon the friends stay at 0 and best stays at -1, so its order is neither
        // shifted nor cancelled below.
        if (arm) {
            if (o.fireControl > 99) ++foes;
            continue;
        }
        // Foes and friends are counted within 3 hexes of the present target hex, while a better
        // target may lie up to 9 hexes away at this stage.
        if (d < 4 && enemy) ++foes;
        if (d < 4 && !enemy && o.damage < o.men) ++friends;
        if (!enemy || d >= 10) continue;
        int value = ForceNear(a, j, 0);
        // A side on a holding mission counts the enemy force double on roads and bridges: enemy
        // force 4 and own force 3 give 8 - 3 = 5 there, against 1 elsewhere.
        if (holding && IsRoadOrBridgeHex(l.x, l.y)) value *= 2;
        value -= ForceNear(a, j, 1);
        if (l.x > 1 && l.x < gMaxX - 2 && l.y > 1 && l.y < gMaxY - 2 && value > bestValue) {
            best = j;
            bestValue = value;
        }
    }
    bool mayShift = best >= 0;
    // These two classes stay on a bridge target: no shift is allowed, and the 10 extra foes mean
    // that more than 20 friends near the hex are needed before the order is cancelled.
    if (!arm && (r.unitClass == 44 || r.unitClass == 223) && IsBridgeHex(tx, ty)) {
        foes += 10;
        mayShift = false;
    }
    const int shift = best >= 0 ? HexDistance(tx, ty, gLoc[best].x, gLoc[best].y) : 0;
    // The new target has to be 1 to 5 hexes away and the remaining delay below 5, so an order that
    // is still far from firing is not moved.
    if (mayShift && !arm && bestValue >= 1 && shift >= 1 && shift <= 9 && shift < 6 && r.missionState < 5) {
        r.targetX = static_cast<uint8_t>(gLoc[best].x);
        r.targetY = static_cast<uint8_t>(gLoc[best].y);
        // A shift costs half its distance in delay, rounded down: 5 hexes turn a delay of 3 into
        // 5, which rules out another shift while it stays that high.
        r.missionState = static_cast<uint8_t>(r.missionState + shift / 2);
    } else if (foes * 2 < friends && r.missionState < 6) {
        CancelBombardment(r);
    }
}

// ---- PlanMortarSmoke ----

bool MayFireFromMap(int f, int side) {
    const UnitRec& r = gUnit[f];
    if (r.inUse == 0 || r.side != side || ai::IsWaitingReinforcement(f)) return false;
    if (r.target == ORDER_BOMBARD || r.target == ORDER_SMOKE || r.status >= UNIT_RETREATING) return false;
    return !IsOffMapNow(f);
}

} // namespace

void PlanArtilleryFire(int u) {
    if (!IsUnitSlot(u) || gUnit[u].inUse == 0) return;
    const int side = gLoc[u].side;
    if (!IsSide(side)) return;
    RefreshForceMemo();
    const int airBonus = ArtilleryAirBonus(side);
    // Since best starts at 0, targets scored 0 or below are not chosen, and on equal scores the
    // lower slot wins.
    int chosen = -1, best = 0;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        if (!IsArtilleryTarget(side, e)) continue;
        const int score = ScoreArtilleryTarget(u, e, airBonus);
        if (score > best && (gLoc[e].hidden == 0 || gUnit[e].canIndirect != 0)) {
            best = score;
            chosen = e;
        }
    }
    int x = 0, y = 0;
    if (chosen >= 0) {
        // Marks the enemy before the orders go out, so it drops out of later target searches while
        // the count stands. The addition saturates because a wrap to 0 would make it look
        // unmarked.
        gUnit[chosen].bombardCount = SaturatingAddU8(gUnit[chosen].bombardCount, 2);
        x = gLoc[chosen].x;
        y = gLoc[chosen].y;
    } else if (!FallbackFireHex(side, &x, &y)) {
        return;
    }
    AssignBombardment(u, x, y);
}

int ArtilleryTargetScore(int u, int e) {
    if (!IsUnitSlot(u) || !IsUnitSlot(e) || !IsSide(gLoc[u].side) || !IsArtilleryTarget(gLoc[u].side, e))
        return -1;
    // Called alone, so it refreshes the memo itself; the scan over the units is repeated for each
    // score asked.
    RefreshForceMemo();
    return ScoreArtilleryTarget(u, e, ArtilleryAirBonus(gLoc[u].side));
}

void AssignBombardment(int u, int x, int y) {
    if (!IsUnitSlot(u) || gUnit[u].inUse == 0) return;
    x = Clamp(x, 2, Share(gMaxX, 0.98));
    y = Clamp(y, 2, gMaxY - 2);
    UnitRec& spotter = gUnit[u];
    // Stored before the loop because ArtilleryResponseDelay reads the spotter's target hex. This
    // replaces the hex of an order the spotter may hold itself.
    spotter.targetX = static_cast<uint8_t>(x);
    spotter.targetY = static_cast<uint8_t>(y);
    const int occupant = UnitAtHex(x, y);
    const bool radarTarget = occupant >= 0 && gUnit[occupant].fireControl > 99;
    // The limit of 99 stands unless the first draw narrows it to one unit, which the second may
    // widen again to a few. Formation mates that join are not counted against it.
    int limit = 99;
    if (Draw(99) < 81) {
        limit = 1;
        if (Draw(99) > 50) limit = Draw(4) + 1;
    }
    int assigned = 0;
    const int count = UnitLoopCount();
    for (int f = 0; f < count && assigned < limit; ++f) {
        UnitRec& r = gUnit[f];
        if (r.inUse == 0) continue;
        ClearOrderBeyondMap(r);
        if (!QualifiesForBombardment(f, u, x, y, radarTarget)) continue;
        // A unit whose record already holds this hex needs little adjustment and gets a delay of
        // 1. That includes the spotter itself when it qualifies, since its hex was written above.
        const int delay = r.targetX == x && r.targetY == y ? 1 : ArtilleryResponseDelay(f, u, 0);
        if (occupant >= 0) gUnit[occupant].bombardCount = SaturatingAddU8(gUnit[occupant].bombardCount, 1);
        int order = ORDER_BOMBARD;
        // A unit that can fire indirectly and has AP rounds in slot 0 gets the cluster order;
        // ground attack aircraft keep the plain bombardment.
        if (r.canIndirect != 0 && r.ammo[0][AMMO_AP] > 0 && !IsGroundAttackAircraft(r.unitClass))
            order = ORDER_CLUSTER;
        GiveHexOrder(f, order, x, y, u, delay);
        // Has to follow the order above, because the formation copies hex, spotter and delay from
        // this unit's record.
        BombardWithFormation(f);
        ChooseAirApproach(f);
        ++assigned;
    }
}

void BombardWithFormation(int f) {
    if (!IsUnitSlot(f)) return;
    const UnitRec& lead = gUnit[f];
    const int formation = lead.formation;
    if (!IsFormSlot(formation)) return;
    const int count = UnitLoopCount();
    for (int g = 0; g < count; ++g) {
        const UnitRec& r = gUnit[g];
        if (g == f || r.inUse == 0 || r.formation != formation || !IsFormationBombarder(r.unitClass))
            continue;
        if (IsGroundAttackAircraft(r.unitClass) && r.damage != 0) return;
        int x = lead.targetX, y = lead.targetY;
        // The place in the formation serves as the direction, so mates with different places hit
        // different hexes round the target.
        StepHex(WrapDirection(r.formPos), 1, x, y);
        // A step from the map's edge can leave the stored map, and a coordinate of -1 would become
        // 255 in the order's byte.
        GiveHexOrder(g, ORDER_BOMBARD, Clamp(x, 0, MAP_STORE_X - 1), Clamp(y, 0, MAP_STORE_Y - 1),
                     lead.spotter, lead.missionState);
        ChooseAirApproach(g);
    }
}

bool ObjectiveNearby(int x, int y, int side) {
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (!IsObjectiveSet(i) || gScenario.vhOwner[i] == side) continue;
        if (HexDistance(x, y, gScenario.vhX[i], gScenario.vhY[i]) < 6) return true;
    }
    return false;
}

void ShiftBombardments(int side) {
    if (!IsSide(side) || !IsComputerSide(side)) return;
    RefreshForceMemo();
    const int count = UnitLoopCount();
    for (int a = 0; a < count; ++a) {
        const UnitRec& r = gUnit[a];
        // The side has to match both in the unit record and in the location record, since the
        // counts in ShiftOneBombardment go by the latter.
        if (r.inUse == 0 || r.side != side || r.status >= UNIT_RETREATING || gLoc[a].side != side) continue;
        if (r.target != ORDER_BOMBARD && r.target != ORDER_CLUSTER) continue;
        ShiftOneBombardment(a, side);
    }
}

bool EnemyNearRichObjective(int side, int e, int r) {
    if (!IsUnitSlot(e) || gUnit[e].inUse == 0 || gLoc[e].side == side || gLoc[e].hidden != 0) return false;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (!IsObjectiveSet(i) || gScenario.vhValue[i] < 50) continue;
        if (HexDistance(gLoc[e].x, gLoc[e].y, gScenario.vhX[i], gScenario.vhY[i]) <= r) return true;
    }
    return false;
}

bool FireOnObjectiveThreats(int side) {
    if (!IsSide(side) || !IsComputerSide(side) || gScenario.turn < 3) return false;
    const int count = UnitLoopCount();
    int e = -1;
    // The radius grows outside the unit loop, so nearness comes before slot order: an enemy 1 hex
    // from an objective is found before one 4 hexes away in a lower slot.
    for (int r = 1; r <= 4 && e < 0; ++r)
        for (int j = 0; j < count; ++j)
            if (EnemyNearRichObjective(side, j, r)) {
                e = j;
                break;
            }
    // Slot 0 found counts as none, as the threat search has always answered.
    if (e <= 0) return false;
    const int ex = gLoc[e].x, ey = gLoc[e].y;
    bool given = false;
    // There is no limit on the number of batteries here: each one that has the range and HE fires
    // on the same hex.
    for (int f = 0; f < count; ++f) {
        const UnitRec& r = gUnit[f];
        if (!MayFireFromMap(f, side) || !HasSlotZeroHe(r)) continue;
        if (!ai::IsMortarClass(r.unitClass) && !ai::IsFieldArtilleryClass(r.unitClass)) continue;
        if (SlotZeroRange(r) < HexDistance(gLoc[f].x, gLoc[f].y, ex, ey)) continue;
        GiveOwnHexOrder(f, ORDER_BOMBARD, ex, ey);
        given = true;
    }
    return given;
}

void PlanMortarSmoke(int side) {
    if (!IsSide(side) || IsDesignedScenario() || !IsComputerSide(side)) return;
    const int turn = gScenario.turn;
    // Fire on a threat takes the place of smoke for this call. It is tried on even turns and after
    // turn 9 as well, because it stands before the smoke limits.
    if (turn > 4 && FireOnObjectiveThreats(side)) return;
    if (turn > 9 || turn % 2 == 0) return;
    const int count = UnitLoopCount();
    for (int f = 0; f < count; ++f) {
        const UnitRec& r = gUnit[f];
        if (!MayFireFromMap(f, side) || !ai::IsMortarClass(r.unitClass) || r.smokeAmmo == 0) continue;
        if (Draw(99) <= 50) continue;
        int x = 0, y = 0;
        // One branch lays smoke round the middle column near the mortar's own row, the other round
        // an objective.
        if (Draw(99) < 51) {
            const int first = Draw(9);
            x = first + Share(gMaxX, 0.5) - Draw(9);
            y = gLoc[f].y + DrawLess(6, 6);
        } else {
            const int o = Draw(21);
            // The offsets are drawn before the objective is tested, so an unset objective uses up
            // as many draws as a set one.
            const int dx = DrawLess(6, 6);
            const int dy = DrawLess(6, 6);
            if (!IsObjectiveSet(o)) continue; // an objective that is not set is no smoke hex
            x = gScenario.vhX[o] + dx;
            y = gScenario.vhY[o] + dy;
        }
        // The screen stays on the map: a hex past the border would wrap in the order's bytes.
        x = Clamp(x, 1, gMaxX - 2);
        y = Clamp(y, 1, gMaxY - 2);
        GiveHexOrder(f, ORDER_SMOKE, x, y, f, 0);
        // The delay is worked out after the order is written, because it reads the target hex of
        // the spotter, here the mortar itself.
        gUnit[f].missionState = static_cast<uint8_t>(turn == 0 ? 0 : ArtilleryResponseDelay(f, f, 0));
    }
}

// The rules call for reaction fire through this hook.
static const bool kReactionFireHooked = (gReactionFireHook = AnswerFireOnHex, true);

void AnswerFireOnHex(int16_t x, int16_t y, int16_t chanceIn, int16_t side) {
    // The side passed in is the one whose hex draws the fire; the other one answers, and only if
    // the computer plays it.
    const int firing = side == 0 ? 1 : 0;
    if (!IsComputerSide(firing) || gScenario.turn == 0 || chanceIn < 1) return;
    if (x < 1 || x > gMaxX - 2 || y < 1 || y > gMaxY - 2) return;
    int chance = chanceIn;
    // One draw decides whether there is any answer at all. After it, each battery draws for itself
    // against the running chance.
    if (Draw(100) > chance) return;
    // A low chance that has passed the first draw may be raised to 33, so that an answer is more
    // likely to bring real fire.
    if (chance < 33 && Draw(99) > 50) chance = 33;
    int fired = 0;
    const int count = UnitLoopCount();
    for (int f = 0; f < count; ++f) {
        const UnitRec& r = gUnit[f];
        if (r.inUse == 0 || r.side != firing || ai::IsWaitingReinforcement(f)) continue;
        const int c = r.unitClass;
        bool fires = false;
        if (ai::IsMortarClass(c) || ai::IsFieldArtilleryClass(c)) {
            // A target below ORDER_BOMBARD leaves the unit free for this order, which then
            // overwrites a direct target it may have. The cheap tests stand first, so units that
            // fail them use up no draw.
            fires = HasSlotZeroHe(r) && r.target < ORDER_BOMBARD && r.status < UNIT_RETREATING &&
                    !IsOffMapNow(f) && Draw(100) <= chance &&
                    HexDistance(gLoc[f].x, gLoc[f].y, x, y) < SlotZeroRange(r);
        } else if (ai::IsOffMapArtilleryClass(c)) {
            // Artillery off the map is not tested for range or position.
            fires = HasSlotZeroHe(r) && r.target < ORDER_BOMBARD && r.status < UNIT_RETREATING &&
                    Draw(100) <= chance;
        }
        if (!fires) continue;
        GiveOwnHexOrder(f, ORDER_BOMBARD, x, y);
        // Each battery that fires makes the next less likely, down to 1 at the lowest, and from
        // the fourth on the chance is held to 20. A start of 90 falls to 80, 70 and 60, then to 20
        // instead of 50.
        chance = chance - 10 < 1 ? 1 : chance - 10;
        if (++fired >= 4 && chance > 20) chance = 20;
    }
}
