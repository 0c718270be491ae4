// Pieces shared by the fire at soft and at hard targets: class groups, the lines a shot shows and
// the impact picture.
#include "rules/fire/shotsupport.h"

#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "ui/screen.h"
#include "ui/text.h"

// Holds what the firing code shares: the starting state of a shot, class tests, on-screen lines
// and two small lookups. The constructor reads the firer's weapon and both hexes at once, so all
// three indexes must be valid and later moves are not followed. The display helpers set the global
// text colour for their line and put it back to 10.
ShotParties::ShotParties(int f, int k, int t)
    : firer(f), slot(k), target(t), weapon(gUnit[f].weapon[k]), kind(AMMO_NONE), ox(gLoc[f].x), oy(gLoc[f].y),
      ix(gLoc[t].x), iy(gLoc[t].y) {}

bool IsFixedWingAttackClass(int c) {
    return IsClassIn(c, {44, 223, 253, 62, 214});
}

bool IsFixedWingClass(int c) {
    return IsClassIn(c, {44, 223, 253, 50, 214, 60, 62, 215, 61, 47});
}

bool IsStrafingAircraftClass(int c) {
    return IsClassIn(c, {44, 223, 214, 215});
}

bool IsAirMobilityClass(int c) {
    // The range test comes first because the class indexes a table; a class outside 0 to 255
    // answers false.
    return c >= 0 && c < 256 && gClassMobility[c] == MOVE_AIR;
}

bool IsStrikeJetClass(int c) {
    return c == 44 || c == 223;
}

void ShowWeaponOnHelpLine(const WeaponRec& weapon) {
    gCurrentPane = PANE_HELP_LINE;
    ClearPane(PaneAt(PANE_HELP_LINE), 14);
    gTextBackground = -1;
    gTextColour = 1;
    gTextX = 8;
    gTextY = 1;
    if (weapon.maxRange <= 1)
        PrintTextAtCursor("using %.15s ::::::::::::::::::::::::::", weapon.name);
    else
        PrintTextAtCursor("firing %.15s :::::::::::::::::::::::::", weapon.name);
    gTextColour = 10;
}

void ShowHitChanceOnHelpLine(int chance, bool panicked) {
    gCurrentPane = PANE_HELP_LINE;
    gTextBackground = -1;
    gTextColour = 1;
    if (panicked)
        PrintTextAt(320, 1, "Hit Chance %d%% * - Firer Panicked ", chance);
    else
        PrintTextAt(320, 1, "Hit Chance %d%%   ", chance);
    RefreshScreen();
    gTextColour = 10;
}

void ShowFireMessage(int x, int y, const char* format, const char* name) {
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(x, y, format, name);
    RefreshScreen();
    gTextColour = 10;
}

void ShowFireNumber(int x, int y, const char* format, int value) {
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(x, y, format, value);
    RefreshScreen();
    gTextColour = 10;
}

int ImpactPicture(const WeaponRec& weapon) {
    // Class decides before warhead, so these classes keep their picture at any strength. Otherwise
    // warhead 4 gives 1513 and 5 to 7 give 1548.
    if (weapon.weaponClass == 18) return 6400;
    if (weapon.weaponClass == 8 || weapon.weaponClass == 9) return 1574;
    if (weapon.warhead < 2) return 1561;
    if (weapon.warhead < 5) return 1513;
    if (weapon.warhead < 8) return 1548;
    return 1526;
}

bool BombingPassHex(int unit, int* x, int* y) {
    const LocRec& loc = gLoc[unit];
    int nx = loc.x, ny = loc.y;
    // The remainder of a negative number is negative in C++, so a facing of -1 gives -1 and is
    // lifted to 5.
    const int facing = loc.facing % 6 < 0 ? loc.facing % 6 + 6 : loc.facing % 6;
    StepHex(facing, 1, nx, ny);
    // On failure x and y are left as the caller set them.
    if (nx < 0 || nx >= gMaxX || ny < 0 || ny >= gMaxY) return false;
    *x = nx;
    *y = ny;
    return true;
}
