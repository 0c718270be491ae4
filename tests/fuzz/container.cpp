// Fuzz target for the whole load of a game file: any bytes, written as a saved game, PBEM game,
// scenario, map, campaign battle or tournament file, go through ReadGameFile with the list its
// loaders use: the unscrambling, the container, the repairs and the steps after the load (the
// order of battle of every unit set up again). Whatever the file holds, the load must be refused
// or finish without touching memory outside the tables, and leave every unit's slots in range.
// Seeds (ZK_FUZZ_SEED_DIR): a game of each kind with units of the generated order of battle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/passwords.h"
#include "data/units.h"
#include "fuzz/fuzzsupport.h"

namespace {

constexpr int kSlot = 3, kBattle = 1; // PBEM and tournament files are scrambled by their slot

struct Kind {
    int type;
    int listKind; // 0 the default list, 1 saved game, 2 PBEM game, 3 map, 4 campaign battle
};
const Kind kKinds[] = {{GAMEFILE_SAVED, 1},     {GAMEFILE_PBEM, 2},     {GAMEFILE_SCENARIO, 0},
                       {GAMEFILE_MAP, 3},       {GAMEFILE_CAMPAIGN, 4}, {GAMEFILE_CAMPAIGN_PLAIN, 0},
                       {GAMEFILE_TOURNAMENT, 0}};

const int32_t* ListFor(int listKind, int32_t* list) {
    switch (listKind) {
    case 1:
    case 2:
        MakeSavedGameList(list, listKind == 2);
        return list;
    case 3:
        return gChunkListMapLoad;
    case 4:
        return gChunkListCampBattle;
    default:
        return nullptr;
    }
}

void FreshState() {
    ResetGameState();
    ForgetOobFile();
    gMaxX = 100;
    gMaxY = 80;
}

// A small battle of the generated order of battle, saved as each kind of file.
void WriteSeeds() {
    if (std::getenv("ZK_FUZZ_SEED_DIR") == nullptr) return;
    FreshState();
    gScenario.nation[0] = 1;
    gScenario.nation[1] = 2;
    for (int u = 0; u < 12; ++u) {
        UnitRec& unit = gUnit[u];
        unit.inUse = 1;
        unit.side = static_cast<uint8_t>(u & 1);
        unit.oobNation = gScenario.nation[u & 1];
        unit.oobEntry = static_cast<uint16_t>(10 + u * 7);
        unit.carrier = unit.passenger = unit.leader = unit.crewOf = -1;
        unit.formation = static_cast<int16_t>(u / 4);
        for (int i = 0; i < 4; ++i)
            unit.weapon[i] = -1;
        gLoc[u].x = static_cast<int16_t>(5 + u);
        gLoc[u].y = static_cast<int16_t>(10 + u);
    }
    gUnitCount = 12;
    RebuildUnitTables(1);
    for (const Kind& k : kKinds) {
        int32_t list[CHUNK_LIST_LEN];
        const int32_t* use = ListFor(k.listKind, list);
        if (k.type == GAMEFILE_MAP) use = gChunkListMapSave;
        if (k.type == GAMEFILE_CAMPAIGN) use = nullptr;
        if (k.type == GAMEFILE_PBEM) {
            SetPbemPassword(0, "seed");
            gComputerSide = 2;
        }
        if (!WriteGameFile(k.type, kSlot, kBattle, use)) continue;
        char path[128];
        GameFileName(path, sizeof path, k.type, kSlot, kBattle);
        std::vector<uint8_t> bytes = fuzz::GetFile(path);
        // The last byte chooses the kind of file the input is read as.
        bytes.push_back(static_cast<uint8_t>(&k - kKinds));
        fuzz::PutSeed("game-" + std::to_string(k.type), bytes);
        std::memset(&gEmail, 0, sizeof gEmail);
        gComputerSide = 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Begin(true, true);
    WriteSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Kind& kind = kKinds[data[size - 1] % (sizeof kKinds / sizeof kKinds[0])];
    FreshState();
    char path[128];
    GameFileName(path, sizeof path, kind.type, kSlot, kBattle);
    fuzz::PutFile(path, data, size - 1);
    int32_t list[CHUNK_LIST_LEN];
    if (ReadGameFile(kind.type, kSlot, kBattle, ListFor(kind.listKind, list)) != 1) return 0;
    // Whatever was loaded, no index the rules follow from a unit in play may leave its table.
    for (const UnitRec& unit : gUnit) {
        if (!unit.inUse) continue;
        for (int i = 0; i < 4; ++i)
            if (unit.weapon[i] != -1 && !IsWeaponSlot(unit.weapon[i])) std::abort();
        if (unit.unitType != -1 && !IsOobUnitSlot(unit.unitType)) std::abort();
        if (unit.moveClass > MOVE_ERROR || !IsSide(unit.side)) std::abort();
    }
    if (gMaxX < 20 || gMaxX > MAP_STORE_X || gMaxY < 20 || gMaxY > MAP_STORE_Y) std::abort();
    return 0;
}
