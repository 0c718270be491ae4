// Smoke on the map: adding smoke to a hex with its overlay graphic, a vehicle's smoke
// dischargers, the scatter of a stray round, and the small services the fire code shares.
#include "rules/fire/smoke.h"

#include <algorithm>

#include "view/fireanimation.h"
#include "data/recorder.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/fireorder.h"
#include "settings/preferences.h"

namespace {

constexpr int kSmokeTileBase = 8000;    // page 32, frame 0
constexpr int kDischargerSound = 21;    // the pop of the dischargers
constexpr int kDischargerSprite = 1500; // the grenades' burst
constexpr int kDischargerSmoke = 75;
constexpr int kSmokeTowardsMinDistance = 5; // nearer enemies are fought, not screened
constexpr int kSmokeDecayTurn = 3;          // smoke starts to thin out in this turn
constexpr int kDriftChance = 25;            // a level drifts when RandomBelow(100) <= this

// Moves part of the hex's smoke a onto its three downwind neighbours; the level the hex keeps.
int DriftSmoke(int x, int y, int a, int wind) {
    const int directions[3] = {wind, WrapDirection(wind - 1), WrapDirection(wind + 1)};
    int amounts[3];
    amounts[0] = std::min(10, a / 10);
    const int rest = a - amounts[0];
    amounts[1] = std::min(5, rest / 10);
    amounts[2] = std::min(5, (rest - amounts[1]) / 10);
    for (int i = 0; i < 3; ++i) {
        int nx = x, ny = y;
        StepHex(directions[i], 1, nx, ny);
        if (!IsOffMapHex(nx, ny)) AddSmokeToHex(nx, ny, amounts[i]);
    }
    return rest - amounts[1] - amounts[2];
}

int WrapAnyDirection(int d) {
    d %= 6;
    return d < 0 ? d + 6 : d;
}

// The three hexes ahead of the unit's turret (its hull without a turret) get the screen.
void LayDischargerScreen(int unit) {
    const LocRec& loc = gLoc[unit];
    const int facing = WrapAnyDirection(loc.icon2 != -1 ? loc.turretFacing : loc.facing);
    const int directions[3] = {facing, WrapDirection(facing + 1), WrapDirection(facing - 1)};
    for (int i = 0; i < 3; ++i) {
        int x = loc.x, y = loc.y;
        StepHex(directions[i], 1, x, y);
        if (i == 0) {
            gFireSound = kDischargerSound;
            AnimateWeaponFire(x, y, x, y, 1, kDischargerSprite, -1);
        }
        AddSmokeToHex(x, y, kDischargerSmoke);
    }
    KeepCursorInView();
}

} // namespace

void AddSmokeToHex(int x, int y, int amount) {
    if (x < 1 || x > gMaxX - 2 || y < 0 || y > gMaxY - 1 || !IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    if (hex.smoke >= SMOKE_BURNING) return;
    int level = hex.smoke + amount;
    if (level > 100) level = 100;
    if (level < 0) level = 0;
    hex.smoke = static_cast<uint8_t>(level);
    int16_t& tile = SmokeTileAt(x, y);
    if (amount <= 48 && level < 15) {
        tile = -1;
        return;
    }
    int variant;
    if (amount > 48)
        variant = RandomBelow(5);
    else if (level < 30)
        variant = RandomBelow(5) + 15;
    else
        variant = RandomBelow(10) + 5;
    tile = static_cast<int16_t>(kSmokeTileBase + variant);
    if (amount > 10) gShowSmoke = 1;
}

void FireSmokeDischargers(int unit) {
    if (unit < 0 || unit >= UnitLoopCount() || gUnit[unit].smokeDischargers == 0) return;
    LayDischargerScreen(unit);
    --gUnit[unit].smokeDischargers;
}

void FireSmokeScreen(int unit) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    LayDischargerScreen(unit);
}

void FireSmokeTowardsEnemy(int unit, int enemy) {
    const int count = UnitLoopCount();
    if (unit < 0 || unit >= count || enemy < 0 || enemy >= count) return;
    UnitRec& u = gUnit[unit];
    if (gClassCategory[u.unitClass] > CAT_CARRIER || !IsWeaponSlot(u.weapon[0]) ||
        gWeapon[u.weapon[0]].warhead < 4)
        return;
    const LocRec& own = gLoc[unit];
    const LocRec& foe = gLoc[enemy];
    if (HexDistance(own.x, own.y, foe.x, foe.y) < kSmokeTowardsMinDistance) return;
    // Three quarters of the way: halfway to the enemy, then halfway again.
    const int midX = (own.x + foe.x) / 2, midY = (own.y + foe.y) / 2;
    u.targetX = static_cast<uint8_t>((foe.x + midX) / 2);
    u.targetY = static_cast<uint8_t>((foe.y + midY) / 2);
    u.shotsAtTarget = 0;
    u.spotter = static_cast<int16_t>(unit);
    u.target = ORDER_DIRECT_SMOKE;
    u.missionState = 0;
    ExecuteFireOrder(unit, -1);
}

void DriftAndDecaySmoke() {
    const int wind = gScenario.wind;
    const bool windKnown = wind >= 0 && wind <= 5; // a damaged saved game drifts nothing
    const bool decays = gScenario.turn >= kSmokeDecayTurn;
    for (int x = 1; x <= gMaxX - 2; ++x) {
        for (int y = 0; y <= gMaxY - 1; ++y) {
            if (!IsStoreHex(x, y)) continue;
            int a = BlockAt(x, y).smoke;
            if (a > SMOKE_BURNING_WRECK) continue; // no level the rules know: left alone
            if (a >= 1 && a <= 100) {
                if (decays) {
                    BlockAt(x, y).smoke = static_cast<uint8_t>(a * 7 / 10); // exact: 100 thins to 70
                    AddSmokeToHex(x, y, 0);
                }
                if (!windKnown || RandomBelow(100) > kDriftChance) a = 0;
            }
            if (a <= 7 || !windKnown) continue;
            const int kept = DriftSmoke(x, y, a, wind);
            if (a <= 100) {
                BlockAt(x, y).smoke = static_cast<uint8_t>(kept);
                AddSmokeToHex(x, y, 0);
            }
        }
    }
}

void ScatterHex(int n, int x, int y, int* outX, int* outY) {
    if (!IsOffMapHex(x, y)) {
        for (int i = 0; i < n; ++i)
            StepHex(RandomBelow(6), 1, x, y);
        if (x < 0) x = 1;
        if (x >= gMaxX) x = gMaxX - 1;
        if (y < 0) y = 0;
        if (y >= gMaxY) y = gMaxY - 1;
    }
    if (outX != nullptr) *outX = x;
    if (outY != nullptr) *outY = y;
}

int IsWaterHex(int x, int y) {
    return IsStoreHex(x, y) && (BlockAt(x, y).flags & HEX_WATER) != 0 ? 1 : 0;
}

int CountVisibleEnemiesInHex(int x, int y, int side) {
    int n = 0;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!gUnit[u].inUse || gUnit[u].side == side) continue;
        const LocRec& loc = gLoc[u];
        if (loc.x == x && loc.y == y && loc.hidden == 0) ++n;
    }
    return n;
}

void WaitShortMessageDelay() {
    const int pace = PreferenceInEffect(PREF_DELAY);
    const int delay = pace < 0 ? 0 : pace;
    DelayMs(static_cast<uint32_t>((delay + 1) * 1000 / 6));
}
