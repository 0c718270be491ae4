// Stand-in for the tactical map view until it is built: the view state, the cell table and
// the hex-to-pixel rule; the redraw only records the view origin, as the real one does.
#include "battle/mapview.h"

#include "battle/recorder.h"
#include "data/gamestate.h"
#include "ui/screen.h"

int16_t gViewX = 0, gViewY = 0;
int16_t gViewCols = 12, gViewRows = 10;
int16_t gZoom = 4;
int32_t gSpriteScale = 65536;
int16_t gViewSide = 0;
uint8_t gSpriteWork[4096];
uint8_t gCellTable[6][24] = {
    {11, 3, 11, 7, 11, 7, 6, 10, 5, 10, 0, 7, 0, 7, 0, 3, 0, 3, 5, 0, 6, 0, 11, 3},
    {23, 5, 23, 18, 23, 18, 12, 23, 11, 23, 0, 18, 0, 18, 0, 5, 0, 5, 11, 0, 12, 0, 23, 5},
    {35, 8, 35, 27, 35, 27, 18, 35, 17, 35, 0, 27, 0, 27, 0, 8, 0, 8, 17, 0, 18, 0, 35, 8},
    {47, 11, 47, 36, 47, 36, 24, 47, 23, 47, 0, 36, 0, 36, 0, 11, 0, 11, 23, 0, 24, 0, 47, 11},
    {52, 13, 52, 44, 52, 44, 26, 56, 26, 56, 0, 44, 0, 44, 0, 13, 0, 13, 26, 0, 26, 0, 52, 13},
    {78, 20, 78, 66, 78, 66, 39, 84, 39, 84, 0, 66, 0, 66, 0, 20, 0, 20, 39, 0, 39, 0, 78, 20},
};

void HexToScreen(int dx, int dy, int* px, int* py) {
    const uint8_t* row = gCellTable[gZoom >= 0 && gZoom < 6 ? gZoom : 4];
    const int r = (dy + gViewY) % 2;
    if (px != nullptr) *px = dx * row[0] + row[6] * r;
    if (py != nullptr) *py = dy * row[3];
}

void RedrawMapView(int present, int) {
    RecordEvent(EVENT_VIEW_ORIGIN);
    if (present) PresentFrame();
}

void CentreViewOnHex(int x, int y, int present, int side) {
    gViewX = static_cast<int16_t>(x - gViewCols / 2);
    gViewY = static_cast<int16_t>(y - gViewRows / 2);
    RedrawMapView(present, side);
}
