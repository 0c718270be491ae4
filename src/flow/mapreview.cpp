// The map review that the battle report opens: every unit and obstacle revealed, the units of
// both sides walked through and shown on the map with zoom, overview and unit screens.
#include "flow/battle.h"
#include "ui/fullscreen.h"
#include "ui/helpscreens.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/movement/pathsearch.h"
#include "frontend/encyclopaedia.h"
#include "frontend/preferencesscreen.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "orders/navigation.h"
#include "data/orderstate.h"
#include "orders/unitpanel.h"
#include "orders/unitscreens.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/cursors.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace {

// The review runs as a loop around RunScreenFrame, which draws through DrawReview and answers a
// button id or -1. A button goes to DoReviewAction; without one, HandleReviewMapInput looks at the
// overview, the space key, scrolling and map clicks. This record carries the selected unit between
// them, while the side whose view is drawn lives in gViewSide and changes with the selection.
// RunMapReview lowers the scenario's turn number on entry and restores it on leaving, so a new way
// out must pass through its closing steps.
struct ReviewStateRec {
    int unit = -1;
};

void SelectReviewUnit(ReviewStateRec& r, int u) {
    if (!IsUnitInUse(u)) return; // with no usable unit the current one stays
    r.unit = u;
    gViewSide = static_cast<int16_t>(gLoc[u].side == 1 ? 1 : 0);
    ClearDarkHexes();
    gCurrentFormation = gUnit[u].formation;
}

void AddReviewButton(int id, int x, int y, const uint8_t* shape, int frame, int hotkey, const char* label,
                     const char* tip) {
    // The text goes through "%s" so that a percent sign in it is not read as a format.
    AddButtonWithKey(&gMenu, id, x, y, shape, frame, hotkey, "%s", label);
    SetTooltip(id, "%s", tip);
}

void DrawReview(void* context) {
    const ReviewStateRec& r = *static_cast<const ReviewStateRec*>(context);
    // The buttons and tooltips are built anew at each draw, so the old ones must go first or they
    // would pile up.
    ClearActiveMenus();
    ClearTooltips();
    SelectShapeFile("newbut.shp");
    LayOutScreen();
    if (gScreenWidth == 640)
        DrawRegionBackdrop(PANE_SCREEN, 12, 0);
    else if (PaneAt(PANE_OVERVIEW) != nullptr)
        FillPane(PaneAt(PANE_OVERVIEW), 0);
    RedrawMapView(0, gViewSide);
    SetHelpLinePane(1, 2, 534, 16);
    if (IsUnitInUse(r.unit)) DrawUnitPanel(r.unit, 0);
    DrawTurnHeader();
    gCurrentPane = PANE_RIGHT_PANEL;
    OpenMenu(&gMenu, 4, 7, -1, "");
    SetActiveMenu(&gMenu);
    const uint8_t* kept = SelectFont(gZkFont1);
    PrintTextAt(25, 3, "REVIEW");
    SelectFont(kept);
    const uint8_t* s = gCurrentShape;
    // The ids must match the cases of DoReviewAction; an id without a case does nothing there but
    // still causes a redraw.
    AddReviewButton(9, 36, 235, s, 300, '+', "", "Zoom In");
    AddReviewButton(10, 68, 235, s, 305, '-', "", "Zoom Out");
    AddReviewButton(21, 68, 305, s, 440, 'q', "", "exit viewing the map");
    AddReviewButton(4, 4, 270, s, 310, 'c', "", "Clear Dark and Smoke Hexes\n");
    AddReviewButton(197, 6, 380, gMenuButtonShape1, 20, 'x', "Preferences", "Go to the preferences menu");
    AddReviewButton(199, 4, 340, s, 700, '?', "", "Goto the Help Screen");
    AddReviewButton(215, 4, 305, s, gPref[PREF_HEX_SIDE] == 1 ? 550 : 555, 0, "",
                    gPref[PREF_HEX_SIDE] == 1 ? "Visible Hex Sides are ON - Press to Change"
                                              : "Visible Hex Sides are OFF - Press to Change");
    AddReviewButton(3, 4, 235, s, 290, 'v', "", "Show Area Visable to Current Unit\n");
    AddReviewButton(7, 4, 55, s, 200, 'n', "", "Go to the Next Unit\n");
    AddReviewButton(11, 36, 55, s, 210, 'p', "", "Go to the Previous Unit\n");
    AddReviewButton(6, 68, 55, s, 455, 'f', "", "Find the Current Unit on the Map\n");
    AddReviewButton(401, 68, 270, s, 635, 0, "", "Go to the Weapons Encyclopaedia");
    DrawOverviewMap(gViewSide, 0);
    RefreshScreen();
}

// One button's action; true when the review ends.
bool DoReviewAction(ReviewStateRec& r, int id) {
    switch (id) {
    case 9: // the zoom level brings its sprite scale, scroll step and view size with it
        // At level 5 the zoom stays and the view is just centred again; case 10 does the same at
        // level 0.
        if (gZoom < 5) SetZoomLevel(gZoom + 1);
        CentreViewOnHex(gCursorX, gCursorY, 0, gViewSide);
        break;
    case 10:
        if (gZoom > 0) SetZoomLevel(gZoom - 1);
        CentreViewOnHex(gCursorX, gCursorY, 0, gViewSide);
        break;
    case 21:
        return true;
    case 4:
        gShowSmoke = static_cast<uint8_t>(1 - gShowSmoke);
        ClearDarkHexes();
        break;
    case 197:
        RunPreferencesScreen(1, 0);
        break;
    case 199:
        StopPaletteCycling();
        ShowHelpScreen(3);
        StartPaletteCycling();
        break;
    case 215:
        gPref[PREF_HEX_SIDE] = static_cast<int16_t>(1 - gPref[PREF_HEX_SIDE]);
        break;
    case 3:
        if (IsUnitInUse(r.unit)) ShadeHexesOutsideArc(r.unit);
        break;
    case 7:
        if (IsUnitInUse(r.unit)) SelectReviewUnit(r, NextUnitInUse(r.unit, 1));
        break;
    case 11:
        if (IsUnitInUse(r.unit)) SelectReviewUnit(r, PreviousUnit(r.unit));
        break;
    case 6:
        if (IsUnitInUse(r.unit)) {
            CentreOnUnit(r.unit);
            gCurrentFormation = gUnit[r.unit].formation;
            ClearDarkHexes();
        }
        break;
    case 401:
        RunEncyclopaediaScreen();
        break;
    default:
        break;
    }
    return false;
}

// Input that is not a button; true when something changed and the screen must be redrawn.
bool HandleReviewMapInput(ReviewStateRec& r) {
    // An overview click ends the handling here, so the same click is not tried on the map as well.
    if (ClickOverviewMap(gViewSide, 1)) return true;
    if (gKey == ' ') {
        // Cleared so that the same key press does not open the screen again on the next pass.
        gKey = 0;
        if (!IsUnitInUse(r.unit)) return false;
        gViewSide = static_cast<int16_t>(gUnit[r.unit].side);
        RunUnitInfoScreen(r.unit);
        return true;
    }
    // Scrolling does not end the pass: a click in the same pass is handled too, and either one
    // asks for a redraw.
    bool changed = ScrollMapView();
    if (PickHexOnLeftClick()) {
        CountUnitsPerHex(gViewSide);
        const int u = gUnitUnderCursor;
        // A click on the current unit or on an empty hex selects nothing, yet it still asks for a
        // redraw.
        if (IsUnitInUse(u) && u != r.unit) SelectReviewUnit(r, u);
        changed = true;
    } else if (PickHexOnRightClick(-1)) {
        CountUnitsPerHex(gViewSide);
        if (IsUnitInUse(r.unit) && gLoc[r.unit].x == gCursorX && gLoc[r.unit].y == gCursorY)
            RunUnitInfoScreen(r.unit);
        changed = true;
    }
    return changed;
}

} // namespace

int RunMapReview() {
    const uint8_t keptTurn = gScenario.turn;
    // The turn is lowered by one but not below 0, which keeps the byte from wrapping: 5 becomes 4,
    // and 0 stays 0.
    gScenario.turn = static_cast<uint8_t>(keptTurn > 0 ? keptTurn - 1 : 0);
    SeedRandomFromClock();
    CountUnitsPerHex(0);
    PlaceUnitIdTags();
    SetMouseCursor(nullptr, CURSOR_ARROW);
    ClearActiveMenus();
    ClearTooltips();
    ShowObjectiveFlags(0, 0);
    gInEditor = 0;
    for (int n = 0; n < MAX_UNITS; ++n)
        gLoc[n].hidden = 0;
    // The end bounds differ: LOC_PLAN_BASE itself is left out here, while LOC_OBSTACLE_LAST is
    // included below. Unlike the turn number, the hidden flags are not put back when the review
    // ends.
    for (int n = LOC_DUGIN_BASE; n < LOC_PLAN_BASE; ++n)
        gLoc[n].hidden = 0;
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n)
        gLoc[n].hidden = 0;

    ReviewStateRec r;
    int u = FirstSideUnit(0);
    // A first unit that is routed or worse gives way to the next one, and a passenger to its
    // carrier. If no usable unit is found, r.unit stays -1 and the cursor stays where it was.
    if (IsUnitInUse(u) && gUnit[u].status >= UNIT_ROUTED) u = NextUnit(u, 0, 1);
    if (IsUnitInUse(u) && IsUnitInUse(gUnit[u].carrier)) u = gUnit[u].carrier;
    if (IsUnitInUse(u)) {
        r.unit = u;
        gCursorX = gLoc[u].x;
        gCursorY = gLoc[u].y;
    }
    gViewSide = 0;
    LayOutScreen();
    if (PaneAt(PANE_OVERVIEW) != nullptr) FillPane(PaneAt(PANE_OVERVIEW), 0);
    CentreViewOnHex(gCursorX, gCursorY, 0, 0);
    TraceFlowCall("RunMapReview", keptTurn);

    bool redraw = true;
    for (;;) {
        // An id of -1 means that no button was used, and the map input gets its turn.
        const int id = RunScreenFrame(redraw, DrawReview, &r, 15, 1);
        if (id == ID_ESCAPE) break;
        if (id != -1) {
            if (DoReviewAction(r, id)) break;
            redraw = true;
        } else if (HandleReviewMapInput(r)) {
            redraw = true;
        }
    }
    ClearClicks();
    ClearDarkHexes();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    // Both ways out of the loop, Escape and button 21, lead here, so the lowered turn number does
    // not outlast the review.
    gScenario.turn = keptTurn;
    return keptTurn;
}
