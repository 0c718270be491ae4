// Path search speed, the computer opponent's inner loop: 10,000 searches at budget 32,000 on a
// 160 x 200 map of mixed terrain with units and demolition charges on it, start and goal up to 20
// hexes apart (target under 50 microseconds a search), and the same for pairs anywhere on the map.
// Tanks and computer infantry take turns, with and without the road rule.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "data/orderstate.h"
#include "rules/movement/pathsearch.h"

namespace {

enum { SEARCHES = 10000 };
int16_t gPairs[SEARCHES][4];
int gTank = -1, gFoot = -1;

// Paints flags on the hexes within radius r of (cx, cy).
void PaintBlob(int cx, int cy, int r, uint32_t flags, int height) {
    for (int x = cx - r - 1; x <= cx + r + 1; ++x)
        for (int y = cy - r; y <= cy + r; ++y) {
            if (!IsStoreHex(x, y) || HexDistance(cx, cy, x, y) > r) continue;
            BlockRec& b = BlockAt(x, y);
            b.flags = (b.flags & ~(uint32_t)(HEX_FIELD | HEX_TREES | HEX_ROUGH | HEX_SWAMP)) | flags;
            if (height != 99) b.height = (int16_t)height;
        }
}

// A line of a road or stream from (x, y) in a general direction, wandering to either side.
void PaintLine(int x, int y, int dir, int length, uint32_t flags, int height) {
    for (int i = 0; i < length && IsStoreHex(x, y); ++i) {
        BlockRec& b = BlockAt(x, y);
        if ((flags & HEX_STREAM) && (b.flags & (HEX_SECONDARY_ROAD | HEX_PAVED_ROAD)))
            b.flags |= HEX_WOOD_BRIDGE;
        else if (!(flags & HEX_STREAM) && (b.flags & HEX_STREAM))
            b.flags |= HEX_WOOD_BRIDGE;
        b.flags = (b.flags & ~(uint32_t)(HEX_TREES | HEX_FIELD)) | flags;
        if (height != 99) b.height = (int16_t)height;
        const int r = RandomBelow(10);
        StepHex(r < 2 ? (dir + 5) % 6 : (r < 4 ? (dir + 1) % 6 : dir), 1, x, y);
    }
}

// Mixed ground as a generated battlefield has it: open ground and fields, woods, hills with
// slopes, a few villages on roads, a stream with bridges, rough and swampy patches and a lake.
void PrepareSearchMap() {
    ResetGameState();
    gMaxX = 160;
    gMaxY = 200;
    SeedRandom(1818);
    for (int i = 0; i < MAP_HEXES; ++i) {
        gTerrain[i] = 281;
        gTerId[i] = 1;
        gRoad[i] = gPaved[i] = gRiver[i] = -1;
        gBlock[i] = BlockRec{};
    }
    for (int n = 0; n < 30; ++n) // hills
        PaintBlob(RandomBelow(160), RandomBelow(200), 3 + RandomBelow(5), 0, 1 + RandomBelow(3));
    for (int n = 0; n < 400; ++n) // fields
        PaintBlob(RandomBelow(160), RandomBelow(200), 1 + RandomBelow(2), HEX_FIELD, 99);
    for (int n = 0; n < 160; ++n) // woods
        PaintBlob(RandomBelow(160), RandomBelow(200), 1 + RandomBelow(4), HEX_TREES, 99);
    for (int n = 0; n < 40; ++n)
        PaintBlob(RandomBelow(160), RandomBelow(200), 1 + RandomBelow(2), n % 2 ? HEX_ROUGH : HEX_SWAMP, 99);
    for (int n = 0; n < 8; ++n) // roads across the map
        PaintLine(n < 4 ? 0 : RandomBelow(160), n < 4 ? RandomBelow(200) : 0,
                  n < 4 ? DIR_EAST : DIR_SOUTH_EAST, 260, n % 3 ? HEX_SECONDARY_ROAD : HEX_PAVED_ROAD, 99);
    PaintLine(RandomBelow(160), 0, DIR_SOUTH_WEST, 240, HEX_STREAM, -1);
    PaintLine(0, RandomBelow(200), DIR_EAST, 200, HEX_STREAM, -1);
    for (int n = 0; n < 12; ++n) { // villages
        const int cx = 10 + RandomBelow(140), cy = 10 + RandomBelow(180);
        for (int k = 0; k < 8; ++k) {
            BlockRec& b = BlockAt(cx + RandomBelow(5) - 2, cy + RandomBelow(5) - 2);
            b.flags =
                (b.flags & ~(uint32_t)(HEX_FIELD | HEX_TREES)) | (k % 3 ? HEX_BUILDING : HEX_WOOD_BUILDING);
        }
    }
    PaintBlob(40 + RandomBelow(80), 40 + RandomBelow(120), 4, 0, -3); // a lake
    for (int x = 0; x < MAP_STORE_X; ++x)
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            BlockRec& b = BlockAt(x, y);
            if (b.height <= -2) b.flags = HEX_WATER;
            for (int d = 0; d < 6; ++d) { // a hex beside a higher or lower one lies on a slope
                int nx = x, ny = y;
                StepHex(d, 1, nx, ny);
                if (IsStoreHex(nx, ny) && BlockAt(nx, ny).height > 0 && BlockAt(nx, ny).height != b.height &&
                    b.height >= 0)
                    b.flags |= HEX_SLOPE;
            }
            if (RandomBelow(400) == 0) gWire[HexIndex(x, y)] = 1;
        }
    // Two hundred units of both sides, a few of them demolition charges.
    for (int n = 0; n < 200; ++n) {
        const int side = n % 2;
        const int u = AllocateUnit(side);
        UnitRec& unit = gUnit[u];
        unit.inUse = 1;
        unit.unitClass = (uint8_t)(n < 20 ? 134 : 13);
        unit.moveClass = 3;
        unit.speed = 12;
        unit.isVehicle = 1;
        gLoc[u].x = (int16_t)(1 + RandomBelow(158));
        gLoc[u].y = (int16_t)(1 + RandomBelow(198));
        gLoc[u].side = (int16_t)side;
        gLoc[u].hidden = (uint8_t)RandomBelow(2);
        if (u + 1 > gUnitCount) gUnitCount = (int16_t)(u + 1);
    }
    gTank = 21; // a tank of side 1
    gFoot = AllocateUnit(1);
    gUnit[gFoot].inUse = 1;
    gUnit[gFoot].unitClass = 1;
    gUnit[gFoot].moveClass = 0;
    gUnit[gFoot].speed = 4;
    gLoc[gFoot] = gLoc[gTank];
    gUnitCount = (int16_t)(gFoot + 1);
    gComputerSide = 1;
    gOrdersSide = 1;
    gMech[1] = 1;
}

void PreparePairs(int reach) {
    for (auto& p : gPairs) {
        p[0] = (int16_t)(1 + RandomBelow(158));
        p[1] = (int16_t)(1 + RandomBelow(198));
        if (reach > 0) {
            int x, y;
            do {
                x = p[0] + RandomBelow((int16_t)(2 * reach + 1)) - reach;
                y = p[1] + RandomBelow((int16_t)(2 * reach + 1)) - reach;
            } while (IsOffMapHex(x, y) || HexDistance(p[0], p[1], x, y) > reach);
            p[2] = (int16_t)x;
            p[3] = (int16_t)y;
        } else {
            p[2] = (int16_t)(1 + RandomBelow(158));
            p[3] = (int16_t)(1 + RandomBelow(198));
        }
    }
}

void RunSearches(benchmark::State& state, int reach) {
    PrepareSearchMap();
    PreparePairs(reach);
    int64_t found = 0, steps = 0;
    int i = 0;
    for (auto _ : state) {
        const int16_t* p = gPairs[i];
        const int unit = (i & 1) ? gTank : gFoot;
        const int n = (i & 2) ? FindPathPreferRoads(unit, 32000, p[0], p[1], p[2], p[3])
                              : FindPath(unit, 32000, p[0], p[1], p[2], p[3]);
        if (n > 0) {
            ++found;
            steps += n;
        }
        i = (i + 1) % SEARCHES;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["found"] = (double)found / (double)state.iterations();
    state.counters["steps"] = found > 0 ? (double)steps / (double)found : 0.0;
}

void BM_FindPathWithin20(benchmark::State& state) {
    RunSearches(state, 20);
}
void BM_FindPathAnywhere(benchmark::State& state) {
    RunSearches(state, 0);
}

} // namespace

BENCHMARK(BM_FindPathWithin20)->Iterations(SEARCHES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPathAnywhere)->Iterations(2000)->Unit(benchmark::kMicrosecond);
