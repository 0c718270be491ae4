// Reactions to fire: the vehicle's turn and smoke, the foot unit's turn towards a hidden firer,
// and the widening of the op-fire filter of the unit fired on.
#include "rules/fire/reactions.h"

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitlocation.h"
#include "rules/fire/ranges.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"

namespace {

// Decides how a unit answers being fired on. A vehicle passes a chain of checks and draws before
// it turns to the firer and perhaps releases smoke, while a foot unit may turn towards a hidden
// firer. WidenOpFireFilter is separate: it stretches the unit's op-fire limits so that they take
// in the firer. The draws are made in a fixed order and stop at the first failed check, so moving
// a check changes the random sequence.
bool IsReactingStatus(int status) {
    return status == UNIT_READY || status == UNIT_PINNED || status == UNIT_RETREATING;
}

// How readily the unit reacts: its experience halved, 60 for the best.
int ReactionSkill(const UnitRec& u) {
    return u.experience > 119 ? 60 : u.experience / 2;
}

int UnitRange(int a, int b) {
    return HexRange(gLoc[a].x, gLoc[a].y, gLoc[b].x, gLoc[b].y);
}

// Turns the target towards the firer: the hull when asked, the turret always.
void FaceFirer(int target, int firer, bool hull) {
    LocRec& loc = gLoc[target];
    const LocRec& at = gLoc[firer];
    const int direction = HexDirection(nullptr, loc.x, loc.y, at.x, at.y);
    const int angle = HexBearing(loc.x, loc.y, at.x, at.y) + 17;
    UnitRec& t = gUnit[target];
    if (hull) {
        loc.facing = static_cast<int16_t>(direction);
        t.hullAngle = static_cast<int16_t>(angle);
    }
    loc.turretFacing = static_cast<int16_t>(direction);
    t.turretAngle = static_cast<int16_t>(angle);
}

bool IsReactionPair(int target, int firer) {
    const int count = UnitLoopCount();
    return target >= 0 && target < count && firer >= 0 && firer < count;
}

// Moves a limit one past the range, since a range equal to the limit also raises it: a limit of 8
// stays for range 5 and becomes 9 for range 8. The cap keeps it within a byte.
uint8_t RangeBeyond(uint8_t current, int range) {
    if (range < current) return current;
    return static_cast<uint8_t>(range + 1 > 255 ? 255 : range + 1);
}

// The business test: a vehicle busy moving is less likely to react.
bool IsTooBusy(const UnitRec& t, bool turreted) {
    // Movement times damage gives the percentage chance of being too busy, held within 5 to 90. A
    // turreted vehicle that moved 4 with stabiliser 2 and damage 1 has 5 * 3 = 15; without a
    // turret it is 8 * 5 = 40.
    int h = t.hexesMoved;
    if (!turreted && t.hexesMoved > 0) h += 2;
    if (t.hexesMoved > t.stabiliser) h += turreted ? 1 : 2;
    const int g = (turreted ? 2 : 4) + t.damage;
    long long m = static_cast<long long>(h) * g;
    if (m > 90) m = 90;
    if (m < 5) m = 5;
    return RandomBelow(100) < m;
}

// Whether the smoke dischargers fire; each draw is made only when the rule before it holds.
bool PopsSmoke(const UnitRec& t, const UnitRec& f, bool firerHidden, int b) {
    if (t.smokeDischargers == 0 || b < 2 || t.holdReaction) return false;
    if (RollDie(10) <= 7) {
        // A steady crew holds its smoke, and all four conditions are needed: little damage, enough
        // front armour, not too shaken when Pinned, and a firer that is seen or a lucky roll.
        // Rolls of 8 to 10 above skip this test.
        const bool steady = RollDie(3) >= t.damage && t.armour[LOC_FRONT_HULL][AMMO_AP] >= RollDie(5) &&
                            (t.status != UNIT_PINNED || RollDie(10) <= 4) && (!firerHidden || RollDie(3) < 2);
        if (steady) return false;
    }
    // No smoke when the firer's vision exceeds 39, or when b passes a drawn limit of at least 40.
    return !(RandomBelow(15) + 40 < b || f.vision > 39);
}

} // namespace

void ReactToFireOnVehicle(int target, int firer) {
    if (!IsReactionPair(target, firer)) return;
    UnitRec& t = gUnit[target];
    const UnitRec& f = gUnit[firer];
    const int category = gClassCategory[t.unitClass];
    if (!IsReactingStatus(t.status) || (category != CAT_ARMOUR && category != CAT_CARRIER) ||
        t.unitClass == 0 || t.isAir || t.airState == 4 || t.airState == 5)
        return;
    if (IsClassIn(f.unitClass, {44, 62, 215, 223, 253})) return;
    if (t.status == UNIT_RETREATING && RandomBelow(99) > 60) return;

    const bool turreted = gClassHasTurret[t.unitClass] && gLoc[target].icon2 != -1;
    if (IsTooBusy(t, turreted)) return;

    const bool firerHidden = gLoc[firer].hidden != 0;
    // The range less the target's damage, so a damaged vehicle reacts less readily at short range
    // and not at all once this reaches 0.
    int b = UnitRange(target, firer) - t.damage;
    if (b < 0) b = 0;
    if (firerHidden && b > 1 && RollDie(8) == 1) b /= 2;
    // For b of 20 the die has 130 sides, and experience 80 gives a skill of 40, so only a roll
    // below 40 reacts. The die is rolled before the other two tests and is used up even when they
    // fail.
    if (RollDie(static_cast<int16_t>(b / 2 + 120)) >= ReactionSkill(t) || t.status == UNIT_RETREATING ||
        b == 0)
        return;

    bool hull = false;
    // A vehicle without speed keeps its hull where it is. One without a turret turns the hull; a
    // turreted one does so on a draw below 51 or if it moved no further than its stabiliser
    // allows.
    if (t.speed > 0) hull = !(turreted && RandomBelow(99) >= 51) || t.stabiliser >= t.hexesMoved;
    FaceFirer(target, firer, hull);

    if (!PopsSmoke(t, f, firerHidden, b)) return;
    FireSmokeDischargers(target);
    // Set only when smoke is chosen; a vehicle that merely turns isn't halted and raises neither
    // flag.
    t.halted = 1;
    gStopAction = 1;
    gTargetReacted = 1;
}

void TurnTowardHiddenFirer(int target, int firer) {
    if (!IsReactionPair(target, firer)) return;
    const UnitRec& t = gUnit[target];
    if (!IsReactingStatus(t.status) || t.unitClass == 0 || t.isVehicle || t.isAir || t.airState != 0) return;
    if (IsClassIn(gUnit[firer].unitClass, {44, 62, 214, 215, 223, 253})) return;
    if (t.status == UNIT_RETREATING && RandomBelow(99) > 10) return;
    if (RandomBelow(99) > 50) return;
    const int l = UnitRange(target, firer);
    // Only a hidden firer more than one hex away gets past here, and the last draw is made only
    // for such a firer.
    if (gLoc[firer].hidden == 0 || l <= 1 || RandomBelow(99) <= 50) return;
    if (RollDie(static_cast<int16_t>(l / 2 + 120)) < ReactionSkill(t) &&
        (t.status == UNIT_READY || t.status == UNIT_PINNED))
        FaceFirer(target, firer, t.speed > 0);
}

// Limits are only ever loosened here, and a filter that isn't active is left alone. What changes
// depends on the firer: aircraft, soft vehicle, armoured vehicle, gun or infantry.
void WidenOpFireFilter(int unit, int firer, int range, int weapon) {
    if (!IsReactionPair(unit, firer)) return;
    OpFireRec& filter = gExtraBlock.opFire[unit];
    if (!filter.active) return;
    const UnitRec& f = gUnit[firer];
    if (f.isAir) {
        filter.aaaHold = 0;
        return;
    }
    if (f.isVehicle) {
        if (IsSoftTarget(firer)) {
            filter.softRange = RangeBeyond(filter.softRange, range);
            return;
        }
        const int kind = gAmmoKind;
        // An armoured firer counts only if its armour-piercing round could beat this unit's
        // weakest plate, so HE fire changes nothing.
        if ((kind == AMMO_AP || kind == AMMO_SABOT || kind == AMMO_HEAT) &&
            PenetratesWeakestArmour(weapon, range, kind, firer, unit)) {
            filter.afvRange = RangeBeyond(filter.afvRange, range);
            const uint8_t armour = f.armour[LOC_FRONT_HULL][AMMO_AP];
            // Stretches the armour band to include the firer's front hull: a band of 10 to 20
            // becomes 10 to 25 for armour 25, and stays as it is for 15.
            if (armour > filter.armourMax) filter.armourMax = armour;
            if (armour < filter.armourMin) filter.armourMin = armour;
        }
        return;
    }
    // Firers on foot of other categories leave the filter unchanged.
    const int category = gClassCategory[f.unitClass];
    if (category == CAT_GUN)
        filter.atgRange = RangeBeyond(filter.atgRange, range);
    else if (category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT)
        filter.infRange = RangeBeyond(filter.infRange, range);
}
