// The obstacles of a defending computer side, laid from its obstacle points before its units
// deploy: wire lines, two minefield belts across the map (dragon's teeth on a beach), mines on
// the bridges and roads near the middle, mines on and about the objectives and a wandering line.
// Obstacles stay in the interior of the map; wire and a minefield never share a hex; a full
// object range spends nothing and ends the laying; every walk is bounded.
#include "ai/defenderobstacles.h"

#include "ai/deploycommon.h"
#include "data/locations.h"
#include "data/mineban.h"
#include "data/mapsettings.h"
#include "data/hexunits.h"
#include "data/orderstate.h"
#include "rules/movement/pathsearch.h"
#include "data/battlestate.h"

using namespace deploy;

namespace {

// Obstacle records keep their strength in the turretFacing field. An icon of 1491 or a strength
// above 1000 marks wire, while the minefields laid here run from 10 to 40.
constexpr int16_t kWireIcon = 1491;
constexpr int16_t kMinefieldIcon = 1426; // + strength level 0..3
constexpr int16_t kTeethIcon = 1421;     // 1421/1422 a few teeth, 1423/1424 more
constexpr int16_t kWireStrength = 1004;  // or 1005; an obstacle of strength above 1000 is wire
constexpr int kTopStrength = 1000;
constexpr int kStepLimit = 1000;

// ---- Points ----

int16_t& PointsOf(int side) {
    return gMineBuy2[side];
}
void SpendPoints(int side, int n) {
    // A negative n gives points back, as PlaceDefenderObstacles does with what bridges and roads
    // left over. The result is clamped as an int before it is narrowed to 16 bits.
    const int v = PointsOf(side) - n;
    PointsOf(side) = static_cast<int16_t>(Clamp(v, -32768, 32767));
}

// ---- Object slots ----

bool IsOnHex(const LocRec& loc, int x, int y) {
    return loc.x == x && loc.y == y;
}
bool IsFreeSlot(const LocRec& loc) {
    return loc.x < 1 && loc.y < 1;
}
bool IsWireObject(const LocRec& loc) {
    return loc.icon == kWireIcon || loc.turretFacing > kTopStrength;
}
int FindFreeSlot(int first, int last) {
    for (int n = last; n >= first; --n)
        if (IsFreeSlot(gLoc[n])) return n;
    return -1;
}
void SetObjectRecord(int n, int side, int16_t icon, int16_t strength, uint8_t hidden) {
    LocRec& loc = gLoc[n];
    loc.side = static_cast<int16_t>(side);
    loc.facing = 5;
    loc.icon2 = -1;
    loc.icon = icon;
    loc.turretFacing = strength;
    loc.hidden = hidden;
    loc.height = 0;
}

int ObstacleSide() {
    return IsSide(gOrdersSide) ? gOrdersSide : 0;
}

// ---- One call's laying ----

struct Laying {
    int side, edge, back;
    bool beach;
    bool ended; // an object range is full: nothing more is laid
    int laid;   // hexes taken by the belts
    bool any;   // some mine or dragon's teeth was laid in this call
};

bool IsWater(int x, int y) {
    return HasFlag(x, y, HEX_WATER);
}

// A mine (dragon's teeth on a beach map's belts); true when placed.
bool LayObstacle(Laying& lay, int x, int y, bool teeth) {
    const ObstacleResult r = teeth ? PlaceDragonObject(x, y, lay.side) : PlaceMineObject(x, y, lay.side);
    // A refusal costs only this hex, but a full range sets ended, which stops the loops of the
    // belts, bridges, roads, objectives and wandering line.
    if (r == OBSTACLE_RANGE_FULL) lay.ended = true;
    if (r != OBSTACLE_PLACED) return false;
    lay.any = true;
    return true;
}

struct BeltPass {
    bool down;   // the first belt runs down the map from row 1, the second up from row H-2
    bool second; // the belt's second pass
    int col;
};

void LayBeltPass(Laying& lay, const BeltPass& b, int size, bool wide) {
    const int w = MapW(), h = MapH();
    int n = 0;
    // A wide belt of size 60 running down asks for 30 - 0..3 + 2, so 29 to 32 hexes. A narrow pass
    // running down asks for 10 to 12, and its second pass at size 60 adds 8 to 10 more.
    if (wide) {
        n = size / 2 - Draw(4) + (b.down ? 2 : 1);
    } else {
        n = (b.down ? 12 : 11) - Draw(3);
        if (size == 60 && b.second) n += 10 - Draw(3);
    }
    // Both belts share one budget and stay at least one hex under it: with size 20 and 12 laid, n
    // is cut to 7. The caller turns the remainder into bridge and road mines.
    if (n > size - lay.laid - 1) n = size - lay.laid - 1;
    if (n < 0) n = 0;
    // Water is walked around towards the own edge inside these columns.
    const int walkLo = b.down ? 2 : 1, walkHi = b.down ? w - 2 : w - 1;
    int col = b.col;
    int row = b.down ? 1 : h - 2;
    // Running down, the pass ends when the column leaves 2..w-3. Running up, the column is
    // clamped, so towards edge 0 it stays at column 2 and goes over those rows again until n or
    // the step limit runs out.
    for (int steps = 0; n != 0 && col > 1 && col < w - 2 && steps < kStepLimit && !lay.ended; ++steps) {
        int x = col;
        bool refused = false;
        while (IsWater(x, row)) {
            x += lay.back;
            if (x < walkLo || x > walkHi) {
                refused = true;
                break;
            }
        }
        // PlaceDragonObject does not look for wire, so this test is what keeps a beach belt's
        // teeth off it. A skipped hex does not reduce n.
        if (!refused && (UnitsInHex(x, row) != 0 || (IsStoreHex(x, row) && WireAt(x, row) != 0)))
            refused = true;
        if (!refused && LayObstacle(lay, x, row, lay.beach)) {
            --n;
            ++lay.laid;
        }
        if (b.down) {
            if (++row > h - 1) {
                row = 1;
                col += lay.back;
            }
        } else if (--row < 1) {
            row = h - 2;
            col = Clamp(col + lay.back, 2, w - 2);
        }
    }
}

int BeltColumn(const Laying& lay, bool wide) {
    const int w = MapW();
    if (lay.edge == 0) return Share(w, wide ? 0.46 : 0.48) - Draw(Share(w, 0.08)) - 1;
    return Share(w, wide ? 0.54 : 0.52) + Draw(Share(w, 0.08)) + 1;
}

int SecondPassColumn(const Laying& lay) {
    const int w = MapW();
    if (lay.edge == 0) {
        const int c = Share(w, 0.4) - Draw(Share(w, 0.05));
        return c < 2 ? 2 : c;
    }
    const int c = Share(w, 0.6) + Draw(Share(w, 0.05));
    return c > w - 2 ? w - 2 : c;
}

void LayBelts(Laying& lay, int size, bool wide) {
    const int w = MapW();
    for (int belt = 0; belt < 2 && !lay.ended; ++belt) {
        const bool down = belt == 0;
        int col = BeltColumn(lay, wide);
        col = down ? Clamp(col, 3, w - 3) : Clamp(col, 2, w - 2);
        LayBeltPass(lay, BeltPass{down, false, col}, size, wide);
        // A wide belt is laid in one pass; a narrow one gets a second pass from size 40 up. The
        // size tested is the one after the broad river cut, so 40 has become 27 there and gets
        // none.
        if (size >= 40 && !wide && !lay.ended)
            LayBeltPass(lay, BeltPass{down, true, SecondPassColumn(lay)}, size, wide);
    }
}

bool HasBridge(uint32_t f) {
    return (f & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) != 0;
}

// Mines (now and then with dragon's teeth) on the bridges near the middle; n is what is left.
void MineBridges(Laying& lay, int& n) {
    const int w = MapW(), h = MapH();
    const int lo = Share(w, 0.2), hi = Share(w, 0.8);
    int col = 0;
    if (lay.edge == 0) {
        col = Share(w, 0.51) - Draw(Share(w, 0.03));
        if (col < 2) col = 2;
    } else {
        col = Share(w, 0.49) + Draw(Share(w, 0.03));
        if (col > w - 2) col = w - 2;
    }
    int row = 1;
    while (n != 0 && col > lo && col < hi && !lay.ended) {
        const uint32_t f = FlagsAt(col, row);
        if (UnitsInHex(col, row) == 0 && HasBridge(f) && WireAt(col, row) == 0) {
            // Teeth go down only with n above 1, so that the mine after them still has a point;
            // such a bridge can use two of n.
            if (Draw(2) == 1 && n > 1 && LayObstacle(lay, col, row, true)) --n;
            if (LayObstacle(lay, col, row, false)) --n;
        }
        if (++row > h - 2) {
            row = 1;
            col = Clamp(col + lay.back, 1, w - 2);
        }
    }
}

bool RoadTakesMine(uint32_t f) {
    const bool road = (f & (HEX_SECONDARY_ROAD | HEX_PAVED_ROAD)) != 0;
    const bool pavedGround = (f & HEX_PAVED_GROUND) != 0;
    const bool building = (f & (HEX_BUILDING | HEX_WOOD_BUILDING)) != 0;
    if (road && !pavedGround) return true;
    // Paved ground without a building takes a mine for sure when a road crosses it and half the
    // time otherwise; the draw is made only in that second case. With a building on it, only a
    // bridge qualifies.
    if (pavedGround && !building && (road || Draw(2) == 1)) return true;
    return HasBridge(f);
}

// Mines on roads, paved ground and bridges near the middle, in up to 31 passes.
void MineRoads(Laying& lay, int& n) {
    const int w = MapW(), h = MapH();
    const int lo = Share(w, 0.2), hi = Share(w, 0.8);
    // When belts and bridges laid nothing, any is still false and no pass starts; the caller then
    // gives n back.
    for (int pass = 0; pass <= 30 && n != 0 && lay.any && !lay.ended; ++pass) {
        int col = lay.edge == 0 ? Share(w, 0.49) - Draw(Share(w, 0.03)) - 1
                                : Share(w, 0.51) + Draw(Share(w, 0.03)) + 1;
        col = Clamp(col, 2, w - 2);
        int row = 1;
        // An even column starts near the middle row, between h/2 - 9 and h/2 + 11; an odd one does
        // so half the time and otherwise starts at row 1.
        if (Draw(2) == 1 || col % 2 == 0) row = h / 2 + DrawLess(12, 10);
        if (row < 1) row = 1;
        while (n != 0 && col > lo && col < hi && !lay.ended) {
            if (IsPlayableHex(col, row) && UnitsInHex(col, row) == 0 && WireAt(col, row) == 0 &&
                RoadTakesMine(FlagsAt(col, row)) && LayObstacle(lay, col, row, false))
                --n;
            row += 1 + (Draw(4) == 1 ? 1 : 0);
            if (row > h - 2) {
                row = 1;
                col += lay.back * (Draw(4) == 1 ? 2 : 1);
            }
        }
    }
}

// Mines on the objectives and a few hexes about them, 2 points each.
void MineObjectives(Laying& lay) {
    const int w = MapW(), h = MapH();
    int r = 0;
    bool another = PointsOf(lay.side) > 30 && Draw(99) > 25;
    while (another && !lay.ended) {
        ++r;
        const int v = Draw(99);
        // Mode 0 goes through the objectives in order, mode 1 draws one for each try, and mode 2
        // mixes the two about evenly. Maps under 50 rows use mode 0; a v of 33 falls through to
        // mode 2.
        const int mode = (v < 33 || h < 50) ? 0 : (v >= 34 && v <= 65 ? 1 : 2);
        for (int i = 0; i < MAX_VICTORY_HEXES && !lay.ended; ++i) {
            int o = i;
            if (mode == 1) o = Draw(MAX_VICTORY_HEXES);
            if (mode == 2 && Draw(99) > 50) o = Draw(MAX_VICTORY_HEXES);
            if (!IsUsableObjective(o)) continue;
            int x = gScenario.vhX[o], y = gScenario.vhY[o];
            // The chance to shift the mine off the objective grows by round: 53 of 99 in the
            // first, 63 of 99 in the third, by 1 to r + 3 hexes. If the new hex does not qualify,
            // the objective itself is tried.
            if (Draw(99) > 50 - 5 * r) {
                int sx = x, sy = y;
                const int direction = Draw(6);
                StepHex(direction, Draw(r + 3) + 1, sx, sy);
                sx = Clamp(sx, 1, w - 2);
                if (IsPlayableHex(sx, sy) && UnitsInHex(sx, sy) == 0 && !IsWater(sx, sy)) {
                    x = sx;
                    y = sy;
                }
            }
            if (LayObstacle(lay, x, y, false)) SpendPoints(lay.side, 2);
        }
        another = PointsOf(lay.side) > 49 && r < 3 && Draw(99) > 75;
    }
}

int PickSetObjective() {
    for (int k = 0; k < kStepLimit; ++k) {
        const int i = Draw(MAX_VICTORY_HEXES);
        if (IsUsableObjective(i)) return i;
    }
    return -1;
}

// A line of mines wandering from near the middle down or up the map until the points are spent;
// it ends when 1000 steps in a row spend nothing.
void LayWanderingLine(Laying& lay) {
    if (PointsOf(lay.side) <= 0 || lay.ended) return;
    const int i = PickSetObjective();
    if (i < 0) return;
    const int w = MapW(), h = MapH();
    const int startY = gScenario.vhY[i];
    // Three halvings leave an eighth of the objective's distance from the middle: with w 100 and
    // the objective in column 10 the start goes 30, 40, 45.
    int c = (gScenario.vhX[i] + w / 2) / 2;
    c = (c + w / 2) / 2;
    c = (c + w / 2) / 2;
    if (lay.beach) c = lay.edge == 0 ? w / 2 - 2 : w / 2 + 2;
    const int startX = Clamp(c, 2, w - 2);
    bool up = startY >= h / 2;
    int x = startX, y = startY, count = 0;
    for (int idle = 0; PointsOf(lay.side) > 0 && !lay.ended && idle < kStepLimit; ++idle) {
        StepHex(Draw(2) + 1 + (up ? 3 : 0), 1, x, y);
        bool offLimits = IsOffMapHex(x, y) != 0;
        if (!offLimits) {
            if (UnitsInHexAt(x, y) != 0 || IsWater(x, y) || WireAt(x, y) != 0) continue; // passed over
            offLimits = x < 3 || x == w / 2 || x > w - 3 || y < 1 || y > h - 2;
        }
        // Leaving the allowed strip, or reaching the middle column, costs a point, goes back to
        // the start and turns the line around. The idle count of -1 becomes 0 at the loop's
        // increment.
        if (offLimits) {
            x = startX;
            y = startY;
            up = !up;
            SpendPoints(lay.side, 1);
            idle = -1;
            continue;
        }
        if (!LayObstacle(lay, x, y, false)) continue;
        SpendPoints(lay.side, 1);
        idle = -1;
        // The limit of 3 to 5 is drawn anew after each mine, so the line jumps two columns back
        // after 4 to 6 mines.
        if (++count > Draw(3) + 3) {
            x += 2 * lay.back;
            count = 0;
        }
    }
}

} // namespace

// ---- Objects ----

ObstacleResult PlaceMineObject(int x, int y, int side) {
    if (IsOffMapHex(x, y) || WireAt(x, y) != 0) return OBSTACLE_REFUSED;
    int n = -1;
    for (int k = LOC_OBSTACLE_BASE; k <= LOC_OBSTACLE_LAST; ++k) {
        if (!IsOnHex(gLoc[k], x, y)) continue;
        if (IsWireObject(gLoc[k])) return OBSTACLE_REFUSED; // wire and a minefield never share a hex
        n = k;
        break;
    }
    int strength = 10;
    if (n >= 0) {
        const int old = gLoc[n].turretFacing;
        // 10 becomes 20 and 30 becomes 40; at 40 the old value is cut to 30 and ends at 40 again.
        // The result is still OBSTACLE_PLACED, so the caller pays for it.
        strength = (old < 30 ? (old < 0 ? 0 : old) : 30) + 10;
    } else {
        n = FindFreeSlot(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST);
        if (n < 0) return OBSTACLE_RANGE_FULL;
    }
    const int level = Clamp(strength / 10 - 1, 0, 3);
    SetObjectRecord(n, side, static_cast<int16_t>(kMinefieldIcon + level), static_cast<int16_t>(strength), 1);
    MineAt(x, y) = 1;
    PlaceLoc(n, x, y);
    return OBSTACLE_PLACED;
}

ObstacleResult PlaceDragonObject(int x, int y, int side) {
    if (IsOffMapHex(x, y)) return OBSTACLE_REFUSED;
    int n = -1;
    for (int k = LOC_DRAGON_BASE; k <= LOC_DRAGON_LAST && n < 0; ++k)
        if (IsOnHex(gLoc[k], x, y)) n = k;
    int strength = 10;
    if (n >= 0) {
        strength = (gLoc[n].turretFacing < 0 ? 0 : gLoc[n].turretFacing) + 10;
        // Values above 1000 mark wire, so teeth stop there: 990 may become 1000, but a further 10
        // is refused.
        if (strength > kTopStrength) return OBSTACLE_REFUSED;
    } else {
        n = FindFreeSlot(LOC_DRAGON_BASE, LOC_DRAGON_LAST);
        if (n < 0) return OBSTACLE_RANGE_FULL;
    }
    const int16_t icon =
        static_cast<int16_t>(strength / 10 - 1 == 0 ? kTeethIcon + Draw(2) : kTeethIcon + 2 + Draw(2));
    SetObjectRecord(n, side, icon, static_cast<int16_t>(strength), 0);
    DragonAt(x, y) = 1;
    PlaceLoc(n, x, y);
    return OBSTACLE_PLACED;
}

bool CanPlaceWire(int x, int y) {
    if (x < 1 || x > MapW() - 2 || y < 1 || y > MapH() - 2) return false;
    if (WireAt(x, y) != 0 || MineAt(x, y) != 0 || UnitAtHex(x, y) != -1) return false;
    const uint32_t f = BlockAt(x, y).flags;
    if (f & (HEX_BUILDING | HEX_WOOD_BUILDING)) return false;
    const uint32_t crossing = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD;
    return !(f & HEX_WATER) || (f & crossing) != 0;
}

bool PlaceWireObject(int x, int y) {
    if (IsOffMapHex(x, y)) return false;
    for (int k = LOC_OBSTACLE_BASE; k <= LOC_OBSTACLE_LAST; ++k)
        if (IsOnHex(gLoc[k], x, y)) return false;
    const int n = FindFreeSlot(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST);
    if (n < 0) return false;
    const int side = ObstacleSide();
    const int16_t strength = static_cast<int16_t>(Draw(99) > 80 ? kWireStrength + 1 : kWireStrength);
    SetObjectRecord(n, side, kWireIcon, strength, 0);
    MineAt(x, y) = 0;
    WireAt(x, y) = 1;
    SpendPoints(side, 1);
    PlaceLoc(n, x, y);
    return true;
}

bool TryPlaceWire(int x, int y) {
    return CanPlaceWire(x, y) && PlaceWireObject(x, y);
}

void LayWireLines(int count, int edge) {
    if (count < 1) return;
    const int w = MapW(), h = MapH();
    const int e = edge == 1 ? 1 : -1;
    // 26 makes two lines of 13, while 50 makes lines of 16 and 16 and a middle one of 18. An odd
    // count below 27 loses one: 13 lays 6 and 6.
    const int n = count < 27 ? count / 2 : count / 3;
    const int middle = count < 27 ? 0 : count - 2 * n;
    auto lay = [&](int col, int row) {
        // A refused hex gets one more try a column nearer the own edge; if that fails too, the
        // line has a gap there.
        if (!TryPlaceWire(col, row)) TryPlaceWire(col + e, row);
    };
    auto lineColumn = [&](int spread) {
        const int d = Die(3);
        return w / 2 + e * (d + Draw(spread));
    };
    int col = lineColumn(w / 10 + 1);
    for (int k = 0; k < n; ++k)
        lay(col, 1 + k);
    col = lineColumn(w / 10 + 1);
    for (int k = 0; k < n; ++k)
        lay(col, h - 2 - k);
    if (middle == 0) return;
    col = lineColumn(2);
    const int start = h / 3 + Draw(h / 4) + 1;
    for (int k = 0; k < middle; ++k)
        lay(col, start + k);
}

void PlaceDefenderObstacles() {
    const int side = gOrdersSide;
    if (!IsSide(side) || gInEditor == 1 || IsMineBanSignatory(gScenario.nation[side])) return;
    if (PointsOf(side) < 1) return;
    // The belts, bridges, roads and objectives read these per-hex counts to stay off units, so
    // they must be made before anything is laid.
    CountUnitsPerHex(side);
    Laying lay{side, SideEdge(side), BackDir(side), gBeach == 1, false, 0, false};
    const int points = PointsOf(side);
    if (points > 59 && Draw(99) > 50) {
        int count = 0;
        if (points < 100 || Draw(99) < 51)
            count = Draw(99) < 51 ? 12 + DrawLess(4, 4) : 25 + DrawLess(6, 6);
        else
            count = Draw(99) < 51 ? 40 + DrawLess(8, 8) : 50 + DrawLess(8, 8);
        LayWireLines(count, lay.edge);
    }
    int size = 0, extra = 0;
    const int left = PointsOf(side);
    if (left > 19) {
        size = left >= 60 ? 60 : (left >= 40 ? 40 : 20);
        const bool wide = Draw(100) > 50 && size > 20;
        const int over = left - size;
        // With 75 left, size is 60, over is 15 and extra is 10, so 70 are spent up front and 5
        // remain for the later steps.
        extra = over >= 30 ? 15 : (over >= 11 ? 10 : (over >= 1 ? 5 : 0));
        SpendPoints(side, size + extra);
        // A broad river moves a third of the belts' share to bridges and roads: 60 splits into 40
        // and 20.
        if (gBroadRiver == 1) {
            const int third = size / 3;
            size -= third;
            extra += third;
        }
        LayBelts(lay, size, wide);
    }
    // What the belts did not lay goes to bridges and roads: size 40 with 33 laid and extra 5 gives
    // 12. All of it was paid in advance, so the n left at the end is given back.
    int n = size - lay.laid + extra;
    if (n < 0) n = 0;
    if (n != 0) {
        MineBridges(lay, n);
        MineRoads(lay, n);
        SpendPoints(side, -n);
    }
    MineObjectives(lay);
    LayWanderingLine(lay);
}
