// Choosing the hex a hit unit pulls back to: its home edge, the ground and obstacles of each
// neighbour, the units around it, and enemies close enough to cut it off.
#include "rules/fire/pullback.h"

#include <cstdlib>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "rules/movement/movementcosts.h"

namespace {

// Picks the direction in which a hit unit falls back by scoring its six neighbouring hexes.
// ChooseRetreatDirection starts from the home direction, takes a score from ScoreRetreatHex where
// the ground can be entered, and deducts for enemies standing there. Map edges and then enemies in
// close contact can override the best score. The unit records are only read here, but random draws
// mean that two calls for the same unit may differ.
constexpr int kCrewClass = 54;
constexpr int kNoWayOut = 99;

bool IsStanding(const UnitRec& u) {
    return u.inUse && (u.status == UNIT_READY || u.status == UNIT_PINNED);
}

// The direction of the unit's own map edge along its row.
int HomeDirection(int unit) {
    const UnitRec& u = gUnit[unit];
    const int side = u.side == 1 ? 1 : 0;
    const int edgeX = gScenario.mapEdge[side] == 1 ? 160 : 0;
    return HexDirection(nullptr, gLoc[unit].x, gLoc[unit].y, edgeX, gLoc[unit].y);
}

bool NearMapSide(int x) {
    return x <= 5 || x >= gMaxX - 5;
}

// Enemies that can hold the unit in close combat: standing, on the ground and not crews.
int CountContactEnemies(int x, int y, int side) {
    int n = 0;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& e = gUnit[j];
        if (!IsStanding(e) || e.side == side || e.isAir || e.unitClass == kCrewClass) continue;
        if (gLoc[j].x == x && gLoc[j].y == y) ++n;
    }
    return n;
}

} // namespace

// Counts aircraft and crews as well, unlike CountContactEnemies, so a hex can be penalised for
// enemies that could not hold the unit in contact.
int CountEnemiesInHex(int x, int y, int side) {
    int n = 0;
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& e = gUnit[j];
        if (IsStanding(e) && e.side != side && gLoc[j].x == x && gLoc[j].y == y) ++n;
    }
    return n;
}

int ScoreRetreatHex(int unit, int direction) {
    if (unit < 0 || unit >= UnitLoopCount()) return -2;
    const UnitRec& u = gUnit[unit];
    const int ux = gLoc[unit].x, uy = gLoc[unit].y;
    if (!IsStoreHex(ux, uy)) return -2;
    // The home direction starts at 21 and each hexside away from it costs 3: with home 0,
    // direction 1 starts at 18 and direction 3 at 12.
    int s = 21 - 3 * std::abs(WrapDifference(HomeDirection(unit), direction, 6));
    int nx = ux, ny = uy;
    StepHex(direction, 1, nx, ny);
    if (IsOffMapHex(nx, ny)) return -2;
    if (!u.isAir) {
        // Mines and wire close the hex only on a high draw, so the same hex may be open on the
        // next call. No draw is made where there is no obstacle.
        if (MineDetectAt(nx, ny) && RandomBelow(99) > 66) return -2;
        if (DragonAt(nx, ny) && u.isVehicle) return -2;
        if (WireAt(nx, ny) && RandomBelow(99) > 66) return -2;
        const int count = UnitLoopCount();
        for (int j = 0; j < count; ++j) {
            const UnitRec& v = gUnit[j];
            const LocRec& at = gLoc[j];
            if (j == unit || !IsStanding(v) || IsOffMapHex(at.x, at.y)) continue;
            // Neighbours are counted around the unit's present hex, so this deduction is the same
            // for each direction. One adjacent enemy takes a foot unit from 21 to -9, which is
            // returned as closed, while a vehicle keeps 16.
            if (HexDistance(ux, uy, at.x, at.y) != 1) continue;
            if (v.side != u.side)
                s -= u.isVehicle ? 5 : 30;
            else if (!u.isVehicle)
                s -= 2;
        }
    }
    const int f = gFiringUnit;
    if (IsUnitInUse(f) && gUnit[f].side != u.side) {
        const int d = HexDistance(ux, uy, gLoc[f].x, gLoc[f].y);
        if (d < 5 && d <= UnitDistance(f, unit)) s = -1;
    }
    return s >= 0 ? s : -2;
}

int ChooseRetreatDirection(int unit) {
    if (unit < 0 || unit >= UnitLoopCount()) return kNoWayOut;
    const UnitRec& u = gUnit[unit];
    const int ux = gLoc[unit].x, uy = gLoc[unit].y;
    if (!IsStoreHex(ux, uy)) return kNoWayOut;
    const int h = HomeDirection(unit);
    const int away = h == 0 ? 3 : 0;
    // With best at -1, only a score of 0 or more replaces the home direction. On a tie the lower
    // direction number stays.
    int result = h, best = -1;
    for (int j = 0; j < 6; ++j) {
        int nx = ux, ny = uy;
        StepHex(j, 1, nx, ny);
        int score;
        if (IsOffMapHex(nx, ny)) {
            score = j == h && NearMapSide(nx) ? 999 : -3;
        } else {
            if (HexEntryCost(nx, ny, unit, 1) == 19999)
                score = u.moveClass == MOVE_FOOT ? 99 : -2;
            else
                score = ScoreRetreatHex(unit, j);
            // One enemy outweighs the best ordinary score: 21 - 60 = -39, which can't be chosen.
            score -= 60 * CountEnemiesInHex(nx, ny, u.side);
            // Set after the deduction, so the home edge wins even when enemies stand in that hex.
            if (j == h && NearMapSide(nx)) score = 999;
        }
        if (score > best) {
            best = score;
            result = j;
        }
    }
    // A unit doesn't fall back straight away from its home edge; it is sent home instead.
    if (result == away) result = h;
    int fx = ux, fy = uy;
    StepHex(5, 1, fx, fy);
    if ((fx <= 5 && result != h) || fx >= gMaxX - 5) result = h;

    int contact = 0, firstFree = -1;
    for (int j = 0; j < 6; ++j) {
        int nx = ux, ny = uy;
        StepHex(j, 1, nx, ny);
        if (CountContactEnemies(nx, ny, u.side) > 0)
            ++contact;
        else if (firstFree < 0)
            firstFree = j;
    }
    const int here = CountContactEnemies(ux, uy, u.side);
    // Two to four held neighbours are enough, depending on the draw, and then morale decides
    // between no way out and the first free direction. With all six held, morale no longer
    // matters.
    if (contact >= RandomBelow(3) + 2 || contact > 5) {
        if (RandomBelow(120) > u.morale || contact > 5)
            result = kNoWayOut;
        else if (firstFree >= 0)
            result = firstFree;
    }
    if (here > 0 && result != kNoWayOut) {
        // Each enemy in the unit's own hex takes 5 off its chance to break away, which is capped
        // at 90: morale 70 with two enemies leaves 60. A unit already Retreating or Routed must
        // pass a second draw.
        if (std::min(90, u.morale - 5 * here) < RandomBelow(100))
            result = kNoWayOut;
        else if (RandomBelow(99) > 33 && (u.status == UNIT_RETREATING || u.status == UNIT_ROUTED))
            result = kNoWayOut;
    }
    return result;
}
