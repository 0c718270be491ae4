// Three preparations of the computer's turn for a side it plays: shaken units look about them,
// demolition charges go off under the enemy's feet, and carriers are paired with infantry.
#include "ai/aiunits.h"
#include "ai/computerturn.h"
#include "ai/deploycommon.h"
#include "rules/fire/enemyawareness.h"
#include "ai/turnunits.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "rules/movement/engineers.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/spotting.h"

namespace {

using deploy::InClasses;

constexpr int kDemolitionClass = 134;

// Writes the direction in gLoc and its bearing in gUnit together, because the two records must
// agree. With turret false the turret's own pair stays as it was.
void Face(int u, int direction, bool turret) {
    gLoc[u].facing = static_cast<int16_t>(direction);
    gUnit[u].hullAngle = static_cast<int16_t>(DirectionBearing(direction));
    if (!turret) return;
    gLoc[u].turretFacing = static_cast<int16_t>(direction);
    gUnit[u].turretAngle = static_cast<int16_t>(DirectionBearing(direction));
}

// Turns the unit on the spot to spot enemies and may give it a target. It works on the live
// records, so facing and angles are saved first and put back unless a new target came of it.
void LookAround(int u) {
    UnitRec& r = gUnit[u];
    LocRec& l = gLoc[u];
    const int16_t facing = l.facing, turretFacing = l.turretFacing;
    const int16_t hullAngle = r.hullAngle, turretAngle = r.turretAngle;
    const int16_t target = r.target;
    const bool turret = l.icon2 != -1;
    // The full turn needs experience and an enemy within six hexes: experience 50 passes on 50 of
    // 125 draws, or 40 percent. Failing here still leaves the single look below.
    if (RandomBelow(125) < r.experience && NearestEnemyRange(u) < 7) {
        for (int dir = 0; dir < 6; ++dir) {
            Face(u, dir, turret);
            UpdateSpotting(u, 3, 0);
        }
    }
    int16_t e = -1;
    if (FindNearestEnemy(u, &e) < 50 && e >= 0) {
        UpdateSpotting(u, 3, 0);
        // Only a unit without a target (0) takes the nearest enemy, and only with a line of sight
        // to it; 999 stands for no sight.
        if (r.target == 0 && LineOfSightRange(u, e, VisibilityRange(u)) < 999) r.target = e;
    }
    // A target gained here, by spotting or by the line above, keeps the facing the unit ended
    // with. An unchanged target falls through to the restore.
    if (r.target > 0 && r.target != target) return;
    l.facing = facing;
    l.turretFacing = turretFacing;
    r.hullAngle = hullAngle;
    r.turretAngle = turretAngle;
}

// The category PairTransports sorts a unit by: 99 for aircraft, and for a carrier without a boat
// on a river-crossing map.
int PairingCategory(int u) {
    if (ai::MobilityOf(u) == MOVE_AIR) return 99;
    const int c = UnitCategory(u);
    if (c == CAT_CARRIER && gWideRiver != 0 && gUnit[u].boat == 0) return 99;
    return c;
}

bool IsMotorcycleClass(int c) {
    return c == 49 || c == 187 || c == 188;
}

bool IsNeverPairedClass(int c) {
    return IsMotorcycleClass(c) || InClasses(c, {21, 22, 38, 128, 130, 133, 137, 181, 245});
}

// Settles the transportPartner of one unit: a positive value is the partner's slot, 0 is open to
// be chosen, and -1 has no partner and is passed over when others search.
void PairUnit(int i, int side) {
    UnitRec& r = gUnit[i];
    const int cat = PairingCategory(i);
    if (cat != CAT_CARRIER && cat != CAT_INFANTRY) {
        r.transportPartner = -1;
        return;
    }
    const bool foot = ai::MobilityOf(i) == MOVE_FOOT;
    // Status limits go by role, here and for partners below: infantry drops out from UNIT_PINNED
    // on, a carrier only from UNIT_RETREATING on. A carrier with a passenger aboard needs no
    // partner.
    if (IsNeverPairedClass(r.unitClass) || r.status >= (foot ? UNIT_PINNED : UNIT_RETREATING) ||
        ai::HasPassenger(i)) {
        r.transportPartner = -1;
        return;
    }
    const int p = r.transportPartner;
    // A partner that can still move and is fit enough is kept, so pairs last from one call to the
    // next.
    if (p >= 1 && p < MAX_UNITS && gUnit[p].speed != 0 &&
        gUnit[p].status < (foot ? UNIT_RETREATING : UNIT_PINNED))
        return;
    r.transportPartner = -1;
    const int wanted = foot ? CAT_CARRIER : CAT_INFANTRY;
    int best = -1, bestDistance = 0;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& o = gUnit[j];
        // Requiring exactly 0 keeps this search from breaking up a pair made earlier.
        if (j == i || o.inUse == 0 || o.side != side || o.transportPartner != 0) continue;
        if (o.status >= (foot ? UNIT_RETREATING : UNIT_PINNED) || IsMotorcycleClass(o.unitClass)) continue;
        if (PairingCategory(j) != wanted) continue;
        const int d = UnitDistance(i, j);
        // The strict comparison leaves equal distances to the lower slot.
        if (best < 0 || d < bestDistance) {
            best = j;
            bestDistance = d;
        }
    }
    if (best < 0) return;
    // Both ends are written. If unit 3 picks unit 8, then 8 holds 3, keeps it when its own turn in
    // the loop comes, and is no longer open to others.
    r.transportPartner = static_cast<int16_t>(best);
    gUnit[best].transportPartner = static_cast<int16_t>(i);
}

} // namespace

void SuppressedUnitsLookAround(int side) {
    if (!IsComputerSide(side)) return;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& r = gUnit[u];
        if (r.inUse == 0 || r.side != side || !ai::IsComputerControlled(u)) continue;
        if (InClasses(r.unitClass, {44, 223, 214, 215, 60, 61, 47, 50})) continue;
        if (r.offMapNow != 0 || !ai::IsUnitOnMap(u) || r.status >= UNIT_RETREATING || r.carrier >= 0)
            continue;
        if (r.target >= 1001) continue;
        // The chance grows with suppression: 21 looks about on 21 of 105 draws, one time in five,
        // and 0 does not look at all.
        if (RandomBelow(105) < r.suppression) LookAround(u);
    }
}

// Percent chance that a charge goes off, built up from visible ground enemies in the same or a
// neighbouring hex; 0 when there are none.
int DemolitionChance(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const int mySide = gLoc[unit].side;
    int chance = 0;
    const int count = UnitLoopCount();
    for (int e = 0; e < count && chance <= 89; ++e) {
        const UnitRec& r = gUnit[e];
        if (r.inUse == 0 || r.side == mySide || gLoc[e].hidden != 0 || r.isOffMapKind != 0 || r.isAir != 0)
            continue;
        if (r.status >= UNIT_ROUTED || UnitDistance(unit, e) >= 2) continue;
        // The first enemy starts from 30 and later ones add to the sum. A soft target of 10 men
        // gives 30 + 10 + 30 = 70, and a second, harder unit of 5 men makes it 75.
        chance = (chance > 30 ? chance : 30) + r.men;
        if (IsEngineerClass(e)) chance = 90;
        if (IsSoftTarget(e)) chance += 3 * r.men;
    }
    // The loop stops once the sum reaches 90, but the last enemy can overshoot, so the cap is
    // applied here.
    return chance > 90 ? 90 : chance;
}

void FireDemolitionCharges(int side) {
    if (gScenario.turn == 0 || !IsComputerSide(side)) return;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& r = gUnit[u];
        if (r.inUse == 0 || r.side != side || r.unitClass != kDemolitionClass || !ai::IsUnitOnMap(u))
            continue;
        // Without both radio and chqLink the chance is 0, and the test below then makes no random
        // draw.
        const int chance = r.radio != 0 && r.chqLink != 0 ? DemolitionChance(u) : 0;
        if (chance > 0 && RandomBelow(100) < chance) ExecuteFireOrder(u, -1);
    }
}

void PairTransports(int side) {
    // From MISSION_DELAY upwards nothing is touched, so partners set earlier stay in place.
    if (!IsComputerSide(side) || deploy::SideMission(side) >= MISSION_DELAY) return;
    const int count = UnitLoopCount();
    for (int i = 0; i < count; ++i)
        if (gUnit[i].inUse != 0 && gUnit[i].side == side) PairUnit(i, side);
}
