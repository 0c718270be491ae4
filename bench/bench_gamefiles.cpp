// Saving and loading a full battle: 1000 units on a 160 x 200 map with varied terrain, the
// line-of-sight matrix, formations, leaders and programmed fire filled in. The load is the whole
// load of a saved game (target under 20 ms): the container, the repairs and every unit set up
// again from the order of battle of its nation.
#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "platform/files.h"

namespace {

constexpr int kTypesPerSide = 120; // unit types of each side's order of battle in the battle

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
        unit.oobNation = static_cast<uint8_t>(1 + u / 500); // a nation for each side
        unit.oobEntry = static_cast<uint16_t>(1 + rng() % kTypesPerSide);
        for (auto& w : unit.weapon)
            w = -1;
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

// Each side's order of battle: a file of the stored size whose first entries are armed types.
void WriteOrdersOfBattle() {
    std::filesystem::create_directories("game data/oobs");
    std::vector<uint8_t> file(OOB_FILE_SIZE, 0);
    for (int w = 1; w < OOB_WEAPONS; ++w) {
        PutOobName(file.data(), OobWeaponNameAt(w), "Gun");
        PutOobByte(file.data(), OOB_WPN_CLASS + w, static_cast<uint8_t>(1 + w % 20));
        PutOobByte(file.data(), OOB_WPN_WARHEAD + w, static_cast<uint8_t>(1 + w % 30));
        PutOobByte(file.data(), OOB_WPN_MAX_RANGE + w, static_cast<uint8_t>(10 + w % 60));
    }
    for (int e = 1; e <= kTypesPerSide; ++e) {
        PutOobName(file.data(), OobUnitNameAt(e), "Type");
        PutOobByte(file.data(), OOB_UNIT_CLASS + e, static_cast<uint8_t>(1 + e % 200));
        PutOobByte(file.data(), OOB_UNIT_SPEED + e, 8);
        for (int i = 0; i < 3; ++i)
            PutOobByte(file.data(), OobUnitWeaponAt(e, i), static_cast<uint8_t>(1 + (e * 3 + i) % 248));
    }
    for (int nation : {1, 2}) {
        char path[64];
        OobFilePath(nation, path, sizeof path);
        WriteWholeFileAtomic(path, file.data(), file.size());
    }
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

// The whole load of the saved game: every chunk staged, checked, committed and repaired, then the
// unit tables rebuilt from both orders of battle (a nation's file read when another was cached).
void BM_LoadFullBattle(benchmark::State& state) {
    Folder folder;
    WriteOrdersOfBattle();
    FillFullBattle();
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    WriteGameFile(GAMEFILE_SAVED, 1, 0, list);
    for (auto _ : state) {
        ForgetOobFile();
        if (ReadGameFile(GAMEFILE_SAVED, 1, 0, list) != 1) state.SkipWithError("the saved game did not load");
    }
    int typed = 0;
    for (const UnitRec& unit : gUnit)
        typed += unit.inUse && IsOobUnitSlot(unit.unitType) && IsWeaponSlot(unit.weapon[0]);
    state.counters["typed units"] = typed;
}
BENCHMARK(BM_LoadFullBattle)->Unit(benchmark::kMillisecond);

} // namespace
