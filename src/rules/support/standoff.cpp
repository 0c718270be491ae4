// Stand-off guided missiles of strike aircraft: an anti-radiation missile at an enemy radar, a
// precision-guided munition at the best unit near the aim hex, fired before the dive.
#include "rules/support/airmissions.h"

#include "rules/fire/forcestrength.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/spotting.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Chooses targets for an aircraft's guided missiles and fires them through the ordinary fire
// order. FireStandoffMissiles tries the anti-radiation missile first, then the precision-guided
// one; FireGuidedMissile checks the weapon, calls the matching picker, writes the target into the
// aircraft's order and runs ExecuteFireOrder. The shared flag gFireOrderFired is cleared just
// before that call and read afterwards as the result. Both pickers draw random numbers, so the
// same situation can yield different targets.
constexpr int kCrewClass = 54;
constexpr int kHqClass = 55;
constexpr int kCoinFighterClass = 223;
constexpr int kRuledOut = 1250;

// Classes a precision-guided munition seeks out when they are seen: air defence, fortifications,
// ammunition carriers, observers and light helicopters.
bool IsPreferredPgmClass(int c) {
    return IsClassIn(c, {16, 30, 0, 22, 8, 29, 56, 57, 128, 204, 181});
}

// A unit that stands on the map in its own right: in use, of no off-map kind, not carried, no
// crew of a lost vehicle and no aircraft.
bool IsGroundCandidate(const UnitRec& v, int j) {
    const LocRec& loc = gLoc[j];
    return v.inUse && !v.isOffMapKind && v.offMapNow == 0 && loc.x >= 0 && loc.x < gMaxX && loc.y >= 0 &&
           loc.y < gMaxY && v.carrier < 0 && v.unitClass != kCrewClass && !v.isAir;
}

// Gives each candidate a score, its range from the aim hex, which random tests replace by 0
// (sought out) or kRuledOut. The lowest score wins, and -1 means no target. The order of the tests
// matters, since a later one overwrites what an earlier one set.
int PickPgmTarget(int u) {
    const UnitRec& a = gUnit[u];
    // Starts below kRuledOut, so a unit ruled out can never be chosen, even if it is the only one.
    int best = 999, target = -1;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& v = gUnit[j];
        if (j == u || v.status >= UNIT_ROUTED || !IsGroundCandidate(v, j)) continue;
        int r = HexRange(a.targetX, a.targetY, gLoc[j].x, gLoc[j].y);
        if (r >= 16) continue;
        // A unit of the aircraft's own side may be hit by mistake. At experience 80 the draw is
        // out of 179, so about 88 in 100 are ruled out; less experience makes the error likelier.
        if (v.side == a.side && RandomBelow(static_cast<int16_t>(a.experience + 99)) > 20) r = kRuledOut;
        const int category = gClassCategory[v.unitClass];
        if (!v.isVehicle) {
            if (a.unitClass == kCoinFighterClass) {
                if (category == CAT_INFANTRY && RandomBelow(99) > 33) r = kRuledOut;
            } else if (v.unitClass != 0) {
                // Infantry stays a candidate in about one case in nine, other non-vehicles in
                // about one in four.
                if (RandomBelow(99) > (category == CAT_INFANTRY ? 10 : 25)) r = kRuledOut;
            }
        }
        // Only a unit that is not hidden can be drawn to score 0, which beats nearer ordinary
        // targets; a headquarters gets this far more often than the preferred classes.
        if (gLoc[j].hidden == 0) {
            if (IsPreferredPgmClass(v.unitClass)) {
                if (RandomBelow(99) > 50) r = 0;
            } else if (v.unitClass == kHqClass) {
                if (RandomBelow(99) > 5) r = 0;
            }
        } else {
            // A hidden unit is mostly ruled out, and one that is no vehicle must pass a second
            // draw as well.
            if (RandomBelow(99) > 10) r = kRuledOut;
            if (!v.isVehicle && RandomBelow(99) > 33) r = kRuledOut;
        }
        // Ties go to the later unit, so of two that score 0 the higher index is taken.
        if (r <= best) {
            best = r;
            target = j;
        }
    }
    return target;
}

// Gives every enemy with fireControl above 99 a draw and keeps the highest, so the choice is
// random and distance plays no part.
int PickArmTarget(int u) {
    const UnitRec& a = gUnit[u];
    int best = -1, target = -1;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& v = gUnit[j];
        if (j == u || v.side == a.side || v.status > UNIT_PINNED || v.fireControl <= 99 ||
            !IsGroundCandidate(v, j))
            continue;
        const int draw = RandomBelow(999);
        if (draw > best) {
            best = draw;
            target = j;
        }
    }
    return target;
}

void HoldMissileLine() {
    RefreshScreen();
    DelayMs(500);
    WaitMessageDelay();
}

} // namespace

// A matching weapon counts only if its own slot still has HE rounds.
bool HasPgmRounds(int u) {
    if (!IsUnitSlot(u)) return false;
    const UnitRec& unit = gUnit[u];
    for (int k = 0; k < 4; ++k) {
        const int w = unit.weapon[k];
        if (IsWeaponSlot(w) && gWeapon[w].weaponClass == 17 && unit.ammo[k][AMMO_HE] != 0) return true;
    }
    return false;
}

int FireGuidedMissile(int u, int kind) {
    if (!IsUnitSlot(u) || !gUnit[u].inUse || gUnit[u].status >= UNIT_DESTROYED) return 0;
    int target = -1;
    // The rounds are checked first, so an aircraft without them makes no target draws.
    if (kind == 0 && HasPgmRounds(u)) target = PickPgmTarget(u);
    if (kind == 1 && UnitHasArmWeapon(u)) target = PickArmTarget(u);
    if (target < 0) return 0;
    UnitRec& a = gUnit[u];
    // The target is revealed before its name is printed and the shot is run.
    RevealUnit(target);
    ClearMessagePanel();
    if (kind == 0)
        PrintTextAt(16, 16, "%.15s firing PGM at %.15s", a.name, gUnit[target].name);
    else
        PrintTextAt(16, 16, "%.15s firing ARM at %.15s", a.name, gUnit[target].name);
    HoldMissileLine();
    // The order field takes the target's unit index here, and the shot count restarts for the new
    // target.
    a.target = static_cast<int16_t>(target);
    a.shotsAtTarget = 0;
    gFireOrderFired = 0;
    ExecuteFireOrder(u, -1);
    // The order may end without a shot, in which case the player is told and 0 is returned.
    if (gFireOrderFired == 0) {
        PrintTextAt(16, 16, "%.15s could not obtain missile lock-on to target %.15s! ", a.name,
                    gUnit[target].name);
        HoldMissileLine();
    }
    return gFireOrderFired;
}

int FireStandoffMissiles(int u, int* armFired, int* pgmFired) {
    int arm = 0, pgm = 0;
    if (IsUnitSlot(u) && gUnit[u].status < UNIT_DESTROYED) {
        arm = FireGuidedMissile(u, 1);
        // The second call checks the aircraft's state again, so one destroyed in the meantime does
        // not fire.
        pgm = FireGuidedMissile(u, 0);
    }
    // Both results are written even for an invalid or destroyed aircraft, as 0; a null pointer
    // means the caller does not want that one.
    if (armFired != nullptr) *armFired = arm;
    if (pgmFired != nullptr) *pgmFired = pgm;
    return arm != 0 || pgm != 0 ? 1 : 0;
}
