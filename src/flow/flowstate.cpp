// Shared words of the battle flow and the neighbour-call hook.
#include "flow/flowstate.h"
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

// Holds the words shared by the battle flow and drives its full-screen pages. OpenFullScreenMenu
// prepares the backdrop and menu once, then the page calls RunScreenFrame repeatedly until a
// button id comes back.
int16_t gViewSide = 0;
uint8_t gBrokenSide[2] = {0, 0};
uint8_t gGameQuit = 0;
const uint16_t gMissionPointPercent[4] = {278, 200, 50, 36};
FlowTraceHook gFlowTraceHook = nullptr;

void TraceFlowCall(const char* name, int arg, const int32_t* list) {
    if (gFlowTraceHook != nullptr) gFlowTraceHook(name, arg, list);
}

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
        // Cleared before drawing, so a repaint requested during the draw callback is kept for the
        // next pass. The first pass draws if the caller starts with redraw true.
        gRepaintRequest = 0;
        draw(context);
        redraw = false;
    }
    const int id = PollMenus(1);
    ShowHoverHelp(hoverColour, mapInfo);
    PresentFrame();
    return id;
}
