// The fire passes of the computer's turn: before the movement sweeps (passes 1 and 2) every unit
// fires at what stands close to it or at a helicopter it can reach; after them (passes 3 and 4)
// it fires again, and transports first pull back. Each unit rallies, drops dead or lost targets,
// takes an enemy in its own hex first, and infantry assaults armour next to it.
#include "ai/aiunits.h"
#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "ai/deploycommon.h"
#include "ai/transportmoves.h"
#include "ai/turnunits.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "rules/fire/assault.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/ranges.h"
#include "rules/fire/smoke.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/opportunityfire.h"
#include "rules/movement/rally.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"

namespace {

TurnHitChanceRule gHitChanceRule = ComputeHitChance;

constexpr int kFirstSpecialOrder = 1001;

bool IsFirePassUnit(int u, int side, int pass) {
    const UnitRec& r = gUnit[u];
    if (r.inUse == 0 || r.side != side) return false;
    if (!ai::IsComputerControlled(u)) return false;
    if (deploy::InClasses(r.unitClass, {44, 223, 214, 215, 60, 61, 47, 50})) return false;
    if (pass <= 2 && r.unitClass == 134) return false;
    return r.offMapNow == 0 && r.reinforceTurn == 0 && r.carrier < 0 && r.target < kFirstSpecialOrder;
}

using ai::IsUnitTarget;

bool Sees(int u, int e) {
    return LineOfSightRange(u, e, VisibilityRange(u)) < 98;
}

// Step 3: a dead target, or one out of sight, is dropped.
void DropLostTarget(int u) {
    UnitRec& r = gUnit[u];
    if (!IsUnitTarget(r.target)) return;
    if (gUnit[r.target].men == 0 || LineOfSightRange(u, r.target, VisibilityRange(u)) > 98) r.target = -1;
}

// Step 4: the lowest slot of another side with men in the unit's own hex.
void TargetEnemyInOwnHex(int u, int side) {
    const LocRec& l = gLoc[u];
    if (CountVisibleEnemiesInHex(l.x, l.y, side) <= 0) return;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const UnitRec& r = gUnit[e];
        if (r.inUse == 0 || r.side == side || r.men == 0) continue;
        if (gLoc[e].x != l.x || gLoc[e].y != l.y) continue;
        gUnit[u].target = static_cast<int16_t>(e);
        return;
    }
}

bool CanEngageWithSomeSlot(int u, int e) {
    for (int slot = 0; slot < 4; ++slot)
        if (CanWeaponEngage(u, e, slot)) return true;
    return false;
}

// Step 5: the first seen enemy next to the unit, else the first within 2 hexes (or, in the
// first passes, a helicopter it can reach). The distance is tested before the sight line; the
// sight line draws and writes nothing, so one scan finds what the two scans find.
void SearchCloseTarget(int u, int side, int pass) {
    const LocRec& l = gLoc[u];
    int adjacent = -1, near = -1;
    const int count = UnitLoopCount();
    for (int e = 0; e < count && adjacent < 0; ++e) {
        const UnitRec& r = gUnit[e];
        if (r.inUse == 0 || r.side == side || r.men == 0 || gLoc[e].hidden != 0) continue;
        const int d = HexDistance(l.x, l.y, gLoc[e].x, gLoc[e].y);
        const bool close = d < 3;
        if (!close && (pass > 2 || near >= 0 || !IsHelicopterClass(r.unitClass))) continue;
        if (close && d >= 2 && near >= 0) continue;
        if (!close && !CanEngageWithSomeSlot(u, e)) continue;
        if (!Sees(u, e)) continue;
        if (d < 2)
            adjacent = e;
        else if (near < 0)
            near = e;
    }
    const int chosen = adjacent >= 0 ? adjacent : near;
    if (chosen >= 0) gUnit[u].target = static_cast<int16_t>(chosen);
}

bool PassFires(int pass, int hc, int d, bool helicopter, int bestAir) {
    if (pass <= 2) return hc >= 40 || (hc >= 16 && d <= 20) || (helicopter && (bestAir >= 10 || d <= 2));
    return (hc > 15 && d < 21) || d < 3;
}

void FireAtTarget(int u, int t, int d) {
    bool fire = IsSoftTarget(t) || d < 3;
    if (!fire) {
        const int w = PickBestWeaponAtRange(u, d, t);
        fire = IsWeaponSlot(w) && gWeapon[w].maxRange >= d && gUnit[t].airState != 1;
    }
    if (!fire) return;
    gFireOrderFired = 0;
    ExecuteFireOrder(u, -1);
    if (gFireOrderFired != 0) UpdateSpotting(u, 2, 0);
}

void TakeFirePassTurn(int u, int side, int pass) {
    UnitRec& r = gUnit[u];
    const int cat = UnitCategory(u);
    if (pass >= 3 &&
        (r.unitClass == 32 || r.unitClass == 11 || cat == CAT_CARRIER || cat == CAT_SOFT_TRANSPORT))
        WithdrawFromEnemy(u, 1);
    if (r.suppression > 2) AttemptRally(u, 0);
    if (r.suppression > 2) AttemptRally(u, 0);
    const bool hadTarget = IsUnitTarget(r.target);
    DropLostTarget(u);
    TargetEnemyInOwnHex(u, side);
    if (pass <= 2 || !hadTarget) SearchCloseTarget(u, side, pass);
    const int t = r.target;
    if (!IsUnitTarget(t) || ShotsAvailable(u, 0, 0) <= 0) return;
    const int distance = HexDistance(gLoc[u].x, gLoc[u].y, gLoc[t].x, gLoc[t].y);
    const int hc = TurnHitChance(u, r.weapon[0], t, distance, 0);
    const int d = UnitDistance(u, t);
    const bool helicopter = IsHelicopterClass(gUnit[t].unitClass);
    const int bestAir = pass <= 2 && helicopter && hc > 0 ? hc : 0;
    const int targetCat = UnitCategory(t);
    if (cat == CAT_INFANTRY && d < 2 && r.status == UNIT_READY && r.suppression < 6 &&
        (targetCat == CAT_ARMOUR || targetCat == CAT_CARRIER)) {
        AssaultUnit(u, t, 0);
        return;
    }
    if (PassFires(pass, hc, d, helicopter, bestAir)) FireAtTarget(u, t, d);
}

} // namespace

TurnHitChanceRule SetTurnHitChanceRule(TurnHitChanceRule rule) {
    const TurnHitChanceRule previous = gHitChanceRule;
    gHitChanceRule = rule != nullptr ? rule : ComputeHitChance;
    return previous;
}

int16_t TurnHitChance(int firer, int weapon, int target, int range, int slot) {
    return gHitChanceRule(firer, weapon, target, range, slot);
}

// The slots past the unit count hold no unit in use: the pass ends there.
void RunFirePass(int side, int pass, int mission) {
    for (int u = 0; u < UnitLoopCount(); ++u) {
        RefreshEveryTenUnits(u, side, mission);
        PumpAndCatchKey();
        if (!IsFirePassUnit(u, side, pass)) continue;
        TakeFirePassTurn(u, side, pass);
    }
}
