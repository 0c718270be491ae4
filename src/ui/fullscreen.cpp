// The full-screen battle screens and their modal loop.
#include "ui/fullscreen.h"
#include "data/gamestate.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"


// Starts by dropping the old menus and tooltips, because a draw callback may call this on every
// redraw and then add its buttons again to the newly opened gMenu.
void OpenFullScreenMenu(const char* backdrop) {
    ClearActiveMenus();
    ClearTooltips();
    DrawScreenShape(backdrop);
    SelectShapeFile("battle.shp");
    SetHelpLinePane(66, 4, 572, 20);
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    OpenMenu(&gMenu, 110, 330, -1, "");
    SetActiveMenu(&gMenu);
}

int RunScreenFrame(bool& redraw, void (*draw)(void* context), void* context, int hoverColour,
                   uint8_t mapInfo) {
    PumpMessages();
    SleepMs(5);
    if (redraw || gRepaintRequest) {
        // Cleared before drawing, so a repaint request raised during the callback survives to the
        // next pass; redraw is cleared afterwards.
        gRepaintRequest = 0;
        draw(context);
        redraw = false;
    }
    const int id = PollMenus(1);
    ShowHoverHelp(hoverColour, mapInfo);
    PresentFrame();
    return id;
}
