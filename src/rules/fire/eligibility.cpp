// Weapon eligibility: soft and hard targets, which weapons can reach aircraft and helicopters,
// and which rounds a slot may spend on a target.
#include "rules/fire/eligibility.h"

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "data/weaponclasses.h"
#include "rules/movement/spotting.h"

namespace {


// The weapon of a slot, or null for a slot outside 0..3 or without a weapon.
const WeaponRec* SlotWeapon(const UnitRec& u, int slot) {
    // The slot is checked before it indexes the weapon array. Callers must expect null, as an
    // empty slot gives it too.
    if (slot < 0 || slot > 3 || !IsWeaponSlot(u.weapon[slot])) return nullptr;
    return &gWeapon[u.weapon[slot]];
}

int UnitHexDistance(int a, int b) {
    return HexDistance(gLoc[a].x, gLoc[a].y, gLoc[b].x, gLoc[b].y);
}

bool HexHasFlags(int x, int y, uint32_t flags) {
    return IsStoreHex(x, y) && (BlockAt(x, y).flags & flags) != 0;
}

// Whether a weapon slot can engage an aircraft or helicopter (steps of the air rules, in order).
bool CanEngageAirTarget(int firer, int target, const WeaponRec& wp) {
    const UnitRec& f = gUnit[firer];
    const UnitRec& t = gUnit[target];
    const int cls = wp.weaponClass;
    const int w = wp.warhead;
    const int range = UnitHexDistance(firer, target);
    // The first rule that fits decides, so their order matters. Fixed-wing aircraft have only this
    // rule and the next; everything after the helicopter test is for helicopters.
    if (cls == 4 || cls == 12) return true;
    if (cls == 1 && gLoc[target].height < 2 && range < 11 && w < 2 && wp.maxRange > 3) return true;
    if (!IsHelicopterClass(t.unitClass)) return false;
    if (t.altitude == 0) return true;
    // Very close helicopters drop the height limit that the earlier class 1 rule sets.
    if (cls == 1 && range < 3 && w < 2 && wp.maxRange > 3) return true;
    if (IsHelicopterClass(f.unitClass) && range <= 10 && IsClassIn(cls, {1, 2, 3, 11, 19})) return true;
    if (IsClassIn(cls, {8, 9, 16, 17, 18, 27})) return false;
    if (t.hexesMoved == 0 && t.altitude > 0) return true; // hovering
    // The firer must stand still. Stabiliser 9 gives 9 / 2 = 4, so the target may have moved 3
    // hexes at most.
    if (t.hexesMoved < f.stabiliser / 2 && f.hexesMoved == 0 && wp.maxRange > 10 && t.altitude < 2)
        return true;
    if (cls == 19) return true;
    return cls == 14 && t.altitude < 2;
}

// The reluctance of reacting units and of the computer to spend anti-tank rounds on soft
// targets. Each rule draws when its range or class condition is reached, whatever the answer.
bool KeepAntiTankRoundsForSoftTarget(int firer, int target, const WeaponRec& wp) {
    const UnitRec& f = gUnit[firer];
    const UnitRec& t = gUnit[target];
    const int range = UnitHexDistance(firer, target);
    const int category = gClassCategory[t.unitClass];
    const bool atgm = IsAtgmWeaponClass(wp.weaponClass);
    // True means the rounds may be spent, despite the function's name. If neither branch below
    // applies, it stays true and nothing is drawn.
    bool answer = true;
    if (gSpottingUpdateActive) {
        if (range > 20) {
            int limit = IsClassIn(f.unitClass, {15, 104, 106, 18, 39}) ? 30 : 10;
            // The refusals add up: beyond 20 hexes and beyond half the maximum range, both rolls
            // must succeed.
            if (!(RandomBelow(99) <= limit)) answer = false;
        }
        if (range > wp.maxRange / 2 && !(RandomBelow(99) <= 30)) answer = false;
        if (atgm && category != CAT_GUN) answer = false;
    } else if ((gComputerSide == f.side || gComputerSide == 3) &&
               (category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT)) {
        const LocRec& at = gLoc[target];
        if (t.dugIn == 1 || HexHasFlags(at.x, at.y, HEX_BUILDING | HEX_WOOD_BUILDING)) {
            if (range > 15 && !(RandomBelow(99) >= 80)) answer = false;
            if (range > 25 && !(RandomBelow(99) >= 50)) answer = false;
            if (atgm) {
                // Discards the results of the range rolls above; a guided weapon then needs a
                // range under 11 and a roll over 85.
                answer = false;
                if (range < 11 && RandomBelowLong(99) > 85) answer = true;
            }
            // Overrides every refusal in this branch, guided weapons included.
            if (range < 4) answer = true;
        } else {
            if (atgm) answer = false;
            // In the open, a roll of 50 is enough at range 5 but not at range 6. It cannot bring
            // back a guided weapon already refused.
            int least = range <= 5 ? 33 : 66;
            if (!(RandomBelow(99) >= least)) answer = false;
        }
    }
    // Tested last, so class 26 is exempt but the draws above are still made.
    if (wp.weaponClass == 26) answer = true;
    return answer;
}

} // namespace

bool CanWeaponEngage(int firer, int target, int slot) {
    if (!IsUnitSlot(firer) || target < 0) return false;
    const UnitRec& f = gUnit[firer];
    // Stands before the hex order test, so a carried unit cannot carry out hex orders either.
    if (f.carrier >= 0) return false;
    if (!IsUnitSlot(target)) return true; // a hex order
    const UnitRec& t = gUnit[target];
    if (t.unitClass == 134) return IsSniperClass(f.unitClass);
    const WeaponRec* wp = SlotWeapon(f, slot);
    // An empty slot also answers true against a ground target, so true does not prove that the
    // slot is armed.
    if (target >= gUnitCount || !wp || !t.isAir) return true;
    if (t.unitClass == 62 || t.unitClass == 253) {
        // Bombers fly above the reach of everything but long-range missiles.
        if (gScenario.year > 60) return wp->weaponClass == 12 && wp->maxRange >= 200;
        // Year 60 itself still falls under this wider rule: class 4 counts too, and a range of 105
        // is enough.
        return (wp->weaponClass == 12 || wp->weaponClass == 4) && wp->maxRange >= 105;
    }
    return CanEngageAirTarget(firer, target, *wp);
}

bool HasAmmoForTarget(int firer, int target, int slot) {
    if (!IsUnitSlot(firer) || slot < 0 || slot > 3 || target < 0) return false;
    const UnitRec& f = gUnit[firer];
    const uint8_t* rounds = f.ammo[slot];
    const WeaponRec* wp = SlotWeapon(f, slot);
    if (!IsUnitSlot(target)) {
        if (target == ORDER_SMOKE && f.smokeAmmo > 0) return true;
        // With smoke left this answer is final. Slot 0 needs no weapon check; the others need a
        // warhead of at least 4.
        if (target == ORDER_DIRECT_SMOKE && f.smokeAmmo > 0) return slot == 0 || (wp && wp->warhead > 3);
        if (rounds[AMMO_HE] > 0) return true;
        if (target == ORDER_CLUSTER && rounds[AMMO_AP] > 0) return true;
        return target == ORDER_AREA_FIRE && slot == 0 && rounds[AMMO_HEAT] > 4;
    }
    const UnitRec& t = gUnit[target];
    if (!IsSoftTarget(target)) {
        return rounds[AMMO_HE] > 0 || rounds[AMMO_AP] > 0 || rounds[AMMO_SABOT] > 0 || rounds[AMMO_HEAT] > 0;
    }
    // Comes before the reluctance rules, so a slot with HE answers without drawing a random
    // number.
    if (rounds[AMMO_HE] > 0) return true;
    const int category = gClassCategory[t.unitClass];
    if (wp && !t.isVehicle && wp->kill[AMMO_HE] > 0 &&
        (category == CAT_GUN || category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT)) {
        const bool missile = wp->weaponClass == 27;
        // Five HEAT rounds are needed, as the last four are held back; a class 27 weapon may spend
        // its last one.
        bool heat = rounds[AMMO_HEAT] > 4 || (missile && rounds[AMMO_HEAT] > 0);
        bool ap = wp->pen[AMMO_AP] == 222 && (rounds[AMMO_AP] > 4 || (missile && rounds[AMMO_AP] > 0));
        if (heat || ap) return KeepAntiTankRoundsForSoftTarget(firer, target, *wp);
    }
    // Soft vehicles and helicopters take any armour-piercing kind without the reluctance rules,
    // down to the last round.
    if ((t.isVehicle && !t.isAir) || IsHelicopterClass(t.unitClass))
        return rounds[AMMO_AP] > 0 || rounds[AMMO_SABOT] > 0 || rounds[AMMO_HEAT] > 0;
    return false;
}
