// Fuzz target for a PBEM campaign game from the other player: any bytes, written as a PBEM game
// file, go through the whole load (unscrambling, the staged chunks, the repairs) and the PBEM
// campaign's checks. A refused file must leave the campaign as it was; an accepted one that is a
// PBEM campaign must hold every campaign field in range, ready for the driver.
// Seeds (ZK_FUZZ_SEED_DIR): a PBEM campaign saved in each of its phases, as plain images.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "campaign/pbemcamp.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "data/scramble.h"
#include "frontend/slotlists.h"
#include "frontend/securitymenu.h"
#include "fuzz/fuzzsupport.h"

namespace {

constexpr int kSlot = 7;

// A PBEM campaign of three battles in its second battle, player 1's password set.
void CampaignState() {
    ResetGameState();
    ForgetOobFile();
    gMaxX = 60;
    gMaxY = 60;
    gCampNum = PBEM_CAMPAIGN;
    gComputerSide = 2;
    ScenarioRec& s = gScenario;
    s.campStarted = 1;
    s.phase = 3;
    s.month = 5;
    s.year = 74;
    s.nation[0] = 7;
    s.nation[1] = 11;
    const int16_t settings[7] = {3, 5, 74, 6, 74, 33, 33};
    for (int k = 0; k < 7; ++k)
        s.campSettings[k] = settings[k];
    s.campNation[0] = 7;
    s.campNation[1] = s.campNation[2] = s.campNation[3] = 11;
    s.results[3] = 1;
    s.results[12] = 1;
    s.results[5] = 1;
    gMoney2[0] = 1200;
    gMoney2[1] = 900;
}

struct Snapshot {
    ScenarioRec scenario;
    uint8_t campNum;
    int32_t money2[2];
    int32_t money;
    int16_t campFlag;
};

Snapshot Take() {
    Snapshot s;
    std::memcpy(&s.scenario, &gScenario, sizeof gScenario);
    s.campNum = gCampNum;
    s.money2[0] = gMoney2[0];
    s.money2[1] = gMoney2[1];
    s.money = gMoney;
    s.campFlag = gCamp;
    return s;
}

bool Same(const Snapshot& a, const Snapshot& b) {
    return std::memcmp(&a.scenario, &b.scenario, sizeof a.scenario) == 0 && a.campNum == b.campNum &&
           a.money2[0] == b.money2[0] && a.money2[1] == b.money2[1] && a.money == b.money &&
           a.campFlag == b.campFlag;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

void WriteSeeds() {
    if (std::getenv("ZK_FUZZ_SEED_DIR") == nullptr) return;
    for (int phase : {0, 2, 3, 4, 8, 11, 12, 13}) {
        CampaignState();
        SetPbemPassword(0, "seed");
        gScenario.phase = static_cast<uint8_t>(phase);
        gPbemSlot = kSlot;
        if (AutoSavePbemGame(0, 1) != 1) continue;
        char path[128];
        GameFileName(path, sizeof path, GAMEFILE_PBEM, kSlot, 0);
        // The plain image reads as well (the scramble is undone only when the header needs it),
        // and its fields are what the mutations should reach.
        std::vector<uint8_t> bytes = fuzz::GetFile(path);
        ScrambleBuffer(bytes.data(), bytes.size(), kSlot);
        fuzz::PutSeed("pbem-campaign-" + std::to_string(phase), bytes);
    }
    std::memset(&gEmail, 0, sizeof gEmail);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Begin(true, true);
    WriteSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CampaignState();
    const Snapshot before = Take();
    char path[128];
    GameFileName(path, sizeof path, GAMEFILE_PBEM, kSlot, 0);
    fuzz::PutFile(path, data, size);
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 1);
    if (ReadGameFile(GAMEFILE_PBEM, kSlot, 0, list) != 1) {
        if (!Same(before, Take())) std::abort(); // a refused file changes nothing
        return 0;
    }
    if (gCampNum != PBEM_CAMPAIGN) return 0;
    const ScenarioRec& s = gScenario;
    if (!IsPbemCampaignPhase(s.phase)) std::abort();
    if (!InRange(s.campSettings[0], 3, 21) || !InRange(s.campSettings[1], 1, 12) ||
        !InRange(s.campSettings[2], 46, 125) || !InRange(s.campSettings[3], 1, 12) ||
        !InRange(s.campSettings[4], s.campSettings[2], 125) || !InRange(s.campSettings[5], 0, 32000) ||
        !InRange(s.campSettings[6], 0, 99))
        std::abort();
    for (int k = 0; k < 4; ++k)
        if (!InRange(s.campNation[k], 0, 93)) std::abort();
    if (s.nation[0] > 93 || s.nation[1] > 93 || s.mission[0] > 3 || s.mission[1] > 3) std::abort();
    if (!InRange(s.month, 1, 12) || s.year < 46 || (s.year > 125 && s.year != 126 && s.year != 128))
        std::abort();
    if (!InRange(s.results[0], -2, 2) || !InRange(s.results[1], -2, 2)) std::abort();
    for (int k = 3; k < 14; ++k)
        if (s.results[k] < 0) std::abort();
    if (!InRange(gMoney2[0], 0, 65000) || !InRange(gMoney2[1], 0, 65000) || !InRange(gMoney, 0, 65000))
        std::abort();
    if (!InRange(s.difficulty, -3, 3) || s.pbemResult != 0) std::abort();
    return 0;
}
