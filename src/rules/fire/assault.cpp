// Close assault: a foot unit closes in on an adjacent vehicle, or loses its nerve, fires instead,
// or is beaten off by the passengers it throws out; the assault destroys the vehicle, immobilises
// it or fails. A unit that turns back may take a casualty and fall back a hex in panic.
#include "rules/fire/assault.h"

#include <algorithm>

#include "rules/fire/reactionfire.h"
#include "data/battlestate.h"
#include "data/emblems.h"
#include "view/fireanimation.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/destroy.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/firewords.h"
#include "rules/fire/hitmessages.h"
#include "rules/fire/morale.h"
#include "rules/fire/pullback.h"
#include "rules/fire/shellburst.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/transport.h"
#include "rules/movement/unitmove.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

constexpr int kDemolitionChargeClass = 25;
constexpr int kFlameWeaponClass = 8;
constexpr int kCannonWeaponClass = 2;
constexpr int kFortificationClass = 0;
constexpr int kCrewClass = 54;
// The direction ChooseRetreatDirection gives when there is no hex to fall back to;
// FallBackFromAssault then lets the unit disperse or surrender.
constexpr int kNoWayBack = 99;
// Matched against the unit's own oobNation for the will to go in, but against the scenario nation
// of its side for the strength.
constexpr int kHardyNation = 5; // its infantry always goes in, and harder
constexpr int kArtilleryChance = 33;
constexpr int kPassengerSprite = 1561;
constexpr int kBurningWreck = 1467;
constexpr int kImmobilisedMarker = 1483;
constexpr int kSmokeSprite = 1500;
constexpr int kSmokeSound = 21;
constexpr int kExplosionSound = 4;
constexpr int kThrownSmoke = 75;

// These classes may assault whatever their category and skip the nerve test of steps 15 to 17, but
// in step 19 they may choose to shoot instead.
bool IsInfantryAtClass(int c) {
    return IsClassIn(c, {2, 142, 146, 165, 244});
}
bool IsAssaultEngineerClass(int c) {
    return IsClassIn(c, {20, 140, 141, 145, 166, 170, 171, 174, 195, 250});
}
bool IsForwardObserverClass(int c) {
    return IsClassIn(c, {63, 229, 243});
}
bool IsCrewOrObserverClass(int c) {
    return c == kCrewClass || c == 55 || IsForwardObserverClass(c);
}

// 1 for a side the computer plays: no one is there to read its notices.
bool IsComputerSide(int side) {
    // The value 3 matches whichever side is asked about.
    return gComputerSide == side || gComputerSide == 3;
}

void Reveal(int unit) {
    gLoc[unit].hidden = 0;
}
// RandomBelow(10) below the odds reveals the unit.
void MaybeReveal(int unit, int odds) {
    if (RandomBelow(10) < odds) Reveal(unit);
}

// The clamp comes before the narrowing: 40000 cast straight to int16_t would turn negative.
// Negative bounds become 0.
int16_t DrawBelow(long long n) {
    return RandomBelow(static_cast<int16_t>(std::clamp<long long>(n, 0, 32767)));
}

// A line on the cleared message panel in colour 14; the caller refreshes and waits.
void StartMessage() {
    ClearMessagePanel();
    gCurrentPane = PANE_MESSAGE;
    gTextBackground = -1;
    gTextColour = 14;
}

// What the attacker's weapons in slots 1..3 can do against the target's side armour g.
struct AssaultMeans {
    // hasAT and canKill each spare the attacker a cut of a quarter in CommitmentChance; flame adds
    // to its will as well.
    bool hasAT = false, canKill = false, flame = false;
};

// Each slot is judged by the first branch that fits, so a weapon with AP rounds left is weighed on
// AP alone, even if its HEAT would go deeper. Slot 0 is left out; the results of the other slots
// add up.
AssaultMeans WeighWeapons(const UnitRec& a, const UnitRec& t, int e, int g) {
    AssaultMeans m;
    const bool open = e == 0;
    for (int k = 1; k < 4; ++k) {
        if (!IsWeaponSlot(a.weapon[k])) continue;
        const WeaponRec& w = gWeapon[a.weapon[k]];
        if (w.pen[AMMO_AP] > 0 && a.ammo[k][AMMO_AP] > 0) {
            m.hasAT = true;
            if (w.pen[AMMO_AP] > g || open) m.canKill = true;
        } else if (w.pen[AMMO_HEAT] > 0 && a.ammo[k][AMMO_HEAT] > 0) {
            m.hasAT = true;
            if (w.pen[AMMO_HEAT] > g || open) m.canKill = true;
        } else if (w.weaponClass == kFlameWeaponClass) {
            m.hasAT = m.canKill = m.flame = true;
        } else if (w.weaponClass == kCannonWeaponClass && w.maxRange < 2 && w.warhead > 2 &&
                   w.pen[AMMO_HE] > 0 && a.ammo[k][AMMO_HE] > 0 &&
                   RollDie(static_cast<int16_t>(g + 1)) == 1) {
            // Reached only on a roll of 1 on a die of g + 1 sides: with side armour 3 that is one
            // chance in four. A failed roll drops through to the open-top or fortification case
            // below. Here penetration equal to the armour is enough, where AP and HEAT must exceed
            // it.
            m.hasAT = true;
            if (w.pen[AMMO_HE] >= g) m.canKill = true;
        } else if (open || t.unitClass == kFortificationClass) {
            // Against an open top or a fortification, a weapon that fitted no case above still
            // counts fully.
            m.hasAT = m.canKill = true;
        }
    }
    return m;
}

// The chance A in 100 that the attacker goes through with it. Kept signed and never below 0: a
// broken attacker has no will to go in, it is not fearless.
int CommitmentChance(int attacker, int target, int D, bool open, const AssaultMeans& m) {
    const UnitRec& a = gUnit[attacker];
    const UnitRec& t = gUnit[target];
    // Example: morale 90, experience 90 and suppression 20 give 80. For a plain unit in the open
    // facing a closed, ready vehicle the factor 1.2 makes 96; with no anti-tank means it drops to
    // 72, and being unable to kill either brings it to 54.
    long long A = (a.morale + a.experience) / 2 - a.suppression / 2;
    if (a.dugIn && D > 0) A += 60;
    if (IsInfantryAtClass(a.unitClass) || IsAssaultEngineerClass(a.unitClass) || open || m.flame) A += 10;
    if (gLoc[attacker].hidden) A = ScaleTrunc(A, 1.1);
    // The last branch takes a target that is ready but open or facing flame, as well as one in
    // some other unready state such as pinned.
    if (open || t.status != UNIT_READY || m.flame) {
        if (t.status == UNIT_RETREATING)
            A = ScaleTrunc(A, 1.4);
        else if (t.status == UNIT_ROUTED)
            A = ScaleTrunc(A, 1.6);
        else
            A = ScaleTrunc(A, 1.1);
    }
    A = ScaleTrunc(A, 1.2);
    if (!m.hasAT) A = ScaleTrunc(A, 0.75);
    if (!m.canKill) A = ScaleTrunc(A, 0.75);
    A = std::max(0LL, A);
    // The floor comes after all the cuts, so heavy suppression or poor weapons cannot bring this
    // nation below 95.
    if (a.oobNation == kHardyNation) A = std::max(95LL, A);
    // Set last so that it overrides everything above; 999 is beyond any roll of 100, so against a
    // fortification the attacker never fails a roll against A.
    if (t.unitClass == kFortificationClass) A = 999;
    return static_cast<int>(A);
}

// The assault called off: shaken, maybe seen, maybe falling back.
void CallOffAssault(int attacker, int target, int A) {
    // Losses deepen the shock: with damage 3 the suppression is 16 to 25. A was worked out before
    // this, so the roll to fall back below does not feel it.
    ApplySuppression(attacker, RandomBelow(10) + 2 * gUnit[attacker].damage + 10);
    MaybeReveal(attacker, 4);
    gStopAction = 1;
    if (RollDie(100) > A) FallBackFromAssault(attacker, 1, target);
}

// The attacker falters under fire: shaken, maybe seen, maybe falling back.
void FalterInAssault(int attacker, int target, int A) {
    // Between 10 and 19 whatever the losses, unlike a called-off assault.
    ApplySuppression(attacker, RandomBelow(10) + 10);
    MaybeReveal(attacker, 4);
    if (RollDie(100) > A) FallBackFromAssault(attacker, 1, target);
    gStopAction = 1;
}

// The target's passengers are thrown out; true when they beat the assault off.
bool PassengersBeatAssaultOff(int attacker, int target, int D) {
    // Q is the attacker's fire on the passengers. Example: 8 men with damage 2 count as 6; an HE
    // kill value of 4 in slot 0 makes 24; hidden in the target's own hex makes 72. The kill value
    // handed to EjectPassengers is then 5 * 8 + 72 + 5 = 117.
    UnitRec& a = gUnit[attacker];
    const LocRec& al = gLoc[attacker];
    const LocRec& tl = gLoc[target];
    long long Q = a.men;
    if (a.men > a.damage) Q = ScaleTrunc(Q, 0.75);
    if (IsWeaponSlot(a.weapon[0])) Q *= gWeapon[a.weapon[0]].kill[AMMO_HE];
    if (D == 0 && al.hidden) Q *= 3;
    if (a.men <= a.damage || IsCrewOrObserverClass(a.unitClass)) Q = ScaleTrunc(Q, 0.4);
    // The attacker's hex is tested with IsStoreHex before BlockAt reads it. With no passengers, or
    // an attacker in water, nobody is thrown out and the assault goes on.
    if (gUnit[target].passenger < 0 || !IsStoreHex(al.x, al.y) || BlockAt(al.x, al.y).flags == HEX_WATER)
        return false;
    gFireSound = static_cast<uint8_t>(RandomBelow(99) < 33 ? 66 : 61 + RandomBelow(5));
    AnimateWeaponFire(al.x, al.y, tl.x, tl.y, 1, kPassengerSprite, -1);
    // Capped at the largest int16_t value, since the product with the weapon's kill value is
    // worked out in 64 bits.
    const long long kill = std::min<long long>(5LL * a.men + Q + 5, 32767);
    const int u = EjectPassengers(target, 0, static_cast<int>(kill), a.men + 35, attacker);
    if (!IsUnitSlot(u)) return false;
    UnitRec& p = gUnit[u];
    if (p.men > 0 && p.status == UNIT_READY) ApplySuppression(u, RandomBelow(8) + 4);
    // Only a unit without a crew of its own that is still in use can beat the assault off.
    if (p.hasCrew != 0 || !p.inUse) return false;
    // Example: 10 passengers without losses against 8 men succeed when a draw below 38 comes out
    // under 10. If that fails, one number on a die of 12 gives them a second chance.
    if (!(DrawBelow(a.men + p.damage + 30) < p.men || RollDie(12) == 5)) return false;
    StartMessage();
    PrintTextAt(16, 16, "INFANTRY ASSAULT ABORTED");
    RefreshScreen();
    ApplySuppression(attacker, RandomBelow(10) + 10);
    // Success steadies passengers who were badly shaken, by 2.
    if (p.suppression >= 9) ApplySuppression(u, -2);
    MaybeReveal(attacker, 5);
    gStopAction = 1;
    WaitMessageDelay();
    gTextColour = 10;
    return true;
}

// The weapon the attacker closes in with: the slot taken (-1 none), its kind and warhead, and the
// strength P it gives.
struct AssaultWeapon {
    // The defaults stand when no weapon qualifies: slot -1 tells the callers to spend no round,
    // and warhead 2 selects the smallest picture class.
    int slot = -1, kind = AMMO_HE, warhead = 2;
};

// P goes in as the strength of the men alone and is raised by each weapon that at least matches
// it, so on a tie the later slot wins. With no match P stays as it was.
AssaultWeapon ChooseAssaultWeapon(int attacker, int g, long long& P) {
    const UnitRec& a = gUnit[attacker];
    AssaultWeapon chosen;
    for (int k = 1; k < 4; ++k) {
        if (!IsWeaponSlot(a.weapon[k])) continue;
        const WeaponRec& w = gWeapon[a.weapon[k]];
        const bool armourKind = (w.pen[AMMO_AP] > 0 && a.ammo[k][AMMO_AP] > 0) ||
                                (w.pen[AMMO_HEAT] > 0 && a.ammo[k][AMMO_HEAT] > 0);
        const int kind = armourKind ? AMMO_AP : AMMO_HE;
        if (CountAmmoLeft(attacker, k, kind) <= 0) continue;
        // Example: 8 men without losses come in with P 6; HEAT penetration 12 against side armour
        // 4 gives 12 - 4 + 8 = 16 and is taken. A flame weapon adds g back, so armour does not
        // count against it.
        const long long v = w.pen[AMMO_HEAT] + (w.weaponClass == kFlameWeaponClass ? g : 0) - g + a.men;
        // A weapon reaching 2 hexes or more qualifies only with armour-piercing means; one of
        // shorter reach may also go in with HE.
        if (v >= P && (w.maxRange < 2 || kind == AMMO_AP)) {
            P = v;
            chosen.slot = k;
            chosen.kind = kind;
            chosen.warhead = w.warhead;
        }
    }
    return chosen;
}

// The assault strength P of steps 26 to 36, turned into the success chance in 100.
int AssaultChance(int attacker, int target, int D, int g, bool open, int statusBefore, AssaultWeapon& used) {
    UnitRec& a = gUnit[attacker];
    const UnitRec& t = gUnit[target];
    const bool hidden = gLoc[attacker].hidden != 0;
    // IsSide guards the index into the scenario's nations.
    const bool hardy = IsSide(a.side) && gScenario.nation[a.side] == kHardyNation;
    // The result is a raw strength, not yet a percentage; SuccessChance divides it by 70 and sets
    // its limits.
    long long P = a.men;
    if (hardy) P = ScaleTrunc(P, 1.1);
    if (a.men > a.damage) P = ScaleTrunc(P, 0.75);
    used = ChooseAssaultWeapon(attacker, g, P);
    if (used.slot >= 0) {
        gCurrentPane = PANE_MESSAGE;
        gTextColour = 14;
        PrintTextAt(12, 24, "with %.15s", gWeapon[a.weapon[used.slot]].name);
        RefreshScreen();
        WaitMessageDelay();
        gTextColour = 10;
    } else {
        P = ScaleTrunc(P, 0.66);
    }
    // Lacking a weapon costs an ordinary unit twice, 0.66 above and 0.66 here; the hardy nation
    // pays only the first.
    if (used.slot >= 0 || hardy)
        P *= a.experience;
    else
        P = ScaleTrunc(P * a.experience, 0.66);
    if (D == 0 || a.hexesMoved == 0) P = ScaleTrunc(P, 1.5);
    if (hidden) P *= 2;
    // Heavy losses and a tiny team are alternatives, so the cut is taken once even if both hold.
    if (a.damage > a.men / 2)
        P = ScaleTrunc(P, 0.75);
    else if (a.men < 3 && !IsClassIn(a.unitClass, {2, 142, 146, 244}))
        P = ScaleTrunc(P, 0.75);
    // Doublings build up: a target that was not ready and has an open top is worth 2 * 2 * 2 = 8
    // times the strength.
    if (statusBefore != UNIT_READY || t.dugIn) P *= 2;
    if (open) {
        P *= 2;
        if (statusBefore != UNIT_READY) P *= 2;
    }
    // With experience 70, rolls of 71 to 99 halve the strength: 29 cases in 100.
    if (RandomBelow(100) > a.experience) P /= 2;
    // AssaultUnit has already added 2 to movesUsed for closing in. The branches are tried in order
    // and either counter is enough, so one hex moved gives 0.75 even when movesUsed is higher.
    if (a.movesUsed == 1 || a.hexesMoved == 1)
        P = ScaleTrunc(P, 0.75);
    else if (a.movesUsed == 2 || a.hexesMoved == 2)
        P = ScaleTrunc(P, 0.5);
    else if (a.movesUsed >= 3 || a.hexesMoved >= 3)
        P = ScaleTrunc(P, 0.33);
    if (t.movesUsed > 0 || t.hexesMoved > 0) P = ScaleTrunc(P, 0.75);
    // Stops at 255 so that the counter cannot wrap round to 0.
    if (a.movesUsed < 255) ++a.movesUsed;
    // A moving target is harder to reach: 5 hexes moved leave 20/25, or 80 per cent, of the
    // strength.
    P = 20 * P / (t.hexesMoved + 20);
    return static_cast<int>(std::min<long long>(P, 1LL << 30));
}

// The chance in 100 from the strength, with its cap by the side armour and its floors.
int SuccessChance(long long P, int g, bool open, bool hidden, bool targetReady) {
    // Example: strength 2800 gives 40, but side armour 20 caps it at 90 - 60 = 30. The floors
    // follow the cap, so even armour that pushes the cap to 0 or below leaves a chance of 5, or
    // more against an open top, from hiding or against an unready target.
    P /= 70;
    P = std::min<long long>(P, 90 - 3 * g);
    P = std::max<long long>(P, 5);
    if (open) P = std::max<long long>(P, 20);
    if (hidden || !targetReady) P = std::max<long long>(P, 17);
    return static_cast<int>(P);
}

int AssaultPicture(int warhead) {
    if (warhead < 5) return 1513;
    if (warhead < 8) return 1548;
    return 1526;
}

// Steps 40 to 42: the roll and what it does to the target.
void ResolveAssault(int attacker, int target, int P, int warhead) {
    UnitRec& a = gUnit[attacker];
    UnitRec& t = gUnit[target];
    const LocRec& al = gLoc[attacker];
    const int ax = al.x, ay = al.y, tx = gLoc[target].x, ty = gLoc[target].y;
    const int picture = AssaultPicture(warhead);
    RecordShotsFired(attacker, -1, 1, 1);
    ApplySuppression(attacker, 10);
    // One roll decides everything. With P 30, 0 to 29 destroys and 30 to 59 immobilises a vehicle
    // that can move. If its speed is already 0, the whole span 0 to 59 destroys it, so a vehicle
    // immobilised earlier is twice as easy to finish off.
    const int r = RandomBelow(100);
    if (r < P || (r < 2 * P && t.speed == 0)) {
        AnimateWeaponFire(ax, ay, tx, ty, 1, picture, -1);
        PlaceUnitMarker(target, kBurningWreck, 3);
        gCurrentPane = PANE_MESSAGE;
        gTextColour = 14;
        PrintTextAt(280, 14, " %.15s DESTROYED *****\n", t.name);
        RefreshScreen();
        KeepCursorInView();
        PlayBattleSound(kExplosionSound);
        WaitMessageDelay();
        // The crew and passengers get out before DestroyUnit removes the vehicle. The odds against
        // them use a fixed warhead of 50, not that of the weapon used.
        EvacuateKnockedOutVehicle(target, 50);
        DestroyUnit(target, 1, attacker);
    } else if (r < 2 * P && t.speed > 0 && !t.isAir) {
        AnimateWeaponFire(ax, ay, tx, ty, 1, picture, -1);
        gCurrentPane = PANE_MESSAGE;
        gTextColour = 14;
        PrintTextAt(280, 14, "%.15s IMMOBILISED >>>>>\n", t.name);
        RefreshScreen();
        MaybeReveal(attacker, 3);
        gStopAction = 1;
        PlaceUnitMarker(target, kImmobilisedMarker, 0);
        KeepCursorInView();
        // With both speeds at 0 a later assault meets the doubled chance of destruction above.
        t.waterSpeed = 0;
        t.speed = 0;
        if (t.damage < 65535) ++t.damage;
        t.status = UNIT_PINNED;
        ApplySuppression(target, RandomBelow(10) + 5);
        WaitMessageDelay();
    } else {
        AnimateWeaponFire(ax, ay, tx, ty, 0, picture, -1);
        MaybeReveal(attacker, 4);
        // A failure shakes green troops further: with experience 70 this happens on 29 rolls in
        // 100 and adds 5 to 14.
        if (RandomBelow(100) > a.experience) ApplySuppression(attacker, RandomBelow(10) + 5);
        gStopAction = 1;
        gCurrentPane = PANE_MESSAGE;
        gTextColour = 14;
        PrintTextAt(280, 14, "Assault Fails\n");
        RefreshScreen();
        WaitMessageDelay();
        RecordShotsFired(attacker, -1, 6, 0);
    }
    gTextColour = 10;
}

// A demolition charge that can go off: in an active slot, intact, with rounds (the test the
// detonation itself makes, so that the carrier is never put on the target for nothing).
bool CarriesLiveCharge(const UnitRec& a) {
    // Slot 0 counts here, though WeighWeapons and ChooseAssaultWeapon start at slot 1.
    for (int k = 0; k < 4; ++k) {
        if (!IsWeaponSlot(a.weapon[k]) || a.weaponOut[k] || !a.weaponActive[k]) continue;
        if (gWeapon[a.weapon[k]].weaponClass == kDemolitionChargeClass && a.ammo[k][AMMO_HE] > 0) return true;
    }
    return false;
}

} // namespace

// A nonzero fromFireOrder means the call came out of a fire order. The branches that would fire
// instead then leave ExecuteFireOrder alone, so the two do not keep calling each other.
void AssaultUnit(int attacker, int target, int fromFireOrder) {
    // 1. Refusals.
    if (!IsUnitSlot(attacker) || !IsUnitSlot(target)) return;
    UnitRec& a = gUnit[attacker];
    UnitRec& t = gUnit[target];
    if (t.men == 0 || a.weaponFired[0] >= 6 || IsAircraftClass(t.unitClass)) return;
    const LocRec& al = gLoc[attacker];
    const LocRec& tl = gLoc[target];
    // Coordinates start at 1; anything lower means the unit is not on the map.
    if (al.x < 1 || al.y < 1 || tl.x < 1 || tl.y < 1) return;
    if (gClassCategory[a.unitClass] != CAT_INFANTRY && !IsInfantryAtClass(a.unitClass)) return;

    // 2, 3. The distance; a demolition charge is carried onto the target and set off.
    const int D = HexDistance(al.x, al.y, tl.x, tl.y);
    // Comes before the movement check, so a charge carrier needs no movement points. It is moved
    // first because the charge goes off where the carrier stands.
    if (CarriesLiveCharge(a)) {
        PlaceLoc(attacker, tl.x, tl.y);
        DetonateDemolitionCharge(attacker);
        return;
    }

    // 4. Two movement points to close in.
    if (static_cast<int>(a.speed) - static_cast<int>(a.movesUsed) >= 2) {
        // The test above ensures that the new total is no more than the unit's speed.
        a.movesUsed = static_cast<uint8_t>(a.movesUsed + 2);
        CallFireOnHex(al.x, al.y, kArtilleryChance, a.side);
    } else {
        if (!IsComputerSide(a.side)) {
            CentreViewOnHex(al.x, al.y, 1, gViewSide);
            StartMessage();
            PrintTextAt(16, 12, "%.15s has insufficient MP to assault!", a.name);
            RefreshScreen();
            WaitMessageDelay();
            gTextColour = 10;
        }
        if (!fromFireOrder) {
            ExecuteFireOrder(attacker, -1);
            CallFireOnHex(al.x, al.y, kArtilleryChance, a.side);
        }
        return;
    }

    // 5, 6. The target's protection: top armour e and side armour g; an open top may be found.
    int e = t.armour[LOC_TOP][AMMO_AP];
    // A side without a HEAT value of its own falls back on the AP value.
    int g = t.armour[LOC_SIDE_HULL][AMMO_HEAT] > 0 ? t.armour[LOC_SIDE_HULL][AMMO_HEAT]
                                                   : t.armour[LOC_SIDE_HULL][AMMO_AP];
    if (e > 0 && (t.armour[LOC_REAR_HULL][AMMO_AP] == 0 || t.armour[LOC_REAR_TURRET][AMMO_AP] == 0) &&
        RollDie(5) == 1)
        e = 0;
    const bool open = e == 0;
    // An open top also weakens the side: armour 10 counts as 8.
    if (open) g = static_cast<int>(ScaleTrunc(g, 0.8));

    // 7 to 14. The means and the will.
    const AssaultMeans m = WeighWeapons(a, t, e, g);
    const int A = CommitmentChance(attacker, target, D, open, m);

    // 15 to 17. Going in or not.
    if (!IsInfantryAtClass(a.unitClass)) {
        bool calledOff = IsCrewOrObserverClass(a.unitClass) && RollDie(100) > 5;
        // Once losses exceed the men left, few men mean a likely refusal: 4 men call it off on 5
        // to 16 of a die of 16.
        if (!calledOff && a.damage > a.men && RollDie(16) > a.men) calledOff = true;
        if (calledOff) {
            CallOffAssault(attacker, target, A);
            return;
        }
        // Only a unit lacking the means has to pass the roll against A; one that can kill the
        // target goes on without it.
        if (!(m.hasAT && m.canKill) && RandomBelow(100) > A) {
            MaybeReveal(attacker, 4);
            FallBackFromAssault(attacker, 1, target);
            return;
        }
    }

    // 18. Not fit to close in: it fires instead.
    if (a.suppression > 9 || a.status != UNIT_READY || a.unitClass == kCrewClass ||
        t.armour[LOC_SIDE_HULL][AMMO_AP] == 0) {
        if (!fromFireOrder) ExecuteFireOrder(attacker, -1);
        return;
    }
    // 19. Anti-tank infantry may rather shoot.
    if (IsInfantryAtClass(a.unitClass) && RandomBelow(100) > 50 && !fromFireOrder) {
        ExecuteFireOrder(attacker, -1);
        // Example: morale 60 and suppression 6 make this happen one time in ten.
        if (DrawBelow(a.morale) < a.suppression) {
            ApplySuppression(attacker, RandomBelow(4) + 4);
            MaybeReveal(attacker, 4);
            gStopAction = 1;
        }
        return;
    }
    // 20. Observers never close in.
    if (IsForwardObserverClass(a.unitClass)) {
        if (!fromFireOrder) {
            if (RollDie(100) > A) {
                FallBackFromAssault(attacker, 1, target);
                return;
            }
            ExecuteFireOrder(attacker, -1);
        }
        // Suppression weighs ten times as much as for anti-tank infantry: morale 60 and
        // suppression 3 fail half the time.
        if (DrawBelow(a.morale) < 10 * a.suppression) {
            ApplySuppression(attacker, RandomBelow(10) + 10);
            MaybeReveal(attacker, 4);
            gStopAction = 1;
            if (RollDie(100) > A) FallBackFromAssault(attacker, 1, target);
        }
        return;
    }

    // 21, 22. The last nerve against a closed vehicle.
    const int statusBefore = t.status;
    // With morale 60 and suppression 3, factor 10 fails on 30 draws in 60 and factor 4 on 12. An
    // open top skips the test below altogether.
    const int K = (t.status != UNIT_READY || al.hidden) ? 4 : 10;
    if (e > 0 && DrawBelow(a.morale) < K * a.suppression) {
        FalterInAssault(attacker, target, A);
        return;
    }

    // 23, 24. Closing in; passengers thrown out may beat it off.
    a.hexesMovedLast = 1;
    gStopAction = 1;
    gCursorX = static_cast<int16_t>(al.x);
    gCursorY = static_cast<int16_t>(al.y);
    CentreViewOnHex(al.x, al.y, 1, gViewSide);
    if (PassengersBeatAssaultOff(attacker, target, D)) return;

    // 25. The announcement.
    StartMessage();
    PrintTextAt(12, 4, "%.15s ASSAULTING\n", a.name);
    PrintTextAt(12, 14, "%.15s ", t.name);
    RefreshScreen();
    gTextColour = 10;

    // 26 to 36. The strength; 37 to 39, the blow and the chance.
    AssaultWeapon used;
    const int P = AssaultChance(attacker, target, D, g, open, statusBefore, used);
    if (used.slot >= 0) {
        // gNoAmmoUse spares the round only; the impact on the hex still follows.
        if (!gNoAmmoUse) SpendRound(attacker, used.slot, used.kind);
        ApplyImpactToHex(tl.x, tl.y, a.weapon[used.slot], 1);
    }
    // Applied before the chance is worked out, so a target shaken out of readiness by this blow
    // already gives the attacker the higher floor.
    ApplySuppression(target, RandomBelow(10) + 5);
    const int chance = SuccessChance(P, g, open, gLoc[attacker].hidden != 0, t.status == UNIT_READY);
    ResolveAssault(attacker, target, chance, used.warhead);
}

// The parameter a matters only to dug-in units: above 1 they stay put. The calls from the assault
// pass 1, so being dug in does not hold a unit there.
void FallBackFromAssault(int unit, int a, int enemy) {
    if (!IsUnitSlot(unit)) return;
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    int d = u.damage;
    // Limited to 255 before the cast, which would otherwise drop the higher bits.
    RecordShotsFired(unit, -1, static_cast<uint8_t>(std::min(d / 2, 255)), 0);
    u.shotsAtTarget = 0;
    ApplySuppression(unit, RandomBelow(12) + 4);
    const int dir = ChooseRetreatDirection(unit);

    // A casualty on the way back.
    if (u.men >= 3 && RandomBelow(100) > 70) {
        // Needs 3 men, so this loss alone never wipes the unit out; rolls of 71 to 99 bring it, 29
        // in 100.
        RecordCasualties(unit, 1);
        Reveal(unit);
        // The local count takes in the new loss, so the suppression and the morale test below
        // weigh it too.
        ++d;
        if (u.airState != 1) SetUnitIcon(unit);
        KeepCursorInView();
        StartMessage();
        PrintTextAt(300, 24, "%.15s TAKES 1 CASUALTY FROM FAILED ASSAULT! ", u.name);
        ApplySuppression(unit, RandomBelow(5) + 5 * d);
        RefreshScreen();
        DelayMs(3000);
        WaitMessageDelay();
        gTextColour = 10;
    }
    if (gClassMobility[u.unitClass] == MOVE_AIR || (u.dugIn && a > 1)) return;
    RecordShotsFired(unit, -1, 1, 0);

    const int category = gClassCategory[u.unitClass];
    // Tested before the category, so a unit of another kind with no way back also disperses or
    // surrenders; with a way back it simply stays.
    if (dir == kNoWayBack) {
        DisperseOrSurrender(unit, enemy, 1);
        return;
    }
    if (category != CAT_INFANTRY && category != CAT_INFANTRY_SUPPORT) return;

    // A panicked step back.
    const int oldX = loc.x, oldY = loc.y;
    int nx = oldX, ny = oldY;
    StepHex(dir, 1, nx, ny);
    loc.facing = static_cast<int16_t>(dir);
    u.hullAngle = static_cast<int16_t>(DirectionBearing(dir));
    // Movement already spent is cleared so that it does not count against the step back.
    u.movesUsed = 0;
    u.hexesMoved = 0;
    // Each loss takes 8 off morale: morale 70 with 2 losses leaves 54, so rolls of 55 to 99 turn
    // the unit to retreating.
    if ((u.status == UNIT_READY || u.status == UNIT_PINNED) && RandomBelow(100) > u.morale - 8 * d) {
        ApplySuppression(unit, RandomBelow(6) + d + 2);
        u.status = UNIT_RETREATING;
    }
    // A result of 0 means the step could not be made, which ends like having no way back.
    if (MoveUnitOneHex(nx, ny, unit, 1, 0, 1, 0) == 0) {
        DisperseOrSurrender(unit, enemy, 1);
        return;
    }
    const int newX = loc.x, newY = loc.y;
    if (category == CAT_INFANTRY && !loc.hidden && u.smokeAmmo > 0 && u.status <= UNIT_RETREATING &&
        RandomBelow(150) < u.experience) {
        // Smoke lands on the hex just left, between the unit and its pursuer. Experience 75 throws
        // it half the time; a hidden unit does not, nor does one whose status ranks beyond
        // retreating.
        --u.smokeAmmo;
        gFireSound = kSmokeSound;
        AnimateWeaponFire(newX, newY, oldX, oldY, 1, kSmokeSprite, -1);
        AddSmokeToHex(oldX, oldY, kThrownSmoke);
    }
    gStopAction = 1;
    if (!loc.hidden) KeepCursorInView();
    // The step back is wiped from the hex count, while one movement point is charged below if the
    // speed allows.
    u.hexesMoved = 0;
    u.retreatDir = static_cast<uint8_t>(dir);
    gTargetReacted = 1;
    if (u.movesUsed < u.speed) ++u.movesUsed;
    if (!loc.hidden) {
        StartMessage();
        // enemy may be no valid unit; the name is then left blank instead of being read from
        // outside the table.
        PrintTextAt(280, 14, "%.15s retreats in panic from %.15s!", u.name,
                    IsUnitSlot(enemy) ? gUnit[enemy].name : "");
        gCursorX = static_cast<int16_t>(newX);
        gCursorY = static_cast<int16_t>(newY);
        DrawOverviewMap(gViewSide, 1);
        CentreViewOnHex(newX, newY, 1, gViewSide);
        RefreshScreen();
        WaitMessageDelay();
        DelayMs(500);
        gTextColour = 10;
    }
}
