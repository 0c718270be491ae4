// The PBEM campaign driver on the battle-flow fixture: the players' pages answered by script,
// each call's steps, passwords and saves in their recorded order, and the saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "battle_flow/flowfixture.h"
#include "data/battlestate.h"
#include "campaign/pbemcamp.h"
#include "campaign/pbemscreens.h"
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/pbemsecurity.h"
#include "frontend/securitymenu.h"
#include "data/orderstate.h"
#include "flow/ordersphase.h"
#include "support/typedkeys.h"

namespace flow_test {
namespace {

// Drives RunPbemCampaign through the phases of a two-player campaign and checks what it calls,
// prints, changes and saves. The fixture records calls as a name with an argument, and the onCall_
// hook answers each page by queuing scripted input. A test sets gScenario.phase, runs the driver,
// compares the recorded order, and often loads the slot again to see what the file holds. Before a
// second run the records have to be cleared, or the first run's calls would be matched too.
constexpr int kSlot = 4;
// The digits 004 repeat kSlot, so the two must change together; otherwise the check that no file
// exists would pass without testing anything.
constexpr const char* kFile = "PBEM Games/ZkEml004.dat";
constexpr const char* kClickContinue = "wait 30\nclick 320 410\nwait 30\n";

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, which
// is why the caller checks for that before comparing.
std::string FileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets up a campaign in slot 4 with both forces present and plays both players through React. The
// two flags change how the players behave, and tests that need more replace onCall_ and call React
// from their own hook.
class PbemCampaignTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        AddBothForces();
        MakePbemGame(kSlot);
        gCampNum = 5;
        gCamp = 2;
        ScenarioRec& s = gScenario;
        s.campStarted = 1;
        // The campaign is three battles long and runs from 5/74 to 6/74. Each battle adds 33
        // hundredths of a month to the accumulator in campSettings[6].
        s.campSettings[0] = 3;
        s.campSettings[1] = 5;
        s.campSettings[2] = 74;
        s.campSettings[3] = 6;
        s.campSettings[4] = 74;
        s.campSettings[5] = 33;
        s.month = 5;
        s.year = 74;
        s.length = 25;
        onCall_ = [this](const CallRec& c) { React(c); };
    }

    // The players: every page goes on, each password prompt gets what the player types.
    void React(const CallRec& c) {
        if (c.name == "ShowPbemCampaignSummary" || c.name == "ShowPbemCampaignMessage") {
            Script(kClickContinue);
        } else if (c.name == "PbemPasswordScreen") {
            // The prompt's argument is the player whose password is wanted, so a prompt for the
            // wrong player also gets the other password.
            const std::string typed = wrongPassword_ ? "wrong" : (c.arg == 0 ? "alpha" : "bravo");
            Script(("wait 30\n" + TypedKeysScript(typed + "<Enter>")).c_str());
        } else if (c.name == "ShowBattleReport") {
            Script("wait 30\nkey Esc\n");
        } else if (c.name == "RunRebuildScreen") {
            Script("wait 30\nclick 130 366\nwait 30\n"); // Continue on the rebuild screen
        } else if (c.name == "RunOrdersPhaseMenu") {
            Script(TypedPasswordScript(c.arg).c_str());
        } else if (c.name == "RunOrdersPhase" && pauseTurn_) {
            // As the orders phase leaves a turn saved for later.
            gPbemTurnPaused = 1;
            // The phase names the player who must resume: 3 for player 0 and 4 for player 1.
            gScenario.phase = static_cast<uint8_t>(c.arg == 0 ? 3 : 4);
        }
    }

    // Reads the slot's file back as the PBEM game list does.
    void LoadSlot() {
        int32_t list[CHUNK_LIST_LEN];
        MakeSavedGameList(list, 1);
        // A failed assertion here leaves just this helper, so the calling test is marked as failed
        // but carries on with its next checks.
        ASSERT_EQ(1, ReadGameFile(GAMEFILE_PBEM, kSlot, 0, list));
    }

    bool wrongPassword_ = false;
    bool pauseTurn_ = false;
};

TEST_F(PbemCampaignTest, AFinishedCampaignShowsOnlyTheFinalSummaryEveryTime) {
    gScenario.phase = 8;
    // The second pass shows that viewing the summary leaves the finished state as it was.
    for (int k = 0; k < 2; ++k) {
        calls_.clear();
        RunPbemCampaign();
        EXPECT_EQ(Names(), (std::vector<std::string>{"RunPbemCampaign(8)", "ShowPbemCampaignSummary(1)"}));
        EXPECT_EQ(+gScenario.phase, 8);
    }
    EXPECT_FALSE(std::filesystem::exists(kFile));
    EXPECT_TRUE(WasPrinted("THE PBEM CAMPAIGN IS FINISHED !!"));
    EXPECT_TRUE(WasPrinted("- A draw")) << "no battle counted: equal scores";
}

TEST_F(PbemCampaignTest, TheEndOfTheCampaignAfterTheTally) {
    const struct {
        const char* name;
        int fought, month, accumulator;
        int wantYear;
    } cases[] = {
        {"the third battle", 2, 5, 33, 128},
        {"a step past the end month", 0, 6, 99, 126},
    };
    // The first case reaches three battles, 2 + 1, and ends with year 128. The second has 99 + 33
    // = 132 hundredths, which carries month 6 to 7, past the end month, and ends with year 126.
    // Both years lie beyond 125, the last one a campaign can have.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls_.clear();
        printed_.clear();
        // The previous case's save has to go, so that the load below can read just what this case
        // wrote.
        std::filesystem::remove_all("PBEM Games");
        gScenario.phase = 13;
        // The year must be set again because the previous case left its end mark of 128 in it.
        gScenario.year = 74;
        gScenario.results[3] = static_cast<int16_t>(c.fought);
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.campSettings[6] = static_cast<int16_t>(c.accumulator);
        RunPbemCampaign();
        ExpectInOrder({"TallyBattleResult(-1)", "ShowPbemCampaignSummary(1)", "PbemPasswordScreen(1)",
                       "AutoSavePbemGame(1)", "ShowPbemCampaignMessage(1)"});
        EXPECT_EQ(IndexOf("UpdatePbemSideAfterBattle(1)"), -1) << "no aftermath once the campaign is over";
        EXPECT_EQ(+gScenario.results[3], c.fought + 1);
        EXPECT_EQ(+gScenario.year, c.wantYear);
        EXPECT_EQ(+gScenario.phase, 8);
        // Overwriting the phase in memory proves that the 8 checked next came from the file.
        gScenario.phase = 0;
        LoadSlot();
        EXPECT_EQ(+gScenario.phase, 8);
        EXPECT_EQ(+gScenario.year, c.wantYear);
    }
}

TEST_F(PbemCampaignTest, BetweenBattlesEachPlayerUpdatesOnlyAfterTheirOwnPassword) {
    // Phase 13 is where the tally is still due. Player 1 does it, updates their own side and hands
    // over in phase 12. The accumulator goes from 0 to 33, short of 100, so the month stays 5.
    gScenario.phase = 13;
    gScenario.results[3] = 0;
    RunPbemCampaign();
    ExpectInOrder({"TallyBattleResult(-1)", "ShowPbemCampaignSummary(0)", "PbemPasswordScreen(1)",
                   "UpdatePbemSideAfterBattle(1)", "RefitCoreForce(-1)", "RunRebuildScreen(1)",
                   "AutoSavePbemGame(1)", "ShowPbemCampaignMessage(1)"});
    EXPECT_EQ(IndexOf("PbemPasswordScreen(0)"), -1);
    EXPECT_EQ(+gScenario.phase, 12);
    EXPECT_EQ(+gScenario.month, 5) << "a third of a month";
    EXPECT_EQ(+gScenario.campSettings[6], 33);

    // Player 1 loads it: the password first, then the report, the summary and player 1's update;
    // the purchase of the next battle is cancelled, so only the phase-0 save stays.
    gScenario.phase = 0;
    LoadSlot();
    calls_.clear();
    // React still answers the ordinary pages; the added Esc cancels the purchase once map
    // generation has been called.
    onCall_ = [this](const CallRec& c) {
        React(c);
        if (c.name == "GenerateMapFromPreset") Script("wait 500\nkey Esc\nwait 30\n");
    };
    RunPbemCampaign();
    ExpectInOrder({"RunPbemCampaign(12)", "PbemPasswordScreen(0)", "ShowBattleReport(12)",
                   "ShowPbemCampaignSummary(0)", "UpdatePbemSideAfterBattle(0)", "RefitCoreForce(-1)",
                   "AutoSavePbemGame(1)", "RunRebuildScreen(0)", "BuyCampaignBattleForces(1)"});
    EXPECT_EQ(Count("PbemPasswordScreen(0)"), 1) << "asked once in a call";
    EXPECT_EQ(Count("AutoSavePbemGame(0)"), 0) << "the cancelled purchase saves nothing";
    const CallRec* save = LastCall("AutoSavePbemGame");
    ASSERT_NE(save, nullptr);
    // The record keeps the phase as it was at the moment of the call, so this shows the save was
    // made after the move to phase 0.
    EXPECT_EQ(save->phase, 0);
    gScenario.phase = 9;
    LoadSlot();
    EXPECT_EQ(+gScenario.phase, 0);
}

TEST_F(PbemCampaignTest, ThreeWrongPasswordsReturnWithTheFileUnchanged) {
    gScenario.phase = 12;
    ASSERT_EQ(1, AutoSavePbemGame(0, 1));
    const std::string before = FileBytes(kFile);
    ASSERT_FALSE(before.empty());
    wrongPassword_ = true;
    // The save that prepared the file was recorded as well, and the exact list below would fail if
    // it stayed.
    calls_.clear();
    RunPbemCampaign();
    EXPECT_EQ(Names(), (std::vector<std::string>{"RunPbemCampaign(12)", "PbemPasswordScreen(0)",
                                                 "PbemPasswordScreen(0)", "PbemPasswordScreen(0)"}));
    EXPECT_EQ(+gScenario.phase, 12);
    EXPECT_EQ(FileBytes(kFile), before);
}

TEST_F(PbemCampaignTest, AFailedSaveShowsTheFailureMessageInsteadOfTheHandOver) {
    gScenario.phase = 13;
    // The save is still attempted once, and its failure turns the closing message from 1 into 3,
    // so the player is not told to send a file.
    gPbemSlot = PBEM_SLOTS; // outside the PBEM list: the save is refused
    RunPbemCampaign();
    EXPECT_EQ(Count("AutoSavePbemGame(1)"), 1);
    EXPECT_EQ(Count("ShowPbemCampaignMessage(3)"), 1);
    EXPECT_EQ(Count("ShowPbemCampaignMessage(1)"), 0);
    EXPECT_TRUE(WasPrinted("SAVE IN SLOT 250 FAILED >> NOTHING TO SEND!\n"));
}

TEST_F(PbemCampaignTest, ATurnSavedForLaterReopensTheSameStartTurnWithoutTheOpening) {
    // Turn 0 in phase 3 brings the opening, with password and unit preparation. The paused save
    // then holds turn 1 in the same phase, and that makes the next run go straight to the orders
    // menu.
    gScenario.phase = 3;
    gScenario.turn = 0;
    pauseTurn_ = true;
    RunPbemCampaign();
    ExpectInOrder({"PbemPasswordScreen(0)", "PrepareUnitsForBattle(-1)", "RunOrdersPhaseMenu(0)",
                   "RunOrdersPhase(0)", "AutoSavePbemGame(0)"});
    EXPECT_EQ(IndexOf("RunComputerTurn(0)"), -1);
    EXPECT_EQ(IndexOf("ShowPbemCampaignMessage(1)"), -1) << "the same player goes on next time";
    gScenario.phase = 0;
    gScenario.turn = 0;
    LoadSlot();
    EXPECT_EQ(+gScenario.phase, 3);
    EXPECT_EQ(+gScenario.turn, 1);
    calls_.clear();
    // Without the pause the turn runs through to its end, and the phase moves to 4 for player 1.
    pauseTurn_ = false;
    RunPbemCampaign();
    const std::vector<std::string> names = Names();
    // Guards the index below, which would read past the end of a shorter list.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[1], "RunOrdersPhaseMenu(0)");
    EXPECT_EQ(IndexOf("PrepareUnitsForBattle(-1)"), -1);
    ExpectInOrder({"RunOrdersPhase(0)", "RunComputerTurn(0)", "RunTurnEndPhase(0)", "AutoSavePbemGame(0)",
                   "ShowPbemCampaignMessage(1)"});
    EXPECT_EQ(+gScenario.phase, 4);
}

TEST_F(PbemCampaignTest, ABattleEndedInTheOrdersPhaseQuitsAndSavesNothing) {
    gScenario.phase = 3;
    gScenario.turn = 5;
    onCall_ = [this](const CallRec& c) {
        React(c);
        // Turn 99 set during the orders phase stands for a battle that has ended. The driver then
        // sets gGameQuit and skips the closing save and the hand-over.
        if (c.name == "RunOrdersPhase") gScenario.turn = 99;
    };
    RunPbemCampaign();
    EXPECT_EQ(gGameQuit, 1);
    EXPECT_EQ(Count("AutoSavePbemGame(0)"), 1) << "only the turn's own save at START TURN";
    // Fails as well if the orders phase was never called, since IndexOf then gives -1.
    EXPECT_LT(IndexOf("AutoSavePbemGame(0)"), IndexOf("RunOrdersPhase(0)"));
    EXPECT_EQ(IndexOf("ShowPbemCampaignMessage(1)"), -1);
    // Clears the 99 from memory, so the 5 expected next has to come from the save made before the
    // orders.
    gScenario.turn = 0;
    LoadSlot();
    EXPECT_EQ(+gScenario.turn, 5) << "the file holds the state from before the turn";
    EXPECT_EQ(+gScenario.phase, 3);
}

} // namespace
} // namespace flow_test
