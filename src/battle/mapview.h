// The tactical map view: view origin, zoom, centring and redrawing, the overview map, scrolling
// and hex picking with the mouse.
#pragma once
#include <cstdint>

extern int16_t gViewX, gViewY; // view origin hex
extern int16_t gZoom;          // 0..5
extern uint8_t gShowSmoke;     // the smoke layer is drawn
extern int16_t gUnitUnderCursor;

void CentreViewOnHex(int x, int y, int present, int side);
void RedrawMapView(int present, int side);
void DrawOverviewMap(int side, int present);
// True when the click was inside the overview box (the view then moved there).
bool ClickOverviewMap(int side, int setCursor);
bool ScrollMapView();
int PickHexOnLeftClick();
int PickHexOnRightClick(int side);
