// The deployment screens drawn with the game's own resources and checked on the frame: the DEPLOY
// screen of a battle and of the scenario editor and the map viewer with and without the map
// commands, each with its title, texts, buttons, tooltips and the keys its buttons answer, all
// inside the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/deployscreen.h"
#include "frontend/frontend_standins.h"
#include "orders/orderstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "shell/preferences.h"
#include "support/rulesfixture.h"
#include "support/testbattlefield.h"
#include "ui/screen.h"

namespace {

using screen_test::ButtonSnap;

class DeployShots : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        test_battlefield::PaintTestBattlefield(test_battlefield::kSeasons[0], 40, 30, 0, 0);
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.mission[0] = MISSION_DEFEND;
        gScenario.mission[1] = MISSION_ASSAULT;
        gScenario.turn = 0;
        gScenario.length = 20;
        gScenario.year = 85;
        gScenario.location = 17;
        gInEditor = 0;
        gCampNum = 0;
        gMapChangeAllowed = 0;
        gPref[PREF_HEX_SIDE] = 0;
        gPref[PREF_OBJ_FLAGS] = 0;
        ResetOrdersState();
        for (int k = 0; k < 3; ++k) {
            const int u = rules_test::MakeUnit({.side = 0, .x = 8 + k, .y = 12});
            gUnit[u].formPos = static_cast<uint8_t>(k);
        }
        gForm[0].inUse = 1;
        gForm[0].side = 0;
        gForm[0].firstUnit = 0;
        gForm[0].level = 0;
        const int enemy = rules_test::MakeUnit({.side = 1, .x = 30, .y = 12});
        gUnit[enemy].formation = 1;
        gForm[1].inUse = 1;
        gForm[1].side = 1;
        gForm[1].firstUnit = static_cast<int16_t>(enemy);
    }
    void TearDown() override {
        gInEditor = 0;
        gCampNum = 0;
        gMapChangeAllowed = 0;
        ResetOrdersState();
        ScreenTest::TearDown();
    }
    // The snapshot ids in the order their buttons were added.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const ButtonSnap& b : buttons_)
            ids.push_back(b.id);
        return ids;
    }
    // The id of the first button the key reaches (the toolkit gives it to the first one added).
    int KeyTaker(int key) const {
        for (const ButtonSnap& b : buttons_)
            if (b.hotkey == key) return b.id;
        return -1;
    }
    // A button's frame sits at its place in the right panel (640 x 480 layout).
    void ExpectAt(int id, int x, int y) const {
        const ButtonSnap* b = Button(id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_EQ(b->x1, gRegion[1].x1 + x) << id;
        EXPECT_EQ(b->y1, gRegion[1].y1 + y) << id;
    }
    std::string Panel(int x, int y) const { return MoveTo(gRegion[1].x1 - dx_ + x, gRegion[1].y1 - dy_ + y); }
    void ExpectPanelText(const std::string& text, int x, int y) const {
        const screen_test::TextRec* t = nullptr;
        for (const screen_test::TextRec& r : printed_)
            if (r.text == text) t = &r;
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->x1, gRegion[1].x1 + x) << text;
        EXPECT_EQ(t->y1, gRegion[1].y1 + y) << text;
    }
};

const std::vector<int> kDeployIds = {2,  8,   19,  7,   11, 6,   14,  16,  15, 3,   9,   10, 4,
                                     22, 401, 215, 810, 21, 197, 100, 221, 25, 199, 222, 910};

TEST_F(DeployShots, TheDeployModeShowsItsTitleButtonsTooltipsAndBuildPoints) {
    gMineBuy2[0] = 7;
    Script("wait 60\n" + Panel(10, 30) + "wait 40\nshot SHOT(deploy)\nkey q\nwait 30\n");
    DeployScreen(0);
    // Buttons 17, 5 and 20 are there too; the snapshot lists what was added, in order.
    std::vector<int> expected = {2,  8, 19, 7,   11,  6,   17, 5,   20,  14,  16, 15,  3,   9,
                                 10, 4, 22, 401, 215, 810, 21, 197, 100, 221, 25, 199, 222, 910};
    EXPECT_EQ(Ids(), expected);
    ExpectAt(2, 4, 20);
    ExpectAt(20, 68, 80);
    ExpectAt(22, 68, 290);
    ExpectAt(21, 68, 260);
    ExpectAt(222, 4, 140);
    EXPECT_EQ(Tooltip(2), "Deploy Entire Formation\n");
    EXPECT_EQ(Tooltip(215), "Visible Hex Sides are OFF - Press to Change");
    EXPECT_EQ(Tooltip(810), "Load all units into closest vehicle(s)");
    EXPECT_EQ(Tooltip(910), "Go to the unit roster ");
    EXPECT_EQ(KeyTaker('.'), 215);
    EXPECT_EQ(KeyTaker('d'), 810);
    EXPECT_EQ(KeyTaker('j'), 222);
    EXPECT_EQ(KeyTaker('p'), 11);
    ExpectPanelText("DEPLOY", 25, 3);
    ExpectPanelText("Build 7", 28, 325);
    ExpectEverythingOnScreen();
    const screen_test::ShotFrame f = LoadShot("deploy");
    ASSERT_GT(f.width, 0);
    const ButtonSnap* b = Button(2);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(f.CountOther(b->x1, b->y1, b->x2, b->y2, 0), 0) << "the button's frame is drawn";
    // The line column (20 on a 40-column map) is dark on the map.
    EXPECT_EQ(+BlockAt(20, 5).mark, 0) << "and cleared when the screen is left";
}

TEST_F(DeployShots, TheEditorsModeAddsItsCommandsAndTheirKeysTakePrecedence) {
    gInEditor = 1;
    gPref[PREF_HEX_SIDE] = 1;
    Script("wait 60\n" + Panel(10, 30) + "wait 40\nkey q\nwait 30\n");
    DeployScreen(0);
    for (int id : {13, 23, 24, 198, 200, 203, 999})
        EXPECT_NE(Button(id), nullptr) << id;
    EXPECT_EQ(Button(22), nullptr) << "no save in the editor";
    ExpectAt(999, 68, 290);
    ExpectAt(198, 4, 140);
    ExpectAt(222, 4, 140);
    EXPECT_EQ(KeyTaker('.'), 203);
    EXPECT_EQ(KeyTaker('d'), 24);
    EXPECT_EQ(KeyTaker('j'), 222);
    EXPECT_EQ(KeyTaker('9'), 200);
    EXPECT_EQ(Tooltip(810), "Load (or Unload) all units to/from closest vehicle(s)");
    EXPECT_EQ(Tooltip(215), "Visible Hex Sides are ON - Press to Change");
    EXPECT_EQ(Tooltip(198), "Set reinforcement data for this unit [# key]");
    EXPECT_FALSE(Shown("Build 0"));
    ExpectEverythingOnScreen();
}

TEST_F(DeployShots, TheViewersShowTheirTwoButtonSets) {
    gMapChangeAllowed = 1;
    Script("wait 60\n" + Panel(10, 25) + "wait 40\nshot SHOT(viewer)\nkey q\nwait 30\n");
    DeployScreen(2);
    EXPECT_EQ(Ids(),
              (std::vector<int>{207, 208, 206, 202, 201, 204, 205, 203, 209, 33, 13, 14, 223, 9, 10, 21}));
    EXPECT_EQ(Tooltip(202), "Redraw Map for the current Battle Location ( 17 ) [=]");
    EXPECT_EQ(Tooltip(21), "exit viewing/changing the map");
    ExpectAt(223, 3, 380);
    ExpectAt(207, 36, 350);
    EXPECT_TRUE(EverPrinted("    VIEW MAP"));
    ExpectEverythingOnScreen();
    gMapChangeAllowed = 0;
    Script("wait 60\n" + Panel(40, 240) + "wait 40\nkey q\nwait 30\n");
    DeployScreen(2);
    EXPECT_EQ(Ids(), (std::vector<int>{9, 10, 21}));
    ExpectAt(9, 36, 235);
    ExpectAt(10, 68, 235);
    ExpectAt(21, 68, 305);
    EXPECT_EQ(Tooltip(9), "Zoom In [+]");
    EXPECT_EQ(Tooltip(21), "exit viewing the map");
    ExpectEverythingOnScreen();
}

} // namespace
