// The fire order. The unit's order word names a target unit or a hex order; the order checks the
// firer, surveys the weapon slots (shots, reach, rounds), applies the ammunition gate, turns hull
// and turret, then walks the four slots in 28 steps each and hands every usable slot to the fire
// at soft or hard targets, the close assault, smoke, cluster or bombardment fire. It announces the
// fire, chooses the firing sound and decides whether the firer gives its position away. Every
// refusal has its own status code; a positive status is returned increased by one.
#include "rules/fire/fireorder.h"

#include <cstring>

#include "rules/fire/reactionfire.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "data/arena.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "rules/fire/assault.h"
#include "rules/fire/destroy.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/hardfire.h"
#include "rules/fire/ranges.h"
#include "rules/fire/reactions.h"
#include "rules/fire/shotsupport.h"
#include "rules/fire/smoke.h"
#include "rules/fire/softfire.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "settings/config.h"
#include "rules/support/bombardment.h"
#include "rules/support/minelets.h"
#include "rules/support/smokefire.h"
#include "ui/hoverhelp.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Carries out one unit's order to fire, with ExecuteFireOrder handing it either to an installed
// handler or to RunFireOrder. An Order record travels through the whole run: PrepareOrder fills in
// range, shots and facing or refuses, then RunSlotLoop offers the weapon slots to RunSlot, which
// picks the kind of fire. The globals below are shared with the fire routines and with nested
// orders, since a launch can set off reaction fire that comes back through this code. For that
// reason they are reset at the start of an order or slot, and saved around the nested run. The
// sequence matters: the survey needs a range, the ammunition gate needs the survey, and the arc
// tests need the aiming done first.
int16_t gFiringUnit = -1;
uint8_t gTargetReacted = 0;
uint8_t gFireOrderFired = 0;
uint8_t gCommandedFire = 0;
uint8_t gAirAttackRun = 0;
uint8_t gLaunchReveal = 0;
uint8_t gChosenSlot = 0;
uint8_t gStopAction = 0;
uint8_t gRoundSpent = 0;
uint8_t gEvasiveMove = 0;

namespace {

constexpr int kUnlimitedRange = 1000; // a weapon reach above 199
// Lies between the largest limited reach, 199, and kUnlimitedRange. An unseen target at 999 is
// therefore beyond a reach of 199 but still inside one of 1000.
constexpr int kNotSeen = 999;
constexpr int kDemolitionClass = 134;

int16_t RunFireOrder(int unit, int shotsPerSlot);
FireOrderHandler gFireOrderHandler = nullptr;

// These classes follow their own rules below: RunSlot gives them nine shots whatever the survey
// counted, their hull and turret are not turned, and the slot 3 and turretless arc tests pass over
// them.
bool IsAttackAircraftClass(int c) {
    return IsClassIn(c, {44, 223, 253, 62, 215, 214});
}

bool IsFastJetClass(int c) {
    return IsClassIn(c, {44, 223, 214});
}

// Foot classes that make smoke only within reach of a thrown grenade.
bool IsSmokeThrowerClass(int c) {
    return (c >= 1 && c <= 4) ||
           IsClassIn(c,
                     {20, 29, 40, 45, 49, 50, 51, 54, 55, 58, 149, 150, 174, 206, 207, 212, 213, 218, 254}) ||
           (c >= 63 && c <= 65) || (c >= 67 && c <= 101) || (c >= 110 && c <= 119) ||
           (c >= 140 && c <= 147) || (c >= 160 && c <= 166) || (c >= 168 && c <= 172) ||
           (c >= 176 && c <= 179) || (c >= 185 && c <= 195) || (c >= 224 && c <= 235) ||
           (c >= 240 && c <= 244) || (c >= 246 && c <= 250);
}

// Either the flag or a position outside the grid counts as off the map. Such a firer is spared the
// refusal for having no shots, and the slot 3 and turretless arc tests.
bool IsFirerOffMap(int unit) {
    const LocRec& loc = gLoc[unit];
    return gUnit[unit].offMapNow != 0 || loc.x < 0 || loc.x >= gMaxX || loc.y < 0 || loc.y >= gMaxY;
}

// The slot number is tested first because callers go on to index gWeapon with it.
bool IsUsableSlot(const UnitRec& u, int k) {
    return IsWeaponSlot(u.weapon[k]) && u.weaponActive[k] && !u.weaponOut[k];
}

// A stored reach of 199 stays 199, while 200 becomes 1000 and so passes even the not-seen range of
// 999.
int SlotMaxRange(const WeaponRec& wp) {
    return wp.maxRange > 199 ? kUnlimitedRange : wp.maxRange;
}

// Just the listed weapon classes have a minimum range; for other classes, and during an air attack
// run, it is 0 and the too-close test cannot fail.
int SlotMinRange(const WeaponRec& wp) {
    if (gAirAttackRun || !IsClassIn(wp.weaponClass, {12, 13, 20, 21, 27})) return 0;
    return wp.minRange;
}

// The sound the slot fires with: its own sound when the sound list has it, else the first rule
// of the table that matches the weapon.
int ChooseFiringSound(int unit, int k, int order) {
    const UnitRec& u = gUnit[unit];
    const WeaponRec& wp = gWeapon[u.weapon[k]];
    int sound = u.unitClass == 215 ? 53 : u.weaponSound[k];
    // The weapon's own sound takes precedence over the one set for the unit's slot. If the sound
    // list lacks the result, the table below decides.
    if (wp.sound != 0) sound = wp.sound;
    if (sound != 0 && HasSoundEffect(sound)) return sound;

    const int w = wp.warhead, wc = wp.weaponClass;
    const int kill = wp.kill[AMMO_HE], pen = wp.pen[AMMO_HE];
    const int reach = SlotMaxRange(wp);
    const bool airFirer = IsClassIn(u.unitClass, {44, 214, 223});
    const int category = gClassCategory[u.unitClass];
    // The first match wins, so narrow rules must stay above the broad ones. Warhead 2, class 4 and
    // kill 20 gives 200 here, but would give 213 if the general class 4 rule came first.
    if (wc == 8 || wc == 9) return 8;
    if (w > 3 && reach > 1 && airFirer) return 23;
    if (w == 2 && wc == 4 && kill == 20) return 200;
    if (w == 2 && wc == 4 && kill == 16) return 213;
    if ((w == 2 || w == 3) && wc == 4) return 213;
    // Has to precede the next rule: kill 36 is also above 7 and would otherwise sound as 80
    // instead of 101.
    if (w == 2 && wc == 11 && (kill == 36 || pen == 9)) return 101;
    if (w == 2 && wc == 11 && (pen == 24 || kill > 7)) return 80;
    if (w > 1 && reach > 1 && airFirer) return 6;
    if (w == 1 && reach > 1 && airFirer) return 9;
    if (wc == 14 || wc == 15) return 28;
    if (w == 2 && kill > 8) return 100;
    if (w == 2 && kill > 4) return 213;
    if (order == ORDER_DIRECT_SMOKE && w < 2) return 21;
    if (order == ORDER_SMOKE || order == ORDER_DIRECT_SMOKE) return 28 + RandomBelow(2);
    if (w == 1 && (category == CAT_ARMOUR || category == CAT_CARRIER) && wc != 1) {
        // The draw is made even when one of the kill values below replaces its result, so moving
        // it behind those tests would shift the random sequence.
        sound = RandomBelow(99) < 75 ? 209 : 53;
        if (kill == 12 || kill == 11 || kill == 14) sound = 208;
        if (kill == 10) sound = 210;
        if (kill == 15) sound = 211;
        return sound;
    }
    // Placed before the plain warhead rules, which would give a bombardment 212 for warhead 6 and
    // 73 for warhead 7.
    if (order == ORDER_BOMBARD && w > 5) return 74;
    if (w == 5 && kill > 9) return 221;
    if (w == 5 || w == 6) return 212;
    if (w == 7) return 73;
    if (w > 7) return 74;
    if (w == 4) return 23;
    if (w == 2 || w == 3) return 28 + RandomBelow(2);
    // Kill 3 to 5 falls through to 52, and 6 is the one value left for 51.
    if (w == 1 && kill >= 3) {
        if (kill > 13) return 212;
        if (kill == 13 || kill == 12 || kill == 10 || kill == 8) return 208;
        if (kill == 11) return 209;
        if (kill == 9 || kill == 7) return 206;
        if (kill < 6) return 52;
        return 51;
    }
    // Catches what no rule took, such as warhead 1 with a kill value under 3.
    return RandomBelow(99) < 33 ? 66 : 61 + RandomBelow(5);
}

// Everything one fire order knows while it runs.
struct Order {
    int unit = -1;
    int word = -1;           // the order word at the start
    bool unitTarget = false; // a target unit 0..999
    bool hexOrder = false;   // a hex order (1000 and above)
    int target = -1;         // the target unit, or the order word of a hex order
    int tx = 0, ty = 0;      // the target's hex
    // Starts as the plain distance, and for a target unit becomes the line-of-sight range.
    // FaceTargetHex may cap it, and RunSlot may raise it or set it to 50, which then holds for the
    // later slots too.
    int range = 0;
    int direction = 0, bearing = 0;
    int shots[4] = {0, 0, 0, 0};
    // Sums the shots of all usable slots, including those whose reach does not cover the range.
    int totalShots = 0;
    // Set when a slot with shots and the right reach holds HE, or respectively AP, sabot or HEAT
    // rounds. A loaded slot that cannot reach the target does not count.
    bool heSlot = false, apSlot = false;
    // The greatest reach among the slots that count for heSlot or apSlot; 0 when there are none,
    // so any range above 0 is then too far.
    int longest = 0;
    // The slot whose non-HE rounds may be used against a soft target that is no vehicle, or -1.
    // RunSlot tests just whether one was found, not which slot it is.
    int fitApSlot = -1;
    bool apAtSoftVehicle = false;
    int mobility = 3;   // the target's movement class
    bool fired = false; // a slot of this order fired
    // Holds the last result written, so a later slot that is refused overwrites the success code
    // of an earlier one. Whether a shot was fired must be read from the fired field.
    int status = 0;
};

// A refusal that clears the order word and drops the firer.
int16_t Refuse(Order& o, int status, bool clear, bool dropFirer) {
    // Without clear the order word stays, so the same order can be run again.
    if (clear) gUnit[o.unit].target = ORDER_NONE;
    if (dropFirer) gFiringUnit = -1;
    return static_cast<int16_t>(status);
}

void PrintRangeLine(int range) {
    // A hex counts as 50, and the same figure is printed for yards and metres: range 12 shows as
    // 600 in both.
    const unsigned yards = static_cast<unsigned>(range) * 50u;
    if (gRangeCode == 0)
        PrintTextAt(18, 14, "range %u yards\n\n", yards);
    else if (gRangeCode == 1)
        PrintTextAt(18, 14, "range %u metres\n\n", yards);
    else
        PrintTextAt(18, 14, "range %u hexes\n\n", static_cast<unsigned>(range));
}

void PointCursorAt(int x, int y) {
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    DrawOverviewMap(gViewSide, 1);
}

// The opening lines of the order's first shot: who fires at whom.
void AnnounceFirer(const Order& o, int cursorX, int cursorY) {
    PointCursorAt(cursorX, cursorY);
    KeepCursorInView();
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(18, 4, "%.15s firing", gUnit[o.unit].name);
    PrintTextAtCursor(" at %.15s", gUnit[o.target].name);
}

void ShowStandoff(const WeaponRec& wp) {
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAt(18, 24, "STANDOFF ATTACK : %.15s", wp.name);
    RefreshScreen();
    DelayMs(1000);
}

const char* LaunchLine(int weaponClass) {
    return weaponClass == 20 ? "TOP ATTACK ATGM LAUNCH : %.15s" : "ATGM LAUNCH : %.15s";
}

// A launch line under the firing lines of the message panel.
void ShowLaunch(const char* format, const WeaponRec& wp, uint32_t ms) {
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAt(18, 24, format, wp.name);
    RefreshScreen();
    DelayMs(ms);
}

// The launch draws the enemy's fire onto the firer's hex.
void DrawFireOnFirer(const Order& o, int chance) {
    const LocRec& at = gLoc[o.unit];
    CallFireOnHex(at.x, at.y, static_cast<int16_t>(chance), static_cast<int16_t>(gUnit[o.unit].side));
}

// The launch may show the firer to the enemy: a spotting update in which no anti-tank guided
// weapon answers. The update's reaction fire runs nested fire orders, which rewrite the words of
// the order; those of this order are put back afterwards.
bool RunLaunchReveal(const Order& o) {
    // The longer the range, the likelier the update. A draw of 4 gives a threshold of 14, so range
    // 15 passes and range 14 does not; below range 11 it needs a draw under 0.
    if (!(RandomBelow(10) + 10 < o.range)) return false;
    const int16_t firing = gFiringUnit;
    const uint8_t reacted = gTargetReacted;
    const uint8_t fired = gFireOrderFired;
    // While this is set, RunSlot gives anti-tank guided weapons no reach. Nested orders therefore
    // never announce such a launch, and so cannot start another reveal from inside this one.
    gLaunchReveal = 1;
    UpdateSpotting(o.unit, 2, 0);
    gLaunchReveal = 0;
    gFiringUnit = firing;
    gTargetReacted = reacted;
    gFireOrderFired = fired;
    ClearMessagePanel();
    // Nested orders may have left this word set by their own slots; the slot now firing must begin
    // with it clear.
    gRoundSpent = 0;
    return true;
}

void AfterRevealPointAtTarget(const Order& o) {
    PointCursorAt(o.tx, o.ty);
    CentreViewOnHex(gCursorX, gCursorY, 1, gViewSide);
}

// The announcement of a hard-target shot with the launch of a missile.
void AnnounceHardShot(const Order& o, int k, bool firstSlot) {
    const WeaponRec& wp = gWeapon[gUnit[o.unit].weapon[k]];
    const int wc = wp.weaponClass;
    const int fx = gLoc[o.unit].x, fy = gLoc[o.unit].y;
    // On the first slot the cursor goes to the firer for an anti-tank guided launch, so the launch
    // is seen, and to the target for other weapons. Later slots skip the names and the range line.
    if (firstSlot) {
        if (IsAtgmWeaponClass(wc))
            AnnounceFirer(o, fx, fy);
        else
            AnnounceFirer(o, o.tx, o.ty);
        // A standoff attack shows its own line in place of range and launch. Class 27 is excepted
        // and goes through the launch steps below, with their smoke and return fire.
        if (gAirAttackRun && wc != 27) {
            ShowStandoff(wp);
            ClearMessagePanel();
            return;
        }
        PrintRangeLine(o.range);
        RefreshScreen();
        WaitShortMessageDelay();
        if (wc == 12) {
            AddSmokeToHex(fx, fy, 15);
            DrawFireOnFirer(o, 20);
            ShowLaunch("SAM LAUNCH : %.15s", wp, 500);
            ClearMessagePanel();
        } else if (IsAtgmWeaponClass(wc)) {
            DrawFireOnFirer(o, 20);
            ShowLaunch(LaunchLine(wc), wp, 1000);
            if (RandomBelow(99) >= 50) AddSmokeToHex(fx, fy, 10);
            if (wc == 27) {
                AddSmokeToHex(fx, fy, 15);
                DrawFireOnFirer(o, 75);
            }
            // The spotting update may have moved the view, so the cursor is set on the target
            // again before the shot is resolved.
            if (RunLaunchReveal(o)) {
                DelayMs(500);
                AfterRevealPointAtTarget(o);
                // The hidden flag is read after the update, so a firer that is still hidden draws
                // no further fire.
                if (gLoc[o.unit].hidden == 0) DrawFireOnFirer(o, 50);
            } else {
                DelayMs(500);
            }
        }
        gTextColour = 10;
        return;
    }
    // A follow-up launch repeats the smoke and the reveal but draws fire at 10 instead of 20.
    // Class 27 adds the same heavier smoke and the 75 as on a first slot.
    if (IsAtgmWeaponClass(wc)) {
        ClearMessagePanel();
        ShowLaunch(LaunchLine(wc), wp, 1000);
        WaitMessageDelay();
        AddSmokeToHex(fx, fy, 10);
        DrawFireOnFirer(o, 10);
        if (wc == 27) {
            AddSmokeToHex(fx, fy, 15);
            DrawFireOnFirer(o, 75);
        }
        if (RunLaunchReveal(o))
            AfterRevealPointAtTarget(o);
        else
            DelayMs(1000);
    } else if (wc == 12) {
        ShowLaunch("SAM LAUNCH : %.15s", wp, 1000);
        WaitMessageDelay();
        AddSmokeToHex(fx, fy, 10);
        ClearMessagePanel();
        AddSmokeToHex(fx, fy, 20);
        PointCursorAt(o.tx, o.ty);
        KeepCursorInView();
    }
    gTextColour = 10;
}

// Whether the shot gave the hidden firer's position away.
void GivePositionAway(const Order& o, const WeaponRec& wp) {
    // A firer that is not hidden has nothing to lose, and no random number is drawn for it.
    if (gLoc[o.unit].hidden != 1) return;
    const int wc = wp.weaponClass;
    bool seen;
    if (wc == 12) {
        // Closer launches are easier to notice: at range 20 a draw above 65 reveals the firer, at
        // range 21 it takes one above 70.
        seen = RandomBelow(99) > (o.range < 21 ? 65 : 70);
    } else if (IsAtgmWeaponClass(wc)) {
        seen = RandomBelow(99) > (o.range < 10 ? 60 : 70);
        // The name field need not end in a zero, so it is copied into a buffer one byte longer
        // that surely does before it is searched.
        char name[sizeof wp.name + 1] = {};
        std::memcpy(name, wp.name, sizeof wp.name);
        if (!seen && TextContainsNoCase(name, "dragon")) seen = RandomBelow(99) > 60;
    } else if (wc == 8 || wc == 9 || wc == 18) {
        seen = RandomBelow(99) > 10;
    } else {
        // Warheads of 2 or less never reveal the firer. Warhead 5 can do so at ranges below 5 * 4
        // + 21 = 41, and then on a draw under 5. The random number is taken last, so a shot that
        // is too far or too light uses none.
        seen = o.range < wp.warhead * 4 + 21 && wp.warhead > 2 && RandomBelow(30) < wp.warhead;
    }
    if (seen) RevealUnit(o.unit);
}

void FireHardPath(Order& o, int k) {
    const UnitRec& u = gUnit[o.unit];
    const WeaponRec& wp = gWeapon[u.weapon[k]];
    gStopAction = 1;
    AnnounceHardShot(o, k, !o.fired);
    // A guided weapon or a helicopter target brings even a soft target down this path, for the
    // launch announcement and the reveal test. The damage still has to be worked out by the
    // soft-target routine.
    if (IsSoftTarget(o.target))
        FireAtSoftTarget(o.unit, k, o.target);
    else
        FireAtHardTarget(o.unit, k, o.target);
    o.fired = true;
    GivePositionAway(o, wp);
    o.status = FIRE_HARD_FIRED;
}

// Takes the target units that RunSlot does not pass to FireHardPath. GivePositionAway is not
// called here, so this path makes no such reveal roll itself.
void FireSoftPath(Order& o, int k) {
    const UnitRec& u = gUnit[o.unit];
    const WeaponRec& wp = gWeapon[u.weapon[k]];
    gStopAction = 1;
    if (!o.fired) {
        AnnounceFirer(o, o.tx, o.ty);
        if (gAirAttackRun) {
            ShowStandoff(wp);
        } else {
            PrintRangeLine(o.range);
            RefreshScreen();
            WaitShortMessageDelay();
        }
        gTextColour = 10;
    }
    FireAtSoftTarget(o.unit, k, o.target);
    TurnTowardHiddenFirer(o.target, o.unit);
    o.fired = true;
    o.status = FIRE_SOFT_FIRED;
    // A sniper's rifle against a demolition party may set its charge off.
    if (gUnit[o.target].unitClass == kDemolitionClass && IsSniperClass(u.unitClass) && wp.weaponClass == 1) {
        // Penetration 3 gives 20 + 30 = 50; from 8 on the chance is 100 or more. The charge is set
        // off after the shot has been resolved and the result shown.
        const int chance = 20 + 10 * wp.pen[AMMO_HE];
        gCurrentPane = PANE_MESSAGE;
        gTextColour = 14;
        const bool blown = RandomBelow(100) < chance;
        PrintTextAt(18, 24, "%s", blown ? "Demolition Destroyed" : "Demolition Hit - No effect");
        RefreshScreen();
        DelayMs(1000);
        gTextColour = 10;
        if (blown) DetonateDemolitionCharge(o.target);
    }
}

void FireHexPath(Order& o, int k) {
    const UnitRec& u = gUnit[o.unit];
    const WeaponRec& wp = gWeapon[u.weapon[k]];
    if (!o.fired) {
        ClearMessagePanel();
        gTextColour = 14;
        PrintTextAt(18, 4, "%.15s firing", u.name);
        if (gAirAttackRun) {
            ShowStandoff(wp);
        } else {
            if (o.word == ORDER_BOMBARD || o.word == ORDER_SMOKE)
                PrintTextAt(18, 14, "indirect fire\n\n");
            else
                PrintRangeLine(o.range);
            RefreshScreen();
        }
        gTextColour = 10;
    }
    // The coordinates come from the order, not from the unit's record, so clearing the order word
    // meanwhile does not move the aim.
    BombardHex(static_cast<int16_t>(o.unit), static_cast<int16_t>(k), static_cast<int16_t>(o.tx),
               static_cast<int16_t>(o.ty));
    o.fired = true;
    o.status = FIRE_HEX_FIRED;
}

// The slot survey: shots, reach and rounds of every usable slot.
void SurveySlots(Order& o, int shotsPerSlot) {
    const UnitRec& u = gUnit[o.unit];
    // For these firers and orders a slot with no shots still counts towards heSlot, apSlot and
    // longest. Without that, an off-map battery with no shots left would fail at the ammunition
    // gate.
    const bool alwaysShots = IsFirerOffMap(o.unit) || IsAttackAircraftClass(u.unitClass) ||
                             o.word == ORDER_BOMBARD || o.word == ORDER_SMOKE;
    for (int k = 0; k < 4; ++k) {
        if (!IsUsableSlot(u, k)) continue;
        const WeaponRec& wp = gWeapon[u.weapon[k]];
        const int maxRange = SlotMaxRange(wp), minRange = SlotMinRange(wp);
        // Zero or more replaces the count of each usable slot; a negative shotsPerSlot has
        // ShotsAvailable work it out. The total grows before the reach is tested.
        o.shots[k] = shotsPerSlot >= 0 ? shotsPerSlot : ShotsAvailable(o.unit, k, 0);
        o.totalShots += o.shots[k];
        const bool hasShots = o.shots[k] > 0 || alwaysShots;
        if (!hasShots || o.range < minRange || o.range > maxRange) continue;
        const uint8_t* rounds = u.ammo[k];
        const bool he = rounds[AMMO_HE] > 0;
        const bool ap = rounds[AMMO_AP] > 0 || rounds[AMMO_SABOT] > 0 || rounds[AMMO_HEAT] > 0;
        o.heSlot = o.heSlot || he;
        o.apSlot = o.apSlot || ap;
        if ((he || ap) && maxRange > o.longest) o.longest = maxRange;
    }
}

// Returns the lowest slot that has ammunition for the target, or -1. With withoutHe it must hold
// no HE but some AP or HEAT; sabot alone does not qualify.
int FirstSlotAccepting(const Order& o, bool withoutHe) {
    const UnitRec& u = gUnit[o.unit];
    for (int k = 0; k < 4; ++k) {
        if (!IsUsableSlot(u, k)) continue;
        if (withoutHe && !(u.ammo[k][AMMO_HE] == 0 && (u.ammo[k][AMMO_AP] > 0 || u.ammo[k][AMMO_HEAT] > 0)))
            continue;
        if (HasAmmoForTarget(o.unit, o.target, k)) return k;
    }
    return -1;
}

// The ammunition gate; 0 when it is passed, else the refusal.
int16_t PassAmmunitionGate(Order& o) {
    const UnitRec& u = gUnit[o.unit];
    const bool softUnit = o.unitTarget && IsSoftTarget(o.target);
    // Failing here is not yet a refusal: the exceptions below may still let the order through with
    // smoke rounds or armour-piercing ammunition.
    const bool fails = (!o.heSlot && !o.apSlot) || (o.word == ORDER_SMOKE && u.smokeAmmo == 0) ||
                       (o.word == ORDER_CLUSTER && !o.apSlot) || (softUnit && !o.heSlot);
    if (fails) {
        const bool smoke = u.smokeAmmo > 0 && (o.word == ORDER_SMOKE || o.word == ORDER_DIRECT_SMOKE);
        const bool bombard = o.heSlot && o.word == ORDER_BOMBARD;
        bool passes = smoke || bombard;
        if (!passes && o.unitTarget) {
            const UnitRec& t = gUnit[o.target];
            // A soft vehicle may be fired at with armour-piercing rounds when no HE is at hand,
            // but a fixed-wing aircraft may not. The flag tells PrepareOrder not to refuse the
            // order later for want of HE.
            if (softUnit && t.isVehicle && !o.heSlot && o.apSlot) {
                if (IsFixedWingClass(t.unitClass)) return Refuse(o, FIRE_NO_AMMO, true, true);
                passes = true;
                o.apAtSoftVehicle = true;
            } else if (!t.isVehicle && o.apSlot) {
                passes = true;
                // May come back as -1 although the order passes here; for a soft target without
                // HE, PrepareOrder then refuses it.
                o.fitApSlot = FirstSlotAccepting(o, false);
            }
        }
        if (!passes) return Refuse(o, FIRE_NO_AMMO, true, true);
    }
    // Runs also when HE is available, so that a slot without HE can join in against soft targets
    // that are no vehicles. A slot chosen above is kept.
    if (softUnit && !gUnit[o.target].isVehicle && o.apSlot && o.fitApSlot < 0)
        o.fitApSlot = FirstSlotAccepting(o, true);
    return 0;
}

// Close assault in place of fire: infantry next to a vehicle with the points to close in.
// True when the firer assaulted.
bool TryCloseAssault(Order& o) {
    UnitRec& u = gUnit[o.unit];
    const UnitRec& t = gUnit[o.target];
    const bool mobileTarget = o.mobility == 1 || o.mobility == 2 || o.mobility == 3;
    // All conditions must hold. The morale division drops the remainder: morale 65 gives 6, so
    // suppression plus fire step may be 5 at most. Choosing a single weapon slot rules the assault
    // out.
    if (!(o.range <= 1 && u.weaponFired[0] < 6 && gClassCategory[u.unitClass] == CAT_INFANTRY &&
          t.armour[LOC_REAR_HULL][AMMO_HE] > 0 && u.suppression + u.fireStep < u.morale / 10 &&
          mobileTarget && gChosenSlot == 0))
        return false;
    // Speed 6 with 4 points used leaves 2, which is just enough; with 5 used the unit falls back
    // to ordinary fire.
    if (static_cast<int>(u.speed) - static_cast<int>(u.movesUsed) >= 2) {
        AssaultUnit(o.unit, o.target, 1);
        return true;
    }
    // The notice is skipped when the computer plays the firer's side, and for both sides when
    // gComputerSide is 3. Either way false is returned and the order goes on as fire.
    if (gComputerSide != u.side && gComputerSide != 3) {
        CentreViewOnHex(gLoc[o.unit].x, gLoc[o.unit].y, 1, gViewSide);
        ClearMessagePanel();
        gTextColour = 14;
        PrintTextAt(16, 12, "%.15s has insufficient MP to assault!", u.name);
        RefreshScreen();
        WaitMessageDelay();
        gTextColour = 10;
    }
    return false;
}

void TurnTurret(Order& o) {
    gLoc[o.unit].turretFacing = static_cast<int16_t>(o.direction);
    gUnit[o.unit].turretAngle = static_cast<int16_t>(o.bearing);
}

void TurnHull(Order& o) {
    gLoc[o.unit].facing = static_cast<int16_t>(o.direction);
    gUnit[o.unit].hullAngle = static_cast<int16_t>(o.bearing);
}

void AimAtTarget(Order& o) {
    const LocRec& at = gLoc[o.unit];
    o.direction = HexDirection(nullptr, at.x, at.y, o.tx, o.ty);
    o.bearing = HexBearing(at.x, at.y, o.tx, o.ty);
}

// Hull and turret towards a target unit; the fortification's arc. 0, or the refusal.
int16_t FaceTargetUnit(Order& o) {
    UnitRec& u = gUnit[o.unit];
    const UnitRec& t = gUnit[o.target];
    const LocRec& loc = gLoc[o.unit];
    const int category = gClassCategory[u.unitClass];
    AimAtTarget(o);
    // At range 0 the turret keeps its facing, since a target in the same hex gives no direction to
    // turn to.
    if (category != CAT_INFANTRY && u.unitClass != 62 && u.unitClass != 253 && o.range > 0) TurnTurret(o);

    const int firstClass = IsWeaponSlot(u.weapon[0]) ? gWeapon[u.weapon[0]].weaponClass : -1;
    const bool firstIsAa = firstClass == 4 || firstClass == 19;
    const bool againstJet = t.unitClass == 44 || t.unitClass == 223;
    // The hull follows a class 44 or 223 aircraft only if the first slot holds an anti-aircraft
    // weapon, or a class 12 weapon during an air attack run.
    const bool jetOk = !againstJet || firstIsAa || (firstClass == 12 && gAirAttackRun);
    const bool turns = o.range > 0 && u.unitClass != 0 && !IsAttackAircraftClass(u.unitClass) && jetOk &&
                       (category == CAT_GUN || u.speed > 0);
    if (turns) {
        const bool noTurret = !gClassHasTurret[u.unitClass] || o.range < 2 || loc.icon2 == -1;
        // A unit of the side giving orders may turn its hull for each order. Another side's unit,
        // unless its first weapon is anti-aircraft, turns this way only while shotsAtTarget is 0.
        const bool a = noTurret && (u.side == gOrdersSide || firstIsAa || u.shotsAtTarget == 0);
        // Slot 3 is tied to the hull, as the arc test in RunSlot shows. A weapon there of a class
        // above 5 is reason enough to turn, even with a turret.
        const int hullWeapon = u.weapon[3];
        const bool b = IsWeaponSlot(hullWeapon) && gWeapon[hullWeapon].weaponClass > 5;
        if (a || b ||
            (IsWeaponSlot(hullWeapon) && hullWeapon >= 4 && o.range < 4 && IsSoftTarget(o.target) &&
             RollDie(4) == 1))
            TurnHull(o);
    }
    const bool ownHex = loc.x == o.tx && loc.y == o.ty;
    // Class 0 never gets its hull turned above, so without a turret its arc is fixed: a target
    // more than 45 off the hull is refused. The order word is kept and the firer dropped.
    if (u.unitClass == 0 && loc.icon2 == -1 && AngleBetween(o.bearing, u.hullAngle) > 45 && !ownHex)
        return Refuse(o, FIRE_FORT_ARC, false, true);
    return 0;
}

// Checks and aiming of a hex order. 0, or the refusal.
int16_t FaceTargetHex(Order& o) {
    UnitRec& u = gUnit[o.unit];
    const LocRec& loc = gLoc[o.unit];
    const bool knownOrder = o.word == ORDER_BOMBARD || o.word == ORDER_SMOKE ||
                            o.word == ORDER_DIRECT_SMOKE || o.word == ORDER_AREA_FIRE ||
                            o.word == ORDER_CLUSTER;
    if (o.tx >= gMaxX || o.ty >= gMaxY || !knownOrder || u.missionState != 0)
        return Refuse(o, FIRE_BAD_HEX_ORDER, false, false);
    o.range = HexDistance(loc.x, loc.y, o.tx, o.ty);
    AimAtTarget(o);
    const int category = gClassCategory[u.unitClass];
    const bool attacker = IsAttackAircraftClass(u.unitClass);
    if (category != CAT_INFANTRY && !attacker) TurnTurret(o);
    const bool mayTurn = (u.unitClass != 0 && !attacker) || (u.unitClass == 0 && loc.icon2 != -1);
    const bool noTurret = !gClassHasTurret[u.unitClass] || o.range < 2 || loc.icon2 == -1;
    if (mayTurn && noTurret && (category == CAT_GUN || u.speed > 0)) TurnHull(o);
    // Direct smoke and area fire need no separate observer; the firer is entered as its own
    // spotter.
    if (o.word == ORDER_DIRECT_SMOKE || o.word == ORDER_AREA_FIRE) u.spotter = static_cast<int16_t>(o.unit);
    if (o.word == ORDER_DIRECT_SMOKE && IsSmokeThrowerClass(u.unitClass) && o.range > 1)
        return Refuse(o, FIRE_BAD_HEX_ORDER, false, false);
    // Indirect fire is not refused for distance: range 60 with a longest reach of 40 goes on as
    // 40. The target hex itself is unchanged.
    if ((o.word == ORDER_BOMBARD || o.word == ORDER_SMOKE) && o.range > o.longest) o.range = o.longest;
    return 0;
}

// SLOT_NEXT does not mean success: a slot refused on its own grounds returns it too, so the
// remaining slots still get their turn.
enum SlotStep { SLOT_NEXT, SLOT_END };

// Steps 5 to 28 of the slot loop for slot k (the attack aircraft's or assault boat's hand-over
// may move k on). SLOT_END ends the order with o.status.
SlotStep RunSlot(Order& o, int& k) {
    UnitRec& u = gUnit[o.unit];
    const bool attacker = IsAttackAircraftClass(u.unitClass);
    if (attacker && u.ammo[k][AMMO_HE] == 0) {
        int next = -1;
        for (int j = k + 1; j < 4 && next < 0; ++j)
            if (u.ammo[j][AMMO_HE] > 0) next = j;
        if (next < 0) {
            o.status = FIRE_NO_BOMBS;
            return SLOT_END;
        }
        // k is the loop's own counter, passed by reference, so the slots jumped over are not
        // visited again.
        k = next;
    }
    if (o.unitTarget && gUnit[o.target].unitClass == 42 && IsWeaponSlot(u.weapon[k]) &&
        IsAtgmWeaponClass(gWeapon[u.weapon[k]].weaponClass)) {
        int next = -1;
        for (int j = k + 1; j < 4 && next < 0; ++j)
            if (IsWeaponSlot(u.weapon[j]) && !IsAtgmWeaponClass(gWeapon[u.weapon[j]].weaponClass)) next = j;
        if (next < 0) {
            o.status = FIRE_BOAT_ATGM_ONLY;
            return SLOT_END;
        }
        k = next;
    }
    int shots = o.shots[k];
    if (attacker) shots = 9;
    // Two fewer than the rate of fire, but at least 2: rate 6 gives 4, rate 3 gives 2. The result
    // is never 0, so a smoke order cannot fail the shots test below.
    if (o.word == ORDER_SMOKE || o.word == ORDER_DIRECT_SMOKE)
        shots = u.rateOfFire - 2 > 2 ? u.rateOfFire - 2 : 2;
    if (!IsWeaponSlot(u.weapon[k]) || shots <= 0) return SLOT_NEXT;

    const WeaponRec& wp = gWeapon[u.weapon[k]];
    const int wc = wp.weaponClass;
    // Set before the reach and arc tests, so a slot that ends up not firing still changes the
    // sound and may use random numbers.
    gFireSound = static_cast<uint8_t>(ChooseFiringSound(o.unit, k, o.word));
    // From here to the range test, a slot is ruled out by setting its reach to 0, which any range
    // above 0 then exceeds.
    int maxRange = SlotMaxRange(wp);
    int minRange = SlotMinRange(wp);
    const UnitRec* t = o.unitTarget ? &gUnit[o.target] : nullptr;
    const int category = gClassCategory[u.unitClass];

    // Two things must hold: the target is of a hard kind, and either the weapon is guided, the
    // target is a helicopter, or it does not count as soft. Class 16 weapons also accept a target
    // with fire control of 100 or more.
    const bool hardMark =
        t != nullptr &&
        (t->isVehicle || t->unitClass == 0 || t->unitClass == 16 || (wc == 16 && t->fireControl >= 100)) &&
        (IsGuidedWeaponClass(wc) || IsHelicopterClass(t->unitClass) || !IsSoftTarget(o.target));
    if (t != nullptr && o.mobility == MOVE_AIR) {
        if (category == CAT_INFANTRY) {
            if (!IsClassIn(wc, {1, 4, 12, 13, 20, 21, 27})) maxRange = 0;
        } else if (wc == 8 || wc == 9) {
            o.status = FIRE_AIR_SMALL_ARMS;
            return SLOT_END;
        } else if ((t->unitClass == 44 || t->unitClass == 223) && !IsClassIn(wc, {4, 12, 19})) {
            // A fast jet: a weapon that cannot follow it misses it, and it gains distance.
            maxRange = 0;
            // The increase makes sure the range test fails even from range 0, and it stays in
            // force for the slots that follow.
            ++o.range;
        } else if (attacker && maxRange < 2) {
            maxRange = 0;
            o.status = FIRE_AIR_SHORT_RANGE + k;
        }
    }
    if (o.word == ORDER_DIRECT_SMOKE && category == CAT_INFANTRY && k > 0) {
        o.status = FIRE_FOOT_SMOKE_SLOT;
        return SLOT_END;
    }
    if (o.hexOrder && k > 0 && wp.warhead == 0 && u.canIndirect == 0) {
        maxRange = 0;
    } else if (u.target < 0) {
        o.status = FIRE_ORDER_GONE + k;
        maxRange = 0;
    }
    if (wc == 12 && wp.pen[AMMO_HEAT] == 0 &&
        (t == nullptr || !(IsFixedWingClass(t->unitClass) || IsHelicopterClass(t->unitClass))))
        maxRange = 0;
    // The chosen slot counts from 1 while k counts from 0: a choice of 2 leaves just k = 1 with
    // its reach.
    if (gChosenSlot >= 1 && gChosenSlot <= 4 && gChosenSlot != k + 1) maxRange = 0;
    if (wc == 16 && t != nullptr && t->fireControl < 100) maxRange = 0;
    if (gLaunchReveal && IsAtgmWeaponClass(wc)) maxRange = 0;
    // A slot without HE stays out against a crewless target on foot, unless the gate found a slot
    // with suitable other rounds or the slot was chosen by hand.
    if (t != nullptr && o.mobility == MOVE_FOOT && t->hasCrew == 0 && gChosenSlot == 0 &&
        u.ammo[k][AMMO_HE] == 0 && o.fitApSlot < 0)
        maxRange = 0;
    if (gAirAttackRun) {
        if (maxRange > 0 && (IsClassIn(wc, {16, 17, 27}) || (wc == 12 && maxRange > 99))) {
            minRange = 0;
            // Standoff attacks are judged at a fixed range of 50, so a class 16 weapon with a
            // reach of 40 is still rejected below.
            o.range = 50;
        } else {
            maxRange = 0;
            o.status = FIRE_NOT_STANDOFF + k;
        }
    }
    if (o.range > maxRange) {
        // For a weapon number above 0, this replaces any more specific code set for the slot
        // above.
        if (u.weapon[k] > 0) o.status = FIRE_OUT_OF_RANGE;
        return SLOT_NEXT;
    }
    if (IsGuidedWeaponClass(wc) && o.range < minRange && !gAirAttackRun) {
        o.status = FIRE_TOO_CLOSE;
        return SLOT_NEXT;
    }
    const bool onMap = !IsFirerOffMap(o.unit);
    const int offHull = AngleBetween(o.bearing, u.hullAngle);
    // Slot 3 cannot leave the hull's arc whatever the turret does. Fixed-wing attack classes are
    // bound to the hull's direction in all slots, except at range 0 or during an air attack run.
    if ((k == 3 && onMap && !attacker && offHull > 45) ||
        (IsFixedWingAttackClass(u.unitClass) && offHull > 45 && o.range > 0 && !gAirAttackRun)) {
        o.status = FIRE_HULL_ARC;
        return SLOT_NEXT;
    }
    if (gLoc[o.unit].icon2 == -1 && onMap && !attacker && o.range > 0 && offHull > 45) {
        o.status = FIRE_TURRETLESS_ARC;
        return SLOT_NEXT;
    }
    if (attacker && wp.maxRange > 1 && o.range < 2) {
        o.status = FIRE_BOMBS_TOO_CLOSE + k;
        return SLOT_NEXT;
    }
    const int16_t hx = static_cast<int16_t>(o.tx), hy = static_cast<int16_t>(o.ty);
    if (o.word == ORDER_SMOKE || o.word == ORDER_DIRECT_SMOKE) {
        FireSmoke(static_cast<int16_t>(o.unit), static_cast<int16_t>(k), hx, hy);
        o.status = FIRE_SMOKE_FIRED;
        return SLOT_NEXT;
    }
    // After a first shot, a tank's secondary weapons that cannot penetrate tend to stay silent at
    // long range. With experience 120 at range 8 they hold back on a draw under 80, so greater
    // experience makes them fire more often.
    if (k > 0 && o.fired && wp.warhead < 2 && wp.pen[AMMO_HE] == 0 && wp.pen[AMMO_AP] == 0 &&
        category == CAT_ARMOUR && u.unitClass != 0 && !attacker && o.range > 6 &&
        RandomBelow(u.experience) < 10 * o.range) {
        o.status = FIRE_HELD_BACK;
        return SLOT_NEXT;
    }
    if (wc == 14 || wc == 15 || o.word == ORDER_CLUSTER) {
        FireClusterBombardment(static_cast<int16_t>(o.unit), static_cast<int16_t>(k), hx, hy);
        o.status = FIRE_HELD_BACK;
        if (IsFixedWingAttackClass(u.unitClass) && o.range <= 1) return SLOT_END;
        return SLOT_NEXT;
    }
    if (t != nullptr && t->men == 0 && t->unitClass != kDemolitionClass) {
        o.status = FIRE_NO_MEN + k;
        return SLOT_NEXT;
    }
    // Boats and class 18 weapons go to the soft path even when the target is marked hard.
    if (hardMark && o.mobility != MOVE_BOAT && o.unitTarget && wc != 18)
        FireHardPath(o, k);
    else if (o.unitTarget)
        FireSoftPath(o, k);
    else
        FireHexPath(o, k);
    return SLOT_NEXT;
}

void RunSlotLoop(Order& o) {
    const UnitRec& u = gUnit[o.unit];
    for (int k = 0; k < 4; ++k) {
        // Against a hex a slot needs a warhead above 1, except for direct smoke and area fire. The
        // slot number is checked before gWeapon is indexed.
        const bool mayFire = !o.hexOrder || (IsWeaponSlot(u.weapon[k]) && gWeapon[u.weapon[k]].warhead > 1) ||
                             o.word == ORDER_DIRECT_SMOKE || o.word == ORDER_AREA_FIRE;
        if (!IsWeaponSlot(u.weapon[k]) || !u.weaponActive[k] || u.weaponOut[k] ||
            !CanWeaponEngage(o.unit, o.target, k) || !HasAmmoForTarget(o.unit, o.target, k) || !mayFire)
            continue;
        // Checked before each slot rather than once, because the target can react to an earlier
        // slot's shot; the slots left over then do not fire.
        if (gTargetReacted && o.unitTarget) {
            o.status = FIRE_TARGET_REACTED;
            return;
        }
        gRoundSpent = 0;
        if (RunSlot(o, k) == SLOT_END) return;
    }
}

// Everything up to the slot loop; 0 when the loop is to run, else the status that ends the order.
int16_t PrepareOrder(Order& o, int shotsPerSlot) {
    UnitRec& u = gUnit[o.unit];
    if (o.unit >= gUnitCount) return FIRE_BAD_FIRER;
    if (u.status > UNIT_PINNED) return FIRE_FIRER_BROKEN;
    if (u.reinforceTurn != 0) return FIRE_NOT_ARRIVED;
    if (o.unitTarget) {
        const UnitRec& t = gUnit[o.target];
        if (!t.inUse) return FIRE_BAD_FIRER;
        // An aircraft whose damage has reached its front hull value is no longer a target.
        if (IsFixedWingClass(t.unitClass) && t.damage >= t.armour[LOC_FRONT_HULL][AMMO_HE])
            return FIRE_BAD_FIRER;
        // The refusals up to here return plainly and leave the order word alone, while most later
        // ones go through Refuse and clear it.
        if (t.side == u.side) return FIRE_OWN_SIDE;
    }
    RecordEvent(EVENT_LOCATION, o.unit);
    RecordEvent(EVENT_UNIT, o.unit);
    const LocRec& loc = gLoc[o.unit];
    if (o.unitTarget) {
        o.range = UnitDistance(o.unit, o.target);
        o.tx = gLoc[o.target].x;
        o.ty = gLoc[o.target].y;
        RecordEvent(EVENT_LOCATION, o.target);
        RecordEvent(EVENT_UNIT, o.target);
    } else if (o.hexOrder) {
        o.tx = u.targetX;
        o.ty = u.targetY;
        if (o.tx < 1 || o.tx > gMaxX - 2 || o.ty < 1 || o.ty > gMaxY - 2) return FIRE_HEX_OFF_MAP;
        o.range = HexDistance(loc.x, loc.y, o.tx, o.ty);
    }

    // Uses the plain distance set just above; the sight range is worked out later, so an unseen
    // target does not empty the survey.
    SurveySlots(o, shotsPerSlot);
    if (const int16_t refused = PassAmmunitionGate(o)) return refused;
    if (o.totalShots == 0 && !IsFirerOffMap(o.unit) && o.unitTarget && !IsFastJetClass(u.unitClass))
        return Refuse(o, FIRE_NO_SHOTS, true, false);
    if (o.word < 0) return Refuse(o, FIRE_NO_TARGET, true, false);
    if (!u.inUse) return Refuse(o, FIRE_NOT_IN_USE, true, false);
    // From here on the undo snapshot names no unit. Orders refused earlier leave it as it was.
    gUndoSnapshot.unit = -1;

    if (o.unitTarget) {
        const UnitRec& t = gUnit[o.target];
        o.mobility = t.unitClass == 0 ? static_cast<int>(MOVE_TRACKED) : gClassMobility[t.unitClass];
        if (IsSoftTarget(o.target) && !o.heSlot) {
            // Without HE, a soft target that is no vehicle can be engaged just when the gate found
            // a fitting slot and the target is a gun, infantry or infantry support.
            if (o.fitApSlot >= 0 && !t.isVehicle && o.apSlot) {
                const int category = gClassCategory[t.unitClass];
                if (category != CAT_GUN && category != CAT_INFANTRY && category != CAT_INFANTRY_SUPPORT)
                    return Refuse(o, FIRE_NOT_ARRIVED, true, true);
            } else if (!o.apAtSoftVehicle) {
                return Refuse(o, FIRE_NO_HE, true, true);
            }
        }
        o.range = LineOfSightRange(o.unit, o.target, VisibilityRange(o.unit));
        if (o.range >= kNotSeen) o.range = kNotSeen;
        if (TryCloseAssault(o)) return FIRE_ASSAULTED;
        if (const int16_t refused = FaceTargetUnit(o)) return refused;
    } else {
        if (const int16_t refused = FaceTargetHex(o)) return refused;
    }
    // An unseen target at 999 is stopped here unless a slot has unlimited reach. Indirect hex fire
    // was already capped to the longest reach and passes.
    if (!gAirAttackRun && o.range > o.longest) {
        return Refuse(o, IsFastJetClass(u.unitClass) ? FIRE_FAST_JET_REACH : FIRE_BEYOND_REACH, true, false);
    }
    if (o.hexOrder) {
        PointCursorAt(o.tx, o.ty);
        KeepCursorInView();
    }
    gFireOrderFired = 0;
    return 0;
}

// The words of the text hooks while the order runs: the order records its texts for the replay,
// and puts back whatever hooks were in place before it (a nested order leaves the outer order's
// recording on).
struct TextHooks {
    TextDrawHook text;
    ScreenUpdateHook screen;
};

TextHooks StartTextRecording() {
    TextHooks before{gTextDrawHook, gScreenUpdateHook};
    HookTextRecording(1);
    return before;
}

void StopTextRecording(const TextHooks& before) {
    SetTextDrawHook(before.text);
    SetScreenUpdateHook(before.screen);
}

int16_t Returned(int16_t status) {
    // Status 1 becomes 2 and so on, while 0 and negative values pass unchanged; a returned 1
    // therefore never occurs.
    return status > 0 ? static_cast<int16_t>(status + 1) : status;
}

int16_t RunFireOrder(int unit, int shotsPerSlot) {
    if (!IsUnitSlot(unit)) return 0;
    UnitRec& u = gUnit[unit];
    Order o;
    o.unit = unit;
    o.word = u.target;
    o.unitTarget = IsUnitSlot(o.word);
    o.hexOrder = o.word >= MAX_UNITS;
    o.target = o.word;

    // Refusals before the order starts leave gFireOrderFired saying that nothing fired.
    gFireOrderFired = 0;
    if (u.unitClass == kDemolitionClass) {
        if (u.radio == 0) return Returned(FIRE_CHARGE_NO_RADIO);
        if (u.chqLink == 0) return Returned(FIRE_CHARGE_NO_LINK);
    }
    for (int k = 0; k < 4; ++k) {
        if (!IsUsableSlot(u, k) || gWeapon[u.weapon[k]].weaponClass != 25) continue;
        if (gCommandedFire || o.word > 1000) return Returned(FIRE_CHARGE_COMMANDED);
        // If the charge does not go off, the search continues and the order then runs as ordinary
        // fire.
        if (DetonateDemolitionCharge(unit)) return Returned(FIRE_DEMOLISHED);
    }
    CheckArenaGuards();
    const TextHooks hooks = StartTextRecording();
    SetHelpLinePane(gRegion[PANE_HELP_LINE].x1, gRegion[PANE_HELP_LINE].y1, gRegion[PANE_HELP_LINE].x2,
                    gRegion[PANE_HELP_LINE].y2);
    gFiringUnit = static_cast<int16_t>(unit);
    gTargetReacted = 0;

    o.status = PrepareOrder(o, shotsPerSlot);
    if (o.status == 0) RunSlotLoop(o);

    CheckArenaGuards();
    // Written from the order's own record at the end, because nested orders use the same global in
    // the meantime.
    gFireOrderFired = o.fired ? 1 : 0;
    StopTextRecording(hooks);
    return Returned(static_cast<int16_t>(o.status));
}

} // namespace

int16_t ExecuteFireOrder(int unit, int shotsPerSlot) {
    // An installed handler replaces the whole order, including the resets and the text recording
    // of RunFireOrder, and its result is passed on unchanged.
    if (gFireOrderHandler != nullptr) return gFireOrderHandler(unit, shotsPerSlot);
    return RunFireOrder(unit, shotsPerSlot);
}

// Hands back the previous handler so the caller can restore it; nullptr brings back the built-in
// order.
FireOrderHandler SetFireOrderHandler(FireOrderHandler handler) {
    const FireOrderHandler previous = gFireOrderHandler;
    gFireOrderHandler = handler;
    return previous;
}
