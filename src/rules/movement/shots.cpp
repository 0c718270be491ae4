// Shots available. The rate is the unit's rate of fire over the weapon's warhead, raised by
// experience and bombard orders, worn down by suppression, damage and movement, limited for
// guided missiles and single-shot weapons, less what the unit already fired this turn. The
// computation runs in single-precision reals, as the fractional penalties need.
#include "rules/movement/shots.h"

#include "data/gamestate.h"
#include "data/units.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"

namespace {

// Crew-served weapons that may fire only small arms in the turn they are unloaded.
bool IsCrewServedClass(int c) {
    // Some classes listed here, such as 5, 151 and 236, also stand in the mortar or rocket
    // launcher list; each list is asked separately, so a class may belong to several.
    return IsClassIn(c, {4,   5,   6,   7,   8,   9,   16,  29,  144, 149, 151, 152, 153, 154, 157,
                         158, 176, 177, 184, 193, 194, 196, 200, 201, 202, 255, 236, 252, 254});
}
bool IsRocketLauncherClass(int c) {
    return IsClassIn(c, {31, 137, 151, 236, 245});
}
bool IsMortarClass(int c) {
    return IsClassIn(c, {5, 38, 133, 153, 200, 201, 202, 255});
}
bool IsFixedWingClass(int c) {
    return IsClassIn(c, {44, 47, 60, 61, 62, 214, 215, 223, 253});
}
// Takes a weapon class, while the tests above take a unit class; the two number ranges overlap, so
// passing the wrong one still compiles.
bool IsGuidedMissileClass(int c) {
    return IsClassIn(c, {12, 13, 20, 21, 27});
}

} // namespace

bool HasAllRoundArmour(int unit) {
    if (!IsUnitSlot(unit)) return false;
    const UnitRec& u = gUnit[unit];
    return u.isVehicle && u.armour[LOC_FRONT_HULL][AMMO_AP] != 0 && u.armour[LOC_SIDE_HULL][AMMO_AP] != 0 &&
           u.armour[LOC_REAR_HULL][AMMO_AP] != 0;
}

// Works out a fractional rate first, cuts it to whole shots, then applies the missile and
// single-shot limits and the shots already fired.
int16_t ShotsAvailable(int unit, int slot, int ignoreMovement) {
    if (!IsUnitSlot(unit) || slot < 0 || slot > 3) return 0;
    const UnitRec& u = gUnit[unit];
    const int airState = u.airState;
    if (airState == 1 || airState == 2 || airState == 4 || airState == 5) return 0;
    const int w = u.weapon[slot];
    if (!IsWeaponSlot(w) || u.weaponOut[slot] || u.status >= UNIT_RETREATING) return 0;
    const uint8_t* rounds = u.ammo[slot];
    // A unit without rounds in the slot can still fire from slot 0 while it has smoke.
    if (rounds[0] + rounds[1] + rounds[2] + rounds[3] == 0 && !(slot == 0 && u.smokeAmmo > 0)) return 0;
    const WeaponRec& wp = gWeapon[w];
    const int wcls = wp.weaponClass;
    const bool moveAndShoot = gPref[PREF_MOVE_SHOOT] != 0;
    if (u.justUnloaded == 1 && moveAndShoot) {
        if (IsCrewServedClass(u.unitClass) && wcls != 1) return 0;
        if (IsGuidedMissileClass(wcls)) return 0;
    }

    // The floor of 2 keeps a warhead of 0 from dividing by zero; rate of fire 12 with warhead 1
    // gives 6, not 12.
    const int warhead = wp.warhead < 2 ? 2 : wp.warhead;
    float r = static_cast<float>(u.rateOfFire) / static_cast<float>(warhead);
    if (r < 1) r = 1;
    r += static_cast<float>(u.experience / 25);
    if (r < 2) r = 2;
    // Above 6 only high experience counts: rate 20, warhead 4 and experience 110 give 5 + 4 = 9,
    // which becomes 7.
    if (r > 6)
        r = static_cast<float>(6 + (u.experience >= 100) + (u.experience >= 125) + (u.experience >= 150));
    // The rate before penalties, scaled along with r below, so that the movement penalty is a
    // share of the full rate and not of what suppression and damage left.
    float base = r;
    if (u.target == ORDER_BOMBARD && u.fireMovesUsed == 0) {
        if (IsRocketLauncherClass(u.unitClass)) {
            r *= 3;
            base *= 3;
        } else if (IsMortarClass(u.unitClass)) {
            r *= 1.5f;
            base *= 1.5f;
        } else {
            r += 1;
            base += 1;
        }
    }
    const bool lightMachineGun = wcls == 4 && wp.warhead < 2;
    // With all-round armour, suppression costs shots only for a light machine gun on a unit that
    // is pinned or worse.
    if (HasAllRoundArmour(unit)) {
        if (u.status >= UNIT_PINNED && lightMachineGun) r -= static_cast<float>(u.suppression / 5);
    } else if (!u.isAir) {
        r -= static_cast<float>(u.suppression / 5);
        if (u.status == UNIT_PINNED && lightMachineGun) r -= 1;
    }
    // Damage alone leaves at least one shot; the movement penalty comes later and can still take
    // it.
    if (u.damage > 0 && wcls != 1) {
        r -= static_cast<float>(u.damage) * 0.5f;
        if (u.damage >= u.men) r -= 2;
        if (r < 1) r = 1;
    }
    if (!ignoreMovement && u.speed > 0) {
        // Movement points spent on firing are not counted as movement.
        const int spent = u.movesUsed - u.fireMovesUsed;
        if (!IsFixedWingClass(u.unitClass) && moveAndShoot && spent > 0) {
            // Base 6 with half the speed spent loses 1.5 shots, or 1 with a stabiliser.
            const float k = u.stabiliser > 0 ? 1.0f / 3.0f : 0.5f;
            r -= base * (static_cast<float>(spent) / static_cast<float>(u.speed)) * k;
        }
    }
    if (r < 0) r = 0;
    // The fraction is dropped: 2.9 gives 2 shots.
    int n = static_cast<int>(r);

    if (IsGuidedMissileClass(wcls) && n > 0) {
        if (n > 2) n = 2;
        const int moved = u.hexesMoved;
        if (!u.isAir && moved > 0) {
            if (u.stabiliser > 0 && u.isVehicle) {
                // With stabiliser 6, moving 3 hexes leaves one shot of two, and moving 4 leaves
                // none.
                n -= 1;
                if (n > 0 && moved > u.stabiliser / 2) n -= 1;
                if (n > 0 && moved > 3) n -= 1;
            } else {
                n = 0;
            }
        }
        if (!u.isAir && u.justUnloaded == 1 && moveAndShoot) n = 0;
        if (IsHelicopterClass(u.unitClass) && moved > 0) {
            // With stabiliser 3, the first shot is lost from 4 hexes and the second from 7.
            if (n > 0 && moved > u.stabiliser) n -= 1;
            if (n > 0 && moved > 2 * u.stabiliser) n -= 1;
        }
    }
    // Replaces the computed number, even a 0, so the penalties above do not matter here.
    if (wcls == 15 && !IsRocketLauncherClass(u.unitClass) && u.unitClass != 210) n = 1;
    n -= u.fireStep;
    return static_cast<int16_t>(n < 0 ? 0 : n);
}

void CapRemainingShots(int side) {
    const int count = UnitLoopCount();
    for (int unit = 0; unit < count; ++unit) {
        UnitRec& u = gUnit[unit];
        if (!u.inUse || u.side != side || u.target == ORDER_BOMBARD) continue;
        for (int slot = 0; slot < 4; ++slot) {
            // The counter saturates at 255, so it is read unsigned: a full counter is capped too.
            const int half = ShotsAvailable(unit, slot, 1) / 2;
            if (u.weaponFired[slot] > half) u.weaponFired[slot] = static_cast<uint8_t>(half);
        }
        // Cleared only after the slot loop, because ShotsAvailable subtracts fireStep; clearing it
        // earlier would raise the cap.
        u.fireStep = 0;
        u.firedThisTurn = 0;
    }
}
