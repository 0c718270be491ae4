// Air units on the battle map: a gunship's strike run of passes round its strike hex, the turn-end
// dispatch of gliders and transports to their landing and drop zones, and a helicopter breaking
// away under fire. The run's pace and the manoeuvre's animation are overrides for their length
// only; the player's preference words stay as they are.
#include "rules/fire/airstrike.h"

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
#include "data/orderstate.h"
#include "rules/fire/destroy.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/morale.h"
#include "rules/fire/shellburst.h"
#include "rules/fire/shotsupport.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/spotting.h"
#include "rules/movement/unitmove.h"
#include "settings/preferences.h"
#include "rules/support/airmissions.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"


namespace {

constexpr int kEngineSound = 202;
constexpr int kAircraftHitSound = 5;
constexpr int kCrashSound = 4;
constexpr int kCrashImpactSound = 47;
constexpr int kCrippledIcon = 1480;
constexpr int kExplosionSprite = 1526;
constexpr int kRunPace = 3; // the message delay word during a run
constexpr int kStartHeight = 120;
constexpr int kFallPerStep = 10;
constexpr int kPasses = 7;
constexpr int kPassLeg = 5;       // hexes between aim points
constexpr int kEntryWalk = 60;    // longest walk out from the first aim point to the entry hex
constexpr int kFirstPassTurn = 4; // the direction of the first pass
constexpr int kDoneMissionState = 6;
constexpr int kGliderClass = 47;
constexpr int kParatroopTransportClass = 60;
constexpr int kTransportAircraftClass = 61;

// The walking direction of a stored entry or exit code 0..7.
constexpr int kApproachDirection[8] = {4, 5, 0, 1, 1, 2, 3, 4};
constexpr int kDefaultEntryCode = 1;
constexpr int kDefaultExitCode = 4;

AirStrikeStepHook gStepHook = nullptr;

bool IsMapHex(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY && IsStoreHex(x, y);
}

// Columns low..gMaxX - high and rows low..gMaxY - high.
bool IsInsideBand(int x, int y, int low, int high) {
    return x >= low && x <= gMaxX - high && y >= low && y <= gMaxY - high;
}

// The direction the aircraft walks for an entry or exit code: the computer's approach choice
// gives a direction itself, a player's code goes through the approach table.
int ApproachWalk(int side, int code, int defaultCode) {
    if (IsSide(side) && gSideIsComputer[side] && code >= 0 && code <= 5) return code;
    if (code < 0 || code > 7) code = defaultCode;
    return kApproachDirection[code];
}

void ShowRunLine(int x, int y, int colour, const char* format, const char* name) {
    ClearMessagePanel();
    gTextColour = static_cast<uint8_t>(colour);
    PrintTextAt(x, y, format, name);
    RefreshScreenForPane(PANE_MESSAGE);
    gTextColour = 10;
}

// The strike run's state while it flies.
struct StrikeRun {
    int unit = -1;
    int side = 0;
    int sx = 0, sy = 0; // strike hex
    int ax = 0, ay = 0; // aim point
    int x = 0, y = 0;   // where the aircraft is
    int f = 0;          // flight direction
    int h = kStartHeight;
    int passes = 0;
    int steps = 0;
    int recentres = 0;
    bool damaged = false;   // hit, out of rounds or going down: it heads home
    bool homeward = false;  // it has turned for home
    bool goingDown = false; // shot down: it falls and crashes unless it leaves the map first
    bool crashed = false;
    int picked = -1; // the unit picked near the strike hex
};

// A unit near the strike hex may become the aircraft's target; its hex becomes the strike hex.
void PickStrikeTarget(StrikeRun& run) {
    UnitRec& a = gUnit[run.unit];
    int picked = -1;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const UnitRec& v = gUnit[e];
        if (e == run.unit || !v.inUse || v.isOffMapKind || v.status >= UNIT_ABANDONED) continue;
        const LocRec& at = gLoc[e];
        if (!IsMapHex(at.x, at.y)) continue;
        if (HexDistance(at.x, at.y, run.sx, run.sy) >= RandomBelow(4) + 6) continue;
        if (v.side == a.side && RollDie(100) > 30) continue;
        if (at.hidden != 0 && RandomBelow(99) > 25) continue;
        if (RandomBelow(10) > 3) picked = e;
    }
    if (picked < 0) return;
    run.picked = picked;
    gLoc[picked].hidden = 0;
    a.target = static_cast<int16_t>(picked);
    run.sx = gLoc[picked].x;
    run.sy = gLoc[picked].y;
    a.targetX = static_cast<uint8_t>(run.sx);
    a.targetY = static_cast<uint8_t>(run.sy);
}

// Both headings of the aircraft towards the next hex in its flight direction.
void HeadTowardsNextHex(const StrikeRun& run) {
    int nx = run.x, ny = run.y;
    StepHex(run.f, 1, nx, ny);
    LocRec& loc = gLoc[run.unit];
    UnitRec& a = gUnit[run.unit];
    loc.facing = static_cast<int16_t>(run.f);
    a.hullAngle = a.turretAngle = static_cast<int16_t>(HexBearing(run.x, run.y, nx, ny));
}

void TurnForExit(StrikeRun& run) {
    run.f = ApproachWalk(run.side, gUnit[run.unit].airOutDir, kDefaultExitCode);
    HeadTowardsNextHex(run);
}

void KeepAircraftInView(const StrikeRun& run) {
    const int16_t keptSide = gOrdersSide;
    gOrdersSide = gViewSide;
    KeepHexInView(run.x, run.y);
    gOrdersSide = keptSide;
}

void ShootDown(StrikeRun& run) {
    UnitRec& a = gUnit[run.unit];
    LocRec& loc = gLoc[run.unit];
    a.status = UNIT_RETREATING;
    loc.icon2 = kCrippledIcon;
    loc.turretFacing = loc.facing;
    a.turretAngle = a.hullAngle;
    loc.hidden = 0;
    PlayBattleSound(kAircraftHitSound);
    ShowRunLine(12, 4, 10, "%.15s GOING DOWN ***", a.name);
    a.targetX = 0;
    a.target = ORDER_NONE;
    // An aim point beyond the map is never reached.
    run.ax = run.ay = -1000;
    run.damaged = true;
    run.goingDown = true;
}

// The aircraft reached its aim point undamaged: a new pass, or after the last one the way home.
void StartNextPass(StrikeRun& run) {
    UnitRec& a = gUnit[run.unit];
    if (run.passes >= kPasses) {
        ShowRunLine(18, 4, 14, "%.15s completes run", a.name);
        TurnForExit(run);
        return;
    }
    run.f = run.passes == 0 ? kFirstPassTurn : (run.f + 1) % 6;
    ++run.passes;
    StepHex(run.f, kPassLeg, run.ax, run.ay);
    HeadTowardsNextHex(run);
    a.target = ORDER_AREA_FIRE;
    int tx = run.sx, ty = run.sy;
    if (RandomBelow(99) > 80) {
        int nx = run.sx, ny = run.sy;
        StepHex(RandomBelow(6), 1, nx, ny);
        if (IsMapHex(nx, ny)) {
            tx = nx;
            ty = ny;
        }
    }
    a.targetX = static_cast<uint8_t>(tx);
    a.targetY = static_cast<uint8_t>(ty);
    if (a.ammo[0][AMMO_HE] > 0)
        ExecuteFireOrder(run.unit, -1);
    else
        run.damaged = true;
    UpdateSpotting(run.unit, 1, 0);
}

void CrashAircraft(StrikeRun& run) {
    UnitRec& a = gUnit[run.unit];
    const int x = run.x, y = run.y;
    gFireSound = 0;
    AnimateWeaponFire(x, y, x, y, 1, kExplosionSprite, -1);
    RemoveLoc(run.unit);
    a.damage = a.cost;
    DestroyUnit(run.unit, 1, -1);
    ApplyImpactToHex(x, y, 999, 1);
    gFireSound = kCrashImpactSound;
    AnimateWeaponFire(x, y, x, y, 1, kExplosionSprite, -1);
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    KeepCursorInView();
    DelayMs(1000);
    PlayBattleSound(kCrashSound);
    WaitMessageDelay();
    run.crashed = true;
}

// One step of the flight loop.
void FlyStrikeStep(StrikeRun& run, uint32_t stepDelay) {
    UnitRec& a = gUnit[run.unit];
    LocRec& loc = gLoc[run.unit];
    StepHex(run.f, 1, run.x, run.y);
    PlaceLoc(run.unit, run.x, run.y);
    KeepAircraftInView(run);
    a.altitude = loc.height = static_cast<int16_t>(run.h);
    if (gStepHook != nullptr) gStepHook(run.unit);
    if (a.damage != 0) run.damaged = true;
    ++run.steps;
    if (run.steps % 8 == 0) {
        CentreViewOnHex(run.x, run.y, 1, gViewSide);
        if (++run.recentres % 4 == 0 && !run.damaged) PlayBattleSound(kEngineSound);
    }
    DelayMs(stepDelay);
    if (run.steps % (a.speed + 1) == 0 && a.status < UNIT_DESTROYED) UpdateSpotting(run.unit, 1, 0);
    if (!run.goingDown && a.damage != 0 && a.damage >= a.armour[LOC_FRONT_HULL][AMMO_HE]) ShootDown(run);
    UpdateAircraftSpotting(run.unit);
    loc.hidden = 0;
    if (run.damaged && !run.homeward) {
        run.homeward = true;
        ShowRunLine(18, 4, 10, "%.15s returns to base!", a.name);
        DelayMs(1000);
        TurnForExit(run);
    } else if (!run.damaged && run.x == run.ax && run.y == run.ay) {
        StartNextPass(run);
    }
    if (run.goingDown) {
        run.h -= kFallPerStep;
        if (run.h <= 0) CrashAircraft(run);
    }
}

} // namespace

AirStrikeStepHook SetAirStrikeStepHook(AirStrikeStepHook hook) {
    const AirStrikeStepHook previous = gStepHook;
    gStepHook = hook;
    return previous;
}

void RunAirStrike(int unit) {
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) return;
    UnitRec& a = gUnit[unit];
    LocRec& loc = gLoc[unit];
    // A unit already lost (a damaged saved game) does not rise again for a run.
    if (!IsSide(a.side) || a.status >= UNIT_ABANDONED) return;
    const PreferenceOverride pace(PREF_DELAY, kRunPace);
    StrikeRun run;
    run.unit = unit;
    run.side = a.side;
    gTextBackground = 0;
    SetUnitMapIcon(run.side, unit);
    gViewSide = static_cast<int16_t>(run.side == gComputerSide ? 1 - run.side : run.side);

    a.target = ORDER_AREA_FIRE;
    a.status = UNIT_READY;
    a.offMapNow = 0;
    a.missionState = 0;
    a.stabiliser = 10;
    loc.side = run.side;
    gAirAttackRun = 0;
    const uint32_t stepDelay = a.speed < 45 ? 60u - a.speed : 15u;

    run.sx = a.targetX;
    run.sy = a.targetY;
    // A strike hex off the map (a damaged saved game) gives no run: the aircraft stays off the map.
    const bool strikeOnMap = IsMapHex(run.sx, run.sy);
    if (strikeOnMap) {
        PickStrikeTarget(run);
        run.ax = run.sx;
        run.ay = run.sy;
        StepHex(2, 5, run.ax, run.ay);
        a.movesUsed = 4;
        a.hexesMoved = 4;
        a.altitude = loc.height = static_cast<int16_t>(run.h);
        if (a.airInDir > 7) a.airInDir = kDefaultEntryCode;
        if (a.airOutDir > 7) a.airOutDir = kDefaultExitCode;

        if (gSideIsComputer[run.side]) ChooseAirApproach(unit);
        const int walk = ApproachWalk(run.side, a.airInDir, kDefaultEntryCode);
        run.x = run.ax;
        run.y = run.ay;
        for (int i = 0; i < kEntryWalk; ++i) {
            int nx = run.x, ny = run.y;
            StepHex(walk, 1, nx, ny);
            if (!IsInsideBand(nx, ny, 3, 3)) break;
            run.x = nx;
            run.y = ny;
        }

        run.f = DirectionTowards(run.x, run.y, run.ax, run.ay);
        loc.facing = static_cast<int16_t>(run.f);
        a.hullAngle = static_cast<int16_t>(HexBearing(run.x, run.y, run.ax, run.ay));
        gCursorHidden = 1;
        PlaceLoc(unit, run.x, run.y);
        loc.hidden = 0;
        CentreViewOnHex(run.x, run.y, 1, gViewSide);
        ShowRunLine(18, 4, 14, "%.15s performing run", a.name);
        if (run.picked >= 0) {
            DelayMs(1000);
            gTextColour = 14;
            PrintTextAt(16, 16, "targeting %.15s", gUnit[run.picked].name);
            RefreshScreenForPane(PANE_MESSAGE);
            gTextColour = 10;
        }
        PlayBattleSound(kEngineSound);

        while (IsInsideBand(run.x, run.y, 1, 2) && !run.crashed)
            FlyStrikeStep(run, stepDelay);
    }

    // Off the map again: one shot down that got away crashed beyond the edge, any other flies home.
    RemoveLoc(unit);
    if (a.status == UNIT_RETREATING)
        DestroyUnit(unit, 1, -1);
    else if (a.status < UNIT_DESTROYED)
        a.offMapNow = 1;
    a.targetX = 0;
    a.target = ORDER_NONE;
    gCursorHidden = 0;
}

void RunAirborneLandings(int side) {
    if (!IsSide(side)) return;
    gFireOrderFired = 0;
    LayOutScreen();
    ClearPane(PaneAt(PANE_MAP), 0);
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || unit.target != ORDER_BOMBARD) continue;
        if (unit.missionState >= kDoneMissionState) continue;
        const int c = unit.unitClass;
        if (c != kGliderClass && c != kParatroopTransportClass && c != kTransportAircraftClass) continue;
        if (gScenario.turn == 0) {
            unit.missionState = kDoneMissionState;
            return;
        }
        unit.missionState = 0;
        const uint8_t kept = gStrikeInProgress;
        gStrikeInProgress = 1;
        if (c == kGliderClass)
            FlyLandingMission(u);
        else
            FlyParachuteDrop(u);
        gStrikeInProgress = kept;
    }
}

void TakeEvasiveAction(int unit) {
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) return;
    UnitRec& u = gUnit[unit];
    const LocRec& loc = gLoc[unit];
    if (IsFixedWingClass(u.unitClass) || gLaunchReveal || gEvasiveMove) return;
    if (!IsSide(u.side) || !IsMapHex(loc.x, loc.y)) return;
    const uint8_t keptMoves = u.movesUsed;
    u.movesUsed = 0;
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(16, 16, "%.15s TAKES EVASIVE ACTION !!!", u.name);
    RefreshScreen();
    gTextColour = 10;
    {
        const PreferenceOverride animation(PREF_ANIMATION, 1);
        gEvasiveMove = 1;
        const int gx = gScenario.mapEdge[u.side] == 0 ? 5 : gMaxX - 5;
        const int gy = RandomBelow(static_cast<int16_t>(gMaxY - 4)) + 2;
        u.altitude = 1;
        SetHelicopterAltitude(unit, 0);
        for (int k = 1;; ++k) {
            const int moved = MoveUnitOneHex(gx, gy, unit, 1, 0, 1, 0);
            gCursorX = loc.x;
            gCursorY = loc.y;
            KeepCursorInViewMargin();
            if (u.status >= UNIT_ABANDONED || !moved || !(RandomBelow(3) + 2 > k)) break;
        }
        if (u.status < UNIT_ABANDONED) {
            u.suppression = 1;
            u.status = UNIT_READY;
            ApplySuppression(unit, 1);
        }
        u.movesUsed = SaturatingAddU8(keptMoves, 3);
    }
    gEvasiveMove = 0;
}
