// Line-of-sight tracing speed: 100,000 random hex pairs on a 160 x 200 map with woods, hills
// and smoke scattered over it.
#include <benchmark/benchmark.h>
#include <cstdint>
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"

// Times TraceLineOfSight over one fixed set of hex pairs. The map is filled first and the pairs
// are drawn after it from the same random sequence, so the seed fixes both, and adding or
// reordering a draw here changes the pairs and the visible count.
static void PrepareBenchMap() {
    gMaxX = 160;
    gMaxY = 200;
    SeedRandom(2024);
    for (int x = 0; x < MAP_STORE_X; ++x) {
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            BlockRec& b = BlockAt(x, y);
            b = BlockRec{};
            b.height = static_cast<int16_t>(RandomBelow(20));
            if (RandomBelow(100) < 20) {
                b.obstacle = 15;
                b.density = static_cast<int16_t>(1 + RandomBelow(4));
            }
            if (RandomBelow(100) < 3) b.smoke = static_cast<uint8_t>(RandomBelow(60));
        }
    }
}

static void BM_TraceLineOfSight(benchmark::State& state) {
    PrepareBenchMap();
    enum { PAIRS = 100000 };
    static int16_t pairs[PAIRS][4];
    for (auto& p : pairs) {
        // Coordinates run from 1 to 158 and 1 to 198, which keeps both ends off the outermost
        // hexes of the map.
        p[0] = static_cast<int16_t>(1 + RandomBelow(158));
        p[1] = static_cast<int16_t>(1 + RandomBelow(198));
        p[2] = static_cast<int16_t>(1 + RandomBelow(158));
        p[3] = static_cast<int16_t>(1 + RandomBelow(198));
    }
    int64_t visible = 0;
    for (auto _ : state) {
        for (const auto& p : pairs) {
            int r = TraceLineOfSight(p[0], p[1], p[2], p[3], 25, 25, 25, 1);
            visible += r >= 0;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations() * PAIRS);
    // The sum grows over all passes, so three passes of 40,000 visible pairs add up to 120,000 and
    // report 40,000.
    state.counters["visible"] = static_cast<double>(visible) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TraceLineOfSight)->Unit(benchmark::kMillisecond);
