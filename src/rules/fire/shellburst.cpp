// Shell bursts and blast: the splinters of a round over the units round its impact, the blast of
// an exploding load, fires and collapsing buildings, craters, rubble and falling bridges.
#include "rules/fire/shellburst.h"

#include <algorithm>

#include "view/mapview.h"
#include "view/fireanimation.h"
#include "data/recorder.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "view/terrainedges.h"
#include "ui/pictures.h"
#include "data/hexunits.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/casualties.h"
#include "rules/fire/destroy.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/firewords.h"
#include "rules/fire/morale.h"
#include "rules/fire/smoke.h"
#include "rules/movement/transport.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Works out what an explosion does to units and to ground. ApplyShellBurst fills one Burst with
// kill value, warhead and radius, walks the unit table and passes units within reach to the soft
// or the hard routine, which rolls for a strike and then lets cover cancel it. ApplyImpactToHex
// chooses between smoke, fire, terrain blast and collapse, while BlastHexTerrain drops bridges or
// places rubble. The two sides meet in the hex flags: rubble sets HEX_HOLE and ruins HEX_ROUGH,
// which later bursts read as cover. gClusterBurst must be set before a call, as it changes radius,
// warhead and rolls.
constexpr int kFireTileBase = 8020; // page 32, frames from 20
constexpr int kCollapseSound = 47;
constexpr int kCollapseSprite = 1500;
constexpr int kRailOffset = 8250;
// Ends the loop in DropUnitsOffBridge even if UnitAtHex keeps answering with a unit for the hex.
constexpr int kMaxBridgePasses = 1000;
constexpr int kClusterWarhead = 6;
constexpr int kMaxBlastRadius = 3;
constexpr int kJungleZone = 3;

// Both unit routines test this group before kLightCover, so a hex with flags from both counts as
// heavy ground alone.
constexpr uint32_t kHeavyGround = HEX_ROUGH | HEX_BUILDING | HEX_WATER | HEX_IMPASSABLE;
constexpr uint32_t kLightCover = HEX_TREES | HEX_WOOD_BUILDING | HEX_HOLE | HEX_HEDGEROW;
constexpr uint32_t kSoftGround =
    HEX_MUD | HEX_SWAMP | HEX_WATER | HEX_SNOWDRIFTS | HEX_STREAM | HEX_SOFT_SAND | HEX_VOLCANIC_SAND;

// Crater and rubble icons by kind and stage, before the page offset of the kind.
constexpr int kRubbleIcons[6][6] = {
    {1220, 1221, 1222, 1223, 1224, 1225}, {1212, 1213, 1231, 1214, 1215, 1232},
    {1226, 1227, 1228, 1226, 1227, 1228}, {1216, 1217, 1229, 1218, 1219, 1230},
    {1290, 1291, 1293, 1290, 1292, 1294}, {1298, 1299, 1301, 1298, 1300, 1302},
};

// A higher threshold makes success rarer. With rolls of 0 to 98, Chance(99, 50) succeeds on 51 to
// 98, 48 times in 99; a negative threshold succeeds every time.
bool Chance(int n, int above) {
    return RandomBelow(n) > above;
}

bool HasFlag(int x, int y, uint32_t bits) {
    return (BlockAt(x, y).flags & bits) != 0;
}

// Used by BlastRoundHex to pass over these classes. It is local to this file; the function of the
// same name in shotsupport.cpp also lists 215, so swapping one for the other changes which units a
// blast can reach.
bool IsFixedWingClass(int cls) {
    switch (cls) {
    case 44:
    case 47:
    case 50:
    case 60:
    case 61:
    case 62:
    case 214:
    case 223:
    case 253:
        return true;
    default:
        return false;
    }
}

// The smoke state, the tile and gShowSmoke are set together, so the fire has a picture and the
// smoke layer is switched on. n limits how many frames from the base the random tile may come
// from.
void SetHexBurning(int x, int y, int n) {
    BlockAt(x, y).smoke = SMOKE_BURNING;
    SmokeTileAt(x, y) = static_cast<int16_t>(kFireTileBase + RandomBelow(n));
    gShowSmoke = 1;
}

// The cursor goes to the hex first so that KeepCursorInView can bring it into view before the
// animation plays there.
void ShowCollapseAt(int x, int y) {
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    KeepCursorInView();
    gFireSound = kCollapseSound;
    AnimateWeaponFire(x, y, x, y, 1, kCollapseSprite, -1);
}

void DrawBlastCircle(int x, int y, int radius) {
    if (!gShowBlastCircles) return;
    const bool winter = gScenario.climate == 2 && gScenario.zone != kJungleZone;
    DrawCircleAroundHex(x, y, radius, winter ? 13 : 11);
    RefreshScreenForPane(5);
    DelayMs(1000);
}

// A hidden unit gets no circle, since drawing one would give its hex away on screen.
void MarkAffected(int unit) {
    if (!gShowBlastCircles || gLoc[unit].hidden) return;
    DrawCircleAroundHex(gLoc[unit].x, gLoc[unit].y, 0, 14);
    RefreshScreenForPane(5);
    WaitMessageDelay();
}

// The context of one burst that the unit loop shares.
struct Burst {
    // firer is -1 when no unit in use fired, and target is 1001 when the caller passed a negative
    // one. kind is the ammunition kind, wclass the weapon class.
    int x, y, target, firer, weapon, kind;
    // K is the kill value after ground and order losses, E the suppression given at once in the
    // burst hex, W the warhead and R the radius in hexes.
    int K, E, W, R, wclass;
    bool area, cluster, airFirer;
};

// Step 3 and 4: the burst radius by warhead, weapon and firer.
int BurstRadius(const Burst& b, const WeaponRec& w, const UnitRec* firer) {
    // Warhead sets the base radius: below 4 gives 0 unless clustered, 4 to 7 gives 1, and 8 or
    // more gives at least 2. A radius of 3 needs warhead plus roll to reach 72, so a warhead of 68
    // gets it only on a roll of 4.
    int r = (b.W + RandomBelow(5)) / 24;
    r = std::max(r, 1);
    if (r < 2 && b.W >= 8) r = 2;
    if (b.W < 4 && !gClusterBurst) r = 0;
    if (gClusterBurst) {
        r = std::max(r, 1);
        if (b.airFirer) r = std::max(r, 2);
    }
    if (firer && firer->target == ORDER_CLUSTER) r = std::min(r, 2);
    const int c = b.wclass;
    // These classes lose their radius after the cluster minimum was applied, so the order of the
    // steps matters: moved above it, a cluster burst would give them a radius again.
    if (c == 12 || c == 13 || c == 20 || c == 21 || c == 27) r = 0;
    if (b.kind == AMMO_HEAT) {
        if (c != 26)
            r = 0;
        else if (r > 1)
            r = b.W < 6 ? 1 : 2;
    }
    // A few rounds left with radius 0 get 1 back, but only when the firer is more than one hex
    // away, so that the wider burst does not reach the firer's own hex.
    if (r == 0 && firer && HexDistance(b.x, b.y, gLoc[b.firer].x, gLoc[b.firer].y) > 1) {
        const int fc = firer->unitClass;
        const bool rifleFirer = fc == 0 || fc == 4 || fc == 144 || fc == 149 || fc == 176 || fc == 177 ||
                                fc == 193 || fc == 194 || fc == 254;
        const bool heavyRound =
            c == 3 && (b.W == 2 || b.W == 3) &&
            ((w.maxRange > 20 && w.accuracy > 10 && w.kill[AMMO_HE] > 9 && b.kind == AMMO_HE) || fc == 7);
        if ((rifleFirer && c == 3 && b.W == 1) || heavyRound || (b.K > 7 && (c == 4 || c == 19) && b.W > 1) ||
            (b.K > 7 && c == 11))
            r = 1;
    }
    return r;
}

// Soft units: whether the burst strikes, and with what kill value and suppression.
void BurstOnSoftUnit(const Burst& b, int i, int d, int S) {
    UnitRec& u = gUnit[i];
    const LocRec& loc = gLoc[i];
    // Suppression here falls before any strike roll, so even a unit that is missed feels the
    // burst. Class 18 and cluster bursts add to it rather than replace it.
    SuppressIfReady(i, b.area ? 2 : 5);
    if (b.wclass == 18) SuppressIfReady(i, 10);
    if (gClusterBurst) SuppressIfReady(i, 25);
    bool struck;
    if (d == 0)
        struck = Chance(99, 50) || Chance(99, 80);
    else if (d == 1)
        struck = Chance(99, 66) || Chance(99, 80);
    else if (d == 2)
        struck = Chance(99, 75) || Chance(99, 80);
    else
        struck = Chance(99, 80);
    const int cat = UnitCategory(i);
    const bool foot = cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT;
    if (struck && b.wclass == 1 && b.K < 4 && Chance(99, 30)) struck = false;
    // Foot units caught moving get a second chance to be struck, better the farther they went:
    // after 6 hexes the threshold is 60, so rolls of 61 to 98 strike.
    if (!struck && foot && u.hexesMoved > 2 && Chance(99, 66 - u.hexesMoved)) struck = true;
    if (!struck && gClusterBurst && b.airFirer && d == 1) struck = Chance(99, 50) || Chance(99, 80);
    if (!struck && u.isVehicle && !u.isAir && !u.dugIn && d <= 1 && Chance(99, 70)) struck = true;
    // From here on the strike can only be cancelled, never granted, so a new rule that adds
    // strikes belongs above this line.
    if (struck && b.area && Chance(99, 40)) struck = false;
    if (u.airState == 1) struck = false;
    int f = b.K;
    const int x = loc.x, y = loc.y;
    // Cover effects multiply with whole-number division. A kill value of 9 drops to 5 for a foot
    // unit that stayed still, and to 1 if it is also dug in.
    if (struck && foot && u.hexesMoved == 0) {
        f = f * 66 / 100;
        if (Chance(99, 50) || (d > 1 && !gClusterBurst && Chance(99, 33))) struck = false;
    }
    if (struck && u.dugIn) {
        f = f * 33 / 100;
        S /= 2;
        if (Chance(99, 33) || (d > 1 && !gClusterBurst && Chance(99, 33))) struck = false;
    }
    if (struck && HasFlag(x, y, kHeavyGround)) {
        S = S * 75 / 100;
        f = f * 66 / 100;
        if (Chance(99, 66)) struck = false;
    } else if (struck && HasFlag(x, y, kLightCover)) {
        S = S * 85 / 100;
        f = f * 85 / 100;
        if (Chance(99, 75)) struck = false;
    }
    if (struck && d > 1 && Chance(99, 50)) {
        S = S * 33 / 100;
        f = f * 33 / 100;
    }
    // When the round was aimed at an aircraft, units higher than 1 escape its splinters, and units
    // at height 1 escape on rolls above 33.
    if (struck && IsUnitSlot(b.target) && gUnit[b.target].isAir && loc.height >= 1) {
        if (loc.height > 1 || Chance(99, 33)) struck = false;
    }
    if (b.kind == AMMO_HEAT && b.wclass != 26) struck = false;
    if (!struck) {
        // A miss still suppresses by half of S, at least 1. S may already have been lowered by the
        // cover steps above.
        SuppressIfReady(i, S <= 1 ? 1 : S / 2);
        return;
    }
    // The floors come after all the cover losses. With S at 10, digging in gives 5 and heavy
    // ground 3, which is lifted to 4 here.
    S = std::max(S, 4);
    f = std::max(f, 1);
    const int w = std::max(d > 2 ? b.W / 2 : b.W, 1);
    SuppressIfReady(i, S);
    // Low morale adds suppression. The roll runs past 100, so a unit with morale 100 can still
    // fail, on 101 to 124.
    if (RandomBelow(125) > u.morale) ApplySuppression(i, 2);
    MarkAffected(i);
    ApplySoftHit(i, f, w, 0, b.firer);
}

// Hard and air units.
void BurstOnHardUnit(const Burst& b, int i, int d, int S) {
    UnitRec& u = gUnit[i];
    const LocRec& loc = gLoc[i];
    SuppressIfReady(i, 2);
    if (b.wclass == 18) SuppressIfReady(i, 25);
    if (gClusterBurst) SuppressIfReady(i, 15);
    const int z = u.size;
    bool struck = false;
    // Size lowers the threshold, so bigger units are struck more often: at distance 0, size 5
    // needs a roll above 25. A second roll against 75 less size follows for any distance,
    // including 3, which has no first roll.
    if (d == 0)
        struck = Chance(99, 30 - z);
    else if (d == 1)
        struck = Chance(99, 50 - z);
    else if (d == 2)
        struck = Chance(99, 66 - z);
    if (!struck) struck = Chance(99, 75 - z);
    if (!struck && gClusterBurst && b.R == 1 && b.airFirer) struck = Chance(99, 40) || Chance(99, 70);
    if (struck && b.area && Chance(99, 40)) struck = false;
    const int x = loc.x, y = loc.y;
    if (struck && u.dugIn) {
        S /= 2;
        if (Chance(99, 33) || (d > 1 && !gClusterBurst && Chance(99, 33))) struck = false;
    }
    if (struck && HasFlag(x, y, kHeavyGround)) {
        S = S * 50 / 100;
        if (Chance(99, 66)) struck = false;
    } else if (struck && HasFlag(x, y, kLightCover)) {
        S = S * 85 / 100;
        if (Chance(99, 80)) struck = false;
    }
    // Splinters of an ordinary HE round lose force with distance: a strike is cancelled on rolls
    // below 25 at distance 1 and below 50 beyond it.
    if (struck && b.kind == AMMO_HE && !gClusterBurst && d >= 1) {
        if (RandomBelow(99) < (d == 1 ? 25 : 50)) struck = false;
    }
    if (struck && b.wclass == 18 && d > 1 && Chance(99, b.W + z)) struck = false;
    if (struck && u.isAir && loc.height >= 1) {
        if (loc.height > 1) {
            struck = false;
        } else {
            const int armour = IsUnitSlot(b.target) ? gUnit[b.target].armour[LOC_SIDE_HULL][AMMO_HE] : 0;
            const int moved = IsUnitSlot(b.target) ? gUnit[b.target].hexesMoved : 0;
            struck = 5 * armour + RandomBelow(5 * moved + 30) <= 10;
        }
    }
    if (u.airState == 1) struck = false;
    if (!struck) {
        SuppressIfReady(i, 1);
        // Passengers may be shaken out of a carrier that was missed, unless it is an APC. The
        // struck case below passes K, W and the firer in the last three places; here they are a
        // fixed 4, 2 and no firer.
        if (!u.isApc && u.passenger >= 0 && Chance(99, 70)) EjectPassengers(i, 0, 4, 2, -1);
        return;
    }
    S = std::max(S, 2);
    // The full S applies only when ApplyShellBurst cleared gSplinterBurst, that is for a unit in
    // the burst hex of a round that is not a cluster burst. Others get 1.
    SuppressIfReady(i, gSplinterBurst ? 1 : S);
    if (RandomBelow(100) > u.morale) ApplySuppression(i, 2);
    MarkAffected(i);
    // HEAT and class 26 stop at suppression and the marker here, with no armour hit, though
    // passengers below are still exposed.
    if (b.kind != AMMO_HEAT && b.wclass != 26) ResolveArmourHit(i, b.weapon, 99, b.kind, b.firer, -1);
    if (!u.isApc && u.passenger >= 0) EjectPassengers(i, 0, b.K, b.W, b.firer);
}

} // namespace

void ApplyShellBurst(int x, int y, int target, int firer, int weapon, int ammoKind) {
    if (!IsWeaponSlot(weapon) || ammoKind < AMMO_HE || ammoKind > AMMO_HEAT || !IsStoreHex(x, y)) return;
    const WeaponRec& w = gWeapon[weapon];
    // AP bursts only as part of a cluster; SABOT and class 15 do not burst at all.
    if (ammoKind == AMMO_SABOT || (ammoKind == AMMO_AP && !gClusterBurst) || w.weaponClass == 15) return;
    const UnitRec* fu = IsUnitSlot(firer) && gUnit[firer].inUse ? &gUnit[firer] : nullptr;
    Burst b{};
    b.x = x;
    b.y = y;
    b.target = target < 0 ? 1001 : target;
    b.firer = fu ? firer : -1;
    b.weapon = weapon;
    b.kind = ammoKind;
    b.wclass = w.weaponClass;
    b.area = gCommandedFire || (fu && fu->target == ORDER_AREA_FIRE);
    b.cluster = gClusterBurst || (fu && fu->target == ORDER_CLUSTER);
    b.airFirer = fu && fu->isAir;
    b.W = gClusterBurst ? kClusterWarhead : w.warhead;
    int K;
    if (ammoKind == AMMO_HEAT)
        K = w.weaponClass == 26 ? w.kill[AMMO_HE] - 1 : w.kill[AMMO_HE] * 666 / 1000;
    else
        K = w.kill[ammoKind];
    K = std::max(K, 1);
    // Soft ground and area fire both take from the kill value, which then stays at 1 or more. An
    // HE value of 12 on mud under area fire gives 12 - 2 - 1 = 9, so S is 2.
    if (ammoKind == AMMO_HE && !gClusterBurst && HasFlag(x, y, kSoftGround)) K -= 2;
    if (b.area) K -= 1;
    b.K = std::max(K, 1);
    b.E = b.area ? 1 : std::max(b.K / 2, 1);
    // K, W, kind, class and airFirer must be filled in before this call, because BurstRadius reads
    // them from b.
    b.R = BurstRadius(b, w, fu);
    // A ground firer inside its own burst shrinks the radius by one hex, once. Cluster bursts and
    // aircraft keep theirs.
    if (b.target <= 1001 && !gClusterBurst && fu && !fu->isAir &&
        HexDistance(x, y, gLoc[firer].x, gLoc[firer].y) <= b.R)
        b.R = std::max(b.R - 1, 0);
    if (b.R > 0) DrawBlastCircle(x, y, b.R);
    const int firerTarget = fu ? fu->target : -1;
    const int n = UnitLoopCount();
    for (int i = 0; i < n; ++i) {
        // Set again for every unit before any skip, because the burst-hex case clears it for one
        // unit only.
        gSplinterBurst = 1;
        const UnitRec& u = gUnit[i];
        const LocRec& loc = gLoc[i];
        // The aimed-at unit, the firer and the firer's current target are left out, so this loop
        // does not hit them with splinters. Carried units are skipped too; BurstOnHardUnit exposes
        // them through their carrier.
        if (i == firerTarget || i == b.target || i == b.firer || u.offMapNow || u.reinforceTurn != 0 ||
            u.carrier >= 0 || loc.x < 0 || loc.y < 0 || !u.inUse)
            continue;
        int d;
        if (loc.x == x && loc.y == y && !gClusterBurst) {
            // Given before the area-fire roll, so a unit in the burst hex is suppressed even when
            // that roll then spares it.
            SuppressIfReady(i, b.E);
            gSplinterBurst = 0;
            d = 0;
            if (b.area && Chance(99, 50)) {
                gSplinterBurst = 1;
                continue;
            }
        } else {
            d = HexDistance(loc.x, loc.y, x, y);
            if (d > b.R) continue;
            if (b.area && Chance(99, 50)) continue;
        }
        if (u.status >= UNIT_ABANDONED) continue;
        const int S = std::max(b.K / 4, 1);
        // Soft units are tried at any distance inside the radius; hard and air units at distance 3
        // only under a cluster burst or cluster order.
        if (IsSoftTarget(i) && !u.isAir)
            BurstOnSoftUnit(b, i, d, S);
        else if (d <= 2 || b.cluster)
            BurstOnHardUnit(b, i, d, S);
    }
    // Cleared at the end so that the splinter setting does not leak into later hits.
    gSplinterBurst = 0;
}

void BlastRoundHex(int x, int y, int source) {
    DrawBlastCircle(x, y, kMaxBlastRadius);
    const int n = UnitLoopCount();
    for (int i = 0; i < n; ++i) {
        const UnitRec& u = gUnit[i];
        if (i == source || !u.inUse || u.status >= UNIT_ABANDONED || gLoc[i].x < 0 || gLoc[i].y < 0) continue;
        if (IsFixedWingClass(u.unitClass)) continue;
        // A unit in the blast hex itself counts as one hex away, so it gets the strongest effect
        // instead of falling through to 0.
        const int f = std::max(HexDistance(gLoc[i].x, gLoc[i].y, x, y), 1);
        if (f > kMaxBlastRadius) continue;
        const int o = f == 1 ? 4 : (f == 2 ? 1 : 0);
        if (IsSoftTarget(i)) {
            if (!Chance(99, 33)) continue;
            ApplySuppression(i, o);
            RefreshScreenForPane(5);
            // Soft units are hit only within one hex and merely suppressed beyond it, while the
            // hard branch resolves an armour hit out to the full radius.
            if (f == 1) {
                MarkAffected(i);
                ApplySoftHit(i, BLAST_KILL, BLAST_WARHEAD, 0, source);
            }
        } else if (Chance(99, 66)) {
            ApplySuppression(i, o / 2);
            MarkAffected(i);
            ResolveArmourHit(i, BLAST_WEAPON, 99, AMMO_HE, source, -1);
        }
    }
}

namespace {

// One building hex falls: smoke and rubble, the road layer takes the ruin's paved word, the
// people inside are hit, and the hex turns to rough ground.
void FellBuilding(int x, int y, int smoke, int rubbleWarhead) {
    // BlastHexTerrain must run before the building flags are cleared, since PlaceRubble reads them
    // to choose the ruin icon.
    AddSmokeToHex(x, y, smoke);
    BlastHexTerrain(x, y, rubbleWarhead);
    // Once the road layer holds the ruin tile, CanFall answers false, so the same hex cannot fall
    // twice.
    RoadAt(x, y) = PavedAt(x, y);
    InflictHexCasualties(x, y, 3);
    BlockRec& hex = BlockAt(x, y);
    if (hex.flags & HEX_BUILDING)
        hex.flags &= ~HEX_BUILDING;
    else
        hex.flags &= ~HEX_WOOD_BUILDING;
    hex.flags |= HEX_ROUGH;
    ShowCollapseAt(x, y);
}

// A building can fall only where a ruin tile waits in the paved layer and no road runs.
bool CanFall(int x, int y) {
    return PavedAt(x, y) != -1 && RoadAt(x, y) == -1;
}

} // namespace

// Makes one pass over the six neighbours and does not spread further from those that fall. A
// warhead of 30 gives each a 30 in 100 roll, made before the building test, so reordering the
// checks changes the run of random numbers.
void CollapseNeighbourBuildings(int x, int y, int warhead) {
    if (warhead < 5) return;
    for (int dir = 0; dir < 6; ++dir) {
        int nx = x, ny = y;
        StepHex(dir, 1, nx, ny);
        if (!IsStoreHex(nx, ny) || nx >= gMaxX || ny >= gMaxY || IsOffMapHex(nx, ny)) continue;
        if (RandomBelow(100) >= warhead) continue;
        if (!HasFlag(nx, ny, HEX_BUILDING | HEX_WOOD_BUILDING) || !CanFall(nx, ny)) continue;
        FellBuilding(nx, ny, 40, -1);
    }
}

void ApplyImpactToHex(int x, int y, int weapon, int forceBlast) {
    // r is the range of the fire rolls below, so a larger r means fewer fires.
    int r = gScenario.climate == 2 ? 250 : 150;
    if (gScenario.zone == kJungleZone) r += 30;
    if (!IsStoreHex(x, y) || x >= gMaxX || y >= gMaxY || IsOffMapHex(x, y) || gClusterBurst) return;
    int cls, warhead;
    bool large = false, bomb = false;
    if (weapon == 999) {
        BlastHexTerrain(x, y, 50);
        cls = 9;
        warhead = 50;
        large = true;
    } else if (weapon == 888) {
        BlastHexTerrain(x, y, 30);
        cls = 11;
        warhead = 30;
    } else if (IsWeaponSlot(weapon)) {
        const WeaponRec& w = gWeapon[weapon];
        cls = w.weaponClass;
        warhead = w.warhead;
        if (cls == 12) return;
        bomb = cls == 11 && warhead > 5 && w.maxRange < 2 && w.kill[AMMO_HE] > 9;
    } else {
        return;
    }
    if (cls == 8 || cls == 9 || cls == 18) {
        // h is the chance of fire rather than smoke. Warhead 50 on a stone building gives 60 + 5 =
        // 65, so rolls of 0 to 65 set the hex burning.
        int h = warhead <= 12 ? 10 : (warhead <= 40 ? 30 : 60);
        if (HasFlag(x, y, HEX_BUILDING)) h += 5;
        if (HasFlag(x, y, HEX_WOOD_BUILDING)) h += 10;
        if (HasFlag(x, y, HEX_TREES)) h += 10;
        if (h < RandomBelow(100))
            AddSmokeToHex(x, y, 15);
        else
            SetHexBurning(x, y, 10);
        gShowSmoke = 1;
        return;
    }
    if (forceBlast == 1 || bomb) BlastHexTerrain(x, y, warhead);
    // The terrain blast comes first, so a road hex can still be cratered or lose its bridge, but
    // it does not go on to burn or collapse.
    if (HasFlag(x, y, HEX_SECONDARY_ROAD | HEX_PAVED_ROAD) && weapon > 0 && !large) return;
    if (warhead < 2) return;
    // With r at 150, warhead 20 lights a stone building 20 times in 190 and trees or a wooden
    // building 20 times in 150. A fire ends the impact, so the same round does not also bring the
    // building down.
    if ((HasFlag(x, y, HEX_BUILDING) && RandomBelow(r + 40) < warhead) ||
        (HasFlag(x, y, HEX_TREES) && RandomBelow(r) < warhead) ||
        (HasFlag(x, y, HEX_WOOD_BUILDING) && RandomBelow(r) < warhead) || large) {
        SetHexBurning(x, y, 36);
        return;
    }
    if (warhead < 5) return;
    bool falls = false;
    int smoke = 40;
    // Warhead 30 fells a stone building 30 times in 150 and a wooden one 30 times in 90.
    // Neighbours get their rolls below whether or not this hex falls.
    if (HasFlag(x, y, HEX_BUILDING) && RandomBelow(150) < warhead)
        falls = true;
    else if (HasFlag(x, y, HEX_WOOD_BUILDING) && RandomBelow(90) < warhead) {
        falls = true;
        smoke = 20;
    }
    if (falls && CanFall(x, y)) {
        FellBuilding(x, y, smoke, 99);
        WaitMessageDelay();
    }
    CollapseNeighbourBuildings(x, y, warhead);
}

namespace {

// The chance in 100 (at or below it) that a blast of the warhead leaves the terrain as it is.
int TerrainSparedChance(int warhead) {
    if (warhead <= 6) return 80;
    // Falls by 10 a step, so warhead 9 gives 50. The caller spares the terrain on rolls of 0 to
    // 50, which is 51 in 100.
    if (warhead <= 11) return 80 - 10 * (warhead - 6);
    if (warhead <= 23) return 20;
    if (warhead <= 47) return 10;
    return 1;
}

// Tiles of both line layers in [RailTileId(from), RailTileId(to)) (+ the rail offset) move by
// shift: the broken bridge pieces follow the whole ones on the tile page.
void ShiftBridgeTiles(int x, int y, int from, int to, int shift, bool rail) {
    const int lo = RailTileId(from) + (rail ? kRailOffset : 0);
    const int hi = RailTileId(to) + (rail ? kRailOffset : 0);
    for (int16_t* tile : {&RoadAt(x, y), &PavedAt(x, y)})
        if (*tile >= lo && *tile < hi) *tile = static_cast<int16_t>(*tile + shift);
}

// What is left of a hex whose bridge fell: its water, or with none its other flags.
void KeepWaterFlags(int x, int y, bool woodRule) {
    BlockRec& hex = BlockAt(x, y);
    // Terrain 40 becomes water whatever its flags say; otherwise the first match of stream, swamp
    // and water replaces all the other flags.
    if (TerIdAt(x, y) == 40) {
        hex.flags = HEX_WATER;
        return;
    }
    for (uint32_t bit : {HEX_STREAM, HEX_SWAMP, HEX_WATER}) {
        if (hex.flags & bit) {
            hex.flags = bit;
            return;
        }
    }
    if (woodRule && TerIdAt(x, y) == 431) hex.flags = 0;
}

// Takes the rail off a falling bridge hex; answers whether it carried one.
bool ClearRails(BlockRec& hex) {
    // Read before the flags are cleared, because ShiftBridgeTiles needs the answer to pick the
    // rail tiles.
    const bool rail = (hex.flags & (HEX_RAILWAY | HEX_TRAMLINES)) != 0;
    hex.flags &= ~(HEX_RAILWAY | HEX_TRAMLINES);
    return rail;
}

// The fall of a bridge: every unit on it goes down with it.
void DropUnitsOffBridge(int x, int y) {
    const bool battle = gScenario.turn != 0 && !gInEditor;
    if (battle) ShowCollapseAt(x, y);
    for (int pass = 0; pass < kMaxBridgePasses; ++pass) {
        // RemoveLoc takes the unit off the hex, so the next search finds the next unit until none
        // is left.
        const int unit = UnitAtHex(x, y);
        if (!IsUnitSlot(unit)) break;
        RemoveLoc(unit);
        DestroyUnit(unit, 1, -1);
        if (!battle) continue;
        ClearMessagePanel();
        gTextBackground = -1;
        gCurrentPane = PANE_MESSAGE;
        gTextColour = 14;
        PrintTextAt(14, 4, "%.15s Destroyed ****", gUnit[unit].name);
        RefreshScreen();
        WaitMessageDelay();
    }
    if (battle) WaitMessageDelay();
    gTextColour = 10;
}

// A crater or rubble object on the hex: the one already there grows a stage, else a new one.
void PlaceRubble(int x, int y, int warhead) {
    if (HasFlag(x, y, HEX_WATER | HEX_STREAM)) return;
    int slot = -1;
    // A crater already on the hex is looked for before a free slot, so a hex does not collect
    // several. With no free slot nothing is placed.
    for (int n = LOC_CRATER_BASE; n < MAX_LOCS && slot < 0; ++n)
        if (gLoc[n].x == x && gLoc[n].y == y) slot = n;
    for (int n = LOC_CRATER_BASE; n < MAX_LOCS && slot < 0; ++n)
        if (gLoc[n].x < 0) slot = n;
    if (slot < 0) return;
    LocRec& loc = gLoc[slot];
    if (loc.x != x || loc.y != y) {
        PlaceLoc(slot, x, y);
        // Crater slots reuse unit fields: side holds the next stage and turretFacing the kind,
        // with -1 meaning not chosen yet.
        loc.side = -1;
        loc.turretFacing = -1;
    }
    int kind = loc.turretFacing;
    if (kind < 0 || kind > 5) {
        if (warhead < 9 || HasFlag(x, y, HEX_TREES | HEX_BUILDING | HEX_WOOD_BUILDING)) {
            kind = RandomBelow(2) == 0 ? 2 : 0;
            if (HasFlag(x, y, HEX_BUILDING))
                kind = 5;
            else if (HasFlag(x, y, HEX_WOOD_BUILDING))
                kind = 4;
        } else {
            kind = RandomBelow(2) == 0 ? 3 : 1;
        }
    }
    int stage = loc.side;
    // Stages run 0 to 2 or 3 to 5, and 2 and 5 are final. Warhead 99 jumps straight to 5.
    if (stage > 5 || warhead == 99)
        stage = 5;
    else if (stage < 0)
        stage = RandomBelow(2) == 0 ? 3 : 0;
    loc.turretFacing = static_cast<int16_t>(kind);
    loc.icon = static_cast<int16_t>(kRubbleIcons[kind][stage] + (kind <= 3 ? 188 : 158));
    loc.facing = 5;
    loc.icon2 = -1;
    loc.hidden = 0;
    BlockAt(x, y).flags |= HEX_HOLE;
    // The icon shows the current stage while the next one is stored: a new crater at stage 0
    // stores 1, the next hit shows 1 and stores 2, and from then on it stays at 2.
    loc.side = static_cast<int16_t>(stage == 2 || stage == 5 ? stage : stage + 1);
    if ((kind == 4 || kind == 5) && (stage == 2 || stage == 5) && RandomBelow(99) >= 26)
        loc.icon = static_cast<int16_t>((kind == 5 ? 1460 : 1452) + RandomBelow(4));
}

} // namespace

void BlastHexTerrain(int x, int y, int warhead) {
    if (!IsStoreHex(x, y)) return;
    if (warhead != -1) {
        if (warhead < 6 || x >= gMaxX || y >= gMaxY || IsOffMapHex(x, y)) return;
        // The editor skips this roll, so its blasts always get past it. Even warhead 99 is spared
        // on rolls of 0 and 1 in battle.
        if (!gInEditor && RandomBelow(100) <= TerrainSparedChance(warhead)) return;
        BlockRec& hex = BlockAt(x, y);
        if ((hex.flags & HEX_WOOD_BRIDGE) && RandomBelow(10) < 4) {
            hex.flags &= ~HEX_WOOD_BRIDGE;
            ShiftBridgeTiles(x, y, 973, 977, 6, ClearRails(hex));
            KeepWaterFlags(x, y, true);
            DropUnitsOffBridge(x, y);
            // A fallen bridge ends the blast, so no rubble is placed on its hex.
            return;
        }
        if ((hex.flags & HEX_STONE_BRIDGE) && warhead > 7 && RandomBelow(10) < 2) {
            hex.flags &= ~HEX_STONE_BRIDGE;
            const bool rail = ClearRails(hex);
            ShiftBridgeTiles(x, y, 1025, 1029, 6, rail);
            ShiftBridgeTiles(x, y, 1029, 1032, 8, rail);
            KeepWaterFlags(x, y, false);
            DropUnitsOffBridge(x, y);
            return;
        }
    }
    PlaceRubble(x, y, warhead);
}
