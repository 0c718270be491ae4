// Briefing and outcome text screens: one page of a text file at a time, a stack of the page
// starts for going back, and the go-on and Exit buttons.
#include "frontend/briefings.h"
#include <cstdio>
#include <cstring>
#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/cursors.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Finds the text file for a briefing or outcome and shows it page by page until the player goes on
// or leaves. Numbers 0 to 1000 name a scenario text, 1001 to 1005 an outcome text with its own
// colour, and campaign texts are named from campaign, battle and part. Both entry functions build
// a TextPages record and hand it to RunTextPages, which answers 1 for going on, 0 for Exit and -1
// when the first page cannot be shown. They turn that -1 into an ordinary answer, so their callers
// see only 0 or 1.
bool BriefingTextFor(int n, char* path, int pathSize, int* colour) {
    static const struct {
        const char* file;
        int colour;
    } kOutcomes[5] = {{"scenarios/scendd.txt", 15},
                      {"scenarios/scenmd.txt", 14},
                      {"scenarios/scendrw.txt", 11},
                      {"scenarios/scenmv.txt", 118},
                      {"scenarios/scendv.txt", 13}};
    if (n >= 0 && n <= 1000) {
        // The width of three is a minimum: 7 gives zkscn007.txt and 1000 gives zkscn1000.txt.
        std::snprintf(path, static_cast<size_t>(pathSize), "scenarios/zkscn%3.3d.txt", n);
        *colour = 11;
        return true;
    }
    if (n >= 1001 && n <= 1005) {
        std::snprintf(path, static_cast<size_t>(pathSize), "%s", kOutcomes[n - 1001].file);
        *colour = kOutcomes[n - 1001].colour;
        return true;
    }
    return false;
}

int RunTextPages(const TextPages& t) {
    // Start offset of each page up to the current one, so that going back need not search the
    // text.
    long stack[BRIEFING_PAGES] = {};
    int page = 0;
    long offset = 0;
    bool redraw = true, first = true;
    int result = t.offerExit ? 0 : 1;
    // This shape is owned here and freed on both ways out; the button shape is only borrowed.
    uint8_t* battleShape = LoadGraphicsFile("battle.shp");
    const uint8_t* buttons = t.buttonShape != nullptr ? t.buttonShape : gMenuButtonShape1;
    SetCursorShape(gArrowCursor);
    gTextBackground = -1;
    int dx = 0, dy = 0;
    for (;;) {
        if (redraw) {
            gCurrentPane = PANE_SCREEN;
            SetStandardRegions(&dx, &dy);
            if (t.campaignBackdrop) {
                DrawShapeFrame(PaneAt(PANE_SCREEN), battleShape, 287, dx, dy);
                DrawShapeFrame(PaneAt(PANE_SCREEN), battleShape, 286, 50 + dx, 30 + dy);
            } else {
                DrawScreenShape("BIGLCD9.SHP");
            }
            // Before the page is drawn, offset is where it starts; afterwards it is where the next
            // one starts. If page 0 ends at 900, going forward stores 900 in stack[1], and going
            // back reloads 0 from stack[0].
            stack[page] = offset;
            gTextColour = static_cast<uint8_t>(t.colour);
            SelectFont(gZkFont1);
            offset = ShowTextFilePage(
                t.path, static_cast<int16_t>(t.box[0] + dx), static_cast<int16_t>(t.box[1] + dy),
                static_cast<int16_t>(t.box[2] + dx), static_cast<int16_t>(t.box[3] + dy), 0, offset);
            // Only a failure on the first page gives up, before any menu is opened. On a later
            // page the screen stays up without arrows, but the go-on button still works.
            if (first && offset < 0) {
                FreeToArena(battleShape);
                return -1;
            }
            first = false;
            SetActiveMenu(&gMenu);
            OpenMenu(&gMenu, 110 + dx, 330 + dy, 0, "");
            if (offset >= 0) {
                const int ax = t.arrowX + dx, ay = t.arrowY + dy;
                if (page > 0 && AddButton(&gMenu, 1, ax, ay, buttons, 25, "%s", "") && t.arrowMarks)
                    DrawShapeFrame(PaneAt(PANE_SCREEN), buttons, 45, ax, ay);
                // An offset of TEXT_PAGE_END or more means no text follows, so no forward arrow is
                // offered.
                if (offset < TEXT_PAGE_END && AddButton(&gMenu, 2, ax, ay + 20, buttons, 30, "%s", "") &&
                    t.arrowMarks)
                    DrawShapeFrame(PaneAt(PANE_SCREEN), buttons, 46, ax, ay + 20);
            }
            gTextColour = 10;
            AddButton(&gMenu, 3, t.goOnX + dx, t.goOnY + dy, buttons, 20, "%s", t.goOnLabel);
            if (t.offerExit)
                AddButton(&gMenu, ID_ESCAPE, t.goOnX + dx, t.goOnY + 14 + dy, buttons, 20, "Exit");
            RefreshScreenForPane(PANE_SCREEN);
            redraw = false;
        }
        PumpMessages();
        // A short sleep keeps the waiting loop from taking the whole processor.
        SleepMs(5);
        const int id = PollMenus(1);
        if (id == 1 && page > 0) {
            offset = stack[page - 1];
            --page;
            redraw = true;
        } else if (id == 2 && offset >= 0 && offset < TEXT_PAGE_END && page < BRIEFING_PAGES - 1) {
            ++page;
            redraw = true;
        } else if (id == 3) {
            result = 1;
            break;
        } else if (id == ID_ESCAPE && (t.offerExit || t.escapeEnds)) {
            result = t.offerExit ? 0 : 1;
            break;
        }
    }
    FreeToArena(battleShape);
    return result;
}

int RunBriefingScreen(int16_t n) {
    char path[64];
    int colour = 11;
    // An unknown number answers 1, as does a text that cannot be shown, so a missing briefing does
    // not hold up the game.
    if (!BriefingTextFor(n, path, sizeof path, &colour)) return 1;
    const bool scenario = n < 1000;
    TextPages t{path, colour, {40, 80, 600, 450}, 150, 422, scenario ? "Start" : "Go On", scenario, false};
    const int result = RunTextPages(t);
    ClearClicks();
    CloseMenu(&gMenu);
    PresentFrame();
    return result < 0 ? 1 : result;
}

namespace {

// A number stands in the file name as the character of code number + 64 (1 gives 'A'): it must be
// a character a file name may hold, neither a separator nor one the file systems refuse.
bool IsFileNameNumber(int n) {
    // Number 1 gives code 65, 'A'. Number 28 gives 92, the backslash, and is refused; 62 gives
    // 126, the last code accepted.
    const int code = n + 64;
    return n >= 1 && code <= 126 && std::strchr("\\/:*?\"<>|", code) == nullptr;
}

} // namespace

bool CampaignBriefingPath(int campaign, int battle, int part, char* path, int pathSize) {
    static const char* const kSuffix[4] = {"in", "lo", "mv", "dv"};
    // Checked before part indexes the suffix table; on failure path is left unwritten.
    if (part < 0 || part > 3 || !IsFileNameNumber(campaign) || !IsFileNameNumber(battle)) return false;
    // Campaign 1, battle 2, part 0 gives campaigns/campABin.txt.
    std::snprintf(path, static_cast<size_t>(pathSize), "campaigns/camp%c%c%s.txt", campaign + 64, battle + 64,
                  kSuffix[part]);
    return true;
}

int RunCampaignBriefing(int campaign, int battle, int part, const char* goOnLabel, int offerExit) {
    // The answer when there is no text to show: the same as Exit if one was offered, otherwise the
    // same as going on.
    const int empty = offerExit ? 0 : 1;
    char path[64];
    if (!CampaignBriefingPath(campaign, battle, part, path, sizeof path)) return empty;
    if (GetDataFileSize(path) <= 0) return empty;
    TextPages t{path, 11, {480, 40, 600, 450}, 294, 422, goOnLabel ? goOnLabel : "", offerExit != 0, true};
    const int result = RunTextPages(t);
    PresentFrame();
    CloseMenu(&gMenu);
    return result < 0 ? empty : result;
}
