// The formation information pager over the page drawer of the text viewer.
#include "frontend/formationinfo.h"

#include <cstdio>

#include "ui/fullscreen.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Pages through one text file on a full screen. ShowFormationInfo holds the page state and loops
// over frames, while DrawPager draws the page at the current offset and stores where the following
// page starts. IsPagerButtonShown reads that state to decide which buttons are offered.
// ApplyPagerButton moves the offset and keeps earlier page starts on a stack, so that PREVIOUS can
// return to them.
struct PagerButtonRec {
    int id, y;
    const char* label;
    const char* tooltip;
    ButtonDrawHook hook;
};
constexpr PagerButtonRec kPagerButtons[] = {
    {FORMATION_INFO_EXIT, 40, "EXIT", "Exit the formation information screen", SetColourScheme4},
    {FORMATION_INFO_MORE, 75, "MORE", "Show more text", SetColourScheme1},
    {FORMATION_INFO_BEGINNING, 110, "BEGINNING", "Show text from the start", SetColourScheme1},
    {FORMATION_INFO_PREVIOUS, 145, "PREVIOUS", "Go back to the last page of text", SetColourScheme1},
};

// Carries the page state and the file path through the untyped context pointer of the frame
// runner; it owns neither.
struct PagerScreenRec {
    FormationPagerRec* pager;
    const char* path;
};

void DrawPager(void* context) {
    FormationPagerRec& pager = *static_cast<PagerScreenRec*>(context)->pager;
    const char* path = static_cast<PagerScreenRec*>(context)->path;
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    gMinButtonWidth = 100;
    OpenFullScreenMenu("BIGLCD7.SHP");
    SetHelpLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    if (pager.offset < 0) {
        pager.offset = 0;
        pager.counter = 0;
    }
    gTextColour = 10;
    // The text is drawn before the buttons are added, because the test for MORE reads the next
    // start stored here.
    pager.next =
        ShowTextFilePage(path, static_cast<int16_t>(40 + dx), static_cast<int16_t>(40 + dy),
                         static_cast<int16_t>(430 + dx), static_cast<int16_t>(430 + dy), 0, pager.offset);
    for (const PagerButtonRec& b : kPagerButtons) {
        if (!IsPagerButtonShown(pager, b.id)) continue;
        AddButton(&gMenu, b.id, 450, b.y, gCurrentShape, 8, "%s", b.label);
        SetButtonDrawHook(&gMenu, b.id, b.hook);
        SetTooltip(b.id, "%s", b.tooltip);
    }
    SetDefaultColours();
    RefreshPaneFive();
}

} // namespace

bool IsPagerButtonShown(const FormationPagerRec& pager, int id) {
    switch (id) {
    case FORMATION_INFO_EXIT:
        return true;
    case FORMATION_INFO_MORE:
        return pager.next >= 0 && pager.next < TEXT_PAGE_END && pager.counter >= 0 &&
               pager.counter < FORMATION_PAGE_STACK - 1;
    case FORMATION_INFO_BEGINNING:
        return pager.offset > 0;
    case FORMATION_INFO_PREVIOUS:
        return pager.offset > 0 && pager.counter > 0;
    default:
        return false;
    }
}

// The test for showing a button also guards the stack: MORE writes at a counter of at most 998,
// and PREVIOUS needs a counter above 0. With counter 1, offset 0 and next 1800, MORE stores 0 in
// stack[1] and leaves offset 1800 and counter 2; PREVIOUS then brings back counter 1 and offset 0.
bool ApplyPagerButton(FormationPagerRec& pager, int id) {
    if (!IsPagerButtonShown(pager, id)) return false;
    switch (id) {
    case FORMATION_INFO_MORE:
        pager.stack[pager.counter] = pager.offset;
        pager.offset = pager.next;
        ++pager.counter;
        return true;
    case FORMATION_INFO_BEGINNING:
        pager.offset = 0;
        pager.counter = 0;
        return true;
    case FORMATION_INFO_PREVIOUS:
        --pager.counter;
        pager.offset = pager.stack[pager.counter];
        return true;
    default:
        return false;
    }
}

void ShowFormationInfo(int nation, int formationType) {
    ClearActiveMenus();
    ClearClicks();
    ClearTooltips();
    static FormationPagerRec pager; // the 8 KB page stack stays off the stack
    // The static record keeps its values from the last call, so it is cleared before use.
    pager = FormationPagerRec{};
    pager.counter = 1;
    char path[64];
    // Nation 7 and type 12 give ft007012.txt.
    std::snprintf(path, sizeof path, "game data/text/ft%.3d%.3d.txt", nation, formationType);
    // DrawPager sets the shared minimum button width to 100, so the caller's width is kept here
    // and put back on leaving.
    const int16_t keptWidth = gMinButtonWidth;
    bool redraw = true;
    PagerScreenRec screen{&pager, path};
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawPager, &screen);
        gKey = 0;
        if (id == FORMATION_INFO_EXIT) break;
        if (ApplyPagerButton(pager, id)) redraw = true;
    }
    gMinButtonWidth = keptWidth;
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
}
