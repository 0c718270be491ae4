// The help screen with its six topics and paging, the auto-save to slot 0, and the small map
// helpers of the battle screens.
#include "ui/helpscreens.h"
#include <cstdio>
#include <cstring>
#include "ui/fullscreen.h"
#include "data/battlestate.h"
#include "data/passwords.h"
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

const char* const kHelpTitles[HELP_TOPICS] = {"ZKKVL HELP",      "PBEM HELP",   "GAME HELP",
                                              "DEPLOYMENT HELP", "EDITOR HELP", "MAP GENERATOR HELP"};
// Indexed by topic like kHelpTitles, so both tables must keep the same order. The longer titles
// start further left.
const int kHelpTitleX[HELP_TOPICS] = {477, 477, 477, 450, 472, 436};

// The paging state: start is the text offset of the page on show, next the offset ShowTextFilePage
// returned for the one after it, and pageStart remembers the offsets of pages already left, so
// that PREVIOUS can return to them.
struct HelpStateRec {
    int topic = 0;
    long start = 0;
    long next = 0;
    int page = 0;
    long pageStart[HELP_PAGE_LIST] = {};
};

void AddHelpButton(int id, int x, int y, int frame, ButtonDrawHook hook, const char* label, const char* tip) {
    AddButton(&gMenu, id, x, y, gCurrentShape, frame, "%s", label);
    SetButtonDrawHook(&gMenu, id, hook);
    SetTooltip(id, "%s", tip);
}

// Rebuilds the whole screen, buttons included, since OpenFullScreenMenu clears the menu first. It
// also sets h.next, which the MORE action in ShowHelpScreen depends on.
void DrawHelpScreen(void* context) {
    HelpStateRec& h = *static_cast<HelpStateRec*>(context);
    OpenFullScreenMenu("BIGLCD5.Shp");
    const uint8_t* kept = SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextAt(kHelpTitleX[h.topic], 45, "%s", kHelpTitles[h.topic]);
    SelectFont(kept);
    gTextColour = 10;
    char path[64];
    std::snprintf(path, sizeof path, "game data/text/help%.3d.txt", h.topic);
    // A negative offset falls back to the first page.
    if (h.start < 0) {
        h.start = 0;
        h.page = 0;
    }
    h.next = ShowTextFilePage(path, 40, 40, 430, 420, 0, h.start);
    if (h.start > 0) {
        AddHelpButton(700, 55, 420, 253, SetColourScheme1, "BEGINNING", "Show text from the start");
        AddHelpButton(702, 185, 420, 253, SetColourScheme1, "PREVIOUS", "Go back to the last page of text");
    }
    // MORE appears only while there is a valid offset below TEXT_PAGE_END and the page list has
    // room for another entry.
    if (h.next >= 0 && h.next < TEXT_PAGE_END && h.page + 1 < HELP_PAGE_LIST)
        AddHelpButton(701, 315, 420, 253, SetColourScheme1, "MORE", "Show more text");
    AddHelpButton(100, 450, 75, 8, SetColourScheme1, "MAIN HELP", "Goto the main ZKKVL help item");
    AddHelpButton(102, 450, 115, 8, SetColourScheme1, "GAME HELP", "Read help on game play procedures");
    AddHelpButton(103, 450, 155, 8, SetColourScheme1, "DEPLOY HELP", "Read help on deployment");
    AddHelpButton(104, 450, 195, 8, SetColourScheme1, "EDITOR HELP", "Read help on scenario editor");
    AddHelpButton(101, 450, 235, 8, SetColourScheme1, "PBEM HELP", "Read help on PBEM procedures");
    AddHelpButton(105, 450, 275, 8, SetColourScheme1, "MAPGEN HELP", "Read help on The Random Map generator");
    AddHelpButton(999, 450, 420, 8, SetColourScheme4, "EXIT", "Exit the help screen");
    RefreshPaneFive();
}

} // namespace

void ShowHelpScreen(int topic) {
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    ClearActiveMenus();
    ClearClicks();
    ClearTooltips();
    static HelpStateRec h;
    // The record is static and outlives the call, so it is wiped here to make each opening start
    // at the first page.
    h = HelpStateRec{};
    // An unknown topic shows topic 0.
    h.topic = topic >= 0 && topic < HELP_TOPICS ? topic : 0;
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawHelpScreen, &h);
        if (id == 999 || id == ID_ESCAPE) break;
        // The button id less 100 is the topic: 103 gives topic 3, DEPLOYMENT HELP, read from
        // help003.txt.
        if (id >= 100 && id <= 105) {
            h.topic = id - 100;
            h.start = 0;
        } else if (id == 700) {
            h.page = 0;
            h.start = 0;
        } else if (id == 701 && h.page + 1 < HELP_PAGE_LIST) {
            // The offset is stored before start moves on. From page 0 at offset 0 with next at
            // 1800, pageStart[0] becomes 0, start 1800 and page 1; PREVIOUS then takes page back
            // to 0 and start to 0.
            h.pageStart[h.page] = h.start;
            h.start = h.next;
            ++h.page;
        } else if (id == 702 && h.page > 0) {
            --h.page;
            h.start = h.pageStart[h.page];
        } else {
            // No button, or one that cannot act now, leaves the screen as it is without a redraw.
            continue;
        }
        redraw = true;
    }
    CloseMenu(&gMenu);
    // Drops leftover clicks, so that the one on EXIT does not reach the next screen.
    ClearClicks();
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
}

// Saves nothing in a PBEM game and returns 0, the same answer as for a failed description file.
// The argument is ignored.
int AutoSaveGame(int) {
    if (IsPbemGame()) return 0;
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    char description[200] = {};
    std::snprintf(description, sizeof description, ">> Auto-Saved Game");
    char path[64];
    std::snprintf(path, sizeof path, "saved games/ZkSv%3.3d.cmt", 0);
    MakeGameFolder("saved games");
    // Writes all 200 bytes, the text and its zero padding, so the file has a fixed size. If this
    // fails, the game file is not attempted.
    if (WriteWholeFileAtomic(path, description, sizeof description) != 0) return 0;
    const int written = WriteGameFile(GAMEFILE_SAVED, 0, 0, list);
    TraceFlowCall("WriteGameFile", GAMEFILE_SAVED, list);
    return written;
}

// Looks for the next used unit after the given one, which is itself never returned. With 5 units,
// unit 3 and wrap set, it tries 4, 0, 1 and 2, then gives -1 on reaching 3. Starting from -1
// without wrap searches from unit 0.
int NextUnitInUse(int unit, int wrap) {
    const int count = UnitLoopCount();
    int u = unit;
    // Bounds the search when the starting number is never met again, as with -1 and wrap set.
    for (int steps = 0; steps <= count; ++steps) {
        ++u;
        if (u >= count) {
            if (!wrap) return -1;
            u = 0;
        }
        if (u == unit) return -1;
        if (gUnit[u].inUse) return u;
    }
    return -1;
}

// Takes the mark off hexes that no longer have a record between LOC_DUGIN_BASE and LOC_PLAN_BASE
// to justify it. Records with side -1 do not count, even if their coordinates match.
void ClearStaleDigInFlags() {
    for (int x = 0; x < gMaxX && x < MAP_STORE_X; ++x) {
        for (int y = 0; y < gMaxY && y < MAP_STORE_Y; ++y) {
            BlockRec& b = BlockAt(x, y);
            if ((b.flags & HEX_WAKE_MARK) == 0) continue;
            bool marked = false;
            for (int n = LOC_DUGIN_BASE; n < LOC_PLAN_BASE && !marked; ++n)
                marked = gLoc[n].x == x && gLoc[n].y == y && gLoc[n].side != -1;
            if (!marked) b.flags &= ~static_cast<uint32_t>(HEX_WAKE_MARK);
        }
    }
}

// Gives -1 for a column outside the store or one without a road or bridge.
int PickRoadHexInColumn(int x) {
    if (x < 0 || x >= MAP_STORE_X) return -1;
    const uint32_t roads = HEX_PAVED_ROAD | HEX_SECONDARY_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
    int row = -1;
    // Leaves out row 0 and the last two rows: a map 20 high is searched from 1 to 17.
    for (int y = 1; y <= gMaxY - 3 && y < MAP_STORE_Y; ++y) {
        if ((BlockAt(x, y).flags & roads) == 0) continue;
        // The first road row is always taken, and each later one replaces it when the die shows 1.
        // With an even die, three road rows have chances of 1/4, 1/4 and 1/2, so later rows are
        // favoured.
        if (row < 0 || RollDie(2) == 1) row = y;
    }
    return row;
}

// Answers 0 whatever the arguments, as do the poll and close calls below; none of them keeps any
// state.
int OpenPanelPlayer(int, int, int, int, int) {
    return 0;
}
int PollPanelPlayer(int, int) {
    return 0;
}
int ClosePanelPlayer() {
    return 0;
}
void UnitPlacedHook() {}
