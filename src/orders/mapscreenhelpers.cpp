// Pieces shared by the screens that keep the battle map live beside their own panel.
#include "orders/mapscreenhelpers.h"

#include "battle/mapdraw.h"
#include "battle/mapview.h"
#include "data/gamestate.h"
#include "data/pauses.h"
#include "media/pictures.h"
#include "orders/orderstate.h"
#include "ui/screen.h"
#include "ui/text.h"

void StepMapZoom(int step) {
    if (step > 0 && gZoom < 5) SetZoomLevel(gZoom + 1);
    if (step < 0 && gZoom > 0) SetZoomLevel(gZoom - 1);
    CentreViewOnHex(gCursorX, gCursorY, 1, gOrdersSide);
}

bool IsInsideMapBorder(int x, int y) {
    return x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2;
}

int CarrierOrSelf(int unit) {
    if (IsUnitInUse(unit) && IsUnitInUse(gUnit[unit].carrier)) return gUnit[unit].carrier;
    return unit;
}

void ShowHeldMessage(const char* text) {
    ClearMessagePanel();
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(2, 10, "%s", text);
    gCurrentPane = keptPane;
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(1000);
}
