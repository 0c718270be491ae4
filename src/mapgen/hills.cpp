// Hills, rises and hill terraces.
#include "mapgen/hills.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexmap.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "mapgen/terrainpainters.h"
#include "data/terraintypes.h"
#include <algorithm>

namespace {

// The inner hexes, columns 1..gMaxX-2 and rows 1..gMaxY-2.
struct Interior {
    int left, right, top, bottom;
};

Interior InnerHexes() {
    return {1, MapCols() - 2, 1, MapRows() - 2};
}

bool IsInside(int x, int y, const Interior& in) {
    return x >= in.left && x <= in.right && y >= in.top && y <= in.bottom;
}

// The square of half-size r round (x, y), clipped to the inner hexes; empty when r is negative.
Interior ClippedSquare(int x, int y, int r, const Interior& in) {
    if (r < 0) return {1, 0, 1, 0};
    return {std::max(x - r, in.left), std::min(x + r, in.right), std::max(y - r, in.top),
            std::min(y + r, in.bottom)};
}

struct Ridge {
    int x, y;
    int radius;
    int length;
    int heading;
    int top; // top level k
};

// One cone of a ridge: every hex within the radius rises to the level its distance gives.
void RaiseCone(const Ridge& ridge, int cx, int cy, int base, int hills, int j, int& recorded) {
    const Interior in = InnerHexes();
    const Interior sq = ClippedSquare(cx, cy, ridge.radius, in);
    for (int m = sq.left; m <= sq.right; ++m) {
        for (int q = sq.top; q <= sq.bottom; ++q) {
            BlockRec& hex = BlockAt(m, q);
            if (hex.height >= ridge.top * 10) continue;
            int d = HexDistance(m, q, cx, cy);
            if (d > ridge.radius) continue;
            // The draw below only lowers the level; a hex that the level without it cannot
            // raise is left alone without drawing.
            const int highest = ridge.top - d / base - 1;
            if (highest < 0 || hex.height >= (highest + 1) * 10 || (hex.flags & (HEX_STREAM | HEX_WATER)))
                continue;
            d += RandomBelow(2);
            const int l = ridge.top - d / base - 1;
            if (l < 0 || hex.height >= (l + 1) * 10) continue;
            PaintHillHex(l, m, q, hills);
            hex.height = static_cast<int16_t>((l + 1) * 10);
            if (j < 3 && l > 0 && recorded < MAX_VICTORY_HEXES && recorded < (j + 1) * 7) {
                gScenario.vhX[recorded] = static_cast<uint8_t>(m);
                gScenario.vhY[recorded] = static_cast<uint8_t>(q);
                gScenario.vhOwner[recorded] = gScenario.vhOwner[0];
                ++recorded;
            }
        }
    }
}

void PlaceNearObjective(Ridge& ridge, int j, int maxHeight, int base) {
    const int vx = gScenario.vhX[0];
    const int vy = gScenario.vhY[0];
    const int span = maxHeight * base;
    if (j == 0) {
        ridge.length = 6 + RandomBelow(4);
        ridge.heading = RollDie(2);
        ridge.radius = std::min(span, 50);
        ridge.top = maxHeight;
        ridge.y = vy - 5;
        ridge.x = ridge.heading == 2 ? vx + 3 : vx - 3;
        return;
    }
    ridge.length = 5 + RandomBelow(3);
    ridge.heading = RollDie(2);
    ridge.radius = std::min(span, 45);
    ridge.top = std::min(span / base, maxHeight);
    if (j == 1)
        ridge.y = std::max(vy - 25 + RandomBelow(12), 12);
    else
        ridge.y = std::min(vy + 25 - RandomBelow(12), 60);
    ridge.x = vx >= 50 ? vx + 5 - RandomBelow(20) : vx - 5 + RandomBelow(20);
}

struct TerraceRing {
    int halfSize;
    int reach;  // a hex is in the ring when RandomBelow(2) + distance < reach
    int lowest; // heights lowest..highest are taken
    int highest;
    int newHeight;
    int step;      // ground gBaseTerrain + step, rough t + step
    int roughBase; // rough when RandomBelow(50) < (gGenHills + roughBase) * gGenRough / 100
};

void TakeTerraceHex(int m, int q, const TerraceRing& ring, int roughType) {
    BlockRec& hex = BlockAt(m, q);
    hex.flags = 0;
    ClearLinePieces(m, q);
    hex.obstacle = 0;
    hex.density = 0;
    hex.height = static_cast<int16_t>(ring.newHeight);
    int type = gBaseTerrain + ring.step;
    if (RandomBelow(50) < (gGenHills + ring.roughBase) * gGenRough / 100) {
        type = roughType + ring.step;
        hex.flags |= HEX_ROUGH;
    }
    LayGround(m, q, type);
}

void BuildTerraceRing(int j, int k, const TerraceRing& ring, int roughType) {
    const Interior sq = ClippedSquare(j, k, ring.halfSize, InnerHexes());
    for (int m = sq.left; m <= sq.right; ++m) {
        for (int q = sq.top; q <= sq.bottom; ++q) {
            const int h = BlockAt(m, q).height;
            if (h < ring.lowest || h > ring.highest) continue;
            const int d = HexDistance(m, q, j, k);
            if (d >= ring.reach) continue;
            // Only a hex at the ring's edge depends on the draw.
            if (d + 1 >= ring.reach && RandomBelow(2) + d >= ring.reach) continue;
            TakeTerraceHex(m, q, ring, roughType);
        }
    }
}

} // namespace

void RaiseHills(int16_t hills, int16_t maxHillHeight, int16_t hillBaseSize) {
    const int n = hills;
    const int H = maxHillHeight;
    // A base size below 1 would divide by zero: it counts as 1.
    const int B = std::max<int>(hillBaseSize, 1);
    const int first = RollDie(3);
    const int second = RollDie(3);
    const int count = 3 * n * (first + second);
    const int cols = MapCols();
    const int rows = MapRows();
    int recorded = 0;
    for (int j = 0; j < count; ++j) {
        Ridge ridge{};
        int r = RollDie(static_cast<int16_t>(std::clamp(H * B - 1, -32768, 32767))) + 1;
        if (r < B) r = B;
        if (r / B > H) r = H * B;
        r = std::min(r, 30);
        if (j > 5) r = std::min(r, 12);
        ridge.radius = r;
        ridge.length = RollDie(3) * (n / 2 + 1);
        ridge.heading = RandomBelow(6);
        ridge.top = r / B;
        if (ridge.top > H || ridge.top > 15) ridge.top = H;
        // The second hill stands at least one level high, but never above the highest level.
        if (j == 1) ridge.top = std::min(std::max(H - RandomBelow(3), 1), H);

        int tries = 0;
        bool low = false;
        do {
            ridge.x = RandomBelow(static_cast<int16_t>(cols));
            if (j == 1) {
                const int die = RollDie(5);
                ridge.y = rows - (die + RandomBelow(static_cast<int16_t>(rows / 3)) + 3);
            } else {
                ridge.y = RandomBelow(static_cast<int16_t>(rows));
            }
            low = IsHexLowGround(ridge.x, ridge.y, ridge.top);
            if (tries <= 9) {
                ++tries;
            } else {
                tries = 0;
                ++j;
            }
        } while (!low && j < count);

        if (j < 3) PlaceNearObjective(ridge, j, H, B);

        // A ridge whose top is below level 1 raises no hex: its walk is not made.
        if (ridge.top < 1) continue;
        int ex = ridge.x, ey = ridge.y;
        StepHex(ridge.heading, ridge.length, ex, ey);
        int x = ridge.x, y = ridge.y;
        while ((x != ex || y != ey) && x >= 0 && x < cols && y >= 0 && y < rows) {
            RaiseCone(ridge, x, y, B, n, j, recorded);
            StepHex(ridge.heading, 1, x, y);
        }
    }
}

void ScatterRises(int16_t hills) {
    int n = hills;
    if (MapRows() >= 140 && n > 2) ++n;
    if (n <= 0) return;
    const Interior in = InnerHexes();
    const int rise = gBaseTerrain + 1;
    int c = -1;
    for (int walk = 0; walk < n; ++walk) {
        int x = 4 + RandomBelow(static_cast<int16_t>(MapCols() - 8));
        int y = 4 + RandomBelow(static_cast<int16_t>(MapRows() - 8));
        const int h = RandomBelow(6);
        if (c < 0) c = h;
        for (int steps = 0; IsInside(x, y, in) && steps < 5 * n; ++steps) {
            BlockRec& hex = BlockAt(x, y);
            const int t = TerIdAt(x, y);
            // Swamp never rises, nor does a stream or water hex.
            if (hex.height == 0 && t != 10 && t != 30 && t != 333 &&
                !(hex.flags & (HEX_STREAM | HEX_WATER))) {
                hex.height = 10;
                hex.obstacle = 0;
                hex.density = 0;
                LayGround(x, y, rise);
            }
            if (RandomBelow(99) < 33) c = WrapDirection(h + RandomBelow(3) - 1);
            StepHex(c, 1, x, y);
        }
    }
}

void TerraceHills(int16_t hills) {
    const int n = hills;
    const int t = ChooseRegionRoughType(50);
    const TerraceRing rings[3] = {
        {n, n + 1, 0, 9, 11, 1, 0},
        {n - 4, n - 2, 10, 11, 21, 2, 2},
        {n - 6, n - 4, 20, 21, 30, 3, 4},
    };
    const Interior in = InnerHexes();
    for (int j = in.left; j <= in.right; ++j)
        for (int k = in.top; k <= in.bottom; ++k)
            if (BlockAt(j, k).height == 20)
                for (const TerraceRing& ring : rings)
                    BuildTerraceRing(j, k, ring, t);
    for (int j = in.left; j <= in.right; ++j) {
        for (int k = in.top; k <= in.bottom; ++k) {
            BlockRec& hex = BlockAt(j, k);
            if (hex.height > 0) hex.height = static_cast<int16_t>(hex.height & ~1);
        }
    }
}
