// The battle driver's order of neighbour calls for each phase value, its hand-over saves and
// the purchase points of a new battle.
#include <gtest/gtest.h>

#include <filesystem>

#include "ai/autodeploy.h"
#include "ai/computerturn.h"
#include "ai/openingplan.h"
#include "flow/battledriver.h"
#include "data/battlestate.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "flowfixture.h"
#include "frontend/frontend.h"
#include "flow/orders.h"
#include "rules/fire/fireorder.h"
#include "platform/sys.h"
#include "settings/preferences.h"

namespace flow_test {
namespace {

// After the set-up screen: the three seconds of the battle summary, then Continue on side 0's
// security menu.
// The summary's three seconds, DONE on side 0's purchase screen, Continue on its security menu.
constexpr const char* kPastSummaryAndSecurity =
    "wait 3200\nclick 380 230\nwait 50\nclick 320 298\nwait 100\n";

// The tests run the battle driver and then read the calls recorded on the way, each as a name with
// a number, such as RunTurnEndPhase(1). Input is either queued with Script before the run or
// queued by the onCall_ hook when a screen is called, which spares a test from guessing when that
// screen will open.
class DriverTest : public FlowTest {
  protected:
    // Leaves the battle report with Esc as soon as it opens.
    void LeaveReportWithEsc() {
        // Assigning onCall_ replaces the hook set before it. A test that has to react to other
        // calls as well must repeat the report line in its own hook, or nothing closes the report.
        onCall_ = [this](const CallRec& c) {
            if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        };
    }
};

// Runs a whole generated battle from phase 0 with no human player. The hook supplies the forces
// and closes the report, and the one queued script fills in the set-up screen.
TEST_F(DriverTest, NewBattleOfTwoComputerSidesRunsSetUpPurchasesDeploymentsOpeningAndTurns) {
    gScenario.phase = 0;
    onCall_ = [this](const CallRec& c) {
        if (c.name == "BuyComputerForce") {
            // Three units per side stand in for the purchase. A side without units counts as
            // broken in the end test, so the battle would stop before the turns this test wants to
            // see.
            for (int k = 0; k < 3; ++k)
                AddUnit(c.arg, c.arg == 0 ? 2 : 30, 5 + k);
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    Script(SetupScreenScript(3, 3, 3).c_str());
    RunNewBattle();
    // The listed calls may have others between them: at least 15 game turns are played, yet the
    // list goes from the second turn's first check straight to the tally. It proves order but not
    // how often a call is made, so the counts are tested separately below.
    ExpectInOrder({"RunNewBattle(0)",
                   "BattleSetupScreen(-1)",
                   "MapReady(0)",
                   "BuyComputerForce(0)",
                   "SecurityMenu(0)",
                   "BuyComputerForce(1)",
                   "SecurityMenu(1)",
                   "PlaceUnitsAtStart(-1)",
                   "AutoDeploySide(1)",
                   "AutoDeploySide(0)",
                   "DigInUnits(0)",
                   "DigInUnits(1)",
                   "PrepareUnitsForBattle(-1)",
                   "PlanOpeningBombardment(0)",
                   "FlySpottingRuns(0)",
                   "PlanOpeningBombardment(1)",
                   "FlySpottingRuns(1)",
                   "RunTurnEndPhase(0)",
                   "RunTurnEndPhase(1)",
                   "RunComputerTurn(0)",
                   "CheckBattleContinues(1)",
                   "RunTurnEndPhase(0)",
                   "RunComputerTurn(1)",
                   "CheckBattleContinues(1)",
                   "RunTurnEndPhase(1)",
                   "CheckBattleContinues(1)",
                   "TallyBattleResult(-1)"});
    EXPECT_EQ(Count("DigInUnits(0)"), 1) << "dug in once, after the last deployment";
    EXPECT_EQ(Count("PrepareUnitsForBattle(-1)"), 1);
    EXPECT_EQ(Count("RunOrdersPhaseMenu(0)"), 0) << "the computer plays both sides";
    // The unary plus turns the byte into an int, so a failure prints a number and not a character.
    EXPECT_EQ(+gScenario.phase, 5);
    // A generated battle without PBEM goes on while the turn equals its length, so the final turn
    // is not below the length, which the last-turn roll may have raised.
    EXPECT_GE(gScenario.turn, gScenario.length);
    EXPECT_GE(gScenario.length, 15);
    // Every game turn plays side 0 then side 1.
    EXPECT_EQ(Count("RunComputerTurn(0)"), Count("RunComputerTurn(1)"));
}

// Leaving the set-up screen must end the run before a map is made. IndexOf gives -1 for a call
// that was not recorded, so the last check says that MapReady was not reached.
TEST_F(DriverTest, CancelledSetUpReturnsWithPhaseZero) {
    gScenario.phase = 0;
    Script(kClickSetupExit);
    RunNewBattle();
    EXPECT_EQ(gStopAction, 1);
    EXPECT_EQ(+gScenario.phase, 0);
    EXPECT_EQ(IndexOf("MapReady(0)"), -1);
}

TEST_F(DriverTest, CancelledPurchaseStoresTurn100AndReturns) {
    gScenario.phase = 0;
    // The hook itself stores turn 100 as soon as side 0's purchase screen is called. What is
    // tested is the driver's reaction to that value: it must return without buying for side 1.
    onCall_ = [](const CallRec& c) {
        if (c.name == "SelectFormationScreen") gScenario.turn = 100;
    };
    // Side 0 human, buying by hand, leaves the purchase screen by Esc (EXIT).
    Script((SetupScreenScript(2, 2, 2) + "wait 3300\n" + kPurchaseExit).c_str());
    RunNewBattle();
    // The difference of one demands that the first formation is bought directly before the screen
    // opens, with no recorded call between the two.
    EXPECT_EQ(IndexOf("BuyFirstFormation(0)"), IndexOf("SelectFormationScreen(0)") - 1);
    EXPECT_EQ(IndexOf("BuyComputerForce(1)"), -1);
}

// Phase 4 is side 1's half of a game turn. The driver must enter there and go on to side 0 only in
// the next turn; starting at side 0 would play its half of turn 5 twice.
TEST_F(DriverTest, ResumingAtPhaseFourStartsWithSideOnesMenuWithoutReplayingSideZero) {
    AddBothForces();
    gComputerSide = 0; // the human plays side 1; from turn 2 the orders phase opens directly
    gScenario.phase = 4;
    gScenario.turn = 5;
    // A scenario ends at the first test with the turn above the length. From turn 5 with length 6
    // that is turn 7, which keeps the run short but still lets both sides play turn 6.
    gScenario.length = 6;
    gScenario.isScenario = 1;
    onCall_ = [this](const CallRec& c) {
        if (c.name == "RunOrdersPhaseMenu") Script(kEndOrdersPhase);
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    RunNewBattle();
    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), 2u);
    // Entry 0 is RunNewBattle itself, so entry 1 is the first thing the driver does.
    EXPECT_EQ(names[1], "RunOrdersPhaseMenu(1)");
    // RunComputerTurn(1) follows RunOrdersPhase(1) although a human plays side 1: the call is made
    // for either kind of player once the orders are given.
    ExpectInOrder({"RunOrdersPhaseMenu(1)", "RunOrdersPhase(1)", "RunComputerTurn(1)",
                   "CheckBattleContinues(1)", "RunTurnEndPhase(1)", "RunComputerTurn(0)",
                   "RunComputerTurn(1)", "TallyBattleResult(-1)"});
    // ExpectInOrder would also accept an extra RunComputerTurn(0) ahead of the list. Comparing the
    // positions rules out that replay of side 0's half.
    EXPECT_LT(IndexOf("RunComputerTurn(1)"), IndexOf("RunComputerTurn(0)"));
    EXPECT_EQ(IndexOf("PrepareUnitsForBattle(-1)"), -1);
    EXPECT_EQ(IndexOf("RunOrdersPhaseMenu(0)"), -1) << "the computer plays side 0";
}

// Phase 3 with turn 0 means that the forces are deployed but the opening has not been played. Both
// sides' bombardments, spotting runs and turn ends must come before side 0's first menu.
TEST_F(DriverTest, TurnZeroPlaysTheOpeningBeforeSideZerosFirstMenu) {
    AddBothForces();
    gComputerSide = 1; // a human side 0: its menu shows on turn 1
    gScenario.phase = 3;
    gScenario.turn = 0;
    onCall_ = [this](const CallRec& c) {
        if (c.name == "RunOrdersPhaseMenu") Script(kClickStartTurn);
        // Turn 99 is the mark for a battle that is over. Setting it inside the orders phase lets
        // the driver find it on return, skip the execution and go to the tally.
        if (c.name == "RunOrdersPhase") gScenario.turn = 99; // the player ends the game
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    RunNewBattle();
    ExpectInOrder({"RunNewBattle(3)", "PrepareUnitsForBattle(-1)", "PlanOpeningBombardment(0)",
                   "FlySpottingRuns(0)", "PlanOpeningBombardment(1)", "FlySpottingRuns(1)",
                   "RunTurnEndPhase(0)", "RunTurnEndPhase(1)", "RunOrdersPhaseMenu(0)", "RunOrdersPhase(0)",
                   "TallyBattleResult(-1)"});
    // A record keeps the turn as it was at the time of the call. gScenario.turn is already 99
    // here, so only the record can show that the menu opened on turn 1.
    const CallRec* menu = LastCall("RunOrdersPhaseMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->turn, 1) << "the opening sets turn 1";
    EXPECT_EQ(IndexOf("RunComputerTurn(0)"), -1) << "turn 99 after the menu goes to the end";
}

class ReportOnlyPhaseTest : public DriverTest, public ::testing::WithParamInterface<int> {};

// Phases 8 and 9 mark a finished game. The driver may show the report and the closing briefing but
// must not play, tally or save, hence exactly three records with RunNewBattle as the first.
TEST_P(ReportOnlyPhaseTest, ShowsOnlyTheReport) {
    gScenario.phase = static_cast<uint8_t>(GetParam());
    // The same 1000 to 100 result is used for both phases, so the different briefing numbers come
    // from who is looking and not from the score.
    gScenario.score[0] = 1000;
    gScenario.score[1] = 100;
    LeaveReportWithEsc();
    RunNewBattle();
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], "ShowBattleReport(" + std::to_string(GetParam()) + ")");
    // Side 0 won decisively: the viewer of phase 9 is side 1's player, who lost.
    EXPECT_EQ(names[2], GetParam() == 9 ? "RunBriefingScreen(1001)" : "RunBriefingScreen(1005)");
    // The phase must stay as it was, so that running the same finished game again leads to the
    // report once more.
    EXPECT_EQ(+gScenario.phase, GetParam());
}
INSTANTIATE_TEST_SUITE_P(PbemOver, ReportOnlyPhaseTest, ::testing::Values(8, 9));

// Phase 222 does no set-up and plays nothing: it becomes 6, the phase from which side 1 buys, and
// the game is saved at once. MakePbemGame(2) chooses slot 2, which gives the file number 002.
TEST_F(DriverTest, Phase222StoresSixAndSavesThePbemGameForSideZero) {
    MakePbemGame(2);
    gScenario.phase = 222;
    RunNewBattle();
    EXPECT_EQ(+gScenario.phase, 6);
    EXPECT_EQ(Names().back(), "AutoSavePbemGame(0)");
    EXPECT_TRUE(std::filesystem::exists("PBEM Games/ZkEml002.dat"));
    EXPECT_EQ(IndexOf("BattleSetupScreen(-1)"), -1);
}

TEST_F(DriverTest, PhaseTenDeploysSideOneAgainThenSideZeroAndDigsInOnceAfterTheLast) {
    AddBothForces();
    // With 2 neither side belongs to the computer, and the zeros in gCompDeploy leave both
    // deployments to the players, so both deploy menus appear.
    gComputerSide = 2;
    gCompDeploy[0] = gCompDeploy[1] = 0;
    gScenario.phase = 10;
    onCall_ = [this](const CallRec& c) {
        if (c.name == "RunDeployPhaseMenu") Script(kClickQuitDeploy);
        if (c.name == "RunOrdersPhaseMenu") Script(kClickStartTurn);
        if (c.name == "RunOrdersPhase") gScenario.turn = 99;
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    RunNewBattle();
    ExpectInOrder({"RunDeployPhaseMenu(1)", "PlaceUnitsAtStart(-1)", "RunDeployPhaseMenu(0)", "DigInUnits(0)",
                   "DigInUnits(1)", "PrepareUnitsForBattle(-1)", "RunOrdersPhaseMenu(0)"});
    // Digging in after side 1's deployment as well would give a second record here. It has to wait
    // for side 0, whose units may still move until its menu is left.
    EXPECT_EQ(Count("DigInUnits(0)"), 1);
    EXPECT_LT(IndexOf("RunDeployPhaseMenu(0)"), IndexOf("DigInUnits(0)"));
}

// Plays both halves of a hand-over in one test. The first run stops after side 0's purchase with
// phase 6; the second starts from that phase, lets side 1 buy and deploy, and stops with phase 7.
TEST_F(DriverTest, TwoHumansWithoutPbemHandOverThroughTheSavedGameList) {
    gScenario.phase = 0;
    // Two humans buy by hand; the battle summary shows for three seconds, side 0's security menu
    // is left without a password; then the first player saves the hand-over in slot 0 of the list.
    Script((SetupScreenScript(0, 0, 3) + kPastSummaryAndSecurity + "click 340 75\nwait 20\nkey Enter\n")
               .c_str());
    RunNewBattle();
    EXPECT_EQ(+gScenario.phase, 6);
    EXPECT_EQ(Names().back(), "RunSaveGameList(0)");
    EXPECT_EQ(Count("RunSaveGameList(0)"), 1);
    EXPECT_TRUE(std::filesystem::exists("saved games/ZkSv000.dat"));
    // The records of the first run are dropped, or its purchase and save calls could satisfy the
    // checks on the second run.
    calls_.clear();
    // The click at y 95 picks the next row of the save list, 20 below the y 75 used for slot 0.
    // The second hand-over therefore lands in ZkSv001.dat and leaves the first file alone.
    onCall_ = [this](const CallRec& c) {
        if (c.name == "RunDeployPhaseMenu")
            Script((std::string(kClickQuitDeploy) + "wait 60\nclick 340 95\nwait 20\nkey Enter\n").c_str());
    };
    Script((std::string("wait 50\n") + kClickPurchaseDone).c_str()); // side 1's purchase
    RunNewBattle();
    ExpectInOrder({"RunNewBattle(6)", "BuyFirstFormation(1)", "SelectFormationScreen(1)",
                   "PlaceUnitsAtStart(-1)", "RunDeployPhaseMenu(1)", "RunSaveGameList(0)"});
    EXPECT_EQ(+gScenario.phase, 7);
    EXPECT_TRUE(std::filesystem::exists("saved games/ZkSv001.dat"));
}

// Main Menu on the security menu has to stop the new battle completely: turn 99 and gGameQuit are
// set, no save list opens and no file is written, although two humans would otherwise hand over
// here.
TEST_F(DriverTest, LeavingTheSecurityMenuForTheMainMenuEndsTheNewBattle) {
    gScenario.phase = 0;
    // Two humans; after the summary side 0's player chooses Main Menu (frame 253 at (270, 330))
    // and confirms.
    Script(
        (SetupScreenScript(0, 0, 3) + "wait 3200\n" + kClickPurchaseDone + "click 320 340\nwait 30\nkey y\n")
            .c_str());
    RunNewBattle();
    EXPECT_EQ(Names().back(), "SecurityMenu(0)") << "the driver returns at once";
    EXPECT_EQ(IndexOf("RunSaveGameList(0)"), -1);
    EXPECT_EQ(+gScenario.turn, 99);
    EXPECT_EQ(gGameQuit, 1);
    EXPECT_FALSE(std::filesystem::exists("saved games/ZkSv000.dat"));
}

// Leaving the save list at a hand-over would lose the purchase: the list comes back unless the
// player says the forces bought may go.
TEST_F(DriverTest, LeavingTheHandOverListAsksBeforeThePurchaseIsDropped) {
    // Each row gives the player's input at the save list, how often that list must open, and
    // whether a file must exist at the end. Only y or Y drops the purchase; n or a click brings
    // the list back.
    const struct {
        const char* name;
        const char* script;
        int lists;
        bool saved;
    } cases[] = {
        // Each script runs after the set-up, the battle summary and side 0's security menu.
        {"confirmed at once", "key Esc\nwait 30\nkey y\n", 1, false},
        {"list again, then saved", "key Esc\nwait 30\nkey n\nwait 50\nclick 340 75\nwait 20\nkey Enter\n", 2,
         true},
        {"a click is no", "key Esc\nwait 30\nclick 5 5\nwait 50\nkey Esc\nwait 30\nkey Y\n", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second row writes ZkSv000.dat. Left in place, that file would make the third row,
        // which expects none, fail.
        std::filesystem::remove_all("saved games");
        ResetGameState();
        // The map size and the phase are set again after each reset, so every row starts from the
        // same new battle.
        gMaxX = gMaxY = 40;
        gScenario.phase = 0;
        calls_.clear();
        printed_.clear();
        Script((SetupScreenScript(0, 0, 3) + kPastSummaryAndSecurity + c.script).c_str());
        RunNewBattle();
        EXPECT_EQ(Count("RunSaveGameList(0)"), c.lists);
        EXPECT_EQ(Names().back(), "RunSaveGameList(0)") << "the driver returns after the hand-over";
        EXPECT_EQ(std::filesystem::exists("saved games/ZkSv000.dat"), c.saved);
        // The question is expected unless the game is saved from the first list. All three rows
        // leave the list at least once, so here the condition is true each time.
        EXPECT_EQ(WasPrinted("Leave without saving? The forces bought are lost. Y/N"),
                  c.lists > 1 || !c.saved);
        // A row must use up its whole script. Input left over would mean that a list or question
        // it was written for did not open.
        EXPECT_EQ(InputScriptFinished(), 1);
        EXPECT_EQ(+gScenario.phase, 6);
    }
}

// ---- PBEM hand-overs ----

class PbemDriverTest : public DriverTest {
  protected:
    // The base set-up runs first, then the PBEM values go on top: slot 1, side 0's half of turn 3
    // of 20. A test changes only what it needs afterwards, such as the phase or the length.
    void SetUp() override {
        DriverTest::SetUp();
        AddBothForces();
        MakePbemGame(1);
        gScenario.phase = 3;
        gScenario.turn = 3;
        gScenario.length = 20;
        gScenario.isScenario = 1;
    }
};

TEST_F(PbemDriverTest, SideZerosEndedTurnSavesPhaseFourWithItsChunksAndReturns) {
    onCall_ = [this](const CallRec& c) {
        // The password typed is that of the side whose menu opened, so the one hook serves side
        // 0's run and, later in the test, side 1's.
        if (c.name == "RunOrdersPhaseMenu") Script(TypedPasswordScript(c.arg).c_str());
    };
    RunNewBattle();
    ExpectInOrder({"RunOrdersPhaseMenu(0)", "AskPlayerPassword(0)", "AutoSavePbemGame(0)",
                   "RunOrdersPhase(0)", "RunComputerTurn(0)", "CheckBattleContinues(1)", "RunTurnEndPhase(0)",
                   "WriteGameFile(6)"});
    const CallRec* save = LastCall("WriteGameFile");
    ASSERT_NE(save, nullptr);
    // Side 0's hand-over carries chunks 60 and 61 on top of the five that side 1's save holds
    // further down. The record also keeps the phase as it was at the time of writing.
    EXPECT_EQ(save->list, ChunkSet({48, 49, 50, 55, 58, 60, 61}));
    EXPECT_EQ(save->phase, 4);
    EXPECT_EQ(Names().back(), "WriteGameFile(6)") << "the driver returns after the hand-over";
    EXPECT_EQ(IndexOf("RunOrdersPhaseMenu(1)"), -1);

    // Side 1's player loads it: the game goes on at side 1's half.
    gScenario.phase = 0;
    // Phase and turn are cleared before loading, so the 4 and 3 found afterwards must have come
    // from the file.
    gScenario.turn = 0;
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 1);
    ASSERT_EQ(1, ReadGameFile(GAMEFILE_PBEM, 1, 0, list));
    EXPECT_EQ(+gScenario.phase, 4);
    EXPECT_EQ(+gScenario.turn, 3);
    calls_.clear();
    RunNewBattle();
    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[1], "RunOrdersPhaseMenu(1)");
    ExpectInOrder({"RunOrdersPhase(1)", "RunComputerTurn(1)", "CheckBattleContinues(1)", "RunTurnEndPhase(1)",
                   "WriteGameFile(6)"});
    // The record is fetched anew because the earlier one described side 0's save. The phase is now
    // back at 3 and the turn has gone from 3 to 4.
    save = LastCall("WriteGameFile");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->list, ChunkSet({48, 49, 50, 55, 58}));
    EXPECT_EQ(save->phase, 3);
    EXPECT_EQ(save->turn, 4) << "side 1's half ends the game turn";
}

TEST_F(PbemDriverTest, ATurnSavedToFinishLaterKeepsItsPhaseAndRunsNoExecutionOrTurnEnd) {
    // In a PBEM game turn 3 with length 3 makes the end test answer 0. If the driver asked it for
    // an unfinished turn, the battle would be tallied and closed, and the checks below would show
    // it.
    gScenario.length = 3; // the end test would end the battle now
    onCall_ = [this](const CallRec& c) {
        if (c.name == "RunOrdersPhaseMenu") Script(TypedPasswordScript(c.arg).c_str());
        if (c.name == "RunOrdersPhase") {
            // Clearing gTurnEnded is how the orders phase reports that the player stopped without
            // ending the turn. The driver must then save phase 3 again, not pass the game to side
            // 1 with phase 4.
            gTurnEnded = 0;
            gScenario.phase = 3;
        }
    };
    RunNewBattle();
    EXPECT_EQ(IndexOf("RunComputerTurn(0)"), -1);
    EXPECT_EQ(IndexOf("RunTurnEndPhase(0)"), -1);
    EXPECT_EQ(IndexOf("CheckBattleContinues(0)"), -1);
    EXPECT_EQ(IndexOf("TallyBattleResult(-1)"), -1) << "never closed by the end test";
    const CallRec* save = LastCall("WriteGameFile");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->phase, 3);
    EXPECT_EQ(save->list, ChunkSet({48, 49, 50, 55, 58, 60, 61}));
}

// Side 1 sees the report under phase 9 before the tally, and the file then goes out with phase 8
// for the other player. Turn 99 marks the battle as over.
TEST_F(PbemDriverTest, SideOneEndingTheBattleTalliesAndSavesPhaseEightAtTurn99) {
    gScenario.phase = 4;
    gScenario.length = 3; // a PBEM game ends when the turn equals the length
    onCall_ = [this](const CallRec& c) {
        if (c.name == "RunOrdersPhaseMenu") Script(TypedPasswordScript(c.arg).c_str());
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    RunNewBattle();
    ExpectInOrder({"RunOrdersPhase(1)", "RunComputerTurn(1)", "CheckBattleContinues(0)",
                   "ShowBattleReport(9)", "TallyBattleResult(-1)", "WriteGameFile(6)"});
    EXPECT_EQ(+gScenario.phase, 8);
    EXPECT_EQ(+gScenario.turn, 99);
    EXPECT_EQ(LastCall("WriteGameFile")->list, ChunkSet({48, 49, 50, 55, 58}));
}

// ---- Purchase points ----

struct Side0PointsCase {
    int year;
    uint8_t mission;
    // The setting is kept in a signed 16-bit field but read as unsigned: 50000 is stored as -15536
    // and must still count as 50000. Zero means no override, so the formula applies.
    uint16_t pref;
    bool computer;
    int32_t expected; // -1: the formula
};

class Side0PointsTest : public DriverTest, public ::testing::WithParamInterface<Side0PointsCase> {};

TEST_P(Side0PointsTest, FormulaOverrideCapsAndComputerFloor) {
    const Side0PointsCase& c = GetParam();
    gScenario.year = static_cast<uint8_t>(c.year);
    gScenario.mission[0] = c.mission;
    gPref[PREF_POINT0] = static_cast<int16_t>(c.pref);
    // The test draws the random number first and then seeds again, so that ComputeSide0Points gets
    // the same one. This holds only while that draw, below 2500, is the first one the function
    // makes.
    SeedRandom(77);
    const int32_t roll = RandomBelow(2500);
    SeedRandom(77);
    int32_t allowed = ComputeSide0Points();
    // The floor is a separate step after the override and the caps. It raises 100 to 300 for
    // assault or advance and to 150 for delay or defend, and leaves 1000 alone.
    if (c.computer) allowed = ApplyComputerPointFloor(allowed);
    // For year 85 the formula gives the roll plus 3900 plus 500; for year 46 the middle term is
    // zero.
    const int32_t expected = c.expected >= 0 ? c.expected : roll + (c.year - 46) * 100 + 500;
    EXPECT_EQ(allowed, expected);
}

// An override is capped by mission: 30000 becomes 26000 for defend but passes for delay, whose
// limit of 32500 shows at 40000. The advance row with 40000 and the assault row with 50000 come
// through uncut.
INSTANTIATE_TEST_SUITE_P(Table, Side0PointsTest,
                         ::testing::Values(Side0PointsCase{85, MISSION_ASSAULT, 0, false, -1},
                                           Side0PointsCase{46, MISSION_DEFEND, 0, false, -1},
                                           Side0PointsCase{85, MISSION_ASSAULT, 50000, false,
                                                           50000}, // unsigned word above 32767
                                           Side0PointsCase{85, MISSION_DEFEND, 30000, false, 26000},
                                           Side0PointsCase{85, MISSION_DELAY, 30000, false, 30000},
                                           Side0PointsCase{85, MISSION_DELAY, 40000, false, 32500},
                                           Side0PointsCase{85, MISSION_ADVANCE, 40000, false, 40000},
                                           Side0PointsCase{85, MISSION_ASSAULT, 100, true, 300},
                                           Side0PointsCase{85, MISSION_ADVANCE, 299, true, 300},
                                           Side0PointsCase{85, MISSION_DELAY, 100, true, 150},
                                           Side0PointsCase{85, MISSION_DEFEND, 100, true, 150},
                                           Side0PointsCase{85, MISSION_DEFEND, 1000, true, 1000}));

struct Side1PointsCase {
    uint8_t mission0, mission1;
    int32_t spent, allowed;
    uint16_t pref;
    int32_t expected;
};

class Side1PointsTest : public DriverTest, public ::testing::WithParamInterface<Side1PointsCase> {};

// The function takes its input from globals: gSpent and gAllowed still hold side 0's figures when
// it is called. It returns side 1's points, stores them in gAllowed as well and sets gSpent to
// zero for side 1's own buying.
TEST_P(Side1PointsTest, RatioOfSideZerosSpendingByMission) {
    const Side1PointsCase& c = GetParam();
    gScenario.mission[0] = c.mission0;
    gScenario.mission[1] = c.mission1;
    gSpent = c.spent;
    gAllowed = c.allowed;
    gPref[PREF_POINT1] = static_cast<int16_t>(c.pref);
    EXPECT_EQ(ComputeSide1Points(), c.expected);
    EXPECT_EQ(gAllowed, c.expected);
    EXPECT_EQ(gSpent, 0);
}

// With 1000 spent, the results show the percentages: 278 for assault against defend, 200 for
// advance against delay, 50 and 36 the other way round. Spending of 6000 counts as the 5000
// allowed, giving 1800, and 333 * 36 / 100 is cut from 119.88 to 119. A setting other than zero
// replaces the ratio.
INSTANTIATE_TEST_SUITE_P(
    Table, Side1PointsTest,
    ::testing::Values(
        Side1PointsCase{MISSION_DEFEND, MISSION_ASSAULT, 1000, 5000, 0, 2780},
        Side1PointsCase{MISSION_DELAY, MISSION_ADVANCE, 1000, 5000, 0, 2000},
        Side1PointsCase{MISSION_ASSAULT, MISSION_DELAY, 1000, 5000, 0, 500},
        Side1PointsCase{MISSION_ASSAULT, MISSION_DEFEND, 1000, 5000, 0, 360},
        Side1PointsCase{MISSION_ADVANCE, MISSION_ADVANCE, 1000, 5000, 0, 1000}, // meeting engagement
        Side1PointsCase{MISSION_ASSAULT, MISSION_DEFEND, 6000, 5000, 0, 1800},  // spending capped
        Side1PointsCase{MISSION_ASSAULT, MISSION_DEFEND, 333, 5000, 0, 119},    // integer division
        Side1PointsCase{MISSION_ASSAULT, MISSION_DEFEND, 1000, 5000, 7000, 7000},
        Side1PointsCase{MISSION_ADVANCE, MISSION_ADVANCE, 1000, 5000, 60000, 60000}));

} // namespace
} // namespace flow_test
