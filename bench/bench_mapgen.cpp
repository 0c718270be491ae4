// Benchmark of whole generated maps of 160 x 200 hexes from location presets: a temperate
// countryside, Finland, Stalingrad, Normandy, the Saudi desert and the Kalach steppe (target:
// under 200 ms each).
#include <benchmark/benchmark.h>
#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapsettings.h"
#include "mapgen/terraintypes.h"

namespace {

void PrepareBattle(int location) {
    ResetGameState();
    ResetTerrainTypeTable();
    ResetLocationSettings();
    gRiverWidthPreset = -1;
    gMaxX = MAP_STORE_X;
    gMaxY = MAP_STORE_Y;
    const int climate = gLocationInfo[location].climate;
    gScenario.location = static_cast<uint16_t>(location);
    gScenario.month = 6;
    gScenario.climate = static_cast<uint8_t>(climate == 0 ? 0 : 1);
    gScenario.zone = static_cast<uint8_t>(climate == 0 ? 0 : (climate == 1 ? 3 : 2));
    gScenario.mission[0] = 0;
    gScenario.mission[1] = 3;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
}

void GeneratePreset(benchmark::State& state) {
    const int location = static_cast<int>(state.range(0));
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareBattle(location);
        SeedRandom(seed++);
        state.ResumeTiming();
        GenerateMapFromPreset(location);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GeneratePreset)
    ->Arg(0)
    ->Arg(15)
    ->Arg(42)
    ->Arg(62)
    ->Arg(69)
    ->Arg(183)
    ->Unit(benchmark::kMillisecond);

} // namespace
