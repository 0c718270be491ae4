// The campaign editor run headless with scripted input: a new slot's defaults, the limits of
// typed numbers, the selection that fills branches without prompts, linking a scenario (which
// writes the node's battle file), clearing a node, SAVE and EXIT; the screen's buttons stay on
// the 640 x 480 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/usercamp.h"
#include "frontend/usercampfile.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "ui/resources.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "support/toolkitfixture.h"
#include "support/typedkeys.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

std::vector<std::string> gShown;
int gWidestRight = 0;
int gLowestBottom = 0;

void RecordText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    if (text != nullptr) gShown.emplace_back(text);
}

// After every full redraw: the extents of the editor's buttons.
void MeasureButtons(int) {
    for (const ButtonRec* b = gMenu.first; b != nullptr; b = b->next) {
        gWidestRight = std::max(gWidestRight, static_cast<int>(b->x2));
        gLowestBottom = std::max(gLowestBottom, static_cast<int>(b->y2));
    }
}

bool WasShown(const std::string& text) {
    return std::find(gShown.begin(), gShown.end(), text) != gShown.end();
}

// A click on a text button of the layout (its top left corner at x, y).
std::string Click(int x, int y) {
    return "wait 30\nclick " + std::to_string(x + 4) + " " + std::to_string(y + 5) + "\n";
}
std::string Type(const std::string& text) {
    return "wait 30\n" + TypedKeysScript(text + "<Enter>");
}

constexpr int kRowY = 100, kRowStep = 11;
constexpr int kBranchX[5] = {358, 392, 426, 460, 494};
int RowY(int row) {
    return kRowY + kRowStep * row;
}

class CampaignEditorTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        gCurrentShape = nullptr; // the previous test's arena is gone
        ResetGameState();
        toolkit_test::WriteFile("game data/graphics/biglcd7.shp",
                                toolkit_test::MakeShapeFile(1, 640, 480, 3));
        toolkit_test::WriteFile("game data/graphics/battle.shp",
                                toolkit_test::MakeShapeFile(520, 24, 16, 30));
        toolkit_test::WriteText("game data/TESKGAME.INI", "[game]\r\nZKCPlayer0=12\r\nZKCPlayer1=11\r\n"
                                                          "ZKCScenarioMonth=6\r\nZKCScenarioYear=85\r\n");
        MakeGameFolder("campaigns");
        MakeGameFolder("scenarios");
        gUserCamp = UserCampRec{};
        gShown.clear();
        gWidestRight = gLowestBottom = 0;
        gTextDrawHook = RecordText;
        gScreenUpdateHook = MeasureButtons;
    }
    void TearDown() override {
        gTextDrawHook = nullptr;
        gScreenUpdateHook = nullptr;
        gUserCamp = UserCampRec{};
        gCampNum = 0;
        ResetGameState();
        ToolkitTest::TearDown();
    }
    // Scenario slot 3, "Bridge at Dawn": 4/1983 against nation 11, missions 2 and 3, 14 turns.
    static void WriteScenario() {
        ResetGameState();
        gMaxX = gMaxY = 40;
        gScenario.month = 4;
        gScenario.year = 83;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        gScenario.mission[0] = 2;
        gScenario.mission[1] = 3;
        gScenario.length = 14;
        gScenario.visibility = 9;
        gScenario.userCampValues[0] = 7;
        gScenario.userCampValues[1] = 30;
        gWideRiver = 1;
        ASSERT_EQ(WriteGameFile(GAMEFILE_SCENARIO, 3, 0, nullptr), 1);
        std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", "Bridge at Dawn");
        WriteScenarioComment(3);
        ResetGameState();
        gWideRiver = 0;
    }
};

TEST_F(CampaignEditorTest, ANewCampaignIsBuiltLinkedSavedAndLeftWithoutSaving) {
    WriteScenario();
    std::string s = "wait 50\nshot editor_new.png\n";
    s += Click(188, 50) + Type("-1");           // ML level -1 -> 9000
    s += Click(588, 50) + Type("12000");        // BPR Div -> 9999
    s += Click(136, 62);                        // FIXED core
    s += Click(28, RowY(0));                    // node 0's scenario ...
    s += "wait 50\nclick 130 102\nwait 1200\n"; // ... slot 3 of the list
    s += Click(20, 380);                        // select 1000
    s += Click(kBranchX[0], RowY(1)) + Click(kBranchX[1], RowY(1)) + Click(kBranchX[2], RowY(1));
    s += Click(200, 380);                          // clear the selection
    s += Click(kBranchX[3], RowY(1)) + Type("-5"); // typed -5 -> 1000
    s += Click(kBranchX[4], RowY(1)) + Type("17");
    s += Click(614, RowY(2)) + Type("-3");        // air strikes -3 -> -1
    s += Click(614, RowY(3)) + Type("99");        // 99 -> 50
    s += Click(528, RowY(2)) + Type("-800");      // negative build points kept
    s += Click(570, RowY(2)) + Type("70000");     // support -> 65000
    s += Click(470, 26) + "wait 1200\n";          // SAVE
    s += Click(28, RowY(0)) + "wait 30\nkey c\n"; // C clears node 0
    s += "wait 50\nshot editor_cleared.png\n";
    s += Click(530, 26); // EXIT
    Script(s.c_str());
    CampaignEditorScreen(0);

    // The new slot's defaults as first shown.
    EXPECT_TRUE(WasShown("A Campaign With No Name"));
    EXPECT_TRUE(WasShown("01000"));
    EXPECT_TRUE(WasShown("00100"));
    EXPECT_TRUE(WasShown("Linked Scenario Array for Campaign #0000"));
    EXPECT_TRUE(WasShown("Scenario saved as : C000s000.dat"));
    EXPECT_TRUE(WasShown("Campaign saved in slot 0"));
    EXPECT_TRUE(std::filesystem::exists("campaigns/C000s000.dat")) << "linking node 0 writes its battle file";
    EXPECT_LE(gWidestRight, 640);
    EXPECT_LE(gLowestBottom, 480);

    // In memory: node 0 cleared by C, everything else as typed.
    const UserCampRec& c = gUserCamp;
    EXPECT_EQ(c.levels[0], 9000);
    EXPECT_EQ(c.levels[4], 9999);
    EXPECT_EQ(c.coreType, 1);
    EXPECT_EQ(c.linked[0], 0);
    EXPECT_EQ(c.scenarioName[0][0], 0);
    EXPECT_EQ(c.nodeYear[0], 83) << "clearing keeps the node's date";
    EXPECT_EQ(c.nodeCount, 0);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(c.branch[1][b], 1000) << b;
    EXPECT_EQ(c.branch[1][4], 17);
    EXPECT_EQ(c.flights[2], -1);
    EXPECT_EQ(c.flights[3], 50);
    EXPECT_EQ(c.buildPoints[2], -800);
    EXPECT_EQ(c.supportPoints[2], 65000);
    EXPECT_EQ(c.buildPoints[0], 1000);
    EXPECT_EQ(c.supportPoints[0], 100);
    EXPECT_EQ(c.nation, 12) << "the nation of side 0 in the game configuration";
    EXPECT_EQ(gMinButtonWidth, 120);

    // The file holds the state at SAVE: node 0 linked; EXIT and the later C saved nothing.
    ASSERT_EQ(ReadUserCampaign(0, 0), 1);
    EXPECT_STREQ(c.name, "A Campaign With No Name");
    EXPECT_EQ(c.linked[0], 1);
    EXPECT_STREQ(c.scenarioName[0], "Bridge at Dawn");
    EXPECT_EQ(c.nodeCount, 1);
    EXPECT_EQ(c.nodeYear[0], 83);
    EXPECT_EQ(c.nodeMonth[0], 4);
    EXPECT_EQ(c.nodeEnemyNation[0], 11);
    EXPECT_EQ(c.nodeMissions[0][0], 2);
    EXPECT_EQ(c.nodeMissions[0][1], 3);
    EXPECT_EQ(c.nodeLength[0], 14);
    EXPECT_EQ(c.nodeVisibility[0], 9);
    EXPECT_EQ(c.nodeDeployLine[0][0], 7);
    EXPECT_EQ(c.nodeDeployLine[0][1], 30);
    EXPECT_EQ(c.nodeWideRiver[0], 1);
    EXPECT_EQ(c.levels[0], 9000);
    EXPECT_EQ(c.branch[1][0], 1000);

    // The pictures were taken at the screen's size.
    EXPECT_TRUE(std::filesystem::exists("editor_new.png"));
    EXPECT_TRUE(std::filesystem::exists("editor_cleared.png"));
}

TEST_F(CampaignEditorTest, EscLeavesWithoutSavingAndTheScenarioListPagesStopAtTheirEnds) {
    Script("wait 50\nkey Esc\n");
    CampaignEditorScreen(5);
    EXPECT_FALSE(std::filesystem::exists("campaigns/ucamp005.dat"));

    OpenMenu(&gMenu, 0, 0, 0, "");
    DrawScenarioListPage(975);
    EXPECT_EQ(FindButton(&gMenu, 601), nullptr) << "no NEXT from 975";
    EXPECT_NE(FindButton(&gMenu, 600), nullptr);
    EXPECT_NE(FindButton(&gMenu, 524), nullptr);
    CloseMenu(&gMenu);
    OpenMenu(&gMenu, 0, 0, 0, "");
    DrawScenarioListPage(0);
    EXPECT_EQ(FindButton(&gMenu, 600), nullptr) << "no PREVIOUS from 0";
    EXPECT_NE(FindButton(&gMenu, 601), nullptr);
    EXPECT_STREQ(FindButton(&gMenu, 500)->label, "-- Empty Scenario --");
    CloseMenu(&gMenu);
}

TEST_F(CampaignEditorTest, TheNodePagesEndAtNode998) {
    // NEXT from the first page 39 times: the last page starts at 974.
    std::string s;
    for (int k = 0; k < 40; ++k)
        s += Click(540, 380);
    s += "wait 50\n" + Click(2, RowY(24)) + Click(kBranchX[0], RowY(0)) + Click(530, 26);
    Script(s.c_str());
    CampaignEditorScreen(6);
    EXPECT_TRUE(WasShown("998"));
    EXPECT_FALSE(WasShown("999"));
    EXPECT_EQ(gUserCamp.branch[974][0], 998) << "node 998 selected and put into node 974's first branch";
}

} // namespace
