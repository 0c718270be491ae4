// Saving and loading a full battle: 1000 units on a 160 x 200 map with varied terrain, the
// line-of-sight matrix, formations, leaders and programmed fire filled in.
#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <random>
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "platform/files.h"

namespace {

void FillFullBattle() {
    ResetGameState();
    std::mt19937 rng(42);
    gMaxX = 160;
    gMaxY = 200;
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        std::snprintf(unit.name, sizeof unit.name, "Unit %d", u);
        unit.inUse = 1;
        unit.side = static_cast<uint8_t>(u / 500);
        unit.formation = static_cast<int16_t>(u / 5);
        unit.leader = static_cast<int16_t>(u);
        unit.carrier = unit.passenger = unit.crewOf = unit.transportPartner = -1;
        unit.target = -1;
        unit.unitClass = static_cast<uint8_t>(rng() % 256);
        unit.men = static_cast<uint8_t>(rng() % 12);
        for (auto& w : unit.weapon)
            w = static_cast<int16_t>(rng() % 250);
        for (auto& a : unit.ammo)
            for (auto& r : a)
                r = static_cast<uint8_t>(rng() % 40);
        gLoc[u].x = static_cast<int16_t>(rng() % 160);
        gLoc[u].y = static_cast<int16_t>(rng() % 200);
        std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "Leader %d", u);
        gLeader[u].unit = static_cast<int16_t>(u);
        gExtraBlock.opFire[u].active = 1;
        gExtraBlock.opFire[u].afvRange = 20;
    }
    gUnitCount = MAX_UNITS;
    for (int f = 0; f < MAX_FORMS; ++f) {
        gForm[f].inUse = 1;
        gForm[f].hqUnit = static_cast<int16_t>(f * 2);
        gForm[f].template_ = static_cast<int16_t>(rng() % 999);
    }
    for (int i = 0; i < MAP_HEXES; ++i) {
        gTerrain[i] = static_cast<int16_t>(rng() % 6 == 0 ? rng() % 600 : 80);
        gTerId[i] = static_cast<int16_t>(rng() % 4 == 0 ? rng() % 598 : 12);
        gBlock[i].height = static_cast<int16_t>((i / 200) % 17 * 10);
        gBlock[i].flags = rng() % 5 == 0 ? static_cast<uint32_t>(rng()) : HEX_CLEAR;
        gRoad[i] = static_cast<int16_t>(rng() % 30 == 0 ? rng() % 100 : 0);
        gEdge[i].count = static_cast<uint8_t>(rng() % 3);
    }
    for (int o = 0; o < MAX_UNITS; ++o)
        for (int t = 0; t < MAX_UNITS; ++t)
            if (rng() % 7 == 0) gLosList[o * MAX_UNITS + t] = static_cast<uint8_t>(rng() % 3);
}

struct Folder {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "zkbench-gamefiles";
    Folder() {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~Folder() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_SaveFullBattle(benchmark::State& state) {
    Folder folder;
    FillFullBattle();
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteGameFile(GAMEFILE_SAVED, 1, 0, list));
    state.counters["bytes"] = static_cast<double>(GameFileSize("saved games/ZkSv001.dat"));
}
BENCHMARK(BM_SaveFullBattle)->Unit(benchmark::kMillisecond);

// The container's read of the same file: every chunk staged, checked, committed and repaired.
// (The after-load rebuild of the unit types from the order of battle is not part of it.)
void BM_LoadFullBattle(benchmark::State& state) {
    Folder folder;
    FillFullBattle();
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    WriteGameFile(GAMEFILE_CAMPAIGN_PLAIN, 1, 1, list);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGameFile(GAMEFILE_CAMPAIGN_PLAIN, 1, 1, list));
}
BENCHMARK(BM_LoadFullBattle)->Unit(benchmark::kMillisecond);

} // namespace
