// The BUILD screen: the build hex chosen by clicks and keys, the eight build commands, trench
// mode with its start and end points, and the points left shown in the message panel.
#include "frontend/buildmenu.h"

#include "battle/mapdraw.h"
#include "battle/mapinput.h"
#include "battle/mapview.h"
#include "battle/overlays.h"
#include "battle/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/pauses.h"
#include "frontend/deployloop.h"
#include "mapgen/hexfixup.h"
#include "mapgen/linepieces.h"
#include "mapgen/terrainedges.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "orders/mapscreenhelpers.h"
#include "orders/orders.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "shell/mainmenu.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Runs the build screen as a loop of short passes over one BuildScreenRec. Each pass redraws if
// asked, then offers the input in turn to the menu buttons, the keys, the overview map, scrolling
// and a click on the map; the first that takes it ends the pass. Clicks and keys choose the build
// hex, and commands then act on that hex through the build rules, which check the zone and move
// the points. Handlers draw little themselves: they set redraw, and the next pass shows the new
// map and the points left.
constexpr int kBackdropFrame = 12;

struct BuildScreenRec {
    int side = 0;
    int x = -1, y = -1;      // the build hex, -1 until chosen
    bool trenchMode = false; // clicks set the start and end points of trench lines
    // Start of the trench line being laid; -1 means the next click in trench mode sets it.
    int startX = -1, startY = -1;
    bool redraw = true;
    bool done = false;
};

// One command button: id is the case RunBuildCommand runs, and the ids start at 2 because
// RunBuildPass ignores 0 and 1.
struct BuildButtonRec {
    int id;
    int x, y;
    bool pzbut; // a pzbut.shp button, else newbut.shp
    int frame;
    int key;
    const char* tip;
};

const BuildButtonRec kBuildButtons[] = {
    {2, 4, 20, true, 144, 'a', "Add a Minefield at the Cursor Location\n"},
    {3, 36, 20, true, 148, 's', "Subtract a Minefield from the Cursor Location\n"},
    {6, 68, 20, false, 300, '+', "Zoom the Map\n"},
    {4, 4, 50, true, 152, 'd', "Add Dragon's Teeth to the Cursor Location\n"},
    {5, 36, 50, true, 156, 'x', "Subtract Dragon's Teeth from the Cursor Location\n"},
    {7, 68, 50, false, 305, '-', "Unzoom the Map\n"},
    {9, 4, 80, true, 160, 't', "Add a fire trench - set start & end points"},
    {10, 36, 80, true, 164, 'y', "Remove any fire trench from hex"},
    {11, 4, 110, true, 168, 'w', "Add barbed wire to hex"},
    {12, 36, 110, true, 172, 'r', "Remove any barbed wire from hex"},
    {8, 36, 140, false, 440, 'q', "Quit the Build Menu\n"},
};

// Points below zero are shown as 0, because the unsigned cast would print -1 as 4294967295.
void PrintBuildStatus(const BuildScreenRec& b) {
    ClearMessagePanel();
    gTextColour = 13;
    PrintTextAt(20, 4, "%s",
                b.trenchMode ? "Laying Trenches - select start & end points" : "MOVE CURSOR TO BUILD HEX");
    PrintTextAt(20, 14, "Build Points %u",
                static_cast<unsigned>(gMineBuy2[b.side] < 0 ? 0 : gMineBuy2[b.side]));
    gTextColour = 10;
}

void DrawBuildScreen(BuildScreenRec& b) {
    BeginMapPanelDrawing();
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    if (gScreenWidth == 640) DrawRegionBackdrop(PANE_RIGHT_PANEL, kBackdropFrame, 0);
    RedrawMapView(0, b.side);
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    gCurrentPane = PANE_RIGHT_PANEL;
    gTextBackground = -1;
    gTextColour = 10;
    gMinButtonWidth = 94;
    // The title is the label of the menu's bar, centred on it.
    gButtonStyle = ButtonStyleRec{1, 0, 1, 1, 0, 0, nullptr};
    OpenMenu(&gMenu, 4, 1, -1, "BUILD");
    gButtonStyle = ButtonStyleRec{};
    const bool ban = IsMineBanSignatory(gScenario.nation[b.side]);
    // The minefield button stays on the menu under the mine ban and only its tip changes;
    // AddMinefield itself does the refusing.
    for (const BuildButtonRec& r : kBuildButtons) {
        const uint8_t* shape = r.pzbut ? gPzbutShape : gCurrentShape;
        AddButtonWithKey(&gMenu, r.id, r.x, r.y, shape, r.frame, r.key, "%s", "");
        if (r.id == 2 && ban)
            SetTooltip(r.id, "%s", "You cannot lay mines as an Ottawa Treaty Signatory!");
        else
            SetTooltip(r.id, "%s", r.tip);
    }
    PrintBuildStatus(b);
    DrawOverviewMap(b.side, 0);
    // Both requests are cleared once the screen is drawn, otherwise each pass would draw it all
    // again.
    b.redraw = false;
    gRepaintRequest = 0;
    RefreshScreen();
}

// After a change of terrain the map is made whole again.
void FinishTerrainChange() {
    SyncBuildingHexes();
    NormaliseMapHexes();
    BuildTerrainEdges();
}

// Picks the tile of a line's end hex anew once the line is dug. A hex without a trench, as after a
// refused line, is left alone, and a negative pick keeps the tile it has.
void FitTrenchEnd(int x, int y) {
    if (!(BlockAt(x, y).flags & HEX_TRENCH)) return;
    int join = 0;
    const int16_t tile = PickTrenchTile(x, y, &join);
    if (tile >= 0) RiverAt(x, y) = tile;
}

void ShowMineBan() {
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(2, 2, "%s", "You cannot lay mines as an Ottawa Treaty Signatory!\n");
    // The message has to reach the screen before the delay starts; the redraw that follows the
    // command then clears the panel for the status lines.
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(3000);
    gTextColour = 10;
}

// Works in two stages: zoom, quit and trench mode need no hex and return from the first switch,
// while the rest need a chosen hex and end in a redraw even when the rules refuse them.
void RunBuildCommand(BuildScreenRec& b, int id) {
    const int side = b.side;
    const int x = b.x, y = b.y;
    BuildResult r = BUILD_REFUSED;
    switch (id) {
    case 6:
    case 7:
        StepMapZoom(id == 6 ? 1 : -1);
        b.redraw = true;
        return;
    case 8:
    case ID_ESCAPE:
        b.done = true;
        return;
    case 9:
        // The same button leaves trench mode again. Entering it needs a point left, or the editor,
        // and forgets an old start hex so that the first click sets a new one.
        if (b.trenchMode) {
            b.trenchMode = false;
        } else if (gMineBuy2[side] > 0 || gInEditor == 1) {
            b.trenchMode = true;
            b.startX = b.startY = -1;
        }
        b.redraw = true;
        return;
    default:
        break;
    }
    if (x < 0 || y < 0) return;
    switch (id) {
    case 2:
        r = AddMinefield(side, x, y);
        // The mine ban is the one refusal explained to the player; after the others the redraw
        // just shows unchanged points.
        if (r == BUILD_MINE_BAN) ShowMineBan();
        break;
    case 3:
        r = SubtractMinefield(side, x, y);
        break;
    case 4:
        r = AddDragonsTeeth(side, x, y);
        break;
    case 5:
        r = SubtractDragonsTeeth(side, x, y);
        break;
    case 10:
        b.trenchMode = false;
        r = RemoveTrench(side, x, y);
        // The terrain is rebuilt only when a trench was really filled in.
        if (r == BUILD_DONE) FinishTerrainChange();
        break;
    case 11:
        r = AddWire(side, x, y);
        break;
    case 12:
        r = RemoveWire(side, x, y);
        break;
    default:
        return;
    }
    KeepCursorInViewMargin();
    b.redraw = true;
}

// A left click (or Enter) on the cursor hex in trench mode.
void TrenchClick(BuildScreenRec& b) {
    const int x = gCursorX, y = gCursorY;
    // The first click only marks the start. With clicks on (10,12) and (14,12) the second digs the
    // line and sets the start back to -1, so a third click begins another line.
    if (b.startX < 0) {
        b.startX = x;
        b.startY = y;
    } else if (x == b.startX && y == b.startY) {
        // A second click on the start hex digs that single hex and ends trench mode.
        DigTrenchHexAt(b.side, x, y);
        b.trenchMode = false;
        b.startX = b.startY = -1;
    } else {
        const BuildResult r = DigTrenchLineTo(b.side, b.startX, b.startY, x, y);
        // Both ends are fitted even after BUILD_REFUSED, since a line that could not be finished
        // may have left dug hexes behind.
        FitTrenchEnd(b.startX, b.startY);
        FitTrenchEnd(x, y);
        FinishTerrainChange();
        // Trench mode stays on after a finished line and ends after any other result.
        if (r != BUILD_DONE) b.trenchMode = false;
        b.startX = b.startY = -1;
    }
    b.x = x;
    b.y = y;
    b.redraw = true;
}

void ChooseBuildHex(BuildScreenRec& b) {
    RedrawMapView(1, b.side);
    // A cursor hex outside the map border is not taken, and the build hex chosen before stays.
    if (IsInsideMapBorder(gCursorX, gCursorY)) {
        b.x = gCursorX;
        b.y = gCursorY;
    }
    const int unit = gUnitUnderCursor;
    if (unit > 0 && IsUnitInUse(unit)) {
        DrawUnitPanel(unit, 1);
        WaitMessageDelay();
    }
    b.redraw = true;
}

void HexClick(BuildScreenRec& b) {
    if (b.trenchMode)
        TrenchClick(b);
    else
        ChooseBuildHex(b);
}

// Keys 1, 3, 4, 6, 7, 9 step the cursor to a neighbour and build there; 2 and 8 only move it.
bool RunBuildKey(BuildScreenRec& b, int key) {
    static constexpr struct {
        int key, direction;
    } kSteps[] = {{'1', 2}, {'3', 1}, {'4', 3}, {'6', 0}, {'7', 4}, {'9', 5}};
    if (key == 13) {
        HexClick(b);
        return true;
    }
    for (const auto& s : kSteps)
        if (s.key == key) {
            // The hex stepped to becomes the build hex, but no points are spent until a command is
            // given.
            MoveCursorHex(s.direction, 1, 0, 1);
            b.x = gCursorX;
            b.y = gCursorY;
            b.redraw = true;
            return true;
        }
    if (key == '2' || key == '8') {
        const int y = gCursorY + (key == '2' ? 1 : -1);
        // A step past the top or bottom row is dropped: from row 0, '8' gives -1 and the cursor
        // stays. The build hex does not follow here; Enter or a click chooses it.
        if (y >= 0 && y < gMaxY) gCursorY = static_cast<int16_t>(y);
        KeepCursorInViewMargin();
        b.redraw = true;
        return true;
    }
    return false;
}

void RunBuildPass(BuildScreenRec& b) {
    PumpMessages();
    SleepMs(5);
    if (b.redraw || gRepaintRequest) DrawBuildScreen(b);
    const int id = PollMenus(1);
    ShowHoverHelp(15, 1);
    if (id > 1) {
        RunBuildCommand(b, id);
        // The click that pressed a button is dropped, so that a later pass does not take it for a
        // click on the map as well.
        ClearClicks();
        return;
    }
    if (gKey > 0) {
        int key = gKey & 0xFF;
        // Capitals are folded to small letters, 'A' (65) to 'a' (97), and the key is used up
        // before it is tried.
        if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
        gKey = 0;
        if (RunBuildKey(b, key)) return;
    }
    if (ClickOverviewMap(b.side, 1)) {
        ClearClicks();
        b.redraw = true;
        return;
    }
    if (ScrollMapView()) {
        ClearClicks();
        DrawOverviewMap(b.side, 1);
        RedrawMapView(1, b.side);
        return;
    }
    // Reset before the pick, so that ChooseBuildHex does not show a unit left over from an earlier
    // click.
    gUnitUnderCursor = -1;
    if (PickHexOnLeftClick()) HexClick(b);
    PresentFrame();
}

} // namespace

void RunBuildMenu() {
    if (!IsSide(gOrdersSide)) return;
    BuildScreenRec b;
    b.side = gOrdersSide;
    // Must come before the first pass: refunds for filled trenches are meant only for those dug
    // during this visit to the screen.
    ForgetDugTrenches();
    ClearActiveMenus();
    ClearTooltips();
    while (!b.done)
        RunBuildPass(b);
    ClearClicks();
    CloseMenu(&gMenu);
    ClearActiveMenus();
}
