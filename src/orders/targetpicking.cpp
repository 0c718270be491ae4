// Shared pieces of the target list screens.
#include "orders/targetpicking.h"

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Steps the player through a list of target units on behalf of a screen whose loop lives in the
// caller. The caller ranks units with SortUnitsByKey, counts them and keeps an index into the list
// as its selection. On each pass PollTargetScreen redraws if needed and returns a button id, which
// StepTargetScreen may turn into a new selection; PickListedUnit does the same from a map click.
// The helpers share the global menu, pane and cursor hex, so the shape file must be selected
// before OpenTargetMenu.
void OpenTargetMenu(int x, int y, const char* title, const TargetButtonRec* buttons, int count) {
    gCurrentPane = PANE_RIGHT_PANEL;
    gLeftMargin = 4;
    gMinButtonWidth = 94;
    gTextBackground = -1;
    OpenMenu(&gMenu, x, y, -1, title);
    for (int k = 0; k < count; ++k) {
        const TargetButtonRec& b = buttons[k];
        AddButtonWithKey(&gMenu, b.id, b.x, b.y, gCurrentShape, b.firstFrame, b.key, "%s", "");
    }
}

void SetTargetTooltips(const TargetButtonRec* buttons, int count) {
    for (int k = 0; k < count; ++k)
        if (buttons[k].tooltip != nullptr) SetTooltip(buttons[k].id, "%s", buttons[k].tooltip);
}

// Repeatedly scans for the smallest untaken key; the strict comparison keeps the lower slot on a
// tie, so keys 7, 3, -1, 3 give 1, 3, 0, -1. out needs room for MAX_UNITS entries.
void SortUnitsByKey(const int32_t* key, int count, int16_t* out) {
    static uint8_t taken[MAX_UNITS];
    if (count > MAX_UNITS) count = MAX_UNITS;
    for (int i = 0; i < MAX_UNITS; ++i) {
        out[i] = -1;
        taken[i] = 0;
    }
    // Stopping one short of MAX_UNITS leaves the last entry at -1, so even a full list has its end
    // mark.
    for (int n = 0; n < MAX_UNITS - 1; ++n) {
        int best = -1;
        for (int i = 0; i < count; ++i)
            if (!taken[i] && key[i] >= 0 && (best < 0 || key[i] < key[best])) best = i;
        if (best < 0) break;
        taken[best] = 1;
        out[n] = static_cast<int16_t>(best);
    }
}

int CountListed(const int16_t* list) {
    int n = 0;
    while (n < MAX_UNITS && list[n] >= 0)
        ++n;
    return n;
}

void PrintTargetRange(int range, bool offMapText) {
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 13;
    PrintTextAt(320, 4, "Range to Target ");
    // A negative range becomes 0 before the cast, which would otherwise make it huge; 12 hexes
    // print as 600 yards or metres.
    const unsigned r = static_cast<unsigned>(range < 0 ? 0 : range);
    if (offMapText && range >= 999)
        PrintTextAt(320, 14, "OFF MAP");
    else if (gRangeCode == 0)
        PrintTextAt(320, 14, "%u yards", r * 50);
    else if (gRangeCode == 1)
        PrintTextAt(320, 14, "%u metres", r * 50);
    else
        PrintTextAt(320, 14, "%u hexes", r);
    gCurrentPane = keptPane;
}

void ShowListRefusal(int unit, const char* text) {
    ClearMessagePanel();
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(16, 12, "%s", text);
    gCurrentPane = keptPane;
    if (IsUnitSlot(unit)) CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 1, gOrdersSide);
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(1000);
    WaitMessageDelay();
}

int PollTargetScreen(bool* redraw, void (*draw)(const void*), const void* context,
                     const TargetButtonRec* buttons, int count) {
    PumpMessages();
    SleepMs(5);
    // The draw may rebuild the menu, so it comes before the tooltips are set and the buttons
    // polled.
    if (*redraw || gRepaintRequest) {
        gRepaintRequest = 0;
        draw(context);
        *redraw = false;
    }
    SetTargetTooltips(buttons, count);
    const int id = PollMenus(1);
    ShowHoverHelp(15, 1);
    return id;
}

bool StepTargetScreen(int id, int* selection, int n) {
    // Needs n of at least 1: with three entries, next goes from 2 to 0 and previous from 0 to 2.
    if (id == 3)
        *selection = *selection + 1 < n ? *selection + 1 : 0;
    else if (id == 2)
        *selection = *selection > 0 ? *selection - 1 : n - 1;
    else if (id == 6 || id == 7)
        ZoomAndRecentre(id == 6);
    else
        return false;
    return true;
}

void ZoomAndRecentre(bool in) {
    if (in && gZoom < 5)
        SetZoomLevel(gZoom + 1);
    else if (!in && gZoom > 0)
        SetZoomLevel(gZoom - 1);
    CentreViewOnHex(gCursorX, gCursorY, 1, gOrdersSide);
}

bool PickListedUnit(const int16_t* list, int n, int* selection) {
    if (!gLeftButton) return false;
    // Reset first, so that a unit left over from an earlier click cannot match the list.
    gUnitUnderCursor = -1;
    if (!PickHexOnLeftClick()) return false;
    for (int k = 0; k < n; ++k)
        if (list[k] == gUnitUnderCursor && gUnitUnderCursor >= 0) {
            *selection = k;
            return true;
        }
    return false;
}

void LeaveTargetScreen(int unit) {
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    if (IsUnitSlot(unit)) {
        gCursorX = gLoc[unit].x;
        gCursorY = gLoc[unit].y;
        CentreViewOnHex(gCursorX, gCursorY, 1, gOrdersSide);
    }
}
