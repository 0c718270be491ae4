// Map input services used by the screen toolkit (stand-in until the map view is built: same
// name and arguments; no map is drawn yet, so no point of the screen is over a hex).
#pragma once
#include "platform/gfx.h"

// The hex under (x, y) of the pane and the point's height within the cell in percent; true
// when a hex was hit.
bool ScreenToHex(const PaneRec* pane, int x, int y, int* hexX, int* hexY, int* percent);
