// The hit chance of one shot. The base value comes from the weapon's accuracy at the range and
// the firer's optics, then quality, size and cover, aim, leaders, guidance, movement of both
// units, suppression, aircraft and water terms scale it; every fractional factor is applied to
// the integer value and truncated at once, in the order written here. The base value runs in
// thousandths of a percent (64-bit, as the products can be large for damaged records).
#include "rules/fire/hitchance.h"

#include <algorithm>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitlocation.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"

namespace {

// Everything in this mask is also in kConcealing, so a motionless target on foot in such a hex can
// be shrunk twice in the size step, once for cover and once for concealment.
constexpr uint32_t kSolidCover = HEX_BUILDING | HEX_IMPASSABLE | HEX_HEDGEROW | HEX_TRENCH | HEX_ROUGH;
constexpr uint32_t kConcealing = HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_BUILDING | HEX_ROUGH |
                                 HEX_IMPASSABLE | HEX_HEDGEROW | HEX_TRENCH | HEX_WOOD_BUILDING;

// Null for a unit outside the map storage, so callers must test the pointer before they read flags
// or height.
const BlockRec* UnitBlock(int u) {
    const LocRec& loc = gLoc[u];
    return IsStoreHex(loc.x, loc.y) ? &BlockAt(loc.x, loc.y) : nullptr;
}

// The command rating of a leader record for the firer's kind; 0 for a missing leader.
int LeaderRating(int leader, int category) {
    // Leader records are indexed within the unit range, which is why a headquarters' unit number
    // can be passed here directly.
    if (!IsUnitSlot(leader)) return 0;
    const LeaderRec& l = gLeader[leader];
    if (category == CAT_GUN) return l.artCommand;
    if (category == CAT_ARMOUR || category == CAT_CARRIER) return l.armCommand;
    return l.infCommand;
}

// The target's movement as the chance sees it: fast aircraft by speed, helicopters double.
int TargetMovement(const UnitRec& t) {
    // These classes ignore hexes moved and return 32 to 35, above the cap of 30 that holds for
    // everyone else. Later tests such as t > 30 therefore pick out exactly this group.
    if (IsClassIn(t.unitClass, {44, 214, 223, 253, 62, 60, 61, 50, 47})) {
        if (t.speed < 5) return 32;
        if (t.speed <= 6) return 33;
        if (t.speed <= 8) return 34;
        return 35;
    }
    // A helicopter that moved 12 hexes counts as 24; one that moved 20 would count as 40 and is
    // cut to 30.
    int moved = t.hexesMoved;
    if (IsHelicopterClass(t.unitClass) && moved > 0) moved *= 2;
    return std::min(moved, 30);
}

// Each call truncates, so merging or reordering factors changes results: 13 scaled by 0.75 twice
// gives 9 and then 6, while a single 0.5625 gives 7.
void Scale(long long& b, double factor) {
    b = ScaleTrunc(b, factor);
}

} // namespace

int32_t AccuracyAtRange(int weapon, int range) {
    if (!IsWeaponSlot(weapon)) return -4;
    const WeaponRec& wp = gWeapon[weapon];
    const int cls = wp.weaponClass;
    int minRange = wp.minRange;
    // In an air attack run these classes are judged at their maximum range with no minimum, so
    // neither range code below can reject them.
    if (gAirAttackRun && IsClassIn(cls, {12, 16, 17, 27})) {
        range = wp.maxRange;
        minRange = 0;
    }
    if (range > wp.maxRange) return -2;
    // Accuracy is held in tenths of a hex to match the range times ten below. Small arms with
    // accuracy 20 start at 200 and have 160 left beyond 4 hexes and 128 beyond 8.
    long long v = wp.accuracy * 10;
    if (wp.warhead == 1) { // small arms lose accuracy with range
        if (range > 4) v = ScaleTrunc(v, 0.8);
        if (range > 8) v = ScaleTrunc(v, 0.8);
    }
    if (gAirAttackRun && IsClassIn(cls, {16, 17, 27})) v += 15;
    // Besides ending hopeless cases, this keeps the division by v in the curve below from dividing
    // by zero.
    if (v < 1) return 0;
    if (cls == 11 && wp.maxRange <= 1) return static_cast<int32_t>(v);
    if (IsGuidedWeaponClass(cls)) {
        if (range < minRange) return -3;
        // Guided weapons skip the range curve. With accuracy 80 and minimum range 5, range 7 gives
        // 200 and any range from 10 to the maximum gives 400.
        return static_cast<int32_t>(range < 2 * minRange ? v / 4 : v / 2);
    }
    const long long tenth = range * 10LL;
    // Two straight lines meet at 250, where range equals accuracy. For accuracy 20 and maximum
    // range 60, without the small-arms loss, range 10 gives 370, range 20 gives 250, range 40
    // gives 130 and range 60 gives 10.
    if (v < tenth) {
        long long d = wp.maxRange * 10LL - v;
        if (d < 1) d = 10;
        v = 250 - ((tenth - v) * 240) / d;
    } else {
        v = ((v - tenth) * 240) / v + 250;
    }
    return static_cast<int32_t>(v);
}

int SizeFactor(int z, int target) {
    static const int kFactor[10] = {3, 4, 5, 6, 10, 15, 25, 50, 75, 125}; // z -7 .. 2
    // Values below the table share its lowest entry, while values above it grow by 30 a step
    // without limit: z 5 gives 240. A vehicle at z 1 gets 100 instead of the table's 75.
    if (z < -7) z = -7;
    if (z >= 3) return 180 + 30 * (z - 3);
    if (z == 1 && IsUnitSlot(target) && gUnit[target].isVehicle) return 100;
    return kFactor[z + 7];
}

int16_t ScaleHitForVisibility(int chance) {
    if (gScenario.visibility <= 6) chance = static_cast<int>(ScaleTrunc(chance, 0.75));
    return static_cast<int16_t>(std::clamp(chance, 1, 99));
}

// The running value B passes through the numbered steps and becomes a percentage only near the
// end, where late bonuses work on c in whole points. Besides its arguments the result depends on
// gAmmoKind, gClusterBurst, gAirAttackRun and gHitPreview, so callers must set these first.
// Outside a preview it draws random numbers, and two calls with the same input can differ.
int16_t ComputeHitChance(int firer, int weapon, int target, int range, int slot) {
    // 1. Validation.
    if (!IsUnitSlot(firer) || !IsUnitSlot(target) || !IsWeaponSlot(weapon)) return -9;
    const UnitRec& F = gUnit[firer];
    if (F.status > UNIT_PINNED) return -9;
    const UnitRec& T = gUnit[target];
    const LocRec& targetLoc = gLoc[target];
    const LocRec& firerLoc = gLoc[firer];
    if (IsOffMapHex(targetLoc.x, targetLoc.y) && !gAirAttackRun) return -8;
    if (!CanWeaponEngage(firer, target, slot)) return 0;
    const WeaponRec& W = gWeapon[weapon];
    const int wcls = W.weaponClass;

    // 2. Firer and weapon terms.
    bool shortArms = false, longArms = false, longHeavy = false;
    if (wcls == 1) {
        // The two range tests exclude each other, so a small arm is short, long or neither;
        // longHeavy is the stronger part of the long group. These flags feed the close-range
        // bonuses of the base value.
        shortArms = W.maxRange < 4 && W.kill[AMMO_HE] > 4;
        longArms = W.kill[AMMO_HE] > 1 && W.maxRange > 3;
        longHeavy = longArms && W.kill[AMMO_HE] > 2;
    }
    const int firerCategory = gClassCategory[F.unitClass];
    const int ownRating = LeaderRating(F.leader, firerCategory);
    const int hqRating =
        LeaderRating(IsFormSlot(F.formation) ? gForm[F.formation].hqUnit : -1, firerCategory);
    const int E = F.experience;
    const int S = F.suppression;
    // The listed classes count as stationary however far they flew, so they avoid the penalties
    // for firing on the move and collect the bonuses for m == 0.
    const int m = IsClassIn(F.unitClass, {44, 223, 253, 214, 215, 62}) ? 0 : F.hexesMoved;
    const int t = TargetMovement(T);
    // Range 0 is treated as 1 from here on, in the accuracy curve as well.
    const int R = std::max(range, 1);
    // One field carries two facts: 100 or more marks radar, tested further down, and the remainder
    // is the fire-control value. A record of 112 is radar with f 12.
    int f = F.fireControl % 100;
    int r = F.rangeFinder;
    if (wcls == 24) {
        f += m == 0 ? 4 : 2;
        r += m == 0 ? 4 : 2;
    }
    if (m == 0) f += 1;
    // This working copy only moves range thresholds in later steps. The base value reads the
    // weapon record itself, so changes to a never alter it directly.
    int a = W.accuracy;
    const int w = W.warhead;
    const bool atgm = IsAtgmWeaponClass(wcls);
    if (m == 0 && !atgm) a += 2;
    const bool launcherMark = w > 1 && IsClassIn(wcls, {2, 3, 26}) && T.isVehicle && W.maxRange > 3 &&
                              W.maxRange < 30 && W.pen[AMMO_AP] == 222 && W.accuracy < 11;
    if (gClassMobility[T.unitClass] == MOVE_AIR && T.altitude > 0 &&
        !IsClassIn(F.unitClass, {8, 181, 22, 128, 29}) && wcls != 12) {
        // Only air-defence weapons track an aircraft in flight.
        f = 0;
        // A class 4 weapon with warhead 2 and a at 42 keeps 21 against a slow aircraft at altitude
        // 1, then 10 if that aircraft moved more than 20 hexes and R exceeds 2. Other classes
        // reaching this block drop to 1.
        a = T.altitude > 1 ? a / 4 : a / 2;
        if (T.speed > 8) a /= 2;
        if (wcls == 4 && w < 3) {
            if (T.speed > 8 || T.altitude > 1) a = 1;
            if (T.hexesMoved > 20 && R > 2) a /= 2;
        } else if (wcls != 4) {
            a = 1;
        }
        a = std::max(a, 1);
    }
    // Each hex moved costs a missile 5 points of a, or 3 from an air unit: 30 becomes 10 after 4
    // hexes on the ground.
    if (atgm && m > 0) a = std::max(a - (F.isAir ? 3 : 5) * m, 0);

    // 3. Base value.
    const bool indirect = F.canIndirect && !gAirAttackRun;
    // A target value above 1000 stands for an order on a hex. It fixes aim at 100 and skips the
    // leader bonus, the long-range cut and the visibility scaling.
    const bool hexOrder = F.target > 1000;
    const bool heShot = gAmmoKind == AMMO_HE;
    bool guided = false;
    long long B = AccuracyAtRange(weapon, R);
    if (heShot || (gAmmoKind == AMMO_AP && gClusterBurst)) {
        // The negative range codes must be caught before any bonus is added, or a bonus could lift
        // them into a valid value.
        if (B < 0) return -20;
        if (!F.canIndirect && (shortArms || longArms) && R < 11) {
            // At this stage one point of B is a tenth of a percent. Short arms at range 3 gain 10,
            // 5 and 15, which is 3 percent before quality and size are applied.
            B += R < 6 ? 10 : 5;
            if (shortArms || longHeavy) {
                if (R < 4) B += 5;
                if (R < 2) B += 5;
            }
            if (shortArms && !longHeavy && R < 4) B += 15;
        }
        // Crowded targets are easier to hit with direct HE: 20 men add 35.
        if (heShot && T.men > 13 && !F.canIndirect) B += 5 * (T.men - 13);
        if (wcls == 1) {
            if (R > 5) B -= 6;
            if (R > 8) B -= 5;
            B = std::max(B, 0LL);
        }
        if (!indirect) {
            if (IsGuidedWeaponClass(wcls)) {
                B += 2 * f + 2 * r;
                if (wcls == 16) B += 35;
                if (wcls == 17) B += 40;
                if (wcls == 27) B += 30;
                guided = true;
            } else if (a * 2 + f + w + 5 < R && !T.isAir) {
                // Both cuts can apply. With a 20, f 5 and w 5 the first starts beyond range 55,
                // where the second already holds because its limit is 40.
                Scale(B, 0.7);
                if (R > w * 4 + 20) Scale(B, 0.7);
            } else {
                B += f;
                // The close-range factors stack: warhead 3 at range 1 takes all three, warhead 2
                // at range 1 only the first two.
                if (R < 3 * w) Scale(B, 1.2);
                if (R < w + 1) Scale(B, 1.5);
                if (R < 2 && w > 2) Scale(B, 1.5);
            }
        } else {
            // Indirect HE discards the value built so far, so range decides only whether the
            // weapon reaches. The guided flag also stays false on this path, even for a guided
            // weapon class.
            B = T.isVehicle ? 2 * T.size + 130 : 100;
        }
    } else {
        if (B < 0) return -30;
        if (IsGuidedWeaponClass(wcls)) {
            B += 5 * f;
            guided = true;
        } else {
            B += f;
        }
    }

    // 4. Scaling and quality.
    B *= 100;
    // Experience 65 is neutral. A base of 250 becomes 25000, or 25 percent, and experience 78
    // lifts it to 30000.
    B = B * E / 65;
    // Quality q comes from one of two sources: a low roll takes the firer's experience, or the
    // headquarters' rating if that beats its own leader's; a high roll takes the own leader's
    // rating, which is 0 without a leader. A preview uses the second source.
    const int roll = gHitPreview ? 99 : RandomBelow(100);
    int q = E;
    if (roll < 50) {
        if (hqRating > ownRating) q = hqRating;
    } else {
        q = ownRating;
    }
    q += F.shotsAtTarget;

    // 5.
    if (atgm && F.shotsAtTarget > 1) Scale(B, 0.75);
    // The loss of one rangefinder point for moving comes after the base value, so it affects aim
    // and later terms but not the guided HE bonus above.
    if (m > 0) r = std::max(r - 1, 0);
    const int s = F.stabiliser;
    int z = T.size;

    // 6. Size and cover.
    const BlockRec* targetBlock = UnitBlock(target);
    const BlockRec* firerBlock = UnitBlock(firer);
    const uint32_t tf = targetBlock ? targetBlock->flags : 0;
    const bool targetOffMap = IsOffMapHex(targetLoc.x, targetLoc.y);
    const bool targetDugIn = T.dugIn == 1;
    // Vehicles under indirect or missile fire, or at range 1, also enter this branch, but the
    // inner test excludes them. They keep their plain size with no reduction for cover.
    if (T.unitClass == 0 || indirect || R < 2 || !T.isVehicle || T.isAir || targetOffMap || atgm) {
        if (!T.isVehicle && !T.isAir && !targetOffMap) {
            if (!T.hasCrew) {
                if (IsClassIn(T.unitClass, {45, 235, 242, 249, 143, 147, 164, 63, 229, 243})) z -= 1;
                if (T.experience >= 91 && !indirect)
                    z -= 1;
                else if (T.experience < 60)
                    z += 1;
                if (t > 2) z += 1;
            }
            if (!targetDugIn && !(tf & kSolidCover)) {
                if (tf & (HEX_TREES | HEX_WOOD_BUILDING | HEX_STREAM)) z -= 1;
            } else if (T.unitClass == 0) {
                if (tf & kSolidCover) z -= 1;
            } else {
                // Example: a dug-in, crewless target of size 0 and experience 70 that neither
                // fired nor moved, in a trench hex at range 8 against direct fire with warhead 1,
                // loses 3, 1 and 2. Its z of -6 gives a factor of 4 percent.
                z -= (!T.firedThisTurn && !T.hasCrew) ? 3 : 2;
                if (R > 2 && !indirect && w < 3) z -= 1;
            }
            if (t == 0 && (tf & kConcealing)) z -= (R > 3 && !indirect) ? 2 : 1;
            if (t > 0 && (tf & (HEX_PAVED_ROAD | HEX_STONE_BRIDGE | HEX_MUD | HEX_SWAMP))) z += 1;
            const bool machineGun =
                IsClassIn(F.unitClass, {4, 176, 177, 194, 254, 149, 193, 144, 0}) || (wcls == 5 && w == 1);
            if (machineGun && wcls != 1 && t > 1) z += 2;
        }
    } else {
        // Cover and terrain are separate steps, so a stationary vehicle in a building hex loses 2.
        // A moving one that is not dug in loses only the terrain point.
        if (IsInCover(target, firer)) z -= 1;
        bool above = targetBlock && firerBlock && targetBlock->height > firerBlock->height + 1;
        if ((tf & (HEX_TREES | HEX_WOOD_BUILDING | HEX_BUILDING | HEX_STREAM)) || above) z -= 1;
    }
    const int sizeFactor = SizeFactor(z, target);

    // 7. Aim.
    const int n = F.target == target ? F.shotsAtTarget : 0;
    int A;
    if (n > 2 || guided) {
        A = 100;
    } else {
        A = n == 2 ? 66 : 33;
        if (R <= r && m <= s) A += (n == 2 ? 4 : 7) + (R <= r / 2 ? 5 : 0);
    }
    if (wcls == 1 && A < 50 && R < 6) A = 50;
    if (hexOrder) A = 100;
    // Raises add up in the order of the calls but stop at 80, and aim already at 80 or more is
    // untouched. A first shot with r 4, f 1 and R 8, both units still, goes from 33 to 38 and then
    // 58.
    auto raiseAim = [&A](bool holds, int add) {
        if (A < 80 && holds) A = std::min(A + add, 80);
    };
    raiseAim(R <= 4 * r && m < 2, 5);
    raiseAim(R <= 2 * r && m <= s, R <= r ? 40 : 20);
    raiseAim(R <= 2 * f && m <= s, R <= f ? 30 : 15);
    raiseAim(R <= 4 * f && m == 0, (R <= 2 * f ? 10 : 5) + (R <= f ? 10 : 0));
    if (A < 70 && R <= r && R <= f && m <= s) A = 70;
    if (r > 19 && R <= 3 * r && A < 50) A = 50;
    if (guided) A = 100;
    if (wcls == 24 && R <= 3 * r && A < 50 && m <= s) A = 50;
    A = std::clamp(A, 1, 100);
    // Size and aim are percentages with a truncating division after each: 30000 at size 50 and aim
    // 80 becomes 15000 and then 12000.
    B = ((sizeFactor * B) / 100 * A) / 100;

    // 8. Leader bonus.
    if (!hexOrder && !T.isAir && B < 75000) {
        const bool softTarget = !T.isVehicle && T.unitClass != 0 && gClassCategory[T.unitClass] != CAT_GUN;
        const bool steady = m <= s;
        if (softTarget) {
            const long long per = steady ? 4000 : 2000;
            // Range and fire control help independently here: with q 65 and a steady firer inside
            // both ranges, the gain is 8 percent.
            if (R <= r) B += q * per / 65;
            if (R <= f && f > 0) B += q * per / 65;
        } else {
            // Vehicles, guns and class 0 gain far more. With q 65, f 10, R 5 and r at least 5, a
            // steady firer gets 20000 for range, then 5000, 7000 and 5000 for fire control, 37
            // percent together before the cap.
            if (R <= r)
                B += q * (steady ? 20000LL : 10000LL) / 65;
            else if (R <= ScaleTrunc(r, 1.5))
                B += q * (steady ? 15000LL : 5000LL) / 65;
            else if (R <= 2 * r) {
                if (steady) B += q * 10000LL / 65;
            } else if (R <= ScaleTrunc(r, 2.5)) {
                if (steady) B += q * 5000LL / 65;
            }
            if (R <= 2 * f && f > 0) {
                if (steady) B += q * 5000LL / 65;
                if (R <= f) {
                    B += (f / 5 + 5) * q * 1000LL / 65;
                    if (R <= f / 2 && steady) B += q * 5000LL / 65;
                }
            }
        }
        B = std::min(B, 75000LL);
    }

    // 9. Guided-shot terms.
    if (guided) {
        if (F.status != UNIT_READY) Scale(B, F.isVehicle ? 0.75 : 0.66);
        if (R > W.accuracy) Scale(B, 0.75);
    }
    if ((guided || wcls == 24) && t == 0)
        B += (T.unitClass == 0 && F.status == UNIT_READY && m == 0) ? 20000 : 5000;
    if (guided && !gHitPreview) {
        // Suppression counts twice: it widens the first roll, making failure likelier, and it
        // raises the chance that a failure costs 0.45 instead of 0.75. A preview skips these rolls
        // and the 90 percent cap with them.
        if (RandomBelow(static_cast<int16_t>(2 * S + 155)) > q) Scale(B, RandomBelow(100) < S ? 0.45 : 0.75);
        if (RandomBelow(155) > q) Scale(B, 0.8);
        B = std::min(B, 90000LL);
    }

    // 10. Long range, unguided.
    const bool radar = F.fireControl >= 100;
    if (!guided && !hexOrder && a + 4 * r + w + f < R) {
        if (!T.isAir) {
            Scale(B, 0.75);
            if (2 * a + 6 * r + 2 * w + 2 * f < R) Scale(B, 0.75);
        } else if (T.speed > 8 || T.altitude > 1) {
            Scale(B, radar ? 0.6 : 0.3);
        }
    }

    // 11. Air targets.
    if (T.isAir) {
        int firerEw = F.ew;
        if (!guided && !radar && !atgm && T.altitude > 0) {
            Scale(B, 0.5);
            if (t > 30) Scale(B, 0.5);
            if (t > 60) Scale(B, 0.5);
            if (T.altitude > 1) Scale(B, 0.5);
        }
        if (radar && !atgm) {
            B += f / 2;
            if (!guided) {
                if (t > 60) Scale(B, 0.8);
                if (T.altitude > 1) Scale(B, 0.8);
            }
        }
        if (T.altitude == 0) B += f + 15;
        if (guided && !atgm) {
            if (radar) {
                if (T.altitude < 2) {
                    Scale(B, 0.8);
                    if (R > 40) Scale(B, 0.8);
                }
                if (R < 20) Scale(B, 0.9);
                if (R < 10) Scale(B, 0.9);
            } else {
                // Without radar, resistance to jamming comes from the weapon instead of the firer:
                // accuracy 45 counts as 3.
                firerEw = W.accuracy / 15;
            }
        }
        if ((radar || guided) && !atgm && T.ew > firerEw) {
            // A lead of one level costs a fifth; beyond that the value is divided by the lead, so
            // a lead of 3 leaves a third.
            int d = T.ew - firerEw;
            if (d == 1)
                Scale(B, 0.8);
            else
                B /= d;
        }
    }

    // 12.-14. Vehicle targets, unguided.
    if (T.isVehicle && T.status > UNIT_PINNED && R > 10 && !guided) Scale(B, 0.7);
    if (T.isVehicle && t > 0 && !guided) {
        if (!hexOrder) {
            B = std::max(B + t * (R * t > f ? -25 : -15), 1LL);
            if (a + 5 * f + 5 < R) Scale(B, 0.9);
            if (2 * a + 15 * f + 10 < R) B /= 2;
            if (launcherMark && R > 2) {
                // These cuts stack. At range 12 against a vehicle with t 4, and with 2f + 2r below
                // 12, all four apply and leave a little over a quarter.
                Scale(B, 0.75);
                if (R > 4 && 2 * f + 2 * r < R) Scale(B, 0.75);
                if (t > 3 || R > 10) Scale(B, 0.75);
                if (R > 10 && 2 * f + 2 * r < R) Scale(B, 0.66);
            }
            B = std::max(B, 1LL);
        } else {
            Scale(B, 0.75);
        }
    }
    if (launcherMark && t == 0 && R > 10 && 2 * f + 2 * r < R) Scale(B, 0.75);

    // 15. Anti-tank guided missiles.
    if (atgm) {
        const int minRange = W.minRange;
        // The favourable band lies between twice the minimum range and half the accuracy: minimum
        // 3 and accuracy 80 give ranges 7 to 40. There a ready, steady firer gains 45 percent
        // against a still vehicle and 20 against a moving one.
        if (m <= s && F.status == UNIT_READY && 2 * minRange < R && R <= W.accuracy / 2 && T.isVehicle) {
            B += t == 0 ? 45000 : 20000;
            if (firerLoc.hidden == 1) B += 5000;
        }
        if (R < minRange)
            B = 0;
        else if (R <= minRange + 3)
            Scale(B, 0.5);
        if (t > 3 && R > 20) {
            Scale(B, 0.9);
            B = std::min(B, 75000LL);
            if (R > 90) Scale(B, 0.9);
            if (t > 10) Scale(B, 0.9);
            if (t > 20) Scale(B, 0.9);
        }
        if (t > 3 && R <= minRange + 10) Scale(B, 0.8);
    }

    // 16. Random swing.
    if (!gHitPreview) {
        if (!hexOrder) {
            // The roll widens with range, so the same quality loses a tenth more often at long
            // range. The gain needs q above 60.
            const int16_t spread = static_cast<int16_t>(std::min(R + 50, 32767));
            if (RandomBelow(spread) > q)
                Scale(B, 0.9);
            else if (RandomBelow(spread) < q - 60)
                Scale(B, 1.1);
        } else if (RandomBelow(110) < q) {
            Scale(B, 1.1);
        }
    }

    // 17.-23.
    if (S == 0 && !hexOrder) B += 5000;
    if (F.unitClass == 44 || F.unitClass == 223) {
        if (R < 2 * a)
            Scale(B, 1.25);
        else if (gAirAttackRun)
            B += 5000;
    }
    // Each suppression point costs 2 percent of the value, or 4 for anti-tank missiles, and at
    // least 1 percent remains: suppression 10 leaves 80 or 60 percent.
    B = B * std::max(1, 100 - (atgm ? 4 : 2) * S) / 100;
    if (m > 0 && !F.isAir) {
        if (guided)
            Scale(B, 0.7);
        else
            B = B * std::clamp((s + 4) * 8 + 50 - 5 * m, 5, 90) / 100;
    }
    if (IsHelicopterClass(F.unitClass) && m > 0 && guided)
        B = B * std::clamp(s * 8 + 50 - 5 * m, 5, 100) / 100;
    if (T.isAir) {
        if (atgm) {
            // The divisions multiply: a target with t above 20 leaves one sixty-fourth.
            B /= 2;
            if (t > 5) B /= 2;
            if (t > 10) B /= 2;
            if (t > 15) B /= 2;
            if (t > 20) B /= 4;
        } else if (wcls != 12 && wcls != 4) {
            Scale(B, 0.7);
            if (R > 6 * s || R > 30) B /= 2;
            if (T.hexesMoved > F.stabiliser) B /= 2;
        }
    }
    // A ground firer in a water hex without bridge or road keeps half if its speed is 0, otherwise
    // a fifth, or a tenth for guided shots.
    if (!F.isAir && firerBlock && !IsOffMapHex(firerLoc.x, firerLoc.y) && (firerBlock->flags & HEX_WATER) &&
        !(firerBlock->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD))) {
        if (F.speed == 0) {
            B /= 2;
        } else {
            B /= 5;
            if (guided) B /= 2;
        }
    }
    if (gAmmoKind == AMMO_HEAT && !guided && R > 2 * w + r + 20) Scale(B, 0.75);
    if (T.unitClass == 134 && R > 2) Scale(B, 0.25);

    // 24. The chance.
    const int hitPercent = IsSide(F.side) ? gPref[PREF_HIT0 + F.side] : 100;
    // Here thousandths become whole percent: 42500 with a side preference of 80 gives 34.
    long long c = B * hitPercent / 100 / 1000;
    if (R < 2 && c < q / 3) c = q / 3 + RandomBelow(4);
    if (c >= 100)
        c = 99;
    else
        c = std::max<long long>(c, F.shotsAtTarget + 2);
    if (!guided) c = std::clamp<long long>(c, 1, 100 - R / 5 < 1 ? 1 : 100 - R / 5);

    // 25.-28. Bonuses of warheads, machine guns and snipers at close range.
    const bool noAircraft = !F.isAir && !T.isAir;
    const int targetCategory = gClassCategory[T.unitClass];
    if (w > 3 && R < 22 && c < 2 * w + 10 && !gClusterBurst && !IsClassIn(wcls, {8, 9, 18}) && m == 0 &&
        heShot && noAircraft) {
        int k;
        if (targetDugIn && !hexOrder)
            k = ((w - 3) * 2 + (7 - R / 3) + 2 * w) / 3;
        else if (targetDugIn)
            k = (4 * w - 6) / 3;
        else
            k = (w - 3) * 3 + (7 - R / 3) + 2 * w;
        k += 3 * T.size;
        if (targetCategory == CAT_GUN || R < 6) k += 5;
        if (R < 3) k += 10;
        if ((targetCategory == CAT_INFANTRY || (targetCategory == CAT_INFANTRY_SUPPORT && !targetDugIn)) &&
            t > 1)
            k += 3 * t;
        // The bonus and the result share the ceiling 2w + 10. Warhead 8 at range 12 against still
        // infantry of size 0 works out at 34, is cut to 26 and lifts c from 10 to 26; if the
        // target is dug in, it is 9 and c becomes 19.
        k = std::max(std::min(k, 2 * w + 10), 1);
        c = std::min<long long>(std::max<long long>(c + k, 5), 2 * w + 10);
    }
    const bool machineGun =
        IsClassIn(F.unitClass, {4, 144, 194, 254, 149, 176, 193, 177, 7}) || (wcls == 5 && w == 1);
    if (R < 16 && machineGun && !targetDugIn && m == 0 && wcls != 1 && noAircraft) {
        int g = 10;
        if (R < 11) g += 6;
        if (R < 6) g += 5;
        g = std::min(g, 15);
        const bool onFoot = targetCategory == CAT_INFANTRY || targetCategory == CAT_INFANTRY_SUPPORT;
        if (onFoot && t > 1) c += 2 * t;
        if (R < 12)
            c = std::max<long long>(c, 10);
        else if (R < 6)
            c = std::max<long long>(c, 15);
        else
            c = std::max<long long>(c, 5);
        // Concealment also pulls down a chance that was higher before this block: the ceiling is
        // 17 below range 11 and 12 from there to range 15.
        if (onFoot && (tf & kConcealing)) c = std::min<long long>(c, g + 2);
    }
    if (R < 12 && IsSniperClass(F.unitClass) && m == 0 && F.status == UNIT_READY && wcls == 1 && w == 1 &&
        W.accuracy > 19 && noAircraft) {
        if (T.unitClass == 134)
            c += T.size;
        else if (!targetDugIn)
            c += T.size + 15;
        else
            c += T.size + 3;
    }
    if (R < 3 && m == 0 && F.status == UNIT_READY && T.unitClass == 0 && noAircraft) c += 5;

    // 29.-31. Submerged and waterborne targets, visibility, fast aircraft.
    if (T.airState == 5) c = ScaleTrunc(c, 0.33);
    if (!T.isAir && (tf & HEX_WATER) && R > 10) {
        if (!((tf & HEX_STONE_BRIDGE) && !(tf & HEX_WOOD_BRIDGE))) c = ScaleTrunc(c, 0.66);
        if (T.airState == 5) c = 1;
    }
    if (!hexOrder && !(radar && T.isAir)) {
        // The clamp keeps the narrowing to int from changing the value. The halving that follows
        // can reach 0, which the final clamp lifts back to 1.
        c = ScaleHitForVisibility(static_cast<int>(std::clamp<long long>(c, -32768, 32767)));
        if (gScenario.visibility < 31 && ((F.isAir && F.hexesMoved > 5) || (T.isAir && T.hexesMoved > 3)))
            c /= 2;
    }
    return static_cast<int16_t>(std::clamp<long long>(c, 1, 99));
}

int16_t ComputeBestHitChance(int unit, int target) {
    if (!IsUnitSlot(unit) || target < 0 || target >= UnitLoopCount()) return 0;
    const int range = UnitDistance(unit, target);
    const UnitRec& u = gUnit[unit];
    // Starting from 0 means the negative codes of ComputeHitChance can never win. Outside a
    // preview each usable slot makes its own random draws, so the best slot can change from call
    // to call.
    int best = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int w = u.weapon[slot];
        if (!IsWeaponSlot(w) || u.weaponOut[slot] || !u.weaponActive[slot]) continue;
        if (!CanWeaponEngage(unit, target, slot) || !HasAmmoForTarget(unit, target, slot)) continue;
        best = std::max<int>(best, ComputeHitChance(unit, w, target, range, slot));
    }
    return static_cast<int16_t>(best);
}
