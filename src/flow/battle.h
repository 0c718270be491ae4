// Services of the battle flow and map display called by the shell: the battle driver, map view,
// help screens and promotions, with the map-view words they share.
#pragma once
#include <cstdint>
#include "flow/battledriver.h"
#include "ui/fullscreen.h"
#include "ui/helpscreens.h"
#include "flow/promotions.h"

extern int16_t gCursorX, gCursorY; // the cursor hex
extern uint8_t gShowUnitLabels;
extern uint8_t gOverviewDisabled; // 1 until the program reset: no overview map is drawn
extern uint8_t gShowMapText;
extern int16_t gOverviewX, gOverviewY;

void ResetMapView();
void PrecacheTerrainShapes();
