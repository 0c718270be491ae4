// Benchmark of the computer's purchase and automatic deployment of a defending side of 500 units
// with 400 obstacle points on a generated 160 x 200 map of mixed countryside (target: under
// 200 ms). The map is generated outside the timing; it runs in the generated game folder.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ai/autodeploy.h"
#include "ai/forcebuy.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "data/purchasestate.h"
#include "frontend/startplacement.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"

namespace {

// Times how the computer buys a defending force and deploys it, on a new map in each iteration.
// PrepareMap resets the shared tables and generates the map with the clock stopped; the timed part
// then buys, places the units at their start and deploys them, in that order. The working folder
// is changed for the whole run and put back at the end.
constexpr int kDefender = 1;
constexpr int kNation = 12;

void PrepareMap(uint32_t seed) {
    ResetGameState();
    ForgetOobFile();
    ResetForceBuyServices();
    ResetPurchaseState();
    ResetTerrainTypeTable();
    ResetLocationSettings();
    gRiverWidthPreset = -1;
    gMaxX = MAP_STORE_X;
    gMaxY = MAP_STORE_Y;
    const int climate = gLocationInfo[0].climate;
    gScenario.location = 0;
    gScenario.month = 6;
    gScenario.year = 85;
    gScenario.length = 30;
    gScenario.climate = static_cast<uint8_t>(climate == 0 ? 0 : 1);
    // Location climate 0 gives climate 0 and zone 0, climate 1 gives climate 1 and zone 3, and any
    // other value gives climate 1 and zone 2.
    gScenario.zone = static_cast<uint8_t>(climate == 0 ? 0 : (climate == 1 ? 3 : 2));
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.nation[0] = kNation;
    gScenario.nation[1] = kNation;
    gComputerSide = 3;
    // Seeded directly before the generator, so the seed alone decides the random numbers the map
    // starts from.
    SeedRandom(seed);
    GenerateMapFromPreset(0);
}

void BuyAndDeployDefender(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZK_BENCH_GAME_DIR);
    uint32_t seed = 1;
    int units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareMap(seed++);
        state.ResumeTiming();
        // The budget and the spent sum are globals, so they are set again before each purchase.
        gAllowed = 400000;
        gSpent = 0;
        gMineBuy = 0;
        BuyForceFromPickLists(kDefender, kNation);
        // Set after the purchase, so the deployment gets 400 obstacle points however many were
        // bought.
        gMineBuy2[kDefender] = 400;
        gMineBuy = 0;
        PlaceSideUnitsAtStart(kDefender);
        AutoDeploySide(kDefender);
        benchmark::ClobberMemory();
        state.PauseTiming();
        // Counting is kept off the clock. The value is overwritten each time, so the counter
        // reports the last map's force.
        units = CountUnits(kDefender);
        state.ResumeTiming();
    }
    state.counters["units"] = units;
    std::filesystem::current_path(previous);
}

} // namespace

// Five fixed iterations use the seeds 1 to 5, hence the same five maps in every run.
BENCHMARK(BuyAndDeployDefender)->Unit(benchmark::kMillisecond)->Iterations(5);
