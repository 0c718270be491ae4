// Map view geometry: the view state (origin, zoom, cells that fit, cursor), the hex cell table of
// the six zoom levels and the conversions between view cells, map hexes and map-pane pixels.
#pragma once
#include "data/battlestate.h"
#include <cstdint>

enum { ZOOM_LEVELS = 6, ZOOM_DEFAULT = 4, CELL_ROW_BYTES = 24 };

// gViewX, gViewY (data/battlestate.h): map hex of view cell (0, 0).
extern int16_t gViewCols, gViewRows; // whole cells that fit the map pane
extern int16_t gZoom;                // 0..5
extern int16_t gScrollStep;          // hexes per scroll step
extern int32_t gSpriteScale;         // 16.16 scale of unit and object sprites
extern int16_t gCursorX, gCursorY;   // the cursor hex
extern int16_t gCursorTile;          // tile number of the cursor graphic
extern uint8_t gCursorHidden;        // 1 = the cursor graphic is not drawn

// Six line segments (x1, y1, x2, y2) per zoom level: right edge, lower right, lower left, left
// edge, upper left, upper right, relative to the cell's top-left pixel.
extern const uint8_t gCellTable[ZOOM_LEVELS][CELL_ROW_BYTES];

// Metrics of the current zoom level, all taken from its cell row.
inline int CellByte(int k) {
    const int z = gZoom >= 0 && gZoom < ZOOM_LEVELS ? (int)gZoom : (int)ZOOM_DEFAULT;
    return gCellTable[z][k];
}
inline int CellColumnStep() {
    return CellByte(0);
}
inline int CellRowStep() {
    return CellByte(3);
}
inline int CellOddRowShift() {
    return CellByte(6);
}
inline int CellCentreX() {
    return (CellByte(0) + 1) / 2;
}
inline int CellCentreY() {
    return (CellByte(2) + 1) / 2;
}

inline int AbsInt(int v) {
    return v < 0 ? -v : v;
}
inline int ClampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

void SetZoomLevel(int level);       // 0..5, anything else level 4; then the view size of pane 0
void SetViewSizeFromPane(int pane); // from gPaneRect of the pane
void ComputeViewSize(int width, int height);
// The map hex of a view cell; both -1 when it is off the map.
void ViewCellToHex(int dx, int dy, int* x, int* y);
// Top-left pixel of a view cell relative to the map pane (no map test).
void HexToScreen(int dx, int dy, int* px, int* py);
// ViewCellToHex, and HexToScreen when the hex is on the map (pixels untouched otherwise); 1.
int GetCellPosition(int dx, int dy, int* x, int* y, int* px, int* py);
void HexCentreToScreen(int dx, int dy, int* px, int* py);
void ClampViewOrigin();
void DrawHexOutline(int px, int py); // the current level's six segments on the map pane, colour 0
void ResetMapView();                 // once at the program reset
