// Benchmark of the map editor's area fill on a full 160 x 200 map with water, streams and roads:
// a fill of range 5 (target: under 20 ms) and one of range 200, the whole map (under 2 s), each
// with its fix-ups.
#include <benchmark/benchmark.h>
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "data/mapaccess.h"
#include "mapgen/terraintools.h"
#include "data/terraintypes.h"
#include "data/battlestate.h"

namespace {

void BuildFillMap() {
    ResetGameState();
    ResetTerrainTypeTable();
    SeedRandom(777);
    gMaxX = MAP_STORE_X;
    gMaxY = MAP_STORE_Y;
    gScenario.climate = 1;
    gScenario.month = 6;
    gBaseTerrain = 1;
    gInEditor = 1;
    ClearMap();
    for (int x = 1; x < gMaxX - 1; ++x) {
        for (int y = 1; y < gMaxY - 1; ++y) {
            const int r = RandomBelow(100);
            if (r < 8) {
                BlockAt(x, y).flags = HEX_WATER;
                BlockAt(x, y).height = -3;
                TerIdAt(x, y) = 40;
            } else if (r < 14) {
                BlockAt(x, y).flags = HEX_STREAM;
                BlockAt(x, y).height = -1;
            } else if (r < 18) {
                BlockAt(x, y).flags = HEX_SECONDARY_ROAD;
            }
        }
    }
    NormaliseMapHexes();
}

void RunFill(benchmark::State& state, int16_t tool) {
    const int16_t range = static_cast<int16_t>(state.range(0));
    BuildFillMap();
    for (auto _ : state)
        FillTerrainArea(80, 100, tool, range);
    gInEditor = 0;
}

void BM_FillHills(benchmark::State& state) {
    RunFill(state, 10);
}
void BM_FillWater(benchmark::State& state) {
    RunFill(state, 12);
}

} // namespace

BENCHMARK(BM_FillHills)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWater)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond);
