// Bombardment and area fire by one unit: the spread of a round from its spotter, equipment and
// repeated fire, its flight and impact, the marks it leaves on the hex, the round spent, and its
// effect on the units where it bursts.
#include "rules/support/bombardment.h"

#include "ui/keywait.h"
#include "rules/fire/enemyawareness.h"
#include "view/fireanimation.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/recorder.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "data/hexunits.h"
#include "rules/movement/undo.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/casualties.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/experience.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/morale.h"
#include "rules/fire/ranges.h"
#include "rules/fire/shellburst.h"
#include "rules/fire/shotsupport.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/engineers.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"
#include "rules/support/minelets.h"
#include "rules/support/prioritytargets.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// One call of BombardHex carries a round from order to effect: it picks the ammunition column,
// gets a spread from FigureRoundSpread, moves the aim to an impact hex, shows or queues the burst,
// and hands the hex to ApplyBombardmentRound, which sends each unit there down the soft or the
// hard path. Globals link the calls of one action: gFireOrderFired marks that a slot has fired,
// gRoundSpent that ammunition was charged, gClusterBurst that submunitions are in play. The last
// impact hex is kept so that the next round can avoid it.
uint8_t gActionTaken = 0;
HexPoint gLastAimHex = {-1, -1};
HexPoint gLastImpactHex = {-1, -1};
ImpactQueue gImpactQueue = {};

int QueueImpact(int x, int y, int sprite, int count, int spread) {
    // A negative count is reset before it is used as an index. A full queue drops the new impact
    // and returns 0, leaving the queued ones as they are.
    if (gImpactQueue.count < 0) gImpactQueue.count = 0;
    if (gImpactQueue.count >= kImpactQueueSize) return 0;
    gImpactQueue.item[gImpactQueue.count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y),
                                               static_cast<int16_t>(sprite), static_cast<int16_t>(count),
                                               static_cast<int16_t>(spread)};
    return 1;
}

void ResetBombardmentState() {
    gActionTaken = 0;
    gLastAimHex = {-1, -1};
    gLastImpactHex = {-1, -1};
    gImpactQueue = {};
}

bool IsAirAttackClass(int c) {
    return IsClassIn(c, {44, 223, 253, 62, 214, 215});
}
bool IsArtilleryRocketClass(int c) {
    return IsClassIn(c, {43, 31, 151, 236, 137, 245});
}
bool IsObserverClass(int c) {
    return IsClassIn(c, {57, 229, 243, 204, 63});
}
bool IsFieldGunClass(int c) {
    return IsClassIn(c, {9, 184, 21, 39});
}
// This list is not the same as IsAirAttackClass: it leaves out 215 and adds 60, 50, 61 and 47.
// Units of these classes on the soft path can be suppressed by a round but take no hit from it.
bool IsBombardExemptClass(int c) {
    return IsClassIn(c, {44, 223, 253, 62, 214, 60, 50, 61, 47});
}

namespace {

// A spotter link names a unit 1..999 in use; 0, negative or larger values are no spotter.
bool IsSpotterLink(int s) {
    return s > 0 && s < MAX_UNITS && gUnit[s].inUse;
}

bool IsOnMapUnit(int u) {
    const LocRec& loc = gLoc[u];
    return gUnit[u].offMapNow == 0 && loc.x >= 0 && loc.x < gMaxX && loc.y >= 0 && loc.y < gMaxY;
}

void ClampToInterior(int& x, int& y) {
    if (x < 1) x = 1;
    if (x > gMaxX - 2) x = gMaxX - 2;
    if (y < 1) y = 1;
    if (y > gMaxY - 2) y = gMaxY - 2;
}

void EndOrder(UnitRec& f) {
    // Clearing the shot count with the order makes the next order start with a first round again,
    // which the spread and drift rules depend on.
    f.target = ORDER_NONE;
    f.shotsAtTarget = 0;
}

int CapAt(int v, int cap) {
    return v > cap ? cap : v;
}

// The ammunition column of the round: the cluster column for cluster fire, HEAT for area fire
// from a first slot that has no HE but more than four HEAT rounds, else HE.
int ChooseRoundKind(const UnitRec& f, int w) {
    // Cluster orders use the AMMO_AP column whatever the slot holds; the caller tests afterwards
    // whether it is empty.
    if (f.target == ORDER_CLUSTER) return AMMO_AP;
    if (w == 0 && f.ammo[0][AMMO_HE] == 0 && f.target == ORDER_AREA_FIRE && f.ammo[0][AMMO_HEAT] > 4)
        return AMMO_HEAT;
    return AMMO_HE;
}

// The spread a round starts from: repeated fire and own spotting settle on 2..3 (4 for rockets), a
// first round through another spotter 4.
int BaseSpread(int u, int s, bool hasSpotter, int spotterExp) {
    const UnitRec& f = gUnit[u];
    const int turn = gScenario.turn;
    // On turn 5, a non-rocket unit without a spotter that has fired once gets 3, and from three
    // shots on it gets 2. With a spotter, both experience rolls must succeed to get 2 earlier.
    // Turn 0 gives 2 at once, except for rockets.
    if (s == u || f.shotsAtTarget != 0 || turn == 0) {
        if (IsArtilleryRocketClass(f.unitClass)) return 4;
        if (f.shotsAtTarget < 3 && turn != 0 &&
            (!hasSpotter || RandomBelow(100) > f.experience || RandomBelow(100) > spotterExp))
            return 3;
        return 2;
    }
    return 4;
}

// The firing signature of an on-map firer: smoke at its hex or beside it.
void MarkFiringSignature(int u, int ox, int oy, int x, int y, int warhead) {
    const UnitRec& f = gUnit[u];
    const int turn = gScenario.turn;
    const bool shows = IsArtilleryRocketClass(f.unitClass) || gLoc[u].hidden == 0 ||
                       NearestEnemyRange(u) < 31 || turn > gScenario.length * 0.666 ||
                       (RandomBelow(99) > 95 && turn > 9);
    // No smoke is added when the firer's hex is also the aim hex, as happens after a bombing pass.
    if (!shows || (ox == x && oy == y)) return;
    int sx = ox, sy = oy;
    if (RandomBelow(99) > 60) StepHex(RandomBelow(6), 1, sx, sy);
    AddSmokeToHex(sx, sy, warhead);
}

// Direct area fire of the orders phase: the spread by range and sight of the hex.
void AimDirectAreaFire(int u, int x0, int y0, int& ix, int& iy, int& d, bool& registered, bool& noLos) {
    UnitRec& f = gUnit[u];
    const int ox = gLoc[u].x, oy = gLoc[u].y;
    // The target is stored in single bytes, so map coordinates must stay below 256.
    f.targetX = static_cast<uint8_t>(x0);
    f.targetY = static_cast<uint8_t>(y0);
    d = HexRange(x0, y0, ox, oy);
    // A result of 999 or more is read as no line of sight to the hex.
    noLos = LineOfSightRange(u, -x0, -y0) >= 999;
    int s = 0;
    if (d < 4) {
        registered = true;
    } else if (d <= 15) {
        s = (RandomBelow(99) < 77 && !noLos) ? 1 : 2;
    } else {
        // At range 25 without sight this gives 3, plus 1 for the missing sight, so 4; with sight
        // the later cap brings it down to 2. At range 35 without sight it reaches 5, the upper
        // limit.
        s = d > 19 ? 3 : 2;
        if (d > 30) s += 1;
        if (noLos || RandomBelow(99) > 49) s += 1;
    }
    s = CapAt(s, 5);
    if (!noLos && d < 30) s = CapAt(s, 2);
    // Experience 100 gives about an even chance of cancelling the scatter altogether, so the round
    // lands on the ordered hex.
    if (RandomBelow(200) < f.experience && s > 0) {
        s = 0;
        registered = true;
    }
    ix = x0;
    iy = y0;
    if (s != 0) ScatterHex(s, x0, y0, &ix, &iy);
    if (!noLos) registered = false;
}

void Announce(int u, bool attacking) {
    gCurrentPane = PANE_HELP_LINE;
    if (PaneAt(PANE_HELP_LINE) != nullptr) FillPane(PaneAt(PANE_HELP_LINE), 14);
    gTextColour = 1;
    PrintTextAt(4, 1, attacking ? "%.15s attacking hex\n" : "%.15s firing BOMBARDMENT\n", gUnit[u].name);
    RefreshScreen();
    gTextColour = 10;
}

} // namespace

RoundSpread FigureRoundSpread(int u, int ax, int ay) {
    UnitRec& f = gUnit[u];
    const int fc = f.unitClass;
    // The spotter and what it sees.
    int s = f.spotter;
    // A spotter whose status is worse than pinned is dropped from the firer's record itself, not
    // just for this round, so later rounds start without it too.
    if (IsSpotterLink(s) && gUnit[s].status > UNIT_PINNED) f.spotter = s = 0;
    const bool hasSpotter = IsSpotterLink(s);
    if (!hasSpotter) s = -1;
    const int spotterExp = hasSpotter ? gUnit[s].experience : 2;
    // Without a spotter, sight counts as 999, which is the value that sends the first round down
    // the blind fire path in BombardHex.
    const int spotterLos = hasSpotter ? LineOfSightRange(s, -ax, -ay) : 999;

    int spread = BaseSpread(u, s, hasSpotter, spotterExp);
    // The less experienced the spotter, the more often this first round trains the firer. The
    // leader's artCommand then rises by 1 only if a roll below 80 exceeds it, so growth slows as
    // it climbs and stops at 79.
    if (hasSpotter && s != u && f.shotsAtTarget == 0 && RandomBelow(99) > spotterExp) {
        AddFireExperience(u);
        const int leader = gUnit[s].leader;
        if (leader >= 0 && leader < MAX_UNITS && RandomBelow(80) > gLeader[leader].artCommand)
            gLeader[leader].artCommand = SaturatingAddU8(gLeader[leader].artCommand, 1);
    }

    bool registered = IsPriorityTargetHex(gLoc[u].side, ax, ay) != 0;
    if (CountVisibleUnitsAtHex(ax, ay) > 0 && RandomBelow(200) <= spotterExp) registered = true;
    if (f.plannedFireMark == 172) registered = true;
    // The order of these three rules matters: a registered hex sets 2, a field gun then lowers
    // that to 1, and an air attack class ends at 0 whatever came before.
    if (registered) spread = 2;
    if (IsFieldGunClass(fc) && spread > 0) spread -= 1;
    if (IsAirAttackClass(fc)) spread = 0;

    // The spotter's equipment: laser designators and range finders.
    bool laser = false;
    const bool observer = hasSpotter && IsObserverClass(gUnit[s].unitClass);
    if (hasSpotter && spotterLos < 999 && s != u && observer) {
        const UnitRec& sp = gUnit[s];
        if (sp.ew == 15) {
            laser = true;
            spread = 1;
        }
        if (sp.rangeFinder > 19) {
            spread = CapAt(spread, 2);
            // A range finder of 24 helps while the spotter is closer than 48 hexes: the spread
            // falls to 0 with a laser, or to at most 1 without one.
            if (HexDistance(gLoc[s].x, gLoc[s].y, ax, ay) < 2 * sp.rangeFinder)
                spread = laser ? 0 : CapAt(spread, 1);
        }
    } else if (observer && gUnit[s].ew == 15) {
        // This branch serves an observer that spots for itself or cannot see the hex; its laser
        // only limits the spread to 2 instead of setting 1.
        laser = true;
        spread = CapAt(spread, 2);
    }
    if (laser && registered) spread = 1;
    return RoundSpread{spread, s, spotterExp, spotterLos, registered, laser};
}

void BombardHex(int16_t u, int16_t w, int16_t x, int16_t y) {
    PumpAndCatchKey();
    if (u < 0 || u >= MAX_UNITS || w < 0 || w > 3) return;
    UnitRec& f = gUnit[u];
    const int kind = ChooseRoundKind(f, w);
    if (f.status == UNIT_RETREATING || f.status == UNIT_ROUTED) return;
    const int rate = ArtilleryRateOfFire(u);
    // The rate limit applies to the first slot outside a cluster burst. At rate 3 a count of 3
    // still passes, and a count of 4 ends the order.
    if (f.shotsAtTarget > rate && w == 0 && gClusterBurst == 0) return EndOrder(f);
    if (f.ammo[w][kind] == 0 && gClusterBurst == 0) {
        // An empty slot ends the order only if it is the first slot and nothing has fired in this
        // action; otherwise the call just skips the slot, so other slots can go on.
        if (gFireOrderFired != 0 || w != 0) return;
        return EndOrder(f);
    }
    const int weapon = f.weapon[w];
    if (!IsWeaponSlot(weapon)) return;
    const WeaponRec& wp = gWeapon[weapon];
    const int wc = wp.weaponClass, fc = f.unitClass;
    // The preference and the cluster flag are saved here and put back at the end. There is no
    // return in between, and one added there would leave both changed for later rounds.
    const int16_t keptFastArt = gPref[PREF_FAST_ART];
    const uint8_t keptClusterBurst = gClusterBurst;
    // Area fire switches fast artillery off for this round, so its burst is shown at once and not
    // queued.
    if (f.target == ORDER_AREA_FIRE) gPref[PREF_FAST_ART] = 0;
    gInBombardment = 1;
    gAmmoKind = static_cast<uint8_t>(kind);
    const int x0 = x, y0 = y;
    int ax = x, ay = y;

    if ((wp.warhead > 3 && wp.maxRange > 4 && gClassMobility[fc] == MOVE_AIR) ||
        IsClassIn(wc, {12, 13, 16, 17, 20, 21, 27})) {
        PlaySoundEffect(25);
        RecordEvent(EVENT_SOUND, 25);
    }

    RoundSpread rs = FigureRoundSpread(u, ax, ay);
    int s = rs.spotter, spread = rs.spread;
    bool registered = rs.registered;
    const bool laser = rs.laser, hasSpotter = s >= 0;
    const int spotterExp = rs.spotterExp, spotterLos = rs.spotterLos;

    // No spotter contact: the round is fired blind and the aim drifts.
    if (spotterLos >= 999 && w == 0 && f.shotsAtTarget == 0 && !IsAirAttackClass(fc)) {
        ClearMessagePanel();
        gTextColour = 10;
        PrintTextAt(18, 14, hasSpotter ? "%.15s spotter has no LOS\n" : "%.15s has no spotter\n", f.name);
        RefreshScreen();
        DelayMs(1000);
        WaitMessageDelay();
        // If both rolls fail, an unregistered hex without a laser drifts with spread 6, and a
        // registered hex with a laser with 2 or 3. If either roll succeeds, the spread already
        // worked out is kept.
        if (RandomBelow(100) > f.experience && RandomBelow(100) > spotterExp) {
            if (!registered)
                spread = laser ? (RandomBelow(99) > 70 ? 3 : 4) : 6;
            else
                spread = laser ? (RandomBelow(99) > 70 ? 2 : 3) : 4;
        }
        int dx = ax, dy = ay;
        ScatterHex(spread, ax, ay, &dx, &dy);
        ClampToInterior(dx, dy);
        // The drifted hex replaces the stored target, so following rounds of the order fall round
        // the wrong hex as well. The spread is then cut to 1 because the large error is already in
        // the aim.
        f.targetX = static_cast<uint8_t>(dx);
        f.targetY = static_cast<uint8_t>(dy);
        gLastAimHex = {static_cast<int16_t>(dx), static_cast<int16_t>(dy)};
        ax = dx;
        ay = dy;
        spread = 1;
    }
    if (wc == 14 || wc == 15) gClusterBurst = 1;

    // Where the round comes from, and the range.
    int ox = 0, oy = 0, range = 99;
    const bool onMap = IsOnMapUnit(u);
    if (onMap) {
        ox = gLoc[u].x;
        oy = gLoc[u].y;
        if (IsClassIn(fc, {44, 223, 253, 62, 214}) && wp.maxRange < 2 && gClusterBurst == 0 &&
            gFireOrderFired == 0) {
            // A bombing pass: the aircraft flies on over the hex and drops there.
            int px = 0, py = 0;
            ClearMessagePanel();
            gTextColour = 14;
            PrintTextAt(18, 14, "BOMBING AREA");
            RefreshScreenForPane(PANE_MESSAGE);
            gTextColour = 10;
            DelayMs(500);
            if (BombingPassHex(u, &px, &py)) PlaceUnitAndPause(u, px, py);
            f.target = ORDER_AREA_FIRE;
            KeepCursorInView();
            // The origin becomes the aim hex itself, so the range computed next is the shortest
            // possible and the bombs fall on the ordered hex through the short range branch.
            ox = ax;
            oy = ay;
            if (wc == 14 || wc == 15) gClusterBurst = 1;
            spread = 0;
        }
        range = HexRange(ax, ay, ox, oy);
        // Seeing the hex or being within 5 hexes improves the aim. At range 25 with sight, spread
        // 2 becomes 1; outside area fire it then stays 1 only if a roll below 40 is under 15 and a
        // second roll passes, else it is 0.
        if (LineOfSightRange(u, -ax, -ay) < 999 || range < 6) {
            if (range < 4)
                spread = 0;
            else if (spread > 1)
                spread -= 1;
        }
        if (f.target == ORDER_AREA_FIRE && spread < 2) {
            if (RandomBelow(99) <= 85) spread = 1;
        } else if (spread < 2) {
            spread = (RandomBelow(40) < range - 10 && RandomBelow(99) < 86 && range > 2) ? 1 : 0;
        }
        MarkFiringSignature(u, ox, oy, ax, ay, wp.warhead);
    } else {
        oy = ay;
        const int side = gUnit[u].side == 1 ? 1 : 0;
        // The shot comes along the target's row from halfway between the aim and one map edge.
        // With ax 30 and gMaxX 60 the origin is column 15 or 45.
        ox = gScenario.mapEdge[side] == 0 ? ax / 2 : (ax + gMaxX) / 2;
    }

    // Where the round lands.
    int ix = ax, iy = ay;
    const int tx = f.targetX, ty = f.targetY;
    if (wc == 8 || wc == 9 || range < 2) {
        ix = x0;
        iy = y0;
        // Clearing the flag makes this slot count as the first of the action further down, so it
        // adds to the shot count and its flight may be drawn at any animation level.
        gFireOrderFired = 0;
        gLastAimHex = {static_cast<int16_t>(x0), static_cast<int16_t>(y0)};
        ox = gLoc[u].x;
        oy = gLoc[u].y;
    } else if (spread < 1 || gFireOrderFired != 0 || f.shotsAtTarget != 0) {
        if (!IsAirAttackClass(fc) && (gFireOrderFired == 1 || spread > 0)) {
            // The value k bounds the jitter: the difference of two draws below k lies between -(k
            // - 1) and k - 1, with 0 the likeliest. So k 3 gives up to 2 columns and rows either
            // way, and k 1, reached from 2 on every third shot, gives none.
            int k = (RandomBelow(99) < 67 && fc != 211) ? 2 : 3;
            if (IsArtilleryRocketClass(fc) || fc == 210)
                k = 4;
            else if (f.shotsAtTarget % 3 == 0)
                k -= 1;
            if (!hasSpotter && RollDie(3) == 1) k += 1;
            iy = ty + RandomBelow(static_cast<int16_t>(k));
            iy -= RandomBelow(static_cast<int16_t>(k));
            ix = tx + RandomBelow(static_cast<int16_t>(k));
            ix -= RandomBelow(static_cast<int16_t>(k));
        }
    } else {
        ScatterHex(spread, tx, ty, &ix, &iy);
    }
    // One round in five goes exactly to the stored target, but not for rockets or a spread of 4
    // and more.
    if (spread < 4 && !IsArtilleryRocketClass(fc) && RollDie(5) == 1) {
        ix = tx;
        iy = ty;
    }
    bool noLos = false;
    // Commanded fire replaces the origin, impact hex and range worked out above with those of
    // direct fire at the ordered hex.
    if (gCommandedFire != 0) {
        ox = gLoc[u].x;
        oy = gLoc[u].y;
        AimDirectAreaFire(u, x0, y0, ix, iy, range, registered, noLos);
    }
    // An unregistered round that would land where the last one did is moved one hex, so a
    // bombardment does not keep striking the same spot.
    if (!IsAirAttackClass(fc) && !registered && (f.target == ORDER_BOMBARD || f.target == ORDER_CLUSTER) &&
        ix == gLastImpactHex.x && iy == gLastImpactHex.y)
        StepHex(RandomBelow(6), 1, ix, iy);
    // Clamping follows the last step that can move the impact. It keeps the burst off the outer
    // ring, so the six neighbours used by the ring effects below are on the map.
    ClampToInterior(ix, iy);
    gLastImpactHex = {static_cast<int16_t>(ix), static_cast<int16_t>(iy)};

    Announce(u, UnitCategory(u) == CAT_INFANTRY || IsAirAttackClass(fc) || range < 5);
    const int sprite = ImpactPicture(wp);
    if ((gPref[PREF_ANIM_LEVEL] < 2 && !IsAirAttackClass(fc)) || gClusterBurst == 1 ||
        (IsAirAttackClass(fc) && range < 2)) {
        // With origin and impact the same there is no flight path to draw, only the burst.
        ox = ix;
        oy = iy;
    }
    RecordShotsFired(u, w, 1, 1);
    if (onMap && RandomBelow(100) == 20) gLoc[u].hidden = 0;
    // The flag is read before it is set, so when several slots fire in one action the shot count
    // rises once and not once per slot.
    const bool firstOfAction = gFireOrderFired == 0;
    if (firstOfAction) {
        f.shotsAtTarget = SaturatingAddU8(f.shotsAtTarget, 1);
        gFireOrderFired = 1;
        gActionTaken = 1;
    }

    // The flight and the burst on the screen, or queued for the end of a fast volley.
    const bool aircraft = f.isAir != 0;
    const bool fast = gPref[PREF_FAST_ART] != 0;
    bool animated = false;
    if (gClusterBurst == 0) {
        // With fast artillery off and animation level 0, the first slot of an action is drawn and
        // further slots are not. With it on, aircraft are still drawn at once while other bursts
        // wait in the queue.
        if ((firstOfAction || gPref[PREF_ANIM_LEVEL] > 0) && (!fast || aircraft)) {
            AnimateWeaponFire(ox, oy, ix, iy, 1, sprite, weapon);
            animated = true;
        } else if (fast && !aircraft) {
            QueueImpact(ix, iy, sprite, 1, 0);
        }
    } else {
        const bool scattered = (wc == 15 && fc != 211) || wc == 14;
        const int count = scattered ? 6 : 1, burstSpread = scattered ? 2 : 0;
        if (!fast || aircraft) {
            int px = 0, py = 0;
            HexCentreToScreen(ix, iy, &px, &py);
            AnimateExplosion(px, py, 6415, count, burstSpread, 1);
        } else {
            QueueImpact(ix, iy, 6415, count, burstSpread);
        }
    }

    if (RandomBelow(3) < 2) AddSmokeToHex(ix, iy, wp.warhead);
    const bool force =
        f.target == ORDER_CLUSTER || f.target == ORDER_BOMBARD ||
        (f.target == ORDER_AREA_FIRE && IsEngineerClass(u) && wp.maxRange < 4 && wp.warhead > 9 && range < 4);
    ApplyImpactToHex(ix, iy, weapon, force ? 1 : 0);
    if (animated) KeepCursorInView();
    // The gRoundSpent flag limits the charge to one round until it is cleared elsewhere, however
    // many slots or bursts follow. Cluster orders and weapon classes 14 and 15 are not charged
    // here.
    if (gNoAmmoUse == 0 && gRoundSpent == 0 && wc != 14 && wc != 15 && f.target != ORDER_CLUSTER) {
        SpendRound(u, w, kind);
        gRoundSpent = 1;
    }

    // A kill value of 0 is raised to 1 so that the damage sums below start from something.
    const int kill = wp.kill[kind] == 0 ? 1 : wp.kill[kind];
    gShotRange = 99;
    ApplyShellBurst(ix, iy, -1, u, weapon, kind);
    // Class 14 applies its effect on units to the six hexes round the impact, and not to the
    // impact hex itself.
    if (wc == 14) {
        for (int d = 0; d < 6; ++d) {
            int nx = ix, ny = iy;
            StepHex(d, 1, nx, ny);
            ApplyBombardmentRound(u, w, nx, ny, kill, weapon, wp.warhead, wc, noLos, fc, kind);
        }
    } else {
        ApplyBombardmentRound(u, w, ix, iy, kill, weapon, wp.warhead, wc, noLos, fc, kind);
    }
    if (gClusterBurst != 0 && wc == 15) {
        LayMinelets(ix, iy);
        // Unit class 210 covers seven hexes with minelets, the impact hex and its ring; others
        // cover one.
        if (fc == 210)
            for (int d = 0; d < 6; ++d) {
                int nx = ix, ny = iy;
                StepHex(d, 1, nx, ny);
                LayMinelets(nx, ny);
            }
    }
    // A submunition flag this round raised for itself does not outlive it.
    gClusterBurst = keptClusterBurst;
    gPref[PREF_FAST_ART] = keptFastArt;
    gInBombardment = 0;
}

namespace {

bool IsHeavyRocketOrBomberClass(int fc, int kill) {
    return IsClassIn(fc, {62, 253, 151, 236, 137, 245}) || (fc == 43 && kill > 10);
}

int ScaleByArtyEffect(long long v) {
    // The preference is a percentage: 40 at a setting of 150 becomes 60. The product is formed in
    // 64 bits before the division, so it does not overflow.
    return static_cast<int>(v * gPref[PREF_ARTY_EFFECT] / 100);
}

} // namespace

int BombardHardChance(int u, int i, int warhead, int wc, bool noLos) {
    const UnitRec& f = gUnit[u];
    const UnitRec& t = gUnit[i];
    const bool burst = gClusterBurst == 1 || wc == 18;
    // Example at artillery effect 100: warhead 3 starts at 75, area fire with sight makes it 60, a
    // dug-in target 39, and 3 hexes moved 31. Each step truncates, so changing their order can
    // change the result.
    long long c = warhead < 4 ? 75 : 100;
    if (gClusterBurst == 1 || wc == 18 || wc == 9 || wc == 14 || f.target == ORDER_CLUSTER) c = 100;
    if (f.target == ORDER_AREA_FIRE) {
        c = ScaleTrunc(c, 0.8);
        if (noLos) c = ScaleTrunc(c, 0.5);
    }
    if (t.dugIn != 0) c = ScaleTrunc(c, burst ? 0.75 : 0.666);
    if (gLoc[i].height > 0) c = IsBombardExemptClass(t.unitClass) ? 0 : ScaleTrunc(c, 0.25);
    if (t.hexesMoved > 10)
        c = ScaleTrunc(c, 0.4);
    else if (t.hexesMoved > 5)
        c = ScaleTrunc(c, 0.6);
    else if (t.hexesMoved > 0)
        c = ScaleTrunc(c, 0.8);
    c = ScaleByArtyEffect(c);
    // The floor also lifts the 0 given to an exempt class above ground level, so the result is
    // never below 1.
    if (c < 1) c = 1;
    return static_cast<int>(c);
}

int BombardSoftStrength(int u, int i, int x, int y, int& kill, int warhead, int wc, bool noLos, int fc) {
    const UnitRec& f = gUnit[u];
    const UnitRec& t = gUnit[i];
    const bool areaFire = f.target == ORDER_AREA_FIRE;
    const bool heavy = IsHeavyRocketOrBomberClass(fc, kill) || wc == 18 || wc == 9 || wc == 8;
    if (t.isVehicle != 0) {
        // Size 4, kill 6 and warhead 5 give 12 + 10 + 9 + 2 = 33. A heavy round adds 15 for 48,
        // and digging in cuts that to 33.
        long long h = static_cast<long long>(t.size * 3 + 10 + kill * 1.5 + warhead / 2);
        h = ScaleByArtyEffect(h);
        if (t.unitClass == 56 || heavy) h += 15;
        if (t.dugIn != 0) h = ScaleTrunc(h, 0.7);
        if (areaFire) {
            h = ScaleTrunc(h, 0.8);
            if (noLos) h = ScaleTrunc(h, 0.5);
        }
        // Vehicles leave here, so the terrain, movement and morale state rules below do not apply
        // to them, and neither does the floor of 1.
        return static_cast<int>(h);
    }
    if (gClusterBurst == 1 || heavy) {
        // The kill value is a reference, so these bonuses reach the caller and go on into
        // ApplySoftHit. The function must therefore run before that call, and once per hit, or the
        // bonuses add up.
        kill += 10;
        if (IsClassIn(fc, {151, 236, 137, 245, 43})) {
            kill += warhead;
            if (t.hexesMoved > 0) kill += 15;
        }
        if (wc == 18 || wc == 9 || wc == 8) kill += 15;
    }
    // Size 3, kill 10, 2 hexes moved and warhead 6 give 6 + 10 + 40 + 3 + 20 = 79 at effect 100.
    // Movement weighs most: each hex moved adds 20.
    long long h = ScaleByArtyEffect(t.size * 2 + kill + t.hexesMoved * 20 + warhead / 2 + 20);
    if (t.dugIn == 0) h += 5;
    if (t.status == UNIT_RETREATING) h += t.dugIn ? 3 : 6;
    if (t.status == UNIT_ROUTED) h += t.dugIn ? 5 : 15;
    // The warhead value serves as the percent chance of a devastating burst, which triples the
    // strength and adds half to the kill value.
    if (RandomBelow(100) < warhead) {
        h *= 3;
        kill = static_cast<int>(ScaleTrunc(kill, 1.5));
    }
    if (t.dugIn != 0) h /= 2;
    kill += t.hexesMoved * 2;
    const uint32_t flags = BlockAt(x, y).flags;
    if (flags & (HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_BUILDING | HEX_ROUGH | HEX_IMPASSABLE | HEX_TRENCH |
                 HEX_HEDGEROW | HEX_WOOD_BUILDING))
        h = ScaleTrunc(h, t.hexesMoved == 0 ? 0.6 : 0.9);
    // Strong cover counts on top of the general cover above: in trees, a strength of 100 against a
    // unit that has not moved falls to 60 and then to 54.
    if (flags & (HEX_TREES | HEX_BUILDING | HEX_TRENCH | HEX_IMPASSABLE | HEX_ROUGH)) h = ScaleTrunc(h, 0.9);
    if (areaFire) {
        h = ScaleTrunc(h, 0.8);
        if (noLos) {
            h = ScaleTrunc(h, 0.5);
            kill = static_cast<int>(ScaleTrunc(kill, 0.5));
        }
    }
    if (h < 1) h = 1;
    return static_cast<int>(h);
}

namespace {

// A soft target (not an aircraft) under the round.
void HitSoftTarget(int u, int i, int x, int y, int kill, int warhead, int wc, bool noLos, int fc) {
    UnitRec& f = gUnit[u];
    UnitRec& t = gUnit[i];
    const bool areaFire = f.target == ORDER_AREA_FIRE;
    // Fire from a hidden or off-map unit unsettles the target first. In area fire without sight
    // this happens one time in three.
    if (gLoc[u].hidden != 0 || (!IsOnMapUnit(u) && t.status == UNIT_READY)) {
        if (!(areaFire && noLos) || RollDie(3) == 1) SuppressIfReady(i, 1);
    }
    if (t.status == UNIT_RETREATING && RandomBelow(99) > 66) ApplySuppression(i, RandomBelow(2) + 1);
    // The status is read again at each test because an earlier suppression in this function may
    // already have changed it.
    if (t.dugIn != 0 && t.status == UNIT_READY) {
        SuppressIfReady(i, 1);
    } else if (t.dugIn == 0 && t.status == UNIT_READY) {
        const int a = RandomBelow(3);
        // Troops caught moving are shaken harder: with 4 hexes moved the sum runs from 2 to 7.
        const int b = RandomBelow(static_cast<int16_t>(t.hexesMoved));
        SuppressIfReady(i, a + b + 2);
    }
    if (RandomBelow(99) > t.morale) ApplySuppression(i, 1);
    gShotRange = 99;
    const bool exempt = IsBombardExemptClass(t.unitClass);
    if (t.isVehicle != 0) {
        // The kill parameter is this function's own copy, so bonuses added for one unit do not
        // carry over to the next unit on the hex.
        const int h = BombardSoftStrength(u, i, x, y, kill, warhead, wc, noLos, fc);
        // The strength is also the chance out of 250 of a full 200 hit. At 50 that is one in five;
        // otherwise the strength itself is passed on.
        if (!exempt) ApplySoftHit(i, kill, warhead, RandomBelow(250) < h ? 200 : h, u);
    } else {
        const int h = BombardSoftStrength(u, i, x, y, kill, warhead, wc, noLos, fc);
        if (!exempt) ApplySoftHit(i, kill, warhead, h, u);
    }
    AddHitExperience(u);
}

bool MayEjectPassengers(int i, int x, int y) {
    const UnitRec& t = gUnit[i];
    return t.passenger >= 0 && t.passenger < MAX_UNITS && (BlockAt(x, y).flags & HEX_WATER) == 0 &&
           t.isApc == 0 && t.isAir == 0;
}

// An armoured target or an aircraft under the round.
void HitHardTarget(int u, int i, int x, int y, int weapon, int warhead, int wc, bool noLos, int kind) {
    UnitRec& f = gUnit[u];
    UnitRec& t = gUnit[i];
    const WeaponRec& wp = gWeapon[weapon];
    const int pen = wp.pen[kind];
    if (t.status == UNIT_READY) SuppressIfReady(i, RollDie(3));
    const bool burst = gClusterBurst == 1 || wc == 18;
    const int c = BombardHardChance(u, i, warhead, wc, noLos);
    // Two rolls stand before an armour hit: this one for a close burst, and the one against chance
    // below for real effect. Failing the second still leaves the suppression given in between.
    if (RollDie(100) < c) {
        if (t.status == UNIT_READY) {
            SuppressIfReady(i, RollDie(3) + 3);
            if (warhead > 4) SuppressIfReady(i, RollDie(3) + 3);
            if (pen > 1) SuppressIfReady(i, RollDie(3));
        }
        int chance = t.size * 2 + warhead + 10;
        if (burst && t.isVehicle == 1 && t.isAir == 0) {
            // The burst formula replaces the first one. For size 5 and warhead 8, 28 becomes 38,
            // or 53 with the aircraft bonus, and 60 is the ceiling.
            chance = warhead + t.size * 3 + 15;
            if (f.isAir == 1 && gLoc[i].hidden == 0 && f.status == UNIT_READY) chance += 15;
        }
        if (chance > 60) chance = 60;
        const int killValue = kind == AMMO_HE ? wp.kill[AMMO_HE] : warhead;
        if (RandomBelow(100) < chance) {
            // Passengers face this roll before the dug-in test, so they can be thrown out even
            // when the carrier's position then saves it. A second roll follows below for carriers
            // that are not saved.
            if (MayEjectPassengers(i, x, y) && RandomBelow(100) < warhead / 2 + 25)
                EjectPassengers(i, 0, killValue * 5, warhead * 5, u);
            // A dug-in target escapes the armour hit about 39 times in 100 and takes suppression
            // at most.
            if (t.dugIn != 0 && RandomBelow(100) > 60) {
                if (t.status == UNIT_READY) SuppressIfReady(i, RandomBelow(3) + 1);
                return;
            }
            gShotRange = 99;
            if (pen > 0 || t.status == UNIT_READY)
                ApplySuppression(i, RollDie(static_cast<int16_t>(pen + 1)));
            // Steadiness is limited to 90, so even the best morale can fail this test.
            const int steady = t.morale < 90 ? t.morale : 90;
            if (RandomBelow(static_cast<int16_t>(pen * 2 + warhead + 100)) > steady && t.status == UNIT_READY)
                SuppressIfReady(i, 6);
            if (RandomBelow(99) > 30 && MayEjectPassengers(i, x, y))
                EjectPassengers(i, 0, killValue * 5, warhead * 5, u);
            const bool heavyBurst = burst || wc == 9 || wc == 14 || f.target == ORDER_CLUSTER;
            ResolveArmourHit(i, weapon, 99, kind, u, heavyBurst ? 50 : 33);
        }
    } else if (t.isAir != 0 && t.suppression >= 10 && RandomBelow(25) > 22) {
        ApplySuppression(i, RandomBelow(3));
        TakeEvasiveAction(i);
    }
}

} // namespace

void ApplyBombardmentRound(int u, int w, int x, int y, int kill, int weapon, int warhead, int weaponClass,
                           int noLos, int firerClass, int ammoKind) {
    (void)w;
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY || !IsStoreHex(x, y)) return;
    if (u < 0 || u >= MAX_UNITS || !IsWeaponSlot(weapon)) return;
    // An ammunition column outside 0..3 falls back to HE before it is used to index the weapon's
    // tables.
    if (ammoKind < 0 || ammoKind > 3) ammoKind = AMMO_HE;
    // The whole unit table is searched, so every unit stacked on the hex takes the round,
    // whichever side it is on.
    for (int i = 0; i < UnitLoopCount(); ++i) {
        const UnitRec& t = gUnit[i];
        if (!t.inUse || t.status >= UNIT_ABANDONED || gLoc[i].x != x || gLoc[i].y != y) continue;
        // Aircraft take the hard path even when they count as soft, since the evasive action is
        // handled there.
        if (IsSoftTarget(i) && t.isAir == 0)
            HitSoftTarget(u, i, x, y, kill, warhead, weaponClass, noLos != 0, firerClass);
        else
            HitHardTarget(u, i, x, y, weapon, warhead, weaponClass, noLos != 0, ammoKind);
    }
}
