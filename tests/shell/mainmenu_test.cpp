// The main menu's buttons and tooltips in each of its states, the toggle of the file-list
// button, EDIT CAMPAIGN without a selection and the delete prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/arena.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "shell/mainmenu.h"
#include "shell/winmain.h"
#include "shellfixture.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

using shell_test::ShellTest;

namespace {

// Checks the main menu on two levels. Most tests set a state by passing button ids to
// DispatchMainMenu, rebuild the buttons with Build and look them up in gMenu and the tooltip
// table. The others feed an input script to the real code, through RunMainMenu or DeleteSaveSlot,
// and look at what was drawn or deleted. The tests share the globals gMainMenu and gMenu, so SetUp
// puts the state at a fixed start and TearDown closes the menu.
class MainMenuTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyGameData();
        // Set before the menu is built, because full screen leaves out the MAP EDITOR button that
        // the opening-screen test expects.
        gFullScreen = 0;
        LayOutScreen();
        CreateScreenWindows();
        // A failed ASSERT here skips the test body, but TearDown still runs, so its calls must
        // cope with a setup that stopped half way.
        ASSERT_EQ(TryLoadGameResources(), 0);
        ASSERT_TRUE(SelectShapeFile("kvlopen.shp"));
        gMainMenu = MainMenuStateRec{1, 0, -1, 0, 0, 0, 0, 0};
    }
    void TearDown() override {
        CloseMenu(&gMenu);
        ClearTooltips();
        FreeGameResources();
        ReleaseVxrCache();
        FreeScreenWindows();
        ShellTest::TearDown();
    }
    // The ids of the buttons shown, with their labels and tooltips, for the present state.
    void Build() {
        // Clearing first lets a test call Build once per state. Buttons or tooltips left from the
        // state before could still be found and would spoil the checks that an id is absent.
        CloseMenu(&gMenu);
        ClearTooltips();
        gCurrentPane = PANE_SCREEN;
        OpenMenu(&gMenu, 210, 330, -1, "");
        AddMainMenuButtons(0, 0);
    }
    std::string Label(int id) {
        ButtonRec* b = FindButton(&gMenu, id);
        return b ? b->label : "<none>";
    }
    std::string Tooltip(int id) {
        const char* t = FindTooltip(id);
        return t ? t : "<none>";
    }
};

TEST_F(MainMenuTest, EveryButtonOfTheOpeningScreenHasItsLabelPlaceAndTooltip) {
    Build();
    struct Expected {
        int id;
        const char* label;
        int x, y;
        const char* tooltip;
    } const buttons[] = {
        {200, "SAVED GAMES", 58, 348, "Switch to saved games"},
        {201, "SCENARIOS", 190, 348, "Switch to scenarios"},
        {202, "CAMPAIGNS", 322, 348, "Switch to campaigns"},
        {4, "BATTLE", 58, 381, "Build and play a battle"},
        {6, "EDITOR", 454, 381, "Build, Edit and Save Custom Scenarios"},
        {100, "PREFERENCES", 190, 381, "Set game preferences"},
        {204, "ENCYCLOPAEDIA", 322, 381, "Go to the Encyclopaedia"},
        {999, "EXIT", 454, 413, "Exit the Game and Return to your Desktop"},
        {998, "HELP", 454, 348, "Go to the help screen"},
        {996, "MAP EDITOR", 190, 413, "launch the Extended Map Editor"},
        {101, "START", 58, 413, "Start selection"},
    };
    for (const Expected& e : buttons) {
        ButtonRec* b = FindButton(&gMenu, e.id);
        ASSERT_NE(b, nullptr) << e.label;
        // Made a string so that the texts are compared; two char pointers would be compared by
        // address.
        EXPECT_EQ(std::string(b->label), e.label);
        EXPECT_EQ(b->x1, e.x) << e.label;
        EXPECT_EQ(b->y1, e.y) << e.label;
        EXPECT_EQ(Tooltip(e.id), e.tooltip);
    }
    // These ids belong to the saved-game, PBEM and campaign states tested below and must not show
    // on the opening screen.
    for (int id : {8, 9, 997, 995, 801, 802, 203, 205})
        EXPECT_EQ(FindButton(&gMenu, id), nullptr) << id;
}

// One toggle goes round under three ids: 200 selects list 0 and offers 8, 8 selects list 3 and
// offers 9, 9 selects list 4 and offers 200 again. The delete button changes with it, 997 for
// saved games and 995 for PBEM games.
TEST_F(MainMenuTest, TheFileListButtonTogglesThroughTheThreeLists) {
    DispatchMainMenu(200, 0, 0);
    EXPECT_EQ(gMainMenu.listKind, 0);
    Build();
    EXPECT_EQ(Label(8), "PBEM GAMES");
    EXPECT_EQ(Tooltip(8), "Switch to PBEM games");
    EXPECT_EQ(Tooltip(997), "Delete the selected save game file");
    DispatchMainMenu(8, 0, 0);
    EXPECT_EQ(gMainMenu.listKind, 3);
    Build();
    EXPECT_EQ(Label(9), "TOURNAMENTS");
    EXPECT_EQ(Tooltip(9), "Switch to tournaments");
    EXPECT_EQ(Tooltip(995), "Delete the selected PBEM save game file");
    DispatchMainMenu(9, 0, 0);
    EXPECT_EQ(gMainMenu.listKind, 4);
    Build();
    EXPECT_EQ(Label(200), "SAVED GAMES");
    // Moves the toggle off its first label again; without this step the label would already be
    // SAVED GAMES and the reset by 201 would prove nothing.
    DispatchMainMenu(200, 0, 0);
    DispatchMainMenu(201, 0, 0); // SCENARIOS resets the toggle
    Build();
    EXPECT_EQ(Label(200), "SAVED GAMES");
}

TEST_F(MainMenuTest, CampaignModeShowsItsOwnButtons) {
    DispatchMainMenu(202, 0, 0);
    EXPECT_EQ(gMainMenu.listKind, 2);
    Build();
    EXPECT_EQ(Tooltip(801), "Generate a campaign against the AI");
    EXPECT_EQ(Tooltip(802), "Generate a PBEM campaign against a human opponent");
    EXPECT_EQ(Tooltip(203), "Edit the selected User campaign");
    EXPECT_EQ(Tooltip(205), "Cancel Campaign mode and return to main screen");
    EXPECT_EQ(Tooltip(101), "Start the selected User Campaign");
    for (int id : {200, 201, 202, 4, 6, 999})
        EXPECT_EQ(FindButton(&gMenu, id), nullptr) << id;
    DispatchMainMenu(203, 0, 0); // no selection: nothing happens
    DispatchMainMenu(205, 0, 0);
    EXPECT_EQ(gMainMenu.listKind, 1);
    EXPECT_EQ(gMainMenu.campaignMode, 0);
}

TEST_F(MainMenuTest, FullScreenHasNoMapEditorAndExitEndsTheLoop) {
    gFullScreen = 1;
    Build();
    EXPECT_EQ(FindButton(&gMenu, 996), nullptr);
    gFullScreen = 0;
    // The result is the loop's signal: 1 leaves the menu, 0 keeps it running, as for SCENARIOS on
    // the next line.
    EXPECT_EQ(DispatchMainMenu(999, 0, 0), 1);
    EXPECT_EQ(DispatchMainMenu(201, 0, 0), 0);
}

// Filled by the draw hook, which has no parameter for a test object, so the list lives outside the
// fixture and is cleared before use.
std::vector<std::string> gPrinted;
void RememberText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    gPrinted.emplace_back(text != nullptr ? text : "");
}

// Relative luminance of a palette entry, from 0 for black to 1 for white. Each channel is made
// linear before weighting, so a grey of 128 gives about 0.22, not 0.5. The index must be within
// gPalette, which holds three bytes per colour.
double Luminance(int index) {
    double sum = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int k = 0; k < 3; ++k) {
        const double c = gPalette[3 * index + k] / 255.0;
        sum += weight[k] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// The menu opens on the first scenario with its description; the selected entry under the
// mouse (highlighted and pressed) is drawn in a colour that reads on the list panel.
TEST_F(MainMenuTest, OpensOnTheFirstEntryDescribedAndASelectedEntryUnderTheMouseReads) {
    WriteText("scenarios/zkscn000.txt", "Hold the bridge until dawn.\n");
    gPrinted.clear();
    SetTextDrawHook(RememberText);
    SetMainWindowProc(MainWindowProc);
    const std::string shot = folder_ + "/selected.png";
    // Loaded before RunMainMenu, which returns only when the menu ends. The mouse rests at (128,
    // 70), inside the first entry, for the shot; the click at (500, 420) then hits EXIT, whose
    // corner is (454, 413).
    LoadInputScriptText(
        ("wait 300\nmove 128 70\nwait 100\nshot " + shot + "\nclick 500 420\nwait 4000\n").c_str());
    RunMainMenu();
    // The hook, script and window procedure are taken back before the first ASSERT, since a
    // failing one returns at once and would leave them set for later tests.
    SetTextDrawHook(nullptr);
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
    bool described = false;
    for (const std::string& t : gPrinted)
        described = described || t.find("Hold the bridge") != std::string::npos;
    EXPECT_TRUE(described) << "the first entry's description is shown without a click";

    int width = 0, height = 0;
    // Decoded against the game's own palette, so each pixel is an index that Luminance can look
    // up.
    uint8_t* frame = DecodePictureToPalette(shot.c_str(), gPalette, 0, 255, &width, &height);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(width, 640);
    // Entry 500 is the text button at (125, 66): its most common colour is the panel, its
    // brightest the label.
    std::map<int, int> counts;
    int brightest = -1;
    for (int y = 66; y < 76; ++y)
        for (int x = 125; x < 200; ++x) {
            const int c = frame[y * width + x];
            ++counts[c];
            // The test for -1 comes first, so the first pixel is taken without asking for the
            // luminance of entry -1.
            if (brightest < 0 || Luminance(c) > Luminance(brightest)) brightest = c;
        }
    free(frame);
    int panel = counts.begin()->first;
    // The strict comparison keeps the lower index on a tie.
    for (const auto& [c, n] : counts)
        if (n > counts[panel]) panel = c;
    // Adding 0.05 to both sides keeps a black panel from dividing by zero: white on black gives
    // 1.05 / 0.05 = 21, equal colours give 1. A label darker than its panel also fails, because
    // the brightest colour would then be the panel itself.
    const double contrast = (Luminance(brightest) + 0.05) / (Luminance(panel) + 0.05);
    EXPECT_GE(contrast, 4.5) << "label colour " << brightest << " on panel colour " << panel;
}

} // namespace

namespace {

class DeletePromptTest : public MainMenuTest {};

TEST_F(DeletePromptTest, DeleteAsksAndOnlyYesDeletes) {
    WriteText("Saved Games/ZkSv003.dat", "x");
    WriteText("Saved Games/ZkSv003.cmt", "x");
    SetMainWindowProc(MainWindowProc);
    // The answer is queued before the call, because DeleteSaveSlot asks and takes the key from the
    // script. The refusal comes first, so the same files are still there for the second round.
    LoadInputScriptText("wait 50\nkey n\n");
    DeleteSaveSlot(3, 1);
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/Saved Games/ZkSv003.dat"));
    LoadInputScriptText("wait 50\nkey Y\n");
    DeleteSaveSlot(3, 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/Saved Games/ZkSv003.dat"));
    // The comment file must go together with the save.
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/Saved Games/ZkSv003.cmt"));
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
}

} // namespace
