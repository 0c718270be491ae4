// Map input and scrolling: turns mouse and arrow-key input into the cursor hex, the picked unit
// and view moves, and keeps a hex in view after the program moved something there.
#include "view/mapinput.h"

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "ui/pauses.h"
#include "ui/clicksound.h"
#include "data/orderstate.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/input.h"
#include "ui/screen.h"

int16_t gUnitUnderCursor = -1;
// No hit has a negative column, so the first click after the start counts as a new pick.
PickRec gLastPick = {-1, -1, -1};

namespace {

// Is the point (percent of the column step below the cell top) within the unit's stack slice?
bool IsInStackSlice(const LocRec& loc, int percent) {
    // A count of 0 is treated as 1 to avoid dividing by zero. Each slice ends where the next
    // begins: with 3 units, index 0 holds 0 to 32, index 1 holds 33 to 65 and index 2 holds 66 to
    // 99. A percent below 0 or from 100 up falls in no slice.
    const int n = loc.stackCount > 0 ? loc.stackCount : 1;
    const int k = loc.stackIndex;
    return k * 100 / n <= percent && percent < (k * 100 + 100) / n;
}

// The first unit on the hex whose stack slice holds the percent and that the chooser accepts.
template <class Accept> int FindUnitInSlice(int x, int y, int percent, Accept accept) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!gUnit[u].inUse) continue;
        const LocRec& loc = gLoc[u];
        if (loc.x != x || loc.y != y || !accept(u)) continue;
        if (IsInStackSlice(loc, percent)) return u;
    }
    return -1;
}

bool IsPickableByOrdersSide(int u) {
    return gLoc[u].hidden == 0 || gLoc[u].side == gOrdersSide;
}

// Shared part of both clicks: hit test, cursor hex, click sound and the repeat test. Returns 0
// for no hit, 1 for a hit that repeats the last pick, 2 for a new pick.
int PickHex(int* x, int* y, int* percent) {
    if (!ScreenToHex(PaneAt(PANE_MAP), gMouseX, gMouseY, x, y, percent)) return 0;
    gCursorX = (int16_t)*x;
    gCursorY = (int16_t)*y;
    PlayClickSound();
    // A repeat leaves gUnitUnderCursor as it is, so clicking the same spot again does not undo a
    // selection made since. A new pick clears it, and the caller then looks for a unit.
    if (gLastPick.x == *x && gLastPick.y == *y && gLastPick.percent == *percent) return 1;
    gLastPick = {(int16_t)*x, (int16_t)*y, (int16_t)*percent};
    gUnitUnderCursor = -1;
    return 2;
}

// The margins narrow the accepted range. With gViewX 10, 11 columns and margins 1 and 2, columns
// 11 to 18 count as inside.
bool IsInsideView(int x, int y, int marginLow, int marginHigh) {
    return gViewX + marginLow <= x && x < gViewX + gViewCols - marginHigh && gViewY + marginLow <= y &&
           y < gViewY + gViewRows - marginHigh;
}

// The shifts of the keep-in-view routines for a hex inside the view.
void ShiftViewTowards(int x, int y) {
    // The hex must already be inside the view, as the offsets lose their sign here. With 11
    // columns, offset 0 or 1 moves the origin back by 2 and offset 10 moves it forward by 2; the
    // clamp then keeps it at the map's limits.
    const int a = AbsInt(gViewX - x), b = AbsInt(gViewY - y);
    if (a < 2) gViewX = (int16_t)(gViewX - 2);
    if (b < 2) gViewY = (int16_t)(gViewY - 2);
    if (a > gViewCols - 2) gViewX = (int16_t)(gViewX + 2);
    if (b > gViewRows - 2) gViewY = (int16_t)(gViewY + 2);
    ClampViewOrigin();
}

// centreSide is used only when the view is recentred; a mere shift is repainted for gViewSide.
void KeepInViewWithMargin(int x, int y, int centreSide) {
    if (IsInsideView(x, y, 1, 2)) {
        ShiftViewTowards(x, y);
        RedrawMapView(1, gViewSide);
    } else {
        CentreViewOnHex(x, y, 1, centreSide);
    }
}

} // namespace

// Dividing by the steps gives only a rough cell, since it ignores the row stagger and the slanted
// edges, so the nearest centre among the 5 x 5 cells around it decides. At level 4 with an even
// gViewY, pane point (130, 100) starts at cell (2, 2), whose centre is (130, 114), and yields 12 *
// 100 / 52 = 23 percent. The percent can pass 100 near a hex's lower tip, because hexes there are
// taller than the column step.
bool ScreenToHex(const PaneRec* pane, int x, int y, int* hexX, int* hexY, int* percent) {
    if (pane == nullptr || x < pane->x1 || x > pane->x2 || y < pane->y1 || y > pane->y2) return false;
    const int rx = x - pane->x1, ry = y - pane->y1;
    const int w = CellColumnStep(), h = w / 2;
    const int c = rx / w, r = ry / CellRowStep();
    int best = -1, bestX = -1, bestY = -1, bestTop = 0;
    for (int dx = c - 2; dx <= c + 2; ++dx) {
        for (int dy = r - 2; dy <= r + 2; ++dy) {
            int hx, hy, px = 0, py = 0;
            GetCellPosition(dx, dy, &hx, &hy, &px, &py);
            // The pixel position is not set for a hex off the map, so it must be skipped before
            // measuring. A point just beyond the map's edge therefore still finds the nearest hex
            // on the map.
            if (hx == -1) continue;
            const int d = PointDistance(rx, ry, px + h, py + h);
            if (best < 0 || d < best) {
                best = d;
                bestX = hx;
                bestY = hy;
                bestTop = py;
            }
        }
    }
    if (best < 0) {
        *hexX = -1;
        *hexY = -1;
        *percent = 0;
        return false;
    }
    *hexX = bestX;
    *hexY = bestY;
    *percent = (ry - bestTop) * 100 / w;
    return true;
}

int FindPickableUnitAt(int x, int y, int percent) {
    return FindUnitInSlice(x, y, percent, IsPickableByOrdersSide);
}

int PickHexOnLeftClick() {
    if (!gLeftButton) return 0;
    int result = 0;
    int x = -1, y = -1, percent = 0;
    const int hit = PickHex(&x, &y, &percent);
    if (hit != 0) result = 1;
    if (hit == 2) {
        const int u = FindPickableUnitAt(x, y, percent);
        if (u >= 0 && !IsShiftHeld()) gUnitUnderCursor = (int16_t)u;
    }
    // Fallback when no slice matched, for example at a percent above 100, or when a repeated click
    // finds nothing selected: the first visible unit on the hex is taken, whatever its slice. With
    // Shift held the click moves the cursor hex but selects no unit.
    if (hit != 0 && gUnitUnderCursor < 0 && !IsShiftHeld() && IsStoreHex(x, y) && UnitsInHexAt(x, y) > 0 &&
        !IsOffMapHex(x, y)) {
        const int count = UnitLoopCount();
        for (int u = 0; u < count; ++u) {
            if (!gUnit[u].inUse || gLoc[u].x != x || gLoc[u].y != y || !IsPickableByOrdersSide(u)) continue;
            gUnitUnderCursor = (int16_t)u;
            break;
        }
    }
    ClearClicks();
    return result;
}

// Unlike the left click, this ignores Shift and has no fallback: a new pick whose percent matches
// no acceptable unit leaves gUnitUnderCursor at -1.
int PickHexOnRightClick(int side) {
    if (!gRightButton) return 0;
    int result = 0;
    int x = -1, y = -1, percent = 0;
    const int hit = PickHex(&x, &y, &percent);
    if (hit != 0) result = 1;
    if (hit == 2) {
        const int u = FindUnitInSlice(x, y, percent, [side](int v) {
            return side < 0 || gLoc[v].hidden == 0 || gUnit[v].side == side;
        });
        if (u >= 0) gUnitUnderCursor = (int16_t)u;
    }
    ClearClicks();
    return result;
}

bool ScrollView(int dx, int dy) {
    const int16_t oldX = gViewX, oldY = gViewY;
    gViewX = (int16_t)(gViewX + dx);
    gViewY = (int16_t)(gViewY + dy);
    ClampViewOrigin();
    const bool moved = gViewX != oldX || gViewY != oldY;
    if (moved) {
        // The size test keeps the clamp's upper limit above zero; on a map no larger than the
        // overview box, the box has nowhere to scroll.
        if (dy != 0 && gMaxY > OVERVIEW_ROWS)
            gOverviewY = (int16_t)ClampInt(gOverviewY + dy, 0, gMaxY - OVERVIEW_ROWS);
        if (dx != 0 && gMaxX > OVERVIEW_COLUMNS)
            gOverviewX = (int16_t)ClampInt(gOverviewX + dx, 0, gMaxX - OVERVIEW_COLUMNS);
    }
    // Paces repeated scrolling; the wait also happens when the view was already at its limit.
    DelayMs(gScrollSpeed > 0 ? (uint32_t)gScrollSpeed : 0);
    return moved;
}

bool ScrollMapView() {
    gArrowKeysToMap = 1;
    if (gArrowKeys[ARROW_RIGHT] > 0 || gArrowKeys[ARROW_LEFT] > 0 || gArrowKeys[ARROW_UP] > 0 ||
        gArrowKeys[ARROW_DOWN] > 0) {
        // Setting the same level again refreshes the scroll step and the view size from the pane,
        // which the clamp in ScrollView depends on.
        SetZoomLevel(gZoom);
        bool moved = false;
        const int step = gScrollStep;
        if (gArrowKeys[ARROW_UP] > 0)
            moved = ScrollView(0, -step);
        else if (gArrowKeys[ARROW_DOWN] > 0)
            moved = ScrollView(0, step);
        else if (gArrowKeys[ARROW_LEFT] > 0)
            moved = ScrollView(-step, 0);
        else
            moved = ScrollView(step, 0);
        // All four counts are dropped, including those not acted on: with Up and Left both
        // pressed, only the upward step is made.
        for (int& k : gArrowKeys)
            k = 0;
        return moved;
    }
    // A pointer not yet over the window is at no edge: the view stays until the mouse is moved.
    if (!gMouseInWindow) return false;
    const RegionRec& box = gRegion[OVERVIEW_REGION];
    // The pointer may be near a screen edge while it is in the overview box, so the box is exempt
    // from edge scrolling.
    if (gMouseX >= box.x1 && gMouseX < box.x2 && gMouseY >= box.y1 && gMouseY < box.y2) return false;
    SetZoomLevel(gZoom);
    bool moved = false;
    if (gMouseX <= gScrollSensitivity) moved = ScrollView(-gScrollStep, 0);
    if (gMouseX >= gScreenWidth - gScrollSensitivity) moved = ScrollView(gScrollStep, 0);
    // Vertical scrolling gets its turn only if the sideways step changed nothing. In the top left
    // corner the view first runs left, and once gViewX is 0 it runs up.
    if (!moved) {
        if (gMouseY <= gScrollSensitivity)
            moved = ScrollView(0, -gScrollStep);
        else if (gMouseY >= gScreenHeight - gScrollSensitivity)
            moved = ScrollView(0, gScrollStep);
    }
    return moved;
}

bool ClampHexToMap(int* x, int* y) {
    const int ox = *x, oy = *y;
    *x = ClampInt(*x, 0, gMaxX - 1);
    *y = ClampInt(*y, 0, gMaxY - 1);
    return *x != ox || *y != oy;
}

// A step may leave the map, so the result is clamped before it is stored. redraw takes precedence
// over recentre; with both 0 the cursor moves without any repaint.
void MoveCursorHex(int direction, int redraw, int recentre, int distance) {
    int x = gCursorX, y = gCursorY;
    StepHex(direction, distance, x, y);
    ClampHexToMap(&x, &y);
    gCursorX = (int16_t)x;
    gCursorY = (int16_t)y;
    if (redraw)
        RedrawMapView(1, gOrdersSide);
    else if (recentre)
        CentreViewOnHex(gCursorX, gCursorY, 1, gViewSide);
}

// With no margins, a cursor anywhere among the whole cells in view only nudges the origin;
// recentring is left for a cursor outside them.
void KeepCursorInView() {
    if (IsInsideView(gCursorX, gCursorY, 0, 0)) {
        ShiftViewTowards(gCursorX, gCursorY);
        RedrawMapView(1, gViewSide);
    } else {
        CentreViewOnHex(gCursorX, gCursorY, 1, gViewSide);
    }
}

void KeepCursorInViewMargin() {
    KeepInViewWithMargin(gCursorX, gCursorY, gViewSide);
}

void KeepHexInView(int x, int y) {
    KeepInViewWithMargin(x, y, gOrdersSide);
}
