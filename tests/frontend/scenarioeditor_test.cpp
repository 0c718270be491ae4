// The scenario editor's set-up screen run headless with scripted clicks: what a fresh screen
// shows and leaves, the terrain cycle, the visibility and year ends of this screen, which
// changes regenerate the battle conditions, the map sides, naming, refusals, and the backup that
// EXIT writes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "frontend/battlesetup.h"
#include "frontend/flaggrid.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "data/purchasestate.h"
#include "frontend/scenarioeditor.h"
#include "mapgen/hexmap.h"
#include "orders/bombardmenu.h"
#include "rules/fire/firewords.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "data/battlestate.h"
#include "support/toolkitfixture.h"
#include "support/typedkeys.h"
#include "ui/screen.h"

namespace {

namespace fs = std::filesystem;

// Points of the 640 x 480 layout inside the buttons of the screen.
struct Point {
    // ScreenTest::ClickAt adds the centring offsets to these values, so one set of points serves
    // both the 640 x 480 and the 1024 x 768 window.
    int x, y;
};
constexpr Point kExit = {500, 432};
constexpr Point kName = {500, 362};
constexpr Point kTerrain = {90, 350};
constexpr Point kLock = {90, 395};
// Two buttons share this place: Swap while the map sides are free, Tourney while they are locked.
// What a click here does therefore depends on the clicks before it.
constexpr Point kSwapOrTourney = {90, 430};
constexpr Point kVisibilityUp = {329, 317};
constexpr Point kNextYear = {568, 307};
constexpr Point kDeploy[2] = {{270, 395}, {369, 395}};
constexpr Point kAuto[2] = {{270, 430}, {369, 430}};
constexpr Point kSideButton[2] = {{253, 323}, {380, 323}};
constexpr Point kTimed = {512, 278};

// Each test builds its whole input script first, then calls the screen, which returns once the
// script has clicked EXIT. The checks afterwards read the game's globals and what the fixture
// recorded during the run, so a script without a final Exit() would leave the screen waiting.
class ScenarioEditorTest : public screen_test::ScreenTest {
  protected:
    // The globals get values that a fresh screen must not keep, such as plan entry turn 7 and
    // timed objectives 12. The checks for 1 and 0 after a run then prove that the entry reset
    // them, rather than finding defaults that were there already. The base set-up has to come
    // first: it changes to the test's own folder, which the relative path "scenarios" relies on,
    // and resets the game state.
    void SetUp() override {
        ScreenTest::SetUp();
        gInEditor = 1;
        gMapSidesLocked = 1;
        gPlanEntryTurn = 7;
        gPlanBombardTurn = 5;
        gScenario.timedObjValue = 12;
        gScenario.isScenario = 0;
        gNoAmmoUse = 1;
        gCapturedMode = 1;
        gComputerSide = 2;
        fs::remove_all("scenarios");
        // Some tests go through DispatchMainMenu or set the menu's selection themselves, so the
        // whole record is kept here and put back in TearDown.
        keptMainMenu_ = gMainMenu;
    }
    void TearDown() override {
        gInEditor = 0;
        gMapSidesLocked = 0;
        gMainMenu = keptMainMenu_;
        ScreenTest::TearDown();
    }
    MainMenuStateRec keptMainMenu_{};
    std::string Click(Point p) const { return ClickAt(p.x, p.y); }
    std::string Exit() const { return Click(kExit); }
    // The flag grid starts at 50, 36 with cells 45 wide and 29 high; the added 20 and 13 land near
    // a cell's middle. Flag(9, 4) clicks at 50 + 405 + 20 = 475 and 36 + 116 + 13 = 165.
    std::string Flag(int column, int row) const { return ClickAt(50 + 45 * column + 20, 36 + 29 * row + 13); }
    // The mouse move makes the fixture take a button snapshot, so Settle both lets the last click
    // take effect and records its result. It parks the mouse away from the buttons that the tests
    // click.
    std::string Settle() const { return "wait 30\n" + MoveTo(600, 470); }
    // This must run before the screen is entered, as the nations, year and month of a fresh
    // scenario come from these settings.
    void WriteGameSettings(const std::string& body) {
        toolkit_test::WriteText("game data/TESKGAME.INI", "[game]\n" + body);
    }
    // The labels a button had in every snapshot, in order.
    std::vector<std::string> LabelsOf(int id) const {
        std::vector<std::string> labels;
        for (const std::vector<screen_test::ButtonSnap>& snap : allSnaps_)
            for (const screen_test::ButtonSnap& b : snap)
                if (b.id == id) labels.push_back(b.label);
        return labels;
    }
};

// The parameter is the window's width and height. The larger size gives the centring offsets dx_
// and dy_ something to do, which a 640 x 480 window cannot test.
class ScenarioEditorSizeTest : public ScenarioEditorTest,
                               public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ScenarioEditorSizeTest, AFreshScreenStartsAnEmptyScenarioAndExitBacksItUp) {
    // The size is set before the script is built, because ClickAt and MoveTo write the current
    // offsets into the text.
    UseScreenSize(GetParam().first, GetParam().second);
    Script("wait 50\nkey Esc\n" + Settle() + "shot SHOT(fresh)\n" + Exit());
    ScenarioEditorScreen();
    ExpectEverythingOnScreen();
    // One snapshot comes from Settle's mouse move and one from the move that is part of the EXIT
    // click. Had Esc closed the screen, neither would have found it running.
    EXPECT_EQ(allSnaps_.size(), 2u) << "Esc does nothing";

    // The buttons of a fresh screen, with their texts.
    struct Expect {
        int id;
        const char* label;
        const char* tooltip;
    } const expected[] = {
        {1200, "BUY", "Buy Units for Player 1"},
        {1201, "BUY", "Buy Units for Player 2"},
        {1302, "DEPLOY", "Deploy Units for Player 1"},
        {1303, "DEPLOY", "Deploy Units for Player 2"},
        {1300, "AUTO", "Auto-Deploy Units for Player 1"},
        {1301, "AUTO", "Auto-Deploy Units for Player 2"},
        {1601, "Summer", "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for Winter"},
        {1401, "CUSTOM", "Load a saved Map"},
        {1400, "RANDOM", "Let the Computer Generate a Random Map"},
        {1402, "EDIT", "Go to the Map Editor and Build a Map"},
        {1404, "Timed Objectives OFF", "Timed Objectives are OFF.  Press to change settings."},
        {209, "80x100", "MAP SIZE = 80 High by 100 Wide.  Press to change these numbers in Preferences."},
        {1500, "Load", "Load a Scenario File"},
        {1501, "Save", "Save a Scenario File"},
        {1902, "Free", "Scenario Map Sides are UNLOCKED - press to LOCK map sides"},
        {1903, "Swap", "Exchange player map sides for the scenario"},
        {199, "NAME", "Name battle location (= )\n"},
        {197, "PREFERENCES", "Go to the Preference Menu"},
        {198, "EXIT", "Cancel this battle"},
    };
    for (const Expect& e : expected) {
        const screen_test::ButtonSnap* b = Button(e.id);
        ASSERT_NE(b, nullptr) << e.id;
        EXPECT_EQ(b->label, e.label) << e.id;
        EXPECT_EQ(b->tooltip, e.tooltip) << e.id;
    }
    // These ids belong to buttons that a fresh screen must not show, among them the Desert and
    // Winter faces of the terrain button (1600 and 1602) and Tourney (1906), which takes Swap's
    // place once the sides are locked.
    for (int id : {1600, 1602, 1906, 180, 182, 150, 151})
        EXPECT_EQ(Button(id), nullptr) << id;
    EXPECT_EQ(Button(1000)->state, 2) << "the grid sets player 1";
    EXPECT_EQ(Button(1001)->state, 0);
    EXPECT_EQ(Tooltip(1001), std::string("Set player 2 nationality (") + NationName(11) + ")");
    EXPECT_TRUE(Shown("PLAYER 1 (LEFT)"));
    EXPECT_TRUE(Shown("PLAYER 2 (RIGHT)"));
    EXPECT_TRUE(Shown("MEETING ENGAGEMENT"));
    EXPECT_TRUE(Shown("May 1970"));
    EXPECT_TRUE(Shown("TERRAIN TYPE"));
    EXPECT_TRUE(Shown("MAP SIDES"));
    EXPECT_FALSE(Shown("Scenario Loaded: 000"));
    // The number is looked up by its exact text and must lie in the gap between the visibility
    // buttons, moved right by dx_ in a wider window.
    const screen_test::TextRec* visibility = FindShown("70");
    ASSERT_NE(visibility, nullptr);
    EXPECT_GE(visibility->x1, 292 + dx_);
    EXPECT_LE(visibility->x2, 322 + dx_);

    // The buttons do not overlap one another (the stacked map buttons may share an edge row).
    for (const screen_test::ButtonSnap& a : buttons_)
        for (const screen_test::ButtonSnap& b : buttons_) {
            // The test on a.id >= b.id visits each pair once and keeps a button from being
            // compared with itself. Ids below 100 and the hot spots 170 to 174 are left out, as
            // they may lie over other things.
            if (a.id >= b.id || a.id < 100 || b.id < 100) continue;
            const bool hotSpots = (a.id >= 170 && a.id <= 174) || (b.id >= 170 && b.id <= 174);
            if (hotSpots) continue;
            // Taking 1 from y2 allows one shared row: a button ending at y2 = 100 and another
            // starting at y1 = 99 pass, since 99 < 99 is false, while a start at 98 fails.
            EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 - 1 && b.y1 < a.y2 - 1)
                << a.id << " overlaps " << b.id;
        }

    // The scenario as the entry left it.
    const ScenarioRec& s = gScenario;
    EXPECT_EQ(s.visibility, 70);
    EXPECT_EQ(s.length, 27);
    EXPECT_EQ(s.climate, 1);
    EXPECT_LT(s.wind, 6);
    EXPECT_EQ(s.mission[0], MISSION_ADVANCE);
    EXPECT_EQ(s.mission[1], MISSION_ADVANCE);
    EXPECT_EQ(s.timedObjValue, 0);
    EXPECT_EQ(s.locationName[0], 0);
    EXPECT_EQ(gBaseTerrain, 1);
    EXPECT_EQ(gPlanEntryTurn, 1);
    EXPECT_EQ(gPlanBombardTurn, 0);
    EXPECT_EQ(gNoAmmoUse, 0);
    EXPECT_EQ(CountUnits(-1), 0);
    EXPECT_EQ(gMineBuy2[0], 0);
    EXPECT_EQ(gSideIsComputer[0], 0);
    EXPECT_EQ(gSideIsComputer[1], 1);
    EXPECT_EQ(gCompBuy[1], 1);
    EXPECT_EQ(gCompDeploy[1], 1);
    EXPECT_EQ(gRatingsNation[0], 7);
    EXPECT_EQ(gCapturedMode, 0);
    EXPECT_EQ(s.mapEdge[0], 0) << "Russia takes the right edge";

    // What leaving left: the backup, the control saved, the sides free, the map store height.
    EXPECT_EQ(gComputerSide, 1) << "side 1 played by the computer";
    EXPECT_EQ(gEmail.savedValid, 1);
    EXPECT_EQ(gEmail.savedComputerSide, 1);
    EXPECT_EQ(gMapSidesLocked, 0);
    EXPECT_EQ(s.isScenario, 0);
    EXPECT_EQ(gMaxX, 100);
    EXPECT_EQ(gMaxY, 200);
    EXPECT_TRUE(EverPrinted("Backing up Scenario to Auto-Save Slot no. 999"));
    EXPECT_TRUE(fs::exists("scenarios/zkscn999.dat"));
    ReadScenarioComment(999);
    EXPECT_STREQ(gScenarioComment, "AUTOSAVED SCENARIO");
    // A wrong value is put in first, so that the 70 below can come from the file alone. The read
    // also sets isScenario to 1, which is why the check for 0 stands before it.
    gScenario.visibility = 5;
    ASSERT_EQ(ReadGameFile(GAMEFILE_SCENARIO, 999, 0, nullptr), 1);
    EXPECT_EQ(gScenario.visibility, 70);
    EXPECT_EQ(gScenario.isScenario, 1) << "the backup is a scenario";
    EXPECT_EQ(gScenario.turn, 0);
    EXPECT_EQ(gScenario.phase, 3) << "side 0 to move";

    // The picture: the date's glyphs in their box.
    const screen_test::ShotFrame shot = LoadShot("fresh");
    ASSERT_EQ(shot.width, GetParam().first);
    const screen_test::TextRec* date = FindShown("May 1970");
    ASSERT_NE(date, nullptr);
    EXPECT_GE(date->x1, 443 + dx_);
    EXPECT_LE(date->x2, 548 + dx_);
    // The pixel two columns left of the text serves as the background colour. CountOther leaves
    // out its right and bottom edges while x2 and y2 of a text are inclusive, hence the + 1. More
    // than 20 differing pixels means that glyphs really reached the picture.
    EXPECT_GT(
        shot.CountOther(date->x1, date->y1, date->x2 + 1, date->y2 + 1, shot.At(date->x1 - 2, date->y1)), 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScenarioEditorSizeTest,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 768)));

// Every click moves the mouse before it presses, so a snapshot shows the label from before that
// click. Four terrain clicks record Summer, Desert, Winter, Summer; Settle's move then records
// Desert, the result of the fourth, and the move to EXIT records Desert once more.
TEST_F(ScenarioEditorTest, TheTerrainButtonCyclesDesertWinterSummer) {
    Script("wait 30\n" + Click(kTerrain) + Click(kTerrain) + Click(kTerrain) + Click(kTerrain) + Settle() +
           Exit());
    ScenarioEditorScreen();
    std::vector<std::string> shown;
    // Each face of the terrain button has its own id, so a snapshot must hold exactly one of the
    // three. A missing or doubled button would change the length of the list as well as its
    // contents.
    for (const std::vector<screen_test::ButtonSnap>& snap : allSnaps_)
        for (const screen_test::ButtonSnap& b : snap)
            if (b.id >= 1600 && b.id <= 1602) shown.push_back(std::to_string(b.id) + " " + b.label);
    const std::vector<std::string> expected = {"1601 Summer", "1600 Desert", "1602 Winter",
                                               "1601 Summer", "1600 Desert", "1600 Desert"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(gScenario.climate, 0);
}

TEST_F(ScenarioEditorTest, VisibilityStopsAtNinetyAndTimedObjectivesStepByThree) {
    std::string script = "wait 30\n";
    // From 70, 25 single steps would give 95, so the last five clicks must be held at 90. The two
    // clicks on the timed objectives go from OFF, stored as 0, to 3 and then 6.
    for (int k = 0; k < 25; ++k)
        script += Click(kVisibilityUp);
    script += Click(kTimed) + Click(kTimed);
    Script(script + Settle() + Exit());
    ScenarioEditorScreen();
    EXPECT_EQ(gScenario.visibility, 90);
    EXPECT_EQ(Tooltip(1900), "visibility is 90, press to increase");
    EXPECT_EQ(gScenario.timedObjValue, 6);
    EXPECT_EQ(Button(1404)->label, "Timed Objectives - 6");
}

TEST_F(ScenarioEditorTest, NextYearFrom2025GivesTheFirstYear) {
    // Years are stored as an offset from 1900: 125 is 2025, the last year, and the step past it
    // must wrap to 46, shown as 1946. The month stays June.
    WriteGameSettings("ZKCPlayer0=7\nZKCPlayer1=11\nZKCScenarioYear=125\nZKCScenarioMonth=6\n");
    Script("wait 30\n" + Click(kNextYear) + Settle() + Exit());
    ScenarioEditorScreen();
    EXPECT_EQ(gScenario.year, 46);
    EXPECT_TRUE(Shown("June 1946"));
}

TEST_F(ScenarioEditorTest, NationAndDateChangesRegenerateTheConditionsAndTheTerrainDoesNot) {
    // The swapped edges survive a terrain change (no regeneration) and go back to Russia's rule
    // once a flag is clicked, even the nation the side already has.
    std::string script = "wait 30\n" + Click(kSwapOrTourney) + Click(kLock) + Click(kTerrain) + Settle() +
                         "shot SHOT(terrain)\n";
    script += Flag(2, 0) + Settle(); // Great Britain again for player 1
    script += Exit();
    Script(script);
    ScenarioEditorScreen();
    // The drawing after the terrain click (the first to show "Desert") still had the edges swapped.
    std::string sideLabel;
    // The search runs through printed_, which keeps every drawing, because the flag click later in
    // the script has already replaced the labels in drawn_. It remembers the newest player 1 label
    // until the first "Desert" turns up.
    for (const screen_test::TextRec& t : printed_) {
        if (t.text.rfind("PLAYER 1 (", 0) == 0) sideLabel = t.text;
        if (t.text == "Desert") break;
    }
    EXPECT_EQ(sideLabel, "PLAYER 1 (RIGHT)");
    EXPECT_EQ(gScenario.mapEdge[0], 0) << "the nation click recomputed the map sides";
    EXPECT_EQ(gScenario.mapEdge[1], 1);
    EXPECT_EQ(gScenario.climate, 0) << "the designer's terrain stays";

    // Israel against Egypt: a desert location with its zone.
    script = "wait 30\n" + Flag(9, 4) + Click(kSideButton[1]) + Flag(10, 5) + Settle() + Exit();
    Script(script);
    ScenarioEditorScreen();
    EXPECT_EQ(gScenario.nation[0], 4);
    EXPECT_EQ(gScenario.nation[1], 1);
    EXPECT_EQ(gScenario.zone, 0) << "location " << gScenario.location;
    // The first run left the terrain at 0, Desert. This run starts again at Summer, 1, and the
    // desert location must not pull it back to 0.
    EXPECT_EQ(gScenario.climate, 1) << "the editor keeps its terrain type";
}

// A single click on Swap does all of this: it exchanges the edges, turns Free into Locked, and
// puts Tourney in Swap's place. The lock lasts only as long as the screen, as the last check
// shows.
TEST_F(ScenarioEditorTest, SwapExchangesTheEdgesAndLocksTournamentsOnlyWhileLocked) {
    Script("wait 30\n" + Click(kSwapOrTourney) + Settle() + Exit());
    ScenarioEditorScreen();
    EXPECT_EQ(gScenario.mapEdge[0], 1);
    EXPECT_EQ(gScenario.mapEdge[1], 0);
    EXPECT_TRUE(Shown("PLAYER 1 (RIGHT)"));
    EXPECT_TRUE(Shown("PLAYER 2 (LEFT)"));
    ASSERT_NE(Button(1906), nullptr);
    EXPECT_EQ(Button(1906)->label, "Tourney");
    EXPECT_EQ(Button(1902)->label, "Locked");
    EXPECT_EQ(Button(1903), nullptr);
    EXPECT_EQ(Tooltip(1902), "Scenario Map Sides are LOCKED - press to allow exchange");
    EXPECT_EQ(gMapSidesLocked, 0) << "leaving frees the sides";
}

TEST_F(ScenarioEditorTest, DeployingASideWithoutUnitsIsRefused) {
    // The script tries DEPLOY for player 1 and AUTO for player 2, so that the two refusals cover
    // both kinds of button and both sides.
    Script("wait 30\n" + Click(kDeploy[0]) + "wait 1100\n" + Click(kAuto[1]) + "wait 1100\n" + Settle() +
           Exit());
    ScenarioEditorScreen();
    int refusals = 0;
    // The refusals are counted in printed_, which still holds them after the screen has been drawn
    // again. Each comparison adds 1 when the text matches, so a message printed twice for one
    // click would also fail the test.
    for (const screen_test::TextRec& t : printed_)
        refusals += t.text == "You cannot deploy this player until you buy him some troops!";
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(CountUnits(-1), 0);
}

TEST_F(ScenarioEditorTest, NameSetsTheLocationAndEscKeepsIt) {
    std::string script =
        "wait 30\n" + Click(kName) +
        TypedKeysScript("Hill<Space>112<Space>by<Space>the<Space>long<Space>river<Space>road<Enter>");
    script += Settle() + Click(kName) + TypedKeysScript("Other<Esc>") + Settle() + Exit();
    Script(script);
    ScenarioEditorScreen();
    EXPECT_STREQ(gScenario.locationName, "Hill 112 by the long river ro") << "29 characters";
    EXPECT_EQ(Tooltip(199), "Name battle location (= Hill 112 by the long river ro)\n");
    EXPECT_TRUE(EverPrinted("Location Name >"));
}

TEST_F(ScenarioEditorTest, BothForcesBoughtNamedSavedAndLoadedBackAsDesigned) {
    constexpr Point kBuy[2] = {{270, 360}, {369, 360}};
    constexpr Point kDone = {381, 237};
    constexpr Point kSave = {170, 430};
    std::string script = "wait 30\n";
    for (int side = 0; side < 2; ++side)
        script +=
            Click(kBuy[side]) + "wait 200\n" + MoveTo(600, 470) + "wait 50\n" + Click(kDone) + "wait 100\n";
    // Each side's deploy screen is left at once with its quit key.
    script +=
        Click(kDeploy[0]) + "wait 60\nkey q\nwait 60\n" + Click(kDeploy[1]) + "wait 60\nkey q\nwait 60\n";
    script += Click(kName) + TypedKeysScript("Hill<Space>112<Enter>") + Settle();
    // The click at 340, 75 picks the first row of the save list, slot 0, which is why the file
    // looked for below is zkscn000.dat.
    script += Click(kSave) + "wait 100\n" + ClickAt(340, 75) + TypedKeysScript("Ridge<Enter>") + "wait 100\n";
    script += Settle() + Exit();
    Script(script);
    ScenarioEditorScreen();
    const int units0 = CountUnits(0), units1 = CountUnits(1);
    ASSERT_GT(units0, 0) << "side 0 bought its headquarters";
    ASSERT_GT(units1, 0);
    EXPECT_EQ(gScenario.nation[0], 7);
    ASSERT_TRUE(fs::exists("scenarios/zkscn000.dat"));
    ReadScenarioComment(0);
    EXPECT_STREQ(gScenarioComment, "Ridge");

    // The file gives back the forces and the name, hidden, at turn 0 with side 0 to move.
    RemoveSideUnits(0);
    RemoveSideUnits(1);
    std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    gScenario.phase = 9;
    ASSERT_EQ(LoadScenarioFile(0), 1);
    EXPECT_EQ(CountUnits(0), units0);
    EXPECT_EQ(CountUnits(1), units1);
    EXPECT_STREQ(gScenario.locationName, "Hill 112");
    EXPECT_EQ(gScenario.isScenario, 1);
    EXPECT_EQ(gScenario.turn, 0);
    EXPECT_EQ(gScenario.phase, 3);
    const int u = FirstSideUnit(1);
    ASSERT_GE(u, 0);
    // The unary plus turns a field into a plain int value, so EXPECT_EQ compares and prints
    // numbers and does not need to bind a reference to the field itself.
    EXPECT_EQ(+gLoc[u].hidden, 1) << "a saved scenario hides the units from the other player";
    EXPECT_LT(+gLoc[u].x, +gMaxX) << "placed on the map at the start";
}

TEST_F(ScenarioEditorTest, AScenarioThatFailsToLoadChangesNothingAndIsNamed) {
    fs::create_directories("scenarios");
    // The file opens like a save but has no usable contents, so it gets as far as being loaded and
    // fails there. A file that is merely absent would not test this.
    toolkit_test::WriteText("scenarios/zkscn003.dat", "ZKCTS_SAVE_V100 but nothing after it");
    toolkit_test::WriteText("scenarios/zkscn003.cmt", "Broken");
    constexpr Point kLoad = {170, 395};
    // The list: row 3, LOAD, then EXIT.
    Script("wait 30\n" + Click(kLoad) + "wait 100\n" + ClickAt(343, 65 + 14 * 3) + ClickAt(50, 418) +
           "wait 1200\n" + ClickAt(480, 418) + "wait 100\n" + Settle() + Exit());
    const uint8_t visibility = 70;
    ScenarioEditorScreen();
    EXPECT_TRUE(EverPrinted("scenarios/zkscn003.dat failed to load !!!"));
    EXPECT_EQ(gScenario.visibility, visibility);
    EXPECT_FALSE(Shown("Scenario Loaded: 003"));
    EXPECT_EQ(gScenario.isScenario, 0) << "left as the exit leaves it, not as a load would";

    // A map slot without a good file: named, and the map stays as it was.
    fs::create_directories("maps");
    toolkit_test::WriteText("maps/zkmap04.dat", "ZKCTS_SAVE_V100");
    // printed_ grows across runs of the screen within one test; emptying it limits the next search
    // to the run that tries the map.
    printed_.clear();
    Script("wait 30\n" + ClickAt(100, 287) + "wait 100\n" + ClickAt(343, 75 + 14 * 4) + "wait 1200\n" +
           Settle() + Exit());
    ScenarioEditorScreen();
    EXPECT_TRUE(EverPrinted("maps/zkmap04.dat failed to load !!!"));
    EXPECT_EQ(gMaxX, 100) << "the map keeps its size";
}

TEST_F(ScenarioEditorTest, TheMainMenusEditorButtonRunsTheScreenWithTheEditorFlagSet) {
    // SetUp had set the flag. It is cleared here because this test is about the main menu setting
    // it and clearing it again.
    gInEditor = 0;
    Script("wait 30\n" + Click(kVisibilityUp) + Settle() + Exit());
    DispatchMainMenu(MENU_ID_EDITOR, 0, 0);
    EXPECT_EQ(gInEditor, 0) << "cleared again after the screen";
    // A fresh screen starts at 70 and one click adds 1, which proves that the screen really ran
    // and took input.
    EXPECT_EQ(gScenario.visibility, 71);
    EXPECT_EQ(gScenario.locationName[0], 0) << "inside the editor the conditions name no location";
    EXPECT_FALSE(EverPrinted("Mission:")) << "and show no battle summary";
    EXPECT_TRUE(fs::exists("scenarios/zkscn999.dat"));
}

// The designer's whole path: EDITOR on the main menu; Israel against Egypt a year on; a random
// map; both forces bought; each side's first unit moved on the DEPLOY screen and objective 0
// placed, raised and given to player 1 there; NAME, Save, EXIT. The scenario then starts from
// the main menu's list with side 1 played by the computer, is saved from side 0's turn menu and
// left; the saved game loads back with the units, objectives and name the designer made.
TEST_F(ScenarioEditorTest, ADesignedScenarioPlayedFromTheMainMenuSavesAndLoadsAsDesigned) {
    constexpr Point kBuy[2] = {{270, 360}, {369, 360}};
    constexpr Point kDone = {381, 237};
    constexpr Point kSave = {170, 430};
    constexpr Point kRandom = {100, 302};
    // The deploy screen's map pane at this layout: a click on its middle moves the current unit.
    LayOutScreen();
    const PaneRec* map = PaneAt(PANE_MAP);
    ASSERT_NE(map, nullptr);
    const std::string mapClick = "click " + std::to_string((map->x1 + map->x2) / 2) + " " +
                                 std::to_string((map->y1 + map->y2) / 2) + "\nwait 60\n";
    std::string script = "wait 30\n" + Flag(9, 4) + Click(kSideButton[1]) + Flag(10, 5) + Settle() +
                         Click(kNextYear) + Settle() + Click(kRandom) + "wait 200\n" + Settle();
    for (int side = 0; side < 2; ++side)
        script +=
            Click(kBuy[side]) + "wait 200\n" + MoveTo(600, 470) + "wait 50\n" + Click(kDone) + "wait 100\n";
    // Side 0: the first unit to the middle of the view, then SET OBJ: objective 0 one hex east of
    // where the cursor starts, +10 points, owner player 1.
    script += Click(kDeploy[0]) + "wait 60\n" + mapClick + "key z\nwait 30\n" +
              TypedKeysScript("6<Enter>aav") + "wait 30\nkey q\nwait 60\nkey q\nwait 60\n";
    script += Click(kDeploy[1]) + "wait 60\n" + mapClick + "key q\nwait 60\n";
    script += Click(kName) + TypedKeysScript("Hill<Space>112<Enter>") + Settle();
    script += Click(kSave) + "wait 100\n" + ClickAt(340, 75) + TypedKeysScript("Ridge<Enter>") + "wait 100\n";
    script += Settle() + Exit();
    Script(script);
    gInEditor = 0;
    DispatchMainMenu(MENU_ID_EDITOR, 0, 0);
    ASSERT_TRUE(fs::exists("scenarios/zkscn000.dat"));

    // What the designer made.
    struct Placed {
        int side, unitClass, x, y;
        bool operator==(const Placed&) const = default;
    };
    // The units are listed by side and then in the order of the side's chain, which ends at a
    // negative index. As vectors compare in order, the loaded game must give back the same
    // sequence and not just the same set of units.
    auto unitsNow = [] {
        std::vector<Placed> units;
        for (int side = 0; side < 2; ++side)
            for (int u = FirstSideUnit(side); u >= 0; u = NextSideUnit(side, u, 0))
                units.push_back({side, +gUnit[u].unitClass, +gLoc[u].x, +gLoc[u].y});
        return units;
    };
    const std::vector<Placed> designed = unitsNow();
    // This is a copy, because playing the battle changes gScenario: its turn is 99 after EXIT
    // GAME.
    const ScenarioRec design = gScenario;
    EXPECT_EQ(design.nation[0], 4);
    EXPECT_EQ(design.nation[1], 1);
    EXPECT_EQ(design.year, 71);
    ASSERT_GT(CountUnits(0), 0);
    ASSERT_GT(CountUnits(1), 0);
    for (int side = 0; side < 2; ++side) {
        const int u = FirstSideUnit(side);
        // Bought units start one column in from their own edge: column 1 on the left, or 98 on the
        // right of a map 100 wide. A first unit in any other column was moved by the click on the
        // deploy screen.
        const int startColumn = design.mapEdge[side] == 0 ? 1 : gMaxX - 2;
        EXPECT_NE(+gLoc[u].x, startColumn) << "DEPLOY moved side " << side << "'s first unit";
    }
    EXPECT_LT(design.vhX[0], gMaxX) << "objective 0 placed on the map";
    EXPECT_LT(design.vhY[0], gMaxY);
    EXPECT_EQ(design.vhValue[0], 10);
    EXPECT_EQ(design.vhOwner[0], 0);
    EXPECT_EQ(design.vhX[1], NO_VICTORY_HEX) << "the others left unplaced";
    EXPECT_STREQ(design.locationName, "Hill 112");
    // The set keeps each terrain id once, so its size is the number of different terrains on the
    // map. A blank map of a single terrain would give 1.
    std::set<int> terrain;
    for (int y = 0; y < gMaxY; ++y)
        for (int x = 0; x < gMaxX; ++x)
            terrain.insert(TerIdAt(x, y));
    EXPECT_GT(terrain.size(), 3u) << "RANDOM made a map";

    // The main menu's scenario list, entry 0, START; Continue keeps side 1 the computer's; on side
    // 0's turn menu SAVE GAME into slot 2, then EXIT GAME.
    constexpr Point kContinue = {497, 407};
    constexpr Point kSaveGame = {316, 198};
    constexpr Point kExitGame = {316, 348};
    // The list is opened first and its entry then chosen by setting the selection directly, with
    // no click. The script has to be loaded before MENU_ID_START, because that call plays the
    // battle and returns only after EXIT GAME.
    DispatchMainMenu(MENU_ID_SCENARIOS, 0, 0);
    gMainMenu.selection = MENU_ID_ENTRY_FIRST;
    gMainMenu.firstSlot = 0;
    Script("wait 50\n" + Click(kContinue) + "wait 300\n" + Settle() + "shot SHOT(turnmenu)\n" +
           Click(kSaveGame) + "wait 100\n" + ClickAt(340, 75 + 14 * 2) + TypedKeysScript("Played<Enter>") +
           "wait 100\n" + Click(kExitGame) + "wait 30\nkey y\nwait 100\n");
    DispatchMainMenu(MENU_ID_START, 0, 0);
    EXPECT_EQ(gComputerSide, 1) << "side 1 played by the computer";
    EXPECT_EQ(gScenario.turn, 99) << "left by EXIT GAME";
    // The battle's replay recorder takes the text hook, so the turn menu is checked on its frame:
    // the side's title and the SAVE GAME button drawn on the menu's background.
    const screen_test::ShotFrame turnMenu = LoadShot("turnmenu");
    ASSERT_EQ(turnMenu.width, 640);
    // One pixel of the menu gives the background colour for the three counts. The areas are given
    // in 640 x 480 coordinates plus the offsets, and the last must match the background exactly,
    // as a single stray pixel there would mean an extra button.
    const int background = turnMenu.At(230 + dx_, 120 + dy_);
    EXPECT_GT(turnMenu.CountOther(260 + dx_, 58 + dy_, 380 + dx_, 72 + dy_, background), 30) << "the title";
    EXPECT_GT(turnMenu.CountOther(258 + dx_, 188 + dy_, 380 + dx_, 212 + dy_, background), 500)
        << "SAVE GAME";
    EXPECT_EQ(turnMenu.CountOther(258 + dx_, 270 + dy_, 380 + dx_, 330 + dy_, background), 0)
        << "nothing between QUIT ORDERS and EXIT GAME";
    ReadSaveComment(2, 0);
    // The hex escape ends after 01 only because P is not a hex digit. A typed name that began with
    // a digit or a letter from A to F would be read into the escape, and the literal would have to
    // be split.
    EXPECT_STREQ(gSaveComment, "T1, Isr vs Egy, 5/1971\x01Played")
        << "the list's own line, then the typed one";

    // The game saved there loads with the designer's units, objectives and name.
    RemoveSideUnits(0);
    RemoveSideUnits(1);
    std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    std::memset(gScenario.vhX, 0, sizeof gScenario.vhX);
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(ReadGameFile(GAMEFILE_SAVED, 2, 0, list), 1);
    EXPECT_EQ(unitsNow(), designed);
    EXPECT_STREQ(gScenario.locationName, "Hill 112");
    EXPECT_EQ(0, std::memcmp(gScenario.vhX, design.vhX, sizeof design.vhX));
    EXPECT_EQ(0, std::memcmp(gScenario.vhY, design.vhY, sizeof design.vhY));
    EXPECT_EQ(0, std::memcmp(gScenario.vhValue, design.vhValue, sizeof design.vhValue));
    EXPECT_EQ(0, std::memcmp(gScenario.vhOwner, design.vhOwner, sizeof design.vhOwner));
    EXPECT_EQ(gScenario.nation[0], 4);
    EXPECT_EQ(gScenario.nation[1], 1);
    // The turn stood at 99 after EXIT GAME, so the 1 comes from the saved file.
    EXPECT_EQ(gScenario.turn, 1) << "saved before side 0's first orders";
    EXPECT_EQ(gScenario.phase, 3);
}

} // namespace
