// Force round a unit and the loads of strike aircraft.
#include "rules/fire/forcestrength.h"

#include "data/gamestate.h"
#include "data/units.h"
#include "rules/fire/ranges.h"

// Reads the unit, location and weapon tables to answer three planning questions and changes
// nothing, so the calls may come in any order. Each routine checks its unit number first and
// answers 0 or false for a bad one; the two that look at weapons walk the four slots and pass over
// empty ones.
int CountForceNearUnit(int u, int t, int mode) {
    if (!IsUnitSlot(u) || !IsUnitSlot(t)) return 0;
    const int side = gLoc[u].side;
    const int count = UnitLoopCount();
    int points = 0;
    for (int j = 0; j < count; ++j) {
        const UnitRec& unit = gUnit[j];
        if (!unit.inUse || unit.unitClass == 0 || gClassCategory[unit.unitClass] < CAT_GUN) continue;
        const bool own = gLoc[j].side == side;
        if (mode == 1 ? (!own || unit.status > UNIT_ROUTED) : (own || unit.status > UNIT_PINNED)) continue;
        const int d = UnitDistance(j, t);
        // Distance 1 gives 3 points, 3 gives 2, 6 gives 1 and 7 none. Unit t is not skipped, so it
        // counts too when it passes the filters.
        points += d < 2 ? 3 : d < 4 ? 2 : d < 7 ? 1 : 0;
    }
    return points;
}

bool UnitHasArmWeapon(int u) {
    if (!IsUnitSlot(u)) return false;
    const UnitRec& unit = gUnit[u];
    for (int k = 0; k < 4; ++k) {
        const int w = unit.weapon[k];
        if (IsWeaponSlot(w) && gWeapon[w].weaponClass == 16 && unit.ammo[k][AMMO_HE] > 0) return true;
    }
    return false;
}

int SumHeRounds(int u) {
    if (!IsUnitSlot(u)) return 0;
    const UnitRec& unit = gUnit[u];
    int rounds = 0;
    for (int k = 0; k < 4; ++k) {
        const int w = unit.weapon[k];
        if (!IsWeaponSlot(w)) continue;
        const WeaponRec& weapon = gWeapon[w];
        // The class test comes first: 4 HE rounds count 8 here even when the weapon reaches less
        // than 2 hexes.
        if (weapon.weaponClass == 14 || weapon.weaponClass == 15)
            rounds += 2 * unit.ammo[k][AMMO_HE];
        else if (weapon.maxRange < 2)
            rounds += unit.ammo[k][AMMO_HE];
    }
    return rounds;
}
