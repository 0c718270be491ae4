// Ammunition: the choice of kind against a target by expected value against the armour struck,
// with the crews' preferences; counting and spending rounds; and what each fire action books.
#include "rules/fire/ammunition.h"

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitlocation.h"
#include "rules/fire/penetration.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"

namespace {

// Armour location and slope entry by struck part (hull, turret, top) and face (0..4).
constexpr int kArmourRow[3][5] = {{0, 1, 3, 2, 8}, {4, 5, 7, 6, 8}, {8, 8, 8, 8, 8}};
// Faces 1 and 3 are the two sides: they share a slope entry here, although kArmourRow gives each
// side its own armour row.
constexpr int kSlopeEntry[3][5] = {{0, 1, 2, 1, 6}, {3, 4, 5, 4, 6}, {6, 6, 6, 6, 6}};
constexpr int kTopSlope = 6; // the top has no stored slope: 0 degrees

} // namespace

// Scores each loaded kind by expected value against the struck plate, then lets the crews'
// preferences overrule the best score. Every return before the scoring leaves effective at 0,
// including the direct choice of HE against a soft target.
int16_t ChooseAmmoKind(int firer, int slot, int target, uint8_t* effective, int location) {
    if (effective) *effective = 0;
    if (!IsUnitSlot(firer) || slot < 0 || slot > 3) return AMMO_NONE;
    const UnitRec& f = gUnit[firer];
    const uint8_t* rounds = f.ammo[slot];
    if (target < 0 || target >= UnitLoopCount())
        return static_cast<int16_t>(rounds[AMMO_HE] > 0 ? static_cast<int>(AMMO_HE)
                                                        : static_cast<int>(AMMO_NONE));
    const UnitRec& t = gUnit[target];
    const bool rolled = location < 0 || location > 8;
    int row = location, slopeEntry = kTopSlope;
    if (rolled) {
        int part = HIT_PART_HULL;
        int face = RollHitLocation(target, firer, &part, 0);
        row = kArmourRow[part][face];
        slopeEntry = kSlopeEntry[part][face];
    }
    const int w = f.weapon[slot];
    if (!IsWeaponSlot(w)) return AMMO_NONE;
    const WeaponRec& wp = gWeapon[w];
    if (wp.weaponClass == 26 && t.unitClass == 0 && rounds[AMMO_HEAT] > 0) return AMMO_HEAT;
    if (wp.weaponClass == 12 && !t.isAir && wp.pen[AMMO_HEAT] == 0) return AMMO_NONE;
    const bool soft = IsSoftTarget(target);
    if (soft && rounds[AMMO_HE] > 0) return AMMO_HE;
    if (soft) {
        const int category = gClassCategory[t.unitClass];
        if ((category == CAT_GUN || category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT) &&
            HasAmmoForTarget(firer, target, slot)) {
            if (slot == 0 && rounds[AMMO_HEAT] > 0) return AMMO_HEAT;
            if (rounds[AMMO_AP] > 0 && wp.pen[AMMO_AP] == 222) return AMMO_AP;
        }
    }

    const int range = UnitDistance(firer, target);
    int chosen = AMMO_NONE;
    int value[4], score[4];
    for (int k = 0; k < 4; ++k) {
        value[k] = -1;
        score[k] = -1;
        if (rounds[k] == 0) continue;
        // The first loaded kind is the fallback. Against an unarmoured target AP and SABOT get no
        // score, so a slot with only AP still returns AP, with effective at 0.
        if (chosen == AMMO_NONE) chosen = k;
        value[k] = WeaponValueAtRange(static_cast<int16_t>(w), static_cast<uint16_t>(range),
                                      static_cast<int16_t>(k));
    }
    const bool armoured = t.armour[LOC_FRONT_HULL][AMMO_HE] > 0 && t.hasCrew && !t.isAir;
    for (int k = 0; k < 4; ++k) {
        if (rounds[k] == 0 || value[k] < 0) continue;
        if (armoured) {
            // An AP round with penetration 222 is weighed against the HEAT column because
            // SettleAmmunition in armourhit.cpp turns such a round into HEAT when it hits.
            int column = wp.pen[k] == 222 ? AMMO_HEAT : k;
            long long armour = t.armour[row][column];
            if (rolled)
                armour = ApplyArmourSlope(static_cast<int>(armour),
                                          slopeEntry == kTopSlope ? 0 : t.slope[slopeEntry]);
            // The 1 added to the armour avoids a division by zero. Value 30 against armour 14
            // scores 3000 / 15 = 200; against no armour it scores 3000.
            score[k] = static_cast<int>(value[k] * 100LL / (armour + 1));
        } else if (k == AMMO_HE) {
            score[k] = 200;
        } else if (k == AMMO_HEAT) {
            score[k] = 100;
        }
    }
    int best = -1;
    for (int k = 0; k < 4; ++k) {
        if (score[k] > best) {
            best = score[k];
            chosen = k;
        }
    }

    // The crews' preferences between the kinds that score well.
    const int threshold = 135 + RandomBelow(5);
    const int frontAp = t.armour[LOC_FRONT_HULL][AMMO_AP];
    if (chosen == AMMO_SABOT && score[AMMO_AP] >= 200) {
        chosen = AMMO_AP;
    } else if (chosen == AMMO_SABOT && score[AMMO_HEAT] >= 300) {
        chosen = AMMO_HEAT;
    } else if (chosen == AMMO_HEAT && (score[AMMO_AP] >= threshold || score[AMMO_SABOT] >= threshold)) {
        if (RandomBelow(3) + 6 < frontAp) chosen = score[AMMO_AP] >= score[AMMO_SABOT] ? AMMO_AP : AMMO_SABOT;
    } else if (frontAp >= 1 && frontAp <= 13 && RandomBelow(15) + 100 <= score[AMMO_HEAT]) {
        if (!(gScenario.year < 80 && chosen == AMMO_AP && RandomBelow(99) < 85)) chosen = AMMO_HEAT;
    }
    if (chosen == AMMO_HEAT && range < 41 && gScenario.year <= 80 && frontAp < 11 && score[AMMO_AP] >= 200 &&
        RandomBelow(99) < 85)
        chosen = AMMO_AP;
    // best is the highest score of all kinds, not that of the kind finally chosen, which a
    // preference may have changed.
    if (effective && best >= 100) *effective = 1;
    return static_cast<int16_t>(chosen);
}

int16_t CountAmmoLeft(int unit, int slot, int kind) {
    if (!IsUnitSlot(unit) || slot < 0 || slot > 3 || kind > 3) return 0;
    const uint8_t* rounds = gUnit[unit].ammo[slot];
    // AMMO_NONE (9) was already turned away above as a kind over 3, so the result of
    // ChooseAmmoKind can be passed in directly and counts as 0 rounds.
    if (kind >= 0) return rounds[kind];
    return static_cast<int16_t>(rounds[0] + rounds[1] + rounds[2] + rounds[3]);
}

void SpendRound(int unit, int slot, int kind) {
    if (PreferenceInEffect(PREF_AMMO) == 0 || gNoAmmoUse) return;
    if (!IsUnitSlot(unit) || slot < 0 || slot > 3 || kind < 0 || kind > 3) return;
    uint8_t& left = gUnit[unit].ammo[slot][kind];
    if (left > 0) --left;
}

void RecordShotsFired(int unit, int slot, uint8_t count, uint8_t spend) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    UnitRec& u = gUnit[unit];
    if (slot < 0 || slot > 3) {
        for (uint8_t& fired : u.weaponFired)
            fired = SaturatingAddU8(fired, count);
        return;
    }
    if (spend) {
        u.firedThisTurn = 1;
        // While gFireOrderFired is set, neither the fire step nor the movement is charged; the
        // shots of the slot are still counted below.
        if (!gFireOrderFired) {
            u.fireStep = SaturatingAddU8(u.fireStep, count);
            ChargeFireMovement(unit, slot);
        }
    }
    u.weaponFired[slot] = SaturatingAddU8(u.weaponFired[slot], count);
}

// Units up to speed 6 pay one point per action, for at most one, two or three actions by speed
// band. Faster units pay a share of their speed until half of it has gone on firing.
void ChargeFireMovement(int unit, int slot) {
    if (!IsUnitSlot(unit)) return;
    UnitRec& u = gUnit[unit];
    if (IsClassIn(u.unitClass, {44, 223, 47, 61, 60, 10, 155, 156, 31})) return; // aircraft and off-map fire
    const LocRec& loc = gLoc[unit];
    if (IsStoreHex(loc.x, loc.y) && (BlockAt(loc.x, loc.y).flags & HEX_WATER)) return;
    int x = 0;
    if (slot >= 0 && slot < 4 && IsWeaponSlot(u.weapon[slot])) x = gWeapon[u.weapon[slot]].warhead;
    // y stands for how quickly the unit fires and ends between 2 and 9, so the division below is
    // never by zero. Rate of fire 12, warhead 3 and experience 100 give 4 + 4 = 8, which the cap
    // turns into 7; with experience 75 the sum is 7 and the cap gives 6.
    if (x < 2) x = 2;
    int y = u.rateOfFire / x;
    if (y < 1) y = 1;
    y += u.experience / 25;
    if (y < 2) y = 2;
    if (y > 6) y = u.experience >= 150 ? 9 : (u.experience >= 125 ? 8 : (u.experience >= 100 ? 7 : 6));
    const int speed = u.speed;
    int step = 0;
    if (speed == 0) {
        u.fireMovesUsed = 1;
        u.movesUsed = 1;
        return;
    }
    if (speed <= 2)
        step = u.fireMovesUsed == 0 ? 1 : 0;
    else if (speed <= 4)
        step = u.fireMovesUsed < 2 ? 1 : 0;
    else if (speed <= 6)
        step = u.fireMovesUsed < 3 ? 1 : 0;
    if (speed <= 6) {
        u.fireMovesUsed = SaturatingAddU8(u.fireMovesUsed, step);
        u.movesUsed = SaturatingAddU8(u.movesUsed, step);
        return;
    }
    // At speed 20 and y 5 the cost is 2.5. The cast drops the fraction, so each action adds 2
    // points, and after five actions fireMovesUsed is 10 and charging stops.
    if (u.fireMovesUsed >= speed / 2) return;
    // A fast unit pays part of its speed per fire action, fewer points the faster it fires.
    const long double cost = speed * 0.5L / y + 0.5L;
    // Clamped before the cast because the counters are bytes and would otherwise wrap round to a
    // small number.
    auto charged = [cost](uint8_t used) {
        long double v = used + cost;
        return static_cast<uint8_t>(v > 255 ? 255 : static_cast<int>(v));
    };
    u.movesUsed = charged(u.movesUsed);
    u.fireMovesUsed = charged(u.fireMovesUsed);
}
