// Benchmark of whole generated maps of 160 x 200 hexes from location presets, every pass of the
// generator: a temperate countryside, Finland, Stalingrad (war damage), Berlin (towns over the
// whole map), Normandy (bocage), the Saudi desert and the Kalach steppe, and a river crossing
// (width preset 4) and a beach landing in the temperate countryside (target: under 200 ms each).
#include <benchmark/benchmark.h>
#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"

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
// Water requests of the second argument: 1 a river crossing of width 5, 2 a beach landing.
void GenerateWaterMap(benchmark::State& state) {
    const int location = static_cast<int>(state.range(0));
    const int water = static_cast<int>(state.range(1));
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareBattle(location);
        gRiverWidthPreset = 4;
        gRiverCrossingRequest = water == 1 ? 1 : 0;
        gBeachRequest = water == 2 ? 1 : 0;
        SeedRandom(seed++);
        state.ResumeTiming();
        GenerateMapFromPreset(location);
        benchmark::ClobberMemory();
    }
    gRiverWidthPreset = -1;
}
BENCHMARK(GenerateWaterMap)->Args({0, 1})->Args({0, 2})->Unit(benchmark::kMillisecond);

BENCHMARK(GeneratePreset)
    ->Arg(0)
    ->Arg(15)
    ->Arg(42)
    ->Arg(56)
    ->Arg(62)
    ->Arg(69)
    ->Arg(183)
    ->Unit(benchmark::kMillisecond);

} // namespace
