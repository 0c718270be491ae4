// End to end: from the main menu a generated battle of two computer sides runs headless with
// the stand-ins through set-up, purchases, deployment and its turns to the battle report and
// back to the main menu; a game saved in the middle of it loads and plays on to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ai/ai_standins.h"
#include "battle/battledriver.h"
#include "battle/flowstate.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "flowfixture.h"
#include "frontend/frontend_standins.h"
#include "shell/mainmenu.h"

namespace flow_test {
namespace {

class EndToEndTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        toolkit_test::WriteFile("game data/graphics/kvlopen.shp",
                                toolkit_test::MakeShapeFile(2, 100, 20, 40));
    }
    // The computer's purchase buys three units for the side.
    void BuyThree(const CallRec& c) {
        for (int k = 0; k < 3; ++k)
            AddUnit(c.arg, c.arg == 0 ? 2 : 30, 5 + k);
    }
};

TEST_F(EndToEndTest, AGeneratedBattleRunsFromTheMainMenuToItsReportAndBackAndASavedGameResumes) {
    bool saved = false;
    int savedTurn = -1;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyComputerForce") BuyThree(c);
        if (c.name == "RunComputerTurn" && c.arg == 1 && gScenario.turn == 5 && !saved) {
            int32_t list[CHUNK_LIST_LEN];
            MakeSavedGameList(list, 0);
            saved = WriteGameFile(GAMEFILE_SAVED, 1, 0, list) == 1;
            savedTurn = gScenario.turn;
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    Script("wait 100\nclick 100 386\n"); // BATTLE
    RunMainMenu();

    const std::vector<std::string> names = Names();
    ExpectInOrder({"RunNewBattle(0)", "BattleSetupScreen(-1)", "BuyComputerForce(0)", "BuyComputerForce(1)",
                   "AutoDeploySide(1)", "AutoDeploySide(0)", "PrepareUnitsForBattle(-1)",
                   "RunComputerTurn(0)", "RunComputerTurn(1)", "ShowBattleReport(5)",
                   "RunBriefingScreen(1003)", "TallyBattleResult(-1)"});
    EXPECT_EQ(+gScenario.results[0], 0) << "equal forces, no objectives: a draw";
    EXPECT_GE(Count("RunComputerTurn(0)"), 15) << "a generated battle lasts 15 turns or more";
    EXPECT_GE(std::count(printed_.begin(), printed_.end(), std::string("WinZKKVL ")), 2)
        << "the main menu is drawn again after the battle";
    ASSERT_TRUE(saved);

    // The game saved at turn 5 loads and goes on from side 1's half to the end.
    ResetGameState();
    calls_.clear();
    onCall_ = [this](const CallRec& c) {
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(1, ReadGameFile(GAMEFILE_SAVED, 1, 0, list));
    EXPECT_EQ(gScenario.phase, 4);
    EXPECT_EQ(gScenario.turn, savedTurn);
    gComputerSide = 3;
    RunNewBattle();
    const std::vector<std::string> resumed = Names();
    ASSERT_GE(resumed.size(), 2u);
    EXPECT_EQ(resumed[1], "RunComputerTurn(1)") << "side 1's half of turn 5";
    EXPECT_EQ(IndexOf("BattleSetupScreen(-1)"), -1);
    EXPECT_EQ(IndexOf("PrepareUnitsForBattle(-1)"), -1);
    ExpectInOrder(
        {"RunComputerTurn(1)", "RunComputerTurn(0)", "ShowBattleReport(5)", "TallyBattleResult(-1)"});
    EXPECT_EQ(gScenario.phase, 5);
}

TEST_F(EndToEndTest, Side0BuysItsHeadquartersFromTheGeneratedOrderOfBattleAndTheBattleRunsToItsReport) {
    // Side 0 (nation 1) buys by hand: its first formation is bought before the purchase screen.
    std::ifstream in(std::string(ZK_TEST_GAME_DIR) + "/game data/oobs/obat001.obf", std::ios::binary);
    ASSERT_TRUE(in.good());
    toolkit_test::WriteFile("game data/oobs/obat001.obf",
                            std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    gCompBuy[0] = 0;
    int headquarters = -1;
    int rank = -1;
    int32_t spent = 0;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "SelectFormationScreen" && c.arg == 0) {
            headquarters = FirstSideUnit(0);
            if (headquarters >= 0) rank = gLeader[gUnit[headquarters].leader].rank;
            spent = gSpent;
        }
        if (c.name == "BuyComputerForce") BuyThree(c);
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    Script("wait 100\nclick 100 386\n"); // BATTLE
    RunMainMenu();
    ExpectInOrder({"RunNewBattle(0)", "BuyFirstFormation(0)", "SelectFormationScreen(0)",
                   "BuyComputerForce(1)", "RunComputerTurn(0)", "ShowBattleReport(5)",
                   "TallyBattleResult(-1)"});
    ASSERT_GE(headquarters, 0) << "side 0's headquarters was bought";
    EXPECT_EQ(rank, 8);
    EXPECT_GT(spent, 0) << "and paid for";
}

} // namespace
} // namespace flow_test
