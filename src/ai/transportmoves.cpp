// The computer's transport, rush, charge and withdrawal moves. Each moves through MoveUnitOneHex
// and may leave the unit holding; every repeated walk stops after ai::kMaxRepeatedSteps steps.
#include "ai/transportmoves.h"

#include <cstdio>

#include "ai/computerturn.h"
#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "rules/fire/enemyawareness.h"
#include "ai/unitobjective.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "rules/fire/smoke.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"

namespace {

using deploy::InClasses;

// Plans moves that end in loading, unloading, closing up, attacking or falling back.
// CollectInfantry sends empty carriers to the infantry FindInfantryToCarry names;
// MoveTransportGroup unloads near the enemy, drives a loaded carrier on, or leaves the pair to
// MovePair, and unloading can lead straight into WithdrawFromEnemy. RushTowardsTarget and
// ChargeNearestEnemy move single units. They share the halted flag: rush and charge refuse a unit
// that has it, and several moves set it, so the order of calls within a turn matters.
constexpr int kNoDistance = 999;

// Speaks only when gComputerSide is 3. Both strings are passed on every call; a format with a
// single %s ignores the second.
void Say(int u, const char* format, const char* a, const char* b) {
    if (gComputerSide != 3) return;
    char text[80];
    std::snprintf(text, sizeof text, format, a, b);
    ai::ShowComputerMessage(u, 16, 12, text);
}

bool IsGarrison(int u) {
    return gUnit[u].pickListMark != 0;
}
bool IsMobile(int u) {
    return gUnit[u].speed > 0;
}
bool IsFormationFree(int u) {
    const int f = gUnit[u].formation;
    return IsFormSlot(f) && gForm[f].reactionTurn == 0;
}
bool IsComputerControlled(int u) {
    const int f = gUnit[u].formation;
    return IsFormSlot(f) && gFormCon[f] != 0;
}
bool IsHexOf(int u, int x, int y) {
    int ux = 0, uy = 0;
    ai::UnitHex(u, &ux, &uy);
    return ux == x && uy == y;
}
// Distance to the unit's target unit, kNoDistance when it has none.
int TargetDistance(int u) {
    const int t = gUnit[u].target;
    return IsUnitInUse(t) ? UnitDistance(u, t) : kNoDistance;
}
// The victory hex's column and row, or the column near the enemy's edge in the unit's row.
void ObjectiveOrEdge(int u, int k, int* x, int* y) {
    if (k < 99 && k < MAX_VICTORY_HEXES) {
        *x = gScenario.vhX[k];
        *y = gScenario.vhY[k];
        return;
    }
    // Edge 0 lies at the low columns, as the retreat column in WithdrawFromEnemy shows, so a side
    // from edge 1 heads for the low end and the other side for the high end.
    int ux = 0, uy = 0;
    ai::UnitHex(u, &ux, &uy);
    *x = ai::ScaledColumn(deploy::SideEdge(gLoc[u].side) == 1 ? 3 : 97);
    *y = uy;
}

bool CanFetchInfantry(int c, int mission) {
    const UnitRec& r = gUnit[c];
    if (r.inUse == 0 || !IsComputerControlled(c) || r.side != gOrdersSide || !ai::IsUnitOnMap(c))
        return false;
    // The carrier must be empty and have no enemy within 19 hexes; FindInfantryToCarry asks the
    // same distance of the infantry.
    if (ai::HasPassenger(c) || NearestEnemyRange(c) <= 19 || IsGarrison(c) || !IsMobile(c)) return false;
    if (ai::IsWaitingReinforcement(c) || ai::IsCarriedUnit(c)) return false;
    const int cat = UnitCategory(c);
    if (cat != CAT_CARRIER && cat != CAT_SOFT_TRANSPORT) return false;
    // On Delay the carrier's formation must have no reactionTurn set; the infantry's formation
    // must meet this on every mission.
    return mission != MISSION_DELAY || IsFormationFree(c);
}

bool IsLoadableInfantry(int i, int c) {
    const UnitRec& r = gUnit[i];
    if (i == c || r.inUse == 0 || r.side != gUnit[c].side || !ai::IsUnitOnMap(i)) return false;
    if (r.unitClass == 55 || r.unitClass == 54 || IsGarrison(i)) return false;
    const int cat = UnitCategory(i);
    if (cat != CAT_INFANTRY && cat != CAT_INFANTRY_SUPPORT) return false;
    return !ai::HasPassenger(i) && r.status < 2 && !ai::IsCarriedUnit(i) && IsFormationFree(i);
}

// Infantry classes that ride with their carrier, and the carriers that take them.
bool RidesWithPartner(int p) {
    return UnitCategory(p) == CAT_INFANTRY && !IsGarrison(p) &&
           !InClasses(ai::ClassOf(p), {3, 45, 49, 63, 143, 147, 150, 164, 187, 188, 229, 235, 242, 243, 249});
}
bool CarriesPartner(int c) {
    const int k = ai::ClassOf(c);
    return (k >= 23 && k <= 28) || (k >= 120 && k <= 127) ||
           InClasses(k, {32,  33,  34,  41,  42,  47,  53,  60,  61,  136, 138, 167,
                         183, 204, 205, 217, 219, 220, 237, 238, 239, 245, 251});
}

bool IsPairReady(int u, int p) {
    // A partner of 0 counts as no partner, so slot 0 is never paired.
    if (!IsUnitInUse(p) || p == 0 || p == u) return false;
    const UnitRec& a = gUnit[u];
    const UnitRec& b = gUnit[p];
    if (a.isAir != 0 || b.isAir != 0) return false;
    if (gWideRiver != 0 && UnitCategory(u) == CAT_CARRIER) return false;
    if (!ai::IsUnitOnMap(u) || !ai::IsUnitOnMap(p) || !IsMobile(u) || !IsMobile(p)) return false;
    return a.suppression < 6 && b.suppression < 6 && a.status < 2 && b.status < 2;
}

// The pair's last step: load up together, or the one further from the objective closes up.
void MovePair(int u, int p, int near, int dP, int dT) {
    const UnitRec& a = gUnit[u];
    const UnitRec& b = gUnit[p];
    const int dPT = TargetDistance(p);
    // Loading needs both units on one hex, unmoved, with enemies and targets well away. A missing
    // target counts as 999 hexes and so passes. The return below applies even when loading is
    // refused, leaving both units where they are.
    if (dP == 0 && near > 15 && dPT > 8 && dT > 8 && a.movesUsed == 0 && b.movesUsed == 0) {
        if (RidesWithPartner(p) && CarriesPartner(u) && LoadPassenger(u, p) >= 0)
            Say(u, "%.15s loads onto %.15s", b.name, a.name);
        return;
    }
    // One objective serves both units, the infantry partner's if there is one, so the two
    // distances can be compared.
    const int k = UnitCategory(p) == CAT_INFANTRY ? ChooseUnitObjective(p) : ChooseUnitObjective(u);
    int dPO = 0, dUO = 0;
    if (k < 99 && k < MAX_VICTORY_HEXES) {
        int x = 0, y = 0;
        ai::UnitHex(p, &x, &y);
        dPO = HexDistance(x, y, gScenario.vhX[k], gScenario.vhY[k]);
        ai::UnitHex(u, &x, &y);
        dUO = HexDistance(x, y, gScenario.vhX[k], gScenario.vhY[k]);
    }
    const int cat = UnitCategory(u);
    const bool paraTransport = a.unitClass == 60;
    // Without an objective both distances are 0 and neither unit counts as ahead.
    if (cat >= CAT_GUN || dPO < dUO || gScenario.turn >= ai::GameLength() / 2 || paraTransport) {
        // Infantry closes up only when its partner is at least two hexes nearer the objective:
        // with dPO 4 and dUO 7, 5 < 7 holds, so the partner halts and this unit moves to it.
        if ((cat == CAT_INFANTRY && dPO + 1 < dUO && a.hexesMoved == 0) || paraTransport) {
            gUnit[p].halted = 1;
            Say(u, "%.15s moving towards %.15s", a.name, b.name);
            int px = 0, py = 0;
            ai::UnitHex(p, &px, &py);
            ai::MoveWhileMoving(px, py, u, 0);
        }
        return;
    }
    // In the first half of the game a unit at least as near the objective as its partner waits for
    // it.
    gUnit[u].halted = 1;
}

} // namespace

int FindInfantryToCarry(int carrier, int formation) {
    if (!IsUnitInUse(carrier)) return -1;
    int cx = 0, cy = 0;
    ai::UnitHex(carrier, &cx, &cy);
    // Only infantry less than 20 hexes away counts. The value carries over into the second pass,
    // so other formations win only when strictly nearer: an own unit at 6 hexes loses to a
    // stranger at 4, but keeps a tie.
    int best = 20;
    int found = -1;
    const int count = UnitLoopCount();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            if (pass == 0 && gUnit[i].formation != formation) continue;
            if (!IsLoadableInfantry(i, carrier)) continue;
            int x = 0, y = 0;
            ai::UnitHex(i, &x, &y);
            const int d = HexDistance(cx, cy, x, y);
            if (d >= best) continue;
            if (SumPassengerLoad(carrier) + UnitLoadSize(i) > CarryCapacity(carrier)) continue;
            if (NearestEnemyRange(i) <= 19) continue;
            best = d;
            found = i;
        }
    }
    return found;
}

void CollectInfantry(int side, int mission) {
    if (mission != MISSION_ASSAULT && mission != MISSION_ADVANCE && mission != MISSION_DELAY) return;
    for (int c = 0; c < MAX_UNITS; ++c) {
        // Called for every index before any filter, so the loop runs to MAX_UNITS rather than
        // stopping at UnitLoopCount.
        RefreshEveryTenUnits(c, side, mission);
        if (c >= UnitLoopCount() || !CanFetchInfantry(c, mission)) continue;
        const int p = FindInfantryToCarry(c, gUnit[c].formation);
        if (p < 0) continue;
        int px = 0, py = 0;
        ai::UnitHex(p, &px, &py);
        const UnitRec& r = gUnit[c];
        // r refers to the live record, so the condition sees moves spent and status lost on the
        // way.
        ai::MoveWhileMoving(px, py, c, 1, [&r] { return r.status < 4 && r.movesUsed < r.speed; });
        if (!IsHexOf(c, px, py)) continue;
        gUnit[c].halted = 1;
        // Status is tested again because the approach may have changed it.
        if (r.status < 2 && gUnit[p].status < 2 && LoadPassenger(c, p) >= 0)
            Say(c, "%.15s loads onto %.15s", gUnit[p].name, r.name);
    }
}

void MoveTransportGroup(int u) {
    if (!IsUnitInUse(u) || NearestObstacleAhead(u) <= 5) return;
    if (gComputerSide == 3) gViewSide = gLoc[u].side;
    const int p = gUnit[u].transportPartner;
    if (!IsPairReady(u, p)) return;
    UnitRec& a = gUnit[u];
    const int near = NearestEnemyRange(u);
    const int dP = UnitDistance(p, u);
    const int spotted = CountSpottedEnemies(u);
    const int dT = TargetDistance(u);

    // With 3 hexes or less to the enemy a loaded unit always unloads; further off it depends on
    // the draw. The draw stands first and is therefore made for empty units too.
    if (near < RandomBelow(9) + 4 && ai::HasPassenger(u)) {
        // The name is copied before EjectPassengers, since the passenger link need not survive it.
        char first[16] = {};
        std::snprintf(first, sizeof first, "%.15s", gUnit[a.passenger].name);
        EjectPassengers(u, 0, 0, 0, 0);
        Say(u, "%.15s unloads %.15s", a.name, first);
        const int cat = UnitCategory(u);
        // Has to follow the unloading, because WithdrawFromEnemy turns away a unit with
        // passengers.
        if (IsMobile(u) && (cat == CAT_CARRIER || cat == CAT_SOFT_TRANSPORT)) WithdrawFromEnemy(u, 1);
        // Saturating, so the byte cannot wrap round to a low count and hand the unit its moves
        // back.
        a.movesUsed = SaturatingAddU8(a.movesUsed, 1);
        gUndoSnapshot.unit = -1;
        return;
    }
    const bool carrierAhead =
        UnitCategory(u) == CAT_CARRIER && near > 12 && ai::HasPassenger(u) && gScenario.turn > 2;
    if (carrierAhead || InClasses(a.unitClass, {11, 12, 32}) || (a.unitClass == 108 && spotted == 0)) {
        int x = 0, y = 0;
        ObjectiveOrEdge(u, ChooseUnitObjective(u), &x, &y);
        ai::MoveWhileMoving(x, y, u, 0);
        a.halted = 1;
        return;
    }
    MovePair(u, p, near, dP, dT);
}

void RushTowardsTarget(int u) {
    if (!IsUnitInUse(u) || gUnit[u].status != UNIT_READY || gUnit[u].halted != 0) return;
    const int t = gUnit[u].target;
    const int k = ChooseUnitObjective(u);
    int x = 0, y = 0;
    // An own unit or an unusable target value does not count; the victory hex then takes its
    // place.
    if (IsUnitInUse(t) && gUnit[t].side != gUnit[u].side) {
        ai::UnitHex(t, &x, &y);
        Say(u, "%.15s moving towards TARGET", gUnit[u].name, "");
    } else {
        if (k > 98 || k >= MAX_VICTORY_HEXES) return;
        x = gScenario.vhX[k];
        y = gScenario.vhY[k];
    }
    // At most three steps, fewer as soon as StepUnit returns anything but 1.
    for (int step = 0; step < 3; ++step)
        if (ai::StepUnit(x, y, u, 1, 1, 1, 0) != 1) break;
    gUnit[u].halted = 1;
}

void ChargeNearestEnemy(int u) {
    if (!IsUnitInUse(u)) return;
    UnitRec& r = gUnit[u];
    if (ShotsAvailable(u, 0, 0) < 99 || r.status != UNIT_READY || r.target >= 1001 || r.halted != 0) return;
    if (!IsMobile(u) || UnitCategory(u) != CAT_INFANTRY) return;
    const int near = NearestEnemyRange(u);
    const int spotted = CountSpottedEnemies(u);
    // Copied from the shared global before the further calls below.
    const int e = gNearestSpotted;
    if (near >= 99 || spotted <= 0 || !IsUnitSlot(e)) return;
    int firepower = ShotsAvailable(e, 0, 0);
    // Guns and classes 16 and 30 count as harmless at close quarters, whatever shots they have
    // left.
    if (UnitCategory(e) == CAT_GUN || InClasses(ai::ClassOf(e), {16, 30})) firepower = 0;
    // The charge needs an enemy without shots, at most 4 hexes away and not hidden.
    if (firepower >= 1 || near >= 5 || gLoc[e].hidden != 0) return;
    int x = 0, y = 0;
    ai::UnitHex(e, &x, &y);
    // Three of six directions round is the opposite side, so infantry makes for the hex behind a
    // tank: facing 1 gives direction 4.
    if (UnitCategory(e) == CAT_ARMOUR) StepHex(WrapDirection(gLoc[e].facing + 3), 1, x, y);
    Say(u, "%.15s charging towards %.15s", r.name, gUnit[e].name);
    ai::MoveWhileMoving(x, y, u, 0);
    r.halted = 1;
    // The charge may have cost the unit its order, so status is checked again; target must be set
    // before FireAsCommanded.
    if (r.status < 2) {
        r.target = static_cast<int16_t>(e);
        ai::FireAsCommanded(u);
    }
}

namespace {

bool MayWithdraw(int u) {
    const UnitRec& r = gUnit[u];
    const int side = gLoc[u].side;
    if (r.status >= 4 || !IsComputerSide(side) || !IsMobile(u) || r.dugIn != 0) return false;
    const int cat = UnitCategory(u);
    const bool transport = cat == CAT_SOFT_TRANSPORT || cat == CAT_CARRIER;
    const bool loadedScout = (r.unitClass == 32 || r.unitClass == 11) && ai::HasPassenger(u);
    if (!transport && !loadedScout) return false;
    // Withdrawals stop soon after the middle of the game.
    if (gScenario.turn > deploy::Share(gScenario.length, 0.51)) return false;
    if (!ai::IsUnitOnMap(u) || ai::IsWaitingReinforcement(u)) return false;
    // An attacking side needs no draw; a side holding ground withdraws about one time in six.
    return deploy::SideAttacks(side) || RandomBelow(99) < 16;
}

int JitteredRow(int u) {
    int ux = 0, uy = 0;
    ai::UnitHex(u, &ux, &uy);
    return deploy::Clamp(uy + deploy::DrawLess(3, 3), 2, static_cast<int>(gMaxY) - 2);
}

// The unit faces the enemy's edge at a jittered row.
void FaceEnemyEdge(int u, int edge) {
    const int fx = edge == 0 ? static_cast<int>(gMaxX) - 2 : 2;
    const int fy = JitteredRow(u);
    int ux = 0, uy = 0;
    ai::UnitHex(u, &ux, &uy);
    const int dir = HexDirection(nullptr, ux, uy, fx, fy);
    const int angle = WrapDegrees(HexBearing(ux, uy, fx, fy) + 17);
    gLoc[u].turretFacing = static_cast<int16_t>(dir);
    gUnit[u].turretAngle = static_cast<int16_t>(angle);
    // The turret turns in any case, the hull only when the unit can still move.
    if (IsMobile(u)) {
        gLoc[u].facing = static_cast<int16_t>(dir);
        gUnit[u].hullAngle = static_cast<int16_t>(angle);
    }
}

} // namespace

void WithdrawFromEnemy(int u, int mode) {
    if (!IsUnitInUse(u) || !MayWithdraw(u)) return;
    UnitRec& r = gUnit[u];
    const int side = gLoc[u].side;
    const bool holdsGround = !deploy::SideAttacks(side);
    // In mode 0 a soft target may run up to 99 steps, bounded below by kMaxRepeatedSteps.
    // Everything else, and every unit in other modes, gets 3 steps when holding ground and 6 when
    // attacking.
    int limit = IsSoftTarget(u) ? 99 : (holdsGround ? 3 : 6);
    if (mode != 0) limit = holdsGround ? 3 : 6;
    if (ai::HasPassenger(u) || r.movesUsed >= r.speed) return;

    PreferenceOverride animation(PREF_ANIMATION, 1);
    // Set after the early returns and cleared at the end; a new return in between would leave the
    // flag on for later moves.
    gEvasiveMove = 1;
    const int edge = deploy::SideEdge(side);
    const int y = JitteredRow(u);
    const int x = edge == 0 ? 2 : static_cast<int>(gMaxX) - 2;
    int16_t enemy = -1;
    const int d = FindNearestEnemy(u, &enemy);
    // Reversing needs a non-zero mode, an enemy within 5 hexes and at least 9 moves left: speed 20
    // with 5 used reverses, with 12 used only 8 remain and the unit walks.
    if (mode == 0 || d > 5 || r.speed - r.movesUsed < 9) {
        // With the nearest enemy 9 or more hexes away the unit stays put and only turns to face
        // the enemy's edge.
        if (d < 9) {
            for (int step = 0; step < limit && step < ai::kMaxRepeatedSteps; ++step) {
                if (ai::StepUnit(x, y, u, 1, 1, 1, 0) != 1) break;
                UpdateSpotting(u, 1, 0);
                // Checked after every step, since moving and being spotted can change the unit's
                // status.
                if (r.status > 3 || r.movesUsed >= r.speed) break;
            }
        }
        if (r.status < 2) FaceEnemyEdge(u, edge);
    } else {
        // Roughly three times in ten, and before the reversing so that the smoke goes off at the
        // starting hex.
        if (RandomBelow(99) > 70) FireSmokeDischargers(u);
        ReverseUnit(u, side, 0);
        UpdateSpotting(u, 1, 0);
    }
    gEvasiveMove = 0;
}
