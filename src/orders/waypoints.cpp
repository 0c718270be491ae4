// The way-point lines and the WAY-POINTS screen.
#include "orders/waypoints.h"

#include "data/battlestate.h"
#include "view/fireanimation.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/navigation.h"
#include "orders/unitpanel.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

// Lets the player lay a formation's way-points on the map and draws them as lines.
// RunWayPointsScreen sets up a WayScreen and loops until done, handing buttons, keys and clicks to
// helpers that change gWay or the cursor. DrawWayPoints redraws the lines and returns the index
// where the next way-point goes, so the helpers store its answer in s.n. IsValidWayPoint is the
// common test: pairs that fail it are neither drawn nor placed.
bool IsValidWayPoint(int x, int y) {
    // The outermost hexes are refused: with gMaxX at 100, x may be 1 to 98.
    return x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1;
}

bool GetWayPointStart(int formation, int* x, int* y) {
    if (!IsFormSlot(formation)) return false;
    int u = gForm[formation].firstUnit;
    if (!IsUnitSlot(u)) return false;
    if (IsUnitSlot(gUnit[u].carrier)) u = gUnit[u].carrier;
    *x = gLoc[u].x;
    *y = gLoc[u].y;
    return true;
}

namespace {

// The formation's line from its start through every valid way-point; the index after the last
// valid one (0 when none).
int DrawFormationLine(int f, int colour) {
    int lastX = 0, lastY = 0;
    // On failure the start stays unset, so the flag decides whether segments may be drawn.
    const bool start = GetWayPointStart(f, &lastX, &lastY);
    int count = 0;
    for (int k = 0; k <= WAY_LAST_PAIR; ++k) {
        const WayPoint& p = gWay[f].point[k];
        // Skipped pairs leave no gap in the line. With pairs 0 and 2 valid and 1 cleared, the line
        // runs start, 0, 2 and the answer is 3.
        if (!IsValidWayPoint(p.x, p.y)) continue;
        // Without a start hex no segment is drawn, yet the index is still counted, so callers
        // learn where the list ends.
        if (start) DrawHexLineInColour(lastX, lastY, p.x, p.y, colour);
        lastX = p.x;
        lastY = p.y;
        count = k + 1;
    }
    return count;
}

} // namespace

int DrawWayPoints(int x, int y, int formation) {
    CentreViewOnHex(x, y, 0, gViewSide);
    if (!IsFormSlot(formation)) return 0;
    const int side = gForm[formation].side;
    const int other = gScenario.climate == 1 ? 9 : 1;
    // The side's other formations go first, so the chosen one's line is drawn over theirs where
    // they cross.
    for (int f = 0; f < MAX_FORMS; ++f)
        if (f != formation && gForm[f].inUse && gForm[f].side == side) DrawFormationLine(f, other);
    int count = DrawFormationLine(formation, 14);
    // A full list would give WAY_LAST_PAIR + 1; the cap keeps the answer usable as an index into
    // point.
    if (count > WAY_LAST_PAIR) count = WAY_LAST_PAIR;
    gCurrentPane = PANE_MAP;
    RefreshScreen();
    return count;
}

namespace {

struct WayScreen {
    // Indexes gForm and gWay unchecked in most helpers, so it must be a valid slot before the
    // struct is made.
    int f;
    int n;            // the pair the next way-point goes into
    int lastX, lastY; // where the line to the cursor starts
    // Starts true so that the first pass paints the panel; handlers set it again and
    // DrawWayPointsScreen clears it.
    bool redraw;
    bool done;
};

void DrawWayPointsScreen(WayScreen& s) {
    LayOutScreen();
    SelectShapeFile("newbut.shp");
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    gTextBackground = 14;
    gCurrentPane = PANE_RIGHT_PANEL;
    gLeftMargin = 4;
    gMinButtonWidth = 94;
    gFixedPitch = 0;
    SelectFont(gTextFont);
    gTextColour = 1;
    OpenMenu(&gMenu, 4, 1, -1, "   WAY-POINTS");
    const uint8_t* shape = gCurrentShape;
    // The ids 2, 3, 9, 7 and 10 tie these buttons to the cases in RunWayPointButton and to the
    // texts in SetWayPointTooltips; change them together.
    AddButtonWithKey(&gMenu, 2, 4, 20, shape, 300, '+', "%s", "");
    AddButtonWithKey(&gMenu, 3, 36, 20, shape, 305, '-', "%s", "");
    AddButtonWithKey(&gMenu, 9, 68, 20, gPzbutShape, 40, 'c', "%s", "");
    AddButtonWithKey(&gMenu, 7, 4, 50, shape, 455, 'f', "%s", "");
    AddButtonWithKey(&gMenu, 10, 36, 50, shape, 440, 'q', "%s", "");
    DrawOverviewMap(gViewSide, 1);
    PresentFrame();
    ClearPane(PaneAt(PANE_MESSAGE), 0);
    gTextBackground = -1;
    DrawTurnHeader();
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 13;
    // s.n counts from 0 and the player from 1, so an empty list asks for way-point 1.
    PrintTextAt(14, 14, "MOVE CURSOR TO WAY-POINT %d", s.n + 1);
    PresentFrame();
    s.redraw = false;
}

void SetWayPointTooltips() {
    SetTooltip(2, "%s", "Zoom the Map\n");
    SetTooltip(3, "%s", "Unzoom the Map\n");
    SetTooltip(9, "%s", "Clear All Way-Points\n");
    SetTooltip(7, "%s", "Go to the Formation HQ Unit\n");
    SetTooltip(10, "%s", "Return to the HQ Menu\n");
}

// The way-point at the cursor, when the cursor is inside the map's border; the last pair is
// replaced once the list is full.
void PlaceWayPoint(WayScreen& s) {
    if (IsValidWayPoint(gCursorX, gCursorY)) {
        const int k = s.n < WAY_LAST_PAIR ? s.n : WAY_LAST_PAIR;
        gWay[s.f].point[k] = WayPoint{gCursorX, gCursorY};
        // The new pair must be stored first, because DrawWayPoints finds s.n by reading the list:
        // after filling pair 3 it answers 4.
        s.n = DrawWayPoints(gCursorX, gCursorY, s.f);
        s.lastX = gCursorX;
        s.lastY = gCursorY;
        s.redraw = true;
    }
    ClearClicks();
}

// The last point after the view moved to the start unit: the last valid way-point, else the start.
void SetLastPointAfterRecentre(WayScreen& s) {
    if (s.n > 0 && IsValidWayPoint(gWay[s.f].point[s.n - 1].x, gWay[s.f].point[s.n - 1].y)) {
        s.lastX = gWay[s.f].point[s.n - 1].x;
        s.lastY = gWay[s.f].point[s.n - 1].y;
    }
}

// Redraws the lines round the cursor, then adds the line from the last point on top when
// rubberBand is set. One-hex steps ask for that line; ten-hex jumps do not.
void CursorMoved(WayScreen& s, bool rubberBand) {
    s.n = DrawWayPoints(gCursorX, gCursorY, s.f);
    if (rubberBand) DrawHexLineInColour(s.lastX, s.lastY, gCursorX, gCursorY, 15);
    s.redraw = true;
}

void RunWayPointButton(WayScreen& s, int id) {
    switch (id) {
    case 2:
    case 3:
        // Zoom stays within 0 to 5, so a further step at either end leaves it as it is.
        SetZoomLevel(id == 2 ? (gZoom < 5 ? gZoom + 1 : 5) : (gZoom > 0 ? gZoom - 1 : 0));
        s.n = DrawWayPoints(gCursorX, gCursorY, s.f);
        CentreViewOnHex(gCursorX, gCursorY, 0, gViewSide);
        s.redraw = true;
        break;
    case 7:
        if (IsFormSlot(s.f) && IsUnitSlot(gForm[s.f].firstUnit)) CentreOnUnit(gForm[s.f].firstUnit);
        s.n = DrawWayPoints(gCursorX, gCursorY, s.f);
        SetLastPointAfterRecentre(s);
        s.redraw = true;
        break;
    case 9:
        // The pair -1, -1 fails IsValidWayPoint, which is how an entry is marked empty for
        // DrawFormationLine.
        for (WayPoint& p : gWay[s.f].point)
            p = WayPoint{-1, -1};
        if (IsUnitSlot(gForm[s.f].firstUnit)) CentreOnUnit(gForm[s.f].firstUnit);
        s.lastX = gCursorX;
        s.lastY = gCursorY;
        // Set by hand, since this case does not call DrawWayPoints to count the list again.
        s.n = 0;
        s.redraw = true;
        break;
    case 10:
    case ID_ESCAPE:
        s.done = true;
        break;
    default:
        break;
    }
}

void RunWayPointKey(WayScreen& s, int key) {
    // Number-pad directions: 1, 3, 4, 6, 7, 9 step the cursor one hex.
    const struct {
        int key, direction;
    } steps[] = {{'1', 2}, {'3', 1}, {'4', 3}, {'6', 0}, {'7', 4}, {'9', 5}};
    // A match returns at once, so the switch below handles just the remaining keys.
    for (const auto& st : steps)
        if (key == st.key) {
            MoveCursorHex(st.direction, 0, 0, 1);
            CursorMoved(s, true);
            return;
        }
    // Holds the cursor on the map: from x = 4, 'j' gives -6 and so 0. The cursor may rest on the
    // border hexes, though PlaceWayPoint refuses them.
    auto clampTo = [](int v, int top) { return (int16_t)(v < 0 ? 0 : (v > top ? top : v)); };
    switch (key) {
    case '2':
    case '8':
        gCursorY = clampTo(gCursorY + (key == '2' ? 1 : -1), gMaxY - 1);
        CursorMoved(s, true);
        break;
    case 'j':
    case 'k':
        gCursorX = clampTo(gCursorX + (key == 'k' ? 10 : -10), gMaxX - 1);
        CursorMoved(s, false);
        break;
    case 'i':
    case 'm':
        gCursorY = clampTo(gCursorY + (key == 'm' ? 10 : -10), gMaxY - 1);
        CursorMoved(s, false);
        break;
    case 13:
        PlaceWayPoint(s);
        break;
    case 27:
        s.done = true;
        break;
    default:
        break;
    }
}

} // namespace

// Each pass handles at most one button or key, then the mouse. Edits go straight into gWay, so
// leaving by Escape keeps the points placed so far.
void RunWayPointsScreen(int formation) {
    if (!IsFormSlot(formation)) return;
    WayScreen s{formation, 0, 0, 0, true, false};
    LayOutScreen();
    ClearScreen(0);
    ClearDarkHexes();
    CloseMenu(&gMenu);
    SetActiveMenu(&gMenu);
    if (gScreenWidth == 640) DrawRegionBackdrop(PANE_SCREEN, 0, 0);
    gTextBackground = -1;
    // GetWayPointStart writes nothing when it fails, so the cursor's hex serves as the start for a
    // formation without a usable first unit.
    int startX = gCursorX, startY = gCursorY;
    GetWayPointStart(formation, &startX, &startY);
    // This first draw is also what finds s.n; only then can the code below move the view on to an
    // existing way-point.
    s.n = DrawWayPoints(startX, startY, formation);
    s.lastX = startX;
    s.lastY = startY;
    if (s.n > 0 && IsValidWayPoint(gWay[formation].point[s.n - 1].x, gWay[formation].point[s.n - 1].y)) {
        s.lastX = gWay[formation].point[s.n - 1].x;
        s.lastY = gWay[formation].point[s.n - 1].y;
        DrawWayPoints(s.lastX, s.lastY, formation);
    }
    gCursorX = (int16_t)s.lastX;
    gCursorY = (int16_t)s.lastY;
    ClearTooltips();
    while (!s.done) {
        PumpMessages();
        SleepMs(5);
        if (s.redraw || gRepaintRequest) {
            // Cleared before drawing, so a request raised during the drawing is kept for the next
            // pass.
            gRepaintRequest = 0;
            DrawWayPointsScreen(s);
        }
        SetActiveMenu(&gMenu);
        const int id = PollMenus(1);
        SetWayPointTooltips();
        ShowHoverHelp(1, 1);
        bool acted = false;
        if (id > 1) {
            RunWayPointButton(s, id);
            acted = true;
        } else if (gKey > 0) {
            int key = gKey & 0xFF;
            gKey = 0;
            // Capitals are folded to small letters, so 'K' (75) acts as 'k' (107) in
            // RunWayPointKey.
            if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
            RunWayPointKey(s, key);
            acted = true;
        }
        // Leaves before the mouse is looked at, so a closing key or button cannot also place a
        // way-point.
        if (s.done) break;
        // The map is scrolled only in a pass without a button or key; the two click tests below
        // still run after one.
        if (!acted && ScrollMapView()) {
            // Puts the cursor in the middle of the view: a left edge of 10 with 20 columns gives
            // 20.
            gCursorX = (int16_t)(gViewX + gViewCols / 2);
            gCursorY = (int16_t)(gViewY + gViewRows / 2);
            s.n = DrawWayPoints(gCursorX, gCursorY, s.f);
            ClearClicks();
        } else if (ClickOverviewMap(gViewSide, 0)) {
            s.redraw = true;
            DrawOverviewMap(gViewSide, 1);
            s.n = DrawWayPoints(gCursorX, gCursorY, s.f);
        } else if (PickHexOnLeftClick()) {
            PlaceWayPoint(s);
        }
        PresentFrame();
    }
    CloseMenu(&gMenu);
    ClearClicks();
    ClearDarkHexes();
    gTextBackground = -1;
}
