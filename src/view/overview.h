// The overview map: a 100 x 80 part of the map at one pixel per hex in the overview box (pane 7),
// with the objectives, the outline of the main view and the units the viewing side knows of.
#pragma once
#include <cstdint>

enum { OVERVIEW_COLUMNS = 100, OVERVIEW_ROWS = 80, OVERVIEW_REGION = 6 };

extern int16_t gOverviewX, gOverviewY; // map hex of the box's top-left pixel
extern uint8_t gOverviewDisabled;      // 1 until the program reset: nothing is drawn

// Colour of the hex's pixel on the overview map.
int OverviewHexColour(int x, int y);
void DrawOverviewMap(int side, int present);
// A left click into the box centres the main view on the clicked hex; true when it was in the box.
bool ClickOverviewMap(int side, int setCursor);
