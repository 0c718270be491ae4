// Smoke fire: where a smoke round lands (by spotter, sight, range and the slot's place in the
// action), the cloud it lays, and the origin of an off-map unit's shot.
#include "rules/support/smokefire.h"

#include "view/fireanimation.h"
#include "data/recorder.h"
#include "view/mapinput.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "settings/preferences.h"
#include "rules/support/bombardment.h"
#include "rules/support/bombardphase.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Rows of the later slots of one fire action, by slot: a short column round the first landing.
constexpr int kSlotRowOffset[4] = {0, -1, 1, 2};

// For these classes a separate spotter does not tighten the spread in FireSmoke; only the unit
// spotting for itself does.
bool IsSmokeRocketClass(int c) {
    return IsClassIn(c, {31, 151, 236, 137, 245, 43});
}

} // namespace

// Warhead 2 gives 40, raised to 60; 4 gives 80; 5 gives 100, cut to 90.
int SmokeCloudStrength(int warhead) {
    const int a = warhead * 20;
    return a < 60 ? 60 : (a > 90 ? 90 : a);
}

void GetOffMapFireOrigin(int16_t unit, int16_t* x, int16_t* y) {
    if (x == nullptr || y == nullptr || unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    // A column already on the map is kept, so the caller's own origin stands.
    if (*x < gMaxX) return;
    const int side = gUnit[unit].side == 1 ? 1 : 0;
    *y = static_cast<int16_t>(gMaxY / 2);
    *x = static_cast<int16_t>(gScenario.mapEdge[side] == 0 ? 1 : gMaxX - 1);
}

// Fires one slot of an action that may span several. The first slot to fire finds the landing hex
// and pays the ammunition; later ones follow it while gFireOrderFired stays set, so that flag must
// be cleared before a new action begins.
void FireSmoke(int16_t u, int16_t w, int16_t x, int16_t y) {
    if (u < 0 || u >= MAX_UNITS || w < 0 || w > 3) return;
    UnitRec& f = gUnit[u];
    // The limit of four shots is tested on slot 0 alone, so it cannot cut off the later slots of
    // the fourth action.
    if (f.smokeAmmo == 0 || (w == 0 && f.shotsAtTarget >= 4)) {
        f.target = ORDER_NONE;
        f.shotsAtTarget = 0;
        return;
    }
    const int weapon = f.weapon[w];
    if (!IsWeaponSlot(weapon)) return;
    const WeaponRec& wp = gWeapon[weapon];
    const int cloud = SmokeCloudStrength(wp.warhead);

    // A spotter must have an index above 0. One in a worse state than pinned is also struck from
    // the unit's record.
    int s = f.spotter;
    const bool linked = s > 0 && s < MAX_UNITS && gUnit[s].inUse;
    if (linked && gUnit[s].status > UNIT_PINNED) f.spotter = 0;
    const bool hasSpotter = linked && gUnit[s].status <= UNIT_PINNED;
    if (!hasSpotter) s = -1;
    const int spotterExp = hasSpotter ? gUnit[s].experience : 2;

    int spread = 9;
    // Both draws must stay within the spotter's experience for the tight spread of 2; at
    // experience 80 that happens about two times in three.
    if (s == u || (f.fireStep != 0 && !IsSmokeRocketClass(f.unitClass) && hasSpotter))
        spread = (RandomBelow(100) > spotterExp || RandomBelow(100) > spotterExp) ? 4 : 2;

    const LocRec& at = gLoc[u];
    const bool onMap = f.offMapNow == 0 && at.x >= 0 && at.x < gMaxX && at.y >= 0 && at.y < gMaxY;
    // An off-map unit keeps range 99, so its first round always goes through ScatterHex.
    int ox = 0, oy = 0, range = 99;
    if (onMap) {
        ox = at.x;
        oy = at.y;
        range = HexDistance(x, y, ox, oy);
        const int spotterLos = hasSpotter ? LineOfSightRange(s, -x, -y) : 999;
        // Sight and short range each halve the spread: 9 becomes 4, then 2, which is also the
        // floor.
        if (spotterLos < 999) spread /= 2;
        if (range < 30) spread /= 2;
        if (spread < 2) spread = 2;
        // Runs after the floor because only direct smoke may go below 2. At range 20 with
        // experience 60 the draw is out of 120, about an even chance of a spread of 0; under range
        // 6 it is certain.
        if (f.target == ORDER_DIRECT_SMOKE && spotterLos < 999 && !IsMortarClass(f.unitClass) &&
            range < wp.accuracy)
            spread = (RandomBelow(static_cast<int16_t>(range + 100)) < f.experience || range < 6) ? 0 : 1;
        AddSmokeToHex(ox, oy, wp.warhead);
    } else {
        oy = y;
        const int side = f.side == 1 ? 1 : 0;
        ox = gScenario.mapEdge[side] == 0 ? x / 2 : (x + gMaxX) / 2;
    }

    int lx = x, ly = y;
    // With a first landing at (12, 8), slots 1, 2 and 3 land on rows 7, 9 and 10 of column 12.
    if (gFireOrderFired != 0) {
        lx = gLastAimHex.x;
        ly = gLastAimHex.y + kSlotRowOffset[w];
    } else if (range < 2 || spread < 1) {
        // The first slot's landing is the point the later slots line up on.
        gLastAimHex = {x, y};
    } else {
        ScatterHex(spread, x, y, &lx, &ly);
        gLastAimHex = {static_cast<int16_t>(lx), static_cast<int16_t>(ly)};
    }
    // The row offsets or scatter may leave the interior rows, so the row is pulled back in before
    // anything is drawn or laid.
    if (ly < 1) ly = 1;
    if (ly > gMaxY - 2) ly = gMaxY - 2;

    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(18, 4, UnitCategory(u) == CAT_INFANTRY ? "%.15s making SMOKE\n" : "%.15s firing SMOKE\n",
                f.name);
    RefreshScreen();
    gTextColour = 10;

    RecordShotsFired(u, w, 1, 1);
    // One action costs one smoke round and one shot however many slots fire. The flag is set only
    // now, after the landing was chosen, because it switches later slots to the column.
    if (gFireOrderFired == 0) {
        f.smokeAmmo = static_cast<uint8_t>(f.smokeAmmo - 1);
        f.shotsAtTarget = SaturatingAddU8(f.shotsAtTarget, 1);
        gFireOrderFired = 1;
        gActionTaken = 1;
    }

    // At lower animation levels the shot starts where it lands, so no flight across the map is
    // shown.
    if (gPref[PREF_ANIM_LEVEL] < 2) {
        ox = lx;
        oy = ly;
    }
    if (w == 0 || gPref[PREF_ANIM_LEVEL] > 0) {
        int16_t fx = static_cast<int16_t>(ox), fy = static_cast<int16_t>(oy);
        GetOffMapFireOrigin(u, &fx, &fy);
        gFireSound = 0;
        if (gPref[PREF_FAST_ART] == 0) {
            AnimateWeaponFire(fx, fy, lx, ly, 1, 1500, -1);
        } else {
            PreferenceOverride still(PREF_ANIMATION, 0);
            AnimateWeaponFire(fx, fy, lx, ly, 1, 1500, 0);
        }
    }
    // The cloud is laid even when the animation was skipped.
    AddSmokeToHex(lx, ly, cloud);
    KeepCursorInView();
}
