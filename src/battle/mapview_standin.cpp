// Stand-in for the map view until it is built: the view origin follows the centring, nothing is
// drawn, no click or scroll reaches the map.
#include "battle/mapview.h"
#include "battle/battle_standins.h"
#include "ui/screen.h"

int16_t gViewX = 0, gViewY = 0;
int16_t gZoom = 2;
uint8_t gShowSmoke = 1;
int16_t gUnitUnderCursor = -1;

void CentreViewOnHex(int x, int y, int present, int side) {
    gViewX = static_cast<int16_t>(x);
    gViewY = static_cast<int16_t>(y);
    RedrawMapView(present, side);
}
void RedrawMapView(int present, int) {
    if (present) PresentFrame();
}
void DrawOverviewMap(int, int) {}
bool ClickOverviewMap(int, int) {
    return false;
}
bool ScrollMapView() {
    return false;
}
int PickHexOnLeftClick() {
    return 0;
}
int PickHexOnRightClick(int) {
    return 0;
}
