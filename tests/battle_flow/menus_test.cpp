// The turn and deployment menus with scripted clicks, the help screen's paging, the auto-save,
// the map review and the small map helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "data/emblems.h"
#include "flow/battle.h"
#include "data/battlestate.h"
#include "ui/helpscreens.h"
#include "view/mapview.h"
#include "flow/tally.h"
#include "flow/turnmenus.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/units.h"
#include "flowfixture.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace flow_test {
namespace {

int32_t gSpriteScaleSeen = -1;

class MenuTest;
MenuTest* gMovedTest = nullptr;

class MenuTest : public FlowTest {
  protected:
    void TearDown() override {
        gMovedTest = nullptr;
        FlowTest::TearDown();
    }
    // Every mouse move of the script runs onMove_ before the move is recorded: the deploy screen
    // takes the menu's place while it is open, so what a test wants of the menu it takes there.
    static intptr_t MoveWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                   intptr_t lparam);
    void WatchMoves(std::function<void()> onMove) {
        onMove_ = std::move(onMove);
        gMovedTest = this;
        SetMainWindowProc(MoveWindowProc);
    }
    std::function<void()> onMove_;
    std::vector<int> shown_;
    // The menu's buttons as the orders phase starts (its first auto-save, or the PBEM save
    // before it), before the phase builds its own bar.
    void RememberButtonsAtPhaseStart(const CallRec& c) {
        if ((c.name == "WriteGameFile" || c.name == "AutoSavePbemGame") && !remembered_) RememberButtons();
    }
    bool remembered_ = false;
    // A 160 x 200 map whose one unit stands in the middle, on turn 5: the review centres on it.
    void StartBigMapWithOneUnit() {
        gMaxX = 160;
        gMaxY = 200;
        AddUnit(0, 80, 100);
        gScenario.turn = 5;
    }
    void RememberButtons() {
        remembered_ = true;
        shown_.clear();
        for (int id : {2, 3, 4, 5, 6, 7, 11})
            if (FindButton(&gMenu, id) != nullptr) shown_.push_back(id);
    }
};

intptr_t MenuTest::MoveWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                  intptr_t lparam) {
    if (message == MSG_MOUSEMOVE && gMovedTest != nullptr && gMovedTest->onMove_) gMovedTest->onMove_();
    if (RecordInputMessage(message, wparam, lparam)) return 0;
    return DefaultWindowProc(window, message, wparam, lparam);
}

TEST_F(MenuTest, TheTurnMenuOfAGameWithoutPasswordsShowsEveryButtonAndStartsTheOrdersPhase) {
    gComputerSide = 2;
    gScenario.turn = 1;
    onCall_ = [this](const CallRec& c) { RememberButtonsAtPhaseStart(c); };
    Script(kClickStartTurn);
    EXPECT_EQ(RunOrdersPhaseMenu(1), 1);
    EXPECT_EQ(shown_, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(gViewSide, 1);
    EXPECT_TRUE(WasPrinted(std::string(NationName(gScenario.nation[1])) + " Player"))
        << "the menu names the side whose turn it is";
    EXPECT_FALSE(WasPrinted(std::string(NationName(gScenario.nation[0])) + " Player"));
    EXPECT_FALSE(WasPrinted("PASSWORD: *****")) << "no password, no password line";
    EXPECT_EQ(IndexOf("AskPlayerPassword(1)"), -1);
}

TEST_F(MenuTest, APbemTurnMenuAsksThePasswordAndShowsStartTurnAlone) {
    MakePbemGame(4);
    gScenario.turn = 3;
    onCall_ = [this](const CallRec& c) { RememberButtonsAtPhaseStart(c); };
    Script(TypedPasswordScript(0).c_str());
    EXPECT_EQ(RunOrdersPhaseMenu(0), 1);
    EXPECT_EQ(shown_, (std::vector<int>{2}));
    ExpectInOrder(
        {"RunOrdersPhaseMenu(0)", "AskPlayerPassword(0)", "AutoSavePbemGame(0)", "RunOrdersPhase(0)"});
    EXPECT_TRUE(WasPrinted("PASSWORD: *****")) << "the password itself is never shown";
    EXPECT_TRUE(std::filesystem::exists("PBEM Games/ZkEml004.dat"));
}

TEST_F(MenuTest, AgainstTheComputerTheMenuIsSkippedFromTurnTwo) {
    gComputerSide = 1;
    gScenario.turn = 2;
    Script(kEndOrdersPhase);
    EXPECT_EQ(RunOrdersPhaseMenu(0), 1);
    EXPECT_EQ(Names()[0], "RunOrdersPhaseMenu(0)");
    EXPECT_EQ(Names()[1], "WriteGameFile(1)") << "straight into the orders phase, which saves at its start";
    EXPECT_EQ(Count("WriteGameFile(1)"), 2) << "and again when the turn is ended";
    EXPECT_EQ(Names().back(), "RunOrdersPhase(0)");
    EXPECT_FALSE(WasPrinted(std::string(NationName(gScenario.nation[0])) + " Player")) << "no menu drawn";
}

TEST_F(MenuTest, ExitGameAsksFirstAndOnYesStoresTurn99) {
    gComputerSide = 2;
    gScenario.turn = 1;
    Script("wait 30\nclick 300 341\nwait 30\nkey n\nwait 30\nclick 300 341\nwait 30\nkey y\n");
    EXPECT_EQ(RunOrdersPhaseMenu(0), 1);
    EXPECT_EQ(gScenario.turn, 99);
    EXPECT_EQ(gGameQuit, 1);
    EXPECT_EQ(Count("RunOrdersPhase(0)"), 0);
    EXPECT_EQ(Count("DO YOU REALLY WANT TO END THE GAME?  Y/N "), 0);
    int asked = 0;
    for (const std::string& t : printed_)
        asked += t == "DO YOU REALLY WANT TO END THE GAME?  Y/N ";
    EXPECT_EQ(asked, 2) << "a 'n' returns to the menu";
}

TEST_F(MenuTest, QuitOrdersLeavesWithoutAnOrdersPhase) {
    gComputerSide = 2;
    gScenario.turn = 1;
    Script("wait 30\nclick 300 233\n");
    EXPECT_EQ(RunOrdersPhaseMenu(0), 1);
    EXPECT_EQ(Count("RunOrdersPhase(0)"), 0);
    EXPECT_EQ(gScenario.turn, 1);
}

TEST_F(MenuTest, AUserCampaignDeploymentMenuHasNoAutoDeploy) {
    gCampNum = 3;
    WatchMoves([this] {
        if (!remembered_) RememberButtons();
    });
    Script("wait 30\nmove 300 160\nwait 10\nclick 300 155\nwait 60\nkey q\nwait 60\nclick 300 198\n");
    RunDeployPhaseMenu(1);
    EXPECT_EQ(shown_, (std::vector<int>{3, 5, 6, 7, 11}));
    EXPECT_EQ(Count("DeployScreen(1)"), 1);
    EXPECT_EQ(gScenario.turn, 0);
}

TEST_F(MenuTest, APbemDeploymentMenuShowsEveryButtonButSaveGame) {
    MakePbemGame(0);
    onCall_ = [this](const CallRec& c) {
        if (c.name == "AutoDeploySide") RememberButtons();
    };
    Script(
        TypedPasswordScript(0, "wait 30\nclick 300 113\nwait 60\nkey q\nwait 60\nclick 300 198\n").c_str());
    RunDeployPhaseMenu(0);
    EXPECT_EQ(shown_, (std::vector<int>{2, 3, 6, 7, 11}));
    ExpectInOrder({"AskPlayerPassword(0)", "AutoDeploySide(0)", "DeployScreen(0)"});
}

// Same-nation battles: side 1's menus show the shared emblem (code 100's large emblem, frame
// 105 of "Icon0095.shp"), not frame 100, which is another nation's. On a screen wider than 640
// the pictures move with the centring offsets like the buttons.
TEST_F(MenuTest, SideOnesMenusShowTheSharedEmblemAndThePicturesMoveWithTheMenu) {
    toolkit_test::WriteFile("game data/graphics/Icon0095.shp", toolkit_test::MakeShapeFile(140, 8, 8, 100));
    gScenario.nation[0] = gScenario.nation[1] = 12;
    gComputerSide = 2;
    gScenario.turn = 1;
    const int sizes[][2] = {{640, 480}, {1024, 768}};
    for (const auto& size : sizes) {
        UseScreenSize(size[0], size[1]);
        const int dx = (size[0] - 640) / 2, dy = (size[1] - 480) / 2;
        int emblem = -1, emblemDeploy = -1;
        PaneRectRec lastPicture{};
        onCall_ = [&](const CallRec& c) {
            // The orders phase's first auto-save comes before it draws anything.
            if (c.name == "WriteGameFile" && emblem < 0) {
                emblem = Pixel(dx + 324, dy + 99);
                lastPicture = gPaneRect[PANE_PICTURE];
            }
        };
        Script(("wait 30\nclick " + std::to_string(300 + dx) + " " + std::to_string(150 + dy) + "\n" +
                kEndOrdersPhase)
                   .c_str());
        EXPECT_EQ(RunOrdersPhaseMenu(1), 1);
        EXPECT_EQ(emblem, 100 + GetNationEmblemFrame(SHARED_NATION_EMBLEM, 3)) << size[0];
        EXPECT_EQ(lastPicture.x1, dx + 430) << "the right row's last picture";
        EXPECT_EQ(lastPicture.y1, dy + 295);
        WatchMoves([&] {
            if (emblemDeploy >= 0) return;
            emblemDeploy = Pixel(dx + 324, dy + 89);
            lastPicture = gPaneRect[PANE_PICTURE];
        });
        Script(("wait 30\nmove " + std::to_string(300 + dx) + " " + std::to_string(160 + dy) +
                "\nwait 10\nclick " + std::to_string(300 + dx) + " " + std::to_string(155 + dy) +
                "\nwait 60\nkey q\nwait 60\nclick " + std::to_string(300 + dx) + " " +
                std::to_string(198 + dy) + "\n")
                   .c_str());
        RunDeployPhaseMenu(1);
        onMove_ = nullptr;
        EXPECT_EQ(emblemDeploy, 100 + GetNationEmblemFrame(SHARED_NATION_EMBLEM, 3)) << size[0];
        EXPECT_EQ(lastPicture.x1, dx + 430);
    }
    UseScreenSize(640, 480);
}

// ---- Help screen ----

TEST_F(MenuTest, HelpPagingShowsMoreUntilTheLastPageAndPreviousFromTheSecond) {
    {
        std::filesystem::create_directories("game data/text");
        std::ofstream help("game data/text/help003.txt");
        for (int k = 0; k < 150; ++k)
            help << "Line " << k << " of the game help.\n";
    }
    // MORE twice (the second press finds no MORE on the last page), BEGINNING, EXIT.
    Script("wait 30\nclick 330 425\nwait 30\nclick 330 425\nwait 30\nclick 70 425\nwait 30\nclick 460 425\n");
    ShowHelpScreen(3);
    // Each drawing starts with the topic title; collect the button labels of each.
    // (a button's label is drawn again when it is hovered or pressed, so each drawing is a set).
    std::vector<std::set<std::string>> draws;
    for (const std::string& t : printed_) {
        if (t == "DEPLOYMENT HELP") {
            draws.emplace_back();
            continue;
        }
        if (!draws.empty() && (t == "MORE" || t == "PREVIOUS" || t == "BEGINNING")) draws.back().insert(t);
    }
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0], (std::set<std::string>{"MORE"}));
    EXPECT_EQ(draws[1], (std::set<std::string>{"BEGINNING", "PREVIOUS"})) << "the last page has no MORE";
    EXPECT_EQ(draws[2], (std::set<std::string>{"MORE"})) << "back at the first page";
}

// ---- Auto-save and helpers ----

TEST_F(MenuTest, AutoSaveWritesSlotZeroWithItsDescriptionButNeverAPbemGame) {
    EXPECT_EQ(AutoSaveGame(0), 1);
    std::ifstream cmt("saved games/ZkSv000.cmt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(cmt)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), 200u);
    EXPECT_EQ(bytes.rfind(">> Auto-Saved Game", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists("saved games/ZkSv000.dat"));
    EXPECT_EQ(LastCall("WriteGameFile")->list, ChunkSet({48, 49, 50}));

    std::filesystem::remove_all("saved games");
    MakePbemGame(1);
    EXPECT_EQ(AutoSaveGame(0), 0);
    EXPECT_FALSE(std::filesystem::exists("saved games/ZkSv000.dat"));
}

TEST_F(MenuTest, NextUnitInUseWrapsOnlyWhenAsked) {
    const int a = AddUnit(0, 2, 2);
    AddUnit(0, 2, 3);
    const int c = AddUnit(1, 2, 4);
    gUnit[a + 1].inUse = 0;
    EXPECT_EQ(NextUnitInUse(a, 0), c);
    EXPECT_EQ(NextUnitInUse(c, 1), a);
    EXPECT_EQ(NextUnitInUse(c, 0), -1);
    gUnit[c].inUse = 0;
    EXPECT_EQ(NextUnitInUse(a, 1), -1) << "back at the unit itself";
}

TEST_F(MenuTest, PickRoadHexInColumnFindsTheOnlyRoad) {
    EXPECT_EQ(PickRoadHexInColumn(5), -1);
    BlockAt(5, 17).flags |= HEX_SECONDARY_ROAD;
    EXPECT_EQ(PickRoadHexInColumn(5), 17);
    BlockAt(5, gMaxY - 2).flags |= HEX_PAVED_ROAD; // beyond the rows searched
    EXPECT_EQ(PickRoadHexInColumn(5), 17);
    EXPECT_EQ(PickRoadHexInColumn(-1), -1);
}

TEST_F(MenuTest, StaleDigInMarksAreClearedUnlessAMarkerStandsThere) {
    BlockAt(3, 3).flags |= HEX_WAKE_MARK;
    BlockAt(4, 4).flags |= HEX_WAKE_MARK;
    gLoc[LOC_DUGIN_BASE + 7].x = 4;
    gLoc[LOC_DUGIN_BASE + 7].y = 4;
    gLoc[LOC_DUGIN_BASE + 7].side = 1;
    ClearStaleDigInFlags();
    EXPECT_EQ(BlockAt(3, 3).flags & HEX_WAKE_MARK, 0u);
    EXPECT_NE(BlockAt(4, 4).flags & HEX_WAKE_MARK, 0u);
}

TEST_F(MenuTest, TheMapReviewRunsAtTurn98RevealsEverythingAndPutsTheTurnBack) {
    const int u = AddUnit(1, 5, 5);
    gLoc[u].hidden = 1;
    gLoc[LOC_OBSTACLE_BASE + 3].hidden = 1;
    gScenario.turn = 99;
    Script("move 300 200\nwait 30\nkey q\n"); // the mouse off the screen edge: no scrolling
    EXPECT_EQ(RunMapReview(), 99);
    EXPECT_EQ(gScenario.turn, 99);
    ASSERT_NE(LastCall("RunMapReview"), nullptr);
    EXPECT_EQ(LastCall("RunMapReview")->turn, 98);
    EXPECT_EQ(gLoc[u].hidden, 0);
    EXPECT_EQ(gLoc[LOC_OBSTACLE_BASE + 3].hidden, 0);
}

// A player who types before touching the mouse is heard: the pointer of a program just started
// is over no edge, so the view does not scroll and redraw the screen under the key.
TEST_F(MenuTest, TheMapReviewTakesAKeySentBeforeTheMouseEverMoved) {
    StartBigMapWithOneUnit();
    gMouseInWindow = 0;
    gMouseX = gMouseY = 0;
    Script("wait 30\nkey q\n");
    SetHeadlessIdleLimit(10); // a lost key leaves the review waiting: the run ends with code 124
    EXPECT_EQ(RunMapReview(), 5);
    SetHeadlessIdleLimit(120);
    EXPECT_TRUE(InputScriptFinished());
}

// The review's zoom buttons go through SetZoomLevel: the view is centred on the cursor with the
// view size of the new level, and it is redrawn at once with that level's sprite scale.
TEST_F(MenuTest, TheReviewZoomsWithTheScaleAndViewSizeOfTheNewLevel) {
    StartBigMapWithOneUnit();
    SetZoomLevel(2);
    int32_t scaleAtRedraw = -1;
    gTextDrawHook = [](const PaneRec*, int, int, const uint8_t*, const char* text) {
        if (text != nullptr && std::string(text) == "REVIEW") gSpriteScaleSeen = gSpriteScale;
    };
    Script("move 300 200\nwait 30\nkey +\nwait 30\nkey +\nwait 30\nkey -\nwait 30\nkey q\n");
    RunMapReview();
    scaleAtRedraw = gSpriteScaleSeen;
    gTextDrawHook = nullptr;
    EXPECT_EQ(gZoom, 3);
    const int16_t viewX = gViewX, viewY = gViewY;
    SetZoomLevel(3);
    EXPECT_EQ(scaleAtRedraw, gSpriteScale) << "the redraw after the last zoom";
    EXPECT_EQ(viewX, 80 - gViewCols / 2);
    EXPECT_EQ(viewY, 100 - gViewRows / 2);
}

// The map review takes the arrow keys (they scroll the view) and its hotkeys still work after
// them; a screen without the map leaves on Esc after an arrow key.
TEST_F(MenuTest, ArrowKeysScrollTheReviewAndLeaveEscAndHotkeysWorkingElsewhere) {
    StartBigMapWithOneUnit();
    gScrollSpeed = 0;
    int16_t centredX = -1;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "RunMapReview") centredX = gViewX; // the view centred on the unit
    };
    Script("move 300 200\nwait 30\nkey Right\nwait 30\nkey q\n");
    RunMapReview();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_GT(gViewX, centredX) << "the arrow scrolled the view east, then q left";
    for (int k : gArrowKeys)
        EXPECT_EQ(k, 0);

    gComputerSide = 2;
    gScenario.turn = 1;
    Script("wait 30\nkey Right\nwait 30\nkey Down\nwait 30\nclick 300 233\n");
    EXPECT_EQ(RunOrdersPhaseMenu(0), 1) << "QUIT ORDERS after two arrows";
    Script("wait 30\nkey Left\nwait 30\nkey Esc\n");
    ShowBattleReport();
    EXPECT_TRUE(InputScriptFinished()) << "Esc after an arrow left the report";
}

} // namespace
} // namespace flow_test
