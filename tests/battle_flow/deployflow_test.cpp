// End to end: from the main menu a new battle of two nations and a date is set up, the computer
// buys both forces, and side 0 deploys by clicks on the DEPLOY screen (two units stacked with
// Shift, one alone, a whole formation, a minefield laid on BUILD); the battle starts, a game saved
// after deployment loads with every position and the minefield kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "data/formations.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/units.h"
#include "flowfixture.h"
#include "frontend/buildmenu.h"
#include "frontend/deployscreen.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"
#include "shell/mainmenu.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace flow_test {
namespace {

struct HexRec {
    int x = -1, y = -1;
    bool operator==(const HexRec&) const = default;
};

class DeployFlowTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        toolkit_test::WriteFile("game data/graphics/kvlopen.shp",
                                toolkit_test::MakeShapeFile(2, 100, 20, 40));
        toolkit_test::WriteFile("game data/graphics/pzbut.shp", toolkit_test::MakeShapeFile(180, 16, 16, 30));
        gPzbutShape = LoadGraphicsFile("pzbut.shp");
    }
    void TearDown() override {
        DeliverKeyUp(KEY_SHIFT);
        gPzbutShape = nullptr;
        FlowTest::TearDown();
    }
    // Side 0's six units in two formations of three, off the map until the start placement.
    void BuySideZero() {
        for (int f = 0; f < 2; ++f) {
            const int form = CreateFormation(0);
            ASSERT_GE(form, 0);
            gForm[form].inUse = 1;
            for (int k = 0; k < 3; ++k) {
                const int u = AddUnit(0, -1, -1);
                gUnit[u].formation = static_cast<int16_t>(form);
                gUnit[u].formPos = static_cast<uint8_t>(k);
                if (k == 0) gForm[form].firstUnit = static_cast<int16_t>(u);
                units_.push_back(u);
            }
        }
    }
    // The screen point of a hex for the view the deploy screen opens with, centred on (cx, cy);
    // false when the hex is not in the view.
    static bool HexPoint(int cx, int cy, int x, int y, int* px, int* py) {
        const int16_t keptX = gViewX, keptY = gViewY;
        LayOutScreen();
        SetZoomLevel(gZoom);
        CentreViewOnHex(cx, cy, 0, 0);
        const bool inView = x >= gViewX && x < gViewX + gViewCols && y >= gViewY && y < gViewY + gViewRows;
        HexCentreToScreen(x - gViewX, y - gViewY, px, py);
        *px += PaneAt(PANE_MAP)->x1;
        *py += PaneAt(PANE_MAP)->y1;
        gViewX = keptX;
        gViewY = keptY;
        return inView;
    }
    // Open ground in the zone of the side, in view, apart from the hexes already chosen.
    bool IsGoodHex(int cx, int cy, int x, int y, const std::vector<HexRec>& taken) const {
        if (x < 2 || y < 2 || x > gMaxX - 3 || y > gMaxY - 3) return false;
        if (!IsDeployColumn(0, units_[0], x) || !IsInBuildZone(0, x)) return false;
        if (TerIdAt(x, y) == 40 || (BlockAt(x, y).flags & (HEX_WATER | HEX_BUILDING | HEX_WOOD_BUILDING)))
            return false;
        for (int u = 0; u < gUnitCount; ++u)
            if (gUnit[u].inUse && gLoc[u].x == x && gLoc[u].y == y) return false;
        for (const HexRec& h : taken)
            if (std::abs(h.x - x) + std::abs(h.y - y) < 3) return false;
        int px = 0, py = 0;
        return HexPoint(cx, cy, x, y, &px, &py) && px > PaneAt(PANE_MAP)->x1 + 8 &&
               px < PaneAt(PANE_MAP)->x2 - 8 && py > PaneAt(PANE_MAP)->y1 + 8 &&
               py < PaneAt(PANE_MAP)->y2 - 8;
    }
    std::string Click(int cx, int cy, const HexRec& h) const {
        int px = 0, py = 0;
        HexPoint(cx, cy, h.x, h.y, &px, &py);
        return "click " + std::to_string(px) + " " + std::to_string(py) + "\nwait 40\n";
    }
    // The deployment of side 0, scripted from where its units stand after the start placement.
    void ScriptDeployment() {
        EnableShiftOption();
        DeliverKeyDown(KEY_SHIFT, 0); // held for the whole deployment: placements stack and stay
        gMineBuy2[0] = 3;
        const int first = units_[0];
        const int cx = gLoc[first].x, cy = gLoc[first].y;
        std::vector<HexRec> chosen;
        for (int r = 1; r < 12 && chosen.size() < 4; ++r)
            for (int dy = -r; dy <= r && chosen.size() < 4; ++dy)
                for (int dx = -r; dx <= r && chosen.size() < 4; ++dx)
                    if (IsGoodHex(cx, cy, cx + dx, cy + dy, chosen)) chosen.push_back({cx + dx, cy + dy});
        ASSERT_EQ(chosen.size(), 4u) << "open ground near side 0's start";
        stack_ = chosen[0];
        alone_ = chosen[1];
        mine_ = chosen[2];
        formation_ = chosen[3];
        // DEPLOY; the first two units onto one hex, the third alone; BUILD: a minefield; the
        // fourth unit, then its whole formation round it; QUIT; EXIT of the deployment menu.
        Script(("wait 30\nclick 300 155\nwait 100\n" + Click(cx, cy, stack_) + "key n\nwait 40\n" +
                Click(cx, cy, stack_) + "key n\nwait 40\n" + Click(cx, cy, alone_) + "key x\nwait 60\n" +
                Click(cx, cy, mine_) + "key a\nwait 40\nkey q\nwait 60\nkey n\nwait 40\n" +
                Click(cx, cy, formation_) + "key a\nwait 60\nkey q\nwait 60\n" + kClickQuitDeploy)
                   .c_str());
    }

    std::vector<int> units_;
    HexRec stack_, alone_, mine_, formation_;
};

TEST_F(DeployFlowTest, Side0DeploysByClicksStartsSavesAndTheLoadedGameKeepsItsDeployment) {
    bool saved = false;
    std::vector<HexRec> atSave;
    int16_t pointsAtSave = -1;
    std::vector<bool> inZone; // each unit of side 0 stands in its zone, judged while the battle is set
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyComputerForce") {
            if (c.arg == 0) BuySideZero();
            for (int k = 0; c.arg == 1 && k < 3; ++k)
                gUnit[AddUnit(1, -1, -1)].men = 4;
        }
        if (c.name == "RunDeployPhaseMenu" && c.arg == 0) ScriptDeployment();
        if (c.name == "DigInUnits" && c.arg == 1 && !saved) {
            DeliverKeyUp(KEY_SHIFT);
            for (int u : units_) {
                atSave.push_back({gLoc[u].x, gLoc[u].y});
                inZone.push_back(IsDeployColumn(0, u, gLoc[u].x));
            }
            pointsAtSave = gMineBuy2[0];
            int32_t list[CHUNK_LIST_LEN];
            MakeSavedGameList(list, 0);
            saved = WriteGameFile(GAMEFILE_SAVED, 4, 0, list) == 1;
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    // The set-up screen starts from the USA against Russia in 6/1985.
    toolkit_test::WriteText("game data/TESKGAME.INI",
                            "[game]\nZKCPlayer0=12\nZKCPlayer1=11\nZKCScenarioMonth=6\nZKCScenarioYear=85\n");
    // BATTLE; the computer plays and buys both sides and deploys side 1.
    Script(("wait 100\nclick 100 386\n" + SetupScreenScript(3, 3, 2)).c_str());
    RunMainMenu();
    ASSERT_TRUE(saved);
    ExpectInOrder({"RunDeployPhaseMenu(0)", "DeployScreen(0)", "DigInUnits(1)"});
    ASSERT_EQ(atSave.size(), 6u);
    EXPECT_EQ(atSave[0], stack_) << "placed";
    EXPECT_EQ(atSave[1], stack_) << "stacked with Shift";
    EXPECT_EQ(atSave[2], alone_);
    EXPECT_EQ(pointsAtSave, 2) << "one point for the minefield";
    for (int k = 3; k < 6; ++k) {
        EXPECT_GE(atSave[k].x, 0) << "the whole formation stands on the map";
        EXPECT_TRUE(inZone[k]) << "inside the zone";
    }
    // The saved game loads with every unit where it was deployed and the minefield.
    ResetGameState();
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(1, ReadGameFile(GAMEFILE_SAVED, 4, 0, list));
    for (size_t k = 0; k < units_.size(); ++k)
        EXPECT_EQ((HexRec{gLoc[units_[k]].x, gLoc[units_[k]].y}), atSave[k]) << "unit " << units_[k];
    EXPECT_EQ(MineAt(mine_.x, mine_.y), 1);
    int strength = 0;
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n)
        if (gLoc[n].x == mine_.x && gLoc[n].y == mine_.y) strength = gLoc[n].turretFacing;
    EXPECT_EQ(strength, 10);
    EXPECT_EQ(gMineBuy2[0], 2);
}

} // namespace
} // namespace flow_test
