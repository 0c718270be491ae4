// Benchmark of pruning the wire layer of a loaded battle: a 160 x 200 map with every hex marked
// as wire and all 1000 obstacle objects on the map, half of them wire (target: under 5 ms).
#include <benchmark/benchmark.h>
#include <cstring>
#include "data/gamestate.h"
#include "frontend/loadedbattle.h"

namespace {

void MarkEveryHexAndPlaceObstacles() {
    ResetGameState();
    gMaxX = MAP_STORE_X;
    gMaxY = MAP_STORE_Y;
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        const int k = n - LOC_OBSTACLE_BASE;
        LocRec& obstacle = gLoc[n];
        obstacle.x = static_cast<int16_t>((k * 37) % MAP_STORE_X);
        obstacle.y = static_cast<int16_t>((k * 53) % MAP_STORE_Y);
        obstacle.icon = static_cast<int16_t>(k % 2 == 0 ? 1491 : 1427);
    }
}

void BM_PruneWireLayer(benchmark::State& state) {
    MarkEveryHexAndPlaceObstacles();
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(gWire, 1, sizeof gWire);
        state.ResumeTiming();
        PruneWireLayer();
        benchmark::DoNotOptimize(gWire[0]);
    }
}
BENCHMARK(BM_PruneWireLayer)->Unit(benchmark::kMillisecond);

} // namespace
