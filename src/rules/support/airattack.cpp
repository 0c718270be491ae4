// The attack run of fighter-bombers, COIN fighters and SEAD aircraft: in from the map edge,
// stand-off missiles first, then the dive on the aim hex under air-defence fire, the attack, the
// climb away and the exit; a damaged aircraft goes down and crashes. Also the aim hex pick and
// what the aircraft sees ahead of it.
#include "rules/support/airmissions.h"

#include <cstdio>

#include "rules/fire/forcestrength.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "ui/recordscreen.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "data/hexunits.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/spotting.h"
#include "settings/preferences.h"
#include "rules/support/airflight.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

using namespace air_flight;

namespace {

constexpr int kCrewClass = 54;
constexpr int kCoinFighterClass = 223;
constexpr int kGunshipClass = 215;
constexpr int kSeadClass = 214;
// Serves as the mark for a candidate to leave out; once set, it fails the tests for boats and foot
// units further down.
constexpr int kNoMobility = 99;
constexpr int kSightReach = 14;
constexpr uint32_t kBridges = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;

bool IsMapHex(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY && IsStoreHex(x, y);
}
bool IsBridgeHex(int x, int y) {
    return IsMapHex(x, y) && (BlockAt(x, y).flags & kBridges) != 0;
}
bool IsOnMap(int u) {
    return gUnit[u].offMapNow == 0 && IsMapHex(gLoc[u].x, gLoc[u].y);
}
bool IsWaterCraft(int mobility) {
    return mobility == MOVE_BARGE || mobility == MOVE_BOAT || mobility == MOVE_AMPHIBIOUS;
}
// The spotter of the aircraft; -1 when the field names none (0 or below counts as none).
int SpotterOf(const UnitRec& a) {
    return a.spotter > 0 && IsUnitInUse(a.spotter) ? a.spotter : -1;
}

// The movement kind by which the aim pick judges unit i, 99 when it is left out.
int AimMobility(int u, int i, bool arm) {
    // Each rule can only take the unit out. Several rules draw random numbers, and short-circuit
    // evaluation decides whether a draw is made, so reordering them changes the random sequence.
    const UnitRec& a = gUnit[u];
    const UnitRec& v = gUnit[i];
    int m = v.unitClass == kCrewClass ? kNoMobility : v.moveClass;
    const bool own = v.side == a.side;
    // The draw leaves 16 numbers of 100 in which a craft of the own side can still be picked by
    // mistake.
    if (own && IsWaterCraft(m) && RandomBelow(100) > 15) m = kNoMobility;
    if (m == MOVE_BOAT && gAirAttackRun) m = kNoMobility;
    // Any unit of the own side can be mistaken for a target, less often by a better crew: with
    // experience 80 the draw is below 120, and only 16 of those 120 values keep the unit in.
    if (own && RandomBelow(static_cast<int16_t>(a.experience / 4 + 100)) > 15) m = kNoMobility;
    // With an anti-radiation weapon only enemies with a fire control of at least 100 remain.
    if (arm && (v.fireControl < 100 || own)) m = kNoMobility;
    if (m == MOVE_FOOT && gLoc[i].hidden) {
        if (a.unitClass == kCoinFighterClass || a.unitClass == kGunshipClass) {
            // A hidden enemy on foot that moved fewer than three hexes is left out in 61 draws of
            // 99; one that moved further must first fail another draw, so movement gives it away.
            if (own || ((v.hexesMoved < 3 || RandomBelow(99) < 31) && RandomBelow(99) < 61)) m = kNoMobility;
        } else if (!(RandomBelow(99) == 98 && !own)) {
            m = kNoMobility;
        }
    }
    return m;
}

} // namespace

void UpdateAircraftSpotting(int u) {
    if (!IsUnitSlot(u)) return;
    const LocRec& loc = gLoc[u];
    const int count = UnitLoopCount();
    // The row is written through a pointer, which relies on the entries for one observer lying
    // next to each other, indexed by the observed unit.
    uint8_t* row = &LosAt(u, 0);
    const bool placed = IsMapHex(loc.x, loc.y);
    const int eye = placed ? UnitSightHeight(u) : 0;
    const int hull = gUnit[u].hullAngle;
    for (int j = 0; j < count; ++j) {
        // Clearing comes first, so whatever a later test rejects reads as unseen, and an aircraft
        // off the map sees nothing.
        row[j] = 0;
        if (!placed || j == u || !gUnit[j].inUse || gLoc[j].hidden) continue;
        const LocRec& t = gLoc[j];
        if (!IsMapHex(t.x, t.y) || HexDistance(loc.x, loc.y, t.x, t.y) > kSightReach) continue;
        // The aircraft sees only what lies within 10 of its hull angle. The range and angle tests
        // come before the far costlier line-of-sight trace.
        if (AngleBetween(HexBearing(loc.x, loc.y, t.x, t.y), hull) > 10) continue;
        const int smokeMode = HasAdvancedVision(u, j) ? 1 : 0;
        if (TraceLineOfSight(loc.x, loc.y, t.x, t.y, eye, UnitSightHeight(j), 30, smokeMode) >= 0) row[j] = 1;
    }
}

// The aim starts as the ordered hex. A bridge there ends the pick; otherwise units are scored by
// distance from that hex and surrounding force, and the lowest score takes the aim.
void ChooseAirAimHex(int u) {
    if (!IsUnitInUse(u)) return;
    UnitRec& a = gUnit[u];
    const bool arm = UnitHasArmWeapon(u);
    const bool pgm = HasPgmRounds(u);
    const bool coin = a.unitClass == kCoinFighterClass || a.unitClass == kGunshipClass;
    // The search radius round the ordered hex. A crew that fails its experience draw searches 5 to
    // 14 hexes wider, and so may stray further from the order.
    int rs = arm ? 50 : 15;
    if (RandomBelow(150) > a.experience) rs += RandomBelow(10) + 5;
    const int s = SpotterOf(a);
    // The value 999 stands for not seen and also covers the case without a spotter.
    const int seen = s >= 0 ? LineOfSightRange(s, u, VisibilityRange(s)) : 999;
    const int tx = a.targetX, ty = a.targetY;
    int o = UnitAtHex(tx, ty);
    int oCategory = kNoMobility, oMobility = kNoMobility;
    if (o >= 0) {
        const UnitRec& ou = gUnit[o];
        oCategory = gClassCategory[ou.unitClass];
        oMobility = ou.moveClass;
        if (IsWaterCraft(oMobility) && ou.side == a.side) oMobility = kNoMobility;
        // Setting o to -1 means that the unit on the ordered hex is disregarded. The hex itself
        // remains the aim.
        if ((arm && ou.fireControl < 100) || ou.status >= UNIT_RETREATING || oCategory == CAT_INFANTRY ||
            oCategory == CAT_INFANTRY_SUPPORT)
            o = -1;
    }
    if (o >= 0) {
        // From experience 50 on the unit is always kept, since the draw stays below 100.
        const bool keep = RandomBelow(100) < a.experience + 50 || gAirAttackRun != 0;
        if (!keep) {
            const UnitRec& ou = gUnit[o];
            // A unit that was not kept at first is saved only by a steady spotter who sees it and
            // passes a draw on the spotter's own experience.
            if (s < 0 || gUnit[s].status >= UNIT_RETREATING || seen >= 999 ||
                RandomBelow(100) > gUnit[s].experience || gLoc[o].hidden || oMobility == kNoMobility ||
                ou.status >= UNIT_RETREATING)
                o = -1;
        }
    }
    // Apart from the bridge case, o is not used again; only its category goes on, to weigh the
    // candidates below.
    if (o < 0) oCategory = kNoMobility;
    // A bridge stays the aim whatever stands near it, because this branch returns before the
    // scoring. While gAirAttackRun is set, the attack on it is also carried out at once.
    if (!arm && IsBridgeHex(tx, ty)) {
        if (o >= 0) {
            a.target = static_cast<int16_t>(o);
            RevealUnit(o);
            LosAt(u, o) = 1;
        } else {
            a.target = ORDER_AREA_FIRE;
        }
        if (gAirAttackRun) ExecuteFireOrder(u, -1);
        return;
    }
    // A spotter who fails his draw doubles the radius; without a spotter this happens in 49 cases
    // of 100.
    if (s >= 0 ? RandomBelow(100) > gUnit[s].experience : RandomBelow(100) > 50) rs *= 2;
    long long best = 9999;
    int winner = -1;
    const int count = UnitLoopCount();
    for (int i = 0; i < count; ++i) {
        const UnitRec& v = gUnit[i];
        if (i == u || !v.inUse || v.isOffMapKind || !IsOnMap(i)) continue;
        const int m = AimMobility(u, i, arm);
        const LocRec& loc = gLoc[i];
        if (!IsFlightInterior(loc.x, loc.y) || v.status >= UNIT_ABANDONED || m == kNoMobility ||
            v.unitClass == kCrewClass)
            continue;
        const int kf = CountForceNearUnit(u, i, 1);
        const int ke = CountForceNearUnit(u, i, 0);
        const int d = HexDistance(tx, ty, loc.x, loc.y);
        const int pz = coin ? 3 : (v.size >= 2 ? 3 : 15);
        // The distance is multiplied by q, so the two force counts make the same distance cheaper
        // or dearer. The floor of 1 keeps a negative factor from turning a distant unit into the
        // best one.
        int q = kf + pz - ke;
        if (q < 1) q = 1;
        // With counts of 2 and 6 and a pz of 15, q is 11 and a unit 3 hexes away scores 33. A unit
        // on the ordered hex scores 0 and cannot be beaten. Beyond the radius 34463 replaces the
        // distance, and even after all three reductions below about 9997 remains, too much for the
        // limit of 998.
        long long score = static_cast<long long>(d > rs ? 34463 : d) * ((v.unitClass == 0 && pgm) ? 1 : q);
        const bool far = d > rs + 5;
        // The reductions make a unit more attractive, since the lowest score wins. oCategory
        // describes the unit on the ordered hex, not the candidate, so it opens the draw for all
        // candidates alike.
        if (coin) {
            if ((oCategory == CAT_GUN || oCategory == CAT_INFANTRY_SUPPORT ||
                 IsClassIn(v.unitClass, {8, 16, 29, 56})) &&
                RandomBelow(99) >= 61 && !far)
                score = ScaleTrunc(score, 0.666);
        } else if (pgm && IsClassIn(v.unitClass, {8, 16, 22, 30, 36, 37, 48, 56, 128, 181})) {
            if (RandomBelow(99) > 70 && !far) score = ScaleTrunc(score, 0.666);
        } else if (oCategory == CAT_SOFT_TRANSPORT) {
            if (RandomBelow(99) >= 91 && !far) score = ScaleTrunc(score, 0.666);
        }
        // Movement attracts attention: in 48 draws of 99 a unit that moved more than five hexes
        // loses a third of its score, and beyond nine hexes another third.
        if (v.hexesMoved > 5 && RandomBelow(99) > 50 && !far) {
            score = ScaleTrunc(score, 0.66);
            if (v.hexesMoved > 9) score = ScaleTrunc(score, 0.66);
        }
        // The strict comparison leaves the earlier slot ahead on equal scores.
        if (score < best) {
            best = score;
            winner = i;
        }
    }
    // Only the aim hex is changed here, not the target field. Without a good enough candidate the
    // ordered hex stands.
    if (winner >= 0 && best <= 998) {
        a.targetX = static_cast<uint8_t>(gLoc[winner].x);
        a.targetY = static_cast<uint8_t>(gLoc[winner].y);
    }
}

namespace {

// The state of one attack run.
struct AttackRun {
    int u = -1;
    int cx = 0, cy = 0;  // current hex
    int ax = 0, ay = 0;  // aim hex
    bool aim = true;     // false once the aim is dropped
    int h = 0, back = 3; // heading and its reverse
    int t = -1;          // target unit
    // Once set, no new target is searched for, nothing is dropped early and the aim is not shifted
    // again.
    bool committed = false;
    // Counts the fire orders of the approach; AttackHex uses it to limit how far the aim may
    // wander.
    int passes = 0;
    // An early drop is considered only when the aim is nearer than this; each kind of attack sets
    // its own value.
    int limit = 6;
    int alt = 0;
    // While false, the next attack function plays its sound and sets it again, so a sound is not
    // restarted at every hex.
    bool soundOn = true;
    bool goingDown = false;
};

int Distance(const AttackRun& r) {
    // The 99 for a dropped aim lies outside every distance test of the run, so neither search,
    // attack nor early drop can follow.
    return r.aim ? HexDistance(r.cx, r.cy, r.ax, r.ay) : 99;
}

void MoveAim(AttackRun& r, int direction) {
    StepHex(direction, 1, r.ax, r.ay);
}

void StoreAim(UnitRec& a, int x, int y) {
    // A shifted aim can lie beyond the map; the unit record then keeps its last valid hex.
    if (!IsMapHex(x, y)) return;
    a.targetX = static_cast<uint8_t>(x);
    a.targetY = static_cast<uint8_t>(y);
}

int DiveSound(const UnitRec& a) {
    if (a.speed < 9) return 5;
    return a.size <= 4 ? 84 : 201;
}

void SearchTarget(AttackRun& r) {
    UnitRec& a = gUnit[r.u];
    UpdateAircraftSpotting(r.u);
    RevealUnit(r.u);
    const bool coin = a.unitClass == kCoinFighterClass;
    const int count = UnitLoopCount();
    // The loop does not stop at a hit: each accepted unit replaces the one before, so the last one
    // accepted becomes the target, and all of them are revealed.
    for (int j = 0; j < count; ++j) {
        const UnitRec& v = gUnit[j];
        if (j == r.u || !v.inUse || LosAt(r.u, j) == 0 || v.status >= UNIT_ABANDONED) continue;
        const int d = UnitDistance(r.u, j);
        // The COIN fighter passes over half of the vehicles, while other aircraft pass over three
        // quarters of the foot units.
        if (coin && v.moveClass != MOVE_FOOT && RollDie(4) > 2) continue;
        if (!coin && v.moveClass == MOVE_FOOT && RollDie(4) > 1) continue;
        // A unit of the own side is attacked by mistake in 30 rolls of 100 by a COIN fighter and
        // in 50 by other aircraft.
        if (v.side == a.side && !(RollDie(100) < (coin ? 31 : 51))) continue;
        if (d < 4 || d > 15) continue;
        r.t = j;
        r.limit = 3;
        RevealUnit(j);
        a.target = static_cast<int16_t>(j);
        r.ax = gLoc[j].x;
        r.ay = gLoc[j].y;
        PrintTextAt(16, 16, "targeting %.15s", v.name);
        RefreshScreen();
    }
}

bool JettisonTest(const AttackRun& r, int d) {
    const UnitRec& a = gUnit[r.u];
    if (d >= r.limit) return false;
    // Experience and distance both lower the chance: with experience 40 at 3 hexes the threshold
    // is 64, and 35 draws of 100 lie above it. A chosen target rules the early drop out.
    return r.t < 0 && RandomBelow(100) > a.experience + 8 * d;
}

void AttackTarget(AttackRun& r) {
    UnitRec& a = gUnit[r.u];
    if (!r.soundOn) {
        PlaySoundEffect(DiveSound(a));
        r.soundOn = true;
        ClearPane(PaneAt(PANE_MESSAGE), 12);
        gCurrentPane = PANE_MESSAGE;
        gTextBackground = 14;
        PrintTextAt(2, 2, "%.15s attacking %.15s", a.name, gUnit[r.t].name);
        RefreshScreen();
    }
    a.target = static_cast<int16_t>(r.t);
    RevealUnit(r.u);
    const int x = UnitDistance(r.u, r.t);
    if (x >= 2 && x <= 5) {
        ExecuteFireOrder(r.u, -1);
        ++r.passes;
        r.limit = 2;
    }
    if (!IsUnitSlot(r.t)) return;
    // The crew may recognise its own side only after the fire order above. At experience 90 this
    // succeeds in 30 draws of 100; the aim is then dropped and the aircraft climbs away.
    if (gUnit[r.t].side == a.side && RandomBelow(100) < a.experience / 3) {
        r.aim = false;
        r.t = -1;
        return;
    }
    const bool miss = x == 3 && !r.committed &&
                      (RandomBelow(110) > a.experience || RandomBelow(15) > a.fireControl + 5 ||
                       RandomBelow(100) < a.suppression);
    if (miss || gUnit[r.t].status >= UNIT_DESTROYED) {
        // The aim moves one hex, on along the heading in a third of the cases and back in the
        // others, and the rest of the attack falls on a hex instead of the unit.
        MoveAim(r, RandomBelow(99) < 33 ? r.h : r.back);
        StoreAim(a, r.ax, r.ay);
        a.target = ORDER_AREA_FIRE;
        r.committed = true;
    }
}

void AttackHex(AttackRun& r, int d) {
    UnitRec& a = gUnit[r.u];
    if (!r.soundOn) {
        PlaySoundEffect(EngineSound(r.u));
        r.soundOn = true;
    }
    a.target = ORDER_AREA_FIRE;
    ExecuteFireOrder(r.u, -1);
    ++r.passes;
    r.limit = 4;
    if (d == 4 && !r.committed &&
        (RandomBelow(100) > a.experience || RandomBelow(15) > a.fireControl + 1 ||
         RandomBelow(200) < a.suppression)) {
        // Fire control, experience or suppression spoils the run at four hexes: the aim slips one
        // hex forward or back with about even chances, and committed fixes it there.
        MoveAim(r, RandomBelow(99) < 50 ? r.h : r.back);
        StoreAim(a, r.ax, r.ay);
        a.target = ORDER_AREA_FIRE;
        r.t = -1;
        r.committed = true;
    } else if (IsBridgeHex(r.ax, r.ay)) {
        // A value above 4 keeps the branch below from ever moving the aim off a bridge.
        r.passes = 9;
    } else if (r.passes >= 1 && r.passes <= 4 && !r.committed && UnitAtHex(r.ax, r.ay) < 0) {
        // While no unit stands on the aim hex, the aim walks on along the heading, one hex per
        // attack and at most until the fourth.
        MoveAim(r, r.h);
    }
}

// Over the aim hex: the attack itself, one fire action and seven more at the hex below; then the
// climb away towards the exit.
void AttackOverAim(AttackRun& r) {
    UnitRec& a = gUnit[r.u];
    ClearMessagePanel();
    RefreshScreen();
    a.fireStep = 0;
    // The first enemy on the hex under the aircraft is a target of opportunity, taken only if the
    // run has neither a target nor a fixed aim.
    int enemy = -1;
    const int count = UnitLoopCount();
    for (int j = 0; j < count && enemy < 0; ++j) {
        const UnitRec& v = gUnit[j];
        if (v.inUse && v.side != a.side && v.status < UNIT_ABANDONED && gLoc[j].x == r.cx &&
            gLoc[j].y == r.cy && v.offMapNow == 0)
            enemy = j;
    }
    if (r.t < 0 && !r.committed && enemy >= 0) {
        r.t = enemy;
        a.target = static_cast<int16_t>(enemy);
    } else if (r.committed || a.target < 0 || r.t < 0) {
        a.target = ORDER_AREA_FIRE;
    }
    ExecuteFireOrder(r.u, -1);
    r.committed = true;
    for (int k = 0; k < 7; ++k) {
        // Aim and target are set afresh before each order, so every one goes to the hex below as
        // area fire, whatever the order before left in the fields.
        StoreAim(a, r.cx, r.cy);
        a.target = ORDER_AREA_FIRE;
        ExecuteFireOrder(r.u, -1);
    }
    // Dropping the aim makes FlyAirAttackRun gain height from now on and keeps this attack from
    // running twice.
    r.aim = false;
    r.t = -1;
    a.target = ORDER_NONE;
    a.suppression = static_cast<uint8_t>(a.suppression / 2);
    char line[64];
    std::snprintf(line, sizeof line, "%.15s climbing away", a.name);
    ShowRunLine(18, 4, line);
    DelayMs(500);
    r.soundOn = false;
    // The 0 asks for the exit direction; the entry is found with 1.
    r.h = RunDirection(r.u, 0);
    r.back = WrapDirection(r.h + 3);
    gLoc[r.u].facing = static_cast<int16_t>(r.h);
    PointAircraft(r.u, r.h);
}

// The sorties left after the run: an aircraft with nothing left to drop is spent.
void CountSortie(int u) {
    UnitRec& a = gUnit[u];
    // For aircraft this armour cell holds the number of sorties left, so it must not be changed as
    // if it were armour.
    uint8_t& sorties = a.armour[LOC_TOP][AMMO_HEAT];
    int rounds = 0;
    for (int k = 0; k < 4; ++k) {
        const int w = a.weapon[k];
        if (!IsWeaponSlot(w)) continue;
        // A warhead above 1 counts whenever it has rounds, a warhead of 1 only while sorties
        // remain, and a weapon with warhead 0 does not count.
        if (gWeapon[w].warhead > 1)
            rounds += a.ammo[k][AMMO_HE];
        else if (gWeapon[w].warhead == 1 && sorties != 0)
            rounds += a.ammo[k][AMMO_HE];
    }
    // Spent is recorded as damage 1, and damage already there is kept. Only an aircraft that still
    // has something to drop uses up a sortie.
    if (rounds == 0 && a.damage == 0) a.damage = 1;
    if (rounds > 0 && sorties != 0) --sorties;
}

void SetAltitude(int u, int alt) {
    // The height is kept in both the unit and its location, and the two must stay equal.
    gUnit[u].altitude = static_cast<int16_t>(alt);
    gLoc[u].height = static_cast<int16_t>(alt);
}

} // namespace

// The run places the aircraft at the map edge, lets it fire stand-off missiles from there, and
// then flies it hex by hex, with spotting, search, attack and height settled in that order at each
// step, until it leaves the interior or crashes.
void FlyAirAttackRun(int u) {
    if (!IsUnitInUse(u) || !IsSide(gUnit[u].side)) return;
    UnitRec& a = gUnit[u];
    LocRec& loc = gLoc[u];
    const int side = a.side;
    PreferenceOverride delay(PREF_DELAY, 1);
    gTextBackground = 0;
    SetUnitMapIcon(side, u);
    gViewSide = static_cast<int16_t>(StrikeViewSide(side));
    a.target = ORDER_AREA_FIRE;
    a.status = UNIT_READY;
    a.offMapNow = 0;
    a.missionState = 0;
    if (a.stabiliser < 10) a.stabiliser = 10;
    loc.side = static_cast<int16_t>(side);
    gAirAttackRun = 0;
    // The flag is 0 for this first pick, so a bridge does not yet draw fire. The pick must come
    // before the entry, which is worked out from the aim hex.
    ChooseAirAimHex(u);
    AttackRun r{.u = u};
    r.ax = a.targetX;
    r.ay = a.targetY;
    r.alt = RandomBelow(100) + 100;
    a.movesUsed = 40;
    a.hexesMoved = 40;
    // Until the dive the aircraft stands at five times its run height: a height of 150 is set as
    // 750 and divided by 5 again before the first step.
    SetAltitude(u, r.alt * 5);
    // Entry from the map edge.
    if (IsSideComputer(side)) ChooseAirApproach(u);
    const int entry = RunDirection(u, 1);
    // The search for the entry hex starts at the aim and works outwards, so the line flown back
    // leads over the aim.
    r.cx = r.ax;
    r.cy = r.ay;
    FindEntryHex(entry, MAP_STORE_X + MAP_STORE_Y, r.cx, r.cy);
    r.h = DirectionTowards(r.cx, r.cy, r.ax, r.ay);
    r.back = WrapDirection(r.h + 3);
    loc.facing = static_cast<int16_t>(r.h);
    a.hullAngle = static_cast<int16_t>(HexBearing(r.cx, r.cy, r.ax, r.ay));
    PlaceLoc(u, r.cx, r.cy);
    RevealUnit(u);
    gCursorX = static_cast<int16_t>(r.cx);
    gCursorY = static_cast<int16_t>(r.cy);
    CentreViewOnHex(r.cx, r.cy, 0, gViewSide);
    DrawOverviewMap(gViewSide, 0);
    ClearMessagePanel();
    gTextBackground = 0;
    char line[64];
    std::snprintf(line, sizeof line, "%.15s diving in to attack", a.name);
    ShowRunLine(18, 4, line);
    // Stand-off missiles before the dive.
    gAirAttackRun = 1;
    bool home = false;
    if (a.status < UNIT_DESTROYED && !IsStricken(u) && a.men != 0) {
        UpdateSpotting(u, 1, 0);
        int arm = 0, pgm = 0;
        // The aircraft's state is tested again because UpdateSpotting may have changed it. After
        // firing it turns for home, unless it is no SEAD aircraft and used only anti-radiation
        // missiles; then it still dives.
        if (a.status < UNIT_DESTROYED && !IsStricken(u) && a.men != 0 &&
            FireStandoffMissiles(u, &arm, &pgm) && (a.unitClass == kSeadClass || arm == 0 || pgm != 0)) {
            std::snprintf(line, sizeof line, "%.15s Completes Stand-Off Attack", a.name);
            PrintTextAt(16, 16, "%s", line);
            RefreshScreen();
            WaitMessageDelay();
            DelayMs(1000);
            home = true;
        }
    }
    if (!home) {
        ChooseAirAimHex(u);
        // The flag is cleared only after the second pick, which still has to run under the
        // stand-off rules.
        gAirAttackRun = 0;
        SetAltitude(u, a.altitude / 5);
        for (int step = 1; IsFlightInterior(r.cx, r.cy); ++step) {
            loc.facing = static_cast<int16_t>(r.h);
            StepHex(r.h, 1, r.cx, r.cy);
            PlaceAircraft(u, r.cx, r.cy);
            SetAltitude(u, r.alt);
            NoteFlightStep(u);
            // The view and the overview map follow every eighth hex only. The engine sounds once
            // and then stays silent until an attack sets soundOn again.
            if (step % 8 == 0) {
                if (r.soundOn) PlaySoundEffect(EngineSound(u));
                r.soundOn = false;
                CentreViewOnHex(r.cx, r.cy, 0, gViewSide);
                gCursorX = static_cast<int16_t>(r.cx);
                gCursorY = static_cast<int16_t>(r.cy);
                DrawOverviewMap(gViewSide, 0);
            }
            // The faster the aircraft, the more hexes it covers between two spotting updates: at
            // speed 9 there is one every tenth hex.
            if (step % (a.speed + 1) == 0 && a.status < UNIT_DESTROYED) UpdateSpotting(u, 1, 0);
            if (a.status >= UNIT_DESTROYED) break; // shot down outright
            // goingDown lets this run once. Without target and aim the stricken aircraft attacks
            // nothing more and only loses height.
            if (!r.goingDown && IsStricken(u)) {
                r.goingDown = true;
                ShowGoingDown(u);
                a.targetX = 0;
                r.t = -1;
                a.target = ORDER_NONE;
                r.aim = false;
            }
            int d = Distance(r);
            if (d >= 4 && d <= 15 && r.t < 0 && !r.committed && !r.goingDown) SearchTarget(r);
            // The experience test stands on both sides of the suppression test, so a crew without
            // a target has two chances per step to lose its nerve. Suppression 50 adds one in five
            // when the aim is near.
            if (!r.committed && (JettisonTest(r, d) || (d < r.limit && RandomBelow(250) < a.suppression) ||
                                 JettisonTest(r, d))) {
                // The current hex becomes the aim, so AttackOverAim follows in this same step and
                // the load falls where the aircraft is.
                r.ax = r.cx;
                r.ay = r.cy;
                r.aim = true;
                d = 0;
                r.t = -1;
                r.committed = true;
            }
            if (r.t >= 0 && (d == 4 || d == 5))
                AttackTarget(r);
            else if (r.t < 0 && (d == 4 || d == 5))
                AttackHex(r, d);
            // This comes after the attack functions because they may have moved the aim.
            if (r.aim && r.cx == r.ax && r.cy == r.ay) AttackOverAim(r);
            // The height changed here is put into the records at the next step. It rises by 4 once
            // the aim is dropped and falls by 6 towards a target until it is below 61.
            if (!r.aim && !IsStricken(u))
                r.alt += 4;
            else if (r.t >= 0 && r.alt >= 61 && !IsStricken(u))
                r.alt -= 6;
            if (IsStricken(u)) r.alt -= 4;
            // A stricken aircraft at height 100 reaches 0 after 25 hexes. The crash ends the run
            // without a return to base or a sortie count; if the map edge comes first, the normal
            // ending applies.
            if (r.alt < 1 && IsStricken(u)) {
                CrashAircraft(u, r.cx, r.cy, 0);
                return;
            }
        }
    }
    gAirAttackRun = 0;
    ReturnAircraftToBase(u);
    CountSortie(u);
}
