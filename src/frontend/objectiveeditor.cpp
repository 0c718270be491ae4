// The SET OBJ screen: the designer walks through the 21 victory objectives on the map, moves
// each to a clicked hex, steps its value and owner, or clears and sets all of them at once.
// Objective i shows on the map as its flag object, location slot 2000 + i.
#include "frontend/objectiveeditor.h"

#include "data/battlestate.h"
#include "ui/fullscreen.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "frontend/noticepane.h"
#include "ui/resources.h"
#include "orders/unitpanel.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Edits the places, values and owners of the victory objectives in gScenario while keeping their
// flag objects on the map in step. RunObjectiveEditor loops over RunScreenFrame, which draws
// through DrawObjectiveEditor; a button id goes to Act, and when there is none HandleMapInput
// looks at clicks and keys. ObjectiveEditorRec carries the current objective and its dark hex
// between these calls. The map cursor, gCursorX and gCursorY, is the hex where the next placement
// lands.
enum : int {
    ID_ZOOM_IN = 2,
    ID_ZOOM_OUT = 3,
    ID_NEXT = 7,
    ID_PREVIOUS = 8,
    ID_GO_TO = 9,
    ID_QUIT = 10,
    ID_ADD = 11,
    ID_SUBTRACT = 12,
    ID_OWNER = 13,
    ID_CLEAR_ALL = 14,
    VIEW_NEITHER_SIDE = 2,
    NOBODY = 2,
};

struct ObjectiveEditorRec {
    int k = 0;
    int markX = -1, markY = -1; // the hex of the last placement, shown dark
};

// The stored hex may lie outside the present map, so a clamped copy is used for the cursor; the
// scenario keeps its own numbers.
void CentreOnObjective(int k) {
    int x = gScenario.vhX[k], y = gScenario.vhY[k];
    ClampHexToMap(&x, &y);
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    CentreViewOnHex(gCursorX, gCursorY, 0, VIEW_NEITHER_SIDE);
}

void AddObjectiveButton(int id, int x, int y, int frame, int key, const char* tooltip) {
    AddButtonWithKey(&gMenu, id, x, y, gCurrentShape, frame, key, "%s", "");
    SetTooltip(id, "%s", tooltip);
}

// Called back by RunScreenFrame with the ObjectiveEditorRec as an untyped pointer. Menus and
// tooltips are emptied first because every redraw adds them all anew.
void DrawObjectiveEditor(void* context) {
    const ObjectiveEditorRec& e = *static_cast<const ObjectiveEditorRec*>(context);
    ClearActiveMenus();
    ClearTooltips();
    FillPane(PaneAt(PANE_SCREEN), 0);
    LayOutScreen();
    RedrawMapView(0, VIEW_NEITHER_SIDE);
    SetHelpLinePane(1, 2, 534, 16);
    SelectShapeFile("newbut.shp");
    gCurrentPane = PANE_RIGHT_PANEL;
    OpenMenu(&gMenu, 4, 6, -1, "SET OBJ\n");
    SetActiveMenu(&gMenu);
    DrawOverviewMap(VIEW_NEITHER_SIDE, 0);
    DrawTurnHeader();
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    gTextColour = 10;
    // Below the help line (rows 2 to 15), which a tooltip clears and fills.
    PrintTextAt(160, 18, "Objective %d", e.k);
    PrintTextAt(160, 28, "%s", "MOVE CURSOR TO NEW OBJECTIVE");
    PrintTextAt(160, 38, "Objective Value: %d ", gScenario.vhValue[e.k]);
    gCurrentPane = PANE_RIGHT_PANEL;
    AddObjectiveButton(ID_NEXT, 4, 20, 200, 'n', "Move Cursor to the Next Victory Objective [n]\n");
    AddObjectiveButton(ID_PREVIOUS, 36, 20, 210, 'p', "Move Cursor to the Previous Victory Objective [p]\n");
    AddObjectiveButton(ID_GO_TO, 68, 20, 285, 'o', "Move Cursor to Victory Objective Location [o]\n");
    AddObjectiveButton(ID_OWNER, 4, 50, 650, 'v', "Change Victory Objective Control [v]\n");
    AddObjectiveButton(ID_ADD, 36, 50, 640, 'a', "Add to Victory Objective Point Value [a]\n");
    AddObjectiveButton(
        ID_SUBTRACT, 68, 50, 645, 's',
        "Subtract from Victory Objective Point Value [s]. <50 point V hexes will be ignored by "
        "the AI\n");
    AddObjectiveButton(ID_ZOOM_IN, 4, 80, 300, '+', "Zoom the Map [+]\n");
    AddObjectiveButton(ID_ZOOM_OUT, 36, 80, 305, '-', "Unzoom the Map [-]\n");
    AddObjectiveButton(ID_CLEAR_ALL, 68, 80, 310, 'c',
                       "Clear all objectives and/or set all objective values");
    AddObjectiveButton(ID_QUIT, 4, 110, 440, 'q', "Return to the Scenario Edit Menu [q]\n");
    RefreshScreen();
}

// The mark is cleared in the map block only when the remembered hex is a valid one; -1 stands for
// no mark.
void ClearMark(ObjectiveEditorRec& e) {
    if (e.markX >= 0 && IsStoreHex(e.markX, e.markY)) BlockAt(e.markX, e.markY).mark = 0;
    e.markX = e.markY = -1;
}

// Runs three independent questions: refusing the clearing still leads to the value and the owner.
// An answer outside the accepted range leaves that field of all objectives unchanged.
void ClearAndSetAll(ObjectiveEditorRec& e) {
    ScenarioRec& s = gScenario;
    gTextColour = 14;
    if (AskOnPane(PANE_MESSAGE, 0, 5, 5, "Clear all Victory hexes (Y/N)?")) {
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            // A cleared objective is parked on hex (2, 2) while its flag object goes to (0, 0).
            // Value and owner are kept unless the next two questions change them.
            s.vhX[i] = 2;
            s.vhY[i] = 2;
            PlaceLoc(LOC_FLAG_BASE + i, 0, 0);
        }
        gCursorX = 2;
        gCursorY = 2;
        // The remembered hex is forgotten because ClearDarkHexes handles the marks on the map
        // itself.
        e.markX = e.markY = -1;
        ClearDarkHexes();
        CentreViewOnHex(gCursorX, gCursorY, 0, VIEW_NEITHER_SIDE);
    }
    const int value =
        PromptNumber(PANE_MESSAGE, "Enter a value for ALL Victory Hexes (0..250) (> 250 leaves unaltered) ");
    if (value >= 0 && value <= 250)
        for (uint8_t& v : s.vhValue)
            v = static_cast<uint8_t>(value);
    const int owner = PromptNumber(
        PANE_MESSAGE, "Enter 0 to set all to Player 1, 1 for P2, 2 as neutral, 3 to leave as is ");
    if (owner >= 0 && owner <= 2)
        for (uint8_t& o : s.vhOwner)
            o = static_cast<uint8_t>(owner);
    gCurrentPane = PANE_SCREEN;
    ShowObjectiveFlags(0, 0);
    CentreViewOnHex(gCursorX, gCursorY, 0, VIEW_NEITHER_SIDE);
}

// The old mark has to go before markX and markY are overwritten, or its hex would stay dark.
// Scenario hex and flag object are written together so that the map shows what is stored.
void PlaceObjectiveAtCursor(ObjectiveEditorRec& e) {
    ClearMark(e);
    gScenario.vhX[e.k] = static_cast<uint8_t>(gCursorX);
    gScenario.vhY[e.k] = static_cast<uint8_t>(gCursorY);
    BlockAt(gCursorX, gCursorY).mark = 1;
    e.markX = gCursorX;
    e.markY = gCursorY;
    PlaceLoc(LOC_FLAG_BASE + e.k, gCursorX, gCursorY);
    gPref[PREF_OBJ_FLAGS] = 1;
    ShowObjectiveFlags(0, 0);
    BlockAt(gCursorX, gCursorY).mark = 1; // the flags' redraw may clear the dark hexes
    RedrawMapView(0, VIEW_NEITHER_SIDE);
}

// Acts on a button; true when the screen ends.
bool Act(ObjectiveEditorRec& e, int id) {
    ScenarioRec& s = gScenario;
    switch (id) {
    case ID_NEXT:
        // Wraps around both ways: after objective 20 comes 0, and before 0 comes 20.
        e.k = e.k >= MAX_VICTORY_HEXES - 1 ? 0 : e.k + 1;
        CentreOnObjective(e.k);
        break;
    case ID_PREVIOUS:
        e.k = e.k <= 0 ? MAX_VICTORY_HEXES - 1 : e.k - 1;
        CentreOnObjective(e.k);
        break;
    case ID_GO_TO:
        CentreOnObjective(e.k);
        break;
    case ID_OWNER:
        // Cycles 0, 1, 2 (nobody) and back to 0; a stored owner above 2 also returns to 0.
        s.vhOwner[e.k] = static_cast<uint8_t>(s.vhOwner[e.k] >= NOBODY ? 0 : s.vhOwner[e.k] + 1);
        gPref[PREF_OBJ_FLAGS] = 0;
        ShowObjectiveFlags(0, 1);
        break;
    case ID_ADD:
        // The test keeps the byte from overflowing: 240 becomes 245, and 241 or more stays. Values
        // up to 250 can be set through the question for all objectives.
        if (s.vhValue[e.k] <= 240) s.vhValue[e.k] = static_cast<uint8_t>(s.vhValue[e.k] + 5);
        break;
    case ID_SUBTRACT:
        // Stepping down ends between 5 and 9: 10 becomes 5, while 9 stays. A value of 0 comes from
        // the question for all objectives.
        if (s.vhValue[e.k] > 9) s.vhValue[e.k] = static_cast<uint8_t>(s.vhValue[e.k] - 5);
        break;
    case ID_ZOOM_IN:
        if (gZoom < ZOOM_LEVELS - 1) SetZoomLevel(gZoom + 1);
        CentreViewOnHex(gCursorX, gCursorY, 0, VIEW_NEITHER_SIDE);
        break;
    case ID_ZOOM_OUT:
        if (gZoom > 0) SetZoomLevel(gZoom - 1);
        CentreViewOnHex(gCursorX, gCursorY, 0, VIEW_NEITHER_SIDE);
        break;
    case ID_CLEAR_ALL:
        ClearAndSetAll(e);
        break;
    case ID_QUIT:
    case ID_ESCAPE:
        return true;
    default:
        break;
    }
    return false;
}

// The cursor keys of the number pad: 1, 3, 4, 6, 7, 9 step to a neighbour, 2 and 8 a row.
bool StepCursorByKey(int key) {
    static constexpr struct {
        char key;
        int direction;
    } kSteps[] = {{'1', 2}, {'3', 1}, {'4', 3}, {'6', 0}, {'7', 4}, {'9', 5}};
    for (const auto& step : kSteps)
        if (key == step.key) {
            MoveCursorHex(step.direction, 0, 0, 1);
            return true;
        }
    if (key == '2' || key == '8') {
        const int y = gCursorY + (key == '2' ? 1 : -1);
        if (y >= 0 && y < gMaxY) gCursorY = static_cast<int16_t>(y);
        return true;
    }
    return false;
}

// Input that is not a button; true when the screen must be drawn again.
bool HandleMapInput(ObjectiveEditorRec& e) {
    // The overview map comes first, so a click there ends the handling before the main map is
    // asked for a hex.
    if (ClickOverviewMap(VIEW_NEITHER_SIDE, 1)) return true;
    const int key = gKey & 0xFF;
    // Key 13 is Enter, which places the objective at the cursor just as a click does. A handled
    // key is cleared so that the next frame does not repeat it.
    if (key == 13) {
        gKey = 0;
        PlaceObjectiveAtCursor(e);
        return true;
    }
    if (StepCursorByKey(key)) {
        gKey = 0;
        KeepCursorInViewMargin();
        return true;
    }
    bool changed = ScrollMapView();
    if (PickHexOnLeftClick() || PickHexOnRightClick(-1)) {
        PlaceObjectiveAtCursor(e);
        changed = true;
    }
    return changed;
}

} // namespace

void RunObjectiveEditor() {
    CloseMenu(&gMenu);
    ShowObjectiveFlags(0, 0);
    ObjectiveEditorRec e;
    CentreOnObjective(0);
    ClearTooltips();
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawObjectiveEditor, &e, 15, 0);
        if (id != -1) {
            if (Act(e, id)) break;
            redraw = true;
        } else if (HandleMapInput(e)) {
            redraw = true;
        }
    }
    ClearClicks();
    // The dark hex is only an aid of this screen, so it is removed before leaving.
    ClearDarkHexes();
    CloseMenu(&gMenu);
}
