// Opportunity and reaction fire: the long chain of refusals by which a unit that sees an enemy
// decides whether to open fire (or, for infantry next to a vehicle, to assault it) without orders,
// the op-fire filter set on the orders screen, the weapon choices these decisions use, and the
// reaction of visible enemies to a unit that acted.
#include "rules/movement/opportunityfire.h"

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/assault.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/firewords.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/hitlocation.h"
#include "rules/fire/penetration.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/retreatphase.h"
#include "rules/movement/shots.h"

namespace {

// ---- Class lists ----
bool IsAaClass(int c) {
    return IsClassIn(c, {8, 22, 128, 181});
}
// This wider list earns the experience bonus and the final pass in RefusesAirTarget, while the
// narrower one above waives its shot and weapon limits.
bool IsAaPlusClass(int c) {
    return IsAaClass(c) || IsClassIn(c, {16, 29, 30});
}
bool IsAtGunClass(int c) {
    return IsAaClass(c) || IsClassIn(c, {6, 157, 158});
}
bool IsObserverClass(int c) {
    return IsClassIn(c, {55, 56, 57, 58, 63, 80, 81, 82, 94, 101, 150, 168, 229, 234, 243, 248});
}
bool IsInfantryAtClass(int c) {
    return IsClassIn(c, {2, 142, 146, 244});
}
bool IsMachineGunClass(int c) {
    return IsClassIn(c, {4, 144, 149, 176, 177, 193, 194});
}
// TryOpportunityFire turns these classes away only near its end, so they can still be sent into a
// close assault before that.
bool IsIndirectFireClass(int c) {
    return IsClassIn(c, {5, 200, 201, 202, 255, 38, 133, 152, 153, 137, 151, 236});
}
bool IsCloseSupportClass(int c) {
    return IsClassIn(c, {15, 17, 18, 39, 104, 106});
}
bool IsCarrierClass(int c) {
    return IsClassIn(c, {15,  23,  24,  25,  26,  27,  28,  33,  34,  39,  52,  56,
                         104, 105, 106, 108, 120, 121, 122, 123, 124, 125, 126, 127,
                         130, 136, 138, 167, 217, 219, 220, 237, 238, 239, 245, 251});
}
bool IsFootAntiTankClass(int c) {
    return IsClassIn(c, {2, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213});
}
// Units of these classes are turned away at the first step of TryOpportunityFire, before any draw
// of that chain's own rules.
bool IsFixedWingNonReactingClass(int c) {
    return IsClassIn(c, {44, 50, 61, 62, 214, 215, 223, 253});
}

// ---- Small helpers ----
bool IsCountedUnit(int u) {
    // The cast turns a negative slot into a huge number, so one comparison rejects both ends of
    // the range.
    return static_cast<unsigned>(u) < static_cast<unsigned>(UnitLoopCount());
}
int CategoryOf(const UnitRec& u) {
    return gClassCategory[u.unitClass];
}
bool IsFoot(const UnitRec& u) {
    const int c = CategoryOf(u);
    return c == CAT_INFANTRY || c == CAT_INFANTRY_SUPPORT;
}
bool IsAircraft(const UnitRec& u) {
    // This goes by the mobility of the class, not by the unit's isAir field; the rules below test
    // both, and the two must not be swapped without checking each use.
    return gClassMobility[u.unitClass] == MOVE_AIR;
}
bool IsUsableSlot(const UnitRec& u, int slot) {
    return IsWeaponSlot(u.weapon[slot]) && u.weaponActive[slot] && !u.weaponOut[slot];
}
int WeaponClassOf(int w) {
    // An empty slot answers -1, so the class lists can be asked about it without a separate test.
    return IsWeaponSlot(w) ? gWeapon[w].weaponClass : -1;
}
bool IsUnarmed(const UnitRec& u) {
    for (int s = 0; s < 4; ++s)
        if (IsWeaponSlot(u.weapon[s])) return false;
    return true;
}
bool IsBrokenStatus(const UnitRec& u) {
    return u.status >= UNIT_RETREATING;
}
bool IsHidden(int u) {
    return gLoc[u].hidden != 0;
}

// The slot of the best weapon value at the range, among usable slots whose rounds suit the target
// (and, with needShots, that have shots left this turn).
int BestSlotAtRange(int unit, int range, int target, bool needShots) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(target)) return -1;
    const UnitRec& u = gUnit[unit];
    // Starting at 0 with a strict comparison means a slot of value 0 is not chosen, and on a tie
    // the lower slot wins.
    int best = -1, bestValue = 0;
    for (int s = 0; s < 4; ++s) {
        if (!IsUsableSlot(u, s)) continue;
        const int kind = ChooseAmmoKind(unit, s, target, nullptr, -1);
        if (kind < 0 || kind >= 4) continue;
        const int w = u.weapon[s];
        // A negative range becomes huge in the cast and rules the slot out.
        if (gWeapon[w].maxRange < static_cast<unsigned>(range)) continue;
        if (needShots && ShotsAvailable(unit, s, 0) <= 0) continue;
        const int value = WeaponValueAtRange(static_cast<int16_t>(w), static_cast<uint16_t>(range),
                                             static_cast<int16_t>(kind));
        if (value > bestValue) {
            best = s;
            bestValue = value;
        }
    }
    return best;
}

// The face of the target the firer sees: 0 front, 3 rear, 1 side (the hull armour locations).
int FacedHullLocation(int firer, int target) {
    const LocRec& t = gLoc[target];
    const LocRec& f = gLoc[firer];
    // The direction is taken from the target towards the firer. Opposite directions differ by 3
    // either way, so facing 1 with direction 4 and facing 5 with direction 2 both show the rear.
    const int d = HexDirection(nullptr, t.x, t.y, f.x, f.y);
    if (d == t.facing) return LOC_FRONT_HULL;
    if (d == t.facing + 3 || d == t.facing - 3) return LOC_REAR_HULL;
    return LOC_SIDE_HULL;
}

// The hit-chance refusal against ground vehicles beyond 3 hexes, then the armour-face refusal
// beyond 20 (steps shared by both decisions). True when the shot is refused.
bool RefusesOnOdds(int firer, int w, int target, int range, int slot, int kind) {
    const UnitRec& t = gUnit[target];
    const bool groundVehicle = gClassMobility[t.unitClass] > 1 && !IsAircraft(t);
    const int chance = ComputeHitChance(firer, w, target, range, slot);
    // The limit varies from 4 to 7 and is drawn for foot targets too, so moving it behind the
    // vehicle test would shift every later draw.
    const int least = RandomBelow(4) + 4;
    if (chance < least && groundVehicle && range > 3) return true;
    if (!groundVehicle) return false;
    const int value =
        WeaponValueAtRange(static_cast<int16_t>(w), static_cast<uint16_t>(range), static_cast<int16_t>(kind));
    const int armour = t.armour[FacedHullLocation(firer, target)][AMMO_AP];
    // The draw adds 0 to 5 to the weapon value. Value 10 against armour 13 is refused on 0, 1 or
    // 2, half the time, and against 16 each time, but only beyond 20 hexes.
    return RandomBelow(6) + value < armour && range > 20;
}

// A new target is taken on only by a unit that has not fired much this turn; the order word then
// names the target. True when the switch is refused.
bool RefusesNewTarget(int firer, int target) {
    UnitRec& f = gUnit[firer];
    if (f.target != target) {
        // With fireStep 5 the draws 0 to 4 refuse, one in three; from 15 on a switch is ruled out.
        // Staying on the same target needs no draw and keeps the shot count.
        if (RandomBelow(15) < f.fireStep) return true;
        f.shotsAtTarget = 0;
    }
    f.target = static_cast<int16_t>(target);
    return false;
}

int FireOnTarget(int firer) {
    // No target is passed, so RefusesNewTarget must have put it in the order word and the caller
    // must have set gAmmoKind before this call.
    ExecuteFireOrder(firer, -1);
    return gFireOrderFired ? 1 : 0;
}

bool CanCloseAssault(int firer, int target, int range) {
    const UnitRec& f = gUnit[firer];
    const UnitRec& t = gUnit[target];
    // The draw is reached only when the tests before it hold. Suppression 2 passes on 3, 4 or 5,
    // half the time, and suppression 5 or more rules out an assault.
    return (CategoryOf(f) == CAT_INFANTRY || IsInfantryAtClass(f.unitClass)) && range < 2 &&
           f.status == UNIT_READY && !t.isAir && f.airState != 1 && RandomBelow(6) > f.suppression &&
           gClassMobility[t.unitClass] != MOVE_FOOT && t.armour[LOC_FRONT_HULL][AMMO_AP] > 0;
}

// The status rules: broken soft targets are left to the soft units, and broken units beyond 4
// hexes are let go outside the retreat phase. True when the shot is refused.
bool RefusesBrokenTarget(const UnitRec& f, const UnitRec& t, int range) {
    if (CategoryOf(t) > 2 && CategoryOf(f) < 2 && IsBrokenStatus(t)) return true;
    return gRetreatPhase == 0 && range > 4 && IsBrokenStatus(t);
}

// Whether an armoured firer must take on the ground target: the first rule that holds says so.
bool IsWorthEngaging(int firer, int target, int range, bool hidden) {
    const UnitRec& f = gUnit[firer];
    const UnitRec& t = gUnit[target];
    for (int s = 0; s < 4; ++s) {
        // A target carrying one of these weapon classes is worth a shot at any range, without
        // looking at armour or distance.
        const int cls = WeaponClassOf(t.weapon[s]);
        if (cls != 1 && IsClassIn(cls, {8, 9, 12, 13, 20, 21, 27})) return true;
    }
    for (int s = 0; s < 4; ++s) {
        const int w = t.weapon[s];
        if (!IsWeaponSlot(w) || gWeapon[w].weaponClass == 1) continue;
        // The roles are swapped here: this asks what the target's weapon could do to the firer.
        // Reaching the side armour of either hull or turret is enough to make it a threat.
        const int kind = ChooseAmmoKind(target, s, firer, nullptr, -1);
        const int v = WeaponValueAtRange(static_cast<int16_t>(w), static_cast<uint16_t>(range),
                                         static_cast<int16_t>(kind));
        const int column = kind == AMMO_HEAT ? AMMO_HEAT : AMMO_AP;
        if (v >= f.armour[LOC_SIDE_HULL][column] || v >= f.armour[LOC_SIDE_TURRET][column]) return true;
    }
    if (t.passenger >= 0) {
        // A loaded target counts when close: within 6 hexes for a hidden firer, and within a limit
        // of 9 to 13 for a visible one.
        if (hidden ? range < 7 : range < RandomBelow(5) + 10) return true;
    }
    const LocRec& at = gLoc[target];
    // A target within 4 hexes of a victory hex is engaged whatever it is.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        if (HexDistance(at.x, at.y, gScenario.vhX[i], gScenario.vhY[i]) < 5) return true;
    const int tc = CategoryOf(t);
    if (IsSoftTarget(target) || tc == CAT_CARRIER || tc == CAT_SOFT_TRANSPORT ||
        t.armour[LOC_FRONT_HULL][AMMO_AP] < 6) {
        // Soft or thinly armoured targets are taken on by distance: under 6 hexes when hidden,
        // under a drawn limit of 20 to 29 for close support classes and of 10 to 19 for the rest.
        if (hidden) {
            if (range < 6) return true;
        } else if (IsCloseSupportClass(f.unitClass)) {
            if (range < RandomBelow(10) + 20) return true;
        } else if (range < RandomBelow(10) + 10) {
            return true;
        }
    }
    return tc == CAT_ARMOUR || t.unitClass == 41 || t.unitClass == 48;
}

// The air-defence rules against an aircraft target. May move the choice to an air-defence weapon
// in slots 1..3. True when the shot is refused.
bool RefusesAirTarget(int firer, int target, int range, int hitChance, int shots, bool hidden, int& w,
                      int& slot) {
    const UnitRec& f = gUnit[firer];
    const UnitRec& t = gUnit[target];
    const int g = range;
    const int H = hitChance;
    const bool aa = IsAaClass(f.unitClass);
    const bool helicopter = IsHelicopterClass(t.unitClass);
    int wc = gWeapon[w].weaponClass;
    const int W = gWeapon[w].warhead;
    const int m = gWeapon[w].maxRange;

    if (!aa && wc != 12 && shots < 2) {
        // A weapon short of shots gets through only if all four conditions hold: an air target, a
        // hit chance of at least 4, a lucky draw, and a range within a limit of 20 to 29.
        if (!(t.isAir && H >= 4 && RandomBelow(99) > 50 && RandomBelow(10) + 20 >= g)) return true;
    }
    if (IsClassIn(t.unitClass, {62, 253}) || (t.unitClass == 50 && gScenario.year > 70)) {
        if (!aa && wc != 12) return true;
        if (W < 2 && (g > m / 2 || m < 30)) return true;
    }
    // The minimum distance grows with the warhead: warhead 5 refuses ranges under 7. Weapon class
    // 12 has its own minimum in the next test, which an attack run waives.
    if (g < W + 2 && wc != 12 && !(helicopter && (wc == 1 || wc == 19))) return true;
    if (g < gWeapon[w].minRange && !gAirAttackRun && wc == 12) return true;

    // The score starts from experience and is compared with one draw of 0 to 89. Experience 40
    // with a hit chance of 45 gives 70, so draws of 71 to 89 refuse.
    int skill = f.experience;
    if (IsAaPlusClass(f.unitClass)) skill += RandomBelow(5) + 5;
    if (H > 39) skill += 30;
    if (H < 10) skill -= RandomBelow(5) + 5;
    if (helicopter && RandomBelow(5) + 11 > g && H >= 6 && (wc == 4 || wc == 19)) {
        if (hidden)
            skill += g < 4 ? 60 : 10;
        else
            skill += 100;
    }
    if (gAirAttackRun) {
        if (f.unitClass == 16 && H > 19)
            skill += 5;
        else if (wc == 12 && H > 19 && m >= 100)
            skill += 2;
        else
            skill /= 2;
        if (t.unitClass == 214 && RandomBelow(99) > 80) skill /= 2;
    }
    if (RandomBelow(90) > skill) return true;

    if (IsClassIn(t.unitClass, {44, 60, 61, 62, 214, 223, 253}) && wc == 19) return true;
    if (W < 2 && g > 3 && !aa && wc != 12 && f.fireStep > 3 && RandomBelow(1000) > f.experience &&
        !(helicopter && g < 10))
        return true;
    // The search starts at slot 1 because slot 0 is the main weapon. The first match replaces the
    // caller's weapon, and the last test then judges the new class.
    if (!IsClassIn(wc, {4, 12, 19}) && !aa) {
        for (int s = 1; s < 4; ++s) {
            if (IsClassIn(WeaponClassOf(f.weapon[s]), {4, 12, 19})) {
                w = f.weapon[s];
                slot = s;
                wc = gWeapon[w].weaponClass;
                break;
            }
        }
    }
    // What is left must qualify by unit class, infantry category, air state or weapon class, or be
    // a class 1 weapon against a helicopter closer than 3 hexes.
    return !(IsAaPlusClass(f.unitClass) || CategoryOf(f) == CAT_INFANTRY || f.airState == 1 ||
             IsClassIn(wc, {4, 12, 19}) || (helicopter && g < 3 && wc == 1));
}

} // namespace

int PickBestWeaponAtRange(int unit, int range, int target) {
    // Shots left this turn are not asked for here, unlike in PickBestSlotAtRange, so the weapon
    // named may have none.
    const int slot = BestSlotAtRange(unit, range, target, false);
    return slot < 0 ? -1 : gUnit[unit].weapon[slot];
}

int PickBestSlotAtRange(int unit, int range, int target) {
    return BestSlotAtRange(unit, range, target, true);
}

int PickLongestRangeSlot(int unit, int target) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(target)) return -1;
    const UnitRec& u = gUnit[unit];
    // Only a hidden firer facing a hard target has its rounds checked; otherwise a slot needs just
    // ammunition and shots.
    const bool checkRounds = !IsSoftTarget(target) && IsHidden(unit);
    int best = -1, bestRange = -1;
    for (int s = 0; s < 4; ++s) {
        if (!IsUsableSlot(u, s) || CountAmmoLeft(unit, s, -1) <= 0 || ShotsAvailable(unit, s, 1) <= 0)
            continue;
        const WeaponRec& wp = gWeapon[u.weapon[s]];
        if (checkRounds) {
            const int kind = ChooseAmmoKind(unit, s, target, nullptr, -1);
            if (kind < 0 || kind > 3) continue;
            const int frontArmour = gUnit[target].armour[LOC_FRONT_HULL][AMMO_AP];
            // HE counts only if its penetration at least equals the front armour: 8 against armour
            // 10 drops the slot, however far it reaches.
            if (kind == AMMO_HE && (wp.pen[AMMO_HE] == 0 || wp.pen[AMMO_HE] < frontArmour)) continue;
            if (u.ammo[s][kind] == 0) continue;
        }
        // The longest reach wins, not the best effect, and the distance to the target is not
        // looked at, so a caller that cares must compare it itself.
        if (wp.maxRange > bestRange) {
            best = s;
            bestRange = wp.maxRange;
        }
    }
    return best;
}

int PickAirDefenceSlot(int firer, int target) {
    if (!IsUnitSlot(firer) || !IsUnitSlot(target)) return -1;
    const UnitRec& f = gUnit[firer];
    const UnitRec& t = gUnit[target];
    const int d = HexDistance(gLoc[firer].x, gLoc[firer].y, gLoc[target].x, gLoc[target].y);
    const bool attackRun = gAirAttackRun && IsAircraftClass(t.unitClass);
    int best = -1, bestRange = -1;
    for (int s = 0; s < 4; ++s) {
        if (!IsUsableSlot(f, s)) continue;
        const WeaponRec& wp = gWeapon[f.weapon[s]];
        const int cls = wp.weaponClass;
        // A class 12 weapon cannot take a target at or inside its minimum range, except when an
        // aircraft is on its attack run.
        if (cls == 12 && d <= wp.minRange && !attackRun) continue;
        bool counts = false;
        if (cls == 1 && wp.maxRange > 2 && d <= wp.maxRange && d < 11)
            counts = IsHelicopterClass(t.unitClass);
        else if (cls == 4 || cls == 12 || cls == 19)
            counts = IsAircraft(t) && !(cls == 12 && wp.warhead > 14 && t.unitClass == 50);
        if (counts && wp.maxRange > bestRange) {
            best = s;
            bestRange = wp.maxRange;
        }
    }
    return best;
}

// The answer is 1 or -1, not 0, so it must be compared with 1 rather than used as a truth value.
// Non-vehicles, air targets and soft targets pass without a look at the weapons.
int CanHurtTarget(int firer, int target) {
    if (!IsUnitSlot(firer) || !IsUnitSlot(target)) return -1;
    const UnitRec& t = gUnit[target];
    if (!t.isVehicle || t.isAir || IsSoftTarget(target)) return 1;
    const UnitRec& f = gUnit[firer];
    const int range = UnitDistance(firer, target);
    for (int s = 0; s < 4; ++s) {
        const int w = f.weapon[s];
        if (!IsWeaponSlot(w) || ShotsAvailable(firer, s, 0) <= 0) continue;
        static const int kSlotZeroKinds[] = {AMMO_HEAT, AMMO_SABOT, AMMO_AP, AMMO_HE};
        static const int kOtherKinds[] = {AMMO_AP, AMMO_HE};
        // Slot 0 is tried with all four kinds of round, the other slots with AP and HE only. The
        // first round in stock that penetrates settles it.
        const int* kinds = s == 0 ? kSlotZeroKinds : kOtherKinds;
        const int n = s == 0 ? 4 : 2;
        for (int i = 0; i < n; ++i) {
            const int k = kinds[i];
            if (f.ammo[s][k] > 0 && PenetratesWeakestArmour(w, range, k, firer, target)) return 1;
        }
    }
    return -1;
}

// The steps run in order and the first refusal ends the chain with 0; 1 means an assault was
// ordered or a shot was fired. Many steps draw random numbers, so reordering them changes both the
// odds and every later draw.
int TryOpportunityFire(int firer, int target) {
    const bool valid = IsCountedUnit(firer) && IsCountedUnit(target);
    const int r = UnitDistance(firer, target);
    const bool aircraft = valid && IsAircraft(gUnit[target]);
    // g drives nearly all the range rules and is fixed at 50 for an aircraft target during an
    // attack run. r stays the true distance and is used for the assault and for the weapon against
    // hard ground targets.
    const int g = gAirAttackRun && aircraft ? 50 : r;
    int H = ComputeBestHitChance(firer, target);

    // 1. Who may react at all.
    if (!valid) return 0;
    UnitRec& F = gUnit[firer];
    const UnitRec& T = gUnit[target];
    if (!F.inUse || !T.inUse || F.reinforceTurn != 0 || F.carrier >= 0 || F.side == T.side ||
        F.airState == 1 || F.offMapNow == 1 || IsFixedWingNonReactingClass(F.unitClass))
        return 0;
    // 2. The op-fire filter decides against ground targets.
    const OpFireRec& filter = OpFireAt(firer);
    // An active filter takes over the whole decision for ground targets. Against aircraft the
    // chain goes on, and the filter is asked again only for its hold on air defence.
    if (filter.active && !aircraft) return FilteredOpportunityFire(firer, target);
    // 3. Reach and sight.
    if (g > F.fireRange) return 0;
    if (g > gScenario.visibility) {
        // Beyond the scenario's visibility the unit's own vision must reach. Against aircraft a
        // fireControl of 100 or more lifts that limit.
        if (aircraft ? F.fireControl < 100 && g > F.vision : g > F.vision) return 0;
    }
    // 4. and 5. A weapon with shots.
    int slot = aircraft ? PickAirDefenceSlot(firer, target) : PickLongestRangeSlot(firer, target);
    if (slot < 0) return 0;
    int w = F.weapon[slot];
    int shots = ShotsAvailable(firer, slot, 0);
    // Having no shots left is let through at one hex or less, where step 12 may still order an
    // assault, and against aircraft, where RefusesAirTarget judges the count.
    if (shots < 1 && g > 1 && !aircraft) return 0;
    // 6. Broken targets.
    if (RefusesBrokenTarget(F, T, g)) return 0;
    // 7. and 8. Hidden units keep their cover.
    const bool hidden = IsHidden(firer);
    if (hidden && IsAtGunClass(F.unitClass) && IsFoot(T) && g > 6) return 0;
    if (hidden && IsObserverClass(F.unitClass) && g > 1) return 0;
    // A hidden unit on a delay or defend mission keeps quiet about aircraft beyond 4 hexes through
    // turn 14, unless it is on the air-defence list or the aircraft is one of three classes.
    if (aircraft && hidden && IsSide(F.side) && gScenario.turn < 15 && g > 4) {
        const int mission = gScenario.mission[F.side];
        if ((mission == MISSION_DELAY || mission == MISSION_DEFEND) &&
            !(IsAaPlusClass(F.unitClass) || IsClassIn(T.unitClass, {47, 60, 61})))
            return 0;
    }
    // 9. Poor odds against aircraft.
    if (aircraft) {
        if (gWeapon[w].weaponClass == 12) {
            const int least = IsClassIn(T.unitClass, {50, 204}) ? 20 : 10;
            // The least chance is 10 to 14, or 20 to 24 for the two classes named. Poor odds still
            // pass when the last draw is 10 or less, 11 times in 99.
            if (H < RandomBelow(5) + least && RandomBelow(99) > 10) return 0;
        } else if (H < RandomBelow(5) + 3 && RandomBelow(10) + 10 < g && RandomBelow(99) > 10) {
            return 0;
        }
    }
    // 10. Crews.
    if (T.unitClass == 54 && RandomBelow(5) + 5 < g) return 0;
    // 11. Armour engages only what is worth it.
    bool mustEngage = false;
    if (CategoryOf(F) == CAT_ARMOUR && !aircraft) {
        mustEngage = IsWorthEngaging(firer, target, g, hidden);
        if (!mustEngage) return 0;
    }
    // 12. Infantry next to a vehicle assaults it.
    if (CanCloseAssault(firer, target, r)) {
        AssaultUnit(firer, target, 0);
        return 1;
    }
    // 13. A hidden unit shoots at hard targets only with good odds.
    const bool hard = !IsSoftTarget(target);
    if (hard && hidden && g >= 2) {
        // s2 serves this test alone; the slot that fires is chosen again in step 21. Without a
        // slot that has shots and some value at the range, the unit stays hidden.
        const int s2 = PickBestSlotAtRange(firer, g, target);
        if (s2 < 0) return 0;
        if (!mustEngage) {
            const int chance = ComputeHitChance(firer, F.weapon[s2], target, g, s2);
            if (chance < RandomBelow(8) + 40) return 0;
        }
    }
    // 14. Soft vehicles without passengers.
    if (T.isVehicle == 1 && !T.isAir && !hard && T.passenger < 0 &&
        !((IsHelicopterClass(T.unitClass) && g < 2) || mustEngage)) {
        if (hidden) {
            if (IsMachineGunClass(F.unitClass)) {
                if (H < 20 && RandomBelow(3) + 7 < g) return 0;
            } else if (RandomBelow(10) + 50 > H || RandomBelow(3) + 3 < g) {
                return 0;
            }
        } else if (IsUnarmed(T) && g >= 2) {
            // The limit drawn is 1 or 2, so an unarmed vehicle at 2 hexes is shot at half the time
            // if the hit chance is 20 or more, and at 3 hexes not at all.
            if (H < 20 || RandomBelow(2) + 1 < g) return 0;
        }
    }
    // 15. to 17. Long and poor shots.
    bool pastOdds = false;
    if ((T.isAir || aircraft) && (H > 9 || (!hidden && RandomBelow(5) + 6 > g) || g <= 3)) {
        pastOdds = true;
    } else {
        if (H <= 0) return 0;
        shots = ShotsAvailable(firer, slot, 0);
        if (((!hidden && g < 9) || (hidden && g < 4)) && !T.isVehicle && !F.hasCrew) pastOdds = true;
    }
    if (!pastOdds) {
        const int a = RollDie(3);
        const int b = RollDie(3);
        if (a + b + 16 < g && F.isVehicle && IsFoot(T)) {
            if (IsCarrierClass(F.unitClass)) {
                if ((IsClassIn(F.unitClass, {15, 39, 104, 106}) || T.unitClass == 18) && g < 31 && H >= 5 &&
                    RandomBelow(99) > 50)
                    H = 99;
                if (H < RandomBelow(8) + 8 && RandomBelow(5) + 15 < g) return 0;
            } else {
                if (IsFootAntiTankClass(T.unitClass) && H < 10 && g > 20) return 0;
                if (H < RandomBelow(10) + 15 && RandomBelow(3) + 10 < g) return 0;
            }
        }
        if (T.isAir && H > 0) {
            const bool passes =
                (IsHelicopterClass(T.unitClass) && g < 11) || H >= 6 || RandomBelow(11) + 11 > g;
            if (!passes && RandomBelow(99) > 50) return 0;
        } else if (T.isVehicle && g > 5 && H < 6) {
            if (RandomBelow(99) > 33) return 0;
        } else if (g > 15 && H < 6) {
            if (RandomBelow(99) > 50) return 0;
        }
    }
    // 18. and 19. Hidden infantry keeps its rifles off vehicles; the filter may hold air defence.
    if (hidden && IsFoot(F) && gWeapon[w].weaponClass == 1 && T.isVehicle && g > 1) return 0;
    if (filter.active && filter.aaaHold && aircraft) return 0;
    // 20. Air defence.
    if (aircraft && RefusesAirTarget(firer, target, g, H, shots, hidden, w, slot)) return 0;
    // 21. and 22. The weapon against a hard ground target; no indirect fire.
    if (hard && !aircraft) {
        // The earlier slot was picked for reach. Against armour it is replaced by the one with the
        // best value at the true distance, and -1 is caught by the weapon test below.
        slot = BestSlotAtRange(firer, r, target, false);
        w = slot < 0 ? -1 : F.weapon[slot];
    }
    if (!IsWeaponSlot(w) || gWeapon[w].maxRange < g) return 0;
    if (IsIndirectFireClass(F.unitClass)) return 0;
    // A standing bombardment or smoke order lives in the same field as the target, so this must
    // come before RefusesNewTarget, which would overwrite it.
    if (F.target == ORDER_BOMBARD || F.target == ORDER_SMOKE) return 0;
    // 23. The ammunition kind.
    int kind = AMMO_HE;
    if (gClassMobility[T.unitClass] > 1 && !aircraft) {
        if (F.weapon[0] == w)
            kind = ChooseAmmoKind(firer, 0, target, nullptr, -1);
        else if (gWeapon[w].pen[AMMO_AP] > 0)
            kind = AMMO_AP;
    }
    // A kind outside 0 to 3 falls back to HE, so the byte stored next and the odds test get a real
    // ammunition column.
    if (kind < 0 || kind > 3) kind = AMMO_HE;
    gAmmoKind = static_cast<uint8_t>(kind);
    // 24. to 27.
    if (RefusesOnOdds(firer, w, target, g, slot, kind)) return 0;
    if (RefusesNewTarget(firer, target)) return 0;
    if (CanHurtTarget(firer, target) < 1) return 0;
    return FireOnTarget(firer);
}

// This repeats only the slot check. In use, side, carrier and off-map state are taken as tested,
// as TryOpportunityFire does before it hands over.
int FilteredOpportunityFire(int firer, int target) {
    if (!IsCountedUnit(firer) || !IsCountedUnit(target)) return 0;
    const UnitRec& F = gUnit[firer];
    const UnitRec& T = gUnit[target];
    const OpFireRec& filter = OpFireAt(firer);
    const int r = UnitDistance(firer, target);
    const LocRec& at = gLoc[target];
    // Both overwatch coordinates must be at least 1; otherwise h is -1 and no target counts as
    // inside the circle.
    const int h = filter.overwatchX >= 1 && filter.overwatchY >= 1
                      ? HexDistance(filter.overwatchX, filter.overwatchY, at.x, at.y)
                      : -1;
    const bool inCircle = h >= 0 && h <= filter.radius;

    const int slot = PickLongestRangeSlot(firer, target);
    if (slot < 0) return 0;
    const int w = F.weapon[slot];
    if (ShotsAvailable(firer, slot, 0) < 1 && r > 1) return 0;
    if (F.target == ORDER_BOMBARD || F.target == ORDER_SMOKE || F.target == ORDER_CLUSTER) return 0;
    if (RefusesBrokenTarget(F, T, r)) return 0;
    if (r > gScenario.visibility && r > F.vision) return 0;
    // CanCloseAssault is evaluated first, so its suppression draw is used up even when the
    // filter's vehicle range then forbids the assault.
    if (CanCloseAssault(firer, target, r) && filter.afvRange >= r) {
        AssaultUnit(firer, target, 0);
        return 1;
    }

    const bool hard = !IsSoftTarget(target);
    const int frontArmour = T.armour[LOC_FRONT_HULL][AMMO_AP];
    bool engage = false;
    // A hard target outside the armour band gets no vehicle rule at all: with limits 5 and 12,
    // front armour 14 leaves engage false. Inside the band, either the range or the circle can
    // allow the shot.
    if (hard && frontArmour >= filter.armourMin && frontArmour <= filter.armourMax) {
        engage = (filter.afvRange >= r || (inCircle && filter.circleAfv)) &&
                 PickBestSlotAtRange(firer, r, target) >= 0;
    } else if (!hard && T.isVehicle) {
        engage = filter.softRange >= r || (inCircle && filter.circleSoft);
    } else if (IsFoot(T)) {
        engage = filter.infRange >= r || (inCircle && filter.circleInf);
    } else if (!hard) {
        bool antiTank = IsClassIn(T.unitClass, {2, 6, 8, 157, 206, 207, 208, 209, 212, 213});
        // A soft target that is neither vehicle nor foot must prove to be anti-tank, by its unit
        // class or by any one weapon it carries, before the filter's ranges apply.
        for (int s = 0; s < 4 && !antiTank; ++s)
            antiTank = IsClassIn(WeaponClassOf(T.weapon[s]), {13, 20, 21, 27});
        if (antiTank) engage = filter.atgRange >= r || (inCircle && filter.circleAtg);
    }
    // A target in the same hex is fired on whatever the filter says.
    if (!engage && r != 0) return 0;

    int kind;
    if (gClassMobility[T.unitClass] < 2 || slot != 0)
        kind = gClassMobility[T.unitClass] >= 2 && gWeapon[w].pen[AMMO_AP] > 0 ? AMMO_AP : AMMO_HE;
    else
        kind = ChooseAmmoKind(firer, 0, target, nullptr, -1);
    if (kind < 0 || kind > 3) kind = AMMO_HE;
    gAmmoKind = static_cast<uint8_t>(kind);

    if (RefusesOnOdds(firer, w, target, r, slot, kind)) return 0;
    if (RefusesNewTarget(firer, target)) return 0;
    return FireOnTarget(firer);
}

void TriggerReactionFire(int unit) {
    if (!IsCountedUnit(unit) || IsHidden(unit)) return;
    const UnitRec& u = gUnit[unit];
    // The reach within which enemies may react is drawn once for all of them: 10 to 13 hexes for a
    // vehicle, 3 to 5 for others.
    int reach;
    if (u.isVehicle) {
        reach = 10;
        if (RandomBelow(99) > 50) reach += RandomBelow(4);
    } else {
        reach = 3;
        if (RandomBelow(99) > 70) ++reach;
        if (RandomBelow(99) > 70) ++reach;
    }
    const int count = UnitLoopCount();
    for (int i = 0; i < count; ++i) {
        const UnitRec& e = gUnit[i];
        const LocRec& at = gLoc[i];
        // Hidden enemies are passed over, so this reaction does not reveal them. Those worse than
        // pinned, without men or off the map are left out too.
        if (!e.inUse || e.men == 0 || e.side == u.side || e.status > UNIT_PINNED || at.hidden != 0 ||
            at.x < 0 || at.y < 0)
            continue;
        const int range = LineOfSightRange(i, unit, VisibilityRange(i));
        if (range > reach) continue;
        // A pinned enemy goes on only with a draw of 30 or less, 31 times in 100, and must then
        // still pass the draws below.
        if (e.status == UNIT_PINNED && RandomBelow(100) > 30) continue;
        if (range < 2) {
            // At less than 2 hexes one draw decides, 39 in 100, and the distance rules below are
            // skipped.
            if (RandomBelow(100) > 60) TryOpportunityFire(i, unit);
            continue;
        }
        if (!u.isVehicle && RandomBelow(100) > 50 && range >= reach / 2) continue;
        // With reach 10, an enemy at 4 hexes tries to fire 29 times in 100 and one at 5 hexes 9
        // times. TryOpportunityFire may still refuse.
        if (RandomBelow(100) > (range < reach / 2 ? 70 : 90)) TryOpportunityFire(i, unit);
    }
}
