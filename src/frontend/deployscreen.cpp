// The DEPLOY screen's loop: entry and exit, the deployment line and zone, the screen rebuilt with
// the button set of its mode, and the map clicks that pick, turn and place units.
#include "frontend/deployscreen.h"

#include <cstdio>
#include <cstring>

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/battlestate.h"
#include "orders/auxstatus.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/units.h"
#include "frontend/deployloop.h"
#include "mapgen/locationsettings.h"
#include "mapgen/mapgenerator.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/navigation.h"
#include "data/hexunits.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "orders/unitpanel.h"
#include "orders/unitscreens.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/spotting.h"
#include "data/hexgeometry.h"
#include "settings/cursors.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace {

// IsDeployColumn tests for this class. Its units may go up to and onto the half column, even where
// an attack has moved the deployment line back towards the edge.
constexpr int kDemolitionClass = 134;
constexpr int kRiverWater = 40;
constexpr int kUserCampaign = 3;
constexpr int kTextButtonFrame = 20;
constexpr int kBackdropFrame = 12;

// Read by IsAddedHere, so one table can serve both the editor's set-up and an ordinary deployment.
enum class Where : uint8_t { Always, EditorOnly, OutsideEditor };

// One row of a button table. The id is what PollMenus hands back and the Run...Command functions
// receive, and x and y are relative to the right panel. A null tip is filled in by AddButtonTable,
// and the label is drawn on text buttons only.
struct DeployButtonRec {
    int id;
    int x, y;
    int frame; // -1: a text button of menubut1.shp
    // Two rows may share a key if their order is right. In the editor '.' belongs to button 203,
    // which is added before 215; outside the editor 203 is left out and 215 gets the key.
    int key;
    const char* tip;
    Where where;
    const char* label;
};

// The deploy mode's buttons in the order they are added: of two buttons with one key the first
// answers it.
const DeployButtonRec kDeployButtons[] = {
    {2, 4, 20, 615, 'a', "Deploy Entire Formation\n", Where::Always, ""},
    {8, 36, 20, 205, 'g', "Go to the Next Formation\n", Where::Always, ""},
    {19, 68, 20, 275, 'h', "Go to the Roster\n", Where::Always, ""},
    {7, 4, 51, 200, 'n', "Go to the Next Unit\n", Where::Always, ""},
    {11, 36, 51, 210, 'p', "Go to the Previous Unit\n", Where::Always, ""},
    {6, 68, 51, 455, 'f', "Find the Current Unit on the Map\n", Where::Always, ""},
    {17, 4, 80, 230, 'b', "Pre-plan a Bombardment, Airborne or AOP spotter Mission\n", Where::Always, ""},
    {5, 36, 80, 220, 'l', "Load Unit onto Vehicle\n", Where::Always, ""},
    {20, 68, 80, 280, 'w', "Assign Current Unit to a New HQ\n", Where::Always, ""},
    {13, 4, 110, 460, 'z', "Edit Victory Objectives\n", Where::EditorOnly, ""},
    {23, 36, 110, 465, 'r', "Change the Current Unit to a Different Type\n", Where::EditorOnly, ""},
    {24, 68, 110, 470, 'd', "Modify the Current Unit's Data\n", Where::EditorOnly, ""},
    {198, 4, 140, 540, '#', "Set reinforcement data for this unit [# key]", Where::EditorOnly, ""},
    {200, 36, 140, 680, '9', "Set Auxiliary Status for this unit (User Campaign) [9 key]", Where::EditorOnly,
     ""},
    {203, 68, 140, 545, '.', "Change Game Length ( 90 turns max )", Where::EditorOnly, ""},
    {999, 68, 290, 1076, '1', "Select human or computer side [1 key]", Where::EditorOnly, ""},
    {14, 4, 170, 285, 'o', "Make V hexes visible/invisible\n", Where::Always, ""},
    {16, 36, 170, 295, 'e', "Entrench All Units\n", Where::Always, ""},
    {15, 68, 170, 450, 'x', "Build Minefields, Trenches, Barbed Wire and Dragon's Teeth\n", Where::Always,
     ""},
    {3, 4, 200, 290, 'v', "Show Area Visable to Current Unit\n", Where::Always, ""},
    {9, 36, 200, 300, '+', "Zoom the Map\n", Where::Always, ""},
    {10, 68, 200, 305, '-', "Unzoom the Map\n", Where::Always, ""},
    {4, 4, 230, 310, 'c', "Clear Dark Hexes\n", Where::Always, ""},
    {22, 68, 290, 435, 's', "Go to the Save Game Menu\n", Where::OutsideEditor, ""},
    {401, 68, 230, 635, 0, "Go to the Weapons Encyclopaedia", Where::Always, ""},
    {215, 4, 260, 550, '.', nullptr, Where::Always, ""},  // frame and tip by PREF_HEX_SIDE
    {810, 36, 260, 470, 'd', nullptr, Where::Always, ""}, // tip by mode
    {21, 68, 260, 440, 'q', "Quit the Deployment Menu\n", Where::Always, ""},
    {197, 4, 340, -1, 'p', "Go to the preferences menu", Where::Always, "Preferences"},
    {100, 4, 355, -1, '}', "Show all hexes visible to unit (in all directions) [}]", Where::Always,
     "Unit View"},
    {221, 4, 370, -1, '^', "Set Formation Rally Point hex [^]", Where::Always, "Rally Hex"},
    {25, 36, 290, 245, 'y', "Set the Firing Range for the Current Unit\n", Where::Always, ""},
    {199, 4, 290, 700, '?', "Goto the Help Screen", Where::Always, ""},
    {222, 4, 140, 540, 'j', "Join up split crews and units [j]", Where::Always, ""},
    {910, 36, 230, 825, 'j', "Go to the unit roster ", Where::Always, ""},
};

// The viewer's buttons when it may change the map.
const DeployButtonRec kViewerButtons[] = {
    {207, 36, 350, 1026, ')', "Go to the Random Map Generator [)]", Where::Always, ""},
    {208, 68, 350, 1031, 'c', "Load a Custom Map [c]", Where::Always, ""},
    {206, 4, 20, 260, '/', "Redraw a new Default Map for the current opponents [/]", Where::Always, ""},
    {202, 36, 20, 725, '=', nullptr, Where::Always, ""}, // tip with the location id
    {201, 68, 20, 720, ',', "Change Map ID [,]", Where::Always, ""},
    {204, 4, 55, 730, '_', "Redraw V-Hexes ONLY [_]", Where::Always, ""},
    {205, 36, 55, 700, '?', "Goto the HELP screen [?]", Where::Always, ""},
    {203, 68, 55, 545, '.', "Change Game Length ( 90 turns max ) [.]", Where::Always, ""},
    {209, 68, 125, 290, '^', "Change Visibility for this game [^]", Where::Always, ""},
    {33, 4, 350, 445, 'e', "Save the Map [e]", Where::Always, ""},
    {13, 4, 125, 460, 'z', "Edit Victory Objectives", Where::Always, ""},
    {14, 36, 125, 285, 'o', "Make V hexes visible/invisible", Where::Always, ""},
    {223, 3, 380, -1, '2', "Go to the Map Editor [2]", Where::Always, "Edit Map"},
    {9, 4, 90, 300, '+', "Zoom In [+]", Where::Always, ""},
    {10, 36, 90, 305, '-', "Zoom Out [-]", Where::Always, ""},
    {21, 68, 90, 440, 'q', "exit viewing/changing the map", Where::Always, ""},
};

// The viewer's buttons when it may not.
const DeployButtonRec kLookOnlyButtons[] = {
    {9, 36, 235, 300, '+', "Zoom In [+]", Where::Always, ""},
    {10, 68, 235, 305, '-', "Zoom Out [-]", Where::Always, ""},
    {21, 68, 305, 440, 'q', "exit viewing the map", Where::Always, ""},
};

// Both tests compare with exactly 1, so every other value of gInEditor counts as outside the
// editor and a button is never hidden by both rules.
bool IsAddedHere(Where where) {
    if (where == Where::EditorOnly) return gInEditor == 1;
    if (where == Where::OutsideEditor) return gInEditor != 1;
    return true;
}

// Top of the overview box in right-panel coordinates: a text button reaching into it would sit
// under the box, so it keeps its key and leaves the screen.
int OverviewTopInPanel() {
    // Both tops are screen coordinates; their difference can be compared with a button's y, which
    // is relative to the panel.
    return gRegion[OVERVIEW_REGION].y1 - gRegion[1].y1;
}

// Frame and tip come as arguments rather than from the record because AddButtonTable may have
// replaced them for the current settings.
void AddOneButton(const DeployButtonRec& b, int frame, const char* tip) {
    if (b.frame < 0) {
        const uint8_t* text = gMenuButtonShape1;
        // The low 16 bits of the packed frame size are taken as the height. Without the shape the
        // height counts as 0, and the test below then depends on y alone.
        const int height =
            text != nullptr ? static_cast<int>(ShapeFrameSize(text, kTextButtonFrame) & 0xFFFF) : 0;
        // With a frame 14 high, the button at y 370 ends at 384; if the box began at 380 it would
        // be moved away, while one at 355 ends at 369 and stays.
        if (b.y + height > OverviewTopInPanel())
            AddButtonWithKey(&gMenu, b.id, 777 + gExtraWidth, 777 + gExtraHeight, text, kTextButtonFrame,
                             b.key, "%s", b.label);
        else
            AddButtonWithKey(&gMenu, b.id, b.x, b.y, text, kTextButtonFrame, b.key, "%s", b.label);
    } else {
        // Picture buttons come from gCurrentShape, so the shape file has to be selected before a
        // table is added; BeginMapPanelDrawing does that.
        AddButtonWithKey(&gMenu, b.id, b.x, b.y, gCurrentShape, frame, b.key, "%s", "");
    }
    if (tip != nullptr) SetTooltip(b.id, "%s", tip);
}

// Adds the rows in table order, which decides who gets a shared key, and works out the frames and
// tips that depend on the current state.
void AddButtonTable(const DeployButtonRec* table, int count) {
    for (int k = 0; k < count; ++k) {
        const DeployButtonRec& b = table[k];
        if (!IsAddedHere(b.where)) continue;
        int frame = b.frame;
        const char* tip = b.tip;
        // Declared outside the switch because tip may point into it until AddOneButton has run at
        // the end of the pass.
        char located[100];
        // Gives the id for the rows that need a computed frame or tip and 0 for the rest. Button
        // 202 is tied to the viewer's table by comparing the table's address.
        switch (b.id == 215 || b.id == 810 || (b.id == 202 && table == kViewerButtons) ? b.id : 0) {
        case 215:
            // The picture follows the preference as it stands now, so a change shows after the
            // next rebuild of the screen.
            frame = gPref[PREF_HEX_SIDE] == 1 ? 550 : 555;
            tip = gPref[PREF_HEX_SIDE] == 1 ? "Visible Hex Sides are ON - Press to Change"
                                            : "Visible Hex Sides are OFF - Press to Change";
            break;
        case 810:
            tip = gInEditor == 1 ? "Load (or Unload) all units to/from closest vehicle(s)"
                                 : "Load all units into closest vehicle(s)";
            break;
        case 202:
            std::snprintf(located, sizeof located, "Redraw Map for the current Battle Location ( %d ) [=]",
                          static_cast<int>(gScenario.location));
            tip = located;
            break;
        default:
            break;
        }
        AddOneButton(b, frame, tip);
    }
}

// Takes the row count from the array type, so a row added to a table needs no count changed
// elsewhere. A plain pointer will not match.
template <size_t N> void AddButtons(const DeployButtonRec (&table)[N]) {
    AddButtonTable(table, static_cast<int>(N));
}

// The line column marked dark in every row, so that the player sees where the zone ends.
void MarkDeploymentLine(int side) {
    const int line = DeploymentLine(side);
    // DeploymentLine answers -1 for anything but side 0 or 1, and the column must lie on the map
    // before BlockAt is asked for it.
    if (line < 0 || line >= gMaxX) return;
    for (int y = 0; y < gMaxY; ++y)
        BlockAt(line, y).mark = 1;
}

// Rebuilds the whole screen in a fixed order: line marks, layout, map, unit panel, menu, overview
// box. RunDeployFrame calls it when d.redraw or gRepaintRequest is set.
void RedrawDeployScreen(DeployRec& d) {
    const int side = d.side;
    // The marks must be in the map before RedrawMapView draws it. The viewer and the editor have
    // no zone to show.
    if (!IsViewer(d) && gInEditor != 1) MarkDeploymentLine(side);
    // This forgets the tooltips and sets the regions, so it has to come before the help line, the
    // menu and its buttons are set up.
    BeginMapPanelDrawing();
    if (gScreenWidth == 640) DrawRegionBackdrop(PANE_SCREEN, kBackdropFrame, 0);
    StartPaletteCycling();
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    RedrawMapView(0, side);
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    gCurrentPane = PANE_MESSAGE;
    // The unit may have gone out of use since it was made current; -1 is passed then instead of a
    // stale slot.
    DrawUnitPanel(IsDeployUnit(d.unit) ? d.unit : -1, 0);
    DrawTurnHeader();
    gCurrentPane = PANE_RIGHT_PANEL;
    gTextBackground = -1;
    gLeftMargin = 1;
    gMinButtonWidth = 94;
    gTextColour = 10;
    if (IsViewer(d)) {
        OpenMenu(&gMenu, 4, 1, -1, "    VIEW MAP");
        if (gMapChangeAllowed == 1)
            AddButtons(kViewerButtons);
        else
            AddButtons(kLookOnlyButtons);
    } else {
        OpenMenu(&gMenu, 4, 7, -1, "");
        // SelectFont hands back the font that was in use, which is put back after the title so
        // that the buttons keep it.
        const uint8_t* kept = SelectFont(gZkFont1 != nullptr ? gZkFont1 : gFont);
        PrintTextAt(25, 3, "%s", "DEPLOY");
        SelectFont(kept);
        AddButtons(kDeployButtons);
        const int mission = gScenario.mission[side];
        // The count is shown to a delaying or defending side that still has something to build.
        // The mission is read by side, which is 0 or 1 in this branch.
        if (gMineBuy2[side] > 0 && (mission == MISSION_DELAY || mission == MISSION_DEFEND)) {
            gTextColour = 13;
            PrintTextAt(28, 325, "Build %u", static_cast<unsigned>(gMineBuy2[side]));
            gTextColour = 10;
        }
    }
    DrawOverviewMap(side, 0);
    // Both requests are cleared once the drawing is done; left set, they would rebuild the screen
    // on every frame.
    d.redraw = false;
    gRepaintRequest = 0;
    RefreshScreen();
}

// Prepares the globals shared with the map and order code, chooses the first current unit and
// centres the view. LeaveDeployScreen undoes the spotting freeze and closes the menu.
void EnterDeployScreen(DeployRec& d) {
    d.half = gMaxX / 2;
    gSpotFreeze = 1;
    LayOutScreen();
    SetZoomLevel(gZoom);
    // Copied at entry, so that a later rebuild from the viewer can ask for the same kind of map
    // again.
    TakeMapOptions(d.options);
    CountUnitsPerHex(d.side);
    PlaceUnitIdTags();
    SetMouseCursor(nullptr, CURSOR_ARROW);
    ClearActiveMenus();
    ClearTooltips();
    // The viewer is ruled out first because its side number 2 must not index the missions. The
    // comparison relies on the order of the mission values.
    d.beach = !IsViewer(d) && gBeach == 1 && gScenario.mission[d.side] < MISSION_DELAY;
    gOrdersSide = static_cast<int16_t>(d.side);
    gViewSide = static_cast<int16_t>(d.side);
    ShowObjectiveFlags(0, 0);
    d.unit = -1;
    if (!IsViewer(d)) {
        int u = FirstSideUnit(d.side);
        // If the first slot is unusable or its status is beyond retreating, NextUnit looks for
        // another one.
        if (!IsDeployUnit(u) || gUnit[u].status > UNIT_RETREATING) u = NextUnit(u, d.side, 0);
        // A loaded unit gives way to its carrier, since PlaceCurrentUnit refuses a unit that is
        // being carried. If no unit is found, SetDeployUnit does nothing and d.unit stays -1.
        if (IsDeployUnit(u) && IsDeployUnit(gUnit[u].carrier)) u = gUnit[u].carrier;
        SetDeployUnit(d, u);
    }
    if (IsDeployUnit(d.unit)) {
        gCursorX = gLoc[d.unit].x;
        gCursorY = gLoc[d.unit].y;
    }
    // A unit not yet on the map can have a position outside it. The cursor then goes to the
    // middle, column 50 on a map 100 wide, so that the view has a valid hex to centre on.
    if (gCursorX < 0 || gCursorX >= gMaxX || gCursorY < 0 || gCursorY >= gMaxY) {
        gCursorX = static_cast<int16_t>(gMaxX / 2);
        gCursorY = static_cast<int16_t>(gMaxY / 2);
    }
    ClearScreen(0);
    CentreViewOnHex(gCursorX, gCursorY, 0, d.side);
}

// Runs after the last frame. Clearing gSpotFreeze pairs with setting it at entry; without it the
// freeze would last beyond this screen.
void LeaveDeployScreen() {
    ClearClicks();
    ClearDarkHexes();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    gSpotFreeze = 0;
}

// One pass of the loop. A due rebuild comes first, then one input is handled in order of
// precedence: button, key, scrolling, map click. Commands set d.redraw, and the rebuild follows in
// the next frame.
void RunDeployFrame(DeployRec& d) {
    PumpMessages();
    SleepMs(5);
    gOrdersSide = static_cast<int16_t>(d.side);
    gMapInfoOn = 1;
    if (d.redraw || gRepaintRequest) RedrawDeployScreen(d);
    const int id = PollMenus(1);
    // An id of 1 or less means no button of the mode was pressed. A click in the overview box
    // moves the cursor and the view, and is then wiped so that it is not also taken as a click on
    // the map.
    if (id <= 1 && ClickOverviewMap(d.side, 1)) {
        gLeftButton = 0;
        DrawOverviewMap(d.side, 1);
        CentreViewOnHex(gCursorX, gCursorY, 0, d.side);
        ClearClicks();
        d.redraw = true;
    }
    // Set again each frame, because a command or click of the frame before may have changed the
    // current unit.
    gOrdersUnit = static_cast<int16_t>(d.unit);
    ShowHoverHelp(15, 1);
    bool acted = false;
    if (id > 1) {
        if (IsViewer(d))
            RunViewerCommand(d, id);
        else
            RunDeployCommand(d, id);
        // The press that chose the button must not reach the map as a click in a later frame.
        ClearClicks();
        acted = true;
    } else if (id == -1 && gKey > 0) {
        // Just the low byte counts, and capitals are folded: 'G' (71) becomes 'g' (103), the form
        // RunDeployKey expects.
        int key = gKey & 0xFF;
        if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
        gKey = 0;
        acted = RunDeployKey(d, key);
    }
    // Nothing more is handled or shown after a quit; the loop in DeployScreen ends on the same
    // flag.
    if (d.quit) return;
    // Map input waits while a rebuild is due, so a click is not judged against a view about to
    // change.
    if (!acted && !d.redraw) {
        if (ScrollMapView()) {
            // Scrolling wins over a click of the same frame, since the hex under the mouse has
            // just moved.
            ClearClicks();
            DrawOverviewMap(d.side, 1);
            RedrawMapView(1, d.side);
        } else {
            HandleDeployClicks(d);
        }
    }
    PresentFrame();
}

// Such a unit can be neither placed nor turned before turn 1; the callers show a message instead.
// The editor is exempt.
bool IsFixedAuxiliaryAtStart(int unit) {
    return gUnit[unit].auxMark == 2 && gScenario.turn == 0 && gInEditor != 1;
}

bool HasBridge(int x, int y) {
    return (BlockAt(x, y).flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) != 0;
}

bool IsOuterRing(int x, int y) {
    return x == 0 || x == gMaxX - 1 || y == 0 || y == gMaxY - 1;
}

// River water without a bridge takes only units that swim, float or fly, except on a beach
// assault and on the map's outer ring.
bool IsRefusedRiver(const DeployRec& d, int unit, int x, int y) {
    const UnitRec& u = gUnit[unit];
    const int mobility = gClassMobility[u.unitClass];
    // A range test that relies on the order of the mobility values: everything from MOVE_BARGE up
    // to and including MOVE_AIR passes, as does any unit with a water speed.
    if (u.waterSpeed != 0 || (mobility >= MOVE_BARGE && mobility <= MOVE_AIR)) return false;
    if (TerIdAt(x, y) != kRiverWater || HasBridge(x, y)) return false;
    return !d.beach && !IsOuterRing(x, y);
}

// Puts the current unit on the cursor hex when every test in turn lets it.
void PlaceCurrentUnit(DeployRec& d, int unitsOnHex) {
    const int unit = d.unit;
    const int x = gCursorX, y = gCursorY;
    // The cursor is checked against the map before any hex is read, and d.unit may still be -1.
    if (!IsDeployUnit(unit) || x < 0 || x >= gMaxX || y < 0 || y >= gMaxY) return;
    if (IsRefusedRiver(d, unit, x, y)) return;
    // Shift allows stacking on an occupied hex and also keeps the unit current afterwards.
    const bool shift = IsShiftHeld();
    if (unitsOnHex > 0 && !shift) return;
    if (IsFixedAuxiliaryAtStart(unit)) {
        ShowAuxiliaryMessage(3);
        return;
    }
    const UnitRec& u = gUnit[unit];
    // A loaded unit cannot be placed on its own; its carrier has to be made current instead.
    if (u.carrier != -1) return;
    // Classes with a mobility above MOVE_FOOT may not be set down on a building hex.
    if (gClassMobility[u.unitClass] > MOVE_FOOT &&
        (BlockAt(x, y).flags & (HEX_BUILDING | HEX_WOOD_BUILDING)) != 0)
        return;
    if (!IsDeployColumn(d.side, unit, x)) return;
    PlaceLoc(unit, x, y);
    // With shift held the same unit stays current, so the next click moves it again; otherwise the
    // choice goes on to the next unit.
    if (shift) return;
    int next = NextUnit(unit, d.side, 0);
    // As at entry, a loaded unit is replaced by its carrier, which can be placed.
    if (IsDeployUnit(next) && IsDeployUnit(gUnit[next].carrier)) next = gUnit[next].carrier;
    SetDeployUnit(d, next);
}

// Turns the unit towards the cursor hex. The caller makes sure that the unit is on the map and not
// on that hex, where there would be no direction to take.
void TurnCurrentUnit(int unit) {
    LocRec& loc = gLoc[unit];
    const int direction = DirectionTowards(loc.x, loc.y, gCursorX, gCursorY);
    const int bearing = HexBearing(loc.x, loc.y, gCursorX, gCursorY);
    loc.facing = static_cast<int16_t>(direction);
    // The turret follows the hull for every category except infantry, whose turret facing is left
    // as it was.
    if (gClassCategory[gUnit[unit].unitClass] != CAT_INFANTRY)
        loc.turretFacing = static_cast<int16_t>(direction);
    gUnit[unit].hullAngle = static_cast<int16_t>(bearing);
    gUnit[unit].turretAngle = static_cast<int16_t>(bearing);
    // The shading depends on the facing, so it comes after the new values are stored.
    ShadeHexesOutsideArc(unit);
}

// The slot is tested first, so a unit of -1 answers false without reading gLoc.
bool StandsOnCursor(int unit) {
    return IsDeployUnit(unit) && gLoc[unit].x == gCursorX && gLoc[unit].y == gCursorY;
}

} // namespace

void BeginMapPanelDrawing() {
    LayOutScreen();
    SetZoomLevel(gZoom); // the view's size follows the map pane of this layout
    SetActiveMenu(&gMenu);
    ClearClicks();
    ClearTooltips();
    SelectShapeFile("newbut.shp");
}

// The range is checked before the slot is read, which lets callers pass -1 or the result of a
// search directly.
bool IsDeployUnit(int unit) {
    return unit >= 0 && unit < UnitLoopCount() && gUnit[unit].inUse;
}

// An unusable unit leaves both the current unit and its formation unchanged, so the two stay in
// step.
void SetDeployUnit(DeployRec& d, int unit) {
    if (!IsDeployUnit(unit)) return;
    d.unit = unit;
    gCurrentFormation = gUnit[unit].formation;
}

// Reads the gMap... set, which describes the map already built. HandMapOptionsBack writes the
// separate set of requests without the Map prefix.
void TakeMapOptions(DeployMapOptionsRec& o) {
    o.noTropicalCrops = gMapNoTropicalCrops;
    o.arid = gMapAridTerrain;
    o.savannah = gMapSavannahTerrain;
    o.plainFieldsOnly = gMapPlainFieldsOnly;
    o.climateZoneCode = gMapClimateZoneCode;
    o.roadsideCode = gMapRoadsideCode;
    o.settlementLevel = gMapSettlementLevel;
    CopyLocationName(o.locationName, gScenario.locationName);
}

// Has to run before the generator is started again, which then gets the options of the last build
// rather than whatever the requests hold by then.
void HandMapOptionsBack(const DeployMapOptionsRec& o) {
    gNoTropicalCrops = o.noTropicalCrops;
    gAridTerrain = o.arid;
    gSavannahTerrain = o.savannah;
    gPlainFieldsOnly = o.plainFieldsOnly;
    gClimateZoneCode = o.climateZoneCode;
    gRoadsideCode = o.roadsideCode;
    gSettlementLevel = o.settlementLevel;
    SetPlaceName(o.locationName);
}

// A left click picks a unit or places the current one. A right click turns the current unit
// towards the hex, or opens its information screen when made on its own hex. In the viewer a click
// just moves the cursor.
void HandleDeployClicks(DeployRec& d) {
    gUnitUnderCursor = -1; // a pick belongs to this click alone
    bool right = false;
    if (!PickHexOnLeftClick()) {
        // The right button is asked only when there was no left click; with neither, nothing
        // changes and no redraw is requested.
        if (!PickHexOnRightClick(IsViewer(d) ? -1 : d.side)) return;
        right = true;
    }
    d.redraw = true;
    const int unit = d.unit;
    if (right && IsDeployUnit(unit) && !StandsOnCursor(unit)) {
        if (IsFixedAuxiliaryAtStart(unit))
            ShowAuxiliaryMessage(4);
        else if (!IsViewer(d) && gLoc[unit].x >= 0 && gLoc[unit].x < gMaxX && gLoc[unit].y >= 0 &&
                 gLoc[unit].y < gMaxY)
            TurnCurrentUnit(unit);
        return;
    }
    if (IsViewer(d)) return;
    CountUnitsPerHex(d.side);
    const int n = CountUnitsAtHex(gCursorX, gCursorY);
    // Keeps a pick only for a left click on a hex with units, so the tests below need not look at
    // the count again.
    if (n == 0 || right) gUnitUnderCursor = -1;
    const int picked = gUnitUnderCursor;
    if (!right && IsDeployUnit(picked) && picked != unit) {
        const int pickedSide = gLoc[picked].side;
        // Outside the editor only units of the deploying side can be picked; the editor accepts
        // either side.
        if (gInEditor == 1 || pickedSide == d.side) {
            SetDeployUnit(d, picked);
            SaveUndoSnapshot(picked);
            if (IsSide(pickedSide)) {
                d.side = pickedSide; // the editor works for the side of the unit picked
                gOrdersSide = static_cast<int16_t>(pickedSide);
            }
            ClearClicks();
            // Returning here keeps the click that picks a unit from also moving the one that was
            // current before.
            return;
        }
    }
    // A right click gets this far only with no usable current unit or with the unit on the clicked
    // hex, so it does not place anything.
    if (right) {
        if (StandsOnCursor(unit)) RunUnitInfoScreen(unit);
        ClearClicks();
        return;
    }
    PlaceCurrentUnit(d, n);
    ClearClicks();
}

// On a map 100 wide the half is 50 and an attacker's offset 50 * 4 / 10 = 20, so its line is 70 on
// edge 1 and 30 on edge 0. For other missions it is 50.
int DeploymentLine(int side) {
    if (!IsSide(side)) return -1;
    const int half = gMaxX / 2;
    const int mission = gScenario.mission[side];
    const int offset = mission == MISSION_ASSAULT || mission == MISSION_ADVANCE ? half * 4 / 10 : 0;
    int line = gScenario.mapEdge[side] == 1 ? half + offset : half - offset;
    const int stored = gScenario.userCampValues[side];
    // The limits leave at least one column to deploy in: a line of 1 gives edge 0 column 0, and
    // gMaxX - 2 gives edge 1 the last column.
    if (gCampNum == kUserCampaign && stored >= 1 && stored <= gMaxX - 2) line = stored;
    return line;
}

bool IsDeployColumn(int side, int unit, int x) {
    if (!IsSide(side) || !IsDeployUnit(unit) || x < 0 || x >= gMaxX) return false;
    const UnitRec& u = gUnit[unit];
    // Tested before the editor's exemption, so these units are refused there as well.
    if (u.isOffMapKind != 0 || u.status >= UNIT_ABANDONED) return false;
    if (gInEditor == 1) return true;
    const bool edge1 = gScenario.mapEdge[side] == 1;
    if (u.unitClass == kDemolitionClass) {
        const int half = gMaxX / 2;
        return edge1 ? x >= half : x <= half;
    }
    const int line = DeploymentLine(side);
    // The comparison is strict: the line column itself is outside the zone, which is why it can
    // carry the dark marks.
    return edge1 ? x > line : x < line;
}

void GetDeployZone(int side, int* firstColumn, int* lastColumn) {
    int first = 0, last = gMaxX - 1;
    if (IsSide(side) && gInEditor != 1) {
        const int line = DeploymentLine(side);
        if (gScenario.mapEdge[side] == 1)
            first = line + 1;
        else
            last = line - 1;
    }
    // Either pointer may be null when the caller wants one end alone.
    if (firstColumn != nullptr) *firstColumn = first;
    if (lastColumn != nullptr) *lastColumn = last;
}

// Starts at 0, so the viewer shows its look-only buttons until a caller sets this to 1.
uint8_t gMapChangeAllowed = 0;

void DeployScreen(int side) {
    DeployRec d;
    // Anything but 0 or 1 opens the viewer, so the rest of the code meets just three side values.
    d.side = side == 0 || side == 1 ? side : DEPLOY_VIEWER_SIDE;
    EnterDeployScreen(d);
    while (!d.quit)
        RunDeployFrame(d);
    LeaveDeployScreen();
}
