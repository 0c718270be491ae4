// Target choice of the computer's direct fire. Each enemy seen gets a score from the hit chances
// of the firer's usable slots, with bonuses for the matches the computer likes (armour against
// armour, anti-tank weapons against tanks, anything against missile carriers and ammunition
// carriers) and penalties for wasting fire on empty transports and crews.
#include "ai/targetchoice.h"

#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "rules/fire/enemyawareness.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/ranges.h"

namespace {

using deploy::InClasses;

// Ranks the possible targets of one firer and stores the winner in its target field. ScoreTarget
// filters with IsExcluded and IsPassedOver, then routes by target: aircraft, units that are no
// vehicle (split by whether firer and target have crews) and vehicles. Hit chances and ammunition
// answers come through these two pointers. Flat bonuses are mixed with hit chances, so a score is
// a ranking value and can exceed 100.
TargetHitChanceRule gHitChanceRule = ComputeHitChance;
TargetAmmoRule gAmmoRule = ChooseAmmoKind;

int HitChance(int u, int slot, int e, int d) {
    return gHitChanceRule(u, gUnit[u].weapon[slot], e, d, slot);
}

bool IsMachineGunClass(int c) {
    return InClasses(c, {4, 144, 149, 176, 177, 193, 194, 254});
}
bool IsAntiTankClass(int c) {
    return InClasses(c, {2, 3, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213});
}
bool HasHeRounds(int u, int slot) {
    return gUnit[u].ammo[slot][AMMO_HE] > 0;
}
int MaxRangeOf(int u, int slot) {
    return gWeapon[gUnit[u].weapon[slot]].maxRange;
}

// Units that can never be the unit's target.
bool IsExcluded(int u, int e) {
    const UnitRec& t = gUnit[e];
    const UnitRec& f = gUnit[u];
    if (LosAt(u, e) == 0 || t.inUse == 0 || t.side == gLoc[u].side || t.status > UNIT_ROUTED) return true;
    if (t.isOffMapKind != 0 || f.isOffMapKind != 0) return true;
    if (ai::IsWaitingReinforcement(e) || ai::IsWaitingReinforcement(u)) return true;
    return IsOffMapHex(gLoc[e].x, gLoc[e].y) != 0 || IsOffMapHex(gLoc[u].x, gLoc[u].y) != 0;
}

// Targets the choice leaves alone at this range and sweep.
bool IsPassedOver(int u, int e, int d, int sweep, bool guided) {
    // The filters loosen as sweep rises: empty soft transports beyond 2 hexes open up at sweep 8,
    // distant targets of low interest to armour and carriers at sweep 3. Class 54 stays closed
    // beyond 2 hexes at every sweep.
    const UnitRec& t = gUnit[e];
    const int te = UnitCategory(e);
    const bool empty = !ai::HasPassenger(e) && ai::HasNoWeapons(e);
    if (sweep < 8 && te == CAT_SOFT_TRANSPORT && empty && d > 2) return true;
    if (sweep < 6 && t.isAir == 0 && empty && d > 2 && t.unitClass == 56) return true;
    const int fu = UnitCategory(u);
    if (sweep < 3 && fu == CAT_ARMOUR && !guided && te != 1 && te != 2 && te != 3 && d > 5) return true;
    if (sweep < 3 && fu == CAT_CARRIER && !guided && te != 2 && te != 3 && te != 5 && d > 5) return true;
    return t.unitClass == 54 && d > 2;
}

int ScoreAircraft(int u, int e, int d) {
    int best = -1;
    for (int s = 0; s < 4; ++s) {
        // Only aircraft targets need CanWeaponEngage as well as a usable slot; with no such slot
        // the result stays -1.
        if (!ai::IsUsableSlot(u, s) || !CanWeaponEngage(u, e, s)) continue;
        const int hc = HitChance(u, s, e, d);
        if (hc > best) best = hc;
    }
    return best;
}

// A target on foot (no crew) fired at by a firer on foot.
int ScoreFootAtFoot(int u, int e, int d, bool guided) {
    int score = -1;
    const bool machineGun = IsMachineGunClass(ai::ClassOf(u));
    for (int s = 0; s < 4; ++s) {
        if (!ai::IsUsableSlot(u, s)) continue;
        const int hc = HitChance(u, s, e, d);
        // The comparison is with the running score, bonuses included: a first slot at 20 + 25 = 45
        // shuts out a later one with a hit chance of 40.
        if (hc <= score || !HasHeRounds(u, s)) continue;
        score = hc;
        const int reach = MaxRangeOf(u, s);
        const int te = UnitCategory(e);
        // The draw comes after the range and hit tests, so it is made only when they hold;
        // reordering the conditions would change the sequence of random numbers.
        if (UnitCategory(u) == CAT_INFANTRY && (te == 4 || te == 5) && d < 6 && d < reach && hc > 9 &&
            RandomBelow(99) > 60 && gUnit[e].status < 2)
            score += 25;
        if (guided && hc > 5 && d < reach && d < 30) score += 25;
        if (machineGun && hc > 9 && d < reach && d < 30) score += 25;
    }
    return score;
}

// A gun or other crewed weapon that is no vehicle, fired at by a crewed firer.
int ScoreGunByCrew(int u, int e, int d, bool guided) {
    if (gUnit[e].status >= 3) return -1;
    int score = -1;
    const bool machineGun = IsMachineGunClass(ai::ClassOf(u));
    for (int s = 0; s < 4; ++s) {
        if (!ai::IsUsableSlot(u, s)) continue;
        // Halved before the bonuses: a hit chance of 50 counts 25, or 50 when the target has a
        // guided weapon.
        const int h = HitChance(u, s, e, d) / 2;
        if (h <= score || !HasHeRounds(u, s)) continue;
        score = h;
        if (guided && h > 5) score += 25;
        if (machineGun && h > 15) score += 15;
    }
    return score;
}

int ScoreNoVehicle(int u, int e, int d, bool guided) {
    const bool targetCrewed = gUnit[e].hasCrew != 0;
    const bool firerCrewed = gUnit[u].hasCrew != 0;
    if (!targetCrewed && !firerCrewed) return ScoreFootAtFoot(u, e, d, guided);
    // No hit chance is asked for here: at 3 hexes the score is 5, or 30 for a target with a guided
    // weapon. Values below -1 are raised to -1 by ScoreTarget.
    if (!targetCrewed) return gUnit[e].status < 3 ? 8 - d + (guided ? 25 : 0) : -1;
    // Distance alone decides: 77 at 3 hexes, 0 at 10 and negative beyond.
    if (!firerCrewed) return (10 - d) * 11;
    return ScoreGunByCrew(u, e, d, guided);
}

// A soft transport's value to the armour and carriers: a little less, and never much.
int SoftTransportValue(int s) {
    // A score of 30 becomes 25, one of 60 becomes 35.
    return s - 5 > 35 ? 35 : s - 5;
}

// One slot's value against a vehicle target.
int ScoreVehicleSlot(int u, int slot, int e, int d, int sweep, bool guided) {
    const UnitRec& t = gUnit[e];
    const int hc = HitChance(u, slot, e, d);
    const bool machineGun = IsMachineGunClass(ai::ClassOf(u));
    bool able = false;
    int s = 0;
    // A poor chance leaves a token 1, so the target can still be taken when nothing better is in
    // sight. able stays false, which blocks the later bonuses except the one for passengers.
    if (hc < 10) {
        s = 1;
    } else if (IsSoftTarget(e)) {
        s = machineGun && hc > 15 ? 30 : hc;
        able = true;
    } else {
        uint8_t effective = 0;
        // The answer is read from effective, not from the return value; a slot without effective
        // ammunition drops to -1.
        gAmmoRule(u, slot, e, &effective, -1);
        able = effective != 0;
        s = able ? hc : -1;
    }
    const int te = UnitCategory(e);
    const int fu = UnitCategory(u);
    if (ai::HasPassenger(e) && s > 0 && (able || t.isApc == 0)) s += 15;
    // In the early sweeps an empty, unarmed target falls to a modest drawn value however easy the
    // hit: a chance of 80 becomes 24 plus the draw for armour, 28 plus the draw for others.
    if (s > 30 && !ai::HasPassenger(e) && ai::HasNoWeapons(e) && able && d > 4 && sweep < 4)
        s = RandomBelow(9) + (fu == CAT_ARMOUR ? 24 : 28);
    if ((fu == CAT_ARMOUR || fu == CAT_GUN) && able && s > 5) {
        // Class 0 is taken out before the category tests, so armour and guns get no bonus for it
        // here, while the anti-tank step below gives it the full 50.
        if (t.unitClass == 0) {
        } else if (te == CAT_ARMOUR && d < 30) {
            s += 50;
        } else if (te == CAT_CARRIER && d < 20) {
            s += 20;
        } else if (te == CAT_SOFT_TRANSPORT) {
            s = SoftTransportValue(s);
        }
    }
    if (fu == CAT_CARRIER && able && s > 5) {
        if (te == CAT_CARRIER && d < 20)
            s += 30;
        else if (te == CAT_SOFT_TRANSPORT)
            s = SoftTransportValue(s);
    }
    // Separate from the steps above, so bonuses add up: a firer of category gun and an anti-tank
    // class with a chance of 40 against armour at 10 hexes reaches 40 + 50 + 50 = 140.
    if (IsAntiTankClass(ai::ClassOf(u)) && s > 5 && able) {
        if (te == CAT_ARMOUR || t.unitClass == 0)
            s += 50;
        else if (te == CAT_CARRIER)
            s += 30;
        else if (te == CAT_SOFT_TRANSPORT)
            s -= 5;
    }
    if (guided && able) s += 100;
    if (t.unitClass == 56 && able) s += 50;
    // Must stay last, because it caps the sum of all bonuses, the 100 for a guided weapon
    // included.
    if (t.status > 1 && te != CAT_ARMOUR && s > 40 && sweep < 3) s = 40;
    return s;
}

int ScoreVehicle(int u, int e, int d, int sweep, bool guided) {
    // Starts at 0, not -1, so a vehicle that passes the filters still ranks above no target.
    int score = 0;
    for (int s = 0; s < 4; ++s) {
        if (!ai::IsUsableSlot(u, s)) continue;
        const int v = ScoreVehicleSlot(u, s, e, d, sweep, guided);
        if (v > score) score = v;
    }
    return score;
}

// The score of one candidate, -1 when it is none.
int ScoreTarget(int unit, int e, int sweep) {
    if (IsExcluded(unit, e)) return -1;
    const int d = UnitDistance(unit, e);
    // Asked of the target, not the firer: throughout the scoring, guided means that the enemy
    // carries such a weapon and is worth silencing.
    const bool guided = HasGuidedWeapon(e);
    if (IsPassedOver(unit, e, d, sweep, guided)) return -1;
    int score = 0;
    // Tested before isVehicle, so an aircraft takes this path whatever its vehicle flag says.
    if (gUnit[e].isAir != 0)
        score = ScoreAircraft(unit, e, d);
    else if (gUnit[e].isVehicle == 0)
        score = ScoreNoVehicle(unit, e, d, guided);
    else
        score = ScoreVehicle(unit, e, d, sweep, guided);
    return score < -1 ? -1 : score;
}

} // namespace

int ChooseComputerTarget(int unit, int sweep) {
    if (!IsUnitSlot(unit)) return -1;
    int best = -1;
    int chosen = -1;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const int score = ScoreTarget(unit, e, sweep);
        if (score > best) {
            best = score;
            chosen = e;
        }
    }
    // Written even when nothing scored, so the unit's previous order is replaced by -1.
    gUnit[unit].target = static_cast<int16_t>(chosen);
    return best;
}

TargetHitChanceRule SetTargetHitChanceRule(TargetHitChanceRule rule) {
    const TargetHitChanceRule previous = gHitChanceRule;
    gHitChanceRule = rule != nullptr ? rule : ComputeHitChance;
    return previous;
}

TargetAmmoRule SetTargetAmmoRule(TargetAmmoRule rule) {
    const TargetAmmoRule previous = gAmmoRule;
    gAmmoRule = rule != nullptr ? rule : ChooseAmmoKind;
    return previous;
}
