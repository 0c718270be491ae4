// The map part of ShowHoverHelp: what the help line shows over the battle map and which cursor
// the mouse takes.
#include "orders/hovermap.h"

#include "view/mapinput.h"
#include "settings/cursors.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

void FillHelpLine(int colour) {
    if (PaneAt(PANE_HELP_LINE) != nullptr) FillPane(PaneAt(PANE_HELP_LINE), colour);
}

} // namespace

// The hover help (ui/) shows the map's hex and unit through this hook.
static const bool kMapHoverHooked = (gMapHoverHook = ShowMapHoverInfo, true);

bool ShowMapHoverInfo(int colour) {
    int hx = 0, hy = 0, percent = 0;
    if (!HoverScreenToHex(PaneAt(PANE_MAP), gMouseX, gMouseY, &hx, &hy, &percent)) {
        if (!gMouseOverMap) return false;
        gMouseOverMap = 0;
        gHoverUnit = -1;
        SetMouseCursor(nullptr, CURSOR_ARROW);
        return true;
    }
    gMouseOverMap = 1;
    const int unit = FindHoverUnit(hx, hy, percent);
    if (!gMapInfoOn) return false;
    if (unit < 0) {
        FillHelpLine(colour);
        gTextBackground = -1;
        PrintHoverHexInfo(hx, hy);
        RefreshScreen();
        SetMouseCursor(nullptr, HoverHexWantsGunsight(hx, hy) ? CURSOR_GUNSIGHT : CURSOR_ARROW);
        gHoverUnit = -1;
    } else if (unit != gHoverUnit) {
        gHoverUnit = (int16_t)unit;
        FillHelpLine(colour);
        gTextBackground = (int16_t)colour;
        PrintHoverUnitInfo(unit);
        RefreshScreen();
        EndAirAttackRunOnHover();
        SetMouseCursor(nullptr, HoverUnitWantsGunsight(unit) ? CURSOR_GUNSIGHT : CURSOR_ARROW);
    }
    return false;
}
