// Mission flights across the map: the spotting run of a light aircraft, the bomb run of a level
// bomber, the glider's approach and landing and the paratroop transport's drop share one flight
// (entry from the map edge, a straight track one hex a step under air-defence fire, going down and
// the crash, the exit); each adds its own actions at every step.
#include "rules/support/airmissions.h"

#include <algorithm>
#include <cstdio>

#include "data/battlestate.h"
#include "view/fireanimation.h"
#include "data/recorder.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "rules/movement/undo.h"
#include "rules/fire/destroy.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/morale.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/obstacles.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"
#include "rules/support/airflight.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"
#include "ui/textviewer.h"

using namespace air_flight;

namespace {

// Takes an aircraft through a whole mission in one blocking call. The entry functions check the
// unit, put an aim point into a MissionFlight and call FlyMission, which moves one hex at a time
// and then calls the actions of that kind of flight. Those actions steer the loop through the
// shared heading, aim, aborting and ended fields. The loop ends when the aircraft leaves the
// flight interior, lands or is lost. BombHexOnce and DropOneParatrooper deliver one load per call,
// and their 0 sends the aircraft home.
enum FlightKind { FLIGHT_SPOTTING, FLIGHT_GLIDER, FLIGHT_DROP, FLIGHT_BOMBER };

constexpr int kWreckIcon = 1483;
constexpr int kParachuteIcon = 2129;
constexpr int kEntrySteps = 60;

// Working state of one flight, gone when the call returns. Whatever must outlast the flight has to
// be written to the unit and location records.
struct MissionFlight {
    int u = -1;
    FlightKind kind = FLIGHT_SPOTTING;
    int cx = 0, cy = 0; // current hex
    int ax = 0, ay = 0; // aim point
    // Once false, AtAim can no longer succeed, so the aircraft just holds its heading until it
    // leaves the map or crashes.
    bool aim = true;
    int h = 0;   // heading
    int alt = 0; // flight altitude
    int step = 0;
    int centrings = 0;
    bool goingDown = false, aborting = false, ended = false;
    // Spotting run.
    int legs = 0, legLength = 4, budget = 120;
    bool secondCircuit = false;
};

bool IsMapHex(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY && IsStoreHex(x, y);
}

// Altitude is held in both the unit and its location record; setting them together keeps them
// equal.
void SetAltitude(int u, int alt) {
    gUnit[u].altitude = static_cast<int16_t>(alt);
    gLoc[u].height = static_cast<int16_t>(alt);
}

// K of the air-defence interval and the spotting leg: 1 below speed 21, 2 below 90, else 3.
int SpeedBand(int speed) {
    return speed < 21 ? 1 : (speed < 90 ? 2 : 3);
}

void ClearRegionFive(bool fillOnly) {
    if (!fillOnly && gScreenWidth == 640)
        DrawRegionBackdrop(PANE_SCREEN, 0, 0);
    else
        ClearScreen(0);
}

void PrintLine(int x, int y, bool background, const char* text) {
    if (!background) gTextBackground = -1;
    gTextColour = 14;
    PrintTextAt(x, y, "%s", text);
    RefreshScreen();
    gTextColour = 10;
}

// The landing or drop zone: scattered by visibility and crew, then pulled into the map's interior
// when it lies outside columns 2..gMaxX - 2 or rows 2..gMaxY - 2.
void ChooseLandingZone(int u, int& x, int& y) {
    const UnitRec& a = gUnit[u];
    x = a.targetX;
    y = a.targetY;
    const int v = gScenario.visibility;
    if (RollDie(static_cast<int16_t>(v * 2 + 20)) < std::min<int>(a.experience, 95)) {
        const int k = v < 10 ? 15 : (v < 20 ? 10 : 5);
        // Subtracting two equal rolls centres the scatter on the target and makes small errors the
        // likeliest: k of 15 gives -14..14.
        x += RandomBelow(static_cast<int16_t>(k)) - RandomBelow(static_cast<int16_t>(k));
        y += RandomBelow(static_cast<int16_t>(k)) - RandomBelow(static_cast<int16_t>(k));
    }
    if (x < 2 || x > gMaxX - 2 || y < 2 || y > gMaxY - 2) {
        // A zone outside the interior is not moved to the nearest edge but drawn anew around the
        // middle: with gMaxX 60, x becomes 19..41.
        x = gMaxX / 2 - RandomBelow(12) + RandomBelow(12);
        y = gMaxY / 2 + RandomBelow(8) + RandomBelow(8);
        // A short map keeps the pulled-in zone on its interior.
        x = std::clamp<int>(x, 2, std::max<int>(2, gMaxX - 2));
        // The inner max keeps the upper bound from falling below 2, because std::clamp needs its
        // bounds in order.
        y = std::clamp<int>(y, 2, std::max<int>(2, gMaxY - 2));
    }
}

void ChooseBombAim(int u, int& x, int& y) {
    const UnitRec& a = gUnit[u];
    x = a.targetX;
    y = a.targetY;
    const int v = gScenario.visibility, year = gScenario.year;
    int k = 4;
    if (RollDie(static_cast<int16_t>(v * 2 + 20)) < std::min<int>(a.experience, 95))
        k = (v < 10 && year < 80) ? 20 : ((v < 20 && year < 60) ? 12 : 8);
    // The result is not pulled back onto the map, unlike a landing zone. BombHexOnce refuses an
    // aim hex outside it.
    x += RandomBelow(static_cast<int16_t>(k)) - RandomBelow(static_cast<int16_t>(k));
    y += RandomBelow(static_cast<int16_t>(k)) - RandomBelow(static_cast<int16_t>(k));
    // In battles after 1994 an experienced crew has nearly an even chance of a precise run. It
    // starts again from the ordered hex and drops the scatter above, leaving at most 2 columns and
    // 3 rows of error.
    if (year > 94 && a.experience > 74 && RandomBelow(99) > 50) {
        x = a.targetX + RandomBelow(3) - RandomBelow(3);
        y = a.targetY + RandomBelow(4) - RandomBelow(4);
    }
}

int ViewSideFor(const MissionFlight& f) {
    const int side = gUnit[f.u].side;
    if (f.kind == FLIGHT_BOMBER) return StrikeViewSide(side);
    // Sides are 0 and 1, so 1 - side is the opponent: a flight by the computer's side is watched
    // from the other side.
    return gComputerSide == side ? 1 - side : side;
}

void ShowFirstMessage(const MissionFlight& f) {
    const UnitRec& a = gUnit[f.u];
    char line[96];
    switch (f.kind) {
    case FLIGHT_SPOTTING:
        std::snprintf(line, sizeof line, "%.15s performing spotting run", a.name);
        break;
    case FLIGHT_GLIDER:
        std::snprintf(line, sizeof line, "%.15s on finals for LZ %d:%d", a.name, f.ax, f.ay);
        break;
    case FLIGHT_DROP:
        std::snprintf(line, sizeof line, "%.15s on finals for DZ %d:%d", a.name, f.ax, f.ay);
        break;
    case FLIGHT_BOMBER:
        std::snprintf(line, sizeof line, "%.15s begins bomb run for target hex %d:%d", a.name, f.ax, f.ay);
        break;
    }
    ClearMessagePanel();
    gTextBackground = 0;
    gTextColour = 14;
    PrintTextAt(18, 4, "%s", line);
    RefreshPaneFive();
    gTextColour = 10;
}

// The exit: heading out by the run's exit direction, the angles following it.
void TurnForHome(MissionFlight& f) {
    f.h = RunDirection(f.u, 0);
    gLoc[f.u].facing = static_cast<int16_t>(f.h);
    PointAircraft(f.u, f.h);
    f.aim = false;
}

bool AtAim(const MissionFlight& f) {
    return f.aim && f.cx == f.ax && f.cy == f.ay;
}

// ---- Spotting run ----
void SpottingActions(MissionFlight& f) {
    UpdateAircraftSpotting(f.u);
    RevealUnit(f.u);
    if (!AtAim(f)) return;
    // At each corner the aircraft turns one direction and flies another leg, so six equal legs
    // close a hexagon. The first circuit has six legs; the second is longer and has seven, and the
    // arrival after that finishes the run. A stricken aircraft breaks off at its next corner.
    if (f.legs < 7 && !f.goingDown) {
        f.h = (f.h + 1) % 6;
        ++f.legs;
        f.ax = f.cx;
        f.ay = f.cy;
        StepHex(f.h, f.legLength, f.ax, f.ay);
        gLoc[f.u].facing = static_cast<int16_t>(f.h);
        PointAircraft(f.u, f.h);
        // The sixth leg's end was set above with the old length, so the three extra hexes count
        // from the next corner. At speed 30 the legs are 8 hexes long and then 11.
        if (!f.secondCircuit && f.legs == 6) {
            f.legs = 0;
            f.legLength += 3;
            f.secondCircuit = true;
        }
        UpdateSpotting(f.u, 1, 0);
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, f.goingDown ? "%.15s returns to base" : "%.15s completes spotting run",
                  gUnit[f.u].name);
    gTextColour = 14;
    PrintTextAt(18, 4, "%s", line);
    RefreshPaneFive();
    gTextColour = 10;
    TurnForHome(f);
}

// ---- Bomb run ----
void BomberActions(MissionFlight& f) {
    UnitRec& a = gUnit[f.u];
    char line[64];
    // Tested at every step: damage 0 never aborts, 1 aborts on one roll in four, and 4 or more
    // aborts at once.
    if (!f.goingDown && !f.aborting && a.damage >= RollDie(4)) {
        std::snprintf(line, sizeof line, "%.15s aborts ", a.name);
        PrintLine(12, 4, false, line);
        a.targetX = 0;
        a.target = ORDER_NONE;
        // With the aim off and no new heading, an aborting bomber flies straight on across the map
        // instead of turning for its exit direction.
        f.aim = false;
        f.aborting = true;
    }
    // An aborting aircraft sinks slowly, but this never takes it below 3.
    if (!IsStricken(f.u) && f.aborting && f.alt > 3 && RollDie(4) == 1) --f.alt;
    if (f.aborting || !AtAim(f)) return;
    if (BombHexOnce(f.u, f.ax, f.ay)) {
        // Moving the aim one hex ahead makes AtAim true again on the next step, so the bombs fall
        // in an unbroken line along the heading. The line ends when BombHexOnce returns 0, with no
        // rounds left or the aim off the map.
        StepHex(f.h, 1, f.ax, f.ay);
        return;
    }
    PlaySoundEffect(EngineSound(f.u));
    std::snprintf(line, sizeof line, "%.15s returns to base ", a.name);
    PrintLine(12, 4, false, line);
    TurnForHome(f);
}

// ---- Parachute drop ----
void DropActions(MissionFlight& f) {
    UnitRec& a = gUnit[f.u];
    char line[64];
    // The threshold is 2 or 3: damage 1 never aborts, 2 does on half the rolls, and 3 or more does
    // at once.
    if (!f.goingDown && !f.aborting && a.damage >= RollDie(2) + 1) {
        std::snprintf(line, sizeof line, "%.15s aborts ", a.name);
        PrintLine(12, 4, false, line);
        a.targetX = 0;
        a.target = ORDER_NONE;
        f.aim = false;
        f.aborting = true;
    }
    if (!IsStricken(f.u) && f.aborting) {
        // Troops keep jumping from an aborting transport. Above altitude 3 the two rolls together
        // give 7 chances in 16 a step, and at 3 or below only the second roll is left, 1 in 4.
        if (f.alt > 3 && RollDie(4) == 1) {
            --f.alt;
            DropOneParatrooper(f.u);
        } else if (RollDie(4) == 1) {
            DropOneParatrooper(f.u);
        }
    } else if (IsStricken(f.u)) {
        // Once the transport is stricken a jump succeeds less often, one step in six, which limits
        // how many get out before the crash.
        if (RandomBelow(6) == 1 && f.alt > 0) DropOneParatrooper(f.u);
    }
    if (f.aborting || !AtAim(f)) return;
    if (DropOneParatrooper(f.u)) {
        // The gap to the next jump is 1 or 2 hexes on two rolls in three, otherwise 2 to 4. It is
        // measured from the current hex, so the drop is strung out along the track.
        const int n = RollDie(3) == 1 ? RandomBelow(3) + 2 : RandomBelow(2) + 1;
        f.ax = f.cx;
        f.ay = f.cy;
        StepHex(f.h, n, f.ax, f.ay);
        return;
    }
    PlaySoundEffect(EngineSound(f.u));
    if (a.passenger < 0 || a.damage != 0) {
        // An undamaged transport that has emptied its load is left with damage 1, just as
        // FlyBombRun leaves a bomber.
        if (a.damage == 0) a.damage = 1;
        std::snprintf(line, sizeof line, "%.15s returns to base ", a.name);
        PrintLine(12, 4, false, line);
    } else {
        std::snprintf(line, sizeof line, "%.15s drop incomplete ", a.name);
        PrintLine(12, 4, false, line);
        DelayMs(1000);
    }
    TurnForHome(f);
}

// ---- Glider landing ----
int GliderLandingRisk(int u, int x, int y, bool goingDown) {
    const UnitRec& a = gUnit[u];
    const int v = gScenario.visibility;
    int cl = v < 6 ? 30 : (v < 10 ? 15 : (v < 25 ? 10 : 5));
    const uint32_t fl = BlockAt(x, y).flags;
    // Water sets the risk instead of adding to it, wiping out the visibility part. The tests that
    // follow add up, so a hex with several features carries the sum and can pass 100.
    if (fl & HEX_WATER) cl = 95;
    if (fl & HEX_TRENCH) cl += 15;
    if (fl & (HEX_ROUGH | HEX_SWAMP)) cl += 25;
    if (fl & HEX_HEDGEROW) cl += 25;
    if (fl & HEX_STONE_BRIDGE) cl += 30;
    if (fl & (HEX_WOOD_BRIDGE | HEX_STREAM)) cl += 50;
    if (fl & (HEX_IMPASSABLE | HEX_TREES)) cl += 70;
    if (fl & (HEX_BUILDING | HEX_WOOD_BUILDING)) cl += 70;
    // The order matters: slope multiplies only visibility and terrain, not the obstacles and
    // damage added afterwards. Example: visibility 20 gives 10, swamp makes it 35, slope 52, and
    // damage 2 brings it to 72.
    if (fl & HEX_SLOPE) cl = static_cast<int>(ScaleTrunc(cl, 1.5));
    cl += DragonsTeethRisk(x, y);
    if (WireAt(x, y)) cl += 60;
    cl += 10 * a.damage;
    // Tripled after everything else is added, so a stricken glider seldom lands well.
    if (goingDown) cl *= 3;
    if (RandomBelow(100) < std::min<int>(a.experience / 2, 95)) cl = static_cast<int>(ScaleTrunc(cl, 0.75));
    return cl;
}

void LandGlider(MissionFlight& f) {
    const int u = f.u;
    UnitRec& a = gUnit[u];
    const int x = f.cx, y = f.cy;
    SetAltitude(u, 0);
    const bool water = (BlockAt(x, y).flags & HEX_WATER) != 0;
    const int cl = GliderLandingRisk(u, x, y, f.goingDown);
    const int r = RollDie(100);
    const bool rough = r < cl;
    // The margin decides how bad it is. With a risk of 72, rolls 1..47 crash, 48..71 are a heavy
    // landing and 72 or more is a good one. Water is a crash whatever the roll.
    const bool crash = water || (rough && cl - r >= 25);
    char line[64];
    if (crash) {
        std::snprintf(line, sizeof line, "%.15s crash lands!", a.name);
        PrintLine(12, 4, false, line);
        DelayMs(100);
        gFireSound = 0;
        AnimateWeaponFire(x, y, x, y, 1, 1500, -1);
        // Passengers get their chance to leave before the glider is destroyed. On water there is
        // no such chance.
        if (!water && RandomBelow(100) < std::min<int>(a.experience / 2, 95))
            EjectPassengers(u, 1, RandomBelow(15) + 30, 10, -1);
        PlaceUnitMarker(u, kWreckIcon, 1);
        a.damage = a.cost;
        DestroyUnit(u, 1, -1);
        if (water)
            RemoveLoc(u); // sunk
        else
            PlaySoundEffect(4);
        DelayMs(500);
        WaitMessageDelay();
    } else {
        TriggerDemolitionOnEntry(x, y, u);
        if (MineAt(x, y) && RandomBelow(100) > 51) TriggerMinefield(x, y, u);
        if (rough) {
            PlaceUnitMarker(u, kWreckIcon, 1);
            std::snprintf(line, sizeof line, "%.15s makes a heavy landing!", a.name);
        } else {
            std::snprintf(line, sizeof line, "%.15s lands OK", a.name);
        }
        PrintLine(12, 4, false, line);
        // The demolition or mines above may already have destroyed the glider, so its status is
        // only reset below UNIT_DESTROYED. The same test guards the block at the end.
        if (a.status < UNIT_DESTROYED) a.status = UNIT_READY;
        DelayMs(240);
    }
    DelayMs(500);
    if (!crash) {
        if (rough)
            EjectPassengers(u, 1, RandomBelow(15) + 15, 8, -1);
        else
            EjectPassengers(u, 1, 0, 2, 0);
        CentreViewOnHex(x, y, 1, gViewSide);
    }
    if (a.status < UNIT_DESTROYED) {
        // A glider that got down is used up: its crew counts as lost, and it stays on the hex as
        // an abandoned ground unit with no speed.
        a.status = UNIT_ABANDONED;
        a.menLost = static_cast<uint8_t>(std::min(255, a.menLost + a.men));
        a.men = 0;
        a.damage = a.armour[LOC_FRONT_HULL][AMMO_HE];
        a.isAir = 0;
        a.speed = 0;
    }
    DelayMs(500);
    // Stops the loop in FlyMission and keeps the glider on the map, because the return to base is
    // skipped for a flight that ended this way.
    f.ended = true;
}

// ---- The common flight ----
int StartAltitude(FlightKind k) {
    // Indexed by FlightKind, as are the two tables below, so a change in the order of the
    // enumerators must be made in all three.
    static constexpr int kStart[4] = {250, 500, 2250, 2500};
    return kStart[k];
}
int FlightAltitude(FlightKind k) {
    static constexpr int kFlight[4] = {250, 100, 450, 500};
    return kFlight[k];
}
int HeightLoss(FlightKind k) {
    // Height lost per step once stricken. From full flight altitude a transport lasts 30 steps, a
    // bomber 50 and a glider 13; a spotter uses up its budget instead.
    static constexpr int kLoss[4] = {10, 8, 15, 10};
    return kLoss[k];
}
uint32_t StepDelay(const MissionFlight& f) {
    switch (f.kind) {
    case FLIGHT_SPOTTING:
        return 50;
    case FLIGHT_GLIDER:
        return 30;
    case FLIGHT_DROP:
        // Faster transports step sooner: speed 30 waits 30 ms, and from 45 up the wait is 15.
        // Without the lower limit, a speed over 60 would give a negative number and turn into a
        // huge unsigned delay.
        return static_cast<uint32_t>(std::max(15, 60 - gUnit[f.u].speed));
    default:
        return 20;
    }
}
int DefenceInterval(const MissionFlight& f) {
    const int speed = gUnit[f.u].speed;
    switch (f.kind) {
    case FLIGHT_SPOTTING:
        return SpeedBand(speed) + 1;
    case FLIGHT_GLIDER:
        return (speed < 21 ? speed : (speed < 90 ? 2 : 3)) + 1;
    default:
        // The added 1 keeps the interval above zero at speed 0; FlyMission uses it as a divisor.
        return speed + 1;
    }
}

void EveryEighthStep(MissionFlight& f) {
    ++f.centrings;
    CentreViewOnHex(f.cx, f.cy, 0, gViewSide);
    gCursorX = static_cast<int16_t>(f.cx);
    gCursorY = static_cast<int16_t>(f.cy);
    DrawOverviewMap(gViewSide, 0);
    // The view is centred every 8 steps, so the spotter's sound repeats every 32 steps and the
    // glider's every 48.
    if (f.kind == FLIGHT_SPOTTING && f.centrings % 4 == 0 && !f.goingDown) PlaySoundEffect(203);
    if (f.kind == FLIGHT_GLIDER && f.centrings % 6 == 0) PlaySoundEffect(83);
    // The normal descent stops at 1, so it cannot use up the height on its own.
    if ((f.kind == FLIGHT_GLIDER || (f.kind == FLIGHT_DROP && !f.aborting && f.aim)) && f.alt > 1) --f.alt;
}

// Flies the mission; true when the aircraft crashed.
bool FlyMission(MissionFlight& f) {
    const int u = f.u;
    UnitRec& a = gUnit[u];
    LocRec& loc = gLoc[u];
    const int side = a.side;
    // A named local, so that it lives until FlyMission returns by either path.
    PreferenceOverride delay(PREF_DELAY, 3);
    gTextBackground = 0;
    SetUnitMapIcon(side, u);
    gViewSide = static_cast<int16_t>(ViewSideFor(f));
    a.target = ORDER_AREA_FIRE;
    a.status = UNIT_READY;
    a.offMapNow = 0;
    a.missionState = 0;
    loc.side = static_cast<int16_t>(side);
    if (f.kind == FLIGHT_SPOTTING) a.stabiliser = 10;
    // Cleared only for the flight. FlyBombRun sets it again when the bomber comes back.
    if (f.kind == FLIGHT_BOMBER) a.isOffMapKind = 0;
    gAirAttackRun = 0;
    a.movesUsed = 4;
    a.hexesMoved = 4;
    SetAltitude(u, StartAltitude(f.kind));
    f.alt = FlightAltitude(f.kind);
    // Entry from the map edge.
    if (IsSideComputer(side)) ChooseAirApproach(u);
    const int entry = RunDirection(u, 1);
    f.cx = f.ax;
    f.cy = f.ay;
    // The search starts on the aim hex and works back to the edge, so the track leads back to the
    // aim. AtAim needs the exact hex, and a near miss would never trigger the actions.
    FindEntryHex(entry, kEntrySteps, f.cx, f.cy);
    f.h = DirectionTowards(f.cx, f.cy, f.ax, f.ay);
    loc.facing = static_cast<int16_t>(f.h);
    a.hullAngle = static_cast<int16_t>(HexBearing(f.cx, f.cy, f.ax, f.ay));
    gCursorHidden = 1;
    PlaceLoc(u, f.cx, f.cy);
    RevealUnit(u);
    if (f.kind != FLIGHT_SPOTTING) a.isAir = 1;
    gCursorX = static_cast<int16_t>(f.cx);
    gCursorY = static_cast<int16_t>(f.cy);
    ClearRegionFive(f.kind == FLIGHT_BOMBER);
    CentreViewOnHex(f.cx, f.cy, 0, gViewSide);
    DrawOverviewMap(gViewSide, 0);
    ShowFirstMessage(f);
    if (f.kind == FLIGHT_SPOTTING) PlaySoundEffect(203);
    if (f.kind == FLIGHT_GLIDER) PlaySoundEffect(83);
    if (f.kind == FLIGHT_DROP) PlaySoundEffect(EngineSound(u));
    if (f.kind == FLIGHT_BOMBER) {
        WaitMessageDelay();
        PlaySoundEffect(EngineSound(u));
    }
    if (f.kind == FLIGHT_DROP || f.kind == FLIGHT_BOMBER) {
        // The flag is raised for this one call only and must be down again before the flight
        // begins.
        gAirAttackRun = 1;
        UpdateSpotting(u, 1, 0);
        gAirAttackRun = 0;
    }
    const int interval = DefenceInterval(f);
    while (!f.ended && IsFlightInterior(f.cx, f.cy)) {
        // Each step runs in a fixed order: move, draw fire, check for damage, act, lose height. A
        // hit taken on a hex therefore affects what the aircraft does on that same hex.
        ++f.step;
        loc.facing = static_cast<int16_t>(f.h);
        StepHex(f.h, 1, f.cx, f.cy);
        PlaceAircraft(u, f.cx, f.cy);
        // From the first step on the flight altitude replaces the higher start altitude set at
        // entry.
        SetAltitude(u, f.alt);
        NoteFlightStep(u);
        if (f.step % 8 == 0) EveryEighthStep(f);
        DelayMs(StepDelay(f));
        // A stricken bomber or transport no longer draws this fire, while spotters and gliders
        // still do.
        const bool defence = f.kind == FLIGHT_SPOTTING || f.kind == FLIGHT_GLIDER || !IsStricken(u);
        if (defence && f.step % interval == 0 && a.status < UNIT_DESTROYED) UpdateSpotting(u, 1, 0);
        if ((f.kind == FLIGHT_DROP || f.kind == FLIGHT_BOMBER) && f.step % 16 == 0) UpdateAircraftSpotting(u);
        if (f.kind == FLIGHT_GLIDER) UpdateAircraftSpotting(u);
        if (a.status >= UNIT_DESTROYED && !f.goingDown) break; // shot down outright
        if (IsStricken(u) && (!f.goingDown || f.kind != FLIGHT_SPOTTING)) {
            const bool first = !f.goingDown;
            // Set before the actions run, so their abort test is skipped for an aircraft that is
            // already falling.
            f.goingDown = true;
            ShowGoingDown(u);
            if (first) PlaySoundEffect(5);
            a.target = ORDER_NONE;
            // A glider keeps heading for its landing zone, a spotter for the end of its leg.
            if (f.kind != FLIGHT_GLIDER) a.targetX = 0;
            if (f.kind != FLIGHT_GLIDER && f.kind != FLIGHT_SPOTTING) f.aim = false;
        }
        switch (f.kind) {
        case FLIGHT_SPOTTING:
            SpottingActions(f);
            break;
        case FLIGHT_GLIDER:
            if (AtAim(f)) LandGlider(f);
            break;
        case FLIGHT_DROP:
            DropActions(f);
            break;
        case FLIGHT_BOMBER:
            BomberActions(f);
            break;
        }
        if (f.ended) break;
        if (IsStricken(u)) {
            if (f.kind == FLIGHT_SPOTTING)
                f.budget -= HeightLoss(f.kind);
            else
                f.alt -= HeightLoss(f.kind);
            const int height = f.kind == FLIGHT_SPOTTING ? f.budget : f.alt;
            if (height < 1) {
                CrashAircraft(u, f.cx, f.cy, f.kind == FLIGHT_BOMBER ? 1000 : 180);
                if (f.kind == FLIGHT_BOMBER) DelayMs(1000);
                // This return bypasses the end of the function, so the cursor has to be restored
                // here as well.
                gCursorHidden = 0;
                return true;
            }
        }
    }
    // Only a glider that came down stays on the map. One that flew out without reaching its zone
    // goes back to base like the others.
    if (f.kind != FLIGHT_GLIDER || !f.ended) {
        ReturnAircraftToBase(u);
    } else {
        a.targetX = 0;
        a.target = ORDER_NONE;
    }
    gCursorHidden = 0;
    return false;
}

} // namespace

void FlySpottingRuns(int side) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& a = gUnit[u];
        if (!a.inUse || a.side != side || a.target != ORDER_BOMBARD || a.unitClass != 50 ||
            a.missionState >= 6)
            continue;
        a.missionState = 0;
        gStrikeInProgress = 1;
        FlySpottingRun(u);
        gStrikeInProgress = 0;
        // Clearing the order here keeps the same run from being flown again.
        a.target = ORDER_NONE;
    }
}

void FlySpottingRun(int u) {
    if (!IsUnitInUse(u) || !IsSide(gUnit[u].side)) return;
    MissionFlight f;
    f.u = u;
    f.kind = FLIGHT_SPOTTING;
    f.ax = gUnit[u].targetX + RandomBelow(5) - RandomBelow(5);
    f.ay = gUnit[u].targetY + RandomBelow(5) - RandomBelow(5);
    // The leg grows with speed: 4 hexes at speed 20, 8 at 50 and 12 from 90 up.
    f.legLength = std::min(24, 4 * SpeedBand(gUnit[u].speed));
    FlyMission(f);
}

int BombHexOnce(int u, int x, int y) {
    if (!IsUnitInUse(u) || !IsMapHex(x, y)) return 0;
    UnitRec& a = gUnit[u];
    bool rounds = false;
    for (int k = 0; k < 4; ++k)
        if (IsWeaponSlot(a.weapon[k]) && a.ammo[k][AMMO_HE] > 0) rounds = true;
    // Checked before any order is given, so 0 tells BomberActions that the bomb line is over.
    if (!rounds) return 0;
    // The setting is changed for this one bombing and put back below. Rounds must really be spent
    // here, because running out of them is what ends the bomb line over the map.
    const uint8_t keptFree = gNoAmmoUse;
    gNoAmmoUse = 0;
    PreferenceOverride ammo(PREF_AMMO, 1);
    a.target = ORDER_BOMBARD;
    // IsMapHex has already turned away negative coordinates, which would wrap in this cast.
    a.targetX = static_cast<uint8_t>(x);
    a.targetY = static_cast<uint8_t>(y);
    ExecuteFireOrder(u, -1);
    a.target = ORDER_NONE;
    gNoAmmoUse = keptFree;
    return 1;
}

void FlyBombRun(int u) {
    if (!IsUnitInUse(u) || !IsSide(gUnit[u].side)) return;
    MissionFlight f;
    f.u = u;
    f.kind = FLIGHT_BOMBER;
    ChooseBombAim(u, f.ax, f.ay);
    // A crashed bomber must not go through the lines below, which would put it back among the
    // off-map aircraft.
    if (FlyMission(f)) return;
    UnitRec& a = gUnit[u];
    a.isOffMapKind = 1;
    a.offMapNow = 1;
    if (a.damage == 0) a.damage = 1; // the sortie is used
}

void FlyLandingMission(int u) {
    if (!IsUnitInUse(u) || !IsSide(gUnit[u].side)) return;
    MissionFlight f;
    f.u = u;
    f.kind = FLIGHT_GLIDER;
    ChooseLandingZone(u, f.ax, f.ay);
    FlyMission(f);
}

void FlyParachuteDrop(int u) {
    if (!IsUnitInUse(u) || !IsSide(gUnit[u].side)) return;
    MissionFlight f;
    f.u = u;
    f.kind = FLIGHT_DROP;
    ChooseLandingZone(u, f.ax, f.ay);
    FlyMission(f);
    // Cleared after every drop, crashed or not, so no old drop zone stays with the unit.
    gUnit[u].targetX = 0;
    gUnit[u].targetY = 0;
}

int DropOneParatrooper(int c) {
    if (!IsUnitInUse(c)) return 0;
    UnitRec& carrier = gUnit[c];
    const int p = carrier.passenger;
    // Only a passenger of this carrier jumps; a broken chain is cut so that it cannot loop.
    if (!IsUnitInUse(p) || p == c || gUnit[p].carrier != c) {
        carrier.passenger = -1;
        return 0;
    }
    UnitRec& para = gUnit[p];
    LocRec& loc = gLoc[p];
    const LocRec& cloc = gLoc[c];
    int x = cloc.x, y = cloc.y;
    // Facing plus 3 is the opposite direction, so the jumper lands one hex behind the aircraft.
    // The clamp then keeps a jump at the edge on the map.
    StepHex(WrapDirection(cloc.facing + 3), 1, x, y);
    x = std::clamp<int>(x, 0, std::max<int>(0, gMaxX - 1));
    y = std::clamp<int>(y, 0, std::max<int>(0, gMaxY - 1));
    // The next passenger moves to the head of the chain; a link that does not point back is cut.
    int next = para.passenger;
    if (!IsUnitInUse(next) || next == p || next == c || gUnit[next].carrier != p) next = -1;
    // Passengers form a linked chain in which each one's carrier is the unit before it. With p and
    // then q aboard c, q becomes the first passenger of c and p is left with no links.
    carrier.passenger = static_cast<int16_t>(next);
    if (next >= 0) gUnit[next].carrier = static_cast<int16_t>(c);
    para.passenger = -1;
    para.carrier = -1;
    loc.height = 2;
    SetHelicopterAltitude(p, 0);
    const int cap = para.speed == 0 ? 1 : para.speed;
    // The flight counts against the jumper's own movement, up to its speed. With speed 6 and a
    // carrier at 4, a unit that had used 3 ends at 6, not 7.
    para.movesUsed = static_cast<uint8_t>(std::min(cap, para.movesUsed + carrier.movesUsed));
    ApplySuppression(p, 0);
    para.hexesMoved = carrier.hexesMoved;
    para.hexesMovedLast = carrier.hexesMoved;
    para.offMapNow = 0;
    para.dugIn = 0;
    loc.hidden = cloc.hidden;
    para.justUnloaded = 1;
    // The jumper takes over the carrier's suppression plus one, replacing whatever it had before.
    para.suppression = static_cast<uint8_t>(std::min(255, carrier.suppression + 1));
    PlaySoundEffect(21);
    para.airState = 1;
    // The icons must be saved before the parachute replaces them, or the unit's own picture would
    // be lost.
    para.savedIcon = loc.icon;
    para.savedIcon2 = loc.icon2;
    loc.icon = static_cast<int16_t>(kParachuteIcon + RandomBelow(3));
    loc.icon2 = -1;
    PlaceLoc(p, x, y);
    PlaceUnitIdTags();
    // Drops the undo snapshot, since the positions and passenger links it was taken with no longer
    // hold.
    gUndoSnapshot.unit = -1;
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    CentreViewOnHex(x, y, 0, gViewSide);
    DrawOverviewMap(gViewSide, 0);
    DelayMs(250);
    WaitMessageDelay();
    return 1;
}
