// The save and load list screens, the loaders' failure pop-up, the main menu's file pages and
// the briefing screens, run headless with scripted input.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include "frontend/briefings.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "support/toolkitfixture.h"
#include "support/typedkeys.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using toolkit_test::MakeShapeFile;
using toolkit_test::WriteFile;
using toolkit_test::WriteText;

// A file that cannot be opened gives an empty vector, because the stream iterator then starts at
// its end. A caller must therefore check the size before it indexes the result.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every test here starts from the same small game: a 100 x 100 map, nations 1 and 2, June 1985,
// turn 4. The expected automatic descriptions are built from these values, so changing one in
// SetUp also changes texts such as "T4, ... 6/1985".
class FileScreensTest : public toolkit_test::ToolkitTest {
  protected:
    // Owns the bytes that gMenuButtonShape1 points into. It must not be resized or reassigned
    // while that pointer is set, or the menus would draw from freed memory.
    std::vector<uint8_t> buttons_;
    // The order matters: the base fixture comes first, then ResetGameState, and only then the
    // game's own values, which the reset would otherwise wipe.
    void SetUp() override {
        ToolkitTest::SetUp();
        ResetGameState();
        gMaxX = 100;
        gMaxY = 100;
        gScenario.nation[0] = 1;
        gScenario.nation[1] = 2;
        gScenario.month = 6;
        // The year is kept without its century: 85 comes out as 1985 in a description.
        gScenario.year = 85;
        gScenario.turn = 4;
        // Button frames 10.., 20.., 25.., 30.. and the arrows 45, 46: 60 x 12 pixels each.
        buttons_ = MakeShapeFile(50, 60, 12, 20);
        gMenuButtonShape1 = buttons_.data();
        // The frame count has to reach past frame 253, the one that the password prompt's click
        // positions in the tournament test refer to.
        WriteFile("game data/graphics/BATTLE.SHP", MakeShapeFile(290, 80, 12, 0));
        gZkFont1 = gDefaultFont;
        gTextFont = gDefaultFont;
    }
    // The global pointer is cleared here because buttons_ is destroyed with the test object, soon
    // after this returns.
    void TearDown() override {
        gMenuButtonShape1 = nullptr;
        ToolkitTest::TearDown();
    }
};

// Follows one slot through three saves: first empty, then holding an automatic text, then holding
// a typed one. The automatic texts end in the byte 1, and the typed "Hill 203" does not.
TEST_F(FileScreensTest, AutomaticDescriptionsAreRenewedAndTypedOnesKept) {
    FormatAutoDescription(gSaveComment, "(S)");
    char expected[64];
    // "%3.3s" both pads and cuts, so each nation name takes exactly three characters. The tag
    // passed to FormatAutoDescription lands directly behind the turn number, as in "T4(S)".
    std::snprintf(expected, sizeof expected, "T4(S), %3.3s vs %3.3s, 6/1985\x01", NationName(1),
                  NationName(2));
    EXPECT_STREQ(gSaveComment, expected);

    // An empty slot is saved with the automatic description (Enter accepts it).
    Script("click 340 75\nwait 20\nkey Enter\n");
    RunSaveGameList(0);
    ASSERT_TRUE(std::filesystem::exists("saved games/ZkSv000.dat"));
    // Reading back overwrites gSaveComment, so the comparison below tests what the slot's file
    // holds and not what the editor left in memory.
    ReadSaveComment(0, 0);
    std::snprintf(expected, sizeof expected, "T4, %3.3s vs %3.3s, 6/1985\x01", NationName(1), NationName(2));
    EXPECT_STREQ(gSaveComment, expected);
    // The description file has a fixed size of 200 bytes, however short the text is.
    EXPECT_EQ(std::filesystem::file_size("saved games/ZkSv000.cmt"), 200u);
    EXPECT_EQ(gPbemSlot, 0);

    // The next save of the slot renews it; a typed description is offered unchanged.
    gScenario.turn = 9;
    Script("click 340 75\nwait 20\nkey Enter\n");
    RunSaveGameList(0);
    ReadSaveComment(0, 0);
    // Character 0 is the "T", so character 1 is the turn's digit: "T4, ..." has become "T9, ...".
    // This works only while the turn has a single digit.
    EXPECT_EQ(gSaveComment[1], '9');
    // Cleared first so that nothing of the longer automatic text, its closing byte 1 included,
    // stays behind the new terminator.
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::snprintf(gSaveComment, sizeof gSaveComment, "Hill 203");
    WriteSaveComment(0, 0);
    // The editor opens with the old text and the cursor behind it. Space, a, t, Space, d, a, w, n
    // then extend "Hill 203" to "Hill 203 at dawn"; had the text been replaced, only the typed
    // part would be left.
    Script("click 340 75\nwait 20\nkey Space\nwait 20\ntext a\nwait 20\ntext t\nwait 20\nkey Space\nwait "
           "20\ntext d\nwait 20\ntext a\nwait 20\ntext w\nwait 20\ntext n\nwait 20\nkey Enter\n");
    RunSaveGameList(0);
    ReadSaveComment(0, 0);
    EXPECT_STREQ(gSaveComment, "Hill 203 at dawn");
}

// Every character typed reaches the description in order, one to a pump with Enter straight
// after the last, or all of them with Enter in a single pump.
TEST_F(FileScreensTest, ADescriptionTypedAtAnyPaceIsSavedWhole) {
    for (const bool onePump : {false, true}) {
        // Both passes start from the typed description "x". Being typed, it is offered as it is,
        // and the single Backspace at the start of the input removes exactly that one character.
        std::memset(gSaveComment, 0, sizeof gSaveComment);
        std::snprintf(gSaveComment, sizeof gSaveComment, "x");
        WriteSaveComment(0, 0);
        if (onePump) {
            Script("click 340 75\nwait 1000\n");
            // The same edit as in the other branch, with \b for Backspace and \r for Enter inside
            // the string. The long wait in the script keeps it from ending before the typed keys
            // are handled.
            TypeInOnePump("\bpbemtest Hill 203\r", 100);
        } else {
            Script("click 340 75\nwait 20\nkey Backspace\ntext pbemtest Hill 203\nkey Enter\n");
        }
        RunSaveGameList(0);
        ReadSaveComment(0, 0);
        EXPECT_STREQ(gSaveComment, "pbemtest Hill 203") << (onePump ? "in one pump" : "one per pump");
    }
}

TEST_F(FileScreensTest, EscInTheEditorCancelsTheSave) {
    // Rows are 14 pixels apart, so y 89 is the row below the one at 75: slot 1, hence the names
    // ZkSv001. The first Esc leaves the editor and the second leaves the list.
    Script("click 340 89\nwait 20\nkey Esc\nwait 20\nkey Esc\n");
    RunSaveGameList(0);
    EXPECT_FALSE(std::filesystem::exists("saved games/ZkSv001.dat"));
    EXPECT_FALSE(std::filesystem::exists("saved games/ZkSv001.cmt"));
}

TEST_F(FileScreensTest, PbemPasswordsRestrictWhatCanBeSaved) {
    // A nonzero first byte is enough to mark side 0's password as set, and one side with a
    // password is enough to make this a PBEM game.
    gEmail.password[0][0] = 1;
    // Each refusal shows its message in the message panel and waits for a key.
    Script("key Enter\nwait 30\nkey Enter\nwait 30\nkey Enter\nwait 30\nkey Enter\nwait 30\nkey Enter\nwait "
           "30\nkey Enter\n");
    EXPECT_EQ(WriteGameFile(GAMEFILE_SCENARIO, 1, 0, nullptr), 0);
    EXPECT_EQ(WriteGameFile(GAMEFILE_SAVED, 1, 0, nullptr), 0);
    EXPECT_EQ(WriteGameFile(GAMEFILE_TOURNAMENT, 1, 0, nullptr), 0);
    // Even the folders must be absent: a refused write has to stop before it creates anything on
    // disk.
    EXPECT_FALSE(std::filesystem::exists("scenarios"));
    EXPECT_FALSE(std::filesystem::exists("saved games"));
    EXPECT_EQ(WriteGameFile(GAMEFILE_PBEM, 1, 0, nullptr), 1);
    // The right kind of file does not help without a valid slot: -1 is refused too.
    EXPECT_EQ(WriteGameFile(GAMEFILE_PBEM, -1, 0, nullptr), 0);
}

TEST_F(FileScreensTest, TheSecurityReportStaysTwoSecondsOrUntilAKey) {
    const uint32_t start = ClockMs();
    ShowPbemSecurityReport(0);
    EXPECT_LT(ClockMs() - start, 100u) << "nothing outside a PBEM game";
    // From here on the game counts as PBEM, so the same call that returned at once above now has a
    // report to show.
    gEmail.password[1][0] = 1;
    ShowPbemSecurityReport(0);
    EXPECT_GE(ClockMs() - start, 2000u);
    Script("wait 20\nkey Enter\n"); // the key comes once the report waits for it
    ShowPbemSecurityReport(1);
    EXPECT_EQ(InputScriptFinished(), 1);
}

// Texts seen by RecordPrinted. It is a global because the hook's parameters leave no room for a
// context, so each use has to clear it first.
std::vector<std::string> gPrinted;
// Calls without a text are skipped, since building a std::string from a null pointer is undefined.
void RecordPrinted(const PaneRec*, int, int, const uint8_t*, const char* text) {
    if (text != nullptr) gPrinted.emplace_back(text);
}

// A save that cannot be written tells the player so, in every save list, and leaves no file and
// no description behind; the list stays open for another try.
TEST_F(FileScreensTest, AFailedSaveIsShownInEverySaveList) {
    // The lambdas give the three lists one signature. Only the saved-games list has its result
    // checked, and it must be 0 after the failed write and the Esc.
    const struct {
        const char* name;
        void (*run)();
        const char* file;
        const char* description;
    } lists[] = {
        {"saved games", [] { EXPECT_EQ(RunSaveGameList(0), 0); }, "saved games/ZkSv000.dat",
         "saved games/ZkSv000.cmt"},
        {"maps", [] { RunSaveMapList(); }, "maps/zkmap00.dat", "maps/zkmap00.cmt"},
        {"scenarios", [] { RunScenarioSaveList(); }, "scenarios/zkscn000.dat", "scenarios/zkscn000.cmt"},
    };
    const TextDrawHook previous = SetTextDrawHook(RecordPrinted);
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        gPrinted.clear();
        // One failure is armed per pass. The list's own write uses it up, so it has to be armed
        // again for the next list.
        FailNextAtomicWrites(1);
        Script(
            "click 340 75\nwait 20\ntext Ridge\nwait 20\nkey Enter\nwait 50\nkey Space\nwait 50\nkey Esc\n");
        l.run();
        EXPECT_EQ(InputScriptFinished(), 1) << "the pop-up took the Space, the list the Esc";
        // std::find compares whole strings, so the message must be drawn in a single call, with
        // its newline.
        EXPECT_NE(std::find(gPrinted.begin(), gPrinted.end(), std::string("File save failed !!!\n")),
                  gPrinted.end());
        EXPECT_FALSE(std::filesystem::exists(l.file));
        EXPECT_FALSE(std::filesystem::exists(l.description));
    }
    // The loop holds only EXPECT checks, which do not leave the function, so a failing case still
    // gets here and the hook does not stay on for later tests.
    SetTextDrawHook(previous);
    // The list reports a save that was made.
    Script("click 340 75\nwait 20\nkey Enter\n");
    // The armed failures are spent and slot 0 is still empty, so the same clicks now make a real
    // save.
    EXPECT_EQ(RunSaveGameList(0), 1);
}

TEST_F(FileScreensTest, DescriptionFilesAreBoundedOnRead) {
    // 300 bytes with no zero among them: the reader has to cut at its 200-byte limit and end the
    // text itself, which leaves 199 characters.
    std::vector<uint8_t> junk(300, 'x');
    WriteFile("maps/zkmap07.cmt", junk);
    ReadMapComment(7);
    EXPECT_EQ(std::strlen(gMapComment), 199u);
    ReadMapComment(8);
    EXPECT_EQ(gMapComment[0], 0) << "a missing file reads as empty";
    ReadTournamentComment(12);
    // Unlike a map's, a missing tournament description reads as a default text that carries the
    // slot number.
    EXPECT_STREQ(gTournamentComment, "Tournament-12 (empty)");
    // The buffer is filled to its last byte without a terminator. The writer must still put a zero
    // in byte 199, or a later read would get an unterminated text.
    std::memset(gScenarioComment, 'y', sizeof gScenarioComment);
    WriteScenarioComment(3);
    const std::vector<uint8_t> bytes = ReadBytes("scenarios/zkscn003.cmt");
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_EQ(bytes[199], 0);
}

TEST_F(FileScreensTest, TourneySavedStaysTwoSecondsAndNeedsPlayerTwosPassword) {
    // Player 2 abandons the initial password: nothing is written.
    Script("click 340 75\nwait 20\nkey Enter\nwait 50\nkey Esc\nwait 30\nkey y\nwait 20\nkey Esc\n");
    // The script picks slot 0, accepts its description, leaves the password prompt with Esc,
    // confirms with y and then closes the list.
    RunTournamentSaveList();
    EXPECT_FALSE(std::filesystem::exists("Tournaments/ZkTScn000.dat"));
    // Sides count from 0, so index 1 is player 2.
    EXPECT_FALSE(IsPasswordSet(1));
    // Player 2 types one (Password, the text, Continue; frame 253 at (270, 178) and (270, 288)).
    Script(("click 340 75\nwait 20\nkey Enter\nwait 50\nclick 300 184\nwait 20\n" +
            TypedKeysScript("Opener<Enter>") + "wait 30\nclick 300 294\nwait 20\n")
               .c_str());
    const uint32_t start = ClockMs();
    RunTournamentSaveList();
    EXPECT_GE(ClockMs() - start, 2000u);
    ASSERT_TRUE(std::filesystem::exists("Tournaments/ZkTScn000.dat"));
    EXPECT_EQ(IsScrambled("Tournaments/ZkTScn000.dat"), 1);
    ReadTournamentComment(0);
    // Enter accepted the offered text unedited, so a slot that now holds a game still reads
    // "(empty)".
    EXPECT_STREQ(gTournamentComment, "Tournament-0 (empty)");
    // The password was typed as "Opener" and is accepted as "OPENER": case makes no difference.
    EXPECT_EQ(CheckPbemPassword(1, "OPENER"), 1);
}

TEST_F(FileScreensTest, AFailedLoadShowsThePopUpAndChangesNothing) {
    // The text begins like a save but holds no game, so the load has to fail on the content and
    // not on a missing file. The two loads of slot 9 at the end cover the missing file.
    WriteText("saved games/ZkSv004.dat", "ZKCTS_SAVE_V100 not really a game");
    // A marker value: if the failed load had touched the game state, 321 would be gone.
    gMoney = 321;
    EXPECT_EQ(LoadSavedGame(4, 0), 0);
    EXPECT_EQ(gMoney, 321);
    // The pixels are read after the loader has returned, so the pop-up must leave its picture on
    // the screen.
    EXPECT_EQ(Pixel(200, 48), 15) << "the pop-up's face";
    EXPECT_EQ(Pixel(195, 41), 14) << "its frame";
    EXPECT_EQ(LoadScenarioFile(9), 0);
    EXPECT_EQ(LoadTournamentFile(9), 0);
}

TEST_F(FileScreensTest, MapsAreSavedAndLoadedThroughTheirLists) {
    // Terrain cell 5 is the marker: saved as 77, overwritten with 1 and expected back as 77, which
    // only the load can bring about.
    gTerrain[5] = 77;
    Script("click 340 75\nwait 20\nkey Enter\n");
    RunSaveMapList();
    ASSERT_TRUE(std::filesystem::exists("maps/zkmap00.dat"));
    ReadMapComment(0);
    EXPECT_STREQ(gMapComment, "Map 0");
    gTerrain[5] = 1;
    // Loading needs just the click on a row. Saving needs an Enter as well, to accept the
    // description.
    Script("click 340 75\n");
    EXPECT_EQ(RunLoadMapList(), 1);
    EXPECT_EQ(gTerrain[5], 77);
}

TEST_F(FileScreensTest, TheScenarioListLoadsTheSelectedRow) {
    gScenario.turn = 7;
    ASSERT_EQ(WriteGameFile(GAMEFILE_SCENARIO, 2, 0, nullptr), 1);
    std::snprintf(gScenarioComment, sizeof gScenarioComment, "Bridge at dawn");
    WriteScenarioComment(2);
    WriteText("scenarios/zkscn002.txt", "Hold the bridge until relieved.");
    // Starts at a value the list would not give, so the -1 after Esc proves that a cancelled list
    // sets the slot too.
    int slot = 99;
    Script("key Esc\n");
    EXPECT_EQ(RunScenarioList(&slot), 0);
    EXPECT_EQ(slot, -1);
    // Rows begin at y 60 and are 14 high, so y 91 lies in row 2 (88 to 101). The first click only
    // selects; the button at the bottom left then loads the selection.
    Script("click 340 91\nwait 20\nclick 50 418\n");
    EXPECT_EQ(RunScenarioList(&slot), 1);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(gScenario.turn, 0) << "a scenario starts at turn 0";
}

// What a list screen showed when it was drawn: the screen pane's origin and the places of its first
// two rows and its exit button, in the pane's coordinates.
struct ListFrame {
    int paneX = -1, paneY = -1;
    int rowX[2] = {-1, -1}, rowY[2] = {-1, -1}, rowState[2] = {-1, -1};
    int exitX = -1, exitY = -1;
};
// Filled by KeepListFrame while a list runs and checked after it has returned. It is set back to
// -1 before each case, so a list that never drew its rows fails the checks.
ListFrame gListFrame;
int gListFirstRowId;

// Runs at each screen update, so the last complete picture wins. An update without the first row,
// the exit button or the pane is ignored. Positions are copied because the checks come after the
// list has closed.
void KeepListFrame(int) {
    const ButtonRec* row = FindButton(&gMenu, gListFirstRowId);
    const ButtonRec* exit = FindButton(&gMenu, ID_ESCAPE);
    const PaneRec* pane = PaneAt(PANE_SCREEN);
    if (row == nullptr || exit == nullptr || pane == nullptr) return;
    gListFrame.paneX = pane->x1;
    gListFrame.paneY = pane->y1;
    for (int i = 0; i < 2; ++i) {
        row = FindButton(&gMenu, gListFirstRowId + i);
        if (row == nullptr) return;
        gListFrame.rowX[i] = row->x1;
        gListFrame.rowY[i] = row->y1;
        gListFrame.rowState[i] = row->state;
    }
    gListFrame.exitX = exit->x1;
    gListFrame.exitY = exit->y1;
}

// At 1024 x 768 the 640 x 480 layout is centred once: the rows and buttons keep their layout
// places on the centred screen pane, they are drawn there, and a click on a row picks that row.
TEST_F(FileScreensTest, ListScreensAreCentredOnceOnABigScreen) {
    // The marker for the map in slot 1. It is set back to 1 before each case, so 55 can come only
    // from loading that map.
    gTerrain[5] = 55;
    ASSERT_EQ(WriteGameFile(GAMEFILE_MAP, 1, 0, gChunkListMapSave), 1);
    gScenario.turn = 7;
    ASSERT_EQ(WriteGameFile(GAMEFILE_SCENARIO, 1, 0, nullptr), 1);
    UseScreenSize(1024, 768);
    // The shift is (192, 144). Clicks and Pixel take screen coordinates and need it added; the
    // button records do not.
    const int dx = (1024 - 640) / 2, dy = (768 - 480) / 2;
    struct Case {
        const char* name;
        int firstRowId, rowTop, exitX, exitY, clickedRow;
    };
    // The save case clicks row 2 so that it writes a slot no earlier step has used, which makes
    // zkmap02.dat proof of the clicked row.
    const Case cases[] = {
        {"load map list", 2, 70, 110, 423, 1},
        {"save map list", 2, 70, 95, 423, 2},
        {"scenario list", 500, 60, 470, 413, 1},
    };
    // Should a click miss, the screen is left and the checks fail instead of waiting for input.
    const std::string thenLeave = "\nwait 20\nkey Esc\n";
    // The hook is installed after the last ASSERT, so no early return can skip its removal at the
    // end.
    ScreenUpdateHook kept = SetScreenUpdateHook(KeepListFrame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gListFrame = ListFrame{};
        gListFirstRowId = c.firstRowId;
        // For the load map list this gives x 192 + 343 = 535 and y 144 + 70 + 5 + 14 = 233, five
        // pixels below the top of row 1, which covers 228 to 241. A list shifted twice would have
        // its rows elsewhere and the click would miss.
        const std::string clickRow = "click " + std::to_string(dx + 343) + " " +
                                     std::to_string(dy + c.rowTop + 5 + 14 * c.clickedRow) + "\nwait 20\n";
        gTerrain[5] = 1;
        int slot = -1;
        // The cases are told apart by their layout numbers: first row id 500 is the scenario list,
        // exit x 110 the load map list, and the rest is the save map list. A new case needs
        // numbers that keep this true.
        if (c.firstRowId == 500) {
            Script(
                (clickRow + "click " + std::to_string(dx + 50) + " " + std::to_string(dy + 418) + thenLeave)
                    .c_str());
            EXPECT_EQ(RunScenarioList(&slot), 1);
            EXPECT_EQ(slot, 1) << "the clicked row is the one loaded";
            EXPECT_EQ(gListFrame.rowState[1], BUTTON_STATE_PRESSED) << "the picked row is shown pressed";
        } else if (c.exitX == 110) {
            Script((clickRow + thenLeave).c_str());
            EXPECT_EQ(RunLoadMapList(), 1);
            EXPECT_EQ(gTerrain[5], 55) << "the clicked row's map is the one loaded";
            // The load list leaves its frame on the screen: the rows and the exit button are drawn
            // at their centred places, and nothing at the doubly shifted ones.
            EXPECT_EQ(Pixel(dx + 333 + 1, dy + 70 + 1), 30) << "row 0's face";
            EXPECT_EQ(Pixel(dx + 333 + 58, dy + 70 + 28 + 10), 30) << "row 2's face";
            EXPECT_EQ(Pixel(dx + 110 + 1, dy + 423 + 1), 253) << "the exit button";
            // The doubly shifted points are (718, 359) and (495, 712), still inside 1024 x 768, so
            // they can be read and would show a second shift.
            EXPECT_NE(Pixel(2 * dx + 333 + 1, 2 * dy + 70 + 1), 30);
            EXPECT_NE(Pixel(2 * dx + 110 + 1, 2 * dy + 423 + 1), 253);
        } else {
            Script((clickRow + "key Enter\n" + thenLeave).c_str());
            RunSaveMapList();
            EXPECT_TRUE(std::filesystem::exists("maps/zkmap02.dat")) << "the clicked row's slot is written";
            EXPECT_FALSE(std::filesystem::exists("maps/zkmap00.dat"));
        }
        // The pane alone carries the shift, and the rows and exit button below must keep their 640
        // x 480 places. If both were shifted, the layout would be centred twice.
        EXPECT_EQ(gListFrame.paneX, dx);
        EXPECT_EQ(gListFrame.paneY, dy);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(gListFrame.rowX[i], 333) << "row " << i;
            EXPECT_EQ(gListFrame.rowY[i], c.rowTop + 14 * i) << "row " << i;
        }
        EXPECT_EQ(gListFrame.exitX, c.exitX);
        EXPECT_EQ(gListFrame.exitY, c.exitY);
    }
    SetScreenUpdateHook(kept);
    UseScreenSize(640, 480);
}

TEST_F(FileScreensTest, TheMainMenuPagesShowDescriptionsAndBoundedCampaignNames) {
    std::snprintf(gSaveComment, sizeof gSaveComment, "Second save");
    WriteSaveComment(1, 0);
    // Every byte is a "c", so the campaign's name has no terminator. The page has to limit the
    // label itself, which is checked below as at most 60 characters.
    std::memset(&gUserCamp, 'c', sizeof gUserCamp);
    ASSERT_EQ(SaveUserCampaign(3), 1);
    EXPECT_EQ(std::filesystem::file_size("campaigns/ucamp003.dat"), 140905u);
    OpenMenu(&gMenu, 0, 0, 0, "");
    DrawFileListPage(FILE_LIST_SAVED, 0);
    // Row ids are 500 plus the row's place on the page, so the description written for slot 1 must
    // appear at 501, while slot 0 keeps the empty text.
    ButtonRec* row = FindButton(&gMenu, 501);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->label, "Second save");
    EXPECT_STREQ(FindButton(&gMenu, 500)->label, "-- Empty Save Game --");
    // 600 leads to the previous page and 601 to the next, so the first page has only 601.
    EXPECT_EQ(FindButton(&gMenu, 600), nullptr);
    EXPECT_NE(FindButton(&gMenu, 601), nullptr);
    // The menu is opened anew for each page because the pages share their row ids; a row left over
    // from the last page could answer for the new one.
    OpenMenu(&gMenu, 0, 0, 0, "");
    DrawFileListPage(FILE_LIST_CAMPAIGN, 0);
    ASSERT_NE(FindButton(&gMenu, 503), nullptr);
    EXPECT_LE(std::strlen(FindButton(&gMenu, 503)->label), 60u);
    EXPECT_STREQ(FindButton(&gMenu, 500)->label, " ---- Empty campaign ----");
    OpenMenu(&gMenu, 0, 0, 0, "");
    // A page holds 25 rows, so one starting at 225 ends with slot 249 at id 524.
    DrawFileListPage(FILE_LIST_PBEM, 225);
    EXPECT_NE(FindButton(&gMenu, 524), nullptr);
    EXPECT_EQ(FindButton(&gMenu, 601), nullptr) << "no page after 225-249";
    CloseMenu(&gMenu);
}

TEST_F(FileScreensTest, BriefingsGoOnOrExit) {
    WriteText("scenarios/zkscn005.txt", "Take the village.");
    // The two choices are 14 pixels apart: y 426 goes on and returns 1, y 440 is Exit and returns
    // 0.
    Script("click 155 426\n");
    EXPECT_EQ(RunBriefingScreen(5), 1);
    Script("click 155 440\n");
    EXPECT_EQ(RunBriefingScreen(5), 0) << "Exit";
    EXPECT_EQ(RunBriefingScreen(1004), 1) << "a missing outcome text goes on at once";
    EXPECT_EQ(RunCampaignBriefing(1, 2, 0, "Continue", 1), 0) << "missing, Exit offered";
    // The last argument says whether Exit is offered. With no text to show, it alone decides the
    // result, and no input is waited for.
    EXPECT_EQ(RunCampaignBriefing(1, 2, 0, "Continue", 0), 1) << "missing, no Exit";
    WriteText("campaigns/campABin.txt", "The campaign begins.");
    Script("click 300 426\n");
    EXPECT_EQ(RunCampaignBriefing(1, 2, 0, "Continue", 1), 1);
    char path[64];
    int colour = 0;
    // 1003 + 1 is the 1004 used above. It names a fixed outcome file and not a scenario's own
    // text.
    ASSERT_TRUE(BriefingTextFor(1003 + 1, path, sizeof path, &colour));
    EXPECT_STREQ(path, "scenarios/scenmv.txt");
    EXPECT_EQ(colour, 118);
}

// A campaign text is named by two characters, campaign + 64 and battle + 64: every number whose
// character a file name can hold has its text, the 26 letters and beyond.
TEST_F(FileScreensTest, CampaignTextsAreNamedByEveryFileNameCharacter) {
    // Worked codes: 27 + 64 is "[", 33 + 64 is "a" and 62 + 64 is "~". Refused are 28 (backslash),
    // 60 ("|"), 63 (the delete character), anything below 1, and 200, whose sum no longer fits a
    // character. Parts 0 to 3 give the endings in, lo, mv and dv; -1 and 4 have none.
    const struct {
        int campaign, battle, part;
        const char* path; // null: no text
    } rows[] = {
        {1, 2, 0, "campaigns/campABin.txt"},
        {26, 26, 3, "campaigns/campZZdv.txt"},
        {3, 27, 1, "campaigns/campC[lo.txt"},
        {3, 33, 2, "campaigns/campCamv.txt"},
        {5, 62, 1, "campaigns/campE~lo.txt"},
        {62, 1, 0, "campaigns/camp~Ain.txt"},
        {3, 28, 1, nullptr},
        {3, 60, 1, nullptr},
        {3, 63, 1, nullptr},
        {0, 1, 1, nullptr},
        {3, 0, 1, nullptr},
        {-2, 3, 1, nullptr},
        {3, 200, 1, nullptr},
        {3, 3, 4, nullptr},
        {3, 3, -1, nullptr},
    };
    for (const auto& r : rows) {
        char path[64] = "";
        EXPECT_EQ(CampaignBriefingPath(r.campaign, r.battle, r.part, path, sizeof path), r.path != nullptr)
            << r.campaign << "/" << r.battle << "/" << r.part;
        if (r.path != nullptr) {
            EXPECT_STREQ(path, r.path);
        }
    }
    // A battle past the 26th shows its text.
    WriteText("campaigns/campC[lo.txt", "The bridge fell.");
    Script("click 300 426\n");
    EXPECT_EQ(RunCampaignBriefing(3, 27, 1, "Go on", 1), 1);
    EXPECT_EQ(InputScriptFinished(), 1);
    // The script is already used up, so this call must return without waiting for a click. A
    // number that cannot be named acts like a missing text with Exit offered.
    EXPECT_EQ(RunCampaignBriefing(3, 28, 1, "Go on", 1), 0) << "no text can be named";
}

} // namespace
