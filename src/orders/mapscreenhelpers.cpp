// Pieces shared by the screens that keep the battle map live beside their own panel.
#include "orders/mapscreenhelpers.h"

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "ui/pictures.h"
#include "data/orderstate.h"
#include "settings/cursors.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

void StepMapZoom(int step) {
    // At a limit the level stays as it is, but the view is still re-centred below.
    if (step > 0 && gZoom < 5) SetZoomLevel(gZoom + 1);
    if (step < 0 && gZoom > 0) SetZoomLevel(gZoom - 1);
    CentreViewOnHex(gCursorX, gCursorY, 1, gOrdersSide);
}

bool IsInsideMapBorder(int x, int y) {
    return x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2;
}

// Goes up one level only: for a unit whose carrier rides in a third unit, the answer is the direct
// carrier.
int CarrierOrSelf(int unit) {
    if (IsUnitInUse(unit) && IsUnitInUse(gUnit[unit].carrier)) return gUnit[unit].carrier;
    return unit;
}

void ShowHeldMessage(const char* text) {
    ClearMessagePanel();
    // The text goes to the current pane, so the caller's pane is put back once it is printed.
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(2, 10, "%s", text);
    gCurrentPane = keptPane;
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(1000);
}

void WidenRightPanel(int pixels) {
    // Both regions are copied before either is set, so the second call works from the old edges.
    // With 80 pixels, a map edge at 400 moves to 320 and the panel's left edge moves by the same
    // 80.
    const RegionRec map = gRegion[0], panel = gRegion[1];
    SetScreenRegion(0, (int16_t)map.x1, (int16_t)map.y1, (int16_t)(map.x2 - pixels), (int16_t)map.y2);
    SetScreenRegion(1, (int16_t)(panel.x1 - pixels), (int16_t)panel.y1, (int16_t)panel.x2, (int16_t)panel.y2);
    SetZoomLevel(gZoom);
}

void RestoreMapPane() {
    // The layout runs first because the pane rectangle is read from it afterwards.
    LayOutScreen();
    const PaneRectRec r = gPaneRect[PANE_MAP];
    SetScreenRegion(PANE_MAP, r.x1, r.y1, r.x2, r.y2);
    SetZoomLevel(gZoom);
}

void LeaveHexPickScreen() {
    gKey = 0;
    ClearClicks();
    ClearDarkHexes();
    ClearScreen(0);
    gHexPickMode = 0;
    SetMouseCursor(nullptr, CURSOR_ARROW);
    CloseMenu(&gMenu);
    ClearActiveMenus();
    gCursorHidden = 0;
}
