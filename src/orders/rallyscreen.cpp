// The SET RALLY POINT screen: walks the side's formations, sets, clears and copies their rally
// hexes on the map, with a marker that only the formation's side sees.
#include "orders/standorders.h"

#include <cstdio>

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/mapscreenhelpers.h"
#include "orders/navigation.h"
#include "data/orderstate.h"
#include "orders/unitpanel.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/cursors.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace {

// Lets the player step through the formations of a side and set their rally hexes on the map.
// RunSetRallyPointScreen loops over RunRallyPass, which redraws, polls the buttons and takes map
// clicks. There is no working copy: a picked hex, a clear or a copy to other formations goes
// straight into the formation records, and Escape does not undo it. One marker slot is reused for
// the formation shown. It is the slot that PlaceOverwatchMarker gives unit 0, so those two markers
// cannot stand together.
constexpr int kRallyMarkerLoc = LOC_PLAN_BASE;
constexpr int kRallyMarkerIcon = 1818;

// The rally hex here repeats the formation's record; it is what the find button jumps to and what
// the company and force buttons copy.
struct RallyScreenRec {
    int formation = -1; // e: the formation shown
    int unit = -1;      // f: its first unit, the screen's selected unit
    int x = 0, y = 0;   // (v, w): the rally hex shown
    bool redraw = true;
    bool done = false;
};

// The slot test comes first because it guards the array index.
bool IsFormationInUse(int f) {
    return IsFormSlot(f) && gForm[f].inUse;
}

// The unit that stands for formation j of side s when stepping backwards, -1 when j is ruled out.
int FormationStandIn(int j, int s) {
    const FormRec& form = gForm[j];
    if (!form.inUse || form.side != s) return -1;
    const int b = form.firstUnit;
    if (IsUnitSlot(b)) {
        // A first unit of an off-map kind rules out the whole formation, without a look at its
        // other units.
        if (gUnit[b].isOffMapKind) return -1;
        if (!IsOffMapHex(gLoc[b].x, gLoc[b].y)) return b;
    }
    // Reached when the first unit has no hex on the map. The lowest-numbered unit of the formation
    // that is on the map and not waiting as a reinforcement then stands for it.
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& r = gUnit[u];
        if (r.inUse && r.formation == j && r.side == s && !r.isOffMapKind && r.reinforceTurn == 0 &&
            !IsOffMapHex(gLoc[u].x, gLoc[u].y))
            return u;
    }
    return -1;
}

// Each coordinate is stored in one byte, so it must lie within 0 to 255; 0,0 means no rally hex.
void SetRallyHex(int formation, int x, int y) {
    gForm[formation].rallyX = static_cast<uint8_t>(x);
    gForm[formation].rallyY = static_cast<uint8_t>(y);
}

// The formations that "the entire company" of formation e reaches: for a company-level formation
// itself and the formations whose higher HQ unit belongs to it; for a platoon itself, its
// company formation and the other platoons under the same higher HQ unit.
bool IsInCompanyOf(int j, int e) {
    const FormRec& own = gForm[e];
    const FormRec& other = gForm[j];
    if (!other.inUse || other.side != own.side) return false;
    if (j == e) return true;
    const int hq = other.higherHq;
    // A company reaches formations through the unit they report to. If unit 40 belongs to company
    // 5 and platoons 6 and 7 report to unit 40, then 5 reaches 6 and 7. Formations that report to
    // a unit inside platoon 6 are not reached.
    if (own.level != 0) return IsUnitInUse(hq) && gUnit[hq].formation == e;
    // A platoon without a usable higher HQ has no company to find, so it reaches just itself.
    if (!IsUnitInUse(own.higherHq)) return false;
    // With the same numbers, platoon 6 reaches 7 because both report to unit 40, and 5 because
    // unit 40 belongs to it.
    return hq == own.higherHq || j == gUnit[own.higherHq].formation;
}

// "%d Formations changed in this Company" or "... in this force".
void ShowChangedCount(const char* where, int count) {
    char text[64];
    std::snprintf(text, sizeof text, "%d Formations changed in this %s", count, where);
    ShowHeldMessage(text);
}

// Takes its picture from the current shape file, so SelectShapeFile must have run. The empty text
// leaves just the picture.
void AddRallyButton(int id, int x, int y, int frame, int key, const char* tip) {
    AddButtonWithKey(&gMenu, id, x, y, gCurrentShape, frame, key, "%s", "");
    SetTooltip(id, "%s", tip);
}

// Writes the shown unit back through caller at each redraw, so the caller's selection follows the
// steps made here.
void DrawRallyScreen(RallyScreenRec& s, int16_t* caller) {
    *caller = static_cast<int16_t>(s.unit);
    SetActiveMenu(&gMenu);
    SelectShapeFile("newbut.shp");
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    if (gScreenWidth == 640) DrawRegionBackdrop(PANE_SCREEN, 1, 0);
    ClearMessagePanel();
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    gCurrentPane = PANE_RIGHT_PANEL;
    gTextColour = 10;
    gLeftMargin = 4;
    gMinButtonWidth = 126;
    OpenMenu(&gMenu, 14, 395, -1, "");
    PrintTextAt(3, 12, "SET RALLY POINT");
    AddRallyButton(2, 4, 32, 300, '+', "Zoom Map IN [+]");
    AddRallyButton(3, 36, 32, 305, '-', "Zoom Map OUT [-]");
    AddRallyButton(7, 68, 32, 290, 'r', "Find the Current Formation Rally Hex [R]");
    AddRallyButton(4, 4, 64, 455, 'f', "Find the Current Formation HQ Unit [F]");
    AddRallyButton(6, 36, 64, 210, 'p', "Find the Previous Formation HQ Unit [P]");
    AddRallyButton(25, 68, 64, 765, 'g', "Find the Next Formation HQ Unit [G]");
    AddRallyButton(18, 4, 96, 830, '.', "CLEAR this formation's Rally Point [.]");
    AddRallyButton(19, 36, 96, 280, 'c', "Apply this rally hex to the entire company [C]");
    AddRallyButton(8, 68, 96, 825, 'a', "Apply this rally hex to the entire force [A]");
    AddRallyButton(30, 4, 128, 875, 'd', "Clear dark hexes [D]");
    AddRallyButton(31, 36, 128, 795, '}', "Show all hexes visible to unit (in all directions) [}]");
    AddRallyButton(ID_ESCAPE, 68, 128, 485, 0, "Exit To Main Menu [ESC]");
    const FormRec& form = gForm[s.formation];
    // Taken from the record again, so a clear or a copy made by the last button shows on the map
    // without further work.
    PlaceRallyMarker(s.unit, form.rallyX, form.rallyY);
    if (form.rallyX != 0 && form.rallyY != 0) {
        gTextColour = 11;
        PrintTextAt(2, 168, "Rally Hex: %d,%d", form.rallyX, form.rallyY);
    }
    gTextColour = 13;
    DrawOverviewMap(gOrdersSide, 1);
    ClearMessagePanel();
    DrawUnitPanel(s.unit, 1);
    RedrawMapView(0, gOrdersSide); // over the backdrop: the hex is picked on the map
    RefreshScreen();
    // Brings the screen's copy of the hex in line with the record before the next button can use
    // it.
    s.x = form.rallyX;
    s.y = form.rallyY;
    s.redraw = false;
}

// Makes the formation of the unit found (its carrier's when it is carried) the one shown.
void ChangeFormation(RallyScreenRec& s, int found) {
    // A carried unit is replaced by its carrier before its formation is read, so the formation
    // shown can be the carrier's.
    found = CarrierOrSelf(found);
    if (!IsUnitInUse(found)) return;
    const int e = gUnit[found].formation;
    // Refuses a formation without a usable first unit, because the screen centres on that unit and
    // shows its panel. Nothing has changed at this point.
    if (!IsFormationInUse(e) || !IsUnitInUse(gForm[e].firstUnit)) return;
    s.formation = e;
    s.unit = gForm[e].firstUnit;
    gCurrentFormation = static_cast<int16_t>(e);
    PlaceRallyMarker(s.unit, gForm[e].rallyX, gForm[e].rallyY);
    ClearDarkHexes();
    CentreOnUnit(s.unit);
    s.x = gForm[e].rallyX;
    s.y = gForm[e].rallyY;
}

void RunRallyButton(RallyScreenRec& s, int id) {
    const int e = s.formation;
    switch (id) {
    case 2:
    case 3:
        StepMapZoom(id == 2 ? 1 : -1);
        break;
    case 7:
        // Without a rally hex there is nowhere to jump to, so the cursor stays.
        if (s.x >= 1) {
            gCursorX = static_cast<int16_t>(s.x);
            gCursorY = static_cast<int16_t>(s.y);
            KeepCursorInViewMargin();
        }
        break;
    case 4:
        // Moves the selection to the carrier but leaves the formation alone, so rally changes
        // still go to the formation shown.
        s.unit = CarrierOrSelf(s.unit);
        CentreOnUnit(s.unit);
        break;
    case 6:
        // The marker is taken away before the search. If no formation is found, the redraw that
        // follows each button puts it back.
        RemoveLoc(kRallyMarkerLoc);
        ChangeFormation(s, PreviousFormationHQ(s.unit));
        break;
    case 25:
        RemoveLoc(kRallyMarkerLoc);
        ChangeFormation(s, NextFormationHQ(s.unit));
        break;
    case 18:
        SetRallyHex(e, 0, 0);
        s.x = s.y = 0;
        break;
    case 19:
    case 8: {
        int count = 0;
        for (int j = 0; j < MAX_FORMS; ++j) {
            // The company button asks IsInCompanyOf; the force button takes the formations in use
            // on the same side.
            const bool reached =
                id == 19 ? IsInCompanyOf(j, e) : gForm[j].inUse && gForm[j].side == gForm[e].side;
            if (!reached) continue;
            // Copies the hex shown, even when none is set: with 0,0 the button clears the rally
            // hex of the formations reached. The shown formation is among them and is counted.
            SetRallyHex(j, s.x, s.y);
            ++count;
        }
        ShowChangedCount(id == 19 ? "Company" : "force", count);
        break;
    }
    case 30:
        ClearDarkHexes();
        break;
    case 31:
        ShadeHexesOutOfSight(s.unit);
        break;
    case ID_ESCAPE:
        s.done = true;
        break;
    default:
        break;
    }
}

// One turn of the loop. The redraw comes before the poll, so the caller's unit is up to date when
// Escape ends the screen.
void RunRallyPass(RallyScreenRec& s, int16_t* caller) {
    PumpMessages();
    SleepMs(5);
    if (s.redraw) DrawRallyScreen(s, caller);
    gTextColour = 11;
    const int id = PollMenus(1);
    gKey = 0; // a key no button took is forgotten here: the help line's presents pump for new ones
    ShowHoverHelp(15, 1);
    if (id > 1) {
        RunRallyButton(s, id);
        if (s.done) return;
        SetZoomLevel(gZoom);
        s.redraw = true;
    }
    // Scrolling and overview clicks are left out in a pass where a button acted, because the whole
    // screen is about to be repainted.
    if (id <= 1 && !s.redraw) {
        if (ScrollMapView()) RedrawMapView(1, gOrdersSide);
        if (ClickOverviewMap(gOrdersSide, 1)) {
            ClearClicks();
            DrawOverviewMap(gOrdersSide, 1);
            s.redraw = true;
        }
    }
    if (!s.redraw) {
        // The click is read before ClearClicks forgets it, and cleared even when it picked no hex,
        // so it cannot act again in the next pass.
        const int hit = PickHexOnLeftClick();
        ClearClicks();
        if (hit && IsInsideMapBorder(gCursorX, gCursorY)) {
            // The pick takes effect at once in the formation's record, with no apply step.
            SetRallyHex(s.formation, gCursorX, gCursorY);
            gCursorHidden = 0;
            PlaceRallyMarker(s.unit, gCursorX, gCursorY);
            s.x = gCursorX;
            s.y = gCursorY;
            s.redraw = true; // the map shows the marker, the panel's rally line the new hex
        }
    }
    PresentFrame();
}

} // namespace

// Shows the single rally marker, or removes it when the unit is no valid slot or the hex is
// outside 1 to gMaxX - 1 and 1 to gMaxY - 1. A cleared hex of 0,0 therefore removes it.
void PlaceRallyMarker(int unit, int x, int y) {
    if (x < 1 || y < 1 || x >= gMaxX || y >= gMaxY || !IsUnitSlot(unit)) {
        RemoveLoc(kRallyMarkerLoc);
        return;
    }
    PlaceLoc(kRallyMarkerLoc, x, y);
    LocRec& marker = gLoc[kRallyMarkerLoc];
    marker.icon = kRallyMarkerIcon;
    marker.facing = 5;
    marker.icon2 = -1;
    marker.turretFacing = -1;
    const int f = gUnit[unit].formation;
    // The formation decides the side that sees the marker; the unit's own side serves when it has
    // no valid formation.
    marker.side = IsFormSlot(f) ? gForm[f].side : gUnit[unit].side;
    marker.hidden = 1;
}

// Searches downwards from the unit's formation and wraps at the bottom. From formation 3 it tries
// 2, 1 and 0, then MAX_FORMS - 1 down to 4. A unit without a valid formation starts at the top,
// and the first loop covers them all.
int PreviousFormationHQ(int unit) {
    if (!IsUnitSlot(unit)) return -1;
    const int i = gUnit[unit].formation;
    const int s = gLoc[unit].side;
    for (int j = (IsFormSlot(i) ? i : MAX_FORMS) - 1; j >= 0; --j) {
        const int found = FormationStandIn(j, s);
        if (found >= 0) return found;
    }
    for (int j = MAX_FORMS - 1; IsFormSlot(i) && j > i; --j) {
        const int found = FormationStandIn(j, s);
        if (found >= 0) return found;
    }
    // No other formation of the side qualified, so the side's first unit is the answer.
    return FirstSideUnit(s);
}

// The unit is both input and output: it picks the first formation and ends as the unit shown last.
// A null pointer, an unused unit or a formation without a usable first unit returns before the
// screen is touched.
void RunSetRallyPointScreen(int16_t* unit) {
    if (unit == nullptr || !IsUnitInUse(*unit)) return;
    const int e = gUnit[*unit].formation;
    if (!IsFormationInUse(e) || !IsUnitInUse(gForm[e].firstUnit)) return;
    RallyScreenRec s;
    gFixedPitch = 0;
    ClearActiveMenus();
    ClearTooltips();
    s.formation = e;
    s.unit = gForm[e].firstUnit;
    gCurrentFormation = static_cast<int16_t>(e);
    LayOutScreen();
    SetZoomLevel(gZoom); // the view's size follows the map pane of this layout
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    PlaceRallyMarker(s.unit, gForm[e].rallyX, gForm[e].rallyY);
    gCursorHidden = 0;
    gCursorX = gLoc[s.unit].x;
    gCursorY = gLoc[s.unit].y;
    CentreViewOnHex(gLoc[*unit].x, gLoc[*unit].y, 0, gOrdersSide);
    ClearDarkHexes();
    while (!s.done)
        RunRallyPass(s, unit);
    // Drops keys and clicks left over from this screen, so that the next one does not act on them.
    gKey = 0;
    ClearClicks();
    ClearDarkHexes();
    ClearScreen(0);
    SetMouseCursor(nullptr, CURSOR_ARROW);
    CloseMenu(&gMenu);
    ClearActiveMenus();
    gCursorHidden = 0;
    // The unit shown last becomes the current one, and the cursor and view below go to its hex,
    // not to that of the unit the screen was opened with.
    gCurrentUnit = *unit;
    // The marker leaves the map before the view is centred again; the rally hex itself stays in
    // the record.
    RemoveLoc(kRallyMarkerLoc);
    gCursorX = gLoc[*unit].x;
    gCursorY = gLoc[*unit].y;
    SetZoomLevel(gZoom);
    CentreViewOnHex(gCursorX, gCursorY, 0, gOrdersSide);
}
