// The GET NEW HQ screen: the refusals by the unit's formation, the screen with its four buttons,
// and the pick that moves the unit into another formation of its side.
#include "frontend/newhq.h"

#include <cstdio>

#include "battle/mapdraw.h"
#include "battle/mapinput.h"
#include "battle/mapview.h"
#include "battle/overview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/pauses.h"
#include "frontend/deployloop.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "orders/mapscreenhelpers.h"
#include "orders/orders.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Moves one unit into the formation of another unit that the player clicks on the map.
// RunNewHqScreen first asks IsRefused, then loops: it redraws on request, polls the four buttons
// and hands a clicked unit to ActOnPick. That calls JoinPickedFormation, which holds the rule and
// changes gUnit, and turns the result into messages and the decision to end the loop. The pick
// travels in gUnitUnderCursor, and gOrdersSide decides whose units count.
constexpr int kBackdropFrame = 12;

// The two lines at (240, 2) and (240, 12) of the message panel after the unit's panel.
void ShowTwoLines(int unit, const char* first, const char* second) {
    // The caller's pane is put back at the end, but the text colour is left at 10 whatever it was
    // before.
    DrawUnitPanel(unit, 0);
    const int kept = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAt(240, 2, "%s", first);
    PrintTextAt(240, 12, "%s", second);
    gTextColour = 10;
    gCurrentPane = kept;
    RefreshScreenForPane(PANE_MESSAGE);
}

// True when the unit may not change its formation (the notice has been shown).
bool IsRefused(int unit) {
    const int f = gUnit[unit].formation;
    // A unit whose formation is no valid slot is refused without a notice; the test also guards
    // the gForm index below.
    if (!IsFormSlot(f)) return true;
    const FormRec& form = gForm[f];
    if (form.campMode >= 2) {
        ShowTwoLines(unit, "Support units may not", "be assigned new HQs");
        WaitMessageDelay();
        return true;
    }
    // The first unit of a formation is its HQ and has to stay; the other members may leave. The
    // level picks the wording, and a level outside 1 to 3 keeps the platoon text.
    if (form.firstUnit != unit) return false;
    const char* first = "Platoon HQ units may not";
    if (form.level == 1) first = "Company HQ units may not";
    if (form.level == 2) first = "A Batallion HQ unit may not";
    if (form.level == 3) first = "The Battle group HQ unit may not";
    ShowTwoLines(unit, first, "be assigned to other formations!");
    DelayMs(2000);
    return true;
}

void AddNewHqButton(int id, int x, int y, int frame, int key, const char* tip) {
    AddButtonWithKey(&gMenu, id, x, y, gCurrentShape, frame, key, "%s", "");
    SetTooltip(id, "%s", tip);
}

void DrawNewHqScreen(int unit) {
    BeginMapPanelDrawing();
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    if (gScreenWidth == 640) DrawRegionBackdrop(PANE_SCREEN, kBackdropFrame, 0);
    DrawUnitPanel(unit, 0);
    const int kept = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAt(220, 2, "%s", "GET NEW HQ UNIT");
    gTextColour = 10;
    gCurrentPane = kept;
    DrawOverviewMap(gOrdersSide, 0);
    RedrawMapView(0, gOrdersSide);
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    gCurrentPane = PANE_RIGHT_PANEL;
    gTextBackground = -1;
    gMinButtonWidth = 94;
    // The title is the label of the menu's bar, centred on it.
    gButtonStyle = ButtonStyleRec{1, 0, 1, 1, 0, 0, nullptr};
    OpenMenu(&gMenu, 4, 1, -1, "GET NEW HQ");
    // The style was meant for the title bar alone; the default is restored before the buttons are
    // added.
    gButtonStyle = ButtonStyleRec{};
    AddNewHqButton(3, 4, 20, 300, '+', "Zoom the Map\n");
    AddNewHqButton(4, 36, 20, 305, '-', "Unzoom the Map\n");
    AddNewHqButton(2, 68, 20, 455, 'f', "Go to the Current Unit\n");
    AddNewHqButton(5, 36, 50, 440, 'q', "Quit and Return to the Deploy Menu\n");
    // Cleared after the drawing, since a request raised up to here is met by this redraw and would
    // otherwise cause a second one.
    gRepaintRequest = 0;
    RefreshScreen();
}

// The outcome of a pick on the screen, with its messages; true when the screen ends.
bool ActOnPick(int unit, int picked) {
    const NewHqResult r = JoinPickedFormation(unit, picked);
    if (r == NEW_HQ_NOTHING) return false;
    if (r == NEW_HQ_JOINED) {
        char second[32];
        std::snprintf(second, sizeof second, "FORMATION %s ", GetFormationLetters(gUnit[unit].formation));
        ShowTwoLines(unit, "UNIT ASSIGNED TO ", second);
        WaitMessageDelay();
        return true;
    }
    // The view may have been scrolled away from the unit, so it is brought back before the refusal
    // is shown.
    CentreOnUnit(unit);
    ShowTwoLines(unit, "Core units may not", "be assigned to support formations!");
    DelayMs(2000);
    return true;
}

} // namespace

// Checks everything before writing anything, so a refused pick leaves the unit as it was. The
// picked unit must belong to gOrdersSide and to a valid formation other than the unit's own.
NewHqResult JoinPickedFormation(int unit, int picked) {
    if (!IsUnitInUse(unit) || !IsUnitInUse(picked) || picked == unit) return NEW_HQ_NOTHING;
    if (gLoc[picked].side != gOrdersSide) return NEW_HQ_NOTHING;
    const int f = gUnit[picked].formation;
    if (!IsFormSlot(f) || f == gUnit[unit].formation) return NEW_HQ_NOTHING;
    if (gUnit[unit].isCore && !gUnit[picked].isCore) return NEW_HQ_CORE_REFUSED;
    // Counted while the unit is still outside formation f, so the count is the zero-based place
    // after the present members: with four members the newcomer gets formPos 4. The field is a
    // byte, hence the cap at 255.
    int members = 0;
    const int side = gUnit[unit].side;
    for (int v = 0; v < UnitLoopCount(); ++v)
        if (gUnit[v].inUse && gUnit[v].side == side && gUnit[v].formation == f) ++members;
    gUnit[unit].formPos = static_cast<uint8_t>(members > 255 ? 255 : members);
    gUnit[unit].formation = static_cast<int16_t>(f);
    return NEW_HQ_JOINED;
}

void RunNewHqScreen(int unit) {
    if (!IsUnitInUse(unit) || IsRefused(unit)) return;
    ClearActiveMenus();
    bool redraw = true;
    for (bool done = false; !done;) {
        PumpMessages();
        SleepMs(5);
        if (redraw || gRepaintRequest) {
            DrawNewHqScreen(unit);
            redraw = false;
        }
        const int id = PollMenus(1);
        ShowHoverHelp(15, 1);
        gKey = 0;
        switch (id) {
        case 3:
        case 4:
            StepMapZoom(id == 3 ? 1 : -1);
            redraw = true;
            continue;
        case 2:
            if (unit != 0) CentreOnUnit(unit);
            redraw = true;
            continue;
        case 5:
            CentreViewOnHex(gCursorX, gCursorY, 0, gOrdersSide);
            done = true;
            continue;
        case ID_ESCAPE:
            done = true;
            continue;
        default:
            break;
        }
        // The overview map is tried before scrolling and picking, and its click is cleared so that
        // it does not also pick a hex.
        if (ClickOverviewMap(gOrdersSide, 1)) {
            ClearClicks();
            redraw = true;
            continue;
        }
        if (ScrollMapView()) {
            ClearClicks();
            RedrawMapView(1, gOrdersSide);
            continue;
        }
        // Reset before the pick so that a unit left from an earlier click cannot be taken for the
        // new one.
        gUnitUnderCursor = -1;
        if (PickHexOnLeftClick() && ActOnPick(unit, gUnitUnderCursor)) done = true;
        PresentFrame();
    }
    // The map cursor goes back to the unit however the screen ended; a unit standing off the map
    // leaves the cursor alone.
    if (gLoc[unit].x >= 0 && gLoc[unit].x < gMaxX && gLoc[unit].y >= 0 && gLoc[unit].y < gMaxY) {
        gCursorX = gLoc[unit].x;
        gCursorY = gLoc[unit].y;
    }
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
}
