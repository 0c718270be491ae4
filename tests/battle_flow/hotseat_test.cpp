// A hot-seat battle: two players at one screen play a generated battle of a few turns from the
// main menu to the battle report and back. The computer buys and deploys both forces; from then on
// both sides are human, and every orders phase is played by a scripted player who starts the turn,
// walks the side's first unit one hex with a map click and ends the turn.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "battle/mapdraw.h"
#include "battle/mapview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "flowfixture.h"
#include "orders/orders_standins.h"
#include "rules/movement/movementcosts.h"
#include "shell/mainmenu.h"
#include "ui/screen.h"

namespace flow_test {
namespace {

class HotSeatTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        toolkit_test::WriteFile("game data/graphics/kvlopen.shp",
                                toolkit_test::MakeShapeFile(2, 100, 20, 40));
    }
    // The computer's purchase buys three foot units for the side, able to walk.
    void BuyThree(const CallRec& c) {
        for (int k = 0; k < 3; ++k) {
            const int u = AddUnit(c.arg, c.arg == 0 ? 2 : 30, 5 + k);
            gUnit[u].speed = 12;
            gUnit[u].formPos = static_cast<uint8_t>(k);
        }
    }
    // The unit the side's orders phase starts with: its first unit in slot order that is not
    // beyond Routed, as the phase picks it.
    static int FirstUnitOf(int side) {
        for (int u = FirstSideUnit(side); u >= 0; u = NextSideUnit(side, u, 0))
            if (gUnit[u].status <= UNIT_ROUTED) return u;
        return -1;
    }
    // The script of one orders phase: START TURN on the turn menu, then a click on an open hex
    // next to the first unit, then END TURN. The hex is noted as the unit's goal.
    std::string PlayOrdersPhase(int side) {
        std::string script = "wait 30\nclick 300 150\nmove 300 200\nwait 2500\n";
        const int u = FirstUnitOf(side);
        if (u >= 0) {
            for (int d = 0; d < 6; ++d) {
                int x = gLoc[u].x, y = gLoc[u].y;
                StepHex(d, 1, x, y);
                if (x < 2 || y < 2 || x > gMaxX - 3 || y > gMaxY - 3 || UnitAtHex(x, y) >= 0) continue;
                if (HexEntryCost(x, y, u, 0) > gUnit[u].speed - gUnit[u].movesUsed) continue;
                // The phase lays the screen out and centres the view on its first unit before the
                // player acts.
                LayOutScreen();
                SetViewSizeFromPane(PANE_MAP);
                CentreViewOnHex(gLoc[u].x, gLoc[u].y, 0, side);
                int px = 0, py = 0;
                HexCentreToScreen(x - gViewX, y - gViewY, &px, &py);
                px += PaneAt(PANE_MAP)->x1;
                py += PaneAt(PANE_MAP)->y1;
                script +=
                    "click " + std::to_string(px) + " " + std::to_string(py) + "\nwait 60\nmove 300 200\n";
                goals_[{side, gScenario.turn}] = {u, x, y};
                break;
            }
        }
        return script + "wait 30\nkey q\nwait 30\nkey y\n";
    }
    struct Goal {
        int unit, x, y;
    };
    std::map<std::pair<int, int>, Goal> goals_; // by side and turn
    std::map<std::pair<int, int>, bool> reached_;
};

TEST_F(HotSeatTest, TwoPlayersPlayAFewTurnsFromTheMainMenuToTheReport) {
    int turnsPlayed[2] = {0, 0};
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyComputerForce") BuyThree(c);
        if (c.name == "PrepareUnitsForBattle") {
            // The forces stand: both players now sit at the screen, for three turns.
            gComputerSide = 2;
            gScenario.length = 3;
        }
        if (c.name == "RunOrdersPhaseMenu") Script(PlayOrdersPhase(c.arg).c_str());
        if (c.name == "RunOrdersPhase") {
            ++turnsPlayed[c.arg];
            const auto goal = goals_.find({c.arg, c.turn});
            if (goal != goals_.end()) {
                const Goal& g = goal->second;
                reached_[goal->first] = gLoc[g.unit].x == g.x && gLoc[g.unit].y == g.y;
            }
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    Script("wait 100\nclick 100 386\n"); // BATTLE
    RunMainMenu();

    ExpectInOrder({"RunNewBattle(0)", "BattleSetupScreen(-1)", "BuyComputerForce(0)", "BuyComputerForce(1)",
                   "PrepareUnitsForBattle(-1)", "RunOrdersPhaseMenu(0)", "RunOrdersPhase(0)",
                   "RunComputerTurn(0)", "RunOrdersPhaseMenu(1)", "RunOrdersPhase(1)", "RunComputerTurn(1)",
                   "RunOrdersPhaseMenu(0)", "RunOrdersPhase(0)", "RunOrdersPhaseMenu(1)", "RunOrdersPhase(1)",
                   "CheckBattleContinues(0)", "ShowBattleReport(5)", "RunBriefingScreen(1005)",
                   "TallyBattleResult(-1)"});
    EXPECT_GE(turnsPlayed[0], 3);
    EXPECT_EQ(turnsPlayed[0], turnsPlayed[1]) << "both players had every turn";
    // The first units walk on the turns their movement points allow.
    EXPECT_GE(goals_.size(), 6u);
    int walked = 0;
    for (const auto& [key, goal] : goals_) {
        SCOPED_TRACE("side " + std::to_string(key.first) + " turn " + std::to_string(key.second));
        ASSERT_TRUE(reached_.count(key)) << "the phase of that turn ended";
        walked += reached_[key];
    }
    EXPECT_EQ(walked, static_cast<int>(goals_.size())) << "every click walked the first unit one hex";
    EXPECT_GE(Count("RunComputerTurn(0)"), 3) << "every orders phase is followed by the execution step";
}

} // namespace
} // namespace flow_test
