// A vehicle's active defences against a missile as the map shows them: the turret swings towards
// the launcher, then the VIRSS smoke screen or the close-in weapon system's burst.
#include "rules/fire/airstrike.h"

#include "view/fireanimation.h"
#include "data/recorder.h"
#include "view/mapinput.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "rules/fire/smoke.h"

namespace {

constexpr int kCiwsSound = 23;
constexpr int kCiwsSprite = 6415;

// Turns the unit's turret towards the firer; the direction towards it.
int TurnTurretTowards(int unit, int firer) {
    LocRec& loc = gLoc[unit];
    const LocRec& at = gLoc[firer];
    const int direction = HexDirection(nullptr, loc.x, loc.y, at.x, at.y);
    loc.turretFacing = static_cast<int16_t>(direction);
    gUnit[unit].turretAngle = static_cast<int16_t>(HexBearing(loc.x, loc.y, at.x, at.y) + 17);
    KeepCursorInView();
    return direction;
}

bool IsDefencePair(int unit, int firer) {
    return unit >= 0 && unit < UnitLoopCount() && firer >= 0 && firer < UnitLoopCount();
}

} // namespace

void FireVirssScreen(int unit, int firer) {
    if (!IsDefencePair(unit, firer)) return;
    TurnTurretTowards(unit, firer);
    FireSmokeScreen(unit);
}

void FireCiwsBurst(int unit, int firer) {
    if (!IsDefencePair(unit, firer)) return;
    const int direction = TurnTurretTowards(unit, firer);
    int x = gLoc[unit].x, y = gLoc[unit].y;
    StepHex(direction, 1, x, y);
    gFireSound = kCiwsSound;
    AnimateWeaponFire(x, y, x, y, 1, kCiwsSprite, -1);
}

void EmptyFireHook() {}
