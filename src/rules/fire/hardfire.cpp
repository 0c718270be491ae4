// Fire at hard and air targets. One weapon slot fires at a vehicle, fortification, helicopter or
// aircraft: the kind of round, suppression from the weapon's kind, the hit chance with the
// hard-target adjustments, the target's defences against missiles (close-in weapon system, VIRSS
// smoke, defensive ECM, evasive manoeuvre), the fire control of air defence, one roll, then the
// hit on the aircraft (ApplyAirHit) or on the armour, the target's reaction and the round's
// blast. Draws are made in the order of the rules below, each only when its condition is reached.
#include "rules/fire/hardfire.h"

#include "data/battlestate.h"
#include "view/fireanimation.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/movement/undo.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/destroy.h"
#include "rules/fire/experience.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/morale.h"
#include "rules/fire/ranges.h"
#include "rules/fire/reactions.h"
#include "rules/fire/shellburst.h"
#include "rules/fire/shotsupport.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Carries one shot from the choice of round to its effect. FireAtHardTarget fills a HardShot and
// hands it through the adjusting steps, each of which works on the chance C left by the one
// before, so their order matters. The roll against the final C then sends the shot to the air hit,
// the armour hit or the miss. Shared words carry the rest: gRoundSpent and gFireOrderFired keep
// repeated shots from being charged or counted twice, and gShotRange, set while the chance is
// adjusted, is read again when a helicopter may break away.
constexpr int kMissileSound = 25;
constexpr int kCrashSound = 4;
constexpr int kCrashSprite = 1526;
// The final chance is held to 95 at most, so 101 lies above it whatever the earlier steps did.
constexpr int kVoidRoll = 101; // a roll that misses every chance

bool IsAirClass(int c) {
    return IsFixedWingClass(c) || IsHelicopterClass(c);
}

// Used from both sides: a firer of these classes brings its fire control to bear on air targets,
// while a target of these classes does not use the close-in weapons or VIRSS.
bool IsAirDefenceClass(int c) {
    return IsClassIn(c, {8, 16, 22, 29, 30, 128, 181});
}

bool IsRocketFirerClass(int c) {
    return IsClassIn(c, {137, 151, 236, 245, 44, 223});
}

// Missiles the target's active defences and evasion answer.
bool IsDefeatableMissileClass(int c) {
    // Differs from the evasion list below: class 17 can be defeated but not evaded, class 12
    // evaded but not defeated.
    return IsClassIn(c, {13, 17, 20, 21, 27});
}

bool IsEvadableMissileClass(int c) {
    return IsClassIn(c, {12, 13, 20, 21, 27});
}

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// The fraction is dropped at every step, so the order of several factors can change the result: 45
// times 0.75 gives 33.
int Scaled(int v, double factor) {
    return static_cast<int>(ScaleTrunc(v, factor));
}

void WaitAfterMessage(uint32_t ms) {
    DelayMs(ms);
    WaitMessageDelay();
}

// The state of one hard-target shot while it is resolved.
struct HardShot : ShotParties {
    HardShot(int f, int k, int t) : ShotParties(f, k, t) {}
    // Kill value of the round, raised by the rounds of a cannon burst; in this code it goes to the
    // passengers' losses, not to the hit chance.
    int K = 0;
    int S = 0; // rounds of an aircraft's cannon burst, 0 none
    bool bombingPass = false;
    bool defeated = false; // a missile the close-in weapons or VIRSS defeated
};

// The kind an air target is fired at with (step 3 of the preparation).
int KindAgainstAir(const UnitRec& f, int slot, int kind, const WeaponRec& wp, const UnitRec& t) {
    const uint8_t* rounds = f.ammo[slot];
    // HEAT is taken from the first slot alone, then AP. HE is the last resort even with no round
    // left; the caller's ammunition count then ends the shot.
    if (IsAtgmWeaponClass(wp.weaponClass)) {
        if (slot == 0 && rounds[AMMO_HEAT] > 0) return AMMO_HEAT;
        return rounds[AMMO_AP] > 0 ? static_cast<int>(AMMO_AP) : static_cast<int>(AMMO_HE);
    }
    // Against a helicopter the kind already chosen stands if the slot still holds it; against
    // other aircraft it becomes HE.
    if (IsHelicopterClass(t.unitClass)) return kind >= 0 && kind <= 3 && rounds[kind] > 0 ? kind : AMMO_HE;
    return AMMO_HE;
}

// The hit chance before the missile defences: bursts, close range, the bombing pass, the anti-radar
// missile, the strike jets' attack height and the cannon burst.
void AdjustHardChance(HardShot& s, const WeaponRec& wp) {
    UnitRec& f = gUnit[s.firer];
    UnitRec& t = gUnit[s.target];
    const int wc = wp.weaponClass;
    int C = s.C;
    if (wc == 18) {
        // A chance of 30 becomes 80 and one of 45 stops at 90. The suppression of 8 to 15 below
        // falls at every range, before it is known whether the shot hits.
        if (s.R == 0 || gInBombardment) C = C + 50 > 90 ? 90 : C + 50;
        ApplySuppression(s.target, 8 + RandomBelow(8));
    } else if (wc == 8 || wc == 9 || gClusterBurst) {
        // Within 2 hexes, or in a submunition burst, a chance of 50 becomes 60. The suppression of
        // 4 to 7 does not depend on this range.
        if (s.R < 3 || gClusterBurst) {
            C = Scaled(C, 1.2);
            if (C > 90) C = 90;
        }
        ApplySuppression(s.target, 4 + RandomBelow(4));
    }
    // An experienced firer at range 0 or 1 gains 30 to 49 points when Ready and 10 to 24
    // otherwise. At range 0, having moved cancels the extra 10.
    if (s.R < 2 && RandomBelow(100) < f.experience) {
        C += f.status == UNIT_READY ? 30 + RandomBelow(20) : 10 + RandomBelow(15);
        if (s.R == 0) C += 10;
        if (f.hexesMoved > 0) C -= 10;
    }
    if (s.bombingPass) C += 20;
    if (C > 99) C = 99;
    // The second draw is made only when the target's experience passes the first. A chance of 85
    // then falls to 8.
    if (wc == 16 && RandomBelow(120) < t.experience && RandomBelow(f.ew) < t.ew) {
        C /= 10;
        t.fireStep = 9;
        ShowFireMessage(16, 16, "%.15s RADAR shuts down", t.name);
        WaitAfterMessage(1000);
    }
    // Set here because the break-away tests after the roll compare it with small random numbers.
    // The 99 for strike jets keeps those tests from passing on range alone.
    gShotRange = static_cast<int16_t>(s.R);
    if (IsStrikeJetClass(f.unitClass)) {
        gShotRange = 99;
        if (t.status == UNIT_READY) SuppressIfReady(s.target, 1 + RandomBelow(6));
    }
    // Needs at least two AP rounds. With 6 left, K rises by 6, the chance later by 18, and a hit
    // on a ground target may strike the armour up to 5 more times.
    const int apRounds = f.ammo[s.slot][AMMO_AP];
    if (IsStrafingAircraftClass(f.unitClass) && apRounds > 1) {
        s.K += apRounds;
        s.S = apRounds;
    }
    s.C = C;
    ShowWeaponOnHelpLine(wp);
}

// The close-in weapon system or VIRSS of a ground vehicle against a missile; each use spends a
// shot of the defence.
void RunActiveDefence(HardShot& s, const WeaponRec& wp) {
    UnitRec& t = gUnit[s.target];
    const UnitRec& f = gUnit[s.firer];
    const bool firerSeen = gLoc[s.firer].hidden == 0;
    // The defence tries to engage with 70 in 100, or 90 when the firer is in view.
    const int T = 70 + (firerSeen ? 20 : 0);
    if (t.isAir || !IsDefeatableMissileClass(wp.weaponClass) || t.ew < 1 || t.ew > 4) return;
    // The draw stands before the class test, so an air defence target uses up a random number too.
    if (!(RandomBelow(100) < T) || IsAirDefenceClass(t.unitClass)) return;
    const bool virss = t.ew >= 3;
    const int T2 = 60 + (firerSeen || (virss && f.vision < 40) ? 20 : 0);
    const bool defeats = RandomBelow(100) < T2;
    if (defeats) {
        // The zero does not last, since later steps raise the chance to at least 1. The defeated
        // flag is what makes the roll miss.
        s.C = 0;
        s.defeated = true;
    }
    if (virss) {
        ShowFireMessage(16, 16, "%s", defeats ? "VIRSS defeats Missile" : "VIRSS fails to defeat Missile");
        FireVirssScreen(s.target, s.firer);
    } else {
        FireCiwsBurst(s.target, s.firer);
        ShowFireMessage(16, 16, "%s",
                        defeats ? "Close In Weapon System defeats Missile"
                                : "Close In Weapon System fails to defeat Missile");
    }
    WaitAfterMessage(500);
    // The electronic warfare value doubles as the count of shots: 1 and 2 are close-in weapons, 3
    // and 4 VIRSS. VIRSS goes from 4 to 3 and then straight to 0, because a 2 would turn it into a
    // close-in weapon. A failed defence spends its shot as well.
    --t.ew;
    if (virss && t.ew <= 2) t.ew = 0;
}

void RevealFirer(int firer) {
    if (gLoc[firer].hidden != 0) RevealUnit(firer);
}

// A surface-to-air missile: low flyers are harder, the launch may give the firer away, and the
// target's ECM may lower the chance.
void RunSurfaceToAir(HardShot& s) {
    const UnitRec& t = gUnit[s.target];
    const UnitRec& f = gUnit[s.firer];
    int C = s.C;
    if (t.altitude < 2) C = Scaled(C, 0.75);
    // A chance of 99 against a low flyer becomes 74; against a high one it is cut to 80.
    C = Clamp(C, 5, 80);
    // The attack-run odds hold only against an aircraft on its run.
    const bool attackRun = gAirAttackRun && IsAircraftClass(t.unitClass);
    bool revealed = false;
    if (attackRun)
        revealed = RandomBelow(100) < 85 || t.unitClass == 214;
    else
        revealed = t.unitClass == 214 && RandomBelow(100) < 75;
    // A second way to be given away: a target with ew 6 reveals the firer in 6 of 20 draws. It is
    // not drawn when the first test has already succeeded.
    if (!revealed && t.ew > 0 && RandomBelow(20) < t.ew) revealed = true;
    if (revealed) RevealFirer(s.firer);
    if (IsAirClass(t.unitClass) && t.ew > 0 && RandomBelow(100) <= 85) {
        // Each side scores between its ew and twice that. With 6 against 2 the lead X runs from 2
        // to 10: at 6 a chance of 60 drops by 18 to 42 and then to 27, at 10 it drops to 30 and is
        // halved to 15.
        const int mine = RandomBelow(static_cast<int16_t>(t.ew + 1)) + t.ew;
        const int theirs = RandomBelow(static_cast<int16_t>(f.ew + 1)) + f.ew;
        const int X = mine - theirs;
        if (X > 0 && C > 5) {
            C -= 3 * X;
            if (X > 8)
                C /= 2;
            else if (X > 5)
                C = Scaled(C, 0.666);
            if (C < 5) C = 5;
            ShowFireNumber(16, 16, "Targets defensive ECM lowers accuracy to %d%%", C);
            WaitAfterMessage(1000);
        }
    }
    s.C = C;
}

// The evasion score of the target against a missile, built in the order of the rules.
int EvasionScore(const HardShot& s, const WeaponRec& wp) {
    const UnitRec& t = gUnit[s.target];
    const int wc = wp.weaponClass;
    const bool firerSeen = gLoc[s.firer].hidden == 0;
    const bool air = t.isAir != 0;
    // With experience 60 at range 40 the score starts between 71 and 100. The factors below act on
    // what has been added so far, so moving an addition changes its weight.
    int E = RollDie(static_cast<int16_t>(t.experience / 2)) + s.R + t.experience / 2;
    if (firerSeen) E = Scaled(E, 1.5);
    if (wc == 12) E += 25;
    // Pinned takes the place of the suppression cut; the two are not combined.
    if (t.status == UNIT_PINNED)
        E = Scaled(E, 0.4);
    else if (t.suppression > 9)
        E = Scaled(E, 0.8);
    if (t.damage > 1) {
        E = Scaled(E, 0.75);
        if (t.damage >= 3) E = Scaled(E, 0.75);
        if (RandomBelow(99) < t.experience) E = Scaled(E, 0.25);
        E -= 5 * t.damage;
    }
    // An origin outside the stored map has no terrain flags and so counts as open below.
    const uint32_t flags = IsStoreHex(s.ox, s.oy) ? BlockAt(s.ox, s.oy).flags : 0;
    const bool openOrigin = !(flags & HEX_TREES) ||
                            (flags & (HEX_ROUGH | HEX_BUILDING | HEX_WOOD_BUILDING | HEX_HEDGEROW)) != 0 ||
                            UnitSightHeight(s.target) > UnitSightHeight(s.firer);
    if (!air && openOrigin) E = Scaled(E, 0.75);
    // Terrain of the firing hex again. The zero is not final: the range bonuses and the floor for
    // air targets come later and can lift it.
    if ((flags & (HEX_WATER | HEX_STONE_BRIDGE)) || ((flags & HEX_WOOD_BRIDGE) && !air)) E = 0;
    if (s.R <= 20) E = Scaled(E, 0.666);
    if (s.R > 60 && wc != 12) E += 10;
    if (s.R > 99) E += 5;
    if (E > 250) E = 250;
    if (air) {
        if (E < 15) E = 15;
        if (wc == 12 && s.R > 30) E += RollDie(3) * t.ew;
        if (wc == 12 && s.R <= 20) E = Scaled(E, 0.6666);
        if (E < 3) E = 3;
        // The random draw comes before the test of the firer's visibility, so it is used up for a
        // hidden firer too.
        if (wc == 12 && gAirAttackRun && IsAircraftClass(t.unitClass) && E < 50 && RandomBelow(99) > 75 &&
            firerSeen)
            E = 50;
    }
    if (IsClassIn(t.unitClass, {60, 61, 62})) E = Scaled(E, 0.666);
    // The -1 ends as 0 in the clamp, which rules evasion out, unless the class 214 bonus below
    // lifts it first.
    if (t.unitClass == 0 || t.speed == 0) E = -1;
    if (t.unitClass == 214 && wc == 12) {
        E += RollDie(2) * t.ew + 25;
        if (RandomBelow(99) < t.experience) E += 50;
        if (gAirAttackRun) E += 15;
    }
    // The caller draws below 300, so 280 still leaves 20 draws in 300 in which the target does not
    // evade.
    E = Clamp(E, 0, 280);
    // One roll in fifty spoils a good evasion and leaves a score of 5. The die is thrown whatever
    // the score.
    if (RollDie(50) == 23 && E > 5) E = 5;
    return E;
}

void RunEvasion(HardShot& s, const WeaponRec& wp) {
    const UnitRec& t = gUnit[s.target];
    if (!IsEvadableMissileClass(wp.weaponClass)) return;
    // A ground target must be able to move and must not be dug in; an air target passes without
    // either condition.
    if (!((t.speed > 0 && !t.dugIn) || t.isAir)) return;
    if (t.status != UNIT_READY && t.status != UNIT_PINNED) return;
    const int E = EvasionScore(s, wp);
    if (!(RandomBelow(300) < E)) return;
    ShowFireMessage(16, 16, "%.15s evading missile", t.name);
    WaitAfterMessage(1000);
    // A chance of 60 falls to 45, and to 22 when the experience draw succeeds too.
    int C = Scaled(s.C, 0.75);
    if (RandomBelow(150) < t.experience) C /= 2;
    if (C < 1) C = 1;
    s.C = C;
    ShowFireNumber(16, 16, "Defensive manoeuvre lowers missile accuracy to %d%%", C);
    WaitAfterMessage(1000);
}

// The cannon burst and the fire control of air defence against air units; the chance shown.
void AdjustForFireControl(HardShot& s, const WeaponRec& wp) {
    const UnitRec& f = gUnit[s.firer];
    const UnitRec& t = gUnit[s.target];
    int C = s.C;
    if (s.S > 0) C += 3 * s.S;
    if (t.isAir) {
        const bool airDefence = IsAirDefenceClass(f.unitClass);
        const int F = airDefence ? f.fireControl : 0;
        const bool radar = f.fireControl > 99;
        const bool gun = wp.weaponClass == 4 || wp.weaponClass == 19;
        // Without radar the cuts add up: three of them take 80 to 60, 45 and 33. The range limit
        // of small warheads is 6 hexes, or 15 for an air defence unit with fire control 3. The
        // last test holds the chance to 10 against a fast mover.
        if (!radar && gun) {
            if (!airDefence && s.R > 5 && t.hexesMoved > 2) C = Scaled(C, 0.75);
            if (wp.warhead < 2 && s.R > 3 * F + 6) C = Scaled(C, 0.75);
            if (s.R * 2 > wp.maxRange) C = Scaled(C, 0.75);
            if (wp.warhead < 2 && s.R > 2 && C > 10 && t.hexesMoved > 20) C = 10;
        }
        // Radar guns lose accuracy only in the last 15 percent of their reach: with a maximum of
        // 40, from 35 hexes on.
        if (radar && gun && s.R * 100 > wp.maxRange * 85) C = Scaled(C, 0.75);
    }
    // Must stay the last change, since the chance shown next is the one rolled against.
    s.C = Clamp(C, 1, 95);
    ShowHitChanceOnHelpLine(s.C, false);
    WaitAfterMessage(250);
}

// A helicopter hit or missed may break away: class 53 and 205 first roll their own odds.
void MaybeBreakAway(int target) {
    const int c = gUnit[target].unitClass;
    bool breaks = false;
    if (c == 53) breaks = RandomBelow(99) >= 66;
    if (c == 205) breaks = RandomBelow(99) >= 80;
    // The general roll is a second try for classes 53 and 205: together they break away in about
    // 66 and 59 cases of 100, other helicopters in about 49.
    if (!breaks) breaks = RandomBelow(99) >= 50;
    if (breaks) TakeEvasiveAction(target);
}

// A helicopter shot down crashes on its hex and is removed at once.
void CrashHelicopter(int target, int firer) {
    UnitRec& t = gUnit[target];
    // The hex is copied first, because the unit's location is removed before the routine ends.
    const int x = gLoc[target].x, y = gLoc[target].y;
    gFireSound = 0;
    AnimateWeaponFire(x, y, x, y, 1, kCrashSprite, -1);
    ApplyImpactToHex(x, y, 999, 1);
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    KeepCursorInView();
    PlayBattleSound(kCrashSound);
    RemoveLoc(target);
    DestroyUnit(target, 1, firer);
    t.targetX = 0;
    t.target = ORDER_NONE;
}

void ResolveAirUnitHit(const HardShot& s, const WeaponRec& wp) {
    UnitRec& t = gUnit[s.target];
    RevealUnit(s.target);
    ApplyAirHit(s.target, s.weapon, s.firer, s.slot, s.kind);
    AddHitExperience(s.firer);
    // The front hull's HE armour value serves as the damage an air unit can take. The damage read
    // here already includes the hit just applied.
    if (t.damage >= t.armour[LOC_FRONT_HULL][AMMO_HE]) {
        if (IsFixedWingClass(t.unitClass))
            CreditKill(s.firer, s.target); // the strike routine brings it down
        else
            CrashHelicopter(s.target, s.firer);
        return;
    }
    // The draw gives 5 to 19, so range 4 or less always passes and range 19 or more needs earlier
    // damage or a class 12 missile.
    if ((RandomBelow(15) + 5 > gShotRange || t.damage > 0 || wp.weaponClass == 12) && !gEvasiveMove &&
        IsHelicopterClass(t.unitClass))
        MaybeBreakAway(s.target);
}

void ResolveGroundHit(const HardShot& s, const WeaponRec& wp, int roll) {
    UnitRec& t = gUnit[s.target];
    const LocRec& at = gLoc[s.target];
    const uint32_t flags = IsStoreHex(at.x, at.y) ? BlockAt(at.x, at.y).flags : 0;
    // Concerns passengers of a carrier that is not an APC, in 68 of 99 draws. The comparison is
    // with the whole flag word, so a hex with water and another feature does not protect them.
    if (t.passenger >= 0 && t.isApc == 0 && flags != HEX_WATER && RandomBelow(99) > 30)
        EjectPassengers(s.target, 0, s.K, 2 * wp.warhead, s.firer);
    ResolveArmourHit(s.target, s.weapon, s.R, s.kind, s.firer, roll);
    // Starts at 1 because the first round has just been resolved. Each further round draws its own
    // 59 in 100 chance, but all reuse the same hit roll, and none strikes once the target is
    // Abandoned or worse.
    for (int i = 1; i < s.S; ++i)
        if (RandomBelow(100) > 40 && t.status < UNIT_ABANDONED)
            ResolveArmourHit(s.target, s.weapon, s.R, s.kind, s.firer, roll);
    AddHitExperience(s.firer);
}

bool ProvokesReaction(const HardShot& s, const WeaponRec& wp) {
    const UnitRec& t = gUnit[s.target];
    const int w = wp.warhead;
    // Warhead 3 provokes within 19 hexes and warhead 5 within 49. SABOT, HEAT and the listed
    // missile classes do so at any range; the last test covers thinly armoured targets within 39
    // hexes.
    return (w == 3 && s.R < 20) || (w > 3 && s.R < 10 * w) || s.kind == AMMO_SABOT || s.kind == AMMO_HEAT ||
           IsClassIn(wp.weaponClass, {12, 13, 17, 20, 21, 27}) ||
           (t.armour[LOC_FRONT_HULL][AMMO_AP] < 5 && s.R < 40 && w > 1);
}

// After a hit on a ground target or any miss: a helicopter may break away, a vehicle reacts,
// and the round bursts.
void FinishShot(const HardShot& s, const WeaponRec& wp) {
    const UnitRec& t = gUnit[s.target];
    const UnitRec& f = gUnit[s.firer];
    // The draw of 3 to 8 always beats range 2 or less and never range 8 or more. A chance of 50 or
    // more passes the last pair of draws by itself. The draws precede the helicopter test, so a
    // shot at a vehicle uses them too, and putting that test first would shift later random
    // numbers.
    if ((RandomBelow(6) + 3 > gShotRange || t.damage > 0 || wp.weaponClass == 12 ||
         (RandomBelow(50) < s.C && RandomBelow(5) + 6 < s.C)) &&
        !gEvasiveMove && t.isAir && IsHelicopterClass(t.unitClass))
        MaybeBreakAway(s.target);
    // The firer's order must name a unit, so fire under a hex order brings no reaction here.
    if (IsUnitSlot(f.target) && ProvokesReaction(s, wp)) ReactToFireOnVehicle(s.target, s.firer);
    // A target still in the air leaves nothing for the round to strike on the ground.
    if (IsAirClass(t.unitClass) && t.altitude > 0) return;
    if (s.kind == AMMO_HE) {
        const int order = f.target;
        ApplyImpactToHex(s.ix, s.iy, s.weapon, order == ORDER_CLUSTER || order == ORDER_BOMBARD ? 1 : 0);
    }
    ApplyShellBurst(s.ix, s.iy, s.target, s.firer, s.weapon, s.kind);
}

} // namespace

void FireAtHardTarget(int firer, int slot, int target) {
    if (!IsUnitSlot(firer) || !IsUnitSlot(target) || slot < 0 || slot > 3) return;
    UnitRec& f = gUnit[firer];
    UnitRec& t = gUnit[target];
    if (t.reinforceTurn != 0 || !IsWeaponSlot(f.weapon[slot])) return;
    HardShot s(firer, slot, target);
    const WeaponRec& wp = gWeapon[s.weapon];
    const int wc = wp.weaponClass;

    int kind = gAmmoKind;
    // When the order names another target or a hex, the kind left in gAmmoKind by the caller is
    // used unchanged.
    if (f.target == target) kind = ChooseAmmoKind(firer, slot, target, nullptr, -1);
    if (kind == AMMO_NONE) {
        gAmmoKind = 0;
        return;
    }
    if (IsAirClass(t.unitClass)) kind = KindAgainstAir(f, slot, kind, wp, t);
    s.kind = kind;
    gAmmoKind = static_cast<uint8_t>(kind);
    if (IsFixedWingClass(t.unitClass) && t.damage >= t.armour[LOC_FRONT_HULL][AMMO_HE]) {
        gStopAction = 1; // already going down
        return;
    }
    if (CountAmmoLeft(firer, slot, kind) == 0) return;
    // Several shots may belong to one round of the slot; the first spends it and sets the word,
    // the others find it set and cost nothing.
    if (!gNoAmmoUse && !gRoundSpent) {
        SpendRound(firer, slot, kind);
        gRoundSpent = 1;
    }
    s.K = wp.kill[kind];

    if ((wp.warhead > 3 && wp.maxRange > 4 && IsAirMobilityClass(f.unitClass)) || IsGuidedWeaponClass(wc)) {
        PlayBattleSound(kMissileSound);
        if (t.status == UNIT_READY) SuppressIfReady(target, 5 + RandomBelow(2));
    }
    if (IsRocketFirerClass(f.unitClass) && t.status == UNIT_READY) {
        ApplySuppression(target, 2 + RandomBelow(2));
        if (!t.dugIn) SuppressIfReady(target, 2);
        if (IsClassIn(f.unitClass, {137, 151, 236, 245})) SuppressIfReady(target, 2 + RandomBelow(2));
    }
    AddFireExperience(firer);

    // Has to run before gFireOrderFired is set below, so that the aircraft flies on only for the
    // first shot of its order.
    if (IsFixedWingAttackClass(f.unitClass) && wp.maxRange <= 1 && !gFireOrderFired) {
        // The bombing pass: the aircraft flies on over the target and drops from its hex.
        int passX = s.ox, passY = s.oy;
        const bool onward = BombingPassHex(firer, &passX, &passY);
        ClearMessagePanel();
        gTextColour = 14;
        PrintTextAt(18, 4, "BOMBING %.15s", t.name);
        RefreshScreenForPane(PANE_MESSAGE);
        gTextColour = 10;
        if (onward) PlaceUnitAndPause(firer, passX, passY);
        KeepCursorInView();
        // The shot now starts in the target's own hex, so the range measured below is 0 and the
        // close-range bonuses apply. The aircraft itself stands on the pass hex.
        s.ox = s.ix;
        s.oy = s.iy;
        s.bombingPass = true;
    }
    RecordShotsFired(firer, slot, 1, 1);
    // Further shots of the same order do not count again in shotsAtTarget, and are animated only
    // if the animation preference allows.
    if (!gFireOrderFired) {
        f.shotsAtTarget = SaturatingAddU8(f.shotsAtTarget, 1);
        gFireOrderFired = 1;
        s.firstShot = true;
    }
    if (IsAirMobilityClass(t.unitClass)) RevealUnit(target);
    s.R = HexRange(s.ox, s.oy, s.ix, s.iy);
    s.C = ComputeHitChance(firer, s.weapon, target, s.R, slot);
    // Keeps the target's fire range one hex beyond the longest shot taken at it: a shot from 12
    // hexes raises it to 13. It is not lowered, and stops at 255.
    if (t.fireRange <= s.R) t.fireRange = static_cast<uint8_t>(s.R + 1 > 255 ? 255 : s.R + 1);
    WidenOpFireFilter(target, firer, s.R, s.weapon);

    AdjustHardChance(s, wp);
    RunActiveDefence(s, wp);
    if (wc == 12) RunSurfaceToAir(s);
    RunEvasion(s, wp);
    AdjustForFireControl(s, wp);

    int r = RandomBelow(100);
    if (s.defeated) {
        r = kVoidRoll;
    } else if (r <= s.C && s.C <= 10 && RandomBelow(100) > 50) {
        // A chance of 10 or less must be confirmed: 49 of 100 such hits are turned into misses, so
        // 10 works out at about 6 in 100.
        r = kVoidRoll;
    }
    if (r > s.C) {
        s.onTarget = false;
        // The first draw can exceed the chance only when that is 3 or less. Other misses keep the
        // target's hex, so the round still bursts there.
        if (s.R > 4 && (RandomBelow(5) > s.C || IsAirMobilityClass(t.unitClass)))
            ScatterHex(1, s.ix, s.iy, &s.ix, &s.iy);
    }
    CentreViewOnHex(s.ix, s.iy, 1, gViewSide);
    const int picture = ImpactPicture(wp);
    if (!gClusterBurst && (s.firstShot || gPref[PREF_ANIM_LEVEL] > 0)) {
        // A target numbered beyond the units in use is drawn from hex to hex; otherwise both ends
        // are passed as negated unit numbers.
        if (target >= gUnitCount)
            AnimateWeaponFire(s.ox, s.oy, s.ix, s.iy, s.onTarget ? 1 : 0, picture, s.weapon);
        else
            AnimateWeaponFire(-firer, -target, s.ix, s.iy, s.onTarget ? 1 : 0, picture, s.weapon);
    }
    // Even a miss leaves an unsuppressed target with 1 point.
    if (t.suppression == 0) ApplySuppression(target, 1);

    // A hit on an air unit ends here, without the reaction and ground burst of FinishShot; a miss
    // goes through them.
    if (s.onTarget && (t.isAir || IsAirMobilityClass(t.unitClass))) {
        ResolveAirUnitHit(s, wp);
        return;
    }
    if (s.onTarget) ResolveGroundHit(s, wp, r);
    FinishShot(s, wp);
}

void ApplyAirHit(int target, int weapon, int firer, int slot, int kind) {
    if (!IsWeaponSlot(weapon) || !IsUnitSlot(target) || !IsUnitSlot(firer)) return;
    UnitRec& t = gUnit[target];
    const UnitRec& f = gUnit[firer];
    const WeaponRec& wp = gWeapon[weapon];
    const int w = wp.warhead;
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = 14;
    PrintTextAt(12, 4, "%.15s hit by %.15s", t.name, f.name);
    RefreshScreenForPane(PANE_MESSAGE);
    WaitMessageDelay();
    DelayMs(500);
    gTextColour = 10;

    const int A = t.armour[LOC_SIDE_HULL][AMMO_HE];
    int d;
    // With warhead 4 and kill value 10 this gives 1 to 13. Other kinds use the warhead alone: 2
    // gives 4 to 15.
    if (kind == AMMO_HE)
        d = RandomBelowLong(w) + RandomBelow(wp.kill[AMMO_HE]) + 1;
    else
        d = RandomBelow(static_cast<int16_t>(6 * w)) + 4;
    if (IsClassIn(f.unitClass, {22, 29, 128, 181}) && wp.weaponClass == 12 && !gAirAttackRun &&
        kind == AMMO_HE)
        d += 2;
    // Warhead 4 multiplies the damage by 2 to 4 in 5 of 45 draws.
    if (RandomBelow(45) <= w) d *= RandomBelow(3) + 2;
    if (RollDie(5) == w) d += 1;
    if (kind == AMMO_HEAT) d += 3;
    // Men on foot with a light first weapon discard everything above: their damage is a die with
    // as many sides as there are men.
    if (f.hasCrew == 0 && !f.isVehicle && slot == 0 && w == 1 && wp.weaponClass != 12) d = RollDie(f.men);
    if (d < 1) return;
    // Taken from the damage before armour, so a hit that ends up harmless still suppresses.
    ApplySuppression(target, RollDie(static_cast<int16_t>(d > 32767 ? 32767 : d)));
    if (A > 0) {
        d -= RandomBelow(static_cast<int16_t>(A)) + 1;
        // HE may lose the full armour value a second time: with warhead 4 and armour 2 in 2 of 5
        // draws, and always when armour exceeds the warhead.
        if (kind == AMMO_HE && RandomBelow(static_cast<int16_t>(w + 1)) < A) d -= A;
    }
    if (d <= 0) {
        if (RandomBelow(100) < 25) d = 1;
    } else if (d > 2) {
        if (RandomBelow(100) < 25) d = RandomBelow(3) + 1;
    }
    // Warheads of 3 and more are never cut here; warhead 1 loses 1 to 3 points in half the cases.
    if (RandomBelow(4) > w && d > 0) d -= RandomBelow(3) + 1;
    const int distance = HexDistance(gLoc[target].x, gLoc[target].y, gLoc[firer].x, gLoc[firer].y);
    // With a maximum range of 20 the cut begins at 12 hexes.
    if (wp.weaponClass != 12 && distance * 100 > wp.maxRange * 55 && d > 0) d = Scaled(d, 0.666);
    // Each armour point can take off up to 2 more and may then cut what is left to 1, so thick
    // armour usually absorbs the hit.
    for (int i = 0; i < A; ++i) {
        if (RandomBelowLong(99) > 10) d -= 1;
        if (RandomBelowLong(99) > 50) d -= 1;
        if (RandomBelow(99) < 20 && d > 1) d = 1;
    }
    if (d < 1) return;
    // The sum stops at the top of the 16-bit field instead of wrapping to a small value, which
    // would make a wrecked aircraft look whole to the callers' damage tests.
    t.damage = SaturatingAddU16(t.damage, d);
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = 14;
    PrintTextAt(12, 4, "%.15s damaged (%d)", t.name, static_cast<int>(t.damage));
    RefreshScreenForPane(PANE_MESSAGE);
    WaitMessageDelay();
    DelayMs(1000);
    gTextColour = 10;
}
