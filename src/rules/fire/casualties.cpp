// Casualties on soft targets: how many men fall, riders thrown off, melee at close range, a unit
// wiped out, pulling back, going to ground and taking cover, soft vehicles immobilised, and the
// shock a loss sends through the units nearby.
#include "rules/fire/casualties.h"

#include <algorithm>

#include "data/emblems.h"
#include "view/fireanimation.h"
#include "view/mapinput.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/destroy.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitmessages.h"
#include "rules/fire/morale.h"
#include "rules/fire/pullback.h"
#include "rules/fire/ranges.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/opportunityfire.h"
#include "rules/movement/takecover.h"
#include "rules/movement/transport.h"
#include "rules/movement/unitmove.h"
#include "settings/preferences.h"

namespace {

constexpr int kCrewClass = 54;
// Matched against carryOverMark in ApplySoftHit; a target carrying this mark is handled as thrown
// out of its carrier.
constexpr int kThrownOutMark = 13;
constexpr int kBurningWreck = 1467;
constexpr int kCrewLostInShallows = 1490;
constexpr int kImmobilised = 1483;

bool IsMotorcycleClass(int c) {
    return IsClassIn(c, {49, 187, 188});
}
bool IsLongRangeSuppressor(int c) {
    return IsClassIn(c, {4, 7, 45, 143, 144, 147, 149, 176, 177, 193, 194, 235, 242, 249, 254});
}
bool IsEliteCloseCombatClass(int c) {
    return IsClassIn(c,
                     {75, 79, 96, 98, 99, 100, 101, 111, 117, 141, 142, 145, 146, 229, 244, 246, 247, 250}) ||
           (c >= 83 && c <= 88);
}
bool IsMountedClass(int c) {
    return IsClassIn(c, {3, 49, 187, 188});
}

// A unit off the stored map gets 0, which the callers read as plain open ground without cover.
uint32_t HexFlags(int unit) {
    const LocRec& loc = gLoc[unit];
    return IsStoreHex(loc.x, loc.y) ? BlockAt(loc.x, loc.y).flags : 0;
}

// The floor of 1 matters because ComputeCasualties divides by this value, so a preference of 0
// must not get through.
int InfantryToughness(const UnitRec& u) {
    return std::max<int>(gPref[u.side == 1 ? PREF_INF_TOUGH1 : PREF_INF_TOUGH0], 1);
}

// A vehicle of the unit's side stands on its hex (a vehicle counts itself).
bool VehicleOfSideInHex(int unit) {
    const LocRec& at = gLoc[unit];
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& v = gUnit[j];
        if (v.inUse && v.isVehicle && v.side == gUnit[unit].side && gLoc[j].x == at.x && gLoc[j].y == at.y)
            return true;
    }
    return false;
}

// Clears the two values that make a unit easier to hit: hexesMoved picks the casualty chance in
// ComputeCasualties, and firedThisTurn halves cover there.
void GoToGround(UnitRec& u) {
    u.hexesMoved = 0;
    u.firedThisTurn = 0;
}

// Writes the scaled value directly, then passes 0 to ApplySuppression so the new level still goes
// through the common suppression path. At factor 0.8 a suppression of 50 becomes 40.
void ScaleSuppression(int unit, double factor) {
    UnitRec& u = gUnit[unit];
    u.suppression = static_cast<uint8_t>(ScaleTrunc(u.suppression, factor));
    ApplySuppression(unit, 0);
}

} // namespace

// Counts losses in two stages. S gives one certain casualty per full hundred, some of which may be
// saved; then K measured against toughness gives a number of further rolls, each with a chance set
// by movement and cover. W wears cover down. The result lies between 0 and the men present, and
// nobody is removed here: apart from a possible GoToGround the unit is left as it was.
int ComputeCasualties(int unit, int W, int K, int S) {
    if (unit < 0 || unit >= UnitLoopCount()) return 0;
    UnitRec& u = gUnit[unit];
    const uint32_t flags = HexFlags(unit);
    const bool dugIn = u.dugIn == 1;
    const int tough = InfantryToughness(u);
    int c = S / 100;
    if (W < 3 || (u.hexesMoved == 0 && !u.isVehicle) || dugIn) {
        // Integer division makes toughness work in whole hundreds: 150 counts as 1, and below 100
        // there are no saves. Toughness 100 with experience 60 gives 60, and the ceiling of 90
        // keeps some risk for the best troops.
        const int t = std::clamp((tough / 100) * u.experience, 0, 90);
        int saves = 0;
        // Starting at 1 leaves the first casualty without a saving roll, so S of 300 gives three
        // casualties and two rolls, and at least one man falls.
        for (int i = 1; i < c; ++i)
            if (RandomBelow(100) < t) ++saves;
        c -= saves;
    }
    // Widened before multiplying so that a large K cannot overflow an int.
    const long long k = static_cast<long long>(K) * 100 / tough;
    int v = 0;
    // The better cover is tested first because the values replace each other; only the trench
    // bonus below adds to them.
    if (dugIn || (flags & (HEX_BUILDING | HEX_ROUGH)))
        v = 80;
    else if ((flags & (HEX_TREES | HEX_WOOD_BUILDING | HEX_STREAM)) || VehicleOfSideInHex(unit))
        v = 40;
    if (u.firedThisTurn) v /= 2;
    if (flags & HEX_TRENCH) v += 20;
    // W removes 1, 3, 6, 10, 15 and so on from cover. A man in trees (40) hit with W of 4 keeps
    // 30, and the floor stops a large W from turning cover into a penalty.
    v = std::max(v - W * (W + 1) / 2, 0);
    // Chances are out of 1200. With k of 20 in the open they are 75 for a unit that stood still,
    // 600 after one hex and 900 after more. Cover above 30 makes the first value negative, so a
    // still unit then loses nobody in the loop.
    long long still = k * (30 - v) * 25 / 200;
    long long movedOne = k * (100 - v) * 60 / 200;
    long long movedMore = k * (100 - v) * 90 / 200;
    // The caps bind only for strong hits and depend on the terrain, so even a huge K leaves each
    // roll of a still unit at 750 in 1200 or less, and at 200 in a building.
    still =
        std::min<long long>(still, dugIn || (flags & (HEX_ROUGH | HEX_IMPASSABLE | HEX_TRENCH)) ? 500 : 750);
    if (u.experience > 85) still = std::min<long long>(still, 625);
    if (flags & HEX_BUILDING) still = std::min<long long>(still, 200);
    movedOne = std::min<long long>(movedOne, 800);
    movedMore = std::min<long long>(movedMore, 900);
    // Must run before state is read: a veteran unit that drops here is rolled as still for the
    // whole hit. Experience 90 gives a threshold of 30. Cover was already worked out, so the
    // cleared firing flag does not improve it this time.
    if (u.experience > 80 && !u.hasCrew && RandomBelow(100) < u.experience - 60) GoToGround(u);
    int state = u.hexesMoved >= 2 ? 2 : u.hexesMoved;
    // Half of k is the number of rolls, limited to the men not yet hit. If the certain casualties
    // already exceed the men, n is negative, the loop is skipped and the final clamp applies.
    const long long n = std::min<long long>(k / 2, u.men - c);
    for (long long i = 0; i < n; ++i) {
        const long long chance = state == 0 ? still : (state == 1 ? movedOne : movedMore);
        if (RandomBelow(1200) >= chance) continue;
        ++c;
        if (!u.hasCrew && RandomBelow(100) < u.experience / 2) {
            GoToGround(u);
            // Only a low W lets the men profit from dropping within the same hit; otherwise the
            // remaining rolls keep the moving chance, and going to ground helps from the next hit
            // on.
            if (W < 3) state = 0;
        }
    }
    return std::clamp<int>(c, 0, u.men);
}

// Each unit on the same side is tested by its own experience plus morale, then suppressed by an
// amount that falls with distance. A lost vehicle is felt up to 6 hexes away, other losses up to
// 4. The unit at the centre is not excluded, and its location must still be valid, so call this
// before removing it.
void SpreadMoraleShock(int unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const bool vehicle = gUnit[unit].isVehicle != 0;
    const int side = gLoc[unit].side;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& v = gUnit[j];
        if (!v.inUse || IsOffMapHex(gLoc[j].x, gLoc[j].y) || gLoc[j].side != side) continue;
        // The steadier the unit, the rarer the shock: a sum of 150 resists about half the time,
        // and 300 or more resists every time.
        if (v.experience + v.morale >= RandomBelow(300)) continue;
        const int r = UnitDistance(unit, j);
        int amount = 0;
        if (vehicle) {
            if (r <= 1)
                amount = RandomBelow(3) + 5;
            else if (r <= 3)
                amount = RandomBelow(3) + 3;
            else if (r <= 6)
                amount = RandomBelow(2) + 1;
        } else {
            if (r <= 1)
                amount = RandomBelow(2) + 2;
            else if (r <= 4)
                amount = RandomBelow(2) + 1;
        }
        if (amount > 0) ApplySuppression(j, amount);
    }
}

// Every foot unit in the hex rolls separately from 0 to n, so n is a limit for each unit and not
// for the hex. At least one man is left, so this cannot wipe a unit out; units without men are
// skipped first, which keeps men - 1 from going negative.
void InflictHexCasualties(int x, int y, int n) {
    if (!IsStoreHex(x, y) || IsOffMapHex(x, y)) return;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        UnitRec& v = gUnit[j];
        if (!v.inUse || v.men == 0 || gClassMobility[v.unitClass] != MOVE_FOOT) continue;
        if (gLoc[j].x != x || gLoc[j].y != y) continue;
        const int k = std::min<int>(RandomBelow(static_cast<int16_t>(n + 1)), v.men - 1);
        RecordCasualties(j, k);
    }
}

namespace {

// One soft hit as its steps go through it.
struct SoftHit {
    // K sets how many casualty rolls are made, W wears down cover, and S holds certain casualties
    // in hundreds. attacker is -1 when no valid unit caused the hit.
    int target, K, W, S, attacker;
    // Stays 99 without an attacker, which fails the distance limits in the later steps.
    int d;         // distance to the attacker
    bool indirect; // a bombardment, or a passenger thrown out of its carrier
    bool visible;
    bool thrownOut; // a passenger thrown out of its carrier by this turn's hit
    // Taken before the hit adds anything, so step 13 can tell how much this hit alone has shaken
    // the unit.
    int startSuppression;
    bool pulledBack; // reached the pulling-back branch
};

int AttackerClass(const SoftHit& h) {
    return IsUnitSlot(h.attacker) ? gUnit[h.attacker].unitClass : -1;
}
int AttackerCategory(const SoftHit& h) {
    return IsUnitSlot(h.attacker) ? static_cast<int>(gClassCategory[gUnit[h.attacker].unitClass]) : 0;
}

// Step 7: distance, snipers and melee change the casualties of a direct hit.
int ShapeDirectCasualties(const SoftHit& h, int G) {
    const UnitRec& t = gUnit[h.target];
    if (h.d > 3) {
        for (int i = 0; i < G; ++i)
            if (RollDie(3) == 1) --G;
        // At long range a hit of two or more is weakened again: the listed classes keep their
        // casualties and add suppression, while others may lose one more.
        if (h.d > 6 && G > 1) {
            if (IsLongRangeSuppressor(AttackerClass(h)))
                ApplySuppression(h.target, RollDie(2));
            else if (RollDie(2) == 1)
                --G;
        }
    }
    // A sniper target escapes two times in three, unless the attacker is a sniper too: then the
    // casualties stand and suppression is added. Either way the melee part is skipped.
    if (IsSniperClass(t.unitClass) && RollDie(3) != 1) {
        if (IsSniperClass(AttackerClass(h)))
            ApplySuppression(h.target, RollDie(8) + 4);
        else
            G = 0;
        return std::max(G, 0);
    }
    // Distance 0 means both units share the hex. Melee adds at most two men, one for the
    // attacker's class and one for nation or luck.
    if (h.d < 1 && AttackerCategory(h) == CAT_INFANTRY) {
        const UnitRec& a = gUnit[h.attacker];
        int added = 0;
        if (IsEliteCloseCombatClass(a.unitClass) || (a.unitClass == 118 && RollDie(3) == 1)) ++added;
        // An attacker without a valid side gets -1, which matches no nation and leaves just the
        // general roll.
        const int nation = IsSide(a.side) ? gScenario.nation[a.side] : -1;
        bool byNation = false;
        if (nation == 5 || nation == 15)
            byNation = RollDie(4) == 1;
        else if (nation == 12 || nation == 34)
            byNation = RollDie(10) == 1;
        else if (IsClassIn(nation, {7, 11, 13, 18, 30, 44, 65}))
            byNation = RollDie(6) == 1;
        // The general roll is made only when the nation roll failed. For the one in four nations
        // this gives 1/4 plus 3/4 of 1/8, about 34 percent in all.
        if (byNation || RollDie(8) == 1) ++added;
        G += added;
        if (added > 0) {
            ShowHitLine(true, false, 18, 4, "%.15s cause %d casualties to %.15s in melee", a.name, added,
                        t.name);
            DelayMs(1000);
        }
    }
    return std::max(G, 0);
}

// Step 8: crowded units and guns lose more men.
int AddCrowdingCasualties(const SoftHit& h, int G) {
    const UnitRec& t = gUnit[h.target];
    const int cat = gClassCategory[t.unitClass];
    // A hit that felled nobody must stay that way; the additions only enlarge existing losses.
    if (G <= 0) return G;
    if ((cat == CAT_GUN || cat == CAT_INFANTRY_SUPPORT) && RollDie(3) == 1) {
        ++G;
        if (RollDie(3) == 1) ++G;
        if (RollDie(3) == 1) ++G;
    }
    // Larger units are easier targets: 20 men need a roll above 50, 40 men only one above 30.
    if ((cat == CAT_GUN || cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT) && t.men > 13 &&
        RandomBelow(99) > 70 - t.men) {
        ++G;
        if (RandomBelow(99) > 66) ++G;
    }
    if (h.thrownOut && t.men > 3) {
        if (RandomBelow(99) > 66) ++G;
        if (RandomBelow(99) > 66) ++G;
    }
    return G;
}

// Step 10: the unit is wiped out.
void WipeOut(SoftHit& h) {
    UnitRec& t = gUnit[h.target];
    // The hex and the class data below are read before DestroyUnit, because the steps after it
    // still need them.
    const int x = gLoc[h.target].x, y = gLoc[h.target].y;
    EvacuateKnockedOutVehicle(h.target, 50);
    ShowHitLine(h.visible, false, 300, 22, " %.15s DESTROYED    ", t.name);
    const int mobility = gClassMobility[t.unitClass];
    const int cat = gClassCategory[t.unitClass];
    const bool motorcycle = IsMotorcycleClass(t.unitClass);
    if (mobility != MOVE_FOOT && !motorcycle) {
        PlaceUnitMarker(h.target, kBurningWreck, 3);
        KeepCursorInView();
        PlayBattleSound(4);
        DelayMs(500);
    } else {
        gLoc[h.target].icon2 = -1;
    }
    // The loss shakes the neighbours once, while the unit still stands on its hex.
    SpreadMoraleShock(h.target);
    DestroyUnit(h.target, 1, h.attacker);
    // The marker needs a slot that is still in use after DestroyUnit, so that call decides whether
    // it appears.
    if ((mobility == MOVE_BARGE || mobility == MOVE_BOAT || mobility == MOVE_AMPHIBIOUS) &&
        IsStoreHex(x, y) && BlockAt(x, y).height >= -1 && IsUnitInUse(h.target))
        PlaceUnitMarker(h.target, kCrewLostInShallows, 1);
    if (cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT || motorcycle) RemoveLoc(h.target);
}

// Step 11: a pull-back move of an infantry or support unit; false when it could not move.
bool PullBack(SoftHit& h, int R, int G) {
    // Turns the unit toward R, may worsen its status, then tries to step one hex. Facing, status
    // and suppression stay changed when the step fails; the caller then treats the unit as having
    // no way back.
    UnitRec& t = gUnit[h.target];
    LocRec& loc = gLoc[h.target];
    loc.facing = static_cast<int16_t>(R);
    t.hullAngle = static_cast<int16_t>(DirectionBearing(R));
    t.movesUsed = 0;
    // Each casualty lowers the morale threshold by 8. Morale 70 with 3 casualties gives 46, so
    // about half of such units start retreating, with 20 to 25 added suppression.
    if ((t.status == UNIT_READY || t.status == UNIT_PINNED) && RandomBelow(100) > t.morale - 8 * G) {
        t.status = UNIT_RETREATING;
        ApplySuppression(h.target, RandomBelow(6) + 6 * G + 2);
        if (RandomBelow(99) > 80) {
            t.status = UNIT_ROUTED;
            ApplySuppression(h.target, 99);
        }
    }
    // The old hex is kept because the smoke has to land where the unit came from.
    const int ox = loc.x, oy = loc.y;
    int nx = ox, ny = oy;
    StepHex(R, 1, nx, ny);
    if (!MoveUnitOneHex(nx, ny, h.target, 1, 0, 1, 0)) return false;
    if (gClassCategory[t.unitClass] == CAT_INFANTRY && RandomBelow(150) < t.experience && t.smokeAmmo > 0 &&
        t.status <= UNIT_RETREATING && loc.hidden == 0) {
        // Smoke thrown behind them covers the way back.
        --t.smokeAmmo;
        gFireSound = 21;
        AnimateWeaponFire(loc.x, loc.y, ox, oy, 1, 1500, -1);
        AddSmokeToHex(ox, oy, 75);
    }
    gStopAction = 1;
    if (loc.hidden == 0) KeepCursorInView();
    // The forced step must not count as movement, or the next hit would use the higher moving
    // chance in ComputeCasualties.
    t.hexesMoved = 0;
    t.retreatDir = static_cast<uint8_t>(R);
    gTargetReacted = 1;
    ShowHitLine(loc.hidden == 0, false, 18, 4, "%.15s PULLING BACK !!!", t.name);
    return true;
}

// Step 11: whether the hit makes the unit pull back, tests a to g in order.
bool PullBackTest(const SoftHit& h, int G) {
    const UnitRec& t = gUnit[h.target];
    const int left = t.men, s = t.suppression;
    if (G > 0 && t.damage >= left && s > t.morale / 5) return true;
    if (G > 0 && G >= left && s > t.morale / 6) return true;
    if (s >= 75 && RandomBelow(110) > std::max<int>(100, t.morale)) return true;
    // With no casualties this cannot pass. One casualty gives 4 in 12 within 14 hexes; three make
    // it certain within 34.
    if (RandomBelow(12) < 4 * G && h.d < 10 * G + 5) return true;
    if (G > 0 && t.hexesMoved && RandomBelow(99) < 20 && h.d < 99) return true;
    if (t.damage >= 3 && G > 1 && s >= 33 && RandomBelow(99) < 66) return true;
    return RandomBelow(12) == 1;
}

// Step 11: the men fall, and the unit may pull back, disperse or surrender. false when the unit
// is gone.
bool TakeCasualties(SoftHit& h, int G) {
    UnitRec& t = gUnit[h.target];
    if (G > 0) {
        RecordCasualties(h.target, G);
        RecordShotsFired(h.target, -1, static_cast<uint8_t>(std::min(G / 2, 255)), 0);
        t.shotsAtTarget = 0;
        if (t.airState != 1) SetUnitIcon(h.target);
        KeepCursorInView();
        if (h.visible) AnnounceCasualties(h.target, G);
    }
    // 99 stands for no direction to retreat in. Guns count as unable to retreat whatever the
    // direction.
    const int R = ChooseRetreatDirection(h.target);
    bool cannotRetreat = R == 99 || gClassCategory[t.unitClass] == CAT_GUN;
    if (gClassMobility[t.unitClass] == MOVE_AIR || t.airState == 1) return true;
    if (!PullBackTest(h, G)) return true;
    // A dug-in unit holds its place unless the attacker is adjacent or closer, but it still faces
    // the disperse or surrender check below.
    if (t.dugIn != 1 || h.d <= 1) {
        h.pulledBack = true;
        RecordShotsFired(h.target, -1, 1, 0);
        const int cat = gClassCategory[t.unitClass];
        const bool firerFlies =
            IsUnitSlot(gFiringUnit) && gClassMobility[gUnit[gFiringUnit].unitClass] == MOVE_AIR;
        // Bombardment, thrown-out passengers and air attack cause no pull-back move. A move that
        // fails is passed on as having no retreat.
        if (!cannotRetreat && !h.indirect && !firerFlies &&
            (cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT))
            if (!PullBack(h, R, G)) cannotRetreat = true;
    }
    return DisperseOrSurrender(h.target, h.attacker, cannotRetreat ? 1 : 0) == 0;
}

// Step 12: a soft vehicle's wheels or engine are hit.
void MaybeImmobiliseSoftVehicle(SoftHit& h, int G) {
    UnitRec& t = gUnit[h.target];
    if (!t.inUse || !t.isVehicle || !t.speed || t.isAir || t.men == 0) return;
    // Two casualties on a vehicle with damage above 2 give 23 in 100; an undamaged one without
    // casualties gives 3, and line of luck further down can still spare it.
    const int c = 5 * G + (t.damage > 2 ? 13 : 3);
    if (RandomBelow(100) >= c || gClassMobility[t.unitClass] == MOVE_BARGE || IsMotorcycleClass(t.unitClass))
        return;
    const LocRec& loc = gLoc[h.target];
    // The flags are compared as a whole, so only a hex that is water and nothing else spares the
    // vehicle.
    if (IsStoreHex(loc.x, loc.y) && BlockAt(loc.x, loc.y).flags == HEX_WATER) return;
    if (t.dugIn == 1 || (c < 5 && RandomBelow(99) > 66)) return;
    // A speed of 0 also keeps later hits from immobilising the vehicle again, since the first
    // check leaves on it.
    t.speed = 0;
    t.waterSpeed = 0;
    // Comes before the status test because that test must see the status as it is after the
    // suppression.
    SuppressIfReady(h.target, 25);
    if (t.status == UNIT_RETREATING || t.status == UNIT_ROUTED)
        EvacuateKnockedOutVehicle(h.target, 20);
    else
        t.status = UNIT_PINNED;
    PlaceUnitMarker(h.target, kImmobilised, 1);
    if (gLoc[h.target].hidden == 0) {
        KeepCursorInView();
        ShowHitLine(true, false, 18, 14, "%.15s IMMOBILISED", t.name);
        DelayMs(500);
    }
}

// This is a wider list than the cover in ComputeCasualties: fields, holes and hedgerows count
// here, while a stream counts only there.
bool IsCoverHex(uint32_t flags) {
    return flags &
           (HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_BUILDING | HEX_ROUGH | HEX_IMPASSABLE | HEX_HEDGEROW |
            HEX_TRENCH | HEX_SNOWDRIFTS | HEX_SOFT_SAND | HEX_SWAMP | HEX_WOOD_BUILDING | HEX_VOLCANIC_SAND);
}

void ReactToHit() {
    gTargetReacted = 1;
    gStopAction = 1;
}

// Step 13: the men hit the deck, may shake off part of the shock and may take cover.
void GoToGroundAfterHit(SoftHit& h, int G) {
    UnitRec& t = gUnit[h.target];
    const int cat = gClassCategory[t.unitClass];
    if (!t.inUse || t.men == 0 || (cat != CAT_INFANTRY && cat != CAT_INFANTRY_SUPPORT)) return;
    // Needs a reason to drop: suppression up by more than 5 in this hit, a casualty, or a unit
    // caught moving.
    if (!(t.suppression > h.startSuppression + 5 || G > 0 || t.hexesMoved)) return;
    if (t.airState >= 1 && t.airState <= 3) return;
    if (t.status >= UNIT_ROUTED || IsClassIn(t.unitClass, {3, 49, 150, 187, 188, 0, 182})) return;
    const int E = std::min(50, static_cast<int>(ScaleTrunc(t.experience, 0.6)));
    // Experience 70 makes E 42, so the unit drops in 2 of 5 times 42 of 120, about 14 percent. The
    // distance limit also rules out hits without an attacker.
    if (!(RollDie(5) > 3 && h.d < 30 && RandomBelow(120) < E)) return;
    const bool visible = gLoc[h.target].hidden == 0;
    ShowHitLine(visible, false, 18, 4, "%.15s hits the deck", t.name);
    t.movesUsed = SaturatingAddU8(t.movesUsed, 2);
    t.hexesMoved = 0;
    if ((RollDie(2) == 1 || RandomBelow(120) < E) && !h.indirect) {
        ReactToHit();
        if (t.suppression > 3 && h.d < 99 && RandomBelow(99) < 33) {
            // At most 3 is taken off, and the check for more than 3 keeps the unsigned value from
            // wrapping.
            t.suppression = static_cast<uint8_t>(t.suppression - (RandomBelow(3) + 1));
            ApplySuppression(h.target, 0);
        }
    }
    if (!h.indirect) {
        if (h.pulledBack) {
            const int x = gLoc[h.target].x, y = gLoc[h.target].y;
            int enemies = 0;
            const int count = UnitLoopCount();
            // After the pull-back branch, enemies in the unit's present hex get a chance to fire
            // at it. The relief below is given only when there were none.
            for (int j = 0; j < count; ++j) {
                const UnitRec& e = gUnit[j];
                if (!e.inUse || e.side == t.side || (e.status != UNIT_READY && e.status != UNIT_PINNED) ||
                    e.isAir || e.unitClass == kCrewClass || gLoc[j].x != x || gLoc[j].y != y)
                    continue;
                ++enemies;
                TryOpportunityFire(j, h.target);
            }
            if (enemies == 0 && RandomBelow(200) < t.morale / 4) ScaleSuppression(h.target, 0.8);
        } else if (RandomBelow(200) < t.morale / 2) {
            ScaleSuppression(h.target, 0.9);
        }
    }
    int J = 0;
    if (IsCoverHex(HexFlags(h.target))) {
        J = 5;
        if (AttackerCategory(h) != CAT_INFANTRY && IsUnitSlot(h.attacker) &&
            gUnit[h.attacker].status != UNIT_READY)
            J += 5;
    }
    if (IsSniperClass(t.unitClass) && !h.indirect && RollDie(3) != 1) J += 25;
    if (IsMountedClass(t.unitClass)) J = static_cast<int>(ScaleTrunc(J, 0.15));
    // Experience 80 in cover gives 40 + 5, so a roll of 1 to 44 out of 200 passes.
    if (RollDie(200) < t.experience / 2 + J && gLoc[h.target].hidden == 0) {
        ShowHitLine(true, false, 18, 5, "%.15s takes cover", t.name);
        ApplyTakeCover(h.target, 1);
        if (!h.indirect) {
            ReactToHit();
            ScaleSuppression(h.target, 0.75);
        }
    }
}

} // namespace

namespace {
SoftHitHandler gSoftHitHandler = nullptr;
} // namespace

// Returns the previous handler so the caller can put it back; null restores the built-in rule.
SoftHitHandler SetSoftHitHandler(SoftHitHandler handler) {
    SoftHitHandler previous = gSoftHitHandler;
    gSoftHitHandler = handler;
    return previous;
}

// Runs one hit through its steps in order: passengers are thrown out, casualties counted and
// adjusted, suppression applied, then the unit is wiped out or takes its losses, and a survivor
// may be immobilised or go to ground. Any step that ends the unit must end the function too, since
// later steps work on the same record.
void ApplySoftHit(int target, int K, int W, int S, int attacker) {
    // The handler replaces the whole rule and receives the arguments before any range check.
    if (gSoftHitHandler) return gSoftHitHandler(target, K, W, S, attacker);
    if (target < 0 || target >= UnitLoopCount()) return;
    UnitRec& t = gUnit[target];
    SoftHit h{};
    h.target = target;
    h.K = K;
    h.W = W;
    h.S = S;
    h.attacker = IsUnitSlot(attacker) ? attacker : -1;
    h.startSuppression = t.suppression;
    const LocRec& at = gLoc[target];
    h.d = 99;
    if (h.attacker >= 0) {
        const LocRec& from = gLoc[h.attacker];
        h.d = PointDistance(at.x, at.y, from.x, from.y);
        h.indirect = gUnit[h.attacker].target == ORDER_BOMBARD;
    }
    const uint32_t flags = HexFlags(target);
    // Passengers face double W, so cover helps them less than their carrier.
    if (t.passenger >= 0 && !(flags & HEX_WATER) && !t.isApc && !t.isAir && RandomBelow(99) > 30)
        EjectPassengers(target, 0, K, 2 * W, h.attacker);
    if (t.men == 0) return;
    // Targets that are not soft lose no men here; they can only be suppressed, with a second dose
    // within 2 hexes.
    if (!IsSoftTarget(target)) {
        if (t.suppression == 0 || t.status == UNIT_READY) SuppressIfReady(target, 10);
        if (h.d <= 2 && (t.suppression == 0 || t.status == UNIT_READY)) SuppressIfReady(target, 10);
        return;
    }
    ApplySuppression(target, 1);
    int G = ComputeCasualties(target, W, K, S);
    h.thrownOut = t.carryOverMark == kThrownOutMark;
    if (h.thrownOut) {
        // Marking the hit indirect skips the distance and melee step and the pull-back move.
        h.indirect = true;
        // Adds the remainder by three: 8 men lose 2 more, 9 men none.
        if (t.men > 2) G = t.men % 3 + G;
        if (RandomBelow(static_cast<int16_t>(t.experience)) < 15)
            G += RandomBelow(static_cast<int16_t>(K + 1));
    }
    // S of 100 or more already guarantees a casualty, so the first case covers S from 50 to 99,
    // giving one man about half the time.
    if (t.isVehicle && !t.isAir && G == 0) {
        if (!h.indirect && S >= 50) {
            if (RandomBelow(100) > 50) G = 1;
        } else if (h.indirect && t.dugIn != 1) {
            if (RandomBelow(100) > 80) G = 1;
        }
    }
    const int cat = gClassCategory[t.unitClass];
    if (!h.indirect && G > 0 && cat != CAT_GUN && cat != CAT_INFANTRY_SUPPORT)
        G = ShapeDirectCasualties(h, G);
    G = AddCrowdingCasualties(h, G);
    // Three casualties at distance 1 add 6, 6 and 3, which is 15; a single casualty adds just 2.
    ApplySuppression(target, 2 * G);
    if (G > 1) {
        ApplySuppression(target, 2 * G);
        if (h.d < 2) ApplySuppression(target, G);
    }
    h.visible = gLoc[target].hidden == 0;
    // The additions may have pushed G past the men present, hence the comparison with at least. A
    // crewed unit can also be lost outright when S exceeds 99: W of 5 gives 40 in 100.
    if (G >= t.men || (t.hasCrew && S > 99 && RandomBelow(100) < 8 * W)) {
        WipeOut(h);
        return;
    }
    if (G > 0 || t.suppression > 75) {
        if (!TakeCasualties(h, G)) return;
    }
    MaybeImmobiliseSoftVehicle(h, G);
    GoToGroundAfterHit(h, G);
}
