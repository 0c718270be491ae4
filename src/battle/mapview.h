// The tactical map view as the recorder, replay and animations use it: the view origin and
// size, the zoom level's cell geometry and sprite scale, the side whose view is shown, and the
// redraw and centring of the map pane.
#pragma once
#include <cstdint>

extern int16_t gViewX, gViewY;       // map hex of the view cell (0, 0)
extern int16_t gViewCols, gViewRows; // whole cells that fit in the map pane
extern int16_t gZoom;                // 0..5
extern int32_t gSpriteScale;         // 16.16 fixed point
extern uint8_t gCellTable[6][24];    // per zoom: six cell edges (x1, y1, x2, y2)
extern int16_t gViewSide;            // the side whose view of the battle the map shows
extern uint8_t gSpriteWork[4096];    // work area of the scaled sprite drawing

// Pixel of the top-left corner of view cell (dx, dy) relative to the map pane.
void HexToScreen(int dx, int dy, int* px, int* py);
// Draws the map pane from the view origin; present = show the frame afterwards.
void RedrawMapView(int present, int side);
// Moves the view origin so that the hex is in the middle of the pane and redraws.
void CentreViewOnHex(int x, int y, int present, int side);
