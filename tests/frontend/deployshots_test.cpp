// The deployment screens drawn with the game's own resources and checked on the frame: the DEPLOY
// screen of a battle and of the scenario editor, the map viewer with and without the map commands,
// BUILD and GET NEW HQ, each with its title, texts, buttons, tooltips and the keys its buttons
// answer, all inside the screen; BUILD and GET NEW HQ also on the frame's pixels, at both layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/random.h"
#include "deploybattle.h"
#include "frontend/deployscreen.h"
#include "frontend/frontend.h"
#include "orders/orderstate.h"
#include "screenfixture.h"
#include "shell/config.h"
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
        ResetOrdersState();
        deploy_battle::SetUpDeployBattle(12, 11);
        gPref[PREF_HEX_SIDE] = 0;
        gPref[PREF_OBJ_FLAGS] = 0;
        // Each scroll of the view waits gScrollSpeed ms, and keys typed meanwhile are lost: no wait
        // here, whatever the preferences or a test run before left.
        keptScrollSpeed_ = gScrollSpeed;
        keptScrollSensitivity_ = gScrollSensitivity;
        gScrollSpeed = 0;
        gScrollSensitivity = 12;
    }
    void TearDown() override {
        gInEditor = 0;
        gCampNum = 0;
        gMapChangeAllowed = 0;
        gScrollSpeed = keptScrollSpeed_;
        gScrollSensitivity = keptScrollSensitivity_;
        ResetOrdersState();
        ScreenTest::TearDown();
    }
    int keptScrollSpeed_ = 0, keptScrollSensitivity_ = 0;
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
    // The snapshot of the last mouse move at which the menu held the button.
    const std::vector<ButtonSnap>* SnapWith(int id) const {
        const std::vector<ButtonSnap>* found = nullptr;
        for (const std::vector<ButtonSnap>& snap : allSnaps_)
            if (std::any_of(snap.begin(), snap.end(), [id](const ButtonSnap& b) { return b.id == id; }))
                found = &snap;
        return found;
    }
    const screen_test::TextRec* LastPrinted(const std::string& text) const {
        const screen_test::TextRec* t = nullptr;
        for (const screen_test::TextRec& r : printed_)
            if (r.text == text) t = &r;
        return t;
    }
    // A text of the shot lies inside the pane (screen pixels, right and bottom inclusive) and some
    // of its pixels are drawn (unless the background is a picture, -1).
    void ExpectTextDrawnIn(const screen_test::ShotFrame& f, const std::string& text, const PaneRec& pane,
                           int background) const {
        const screen_test::TextRec* t = LastPrinted(text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_TRUE(t->x1 >= pane.x1 && t->x2 <= pane.x2 && t->y1 >= pane.y1 && t->y2 <= pane.y2)
            << "\"" << text << "\" at " << t->x1 << "," << t->y1 << "-" << t->x2 << "," << t->y2;
        EXPECT_TRUE(t->x1 >= 0 && t->y1 >= 0 && t->x2 < f.width && t->y2 < f.height) << text;
        if (background < 0) return;
        EXPECT_GT(f.CountOther(t->x1, t->y1, t->x2 + 1, t->y2 + 1, background), 0) << text << " not drawn";
    }
    // The colour most pixels of the pane have.
    static int Dominant(const screen_test::ShotFrame& f, const PaneRec& pane) {
        std::vector<int> count(256, 0);
        for (int y = std::max(0, +pane.y1); y <= pane.y2 && y < f.height; ++y)
            for (int x = std::max(0, +pane.x1); x <= pane.x2 && x < f.width; ++x)
                ++count[static_cast<size_t>(f.At(x, y))];
        return static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    }
    // The buttons lie inside the pane and each shows its picture (not checked on a backdrop picture,
    // background -1).
    static void ExpectButtonsDrawnIn(const screen_test::ShotFrame& f, const std::vector<ButtonSnap>& snap,
                                     const PaneRec& pane, int background) {
        for (const ButtonSnap& b : snap) {
            EXPECT_TRUE(b.x1 >= pane.x1 && b.x2 <= pane.x2 + 1 && b.y1 >= pane.y1 && b.y2 <= pane.y2 + 1)
                << "button " << b.id << " outside the panel";
            if (background < 0) continue;
            EXPECT_GT(f.CountOther(b.x1, b.y1, b.x2, b.y2, background), (b.x2 - b.x1) * (b.y2 - b.y1) / 4)
                << "button " << b.id << " not drawn";
        }
    }
    // Pixels of the pane not the background colour and outside the menu's title bar (the rows above
    // its first button), its buttons, the texts printed in it and the overview map: what the screen
    // drew where nothing of it belongs.
    int CountStray(const screen_test::ShotFrame& f, const std::vector<ButtonSnap>& snap, const PaneRec& pane,
                   int background) const {
        std::vector<PaneRec> allowed;
        int top = pane.y2 + 1;
        for (const ButtonSnap& b : snap) {
            allowed.push_back({0, b.x1, b.y1, b.x2 - 1, b.y2 - 1});
            top = std::min(top, b.y1);
        }
        allowed.push_back({0, pane.x1, pane.y1, pane.x2, top - 1});
        for (const screen_test::TextRec& t : printed_)
            allowed.push_back({0, t.x1, t.y1, t.x2, t.y2});
        if (const PaneRec* o = PaneAt(PANE_OVERVIEW); o != nullptr) allowed.push_back(*o);
        int stray = 0;
        for (int y = std::max(0, +pane.y1); y <= pane.y2 && y < f.height; ++y)
            for (int x = std::max(0, +pane.x1); x <= pane.x2 && x < f.width; ++x) {
                if (f.At(x, y) == background) continue;
                bool in = false;
                for (const PaneRec& a : allowed)
                    in = in || (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2);
                stray += !in;
            }
        return stray;
    }
    // A laid-out screen starts with the mouse at 0, 0, on the map's scrolling edge: scripts that type
    // start by resting the mouse on the panel, so that the view stays where the screen put it.
    std::string Rest() const { return Panel(10, 25); }
    // The shot of a screen of the right panel: its title and buttons drawn inside the panel, its
    // lines inside the message panel, every text and button on the screen and, where the panel is
    // cleared (any size but 640 x 480), nothing else drawn in the panel.
    void ExpectPanelScreenFrame(const std::string& shot, const std::vector<ButtonSnap>& snap,
                                const std::string& title, const std::vector<std::string>& lines) const {
        ExpectEverythingOnScreen();
        const screen_test::ShotFrame f = LoadShot(shot);
        ASSERT_EQ(f.width, gScreenWidth);
        ASSERT_EQ(f.height, gScreenHeight);
        const PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
        const PaneRec* message = PaneAt(PANE_MESSAGE);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(message, nullptr);
        const int background = gScreenWidth == 640 ? -1 : 0;
        ExpectButtonsDrawnIn(f, snap, *panel, background);
        ExpectTextDrawnIn(f, title, *panel, background);
        for (const std::string& line : lines)
            ExpectTextDrawnIn(f, line, *message, Dominant(f, *message));
        if (background == 0) {
            EXPECT_EQ(CountStray(f, snap, *panel, 0), 0) << shot;
        }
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

// At 640 x 480 the panel shows the backdrop picture; at larger sizes it is cleared to colour 0, so
// that anything drawn outside the buttons, the texts and the overview map shows as stray pixels.
const struct { int width, height; } kShotSizes[] = {{640, 480}, {1024, 768}};

TEST_F(DeployShots, BuildShowsItsButtonsPointsAndTheMineBanTooltip) {
    for (const auto& size : kShotSizes) {
        SCOPED_TRACE(size.width);
        UseScreenSize(size.width, size.height);
        if (HasFatalFailure()) return;
        gMineBuy2[0] = 5;
        gScenario.nation[0] = 12;
        Script(Rest() + "wait 60\nkey x\nwait 40\n" + Panel(10, 25) +
               "wait 40\nshot SHOT(build)\nkey q\nwait 40\nkey q\nwait 30\n");
        DeployScreen(0);
        // The last snapshot is the deploy screen's again; BUILD's is the one with button 12.
        const std::vector<ButtonSnap>* build = SnapWith(12);
        ASSERT_NE(build, nullptr);
        std::vector<int> ids;
        for (const ButtonSnap& b : *build)
            ids.push_back(b.id);
        EXPECT_EQ(ids, (std::vector<int>{2, 3, 6, 4, 5, 7, 9, 10, 11, 12, 8}));
        EXPECT_EQ((*build)[0].tooltip, "Add a Minefield at the Cursor Location\n");
        EXPECT_EQ((*build)[0].x1, gRegion[1].x1 + 4);
        EXPECT_EQ((*build)[10].tooltip, "Quit the Build Menu\n");
        ExpectPanelScreenFrame("build", *build, "BUILD", {"MOVE CURSOR TO BUILD HEX", "Build Points 5"});
    }
    // A nation under the mine ban is told so on the button.
    gScenario.nation[0] = 5;
    gScenario.year = 105;
    allSnaps_.clear();
    Script(Rest() + "wait 60\nkey x\nwait 40\n" + Panel(10, 25) +
           "wait 40\nkey q\nwait 40\nkey q\nwait 30\n");
    DeployScreen(0);
    const std::vector<ButtonSnap>* build = SnapWith(12);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ((*build)[0].tooltip, "You cannot lay mines as an Ottawa Treaty Signatory!");
}

TEST_F(DeployShots, GetNewHqShowsItsTitleAndFourButtons) {
    for (const auto& size : kShotSizes) {
        SCOPED_TRACE(size.width);
        UseScreenSize(size.width, size.height);
        if (HasFatalFailure()) return;
        Script(Rest() + "wait 60\nkey n\nwait 40\nkey w\nwait 40\n" + Panel(10, 25) +
               "wait 40\nshot SHOT(newhq)\nkey q\nwait 40\nkey q\nwait 30\n");
        DeployScreen(0);
        const std::vector<ButtonSnap>* hq = nullptr;
        for (const std::vector<ButtonSnap>& snap : allSnaps_)
            if (snap.size() == 4) hq = &snap;
        ASSERT_NE(hq, nullptr);
        std::vector<int> ids;
        for (const ButtonSnap& b : *hq)
            ids.push_back(b.id);
        EXPECT_EQ(ids, (std::vector<int>{3, 4, 2, 5}));
        EXPECT_EQ((*hq)[3].tooltip, "Quit and Return to the Deploy Menu\n");
        ExpectPanelScreenFrame("newhq", *hq, "GET NEW HQ", {"GET NEW HQ UNIT"});
    }
}

} // namespace
