// Armour hit resolution: one hit of a weapon on an armoured target, taken step by step from
// where it strikes to what it breaks. Every draw is made only when its step is reached, so a
// scripted sequence of dice walks one road through the steps.
#include "rules/fire/armourhit.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "data/emblems.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/casualties.h"
#include "rules/fire/destroy.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/firewords.h"
#include "rules/fire/hitlocation.h"
#include "rules/fire/hitmessages.h"
#include "rules/fire/morale.h"
#include "rules/fire/penetration.h"
#include "data/weaponclasses.h"
#include "rules/movement/crews.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Replaces the penetration draw when set; while it is null, DrawPenetration uses
// PenetrationAtRange.
PenetrationRoll gPenetrationRoll = nullptr;

// The fixed blast of an exploding load, held in memory only.
const WeaponRec kBlastWeapon = [] {
    // Value-initialised, so the penetrations stay 0 and the weapon class is 0, which none of the
    // class rules below match.
    WeaponRec w{};
    std::snprintf(w.name, sizeof w.name, "%s", "Ammo blast");
    w.warhead = BLAST_WARHEAD;
    w.kill[AMMO_HE] = BLAST_KILL;
    w.inUse = 1;
    return w;
}();

// These codes run front, side, rear, whereas the armour rows run front, side, other side, rear. A
// hit on the hull's rear therefore has code 2 but row 3, and Hit carries both.
enum : int {
    HIT_FRONT_HULL = 0,
    HIT_SIDE_HULL = 1,
    HIT_REAR_HULL = 2,
    HIT_FRONT_TURRET = 3,
    HIT_SIDE_TURRET = 4,
    HIT_REAR_TURRET = 5,
    HIT_TOP = 6,
    HIT_RUNNING_GEAR = 7,
};

constexpr int kBurningWreck = 1467;
constexpr int kImmobilised = 1483;
constexpr int kCrewLostInShallows = 1490;
constexpr int kBargeWreckInShallows = 1492;
constexpr int kKnockedOutInShallows = 1493;

constexpr int kSoundKnockedOut = 4;
constexpr int kSoundPenetrated = 22;
constexpr int kSoundNoEffect = 81;
constexpr int kSoundNoEffectSmall = 82;

// Location code and armour row by part (hull, turret, top) and face (front, side, rear, other
// side, top).
constexpr int kLocationCode[3][5] = {{0, 1, 2, 1, 6}, {3, 4, 5, 4, 6}, {6, 6, 6, 6, 6}};
constexpr int kArmourRow[3][5] = {{0, 1, 3, 2, 8}, {4, 5, 7, 6, 8}, {8, 8, 8, 8, 8}};

// Indexed by the HIT_ codes. The last entry is the label for a running gear hit.
const char* const kTurretedNames[8] = {"FRONT HULL",  "SIDE HULL",   "REAR HULL", "FRONT TURRET",
                                       "SIDE TURRET", "REAR TURRET", "TOP",       "NON-PENETRATING"};
const char* const kPlainNames[8] = {"FRONT", "SIDE", "REAR", "FRONT",
                                    "SIDE",  "REAR", "TOP",  "NON-PENETRATING"};
const char* const kKindNames[4] = {"HE", "AP", "SABOT", "HEAT"};

bool IsFixedWingClass(int c) {
    return IsClassIn(c, {44, 47, 50, 60, 61, 62, 214, 215, 223, 253});
}
bool IsMortarClass(int c) {
    return IsClassIn(c, {5, 38, 133, 152, 153, 200, 201, 202, 255});
}
bool IsAdvancedWarheadClass(int c) {
    return IsClassIn(c, {20, 21, 22, 23, 24, 27});
}

// Reactive armour of one location: 0 none, 1..10 plain cells, 11 and above advanced with
// value - 10 cells.
int EraCells(int value) {
    // 13 means three advanced cells and 7 means seven plain ones.
    return value > 10 ? value - 10 : value;
}
// Uses one cell when one is left; the last advanced cell leaves no ERA at all.
void UseEraCell(uint8_t& value) {
    if (EraCells(value) <= 0) return;
    value = static_cast<uint8_t>(value - 1);
    // Without this reset, 11 (one advanced cell) would drop to 10 and read as ten plain cells.
    if (value == 10) value = 0;
}

bool IsExactWater(int x, int y) {
    // Compares the whole flag set, not one bit, so a water hex that carries any other flag, such
    // as a bridge, does not count.
    return IsStoreHex(x, y) && BlockAt(x, y).flags == HEX_WATER;
}

int16_t DrawPenetration(int weapon, int range, int kind) {
    // An area hit arrives with range 99 and is drawn at that range; a negative range counts as 0.
    const uint16_t r = static_cast<uint16_t>(std::clamp(range, 0, 65535));
    PenetrationRoll roll = gPenetrationRoll ? gPenetrationRoll : PenetrationAtRange;
    return roll(static_cast<int16_t>(weapon), r, static_cast<int16_t>(kind));
}

// The state of one hit as the steps go through it.
struct Hit {
    int target, weapon, range, kind, firer, roll;
    const WeaponRec* wp;
    int W, cls;
    // area marks a hit passed in with range 99, visible a target whose hex entry is not hidden.
    // shown records that something was written, so that ResolveArmourHit resets the text colour at
    // the end.
    bool area, visible, shown;
    int part, face, angle, code, row;
    // heat is set only by FireAsHeat, when a round of another kind acts as HEAT. hesh marks a
    // direct class 26 HEAT round, which has its own armour, slope and reactive armour rules.
    bool heat, hesh, submunition, incendiary, smallArms;
    // A is the armour met and P the penetration achieved. Later steps compare the two, so both
    // must be final before ReportHit shows them.
    int A, P;
    int x, y; // the target's hex
};

// A line on the message panel in colour 14; shown only when show is set. clear empties the panel
// first, and casualty lines ask for no background.
void Line(Hit& h, bool show, bool clear, int x, int y, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
void Line(Hit& h, bool show, bool clear, int x, int y, const char* format, ...) {
    if (!show) return;
    char text[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text goes through "%s" so that a percent sign in a unit or weapon name is not
    // read as a format again.
    ShowHitLine(true, clear, x, y, "%s", text);
    h.shown = true;
}

void Pause(const Hit& h, uint32_t ms) {
    if (h.visible) DelayMs(ms);
}

void SoundIfVisible(const Hit& h, int sound) {
    if (h.visible) PlayBattleSound(sound);
}

// The "No Effect" outcome of a hit that did nothing to the vehicle.
void NoEffect(Hit& h) {
    Line(h, h.visible, false, 12, 14, "No Effect");
    Pause(h, 500);
    if (h.W > 1) {
        SoundIfVisible(h, kSoundNoEffect);
        SuppressIfReady(h.target, RandomBelow(5) + 1);
    } else {
        SoundIfVisible(h, kSoundNoEffectSmall);
        if (!h.area && gUnit[h.target].status == UNIT_READY) {
            SuppressIfReady(h.target, RandomBelow(static_cast<int16_t>(h.W)) + 1);
            UnitRec& t = gUnit[h.target];
            // The status is read again after the suppression, and only a state below UNIT_PINNED
            // is raised to it, so a worse state is not overwritten.
            if (RandomBelow(10) < 3 && t.status < UNIT_PINNED) t.status = UNIT_PINNED;
        }
    }
    if (h.visible) WaitMessageDelay();
}

enum ImmobiliseMode { IMMOBILISE_PLAIN, IMMOBILISE_RUNNING_GEAR, IMMOBILISE_SOFT };

// The vehicle can no longer move: speed and water speed 0, a shaken crew gets out (or only
// shouts, for a plain hit), the others are pinned; the marker goes on its hex.
void Immobilise(Hit& h, ImmobiliseMode mode) {
    UnitRec& t = gUnit[h.target];
    t.speed = 0;
    t.waterSpeed = 0;
    // Taken before the extra suppression of the soft mode, so that this shock does not itself
    // decide whether the crew gets out.
    const bool shaken = t.status == UNIT_RETREATING || t.status == UNIT_ROUTED;
    if (mode == IMMOBILISE_SOFT) ApplySuppression(h.target, 17);
    if (shaken) {
        if (mode != IMMOBILISE_SOFT) SoundIfVisible(h, kSoundKnockedOut);
        if (mode != IMMOBILISE_PLAIN) EvacuateKnockedOutVehicle(h.target, h.W);
    } else if (mode != IMMOBILISE_RUNNING_GEAR || h.W > 1 || RandomBelow(10) < 3) {
        t.status = UNIT_PINNED;
    }
    PlaceUnitMarker(h.target, kImmobilised, 1);
    if (h.visible) KeepCursorInView();
    Line(h, h.visible, false, 18, 14, "%.15s IMMOBILISED", t.name);
}

// The loss of the vehicle announced at (18, 14), whether or not it is visible.
void ShowLoss(Hit& h, const char* word) {
    KeepCursorInView();
    Line(h, true, false, 18, 14, "%.15s %s ", gUnit[h.target].name, word);
}

} // namespace

PenetrationRoll SetArmourPenetrationRoll(PenetrationRoll roll) {
    PenetrationRoll previous = gPenetrationRoll;
    gPenetrationRoll = roll;
    return previous;
}

namespace {

void FireAsHeat(Hit& h) {
    // Changing kind also changes the armour column and the penetration drawn later, so this has to
    // happen before SetArmourValue.
    h.kind = AMMO_HEAT;
    h.heat = true;
}

// Step 3: the first shock of being hit.
void FirstSuppression(const Hit& h) {
    const UnitRec& t = gUnit[h.target];
    int s = 1;
    if (gLoc[h.firer].hidden != 0 && t.status == UNIT_READY) {
        s = 1 + RandomBelow(3);
        if (h.W < 3 && h.range >= 2) s = std::min(s, 2);
    }
    if (t.status != UNIT_READY && h.range >= 2 && h.W <= 3) s = 0;
    if (s != 0 && !h.area) ApplySuppression(h.target, s);
}

// Step 4: true when an incendiary round misses its effect.
bool IncendiaryMisses(Hit& h) {
    if (!IsClassIn(h.cls, {8, 9, 18})) return false;
    // The first draw decides whether the round burns at all: with W 5 it must be 30 or less. If it
    // does not, the hit goes on as an ordinary one. The second draw is the miss, likelier against
    // a target that has moved.
    h.incendiary = RandomBelow(99) <= h.W + 25;
    if (!h.incendiary) return false;
    return RandomBelow(100) < (gUnit[h.target].hexesMoved ? 33 : 25);
}

// Step 5: a shot from very close shakes a Ready crew.
void CloseRangeShock(const Hit& h) {
    const UnitRec& t = gUnit[h.target];
    // Uses the global gShotRange, not h.range, so the caller must have set it for this shot.
    if (gShotRange >= 1 + RandomBelow(3) || t.status != UNIT_READY) return;
    // With morale 70 and suppression 4 the draw must exceed 50 to shake the crew; the more
    // suppressed it already is, the easier this gets.
    if (RandomBelow(125) + 5 * t.suppression > t.morale)
        SuppressIfReady(h.target, RandomBelow(static_cast<int16_t>(h.W)) + 6);
}

bool IsHullHit(const Hit& h) {
    return h.part == HIT_PART_HULL && h.face != HIT_FACE_TOP;
}

void RollLocation(Hit& h) {
    h.face = RollHitLocation(h.target, h.firer, &h.part, h.area ? 1 : 0);
    // The angle depends on the face and part just rolled, so the two must be renewed together on
    // each reroll.
    h.angle = ComputeHitAngle(h.target, h.firer, h.face, h.part);
}

// Step 7: whether the target's hull is hidden from a gun that fires flat at it.
bool InHullDefilade(const Hit& h) {
    const UnitRec& t = gUnit[h.target];
    if (t.dugIn == 1) return true;
    const BlockRec& b = BlockAt(h.x, h.y);
    // Trees hide only a vehicle that has not moved, while the terrain tested next hides a moving
    // one too.
    if (t.hexesMoved == 0 && (b.flags & HEX_TREES)) return true;
    if (b.flags & (HEX_BUILDING | HEX_WOOD_BUILDING | HEX_STREAM | HEX_ROUGH)) return true;
    const LocRec& f = gLoc[h.firer];
    // The target must stand at least two levels above the firer; one level is not enough.
    return IsStoreHex(f.x, f.y) && b.height > BlockAt(f.x, f.y).height + 1;
}

void RollLocationPastDefilade(Hit& h) {
    RollLocation(h);
    const int maxRange = h.wp->maxRange;
    // Defilade counts only from range 2 up to just under half the weapon's range, so 2 to 19 for a
    // maximum of 40. Fortifications and mortar fire skip it, as does a first roll that missed the
    // hull.
    if (gUnit[h.target].unitClass == 0 || IsMortarClass(gUnit[h.firer].unitClass) || h.range < 2 ||
        h.range >= maxRange / 2 || !IsHullHit(h) || !InHullDefilade(h))
        return;
    // A hull rolled a hundred times over is left as it is rather than rolled for ever.
    for (int tries = 0; tries < 100 && IsHullHit(h); ++tries)
        RollLocation(h);
}

// Step 8: the round as it really acts.
void SettleAmmunition(Hit& h) {
    const WeaponRec& wp = *h.wp;
    if (h.area) h.angle = 0;
    // Comes before the HESH test so that a class 26 round turned into HEAT here is still
    // recognised as HESH below.
    if (h.kind == AMMO_AP && wp.pen[AMMO_AP] == 222) FireAsHeat(h);
    if (!h.area && h.kind == AMMO_HEAT && h.cls == 26) {
        h.hesh = true;
        // HESH ignores slope, so the angle is cleared for the report too; FinishArmour scales its
        // armour in another way.
        h.angle = 0;
        SuppressIfReady(h.target, h.W);
    }
    if (h.kind == AMMO_HE && h.cls == 12 && !gUnit[h.target].isAir && wp.pen[AMMO_HEAT] >= wp.pen[AMMO_HE])
        FireAsHeat(h);
    if (h.kind == AMMO_HE && (h.cls == 17 || h.cls == 27) && wp.pen[AMMO_AP] == 222 &&
        wp.pen[AMMO_HEAT] > 0 && !h.area && !gSplinterBurst)
        FireAsHeat(h);
}

// Step 9: true when an area burst only rattles the target with splinters (the hit ends).
bool SplintersOnly(Hit& h) {
    if (!h.area) return false;
    // Set before the test for HE because later steps use the flag for rounds of other kinds as
    // well: the HEAT armour column, the HE penetration draw and the reactive armour rules.
    h.submunition = h.kind == AMMO_AP || h.cls == 14 || gClusterBurst;
    if (h.submunition && h.wp->pen[AMMO_AP] > 0) FireAsHeat(h);
    if (h.kind != AMMO_HE || h.submunition) return false;
    // A draw of T or less lets the shell act as a full hit; above T it only throws splinters. A
    // plain burst of W 6 on a dug-in vehicle has T 80 / 2 = 40. A splinter burst of W 4 starts at
    // 30, may fall to 25, and is then halved to 15 or 12 if the target is dug in.
    int T = gSplinterBurst ? 40 : 80;
    if (h.W <= 4) T -= 10;
    if (gSplinterBurst) {
        if (RandomBelow(12) < h.W)
            T = 25;
        else if (RandomBelow(100) < 25)
            T = 25;
    }
    const UnitRec& t = gUnit[h.target];
    if (t.dugIn == 1 && t.unitClass != 0) T /= 2;
    T = std::max(T, 10);
    if (RandomBelow(99) <= T) return false;
    SuppressIfReady(h.target, 2);
    if (RandomBelow(99) > 80) SuppressIfReady(h.target, 5);
    Line(h, h.visible, true, 12, 4, "%.15s hit by shell splinters", t.name);
    NoEffect(h);
    return true;
}

// Step 10: location code and armour row, and tracks or wheels struck instead of the hull.
void SetLocation(Hit& h) {
    h.code = kLocationCode[h.part][h.face];
    h.row = kArmourRow[h.part][h.face];
    const UnitRec& t = gUnit[h.target];
    // Only a vehicle that can still move has its running gear struck. A direct HE round of W 5 on
    // the side needs a draw below 30. A class 20 round that is not HE needs one below 5 on the
    // side, and on the front or rear its limit is -10, so it cannot happen.
    if (h.code <= HIT_REAR_HULL && t.speed) {
        int c = 0;
        if (h.kind == AMMO_HE && h.W >= 3) c = h.submunition ? 1 : (h.area ? 5 : 10);
        if (IsClassIn(h.cls, {20, 23, 24, 27})) c -= 15;
        if (RandomBelow(100) < (h.code == HIT_SIDE_HULL ? c + 20 : c + 5)) h.code = HIT_RUNNING_GEAR;
    }
    if (h.area && t.status == UNIT_READY) SuppressIfReady(h.target, 1);
}

// Step 11: area HE that falls on an open roof finds the tracks or the turret.
void AreaHeOnTheTop(Hit& h) {
    if (!h.area || h.kind != AMMO_HE || h.code != HIT_TOP) return;
    const UnitRec& t = gUnit[h.target];
    const bool dugIn = t.dugIn == 1;
    if (!gSplinterBurst) {
        // A full burst stays on the roof when it came from an aircraft or when the roof has any
        // armour against AP.
        if (gUnit[h.firer].isAir || t.armour[LOC_TOP][AMMO_AP] != 0) return;
        if (RandomBelow(99) <= 60) return;
        if (dugIn) {
            h.code = HIT_FRONT_TURRET;
            h.row = LOC_FRONT_TURRET;
        } else {
            h.code = HIT_RUNNING_GEAR;
            h.row = LOC_SIDE_HULL;
        }
        return;
    }
    // Splinters leave the roof in each case. The front turret is the default, and it stays so for
    // a dug-in vehicle, whose hull is covered.
    h.code = HIT_FRONT_TURRET;
    h.row = LOC_FRONT_TURRET;
    if (dugIn) return;
    if (RandomBelow(99) > 50) {
        h.code = HIT_RUNNING_GEAR;
        h.row = LOC_SIDE_HULL;
    } else if (RandomBelow(99) > 50) {
        h.code = HIT_SIDE_HULL;
        h.row = LOC_SIDE_HULL;
    }
}

// Step 12: the armour the round meets, with top attack and the HESH rules.
void SetArmourValue(Hit& h) {
    const UnitRec& t = gUnit[h.target];
    if (h.code == HIT_RUNNING_GEAR) {
        // SetLocation left the row of the plate first struck. The running gear uses the side hull
        // plate, whichever face was hit.
        h.row = LOC_SIDE_HULL;
        h.A = t.armour[LOC_SIDE_HULL][h.kind];
    } else {
        if (h.code != HIT_TOP) {
            bool top = false;
            // Top attack moves the hit to the roof, for classes 20 and 27 on a die of 30 above 15,
            // for 23 and 24 above 20. Code and row change together, so the report and the reactive
            // armour follow.
            if (h.cls == 20 || h.cls == 27)
                top = RollDie(30) > 15;
            else if (h.cls == 23 || h.cls == 24)
                top = RollDie(30) > 20;
            else if (h.cls == 14)
                top = RollDie(99) > 79;
            if (top) {
                h.code = HIT_TOP;
                h.row = LOC_TOP;
            }
        }
        h.A = t.armour[h.row][h.submunition ? AMMO_HEAT : h.kind];
    }
    if (!h.hesh) return;
    // When the plate resists HEAT better than AP, a light HESH round usually meets twice the
    // difference on top: HEAT 20 and AP 14 give 20 + 12 = 32. If that does not apply, a draw below
    // W cuts the armour to about two thirds.
    const int heat = t.armour[h.row][AMMO_HEAT], ap = t.armour[h.row][AMMO_AP];
    if (heat > ap && RandomBelow(30) > h.W)
        h.A += 2 * (heat - ap);
    else if (RandomBelow(30) < h.W)
        h.A = static_cast<int>(ScaleTrunc(h.A, 0.66));
}

// Step 13 for HEAT and submunitions: true when the reactive armour stops the round.
bool EraStopsHeat(Hit& h, uint8_t& era, int n, bool advanced) {
    if ((RandomBelow(99) > 80 && h.W > 3) || (h.submunition && RandomBelow(30) > 15)) {
        UseEraCell(era);
        SuppressIfReady(h.target, 14);
    }
    const int m = advanced ? 2 : 3;
    // Each test draws only if the class is on its list and the earlier ones failed. Class 20, for
    // instance, gets the short die first and then the draw that grows with W.
    bool defeated = false;
    if (IsClassIn(h.cls, {20, 21, 23, 24, 27}) && RollDie(static_cast<int16_t>(m)) == 2)
        defeated = true;
    else if (IsClassIn(h.cls, {20, 21, 27}) && RandomBelow(static_cast<int16_t>(h.W + 99)) > 75)
        defeated = true;
    else if (h.cls == 22 && RollDie(static_cast<int16_t>(m)) == 2)
        defeated = true;
    else if (IsClassIn(h.cls, {22, 23, 24}) && RandomBelow(static_cast<int16_t>(h.W + 99)) > 75)
        defeated = true;
    if (defeated) {
        Line(h, h.visible, true, 16, 16,
             advanced ? "<<Advanced warhead DEFEATS Advanced ERA cell>>"
                      : "<<Advanced warhead DEFEATS ERA cell>>");
        Pause(h, 1000);
        return false;
    }
    // The more cells stood before the hit, the better the chance. Five plain cells against a class
    // 12 warhead of W 4 give 5 + 1 = 6, so a draw of 0 to 5 out of 16 stops it; at 16 or more it
    // is certain.
    int chance = n;
    if (advanced && !IsAdvancedWarheadClass(h.cls)) ++chance;
    if (h.W <= 5 && h.cls != 21 && h.cls != 22) ++chance;
    if (h.cls == 17 && h.W > 9 && RandomBelow(99) > 10) chance = 1;
    if (RandomBelow(16) >= chance) return false;
    Line(h, h.visible, true, 16, 16,
         advanced ? "Advanced ERA CELL defeats HEAT warhead" : "REACTIVE CELL defeats HEAT warhead");
    Pause(h, 1000);
    return true;
}

// Step 13: true when the reactive armour of the struck location stops the round.
bool ReactiveArmourStops(Hit& h) {
    if (h.code == HIT_RUNNING_GEAR) return false;
    // A reference into the unit record, so cells used here stay used for later hits, even when the
    // round gets through.
    uint8_t& era = gUnit[h.target].era[h.row];
    // Both are taken before the first cell is used. The last advanced cell resets the value to 0,
    // which would then pass for no advanced armour at all.
    const bool advanced = era > 10;
    const int n = EraCells(era);
    if (n <= 0 || h.W <= 1) return false;
    UseEraCell(era);
    SuppressIfReady(h.target, 10);
    auto cellLeft = [&era] { return EraCells(era) > 0; };
    if (h.hesh) {
        if (cellLeft()) UseEraCell(era);
        if (RandomBelow(10) < h.W && cellLeft()) {
            ApplySuppression(h.target, h.W);
            UseEraCell(era);
            if (!advanced && RandomBelow(99) < 30 && cellLeft()) UseEraCell(era);
        }
        if (RandomBelow(10) < h.W && cellLeft() && advanced) {
            ApplySuppression(h.target, 4);
            UseEraCell(era);
        }
        // The number of cells left plays no part here: once a single cell was present, nine in ten
        // HESH rounds are stopped.
        if (RandomBelow(100) < 90) {
            Line(h, h.visible, true, 16, 16, "ERA Cell defeats HESH warhead");
            Pause(h, 1000);
            return true;
        }
        Line(h, h.visible, true, 16, 16, "<<HESH warhead defeats ERA Armour>>");
        Pause(h, 1000);
        return false;
    }
    if (h.kind == AMMO_HEAT || h.submunition) return EraStopsHeat(h, era, n, advanced);
    // Other rounds are stopped only by advanced cells. Fifteen cells against W 10 need a draw
    // below 15 out of 60; plain cells are used up without stopping anything.
    if (!advanced || RandomBelow(static_cast<int16_t>(4 * h.W + 20)) >= n) return false;
    Line(h, h.visible, true, 16, 16, "Advanced ERA CELL defeats penetrator");
    Pause(h, 1000);
    return true;
}

// Steps 14 and 15: fortification bonus, slope and the armour toughness of the target's side.
void FinishArmour(Hit& h) {
    const UnitRec& t = gUnit[h.target];
    if (t.unitClass == 0) {
        const int a = RandomBelow(10);
        // The span of this draw grows with the range, so a fortification gains its bonus more
        // often from afar, and only on a hit roll below 70.
        const int b = RandomBelow(static_cast<int16_t>(h.range + 2));
        if (a < b && h.roll < 70) h.A += 15;
    }
    if (h.hesh) {
        if (t.unitClass != 0) {
            h.A = static_cast<int>(ScaleTrunc(h.A, 0.8));
            if (RandomBelow(20) < h.W) h.A = static_cast<int>(ScaleTrunc(h.A, 0.5));
        }
    } else if (h.kind != AMMO_HE) {
        // The slope is worked out on ten times the armour and then rounded, so thin plates do not
        // lose their fraction: a sloped 127 becomes 13.
        h.A = (ApplyArmourSlope(h.A * 10, h.angle) + 5) / 10;
    }
    const int tough = gPref[t.side == 1 ? PREF_TANK_TOUGH1 : PREF_TANK_TOUGH0];
    // The preference is a percentage, counted as at least 1. Armour 25 at 120 becomes 30.
    h.A = h.A * std::max(tough, 1) / 100;
}

// Steps 16 and 17: the penetration the round achieves.
void DrawHitPenetration(Hit& h) {
    const UnitRec& f = gUnit[h.firer];
    // Only fixed-wing aircraft firing from closer than range 6 use the bombing rules; helicopters
    // and longer shots take the ordinary draw.
    if (h.range >= 6 || !f.isAir || IsHelicopterClass(f.unitClass)) {
        // A submunition that has AP penetration meets the HEAT armour but draws its penetration
        // from the weapon's HE column.
        const int k = h.submunition && h.wp->pen[AMMO_AP] > 0 ? AMMO_HE : h.kind;
        h.P = DrawPenetration(h.weapon, h.range, k);
        if (h.kind == AMMO_HE && h.range < 15 && !h.area && h.range < RandomBelow(15) && h.P == 0 &&
            IsClassIn(h.cls, {3, 4, 5, 19}) && h.W < 3 && h.wp->pen[AMMO_HE] > 0 && h.wp->kill[AMMO_HE] > 9) {
            // Small arms at close range still chip the thinnest plates.
            h.P = 1;
            // The flag exempts the hit from the HE blast roll in ApplyMargins, which could
            // otherwise set this small penetration back to 0.
            h.smallArms = true;
            if (h.range < RandomBelow(11) && RandomBelow(99) < f.experience) h.P += 1;
        }
    } else {
        h.P = AirAttackPenetration(h.weapon, h.range, h.kind);
    }
    if (h.incendiary) {
        // With W 5 and a draw of 2 the result is 122, so a burning round beats all but the
        // heaviest plates.
        h.P = 4 * h.W + h.P + 100;
        if (RandomBelow(99) < 50 && IsStoreHex(h.x, h.y)) {
            BlockAt(h.x, h.y).smoke = SMOKE_BURNING;
            SmokeTileAt(h.x, h.y) = static_cast<int16_t>(8020 + RandomBelow(10));
        }
        ApplySuppression(h.target, 15);
    }
}

// Step 18: a round that barely beats the plate may still fail, and HE must blast its way in.
void ApplyMargins(Hit& h) {
    if (h.kind != AMMO_HE) {
        if (h.P < h.A || h.P <= 0 || h.range <= 3) return;
        const int margin = h.P - h.A;
        if (margin == 0) {
            // At equal values the loss of a point puts P below A, which ends in No Effect. From a
            // margin of 1 it makes them equal, which still lets the round in but rules out
            // KnockedOut, since that needs P above A.
            if (RandomBelow(99) > 50) --h.P;
        } else if (margin == 1) {
            if (RandomBelow(99) > 25) --h.P;
        } else if (margin >= 10) {
            if (RandomBelow(99) > 66) ++h.P;
        }
        return;
    }
    if (h.P < h.A || h.smallArms) return;
    // d only picks the chance below and P itself is not reduced by the splinter losses. P 8
    // against A 5 gives d 3 and chance 50, so a draw of 51 or more stops the shell by setting P to
    // 0.
    int d = h.P - h.A;
    if (gSplinterBurst && d > 0 && !h.submunition && !gClusterBurst) {
        d -= 1;
        if (RandomBelow(99) > 25) d -= 1;
        if (RandomBelow(99) > 66 && d > 0 && h.W < 6) d -= 1;
        if (RandomBelow(99) > 66 && d > 0 && h.W < 4) d -= 1;
    }
    static constexpr int kHeChance[7] = {25, 33, 45, 50, 66, 75, 90};
    const int chance = d < 0 ? 0 : kHeChance[std::min(d, 6)];
    if (chance < RandomBelow(100)) h.P = 0;
}

// Step 19: a skilled firer finds a weak point of a target it can see.
void WeakPoint(Hit& h) {
    if (!h.visible || h.kind == AMMO_HE || h.roll <= 64 || h.range > 20 || h.P <= 0 || h.P >= 999) return;
    const UnitRec& f = gUnit[h.firer];
    // Beyond range 10 a skilled crew is not enough: the firer also needs good fire control, a
    // range finder and a hit roll of 80 or more.
    if (h.range > 10 && !(f.fireControl > 29 && f.rangeFinder >= 20 && h.roll >= 80)) return;
    // The cap leaves even the most experienced firer a chance to fail.
    const int e = std::min<int>(f.experience, 95);
    if (RandomBelow(100) >= e) return;
    int bonus = 1;
    if (h.range <= 5) {
        // Up to range 5 the bonus grows with the penetration: P 20 adds a further 1 to 10. Farther
        // away the extra is a flat 2.
        if (RandomBelow(120) < e) bonus += RandomBelow(static_cast<int16_t>(h.P / 2)) + 1;
    } else if (RandomBelow(120) < e) {
        bonus += 2;
    }
    if (h.range < 2 && RandomBelow(120) < e && h.P < h.A) bonus += 1;
    if (bonus > 6 && h.range > 5 && RandomBelow(99) > 33) bonus = 6;
    Line(h, true, true, 220, 24, "Shot hits target weak point for %d extra penetration", bonus);
    DelayMs(1500);
    h.P += bonus;
}

// Step 20: what struck where, for a target that can be seen.
void ReportHit(Hit& h) {
    if (!h.visible) return;
    const UnitRec& t = gUnit[h.target];
    gCurrentPane = PANE_MESSAGE;
    // Fortifications and barges have no named faces, so their report gives only the unit and the
    // weapon.
    if (t.unitClass != 0 && gClassMobility[t.unitClass] < MOVE_BARGE) {
        const bool turreted = gClassHasTurret[t.unitClass] && gLoc[h.target].icon2 != -1;
        if (h.code != HIT_RUNNING_GEAR) {
            gTextColour = 11;
            const int x = turreted ? 280 : 240;
            if (h.kind != AMMO_HE)
                PrintTextAt(x, 14, "Pen %d Arm %d @ %d degrees", h.P, h.A, h.angle);
            else
                PrintTextAt(x, 14, "Pen %d Arm %d", h.P, h.A);
        }
        gTextColour = 14;
        PrintTextAt(12, 4, "%s hit by %.15s", (turreted ? kTurretedNames : kPlainNames)[h.code], h.wp->name);
    } else {
        gTextColour = 14;
        PrintTextAt(12, 4, "%.15s hit by %.15s", t.name, h.wp->name);
    }
    if (h.heat)
        PrintTextAtCursor(" using HEAT ammo");
    else if (h.kind == AMMO_HEAT && h.cls == 26)
        PrintTextAtCursor(" using HESH ammo");
    else
        PrintTextAtCursor(" using %s ammo ", kKindNames[h.kind]);
    RefreshScreen();
    h.shown = true;
}

// Step 21: true when the hit only knocked out the radar.
bool RadarOnly(Hit& h) {
    UnitRec& t = gUnit[h.target];
    const bool strikesRadar = h.cls == 16 || (h.code == HIT_TOP && RandomBelow(10) < h.W);
    if (!strikesRadar || t.fireControl <= 99) return false;
    // Cleared even when the hit goes on below, so the radar can be lost in addition to whatever
    // the round then does to the vehicle. Once it is 0, this step no longer applies to the unit.
    t.fireControl = 0;
    t.damage = SaturatingAddU16(t.damage, 1);
    if (h.cls == 16) h.P = RandomBelow(static_cast<int16_t>(h.P)) / 2;
    if (h.P >= h.A) return false;
    Line(h, h.visible, false, 12, 14, "Radar Knocked Out");
    PlayBattleSound(kSoundPenetrated);
    gTextColour = 10;
    if (h.visible) WaitMessageDelay();
    return true;
}

void AnnounceHitCasualties(Hit& h, int c) {
    if (h.visible) h.shown = true;
    AnnounceCasualties(h.target, c);
}

// Step 23: true when HE that did not break into a fortification still killed men inside.
bool FortificationCasualties(Hit& h) {
    UnitRec& t = gUnit[h.target];
    if (t.unitClass != 0 || h.kind != AMMO_HE || h.A < h.P) return false;
    // Thicker walls widen the draw. With A 20 the spread is 130, and W 10 with P 5 kills on a draw
    // below 20 + 30 = 50; otherwise a second draw gives a small chance.
    const int16_t spread = static_cast<int16_t>(4 * h.A + 50);
    if (!(RandomBelow(spread) < 2 * h.W + 6 * h.P || RandomBelow(100) > 95)) return false;
    int c = 1;
    if (RandomBelow(spread) < 2 * h.W) {
        c = 2;
        if (RandomBelow(spread) < 2 * h.W) c = 3;
    }
    if (h.hesh && RandomBelow(20) < h.W) ++c;
    // Keeps the losses within the men still inside, so that a garrison of one is not charged with
    // three.
    c = std::min<int>(c, t.men);
    RecordCasualties(h.target, c);
    if (t.airState != 1) SetUnitIcon(h.target);
    AnnounceHitCasualties(h, c);
    if (t.men == 0) {
        SpreadMoraleShock(h.target);
        Line(h, h.visible, false, 18, 14, "%.15s DESTROYED ", t.name);
        DestroyUnit(h.target, 1, h.firer);
    }
    return true;
}

// Step 25: a soft-skinned vehicle; the hit always ends here.
void SoftVehicleHit(Hit& h) {
    UnitRec& t = gUnit[h.target];
    // From W 4 upwards the limit reaches 50 and the hit always tells. W 2 with P 1 gives 12 + 6 +
    // 26 = 44 out of 50.
    if (RandomBelow(50) < 6 * h.W + 6 * h.P + 26) {
        // A larger vehicle narrows the draw and so suffers more. With size 20 the draw stays below
        // 30, under the limit of 33, so unless the running gear was struck the whole crew or all
        // but one man is lost.
        const int r = RandomBelow(static_cast<int16_t>(50 - t.size));
        int c;
        if (r >= std::max(33, 6 * h.W) || h.code == HIT_RUNNING_GEAR)
            c = RandomBelow(99) < 3 * h.W + 60 ? 1 : 0;
        else
            c = t.men - RandomBelow(2);
        c = std::clamp<int>(c, 0, t.men);
        ApplySuppression(h.target, 7 * c);
        ApplySuppression(h.target, 3);
        RecordCasualties(h.target, c);
        if (c > 0) AnnounceHitCasualties(h, c);
        if (t.men > 0) {
            // A vehicle that already stands still cannot be immobilised again, so the hit shocks
            // the crew instead and may drive a shaken one out.
            if (h.code == HIT_RUNNING_GEAR && t.speed == 0 && t.waterSpeed == 0) {
                ApplySuppression(h.target, 17);
                if (t.status == UNIT_RETREATING || t.status == UNIT_ROUTED) {
                    if (RandomBelow(130) < t.morale) EvacuateKnockedOutVehicle(h.target, h.W);
                } else {
                    t.status = UNIT_PINNED;
                }
            } else if (h.code == HIT_RUNNING_GEAR && RollDie(3) == 1) {
                Immobilise(h, IMMOBILISE_SOFT);
            }
        } else {
            SpreadMoraleShock(h.target);
            Line(h, h.visible, false, 18, 14, "%.15s DESTROYED ", t.name);
            DestroyUnit(h.target, 1, h.firer);
            PlaceUnitMarker(h.target, kBurningWreck, 3);
        }
    }
    SuppressIfReady(h.target, h.W + 3);
}

// The vehicle cannot move on: no speed, a barge, on open water or in the air.
bool CannotBeImmobilised(const Hit& h) {
    const UnitRec& t = gUnit[h.target];
    return t.speed == 0 || gClassMobility[t.unitClass] == MOVE_BARGE || IsExactWater(h.x, h.y) || t.isAir;
}

void KnockOutSlot(UnitRec& t, int slot) {
    t.weaponOut[slot] = 1;
    t.ammo[slot][AMMO_HE] = 0;
    t.ammo[slot][AMMO_AP] = 0;
}

void Star(Hit& h) {
    if (!h.visible) return;
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAtCursor("*");
    h.shown = true;
}

// While men are left, each falls with chance K; amount -1 draws RandomBelow(5) + 4 each time.
void CrewLoop(Hit& h, int K, int amount) {
    UnitRec& t = gUnit[h.target];
    // The men are tested first, so the loop ends without a draw once nobody is left. With K 90 a
    // crew of four is wiped out in about two cases in three.
    while (t.men > 0 && RandomBelow(100) < K) {
        RecordCasualties(h.target, 1);
        ApplySuppression(h.target, amount >= 0 ? amount : RandomBelow(5) + 4);
        // Slot -1 counts one shot on all four slots and, with spend 0, charges no movement.
        RecordShotsFired(h.target, -1, 1, 0);
        Star(h);
    }
}

// The main gun (slot 0, then slot 1) of a turret or roof hit; a second hit on a dead gun kills
// the crew.
void StrikeMainGun(Hit& h, int chance) {
    UnitRec& t = gUnit[h.target];
    if (RandomBelow(100) < chance) {
        if (t.weaponOut[0]) {
            PlayBattleSound(kSoundKnockedOut);
            t.menLost = SaturatingAddU8(t.menLost, t.men);
            // The men are removed directly, without RecordCasualties; the test for an empty crew
            // at the end of ResolveHit then turns this into the loss of the vehicle.
            t.men = 0;
        } else {
            KnockOutSlot(t, 0);
        }
    }
    if (RandomBelow(100) < chance) KnockOutSlot(t, 1);
}

void StrikeHullWeapons(Hit& h, int chance) {
    UnitRec& t = gUnit[h.target];
    if (RandomBelow(100) < chance) KnockOutSlot(t, 2);
    if (RandomBelow(100) < chance) KnockOutSlot(t, 3);
}

void AddDamage(int target) {
    gUnit[target].damage = SaturatingAddU16(gUnit[target].damage, 1);
}

// Step 28 on the tracks or wheels.
void RunningGearEffect(Hit& h) {
    UnitRec& t = gUnit[h.target];
    // A warhead of 1 cannot pass the first draw, so it never stops a vehicle. The checks end at
    // the first that fails, so later dice are drawn only when reached.
    if (RandomBelow(static_cast<int16_t>(h.W + 1)) > 1 && t.speed &&
        gClassMobility[t.unitClass] != MOVE_BARGE && !IsExactWater(h.x, h.y) && RandomBelow(100) > 65 &&
        t.dugIn != 1 && !t.isAir) {
        Immobilise(h, IMMOBILISE_RUNNING_GEAR);
        AddDamage(h.target);
    } else {
        Line(h, h.visible, false, 18, 14, "No Effect");
    }
    if (h.visible) {
        DelayMs(333);
        WaitMessageDelay();
    }
}

// Step 28: what the round breaks at the location it went in.
void LocationEffects(Hit& h, int K) {
    const int W = h.W;
    switch (h.code) {
    case HIT_TOP:
        // The die comes before CannotBeImmobilised and is used up even by a vehicle that cannot be
        // stopped. With W 5 a draw below 40 immobilises; otherwise the guns and then the crew are
        // struck.
        if (RandomBelow(100) >= 5 * W + 15 || CannotBeImmobilised(h)) {
            StrikeMainGun(h, std::max(60, 10 * W));
            CrewLoop(h, K, 6);
        } else {
            Immobilise(h, IMMOBILISE_PLAIN);
            AddDamage(h.target);
            Pause(h, 333);
        }
        break;
    case HIT_FRONT_HULL:
        StrikeHullWeapons(h, std::max(60, 15 * W));
        CrewLoop(h, K, 6);
        break;
    case HIT_SIDE_HULL:
    case HIT_REAR_HULL: {
        const int threshold = h.code == HIT_SIDE_HULL ? 5 * W + 10 : 5 * W + 15;
        if (RandomBelow(100) >= threshold || CannotBeImmobilised(h)) {
            // Unlike the front hull there is no minimum of 60 here, so a light round of W 2 has
            // only 30 in 100 for each hull weapon.
            StrikeHullWeapons(h, 15 * W);
            CrewLoop(h, K, -1);
        } else {
            Immobilise(h, IMMOBILISE_PLAIN);
            AddDamage(h.target);
            if (h.code == HIT_SIDE_HULL) Pause(h, 333);
        }
        break;
    }
    default: // the turret, front, side or rear
        StrikeMainGun(h, std::max(60, 15 * W));
        CrewLoop(h, K, 6);
        break;
    }
    Star(h);
    // Added for every location. A hit that immobilised has already added one point, so it counts
    // as two.
    AddDamage(h.target);
}

// The knocked-out vehicle's remains: gone in deep water, the given marker in shallow water, a
// burning wreck on land.
void LeaveWreck(Hit& h, int shallowMarker) {
    // RemoveLoc takes the unit off its hex, so callers must have let the crew out first:
    // EvacuateKnockedOutVehicle does nothing for a unit off the map.
    if (IsExactWater(h.x, h.y)) {
        if (BlockAt(h.x, h.y).height < -1)
            RemoveLoc(h.target);
        else
            PlaceUnitMarker(h.target, shallowMarker, 1);
    } else {
        PlaceUnitMarker(h.target, kBurningWreck, 3);
    }
}

// Step 27 for barges and landing craft: true when it went down.
bool BargeSinks(Hit& h) {
    UnitRec& t = gUnit[h.target];
    const int d = RandomBelow(static_cast<int16_t>(h.W));
    // Damage adds up over hits until it reaches the survivability. With survivability 12 and
    // damage 8, a draw of 3 leaves the barge afloat at 11, and the next draw of 1 or more sinks
    // it.
    if (d + t.damage < t.survivability) {
        t.damage = SaturatingAddU16(t.damage, d);
        return false;
    }
    PlayBattleSound(kSoundKnockedOut);
    // Half the warhead makes the crew's escape easier. It must come before RemoveLoc, since the
    // crew needs the barge's hex to get out.
    EvacuateKnockedOutVehicle(h.target, h.W / 2);
    const char* word = "SUNK";
    if (IsExactWater(h.x, h.y) && BlockAt(h.x, h.y).height >= -1) {
        PlaceUnitMarker(h.target, kBargeWreckInShallows, 1);
        word = "DESTROYED";
    } else {
        RemoveLoc(h.target);
    }
    SpreadMoraleShock(h.target);
    ShowLoss(h, word);
    DestroyUnit(h.target, 1, h.firer);
    return true;
}

// Step 27: true when the penetration knocked the vehicle out.
bool KnockedOut(Hit& h) {
    UnitRec& t = gUnit[h.target];
    if (t.status == UNIT_READY || RandomBelow(99) > t.morale)
        ApplySuppression(h.target, RandomBelow(6) + h.W);
    // The penetration must be more than five times the armour, so at least 21 against 4. The die
    // is drawn only then, for barges as well, although their sinking ignores the result.
    const bool overmatch = 5 * h.A < h.P && RandomBelow(99) > 50;
    if (gClassMobility[t.unitClass] == MOVE_BARGE) return BargeSinks(h);
    // With survivability 3 a die of 4, 5 or 6 knocks the vehicle out; from 6 upwards this test
    // cannot succeed. The second draw rises with W and is certain from W 15.
    if (!(RollDie(6) >= t.survivability + 1 || RandomBelow(15) < h.W || (overmatch && RollDie(100) > 50)))
        return false;
    PlayBattleSound(kSoundKnockedOut);
    int w = h.W;
    // Now and then the crew faces only half the warhead: with W 10 that takes a draw above 90.
    if (RandomBelow(99) > (h.W > 14 ? 95 : h.W + 80)) w = h.W / 2;
    EvacuateKnockedOutVehicle(h.target, w);
    LeaveWreck(h, kKnockedOutInShallows);
    SpreadMoraleShock(h.target);
    ShowLoss(h, "DESTROYED");
    DestroyUnit(h.target, 1, h.firer);
    return true;
}

// Steps 3 to 29 for a hit that passed the guards.
void ResolveHit(Hit& h) {
    UnitRec& t = gUnit[h.target];
    FirstSuppression(h);
    if (IncendiaryMisses(h)) return NoEffect(h);
    CloseRangeShock(h);
    RollLocationPastDefilade(h);
    SettleAmmunition(h);
    if (SplintersOnly(h)) return;
    SetLocation(h);
    AreaHeOnTheTop(h);
    SetArmourValue(h);
    if (ReactiveArmourStops(h)) return;
    FinishArmour(h);
    DrawHitPenetration(h);
    ApplyMargins(h);
    ClearMessagePanel();
    WeakPoint(h);
    ReportHit(h);
    if (RadarOnly(h)) return;
    // HESH that fails to break in counts as HE from here on, because FortificationCasualties
    // accepts no other kind.
    if (h.hesh && t.unitClass == 0 && h.A >= h.P) h.kind = AMMO_HE;
    if (FortificationCasualties(h)) return;
    // A helicopter has no tracks to lose. As a hull hit it must pass the armour test below, which
    // running gear hits skip.
    if (IsHelicopterClass(t.unitClass) && h.code == HIT_RUNNING_GEAR) h.code = HIT_FRONT_HULL;
    if (t.isVehicle && IsSoftTarget(h.target) && !t.isAir) return SoftVehicleHit(h);

    // Step 26: armoured targets.
    if (h.P < h.A && h.code != HIT_RUNNING_GEAR) return NoEffect(h);
    SoundIfVisible(h, kSoundPenetrated);
    if (t.status == UNIT_ABANDONED) {
        // The empty hull burns out; its bookkeeping is the destruction's.
        DestroyUnit(h.target, 1, h.firer);
        return;
    }
    // The cursor is put on the target because Immobilise and ShowLoss scroll the map to the
    // cursor's hex.
    gCursorX = static_cast<int16_t>(h.x);
    gCursorY = static_cast<int16_t>(h.y);
    // K is the chance in 100 that each further crewman falls. W 3 starts at 71; area HE halves it
    // to 35, the light warhead to 17, and a splinter burst brings it to 11. It stays between 5 and
    // 90.
    int K = std::min(7 * h.W + 50, 90);
    if (h.kind == AMMO_HE && h.area && !gClusterBurst) K /= 2;
    if (h.kind == AMMO_HE && h.W < 4) K /= 2;
    if (gSplinterBurst) K = static_cast<int>(ScaleTrunc(K, 0.66));
    K = std::max(K, 5);

    // Equal values let the round in but cannot knock the vehicle out; such a hit goes straight to
    // the effects at its location.
    if (h.P > h.A && h.code != HIT_RUNNING_GEAR && KnockedOut(h)) return;
    if (h.code == HIT_RUNNING_GEAR) return RunningGearEffect(h);
    LocationEffects(h, K);

    // Step 29: a crew that did not survive its location hits.
    if (t.men == 0) {
        PlayBattleSound(kSoundKnockedOut);
        EvacuateKnockedOutVehicle(h.target, h.W);
        LeaveWreck(h, kCrewLostInShallows);
        ShowLoss(h, "DESTROYED");
        DestroyUnit(h.target, 1, h.firer);
        SpreadMoraleShock(h.target);
    }
    if (h.visible) {
        RefreshScreen();
        WaitMessageDelay();
    }
}

} // namespace

void ResolveArmourHit(int target, int weapon, int range, int ammoKind, int firer, int roll) {
    // Bad unit slots or kinds end the call before any die is drawn, as does an unusable weapon
    // slot below.
    if (!IsUnitSlot(target) || !IsUnitSlot(firer) || ammoKind < 0 || ammoKind > 3) return;
    const WeaponRec* wp =
        weapon == BLAST_WEAPON ? &kBlastWeapon : (IsWeaponSlot(weapon) ? &gWeapon[weapon] : nullptr);
    if (!wp) return;
    UnitRec& t = gUnit[target];
    if (t.status == UNIT_DESTROYED || t.status == UNIT_BURNING) {
        // Nobody survives a further hit on a wreck: men still recorded inside go to the losses,
        // and no die is drawn.
        t.menLost = SaturatingAddU8(t.menLost, t.men);
        t.men = 0;
        return;
    }
    const LocRec& loc = gLoc[target];
    if (!IsStoreHex(loc.x, loc.y)) return;
    Hit h{};
    h.target = target;
    h.weapon = weapon;
    h.range = range;
    h.kind = ammoKind;
    h.firer = firer;
    h.roll = roll;
    h.wp = wp;
    h.W = gClusterBurst ? 6 : wp->warhead;
    h.cls = wp->weaponClass;
    // Range 99 is the mark of area fire, not a distance.
    h.area = range == 99;
    h.visible = loc.hidden == 0;
    h.x = loc.x;
    h.y = loc.y;
    if (h.area && IsFixedWingClass(t.unitClass)) return;
    // Area fire reaches a helicopter in about one case in three and fixed-wing aircraft not at
    // all.
    if (h.area && IsHelicopterClass(t.unitClass) && RollDie(100) > 33) return;
    if (h.cls == 15) return;
    ResolveHit(h);
    if (h.shown) gTextColour = 10;
}

int AirAttackPenetration(int weapon, int range, int ammoKind) {
    if (!IsWeaponSlot(weapon) || ammoKind < 0 || ammoKind > 3) return 0;
    const WeaponRec& wp = gWeapon[weapon];
    const int v = wp.pen[ammoKind], W = wp.warhead, m = wp.maxRange;
    // Drawn on every call with valid arguments, even when the branch taken does not use it, so a
    // scripted sequence of dice must allow for it.
    const int first = RandomBelow(static_cast<int16_t>(W + 1));
    const bool bombs = wp.weaponClass == 11 && ammoKind == AMMO_HE;
    if (bombs && m <= 1 && v > 3 && range == 0) {
        const int P = DrawPenetration(weapon, range, ammoKind);
        // A good draw stands and a poor one is lifted. With v 20 a draw of 14 is above 11 and is
        // kept, while a draw of 6 becomes 7, or 7 plus a further die of 10.
        if (v / 2 + 1 < P) return P;
        if (RandomBelow(99) < 21) return P + 1;
        return P + 1 + RollDie(static_cast<int16_t>(v / 2));
    }
    if (bombs && W > 1 && v > 3 && range >= 1 && range <= 5 && !gInBombardment) {
        int P = v + first;
        // A die of 49 or less keeps the full value. With v 20 and a first draw of 4, the 24 falls
        // to 18 from 50, to 12 from 70 and to 9 from 90.
        const int h = RollDie(100);
        if (h >= 90)
            P = static_cast<int>(ScaleTrunc(P, 0.4));
        else if (h > 69)
            P = static_cast<int>(ScaleTrunc(P, 0.5));
        else if (h > 49)
            P = static_cast<int>(ScaleTrunc(P, 0.75));
        return std::max(P, 1);
    }
    return DrawPenetration(weapon, range, ammoKind);
}

// Decides how many of the crew live, books the others as lost, and then puts passengers and
// survivors out on the map. Callers use it before they remove or destroy the vehicle.
void EvacuateKnockedOutVehicle(int unit, int warhead) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    UnitRec& u = gUnit[unit];
    const LocRec& loc = gLoc[unit];
    if (!u.hasCrew || u.men == 0 || !IsStoreHex(loc.x, loc.y) || IsOffMapHex(loc.x, loc.y)) return;
    const BlockRec& b = BlockAt(loc.x, loc.y);
    // From deep water without a bridge nobody gets out, and the men are left in the record as they
    // were.
    if ((b.flags & HEX_WATER) && b.height < -2 && !(b.flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE))) return;
    const int m = u.men, s = u.survivability;
    int h = m, L = 20;
    // Only whole tens of the warhead count: W 14 lowers the survivability by 2 and W 9 by nothing.
    // If the draw does not exceed the result, the whole crew escapes.
    if (s - (warhead / 10) * 2 < RandomBelow(20)) {
        if ((s > 3 || RandomBelow(150) < u.experience) && RandomBelow(10) < s + 2) {
            h = RandomBelow(static_cast<int16_t>(m + 1));
            L = 40;
        } else {
            h = 0;
            L = 60;
        }
    }
    // An experienced crew may still save one man when all seemed lost: experience 80 does so on a
    // draw below 30, experience 50 or less cannot.
    if (h == 0 && RandomBelow(100) < u.experience - 50) h = 1;
    // Returns before men is written, so the record still holds the full crew when the caller goes
    // on to destroy the unit.
    if (h == 0) return;
    // Set before the calls below, so that they find only the survivors in the record.
    u.men = static_cast<uint8_t>(h);
    u.menLost = SaturatingAddU8(u.menLost, m - h);
    EjectPassengers(unit, 0, L, 20, -1);
    BailOutCrew(unit, 1, 99);
}
