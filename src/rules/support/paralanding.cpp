// Paratroopers come down at the end of their side's turn: two passes of descent under enemy
// eyes, then each lands, with losses by terrain, weather, unit kind and training; dropped
// vehicles may be damaged or destroyed, and obstacles on the landing hex take their toll.
#include "rules/support/airmissions.h"

#include <algorithm>
#include <cstdio>

#include "data/battlestate.h"
#include "data/emblems.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/destroy.h"
#include "rules/fire/morale.h"
#include "data/weaponclasses.h"
#include "rules/movement/obstacles.h"
#include "rules/movement/spotting.h"
#include "rules/support/airflight.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Carries a side's dropped units from the air to the ground. LandAirborneUnits lowers them in two
// full passes and updates spotting after each step, so the whole drop is exposed before the first
// unit lands; LandOne then settles them one by one. LandOne first lets BringIntoInterior move or
// remove a unit that drifted off, then sets the risk from LandingRisk against a single draw, and
// that pair decides both casualties and vehicle damage. A unit counts as descending while airState
// is 1, and landing or loss clears it.
constexpr int kCrewClass = 54;
constexpr int kAmmoCarrierClass = 56;
constexpr int kHqClass = 55;
constexpr int kWreckIcon = 1483;
constexpr int kBurningWreckIcon = 1467;

// Classes spared the surcharge that LandingRisk adds for unit kind.
bool IsAirborneClass(int c) {
    return IsClassIn(
        c, {96, 97, 98, 99, 100, 101, 229, 141, 142, 184, 143, 144, 207, 209, 123, 175, 124, 173, 149});
}
// Classes whose experience may cut the landing risk by a quarter. Every class of IsAirborneClass
// is here too, plus some that still pay the surcharge there.
bool IsJumpTrainedClass(int c, int men) {
    return IsClassIn(c, {96, 97,  98,  99,  100, 101, 229, 141, 142, 244, 143, 144,
                         45, 235, 242, 249, 184, 207, 209, 123, 173, 149, 175, 124}) ||
           (c == kAmmoCarrierClass && men == 1);
}
// When a landing would kill the last man of one of these classes, LandOne gives him an even chance
// to live.
bool IsLoneSurvivorClass(int c) {
    return IsClassIn(c, {143, 45, 147, 249, 242, 244, 142, 207, 209, 101});
}
bool IsLoneAmmoCarrier(const UnitRec& u) {
    return u.unitClass == kAmmoCarrierClass && u.men == 1;
}

bool IsDescending(int u, int side) {
    const UnitRec& unit = gUnit[u];
    return unit.inUse && unit.airState == 1 && unit.side == side;
}

// Adds up a risk that LandOne compares with a draw of 100; a draw below it means trouble. Terrain
// flags stack, so the sum may pass 100. For example, an airborne infantry unit of 4 men at
// visibility 12 among trees has 5 + 70 = 75, cut to 56 if its training tells, then halved to 28.
int LandingRisk(int u, int x, int y) {
    const UnitRec& unit = gUnit[u];
    const int v = gScenario.visibility;
    int cl = v < 6 ? 30 : (v < 10 ? 15 : 5);
    const int category = gClassCategory[unit.unitClass];
    if (!IsAirborneClass(unit.unitClass)) {
        cl += 15;
        if (category == CAT_INFANTRY_SUPPORT) cl += 5;
        if (category == CAT_GUN) cl += 10;
        if (category == CAT_ARMOUR || category == CAT_CARRIER || category == CAT_SOFT_TRANSPORT)
            cl += IsLoneAmmoCarrier(unit) ? 1 : 20;
    }
    const uint32_t f = BlockAt(x, y).flags;
    if (f & HEX_TRENCH) cl += 15;
    if (f & (HEX_ROUGH | HEX_SWAMP)) cl += 25;
    if (f & HEX_HEDGEROW) cl += 5;
    if (f & HEX_STONE_BRIDGE) cl += 20;
    if (f & (HEX_WOOD_BRIDGE | HEX_STREAM)) cl += 50;
    if (f & (HEX_IMPASSABLE | HEX_TREES)) cl += 70;
    if (f & (HEX_BUILDING | HEX_WOOD_BUILDING)) cl += 70;
    if (f & HEX_SLOPE) cl += 10;
    cl += air_flight::DragonsTeethRisk(x, y);
    // Half the experience is the percent chance of the cut, so experience 80 gives 40 in 100, and
    // 95 is the ceiling.
    if (IsJumpTrainedClass(unit.unitClass, unit.men) &&
        RandomBelow(100) < std::min<int>(unit.experience / 2, 95))
        cl = static_cast<int>(ScaleTrunc(cl, 0.75));
    // This halving comes after the training cut, and both truncate, so swapping them could change
    // the result by a point.
    if ((category == CAT_INFANTRY && unit.men < 5) || unit.unitClass == kHqClass)
        cl = static_cast<int>(ScaleTrunc(cl, 0.5));
    if (cl < 1) cl = 1;
    // Infantry keeps some chance of a clean landing even where the terrain alone would push the
    // risk past 100.
    if (category == CAT_INFANTRY && cl > 85) cl = 85;
    return cl;
}

void Say(const char* text, uint32_t ms) {
    PrintTextAt(12, 4, "%s", text);
    DelayMs(ms);
}

// The interior hex nearest to (x, y), the first of a row-by-row search on a tie; false when the
// map has no interior.
bool FindNearestInteriorHex(int x, int y, int* nx, int* ny) {
    // Minus one means nothing found yet; nx and ny stay untouched if that never changes, so
    // callers must check the result.
    int best = -1;
    for (int j = 1; j <= gMaxY - 2; ++j)
        for (int i = 1; i <= gMaxX - 2; ++i) {
            if (!IsStoreHex(i, j)) continue;
            const int d = HexDistance(x, y, i, j);
            if (best >= 0 && d >= best) continue;
            best = d;
            *nx = i;
            *ny = j;
        }
    return best >= 0;
}

// A unit that came down beyond the interior lands on the nearest interior hex; one with no hex at
// all, or on a map without an interior, is lost with its men. False when it was lost.
bool BringIntoInterior(int u) {
    const LocRec& loc = gLoc[u];
    // Both tests are needed: the hex must exist in the store and also lie within the flight
    // interior.
    if (air_flight::IsFlightInterior(loc.x, loc.y) && IsStoreHex(loc.x, loc.y)) return true;
    int x = 0, y = 0;
    if (IsStoreHex(loc.x, loc.y) && FindNearestInteriorHex(loc.x, loc.y, &x, &y)) {
        PlaceLoc(u, x, y);
        return true;
    }
    // The unit gets its ground icons back and leaves the air state before DestroyUnit, which
    // therefore handles it as a unit on the ground.
    UnitRec& unit = gUnit[u];
    RemoveLoc(u);
    gLoc[u].icon = unit.savedIcon;
    gLoc[u].icon2 = unit.savedIcon2;
    unit.airState = 0;
    unit.isAir = 0;
    unit.savedIcon = 0;
    unit.savedIcon2 = 0;
    DestroyUnit(u, 1, -1);
    return false;
}

void LandOne(int u) {
    // Runs before the position is read, because it may move the unit, or destroy it and leave
    // nothing to land.
    if (!BringIntoInterior(u)) return;
    UnitRec& unit = gUnit[u];
    LocRec& loc = gLoc[u];
    const int x = loc.x, y = loc.y;
    loc.icon = unit.savedIcon;
    loc.icon2 = unit.savedIcon2;
    unit.airState = 0;
    unit.savedIcon = 0;
    unit.savedIcon2 = 0;
    unit.isAir = 0;
    loc.height = 0;
    SetUnitIcon(u);
    CentreViewOnHex(x, y, 0, gViewSide);
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    DrawOverviewMap(gViewSide, 0);
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = 14;
    // These defaults stand when the unit falls in water: r is not below cl, so the vehicle damage
    // further down is skipped.
    int lost = 0, cl = 0, r = 99;
    if (BlockAt(x, y).flags & HEX_WATER) {
        lost = unit.men;
        unit.men = 0;
    } else {
        cl = LandingRisk(u, x, y);
        r = RollDie(100);
        // A carrier down to one man takes no landing loss; the pair is overwritten after the draw
        // has been made.
        if (IsLoneAmmoCarrier(unit)) {
            cl = 0;
            r = 99;
        }
        if (r < cl) {
            // The margin by which the draw missed sets the severity. With risk 70 and a draw of 50
            // the margin is 20 and the loss light; with a draw of 20 it is 50, and a third of the
            // men enters the second die.
            if (cl - r < 35)
                lost = unit.men < 3 ? (RandomBelow(99) >= 80 ? 1 : 0) : RollDie(2);
            else
                lost = RollDie(2) + RandomBelow(static_cast<int16_t>(unit.men / 3));
            // Without this cap the subtraction below could wrap the unsigned count of men.
            lost = std::min<int>(lost, unit.men);
            unit.men = static_cast<uint8_t>(unit.men - lost);
            if (unit.men == 0 && lost > 0 && IsLoneSurvivorClass(unit.unitClass) && RollDie(2) == 1) {
                unit.men = 1;
                --lost;
            }
        }
    }
    // The running total is held at 255, the most its byte can store.
    unit.menLost = static_cast<uint8_t>(std::min(255, unit.menLost + lost));
    if (unit.unitClass == kCrewClass) SuppressIfReady(u, 15);
    char line[64];
    // An abandoned vehicle reports damage instead of casualties, using the same draw and risk as
    // above.
    if (unit.isVehicle && unit.status == UNIT_ABANDONED) {
        if (IsClassIn(unit.unitClass, {123, 175, 124})) cl /= 2;
        if (r < cl) {
            if (RandomBelow(99) <= 75) {
                std::snprintf(line, sizeof line, "%.15s was damaged on landing", unit.name);
                PlaceUnitMarker(u, kWreckIcon, 1);
                unit.speed = 0;
            } else {
                DestroyUnit(u, 1, -1);
                std::snprintf(line, sizeof line, "%.15s was destroyed on landing", unit.name);
            }
            Say(line, 250);
        }
    } else if (lost == 0) {
        std::snprintf(line, sizeof line, "%.15s lands ", unit.name);
        Say(line, 200);
    } else {
        unit.damage = static_cast<uint16_t>(lost);
        std::snprintf(line, sizeof line, "%.15s takes %d casualties on landing", unit.name, lost);
        Say(line, 250);
    }
    SetUnitIcon(u);
    // Abandoned vehicles are left out because they have no crew to lose, and units already
    // destroyed above are not destroyed a second time.
    if (unit.men == 0 && unit.inUse && unit.status != UNIT_ABANDONED && unit.status < UNIT_DESTROYED) {
        DestroyUnit(u, 1, -1);
        if (unit.isVehicle && unit.unitClass != kAmmoCarrierClass) PlaceUnitMarker(u, kBurningWreckIcon, 3);
    }
    // Obstacles act only after the landing is settled. The count of men is read afresh for mines
    // and then wire, so a unit wiped out by one is not hit by the next.
    TriggerDemolitionOnEntry(x, y, u);
    if (MineAt(x, y) && RandomBelow(100) > 51 && unit.men > 0) TriggerMinefield(x, y, u);
    if (WireAt(x, y) && RandomBelow(100) > 25 && unit.men > 0) InflictWireCasualties(80, u);
    RefreshScreen();
    gTextColour = 10;
    WaitMessageDelay();
    UpdateSpotting(u, 1, 0);
}

} // namespace

void LandAirborneUnits(int side) {
    if (!IsSide(side)) return;
    const int count = UnitLoopCount();
    // Each pass keeps four fifths of the height, truncated: 100 becomes 80, then 64.
    for (int pass = 0; pass < 2; ++pass)
        for (int u = 0; u < count; ++u) {
            if (!IsDescending(u, side)) continue;
            gUnit[u].isAir = 1;
            const int h = static_cast<int>(ScaleTrunc(gLoc[u].height, 0.8));
            gLoc[u].height = static_cast<int16_t>(h < 0 ? 0 : h);
            UpdateSpotting(u, 1, 0);
        }
    for (int u = 0; u < count; ++u)
        if (IsDescending(u, side)) LandOne(u);
}
