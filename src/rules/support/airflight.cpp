// Shared pieces of the air runs: entry hex, sounds, placing, going down, crash and return.
#include "rules/support/airflight.h"

#include <cstdio>

#include "view/fireanimation.h"
#include "data/recorder.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/orderstate.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "rules/fire/destroy.h"
#include "rules/fire/shellburst.h"
#include "rules/movement/spotting.h"
#include "settings/preferences.h"
#include "rules/support/airmissions.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace air_flight {

namespace {
// An air run goes through these helpers: the approach track is followed toward the map border to
// find an entry hex, the aircraft is placed and pointed on its hexes, and the run ends in a crash
// or off the map. All state lives in the global unit and location records. The UNIT_RETREATING
// status set by ShowGoingDown is what ReturnAircraftToBase reads to tell a lost aircraft from one
// that may fly again.
constexpr int16_t kSmokeTrailIcon = 1480;
constexpr int kCrashSprite = 1526;
constexpr uint8_t kCrashSound = 47;
} // namespace

bool IsSideComputer(int side) {
    // A gComputerSide of 3 makes the answer true whichever side is asked about.
    return gComputerSide == side || gComputerSide == 3;
}

int StrikeViewSide(int side) {
    int view = 1 - side;
    // Side 1 starts with view 0; if computer side 0 is giving orders the view becomes 1. The turn
    // 0 test comes last and overrides both.
    if (IsSide(gOrdersSide) && IsSideComputer(gOrdersSide)) view = 1 - gOrdersSide;
    if (gScenario.turn == 0) view = 0;
    return view;
}

bool IsFlightInterior(int x, int y) {
    return x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2;
}

void FindEntryHex(int direction, int maxSteps, int& x, int& y) {
    for (int k = 0; k < maxSteps; ++k) {
        // The test precedes the step, so a start already in the border band is not moved. With
        // gMaxX 40 the walk goes on while x is 3 to 37.
        if (x < 3 || x >= gMaxX - 2 || y < 3 || y >= gMaxY - 2) break;
        StepHex(direction, 1, x, y);
    }
    x = ClampInt(x, 0, static_cast<int>(gMaxX) - 1);
    y = ClampInt(y, 0, static_cast<int>(gMaxY) - 1);
}

int RunDirection(int u, int in) {
    UnitRec& a = gUnit[u];
    if (IsSideComputer(a.side)) return WrapDirection(in ? a.airInDir : a.airOutDir);
    // This can rewrite the stored zones, so airInDir and airOutDir are read only after it.
    NormaliseAirZones(u);
    return AirZoneDirection(in ? a.airInDir : a.airOutDir);
}

int EngineSound(int u) {
    const UnitRec& a = gUnit[u];
    // Speed is tested first, so a slow aircraft sounds 7 whatever its size.
    if (a.speed < 9) return 7;
    return a.size <= 4 ? 84 : 201;
}

void PlaceAircraft(int u, int x, int y) {
    PlaceLoc(u, x, y);
    RevealUnit(u);
    KeepHexInView(x, y);
}

void PointAircraft(int u, int direction) {
    const LocRec& loc = gLoc[u];
    int nx = loc.x, ny = loc.y;
    StepHex(direction, 1, nx, ny);
    // The angle is taken from the aircraft's present hex, so it must be placed before it is
    // pointed.
    const int16_t angle = static_cast<int16_t>(HexBearing(loc.x, loc.y, nx, ny));
    gUnit[u].hullAngle = angle;
    gUnit[u].turretAngle = angle;
}

bool IsStricken(int u) {
    return gUnit[u].damage >= gUnit[u].armour[LOC_FRONT_HULL][AMMO_HE];
}

void ShowGoingDown(int u) {
    UnitRec& a = gUnit[u];
    LocRec& loc = gLoc[u];
    a.status = UNIT_RETREATING;
    loc.icon2 = kSmokeTrailIcon;
    loc.turretFacing = loc.facing;
    a.turretAngle = a.hullAngle;
    PlaceAircraft(u, loc.x, loc.y);
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = 14;
    PrintTextAt(12, 4, "%.15s GOING DOWN ***", a.name);
    RefreshScreen();
    gTextColour = 10;
}

void CrashAircraft(int u, int x, int y, uint32_t pauseMs) {
    UnitRec& a = gUnit[u];
    AnimateWeaponFire(x, y, x, y, 1, kCrashSprite, -1);
    RemoveLoc(u);
    // Damage is raised to the full cost before DestroyUnit reads the record.
    a.damage = a.cost;
    DestroyUnit(u, 1, -1);
    ApplyImpactToHex(x, y, 999, 1);
    gFireSound = kCrashSound;
    AnimateWeaponFire(x, y, x, y, 1, kCrashSprite, -1);
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    DelayMs(pauseMs);
    PlaySoundEffect(4);
    WaitMessageDelay();
}

void ReturnAircraftToBase(int u) {
    UnitRec& a = gUnit[u];
    RemoveLoc(u);
    // A status already at or beyond UNIT_DESTROYED is left alone; the order is cleared in all
    // cases.
    if (a.status == UNIT_RETREATING)
        a.status = UNIT_DESTROYED;
    else if (a.status < UNIT_DESTROYED)
        a.offMapNow = 1;
    a.targetX = 0;
    a.target = ORDER_NONE;
}

void ShowRunLine(int x, int y, const char* text) {
    gTextColour = 14;
    PrintTextAt(x, y, "%s", text);
    RefreshScreen();
    gTextColour = 10;
}

} // namespace air_flight

namespace air_flight {

int DragonsTeethRisk(int x, int y) {
    if (!IsStoreHex(x, y) || DragonAt(x, y) != 1) return 0;
    int strength = 0;
    // The first matching object decides. Strength 3 gives 15 x 3 + 40 = 85, and no match leaves
    // 40.
    for (int n = LOC_DRAGON_BASE; n <= LOC_DRAGON_LAST; ++n)
        if (gLoc[n].x == x && gLoc[n].y == y) {
            strength = gLoc[n].turretFacing;
            break;
        }
    return 15 * strength + 40;
}

} // namespace air_flight

namespace {
FlightStepHook gFlightStepHook = nullptr;
} // namespace

// The previous hook is returned so that a caller can put it back.
FlightStepHook SetFlightStepHook(FlightStepHook hook) {
    const FlightStepHook previous = gFlightStepHook;
    gFlightStepHook = hook;
    return previous;
}

namespace air_flight {
void NoteFlightStep(int u) {
    if (gFlightStepHook != nullptr) gFlightStepHook(u);
}
} // namespace air_flight
