// End to end with the encyclopaedia: opened from the main menu, a type's card shown and closed
// and another nation viewed; then a generated battle set up, bought, deployed and played by the
// computer, saved on the way and loaded again, with side 0's nation as the set-up chose it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "flow/battledriver.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "flowfixture.h"
#include "frontend/flaggrid.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "shell/mainmenu.h"

namespace flow_test {
namespace {

class EncyclopaediaFlowTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The nation picker and the set-up screen need the set-up screens' flag grid.
        if (FlagButtonName(12)[0] == 0) GTEST_SKIP() << "the set-up screens are not built yet";
        toolkit_test::WriteFile("game data/graphics/kvlopen.shp",
                                toolkit_test::MakeShapeFile(2, 100, 20, 40));
        toolkit_test::WriteFile("game data/graphics/battle.shp",
                                toolkit_test::MakeShapeFile(300, 100, 20, 30));
        // The encyclopaedia's rows are frames 58..62 of the menu buttons.
        toolkit_test::WriteFile("game data/graphics/menubut1.shp",
                                toolkit_test::MakeShapeFile(63, 100, 14, 60));
        gMenuButtonShape1 = LoadGraphicsFile("menubut1.shp");
        for (int nation : {1, 13}) {
            char name[64];
            std::snprintf(name, sizeof name, "/game data/oobs/obat%.3d.obf", nation);
            std::ifstream in(std::string(ZK_TEST_GAME_DIR) + name, std::ios::binary);
            ASSERT_TRUE(in.good()) << name;
            toolkit_test::WriteFile(std::string(name + 1),
                                    std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
        }
    }
};

TEST_F(EncyclopaediaFlowTest, TheEncyclopaediaFromTheMainMenuLeavesTheNextBattleAsItWas) {
    bool saved = false;
    int savedTurn = -1;
    int nationAtPurchase = -1;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyComputerForce") {
            if (c.arg == 0) nationAtPurchase = gScenario.nation[0];
            for (int k = 0; k < 3; ++k)
                AddUnit(c.arg, c.arg == 0 ? 2 : 30, 5 + k);
        }
        if (c.name == "RunComputerTurn" && c.arg == 1 && gScenario.turn == 5 && !saved) {
            int32_t list[CHUNK_LIST_LEN];
            MakeSavedGameList(list, 0);
            saved = WriteGameFile(GAMEFILE_SAVED, 1, 0, list) == 1;
            savedTurn = gScenario.turn;
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    // ENCYCLOPAEDIA; the first row's card, closed by a key; the flag button, the USMC's flag,
    // CONTINUE; EXIT. Then BATTLE, the computer playing, buying and deploying both sides.
    const std::string encyclopaedia = "wait 100\nclick 330 388\nwait 200\nclick 450 45\nwait 200\nkey a\n"
                                      "wait 200\nclick 340 92\nwait 200\nclick 155 44\nwait 50\n"
                                      "click 467 413\nwait 200\nclick 45 410\nwait 200\n";
    // The set-up screen: side 0's three control spots to the computer, then build the battle.
    const std::string setup =
        "wait 30\nclick 268 363\nwait 20\nclick 268 402\nwait 20\nclick 268 439\nwait 20\n"
        "click 490 430\nwait 20\n";
    Script((encyclopaedia + "click 100 386\n" + setup).c_str());
    RunMainMenu();

    EXPECT_TRUE(WasPrinted("(Click on this screen or press any key to exit)\n")) << "a card was shown";
    EXPECT_TRUE(WasPrinted(NationName(13))) << "the USMC's types were listed";
    EXPECT_EQ(nationAtPurchase, 1) << "side 0 buys for the nation of the set-up";
    ExpectInOrder({"RunNewBattle(0)", "BattleSetupScreen(-1)", "BuyComputerForce(0)", "BuyComputerForce(1)",
                   "AutoDeploySide(1)", "AutoDeploySide(0)", "PrepareUnitsForBattle(-1)",
                   "RunComputerTurn(0)", "ShowBattleReport(5)", "TallyBattleResult(-1)"});
    ASSERT_TRUE(saved);

    ResetGameState();
    calls_.clear();
    onCall_ = [this](const CallRec& c) {
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(1, ReadGameFile(GAMEFILE_SAVED, 1, 0, list));
    EXPECT_EQ(gScenario.turn, savedTurn);
    EXPECT_EQ(+gScenario.nation[0], 1);
    gComputerSide = 3;
    RunNewBattle();
    ExpectInOrder(
        {"RunComputerTurn(1)", "RunComputerTurn(0)", "ShowBattleReport(5)", "TallyBattleResult(-1)"});
    EXPECT_EQ(gScenario.phase, 5);
}

} // namespace
} // namespace flow_test
