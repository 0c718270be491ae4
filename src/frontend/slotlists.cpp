// Slot descriptions and the file list screens: every save screen asks for a slot and a
// description and writes the game file; the load screens read one back; the loaders show the
// failure pop-up when a file does not load.
#include "frontend/slotlists.h"
#include <cstdio>
#include <cstring>
#include <vector>
#include "ui/recordscreen.h"
#include "frontend/usercampfile.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "data/units.h"
#include "data/figurestyles.h"
#include "frontend/tournamentpassword.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/keywait.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "settings/cursors.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Keeps a short description file beside each numbered game file and runs modal, paged lists over
// these texts. RunListScreen serves the save lists and the map load list from one ListScreen row
// each, whose describe function fills a line and whose act function saves or loads;
// RunScenarioList has its own loop because it also pages through a scenario's text. The four
// buffers are scratch space that drawing a list overwrites row by row, so an act function reads
// its slot again before using it. The save rows write the description only after the game file, so
// a failed save keeps the old one.
char gSaveComment[COMMENT_BYTES];
char gMapComment[COMMENT_BYTES];
char gScenarioComment[COMMENT_BYTES];
char gTournamentComment[COMMENT_BYTES];

// ---- Description files ----

static void ReadComment(const char* path, char* buffer) {
    // Cleared first, so a missing or short file reads as an empty or terminated text, which the
    // lists show as an empty slot.
    std::memset(buffer, 0, COMMENT_BYTES);
    ReadFileStart(path, reinterpret_cast<uint8_t*>(buffer), COMMENT_BYTES);
    // A file that fills the whole buffer need not hold a zero.
    buffer[COMMENT_BYTES - 1] = 0;
}

static void WriteComment(const char* path, const char* buffer) {
    char folder[96];
    std::snprintf(folder, sizeof folder, "%s", path);
    // Everything before the last slash is the folder, so "saved games/ZkSv007.cmt" makes "saved
    // games" before the file is written.
    if (char* slash = std::strrchr(folder, '/')) {
        *slash = 0;
        MakeGameFolder(folder);
    }
    // The terminator is forced in a copy, leaving the caller's buffer untouched. The file has a
    // fixed size of COMMENT_BYTES, the amount ReadComment asks for.
    char whole[COMMENT_BYTES];
    std::memcpy(whole, buffer, COMMENT_BYTES);
    whole[COMMENT_BYTES - 1] = 0;
    WriteWholeFileAtomic(path, whole, COMMENT_BYTES);
}

// The description file of a slot of each kind and the buffer it is read into.
enum CommentKind { COMMENT_SAVE, COMMENT_PBEM, COMMENT_MAP, COMMENT_SCENARIO, COMMENT_TOURNAMENT };

// Indexed by CommentKind, so both orders must match. Saved games and PBEM games share
// gSaveComment, and reading one kind replaces the other. Slot 7 gives ZkSv007.cmt for a saved game
// and zkmap07.cmt for a map.
static const struct {
    const char* format;
    char* buffer;
} kComments[] = {
    {"saved games/ZkSv%3.3d.cmt", gSaveComment},
    {"PBEM Games/ZkEml%.3d.cmt", gSaveComment},
    {"maps/zkmap%2.2d.cmt", gMapComment},
    {"scenarios/zkscn%3.3d.cmt", gScenarioComment},
    {"Tournaments/ZkTScn%3.3d.cmt", gTournamentComment},
};

static void ReadSlotComment(CommentKind kind, int slot) {
    char path[64];
    std::snprintf(path, sizeof path, kComments[kind].format, slot);
    ReadComment(path, kComments[kind].buffer);
}

static void WriteSlotComment(CommentKind kind, int slot) {
    char path[64];
    std::snprintf(path, sizeof path, kComments[kind].format, slot);
    WriteComment(path, kComments[kind].buffer);
}

void ReadSaveComment(int slot, int pbem) {
    ReadSlotComment(pbem ? COMMENT_PBEM : COMMENT_SAVE, slot);
}
void WriteSaveComment(int slot, int pbem) {
    WriteSlotComment(pbem ? COMMENT_PBEM : COMMENT_SAVE, slot);
}
void ReadMapComment(int slot) {
    ReadSlotComment(COMMENT_MAP, slot);
}
void WriteMapComment(int slot) {
    WriteSlotComment(COMMENT_MAP, slot);
}
void ReadScenarioComment(int slot) {
    ReadSlotComment(COMMENT_SCENARIO, slot);
}
void WriteScenarioComment(int slot) {
    WriteSlotComment(COMMENT_SCENARIO, slot);
}
void WriteTournamentComment(int slot) {
    WriteSlotComment(COMMENT_TOURNAMENT, slot);
}

void ReadTournamentComment(int slot) {
    ReadSlotComment(COMMENT_TOURNAMENT, slot);
    // The placeholder goes into the buffer itself, unlike "-- Empty --", which exists only in the
    // row's label. SaveTournamentRow therefore offers "Tournament-5 (empty)" for editing when slot
    // 5 has no description.
    if (gTournamentComment[0] == 0)
        std::snprintf(gTournamentComment, COMMENT_BYTES, "Tournament-%d (empty)", slot);
}

void FormatAutoDescription(char* buffer, const char* special) {
    // Turn 3 of a special battle in June 1985 gives "T3(S)", the first three letters of both
    // nations and "6/1985". The mark at the end lets SaveGameRow tell this text from one the
    // player typed.
    std::snprintf(buffer, COMMENT_BYTES, "T%d%s, %3.3s vs %3.3s, %d/%d%c", gScenario.turn,
                  special ? special : "", NationName(gScenario.nation[0]), NationName(gScenario.nation[1]),
                  gScenario.month, 1900 + gScenario.year, AUTO_DESCRIPTION_MARK);
}

// ---- The list screen family ----

namespace {

// One row of kListScreens, filled by position, so a new field must be added to all its rows in the
// same place.
struct ListScreen {
    const char* title;
    int titleX;
    int menuX, menuY;
    int margin, minWidth;
    // The highest first slot that the last page may have; NEXT is offered only below it.
    int nextLimit;
    int nextX, exitX;
    const char* previousLabel;
    const char* nextLabel;
    const char* exitLabel;
    // Keeps first from passing nextLimit after NEXT.
    bool clampPaging;
    bool fillBackground;
    bool moveHelpLine;
    // The row's description into the label buffer.
    void (*describe)(int slot, char* label, size_t size);
    // 1 ends the screen.
    int (*act)(int slot);
};

int sPbemList;     // the save-game list runs for PBEM games
int sSaved;        // the save-game list wrote its game
int sScreenResult; // what RunLoadMapList returns
// Loaded at the start of a list and freed at its end; null between lists.
uint8_t* sBattleShape;
int sDx, sDy;

const uint8_t* BattleShape() {
    return sBattleShape;
}

// Leaves the text in gSaveComment, so after a page is drawn the buffer belongs to the last row and
// not to the row pressed.
void DescribeSave(int slot, char* label, size_t size) {
    ReadSaveComment(slot, sPbemList);
    std::snprintf(label, size, "%s", gSaveComment[0] ? gSaveComment : "-- Empty --");
}
void DescribeMap(int slot, char* label, size_t size) {
    ReadMapComment(slot);
    std::snprintf(label, size, "%s", gMapComment[0] ? gMapComment : "-- Empty --");
}
void DescribeScenario(int slot, char* label, size_t size) {
    ReadScenarioComment(slot);
    std::snprintf(label, size, "%s", gScenarioComment[0] ? gScenarioComment : "-- Empty --");
}
void DescribeTournament(int slot, char* label, size_t size) {
    ReadTournamentComment(slot);
    std::snprintf(label, size, "%s", gTournamentComment);
}

// Asks for a description in a pop-up pane; false when it was emptied (the save is cancelled).
bool AskDescription(const char* prompt, char* buffer) {
    gCurrentPane = PANE_SCREEN;
    gTextColour = 13;
    PrintTextAt(60, 70, "%s", prompt);
    RefreshScreen();
    // Panes take screen coordinates and need the centring offsets, while the prompt above is
    // printed relative to the screen pane and does not.
    const int pane = OpenPopupPane(50 + sDx, 85 + sDy, 270 + sDx, 99 + sDy);
    if (pane >= 0) {
        gCurrentPane = pane;
        ClearPane(PaneAt(pane), 15);
        gTextColour = 10;
        // Edits the text in place, so the player starts from the old description. If no pane could
        // be opened, the text stays as suggested and the save goes on with it.
        EditText(pane, buffer, 0, DESCRIPTION_MAX_CHARS + 1, 10, 2);
        ClosePopupPane(pane);
        gCurrentPane = PANE_SCREEN;
    }
    gTextColour = 10;
    return buffer[0] != 0;
}

int SaveGameRow(int slot) {
    const char* special = gSpecialBattle != 0 ? "(S)" : "";
    ReadSaveComment(slot, sPbemList);
    const size_t length = std::strlen(gSaveComment);
    // An automatic description is made anew, because turn and date have moved on since. A text the
    // player typed is kept and offered again.
    if (length == 0 || gSaveComment[length - 1] == AUTO_DESCRIPTION_MARK)
        FormatAutoDescription(gSaveComment, special);
    // Cuts the suggestion to 34 characters before it is edited; the buffer must be longer than
    // that.
    gSaveComment[34] = 0;
    if (!AskDescription("INPUT A NAME FOR YOUR SAVE FILE\n", gSaveComment)) return 0;
    // AutoSavePbemGame writes to gPbemSlot, so later automatic saves of a PBEM game go to the slot
    // chosen here.
    gPbemSlot = slot;
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, sPbemList);
    int written;
    if (sPbemList) {
        // As in AutoSavePbemGame, the security record is updated for the slot before the file is
        // written.
        UpdatePbemSecurity(slot, 0, 0, 0);
        written = WriteGameFile(GAMEFILE_PBEM, slot, 0, list);
    } else {
        written = WriteGameFile(GAMEFILE_SAVED, slot, 0, list);
    }
    // Returning 0 keeps the list open, so the player can try another slot; the slot's old
    // description has not been touched.
    if (!written) {
        ShowSaveFailure();
        return 0;
    }
    WriteSaveComment(slot, sPbemList);
    sSaved = 1;
    return 1;
}

int SaveMapRow(int slot) {
    ReadMapComment(slot);
    // An unused slot suggests a name, for example "Map 7", so pressing Enter is enough.
    if (gMapComment[0] == 0) std::snprintf(gMapComment, COMMENT_BYTES, "Map %d", slot);
    if (!AskDescription("INPUT A NAME FOR YOUR MAP FILE\n", gMapComment)) return 0;
    if (!WriteGameFile(GAMEFILE_MAP, slot, 0, gChunkListMapSave)) {
        ShowSaveFailure();
        return 0;
    }
    WriteMapComment(slot);
    return 1;
}

int LoadMapRow(int slot) {
    sScreenResult = ReadGameFile(GAMEFILE_MAP, slot, 0, gChunkListMapLoad);
    if (!sScreenResult) ShowFileLoadFailure(GAMEFILE_MAP, slot);
    // Ends the list even after a failed load; the outcome reaches the caller of RunLoadMapList
    // through sScreenResult.
    return 1;
}

int SaveScenarioRow(int slot) {
    ReadScenarioComment(slot);
    // There is no suggested name here, so an unused slot is saved only if the player types
    // something.
    if (!AskDescription("INPUT A NAME FOR YOUR SCENARIO\n", gScenarioComment)) return 0;
    if (!WriteGameFile(GAMEFILE_SCENARIO, slot, 0, nullptr)) {
        ShowSaveFailure();
        return 0;
    }
    WriteScenarioComment(slot);
    return 1;
}

int SaveTournamentRow(int slot) {
    ReadTournamentComment(slot);
    if (!AskDescription("INPUT A NAME FOR YOUR SCENARIO\n", gTournamentComment)) return 0;
    // Runs before the write because the file must carry player 2's password and the marks.
    // Abandoning it returns to the list with nothing written.
    if (!P2InitialPasswordScreen(0)) return 0;
    if (!WriteGameFile(GAMEFILE_TOURNAMENT, slot, 0, nullptr)) {
        ShowSaveFailure();
        DrawBackground(0);
        return 0;
    }
    WriteTournamentComment(slot);
    ClearPane(PaneAt(PANE_HELP_LINE), 12);
    gCurrentPane = PANE_HELP_LINE;
    PrintTextAt(16, 1, "Tourney Saved OK!");
    RefreshScreen();
    DelayMs(2000);
    // DrawListScreen and the code after the list expect text to go to the screen pane again.
    gCurrentPane = PANE_SCREEN;
    return 1;
}

// Text and buttons go on the screen pane, which SetStandardRegions has already centred, so their
// coordinates are the 640 x 480 layout's own; pictures and panes are placed in screen coordinates.
void DrawListScreen(const ListScreen& s, int first, int triple) {
    SetActiveMenu(&gMenu);
    DrawScreenShape("BIGLCD.SHP");
    gTextBackground = -1;
    gCurrentPane = PANE_SCREEN;
    gLeftMargin = static_cast<int16_t>(s.margin);
    gMinButtonWidth = static_cast<int16_t>(s.minWidth);
    OpenMenu(&gMenu, s.menuX, s.menuY, 0, "");
    SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextAt(s.titleX, 45, "%s", s.title);
    SelectFont(gTextFont);
    // Each row's description is read from disk, which can take a moment.
    SetCursorShape(gHourglassCursor);
    for (int i = 0; i < LIST_ROWS; ++i) {
        char label[COMMENT_BYTES];
        s.describe(first + i, label, sizeof label);
        // Row ids start at 2 and RunListScreen takes the 2 off again: with first at 50, the third
        // row has id 4 and stands for slot 52. The rows must stay below the paging ids 100 and
        // 101.
        AddButton(&gMenu, i + 2, 333, 70 + 14 * i, gMenuButtonShape1, 10, "%s", label);
        gTextColour = 13;
        PrintTextAt(300, 70 + 14 * i, "%3.3d", first + i);
    }
    SetCursorShape(gArrowCursor);
    gTextColour = 10;
    SelectFont(gZkFont1);
    if (first > 0) AddButton(&gMenu, 100, 333, 423, BattleShape(), 253, "%s", s.previousLabel);
    // Tested against the page now shown, so the button is missing once first has reached
    // nextLimit.
    if (first < s.nextLimit) AddButton(&gMenu, 101, s.nextX, 423, BattleShape(), 253, "%s", s.nextLabel);
    AddButton(&gMenu, ID_ESCAPE, s.exitX, 423, BattleShape(), 253, "%s", s.exitLabel);
    const int16_t* t = gListPictureTriples[triple];
    DrawPicture(t[1], 80 + sDx, 105 + sDy);
    DrawPicture(t[2], 80 + sDx, 200 + sDy);
    DrawPicture(t[0], 80 + sDx, 295 + sDy);
    RefreshScreen();
}

void RunListScreen(const ListScreen& s) {
    SetStandardRegions(&sDx, &sDy);
    SeedRandomFromClock();
    int triple = RandomBelow(LIST_PICTURE_TRIPLES);
    StopPaletteCycling();
    ClearClicks();
    if (s.fillBackground) DrawBackground(0);
    if (s.moveHelpLine) SetHelpLinePane(66 + sDx, 9 + sDy, 454 + sDx, 24 + sDy);
    // Must be loaded before the first draw, which takes the frames of the paging and EXIT buttons
    // from it.
    sBattleShape = LoadGraphicsFile("BATTLE.SHP");
    int first = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) DrawListScreen(s, first, triple);
        redraw = false;
        PumpMessages();
        SleepMs(5);
        const int id = PollMenus(1);
        // The EXIT button has the same id as the Escape key, so both leave here without calling
        // act.
        if (id == ID_ESCAPE) break;
        if (id == 100 || id == 101) {
            first += id == 100 ? -LIST_ROWS : LIST_ROWS;
            // PREVIOUS from a first slot smaller than one page stops at 0, never at a negative
            // slot.
            if (first < 0) first = 0;
            if (s.clampPaging && first > s.nextLimit) first = s.nextLimit;
            triple = RandomBelow(LIST_PICTURE_TRIPLES);
            redraw = true;
        } else if (id >= 2 && id < 2 + LIST_ROWS) {
            // A result of 0 means cancelled or failed. The prompt or message has drawn over the
            // list, so it is drawn again.
            if (s.act(first + id - 2)) break;
            redraw = true;
        }
    }
    // The menu's buttons still point into the shape, so the menu is closed before the shape is
    // freed.
    CloseMenu(&gMenu);
    if (s.fillBackground) DrawBackground(0);
    FreeToArena(sBattleShape);
    sBattleShape = nullptr;
}

} // namespace

// The five screens of the family (the save-game list twice: saved games and PBEM games).
// clang-format off
const ListScreen kListScreens[] = {
    {"SAVE GAME LIST", 396, 170, 90, 170, 300, 975, 470, 95, "PREVIOUS", "NEXT", "EXIT", false, false, true, DescribeSave, SaveGameRow},
    {"PBEM GAME LIST", 396, 170, 90, 170, 300, 225, 470, 95, "PREVIOUS", "NEXT", "EXIT", false, false, true, DescribeSave, SaveGameRow},
    {"SAVE MAP LIST", 400, 170, 90, 170, 300, 975, 470, 95, "PREVIOUS", "NEXT", "EXIT", false, false, true, DescribeMap, SaveMapRow},
    {"LOAD MAP LIST ", 400, 170, 90, 170, 300, 975, 470, 110, "Previous", "Next", "Exit", false, false, false, DescribeMap, LoadMapRow},
    {"SCENARIO SAVE LIST", 380, 333, 54, 333, 230, 975, 196, 470, "PREVIOUS", "NEXT", "EXIT", true, true, false, DescribeScenario, SaveScenarioRow},
    {"TOURNAMENT SCENARIO SAVE LIST", 320, 333, 54, 333, 230, 975, 196, 470, "PREVIOUS", "NEXT", "EXIT", true, true, false, DescribeTournament, SaveTournamentRow},
};
// clang-format on

int RunSaveGameList(int pbem) {
    // DescribeSave and SaveGameRow both read this flag, so it must be set before the list is
    // drawn. The numbers 0 to 5 here and below are positions in kListScreens.
    sPbemList = pbem;
    sSaved = 0;
    RunListScreen(kListScreens[pbem ? 1 : 0]);
    return sSaved;
}

void RunSaveMapList() {
    RunListScreen(kListScreens[2]);
}

int RunLoadMapList() {
    // Leaving without a choice never reaches LoadMapRow, so the result has to start at 0.
    sScreenResult = 0;
    RunListScreen(kListScreens[3]);
    return sScreenResult;
}

void RunScenarioSaveList() {
    RunListScreen(kListScreens[4]);
}

void RunTournamentSaveList() {
    RunListScreen(kListScreens[5]);
}

// ---- Loading ----

void ShowFilePopup(int left, int right, const char* text, uint32_t waitMs) {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    // A question longer than its pop-up widens it about the middle, up to the whole layout.
    WidenSpanForText(text, 2, &left, &right);
    const int pane = OpenPopupPane(left + dx, 41 + dy, right + dx, 55 + dy);
    // Without a pane nothing is shown and nothing is waited for; AskFileQuestion, which cleared
    // gKey beforehand, then answers no.
    if (pane < 0) return;
    const int savedPane = gCurrentPane;
    gCurrentPane = pane;
    PaneRec* p = PaneAt(pane);
    // The last column inside the pane: a span of 190 to 450 puts the right border at 259.
    const int w = right - left - 1;
    ClearPane(p, 15);
    DrawLine(p, 0, 0, w, 0, 14);
    DrawLine(p, 0, 13, w, 13, 14);
    DrawLine(p, 0, 0, 0, 13, 14);
    DrawLine(p, w, 0, w, 13, 14);
    PrintTextCentred(1, 1, w + 1, 12, "%s", text);
    RefreshScreen();
    // With waitMs at 0 the pop-up stays until the player reacts, which a question needs; messages
    // pass a time and go away by themselves.
    if (waitMs > 0)
        WaitInputOrTimeout(waitMs);
    else
        WaitForKeyOrClick();
    ClosePopupPane(pane);
    gCurrentPane = savedPane;
}

void ShowLoadFailure() {
    ShowFilePopup(190, 450, "Save game failed to load !!!\n", 1000);
}

void ShowFileLoadFailure(int type, int slot) {
    char name[64] = "";
    // The message names the actual file of this type and slot, unlike ShowLoadFailure.
    GameFileName(name, sizeof name, type, slot, 0);
    char text[96];
    std::snprintf(text, sizeof text, "%s failed to load !!!\n", name);
    ShowFilePopup(120, 520, text, 1000);
}

void ShowSaveFailure() {
    ShowFilePopup(190, 450, "File save failed !!!\n", 2000);
}

int AskFileQuestion(const char* question) {
    // Cleared before the pop-up, so that an earlier key cannot answer. Only y or Y counts as yes;
    // a click without a key is a no.
    gKey = 0;
    ShowFilePopup(120, 520, question, 0);
    const bool yes = (gKey & 0xFF) == 'y' || (gKey & 0xFF) == 'Y';
    gKey = 0;
    ClearClicks();
    return yes ? 1 : 0;
}

// Common end of the three loaders. The figure styles are assigned only after a good read, since a
// failed one gives no new sides to assign them for.
static int FinishLoad(int loaded) {
    if (loaded)
        AssignSideFigureStyles();
    else
        ShowLoadFailure();
    ClearClicks();
    return loaded;
}

int LoadSavedGame(int slot, int pbem) {
    int32_t list[CHUNK_LIST_LEN];
    // Made by the same function that SaveGameRow uses, so the file is read with the chunk list it
    // was written with. The pbem value must match the kind of file.
    MakeSavedGameList(list, pbem);
    SeedRandomFromClock();
    ClearClicks();
    return FinishLoad(ReadGameFile(pbem ? GAMEFILE_PBEM : GAMEFILE_SAVED, slot, 0, list));
}

int LoadScenarioFile(int slot) {
    ClearClicks();
    return FinishLoad(ReadGameFile(GAMEFILE_SCENARIO, slot, 0, nullptr));
}

int LoadTournamentFile(int slot) {
    ClearClicks();
    return FinishLoad(ReadGameFile(GAMEFILE_TOURNAMENT, slot, 0, nullptr));
}

int RunScenarioList(int* slotOut) {
    // Set to -1 at once, so the caller sees no slot unless a scenario was really loaded.
    if (slotOut) *slotOut = -1;
    int dx = 0, dy = 0;
    DrawBackground(0);
    SetStandardRegions(&dx, &dy);
    ClearClicks();
    sBattleShape = LoadGraphicsFile("BATTLE.SHP");
    // selected holds a button id, 500 plus the row, not a slot. With first at 50 and selected at
    // 502 the slot is 50 + 502 - 500 = 52.
    int first = 0, selected = -1, result = 0;
    long offset = 0, nextOffset = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            SetActiveMenu(&gMenu);
            gCurrentPane = PANE_SCREEN;
            DrawScreenShape("BIGLCD12.SHP");
            gTextBackground = -1;
            gLeftMargin = 333;
            gMinButtonWidth = 230;
            OpenMenu(&gMenu, 333, 54, 0, "");
            SelectFont(gZkFont1);
            gTextColour = 14;
            PrintTextAt(407, 40, "SCENARIO LIST");
            SelectFont(gTextFont);
            for (int i = 0; i < LIST_ROWS; ++i) {
                ReadScenarioComment(first + i);
                AddButton(&gMenu, 500 + i, 333, 60 + 14 * i, gMenuButtonShape1, 10, "%s",
                          gScenarioComment[0] ? gScenarioComment : "-- Empty --");
                gTextColour = 13;
                PrintTextAt(300, 60 + 14 * i, "%3.3d", first + i);
            }
            SelectFont(gZkFont1);
            if (selected >= 0) {
                // Shown pressed and locked, so the chosen row stands out while its text is on
                // screen. The menu was opened afresh, so this is repeated at each redraw.
                SetButtonState(&gMenu, selected, BUTTON_STATE_PRESSED);
                SetButtonLocked(&gMenu, selected, 1);
                RedrawButton(&gMenu, selected, 0);
                char path[64];
                std::snprintf(path, sizeof path, "scenarios/zkscn%3.3d.txt", first + selected - 500);
                gTextColour = 84;
                // Returns where the next page starts, or TEXT_PAGE_END when the text is finished;
                // MORE copies it into offset.
                nextOffset = ShowTextFilePage(path, static_cast<int16_t>(42 + dx),
                                              static_cast<int16_t>(60 + dy), static_cast<int16_t>(280 + dx),
                                              static_cast<int16_t>(375 + dy), 0, offset < 0 ? 0 : offset);
                // BEGINNING appears only on the last page of a text that was paged through. A text
                // that fits one page gets neither button, and a negative result gets no MORE.
                if (offset > 0 && nextOffset == TEXT_PAGE_END) {
                    AddButton(&gMenu, 700, 168, 380, BattleShape(), 253, "BEGINNING");
                    SetTooltip(700, "Show text from the start");
                }
                if (nextOffset >= 0 && nextOffset < TEXT_PAGE_END) {
                    AddButton(&gMenu, 701, 42, 380, BattleShape(), 253, "MORE");
                    SetTooltip(701, "Show more text");
                }
            }
            gTextColour = 10;
            if (first > 0) AddButton(&gMenu, 100, 287, 413, BattleShape(), 253, "PREVIOUS");
            if (first < 975) AddButton(&gMenu, 101, 168, 413, BattleShape(), 253, "NEXT");
            AddButton(&gMenu, ID_ESCAPE, 470, 413, BattleShape(), 253, "EXIT");
            AddButton(&gMenu, 800, 42, 413, BattleShape(), 253, "LOAD");
            RefreshScreen();
        }
        redraw = false;
        PumpMessages();
        SleepMs(5);
        const int id = PollMenus(1);
        // Nothing was pressed, so the screen is left as it is; other ids lead to a redraw.
        if (id == -1) continue;
        redraw = true;
        if (id == 100 || id == 101) {
            first += id == 100 ? -LIST_ROWS : LIST_ROWS;
            first = first < 0 ? 0 : (first > 975 ? 975 : first);
            // The row would stand for another slot on the new page, so the choice is dropped.
            selected = -1;
        } else if (id == 700) {
            offset = 0;
        } else if (id == 701) {
            offset = nextOffset;
        } else if (id >= 500 && id < 500 + LIST_ROWS) {
            selected = id;
            // Another scenario's text starts at its beginning, not where the last one was left.
            offset = 0;
        } else if ((id == 800 && selected >= 0) || id == ID_ESCAPE) {
            // LOAD gets here only with a row chosen, so this is Escape or EXIT with nothing
            // selected. With a row selected they load it, just as LOAD does.
            if (selected < 0) break;
            const int slot = first + selected - 500;
            if (ReadGameFile(GAMEFILE_SCENARIO, slot, 0, nullptr)) {
                if (slotOut) *slotOut = slot;
                result = 1;
                break;
            }
            ShowFileLoadFailure(GAMEFILE_SCENARIO, slot);
            selected = -1; // else EXIT, which loads the selected row, could never leave the list
        }
    }
    ClearClicks();
    // Closed before the shape is freed below, as in RunListScreen.
    CloseMenu(&gMenu);
    DrawBackground(0);
    RefreshScreen();
    FreeToArena(sBattleShape);
    sBattleShape = nullptr;
    return result;
}

// ---- The main menu's file list pages ----

void DrawFileListPage(int kind, int first) {
    static const struct {
        const char* title;
        int x;
    } kTitles[5] = {{"SAVED GAME LIST", 138},
                    {"SCENARIO LIST", 139},
                    {"CAMPAIGN LIST", 155},
                    {"PBEM GAME LIST", 140},
                    {"TOURNAMENT SCENARIO LIST", 122}};
    // The kind indexes the title table, so others draw nothing.
    if (kind < 0 || kind > 4) return;
    gTextColour = 77;
    PrintTextAt(kTitles[kind].x, 50, "%s", kTitles[kind].title);
    SetCursorShape(gHourglassCursor);
    // Adds to the menu the caller has open and does not poll it. The caller must understand ids
    // 500 plus the row, 600 for the previous page and 601 for the next.
    for (int i = 0; i < LIST_ROWS; ++i) {
        const int s = first + i;
        char text[COMMENT_BYTES] = "";
        switch (kind) {
        case FILE_LIST_SAVED:
            ReadSaveComment(s, 0);
            std::snprintf(text, sizeof text, "%s", gSaveComment[0] ? gSaveComment : "-- Empty Save Game --");
            break;
        case FILE_LIST_SCENARIO:
            ReadScenarioComment(s);
            std::snprintf(text, sizeof text, "%s",
                          gScenarioComment[0] ? gScenarioComment : "-- Empty Scenario --");
            break;
        case FILE_LIST_CAMPAIGN: {
            // A file the reader refuses shows as an empty slot; starting it reports the refusal.
            if (!ReadUserCampaign(s, 0)) gUserCamp = UserCampRec{};
            const char* name = gUserCamp.name;
            // The name is a fixed field that may be full to its last byte without a zero, hence
            // the bounded length and "%.*s". gUserCamp holds the last row's campaign after the
            // page is drawn, so a chosen one must be read again.
            const size_t length = strnlen(name, sizeof gUserCamp.name);
            if (length > 0)
                std::snprintf(text, sizeof text, "%.*s", static_cast<int>(length), name);
            else
                std::snprintf(text, sizeof text, " ---- Empty campaign ----");
            break;
        }
        case FILE_LIST_PBEM:
            // Slots past the end of the PBEM range keep an empty text; their number is printed,
            // but they get no button to press.
            if (s < PBEM_SLOTS) {
                ReadSaveComment(s, 1);
                std::snprintf(text, sizeof text, "%s",
                              gSaveComment[0] ? gSaveComment : "-- Empty PBEM Game --");
            }
            break;
        default:
            ReadTournamentComment(s);
            std::snprintf(text, sizeof text, "%s", gTournamentComment);
            break;
        }
        PrintTextAt(90, 66 + 10 * i, "%3.3d", s);
        if (text[0]) {
            AddTextButtonAt(500 + i, 125, 66 + 10 * i, &gMenu, "%s", text);
            SetButtonDrawHook(&gMenu, 500 + i, SetColourScheme8);
        }
    }
    SetCursorShape(gArrowCursor);
    if (first > 0) {
        AddTextButtonAt(600, 175, 330, &gMenu, "PREVIOUS");
        SetTooltip(600, "Show previous part of list");
        SetButtonDrawHook(&gMenu, 600, SetColourScheme2);
    }
    // NEXT disappears once first is 225 or more for PBEM games, and 975 or more for the other
    // kinds.
    if (!(kind == FILE_LIST_PBEM ? first > 224 : first > 974)) {
        AddTextButtonAt(601, 125, 330, &gMenu, "NEXT");
        SetTooltip(601, "Show next part of list");
        SetButtonDrawHook(&gMenu, 601, SetColourScheme2);
    }
}

int SaveUserCampaign(int slot) {
    char path[64];
    UserCampaignPath(path, sizeof path, slot);
    // The folder may not exist before the first campaign is saved.
    MakeGameFolder("campaigns");
    std::vector<uint8_t> image(USER_CAMP_BYTES);
    // The campaign is encoded into an image of exactly USER_CAMP_BYTES and not copied as a struct,
    // so the file's layout does not depend on how gUserCamp lies in memory.
    EncodeUserCampaign(gUserCamp, image.data());
    // The writer gives 0 for success, so the comparison turns it round: 1 for written, 0 for
    // failed.
    return WriteWholeFileAtomic(path, image.data(), image.size()) == 0;
}
