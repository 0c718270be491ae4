// Map input and scrolling: the hex and unit under a click, scrolling the view by arrow keys and
// screen edges, moving the cursor hex, and keeping a hex in view after the program moved it.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

struct PickRec {
    int16_t x, y, percent;
};

extern int16_t gUnitUnderCursor; // unit picked by the last click, -1 none
extern PickRec gLastPick;        // column, row and stack percent of the last click that picked

// The hex under (x, y) of the pane and the point's height within the cell in percent of the
// column step; true when a hex was hit. A point outside the pane leaves the outputs unchanged.
bool ScreenToHex(const PaneRec* pane, int x, int y, int* hexX, int* hexY, int* percent);
// The first unit on the hex, in slot order, whose share of the hex's stack holds the percent
// and that the side giving orders may see (not hidden, or its own); -1 none.
int FindPickableUnitAt(int x, int y, int percent);
int PickHexOnLeftClick();          // 1 when the left button hit a hex
int PickHexOnRightClick(int side); // the same for the right button; side < 0 accepts any unit
bool ScrollMapView();              // one scroll step by arrow keys or screen edge; true when moved
bool ScrollView(int dx, int dy);   // moves the origin (clamped); true when it changed
void MoveCursorHex(int direction, int redraw, int recentre, int distance);
bool ClampHexToMap(int* x, int* y); // true when changed
void KeepCursorInView();
void KeepCursorInViewMargin();
void KeepHexInView(int x, int y);
