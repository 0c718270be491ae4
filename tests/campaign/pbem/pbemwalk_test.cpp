// Two scripted players walk a PBEM campaign from its set-up through a whole battle into the next
// one. Between calls the file goes through the PBEM game list: the state is wiped and the slot
// loaded again. The recorded calls show each player's password before every save and every step
// that changes the player's force, and no file ever holds a typed password.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle_flow/flowfixture.h"
#include "campaign/pbemcamp.h"
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/pbemsecurity.h"
#include "frontend/slotlists.h"
#include "frontend/securitymenu.h"
#include "support/typedkeys.h"

namespace flow_test {
namespace {

constexpr const char* kClickContinue = "wait 30\nclick 320 410\nwait 30\n";
constexpr const char* kPasswords[2] = {"alpha", "bravo"};

// The player of the step the phase names: player 1 (0) or player 2 (1).
int PlayerOfPhase(int phase, bool started) {
    if (!started) return 0;
    switch (phase) {
    case 2:
    case 4:
    case 11:
    case 13:
        return 1;
    default:
        return 0;
    }
}

class PbemWalkTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        gCampNum = 5;
        gCamp = 1;
        gComputerSide = 2;
        gCompBuy[0] = gCompBuy[1] = gCompDeploy[0] = gCompDeploy[1] = 0;
        onCall_ = [this](const CallRec& c) { React(c); };
    }

    std::string Typed(int side) const { return TypedKeysScript(std::string(kPasswords[side]) + "<Enter>"); }

    void React(const CallRec& c) {
        const std::string& n = c.name;
        if (n == "ShowPbemCampaignSummary" || n == "ShowPbemCampaignMessage") {
            Script(kClickContinue);
        } else if (n == "PbemCampaignSetupScreen") {
            Script("wait 30\nclick 527 425\nwait 30\n");
        } else if (n == "SelectFormationScreen" || n == "BuyCampaignBattleForces") {
            Script((std::string("wait 500\n") + kClickPurchaseDone).c_str());
        } else if (n == "SecurityMenu") {
            // Password, the typed password, Continue.
            Script(("wait 30\nclick 320 188\nwait 30\n" + Typed(c.arg) + "wait 30\n" + kClickSecurityContinue)
                       .c_str());
        } else if (n == "RunSaveGameList") {
            Script("wait 50\nclick 340 75\nwait 20\nkey Enter\n");
        } else if (n == "PbemPasswordScreen") {
            Script(("wait 30\n" + Typed(c.arg)).c_str());
        } else if (n == "RunDeployPhaseMenu") {
            Script(("wait 30\n" + Typed(c.arg) + kClickQuitDeploy).c_str());
        } else if (n == "RunOrdersPhaseMenu") {
            Script(TypedPasswordScript(c.arg).c_str());
        } else if (n == "ShowBattleReport") {
            Script("wait 30\nkey Esc\n");
        } else if (n == "RunRebuildScreen") {
            Script("wait 30\nclick 130 366\nwait 30\n"); // Continue on the rebuild screen
        }
    }

    // One player's call; the recorded calls of it are kept apart for the checks.
    std::vector<CallRec> Call() {
        calls_.clear();
        RunPbemCampaign();
        return calls_;
    }

    // The opponent's machine: nothing in memory but what the PBEM list loads from the slot.
    void PassFile(int slot) {
        ResetGameState();
        gMaxX = gMaxY = 40;
        ASSERT_EQ(1, LoadSavedGame(slot, 1));
        gPbemSlot = static_cast<int16_t>(slot);
        // A battle of one turn keeps the walk short: side 1's first turn ends it.
        if (gScenario.phase == 3 && gScenario.turn == 0) gScenario.length = 1;
    }
};

// In one call, every save and every force-changing step comes after the acting player's proof.
void ExpectPasswordFirst(const std::vector<CallRec>& calls, bool setUp) {
    ASSERT_FALSE(calls.empty());
    const int player = PlayerOfPhase(calls.front().arg, !setUp);
    bool proved = false;
    static const std::vector<std::string> kGuarded = {
        "AutoSavePbemGame",        "WriteGameFile",         "UpdatePbemSideAfterBattle",
        "BuyCampaignBattleForces", "PlaceSideUnitsAtStart", "RunRebuildScreen",
        "RefitCoreForce",          "RunSaveGameList"};
    for (const CallRec& c : calls) {
        if ((c.name == "PbemPasswordScreen" || c.name == "AskPlayerPassword" || c.name == "SecurityMenu") &&
            c.arg == player)
            proved = true;
        const bool guarded = std::find(kGuarded.begin(), kGuarded.end(), c.name) != kGuarded.end() ||
                             (c.name == "SelectFormationScreen" && !setUp);
        if (guarded) {
            EXPECT_TRUE(proved) << c.name << "(" << c.arg << ") before player " << player + 1
                                << "'s password";
        }
    }
}

std::vector<std::string> Steps(const std::vector<CallRec>& calls) {
    std::vector<std::string> out;
    for (const CallRec& c : calls)
        out.push_back(c.name + "(" + std::to_string(c.arg) + ")");
    return out;
}

bool Contains(const std::vector<CallRec>& calls, const std::string& entry) {
    const std::vector<std::string> names = Steps(calls);
    return std::find(names.begin(), names.end(), entry) != names.end();
}

std::string Lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

TEST_F(PbemWalkTest, TwoPlayersPlayABattleAndStartTheNextOne) {
    gScenario.phase = 0;
    gScenario.campStarted = 0;
    // Player 1 sets the campaign up and writes it into slot 0 of the PBEM list.
    std::vector<CallRec> calls = Call();
    ExpectPasswordFirst(calls, true);
    EXPECT_TRUE(Contains(calls, "ShowPbemCampaignMessage(2)"));
    EXPECT_TRUE(Contains(calls, "ShowPbemCampaignMessage(1)")) << "slot 0 is a slot";
    ASSERT_EQ(+gScenario.campStarted, 1);
    ASSERT_EQ(+gScenario.phase, 11);
    EXPECT_EQ(+gScenario.nation[0], 7);
    EXPECT_EQ(+gScenario.nation[1], 11);
    EXPECT_EQ(gPBEMMode, PBEM_BASIC_SECURITY);
    std::vector<int> phases = {11};
    std::vector<int> savedPhases; // the phase of every save after the set-up, in order

    // Then the file goes back and forth until the second battle's deployment is handed over.
    for (int call = 0; call < 40 && !(gScenario.phase == 2 && gScenario.results[3] == 1); ++call) {
        PassFile(0);
        const int phase = gScenario.phase;
        calls = Call();
        SCOPED_TRACE("call from phase " + std::to_string(phase));
        ExpectPasswordFirst(calls, false);
        ASSERT_TRUE(Contains(calls, "ShowPbemCampaignMessage(1)")) << "each call hands the file over";
        phases.push_back(gScenario.phase);
        for (const CallRec& c : calls)
            if (c.name == "AutoSavePbemGame") savedPhases.push_back(c.phase);
    }
    // Phases as saved at each hand-over.
    ASSERT_GE(phases.size(), 6u);
    EXPECT_EQ(+gScenario.phase, 2);
    EXPECT_EQ(+gScenario.results[3], 1);
    const std::vector<int> want = {11, 0, 2, 3, 4};
    for (size_t k = 0; k < want.size() && k < phases.size(); ++k)
        EXPECT_EQ(phases[k], want[k]) << "hand-over " << k;
    EXPECT_NE(std::find(phases.begin(), phases.end(), 12), phases.end()) << "the tally saved phase 12";
    // Phase 0 goes on into 1; each START TURN saves the turn as it opens; side 1's last turn saves
    // 13 and goes on with the tally into 12; player 1's phase 12 goes on into 0, 1 and 2.
    EXPECT_EQ(savedPhases, (std::vector<int>{0, 1, 2, 3, 3, 4, 4, 13, 12, 0, 1, 2}));

    // No file the game wrote holds a typed password, in any case.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        if (!entry.is_regular_file() || entry.path().string().find("game data") != std::string::npos)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes = Lower(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const char* word : kPasswords)
            EXPECT_EQ(bytes.find(word), std::string::npos) << entry.path() << " holds " << word;
    }
    // Nor does any block of a loaded file.
    PassFile(0);
    for (int k = 0; k < CHUNK_TABLE_ENTRIES; ++k) {
        const ChunkRec& chunk = gChunkTable[k];
        const int32_t size = ChunkByteSize(chunk);
        if (chunk.address == nullptr || size <= 0) continue;
        const std::string bytes =
            Lower(std::string(static_cast<const char*>(chunk.address), static_cast<size_t>(size)));
        for (const char* word : kPasswords)
            EXPECT_EQ(bytes.find(word), std::string::npos) << chunk.name << " holds " << word;
    }
}

} // namespace
} // namespace flow_test
