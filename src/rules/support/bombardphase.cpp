// The bombardment phase of a side and the response delay of fire missions: programme entries
// become orders, due air strikes fly, and due batteries fire their remaining volleys.
#include "rules/support/bombardphase.h"

#include "view/animation.h"
#include "view/fireanimation.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "view/overview.h"
#include "data/recorder.h"
#include "view/sprites.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"
#include "rules/support/bombardment.h"
#include "rules/support/prioritytargets.h"
#include "ui/screen.h"
#include "ui/text.h"

// Runs one side's artillery and air bombardment for a turn and works out how long a new fire
// mission takes to arrive. RunBombardmentPhase first turns programme entries into orders for the
// whole side, then goes through the units again to fly strikes, drop orders that cannot be fired
// and fire the due ones. The order lives in the unit record: target holds its kind, targetX and
// targetY the hex, shotsAtTarget the count tested against the limits, and missionState the wait,
// with values under 6 due this turn. ArtilleryResponseDelay stands apart from that path and only
// returns a number.
bool IsMortarClass(int c) {
    return IsClassIn(c, {5, 38, 200, 201, 202, 255, 152, 153, 133});
}

namespace {

inline constexpr int kProgrammeTurns = 48;
inline constexpr uint8_t kProgrammedFire = 172;

bool IsDelayObserverClass(int c) {
    return IsClassIn(c, {63, 229, 243, 57, 204, 55});
}
// Class 50 counts as an observer for registered hexes only; elsewhere in the delay rules it gets
// no observer bonus.
bool IsRegisteredObserverClass(int c) {
    return c == 50 || IsDelayObserverClass(c);
}
bool IsSideComputer(int side) {
    return gComputerSide == side || gComputerSide == 3;
}
// Needs both the flag and coordinates inside the map. Units failing it skip the range test in
// FireDueMission and pay one more in the general response delay.
bool IsOnMap(int u) {
    const LocRec& loc = gLoc[u];
    return gUnit[u].offMapNow == 0 && loc.x >= 0 && loc.x < gMaxX && loc.y >= 0 && loc.y < gMaxY;
}
bool IsHexOrder(int order) {
    return order == ORDER_BOMBARD || order == ORDER_CLUSTER || order == ORDER_SMOKE;
}

// The aim hex is left in place, so a later mission at the same hex can still match it in mode 1 of
// ArtilleryResponseDelay.
void EndOrder(UnitRec& u) {
    u.target = ORDER_NONE;
    u.shotsAtTarget = 0;
}

// Programme entries of the turn become the unit's order; a computer side's programmes end early.
void ApplyFireProgramme(int u, int side) {
    UnitRec& unit = gUnit[u];
    FireMissionRec& programme = FireMissionAt(u);
    const int turn = gScenario.turn;
    const bool computer = IsSideComputer(side);
    if (unit.isAir != 0 && unit.damage != 0) programme.active = 0;
    if (unit.isAir != 0 && turn > 6 && computer) programme.active = 0;
    // The draw is made for on-map units of a computer side even when their programme is already
    // inactive, so moving it behind that test would shift later random results.
    if (computer && IsOnMap(u) && RandomBelow(5) + 10 < turn) programme.active = 0;
    if (computer && turn > 8) programme.active = 0;
    // Only the turns the programme holds are read; a battle running past them has none.
    if (!programme.active || turn < 0 || turn >= kProgrammeTurns) return;
    const FireMissionSlot& entry = programme.slot[turn];
    int order = ORDER_NONE;
    // HE is checked here for the first weapon only. A smoke entry without smoke falls back to
    // bombardment, and that order, like a cluster one, has its rounds checked later by
    // HasRoundsForOrder.
    if (entry.kind == 1)
        order = unit.ammo[0][AMMO_HE] > 0 ? ORDER_BOMBARD : ORDER_NONE;
    else if (entry.kind == 2)
        order = unit.smokeAmmo > 0 ? ORDER_SMOKE : ORDER_BOMBARD;
    else if (entry.kind == 3)
        order = ORDER_CLUSTER;
    // Written for an empty entry too, so while a programme is active it replaces whatever order
    // the unit had.
    unit.target = static_cast<int16_t>(order);
    if (order != ORDER_NONE) {
        unit.targetX = entry.x;
        unit.targetY = entry.y;
        unit.missionState = 0;
        unit.shotsAtTarget = 0;
        unit.plannedFireMark = kProgrammedFire;
    }
    // The programme stays active only while a later entry exists. With entries on turns 2 and 5,
    // it is switched off on turn 5; from turn 6 the unit's order is left alone, so the last
    // mission can carry on.
    bool later = false;
    for (int t = turn + 1; t < kProgrammeTurns && !later; ++t)
        later = programme.slot[t].kind != 0;
    programme.active = (turn < kProgrammeTurns - 1 && later) ? 1 : 0;
}

// The flag spans the whole run and is cleared at the end, so an early return added here would
// leave it set.
void FlyAirStrike(int u) {
    UnitRec& unit = gUnit[u];
    unit.missionState = 0;
    gStrikeInProgress = 1;
    const int c = unit.unitClass;
    if (IsClassIn(c, {44, 214, 223}))
        FlyAirAttackRun(u);
    else if (c == 62 || c == 253)
        FlyBombRun(u);
    else if (c == 215)
        RunAirStrike(u);
    gStrikeInProgress = 0;
}

// Rounds the unit holds for its order.
bool HasRoundsForOrder(const UnitRec& unit) {
    // Smoke is one count for the unit, while the other orders look through the four weapon slots,
    // skipping weapon class 1. Any order except smoke and cluster is judged by HE.
    if (unit.target == ORDER_SMOKE) return unit.smokeAmmo > 0;
    if (unit.unitClass == 50) return true;
    const int kind = unit.target == ORDER_CLUSTER ? AMMO_AP : AMMO_HE;
    for (int k = 0; k < 4; ++k) {
        const int w = unit.weapon[k];
        if (IsWeaponSlot(w) && gWeapon[w].weaponClass != 1 && unit.ammo[k][kind] > 0) return true;
    }
    return false;
}

void PlayBombardmentSound(int sound, int recorded, uint32_t ms) {
    PlaySoundEffect(sound);
    RecordEvent(EVENT_SOUND, recorded);
    DelayMs(ms);
}

void AnnounceBombardment(int u, int side) {
    const UnitRec& unit = gUnit[u];
    ClearMessagePanel();
    gTextColour = 10;
    PrintTextAt(18, 14, "%.15s bombardment >>>>>>", unit.name);
    RefreshScreen();
    if (IsMortarClass(unit.unitClass)) {
        PlayBombardmentSound(21, 21, 250);
        PlayBombardmentSound(21, 21, 250);
        PlayBombardmentSound(71, 71, 500);
    } else if (IsArtilleryRocketClass(unit.unitClass)) {
        // Only the sound played now differs; the recorder is given 25 in both cases.
        const bool landingCraft = unit.unitClass == 43 && gScenario.nation[side] == 38;
        PlayBombardmentSound(landingCraft ? 232 : 25, 25, 500);
    } else {
        PlayBombardmentSound(71, 71, 500);
    }
}

// The held-back explosions of a fast volley, started together.
void PlayQueuedImpacts(bool smokeOrder) {
    ClearAllAnimations();
    gFireSound = 0;
    for (int k = 0; k < gImpactQueue.count && k < kImpactQueueSize; ++k) {
        const QueuedImpact& q = gImpactQueue.item[k];
        int px = 0, py = 0;
        HexCentreToScreen(q.x, q.y, &px, &py);
        AnimateExplosion(px, py, q.sprite, q.count, q.spread, 0);
    }
    if (gImpactQueue.count > 0)
        PlaySoundEffect(gFireSound);
    else if (smokeOrder)
        PlaySoundEffect(2);
    // Blocks until the last explosion has finished, so the next unit's volley does not clear it
    // away.
    while (IsAnimationActive())
        RunAnimationLoop();
    KeepCursorInView();
    DelayMs(1000);
}

// The due mission of the unit: the volleys left in this turn.
void FireDueMission(int u, int side) {
    UnitRec& unit = gUnit[u];
    int d = unit.missionState;
    unit.missionState = 0;
    const int r = ArtilleryRateOfFire(u);
    // The remaining wait uses up volleys: with a rate of 6 and a wait of 4, volleys 4 and 5 are
    // fired. A wait at or above the rate still leaves one, so rate 3 and wait 5 start at 2.
    if (r <= d) d = r - 1;
    CentreViewOnHex(unit.targetX, unit.targetY, 0, side);
    DrawOverviewMap(side, 0);
    RefreshPaneFive();
    gTextBackground = -1;
    if (!IsWeaponSlot(unit.weapon[0])) return;
    const int range = HexDistance(gLoc[u].x, gLoc[u].y, unit.targetX, unit.targetY);
    // A count equal to the rate may still fire; only a higher one ends the order. Smoke also ends
    // once the count passes 4.
    if (unit.shotsAtTarget > r || (IsOnMap(u) && range > gWeapon[unit.weapon[0]].maxRange) ||
        !HasRoundsForOrder(unit) || (unit.target == ORDER_SMOKE && unit.shotsAtTarget > 4))
        return EndOrder(unit);
    const bool fast = gPref[PREF_FAST_ART] != 0;
    // Read before firing, because the volleys may change the order or the smoke left.
    const bool smokeOrder = unit.target == ORDER_SMOKE && unit.smokeAmmo > 0;
    if (!fast) AnnounceBombardment(u, side);
    gImpactQueue.count = 0;
    if (fast) {
        CentreViewOnHex(unit.targetX, unit.targetY, 0, side);
        gDisplayOn = 0;
    }
    // The target is read again before each volley, so an order that turns negative during firing
    // stops the rest.
    for (int i = d; i < r; ++i) {
        if (unit.target < 0) break;
        ExecuteFireOrder(u, r);
    }
    gDisplayOn = 1;
    if (fast && PreferenceInEffect(PREF_ANIMATION) != 0) PlayQueuedImpacts(smokeOrder);
}

} // namespace

void RunBombardmentPhase(int side) {
    if (!IsSide(side)) return;
    PreferenceOverride delay(PREF_DELAY, gPref[PREF_FAST_ART] != 0 ? 0 : gPref[PREF_DELAY]);
    gFireOrderFired = 0;
    LayOutScreen();
    ClearScreen(0);
    const int count = UnitLoopCount();
    // A separate pass, so every programme order of the side stands before the first round is
    // fired. The mark is cleared for units of both sides.
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        unit.plannedFireMark = 0;
        if (unit.inUse && unit.side == side && unit.unitClass != 50) ApplyFireProgramme(u, side);
    }
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || unit.unitClass == 50) continue;
        const int c = unit.unitClass;
        // The unit still goes through the tests below after its strike, with whatever order the
        // strike left.
        if (unit.target == ORDER_BOMBARD && IsClassIn(c, {44, 214, 223, 62, 253, 215}) &&
            unit.missionState < 6)
            FlyAirStrike(u);
        // An order at a hex beyond the map is cancelled before it could fire.
        if (unit.target > 1000 && (unit.targetX > gMaxX - 1 || unit.targetY > gMaxY - 1)) EndOrder(unit);
        const bool rounds = HasRoundsForOrder(unit);
        // Classes 60, 47 and 61 keep an order without rounds, but the next test still stops them
        // from firing it.
        if (!rounds && !IsClassIn(c, {60, 47, 50, 61})) EndOrder(unit);
        if (IsHexOrder(unit.target) && rounds && unit.reinforceTurn == 0 &&
            (unit.status == UNIT_READY || unit.status == UNIT_PINNED) && unit.missionState < 6)
            FireDueMission(u, side);
        if (unit.reinforceTurn != 0 && gScenario.turn == 0 && IsHexOrder(unit.target))
            unit.target = ORDER_NONE;
    }
}

uint16_t ArtilleryResponseDelay(int f, int s, int mode) {
    if (f < 0 || f >= MAX_UNITS || s < 0 || s >= MAX_UNITS || !gUnit[f].inUse || !gUnit[s].inUse) return 0;
    const UnitRec& firer = gUnit[f];
    const UnitRec& spotter = gUnit[s];
    const int tx = spotter.targetX, ty = spotter.targetY;
    const int wc = IsWeaponSlot(firer.weapon[0]) ? gWeapon[firer.weapon[0]].weaponClass : 0;
    const int year = gScenario.year;
    const bool registered = IsPriorityTargetHex(firer.side, tx, ty) != 0;
    const bool observer = IsDelayObserverClass(spotter.unitClass);
    // Registered hexes skip the skill and formation terms. In year 20 an observer waits 12 and
    // others 20; from 35 to 70 both wait 6; in year 85 it is 4 and 5.
    if (registered && mode != 1) {
        const int other = IsRegisteredObserverClass(spotter.unitClass) ? 0 : 1;
        if (year < 25) return static_cast<uint16_t>(12 + 8 * other);
        if (year < 35) return static_cast<uint16_t>(10 + 4 * other);
        if (year <= 70) return 6;
        return static_cast<uint16_t>((year > 90 ? 3 : year > 80 ? 4 : 5) + other);
    }
    if (mode == 1) {
        int v = 8;
        // Repeating the firer's current aim is quicker. In year 20 that gives 4, plus 1 without an
        // observer, less 1 on the map; the result never drops below 1.
        if (tx == firer.targetX && ty == firer.targetY) v = year < 25 ? 4 : year < 35 ? 2 : 1;
        if (!observer) v += 1;
        if (IsOnMap(f) && v > 1) v -= 1;
        return static_cast<uint16_t>(v);
    }
    const int formation = firer.formation;
    const bool formationHead = IsFormSlot(formation) && gForm[formation].firstUnit == s;
    int v = 12;
    // The order of tests matters: an observer who is also first unit of the firer's formation gets
    // 10, not 8.
    if (f == s || formationHead)
        v = 10;
    else if (observer)
        v = 8;
    else if (FirstSideUnit(spotter.side) == s)
        v = 10;
    int artCommand = 0;
    const int spotterForm = spotter.formation;
    if (IsFormSlot(spotterForm)) {
        const int hq = gForm[spotterForm].hqUnit;
        if (hq >= 0 && hq < MAX_UNITS) {
            const int leader = gUnit[hq].leader;
            if (leader >= 0 && leader < MAX_UNITS) artCommand = gLeader[leader].artCommand;
        }
    }
    // With spotter 70, artillery command 50 and firer 60 the skill is 120, adding 6. Without a
    // leader it is 95, adding 8.
    const int skill = (spotter.experience + artCommand) / 2 + firer.experience;
    if (skill < 80)
        v += 10;
    else if (skill < 120)
        v += 8;
    else if (skill < 160)
        v += 6;
    if (year < 25)
        v += 20;
    else if (year < 35)
        v += 10;
    if (!IsOnMap(f)) v += 1;
    if (IsClassIn(firer.unitClass, {47, 61, 60})) v += 30;
    if (firer.unitClass == 62 || firer.unitClass == 253) v += 24;
    // Replaces the sum so far, so skill and year penalties do not count for class 50.
    if (firer.unitClass == 50) v = registered ? 6 : 12;
    if (wc == 10) v -= 2;
    if (year > 70) {
        // The cuts are applied in turn, dropping fractions: 20 becomes 16 after year 70, 14 after
        // 80 and 12 after 90.
        v = static_cast<int>(ScaleTrunc(v, 0.8));
        if (year > 90)
            v = static_cast<int>(ScaleTrunc(v, 0.8));
        else if (year > 80)
            v = static_cast<int>(ScaleTrunc(v, 0.9));
    }
    // The floor comes before the last penalties, which add on top: a spotter of experience 50
    // takes all three steps, turning 6 into 9.
    if (v < 6) v = 6;
    if (spotter.experience < 70) v += 1;
    if (spotter.experience <= 60) v += 1;
    if (spotter.experience <= 50) v += 1;
    if (firer.artySupport == 1) v += 12;
    if (firer.artySupport == 2) v += 30;
    return static_cast<uint16_t>(v);
}
