// Direct fire at soft targets. One weapon slot fires at a unit resolved as casualties: the kind
// of round, the kill value, suppression from the weapon's kind, the hit chance with the
// soft-target adjustments (panic and skill at point-blank range, ambush, dug-in targets), one
// roll per shot, and the effects: smoke and dust, suppression from hits and near misses, the
// casualties and the round's blast. Draws are made in the order of the rules below, each only
// when its condition is reached.
#include "rules/fire/softfire.h"

#include "data/battlestate.h"
#include "view/fireanimation.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/casualties.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/experience.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hardfire.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/morale.h"
#include "rules/fire/ranges.h"
#include "rules/fire/reactions.h"
#include "rules/fire/shellburst.h"
#include "rules/fire/shotsupport.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"
#include "rules/support/smokefire.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Sound played for guided weapons, and for warheads above 3 with a range above 4 fired by
// air-mobile classes.
constexpr int kMissileSound = 25;
constexpr int kRadarSound = 22;

bool IsRocketClass(int c) {
    return IsClassIn(c, {137, 151, 236});
}

// Machine guns and snipers keep their chance against dug-in infantry.
bool KeepsChanceOnDugIn(int c) {
    return IsClassIn(c, {4, 144, 176, 177, 194, 149, 193, 254, 143, 45, 235, 242, 249, 147, 164});
}

// Targets that stand out to a gunner close by: vehicles, riders, pack animals, wagons.
bool IsConspicuousClass(int c) {
    return IsClassIn(c, {49, 187, 188, 150, 182, 109, 0, 3});
}

bool IsReady(const UnitRec& u) {
    return u.status == UNIT_READY;
}

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// The slot fires its kind at the target, or the shot is not taken (step 3 of the preparation).
bool FiresKind(int firer, int slot, int target, int kind, const WeaponRec& wp) {
    // HE and HEAT go at any target. A vehicle that is not fixed-wing also accepts every other
    // kind, AMMO_NONE included, which is why the caller maps AMMO_NONE to 0 before using it as a
    // kind. Other targets take only AP with the penetration value 222, and only while ammunition
    // for them remains.
    if (kind == AMMO_HE || kind == AMMO_HEAT) return true;
    const UnitRec& t = gUnit[target];
    if (t.isVehicle) return !IsFixedWingClass(t.unitClass);
    return kind == AMMO_AP && wp.pen[AMMO_AP] == 222 && HasAmmoForTarget(firer, target, slot);
}

int KillValue(int kind, const WeaponRec& wp) {
    const int he = wp.kill[AMMO_HE];
    int k = 1;
    // Returned ahead of the floor of 1 below, so an HE value of 0 stays 0. With an HE value of 10,
    // HEAT from weapon class 26 gives 9 and other HEAT about two thirds; an AP round without the
    // value 222 keeps k at 1.
    if (kind == AMMO_HE) return he;
    if (kind == AMMO_HEAT)
        k = wp.weaponClass == 26 ? he - 1 : static_cast<int>(ScaleTrunc(he, 0.666));
    else if (kind == AMMO_AP && wp.pen[AMMO_AP] == 222)
        k = static_cast<int>(ScaleTrunc(he, 0.666));
    return k < 1 ? 1 : k;
}

// The state of one soft-target shot while it is resolved.
struct SoftShot : ShotParties {
    SoftShot(int f, int k, int t) : ShotParties(f, k, t) {}
    int w = 0; // effective warhead
    // Kill value handed to ApplySoftHit. It is capped at 250 before AdjustSoftChance, whose
    // factors and additions may lift it above that again.
    long long K = 0;
    // Number of hit rolls; stays 1 except for strafing aircraft and for class 1 weapons in slot 0.
    int S = 1;
    // Set by the point-blank morale test; it shuts out the skill, steady-aim and ambush bonuses
    // and halves the chance at the end.
    bool panicked = false;
};

// The anti-radar missile: the radar may shut down in time, or be knocked out. True when the
// radar was knocked out, which ends the resolution.
bool ResolveAntiRadar(SoftShot& s) {
    UnitRec& t = gUnit[s.target];
    const UnitRec& f = gUnit[s.firer];
    // The second draw is made only when the first passes. Shutting down does not end the attack: C
    // drops to 1, so the knock-out draw below succeeds only on a 0.
    if (RandomBelow(120) < t.experience && RandomBelow(f.ew) < t.ew) {
        s.C = 1;
        t.fireStep = 9;
        ShowFireMessage(16, 16, "%.15s RADAR shuts down", t.name);
        DelayMs(1000);
    }
    // The draw comes before the fire control test, so it is made for every target that gets here.
    // Fire control falls to 0 afterwards, so the same radar cannot be knocked out again unless it
    // is restored.
    if (!(RandomBelow(100) < s.C && t.fireControl >= 100)) return false;
    t.fireControl = 0;
    if (gLoc[s.target].hidden == 0) {
        gCurrentPane = PANE_HELP_LINE;
        gTextColour = 1;
        PrintTextAt(12, 14, "Radar Knocked Out");
        RefreshScreen();
        DelayMs(250);
        PlayBattleSound(kRadarSound);
        DelayMs(1000);
        gTextColour = 10;
    }
    return true;
}

// Hit chance C with the soft-target adjustments, shown on the help line.
void AdjustSoftChance(SoftShot& s, const WeaponRec& wp) {
    // C is built up in a local and stored in s.C only at the end, while s.K and the suppression of
    // both units change along the way. The steps depend on their order: panic is settled before
    // the bonuses that test it, and the scalings come after the additions.
    UnitRec& f = gUnit[s.firer];
    UnitRec& t = gUnit[s.target];
    const int R = s.R, w = s.w;
    const int wc = wp.weaponClass;
    int C = ComputeHitChance(s.firer, s.weapon, s.target, R, s.slot);

    if (wc == 16) {
        // Electronic warfare counts on both sides: a target ew of 10 against a firer ew of 20 adds
        // 50 - 30 + 40 = 60.
        C += 50 - 3 * t.ew + 2 * f.ew;
        if (f.unitClass == 214) C += f.experience / 8;
    } else if (IsClassIn(wc, {13, 17, 20, 21, 27})) {
        C += 30;
        if (wc == 17 && gScenario.year >= 80) C += 20;
        if (wc == 17 && gScenario.year >= 100) C += 10;
        if (t.isVehicle && R > 2 * wp.minRange) C += 25;
    }
    if (wc == 18) {
        // The bonus needs close range or a bombardment, but the suppression of 15 to 24 below
        // applies at any range.
        if (R < 2 || gInBombardment) {
            C += 50;
            s.K = ScaleTrunc(s.K, 1.5);
            if (C > 90) C = 90;
        }
        ApplySuppression(s.target, 15 + RandomBelow(10));
    } else if (wc == 8 || wc == 9 || gClusterBurst) {
        if (R < 2 || gClusterBurst) {
            s.K = ScaleTrunc(s.K, 1.3);
            C += 30;
        }
        ApplySuppression(s.target, 8 + RandomBelow(12));
    }
    if (IsRocketClass(f.unitClass)) {
        // Digging in blunts rockets in chance, kill value and suppression: a warhead of 8
        // suppresses by 12 to 17 in the open but by 6 to 9 against a dug-in target.
        if (!t.dugIn) {
            s.K = ScaleTrunc(s.K, 2.5);
            C += 20;
            ApplySuppression(s.target, RandomBelow(6) + w / 2 + 8);
        } else {
            C += 5;
            ApplySuppression(s.target, RandomBelow(4) + w / 4 + 4);
            s.K = ScaleTrunc(s.K, 1.25);
        }
    }
    if (wc == 3 && (wp.warhead == 2 || wp.warhead == 3) && wp.maxRange > 20 && wp.accuracy > 10 &&
        wp.kill[AMMO_HE] > 9 && s.kind == AMMO_HE) {
        SuppressIfReady(s.target, 5);
        C += 5;
    }
    // Caps only the weapon's share; the situation bonuses below may still carry C up to 99.
    if (C > 90) C = 90;

    // Panic at point-blank range.
    if (R < 2) {
        // Morale 80 and experience 60 give 140, so draws of 141 to 200 panic the firer. The cap of
        // 195 leaves even the best troops a small risk, since draws of 196 to 200 still exceed it.
        int P = f.morale + f.experience;
        if (!IsReady(f)) P = static_cast<int>(ScaleTrunc(P, 0.75));
        if (P > 195) P = 195;
        if (RandomBelow(201) > P && IsReady(t) && t.unitClass != 0) {
            s.panicked = true;
            ApplySuppression(s.firer, 1 + RandomBelow(2));
            RecordShotsFired(s.firer, -1, 1, 0);
            if (RollDie(4) == 1) gTargetReacted = 1;
        }
    }
    // Skill at close range.
    if (R < 2) {
        // The draw stands first in the condition, so a panicked firer uses one too; swapping the
        // tests would shift all later random results.
        if (RandomBelow(100) < f.experience && !s.panicked) {
            if (IsReady(f))
                C += 15 + RandomBelow(5) + RandomBelow(static_cast<int16_t>(w));
            else
                C += 5 + RandomBelow(3);
            if (R == 0) C += 10;
            if (f.hexesMoved > 0) C -= 10;
        }
    } else if (R < 4) {
        if (RandomBelow(100) < f.experience && !s.panicked) {
            C += 1 + RandomBelow(2);
            if (wc == 1 && wp.maxRange > 1) C += 2;
            // AMMO_NONE or another kind outside 0 to 3 must not index the kill table, so it counts
            // as 0.
            const int kill = s.kind >= 0 && s.kind <= 3 ? wp.kill[s.kind] : 0;
            if (R < 3 && wp.maxRange < 5 && kill > 2) C += 2;
        }
    }
    const int targetCategory = gClassCategory[t.unitClass];
    const bool footTarget = targetCategory == CAT_INFANTRY || targetCategory == CAT_INFANTRY_SUPPORT;
    if (footTarget && t.hexesMoved > 0) {
        // Infantry on the move is easier to hit: 3 hexes moved at range 5 adds 3 + 1.
        C += t.hexesMoved;
        if (R < 8) C += 1;
    }
    if ((t.isVehicle || IsConspicuousClass(t.unitClass)) && R <= 6 && IsReady(f)) C += t.size + 1;
    const bool hidden = gLoc[s.firer].hidden != 0;
    if (f.hexesMoved == 0 && IsReady(f) && R < 10 && !s.panicked) {
        C += 1;
        if (hidden) C += RollDie(3) + 2;
    }
    // Ambush by a hidden firer that has not moved. It adds to the steady-aim bonus above and,
    // unlike that one, does not require the firer to be ready.
    if (R <= 3 && f.hexesMoved == 0 && hidden && !s.panicked) {
        C += 25 + RandomBelow(6);
        s.K += RollDie(3) + RandomBelow(static_cast<int16_t>(w));
    }
    // A heavy round fired on the move may strike harder. With warhead 6 and 4 hexes moved the
    // range must be below 18, and the two draws pass with 6 in 10 and 4 in 10, or 24 in 100
    // together. A firer that has not moved never passes.
    if (R < 2 * w + 10 - f.hexesMoved && w > 3 && !t.isAir && !s.panicked && RandomBelow(10) < w &&
        RandomBelow(10) < f.hexesMoved) {
        s.K += static_cast<long long>(RollDie(3)) * w;
        ApplySuppression(s.target, RandomBelow(6) + w + 4);
    }
    if (s.panicked && R < 2) {
        C /= 2;
        if (C < 5) C = 5;
    }
    if ((f.dugIn || t.unitClass == 0) && IsReady(f) && !s.panicked && !t.isAir)
        C += RollDie(4) + RandomBelow(2);
    // The exemption goes by the firer's unit class, not its weapon class. The cut for a firer that
    // is not ready follows on the reduced value, so 50 becomes about 30 and then 24.
    if (t.dugIn && footTarget && R > 3 && !KeepsChanceOnDugIn(f.unitClass))
        C = static_cast<int>(ScaleTrunc(C, 0.6));
    if (!IsReady(f)) C = static_cast<int>(ScaleTrunc(C, 0.8));
    s.C = Clamp(C, 1, 99);
    ShowHitChanceOnHelpLine(s.C, s.panicked);
}

// The round's impact on the map: animation, smoke and dust, the hex struck.
void ShowSoftImpact(const SoftShot& s, const WeaponRec& wp) {
    const int picture = ImpactPicture(wp);
    // A cluster burst is not animated here, and at animation level 0 only the first shot of a fire
    // order is shown.
    if (!gClusterBurst && (s.firstShot || gPref[PREF_ANIM_LEVEL] > 0)) {
        if (s.onTarget) {
            AnimateWeaponFire(-s.firer, -s.target, s.ix, s.iy, 1, picture, s.weapon);
        } else {
            int16_t ox = static_cast<int16_t>(s.ox), oy = static_cast<int16_t>(s.oy);
            GetOffMapFireOrigin(static_cast<int16_t>(s.firer), &ox, &oy);
            AnimateWeaponFire(ox, oy, s.ix, s.iy, 0, picture, s.weapon);
        }
    }
    // Warheads above 3 smoke without a draw; lighter ones do so one time in three.
    if (wp.warhead > 3 || RandomBelow(3) == 1) AddSmokeToHex(s.ix, s.iy, wp.warhead);
    if (s.kind == AMMO_HE) {
        const int order = gUnit[s.firer].target;
        ApplyImpactToHex(s.ix, s.iy, s.weapon, order == ORDER_CLUSTER || order == ORDER_BOMBARD ? 1 : 0);
    }
}

} // namespace

// Runs from checks and choice of round through the chance, the rolls and the effects. gRoundSpent
// and gFireOrderFired are set here but not cleared, so later calls under the same flags neither
// spend another round nor count another firing.
void FireAtSoftTarget(int firer, int slot, int target) {
    // The slot numbers are tested first because the later terms index gUnit with them.
    const bool bad = !IsUnitSlot(firer) || !IsUnitSlot(target) || slot < 0 || slot > 3 ||
                     !IsWeaponSlot(gUnit[firer].weapon[slot]) || gUnit[target].reinforceTurn != 0;
    if (bad) {
        ClearMessagePanel();
        gTextColour = 14;
        PrintTextAt(16, 16, "BAD TARGET");
        gTextColour = 10;
        return;
    }
    UnitRec& f = gUnit[firer];
    UnitRec& t = gUnit[target];
    if (t.isAir && t.airState == 0) {
        FireAtHardTarget(firer, slot, target);
        return;
    }
    SoftShot s(firer, slot, target);
    const WeaponRec& wp = gWeapon[s.weapon];
    s.kind = ChooseAmmoKind(firer, slot, target, nullptr, -1);
    // Leaves before a round is spent, recorded or credited as experience.
    if (!FiresKind(firer, slot, target, s.kind, wp)) return;
    gAmmoKind = static_cast<uint8_t>(s.kind == AMMO_NONE ? 0 : s.kind);

    if (!gNoAmmoUse && !gRoundSpent) {
        SpendRound(firer, slot, s.kind);
        gRoundSpent = 1;
    }
    RecordShotsFired(firer, slot, 1, 1);
    if (t.suppression == 0) ApplySuppression(target, 1);
    AddFireExperience(firer);
    s.K = KillValue(s.kind, wp);

    const int wc = wp.weaponClass;
    if ((wp.warhead > 3 && wp.maxRange > 4 && IsAirMobilityClass(f.unitClass)) || IsGuidedWeaponClass(wc)) {
        PlayBattleSound(kMissileSound);
        SuppressIfReady(target, 2);
        if (IsClassIn(wc, {13, 16, 17, 20, 21, 27})) {
            gCursorX = gLoc[target].x;
            gCursorY = gLoc[target].y;
            DrawOverviewMap(gViewSide, 1);
            KeepCursorInView();
        }
    }
    if (IsRocketClass(f.unitClass) || IsStrikeJetClass(f.unitClass)) {
        ApplySuppression(target, 5 + RandomBelow(2));
        if (!t.dugIn) {
            SuppressIfReady(target, 3);
            if (IsRocketClass(f.unitClass)) SuppressIfReady(target, 5 + RandomBelow(2));
        }
    }
    const int apRounds = f.ammo[slot][AMMO_AP];
    // Each AP round in the slot counts as one shot and also multiplies the kill value: 4 rounds
    // give four rolls at four times K, before the cap of 250.
    if (IsStrafingAircraftClass(f.unitClass) && apRounds > 1) {
        s.K *= apRounds;
        s.S = apRounds;
    }
    if (s.K > 250) s.K = 250;

    ShowWeaponOnHelpLine(wp);
    RefreshScreen();
    WaitShortMessageDelay();

    int passX = 0, passY = 0;
    // This must be tested before gFireOrderFired is set below, so the pass is flown once per
    // order.
    if (IsFixedWingAttackClass(f.unitClass) && wp.maxRange <= 1 && !gFireOrderFired) {
        // The bombing pass: the aircraft flies on over the target and drops from its hex.
        if (BombingPassHex(firer, &passX, &passY)) PlaceLoc(firer, passX, passY);
        ClearMessagePanel();
        gTextColour = 14;
        PrintTextAt(2, 2, "BOMBING %.15s", t.name);
        RefreshScreenForPane(PANE_MESSAGE);
        gTextColour = 10;
        KeepCursorInView();
        f.target = ORDER_AREA_FIRE;
        // Origin and impact become the same hex, so the range worked out below is that of a drop
        // from overhead and the point-blank rules apply.
        s.ox = s.ix;
        s.oy = s.iy;
    }
    if (!gFireOrderFired) {
        f.shotsAtTarget = SaturatingAddU8(f.shotsAtTarget, 1);
        RecordShotsFired(firer, -1, 1, 1);
        gFireOrderFired = 1;
        s.firstShot = true;
    }
    s.R = HexRange(s.ox, s.oy, s.ix, s.iy);
    // Keeps the target's fire range at least one hex beyond this shot, held to 255 to fit its
    // byte.
    if (t.fireRange <= s.R) t.fireRange = static_cast<uint8_t>(s.R + 1 > 255 ? 255 : s.R + 1);
    if (gExtraBlock.opFire[target].active) WidenOpFireFilter(target, firer, s.R, s.weapon);
    s.w = wp.warhead;
    // A warhead of 6 at range 3 counts as 9; 5 or less is unchanged.
    if (s.R < 4 && s.w > 5) s.w = static_cast<int>(ScaleTrunc(s.w, 1.5));

    AdjustSoftChance(s, wp);
    // Needs the chance just computed. A knocked-out radar ends the shot without casualties or
    // blast, though the round is already spent.
    if (wc == 16 && ResolveAntiRadar(s)) return;

    gShotRange = static_cast<int16_t>(IsStrafingAircraftClass(f.unitClass) ? 99 : s.R);
    if (slot == 0 && wc == 1 && !t.isAir) {
        // Ten men give 6 shots at range 2, 3 at range 3, and at range 7 the sum 6 - 7 - 1 is
        // raised to 1. A successful experience draw adds one more.
        int shots = f.men * 6 / 10; // six in ten of the men, in whole men
        if (s.R > 2) shots -= s.R;
        if (s.R > 6) shots -= 1;
        if (shots < 1) shots = 1;
        if (RandomBelow(100) < f.experience) ++shots;
        s.S = shots;
    }
    int hits = 0, p = 0;
    for (int i = 0; i < s.S; ++i) {
        const int r = RandomBelow(100);
        // With C = 30, rolls up to 30 hit and add 2 to p, 31 to 35 are near misses that also add
        // 2, and 36 to 50 add 1. Some weapon classes add one more for a near miss.
        if (r <= s.C) {
            ++hits;
            p += 2;
        } else if (r <= s.C + 20) {
            ++p;
            if (r <= s.C + 5) ++p;
            if (wc == 4 || (IsClassIn(wc, {2, 3, 5}) && wp.warhead == 1)) ++p;
        }
    }
    if (hits == 0) {
        int accuracy = AccuracyAtRange(s.weapon, s.R);
        if (accuracy < 0) accuracy = 0;
        // Only a complete miss beyond range 4 strays, by one hex, and less often with accurate
        // weapons. The smoke, impact and blast below then use the new hex.
        if (RandomBelow(250) > accuracy && s.R > 4) {
            ScatterHex(1, s.ix, s.iy, &s.ix, &s.iy);
            s.onTarget = false;
        }
    }

    ShowSoftImpact(s, wp);
    if (p > 0) {
        ApplySuppression(target, 1);
        SuppressIfReady(target, RandomBelow(2) + p);
    }
    // Fire from a hidden unit unsettles the target even when it misses: three steps of 1 or 2
    // below range 3, otherwise two.
    if (gLoc[firer].hidden != 0) {
        const int times = s.R < 3 ? 3 : 2;
        for (int i = 0; i < times; ++i)
            SuppressIfReady(target, 1 + RandomBelow(2));
    }
    gShotRange = static_cast<int16_t>(s.R);
    if (IsStrafingAircraftClass(t.unitClass)) {
        SuppressIfReady(target, RollDie(6) + 2);
        gShotRange = 99;
    }
    // Weapon class 15 stops here: it can suppress and leave smoke but causes no casualties and no
    // shell burst.
    if (wc == 15) return;
    if (hits > 0) {
        ApplySuppression(target, hits + 2);
        ApplySoftHit(target, static_cast<int>(s.K), s.w, hits * 100, firer);
        AddHitExperience(firer);
    }
    // Seeing the target wiped out steadies the firer by one point, but this never takes its
    // suppression below 1.
    if (t.men == 0 && f.suppression > 1) ApplySuppression(firer, -1);
    // The burst is told which unit was hit directly; after a miss it gets the area fire code in
    // place of a unit.
    const int struck = hits > 0 && s.onTarget ? target : static_cast<int>(ORDER_AREA_FIRE);
    ApplyShellBurst(s.ix, s.iy, struck, firer, s.weapon, s.kind == AMMO_NONE ? 0 : s.kind);
}
