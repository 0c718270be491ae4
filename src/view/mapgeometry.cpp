// Map view geometry: the view state, the cell table of the six zoom levels, and the conversions
// between view cells, map hexes and pixels of the map pane.
#include "view/mapview.h"
#include "data/battlestate.h"

#include <cstring>

#include "data/gamestate.h"
#include "data/terraintypes.h"
#include "ui/screen.h"

int16_t gViewCols, gViewRows;
int16_t gZoom = ZOOM_DEFAULT;
int16_t gScrollStep = 2;
int32_t gSpriteScale = 65536;
int16_t gCursorX = 1, gCursorY = 1;
int16_t gCursorTile;
uint8_t gCursorHidden;

// Rows overlap: at level 4 a hex is 52 pixels wide and 56 high, but rows lie only 44 apart. The
// metric functions read single bytes of these segments, so changing an outline also changes the
// cell steps, hit testing and view size.
const uint8_t gCellTable[ZOOM_LEVELS][CELL_ROW_BYTES] = {
    {11, 3, 11, 7, 11, 7, 6, 10, 5, 10, 0, 7, 0, 7, 0, 3, 0, 3, 5, 0, 6, 0, 11, 3},
    {23, 5, 23, 18, 23, 18, 12, 23, 11, 23, 0, 18, 0, 18, 0, 5, 0, 5, 11, 0, 12, 0, 23, 5},
    {35, 8, 35, 27, 35, 27, 18, 35, 17, 35, 0, 27, 0, 27, 0, 8, 0, 8, 17, 0, 18, 0, 35, 8},
    {47, 11, 47, 36, 47, 36, 24, 47, 23, 47, 0, 36, 0, 36, 0, 11, 0, 11, 23, 0, 24, 0, 47, 11},
    {52, 13, 52, 44, 52, 44, 26, 56, 26, 56, 0, 44, 0, 44, 0, 13, 0, 13, 26, 0, 26, 0, 52, 13},
    {78, 20, 78, 66, 78, 66, 39, 84, 39, 84, 0, 66, 0, 66, 0, 20, 0, 20, 39, 0, 39, 0, 78, 20},
};

namespace {

struct ZoomRec {
    int32_t spriteScale;
    int16_t scrollStep;
};
constexpr ZoomRec kZoom[ZOOM_LEVELS] = {{15000, 16}, {30000, 8}, {45000, 4},
                                        {60000, 2},  {65536, 2}, {98304, 2}};

} // namespace

void SetZoomLevel(int level) {
    if (level < 0 || level >= ZOOM_LEVELS) level = ZOOM_DEFAULT;
    gZoom = (int16_t)level;
    gSpriteScale = kZoom[level].spriteScale;
    gScrollStep = kZoom[level].scrollStep;
    // Must come last: the view size is computed from cell metrics looked up through gZoom.
    SetViewSizeFromPane(PANE_MAP);
}

void SetViewSizeFromPane(int pane) {
    if (pane < 0 || pane >= PANE_COUNT) return;
    const PaneRectRec& r = gPaneRect[pane];
    ComputeViewSize(r.x2 - r.x1, r.y2 - r.y1);
}

// Room for the odd-row shift and the slanted part of a hex is taken off before dividing. At level
// 4 a 640 x 480 pane gives (640 - 26) / 52 = 11 columns and (480 - 13) / 44 = 10 rows.
void ComputeViewSize(int width, int height) {
    gViewRows = (int16_t)((height - CellByte(1)) / CellRowStep());
    gViewCols = (int16_t)((width - CellByte(8)) / CellByte(4));
}

void ViewCellToHex(int dx, int dy, int* x, int* y) {
    const int hx = dx + gViewX, hy = dy + gViewY;
    // Taken as unsigned 16-bit values, negative hexes lie beyond the map too.
    if ((uint16_t)hx >= (uint32_t)gMaxX || (uint16_t)hy >= (uint32_t)gMaxY || gMaxX > MAP_STORE_X ||
        gMaxY > MAP_STORE_Y) {
        *x = -1;
        *y = -1;
        return;
    }
    *x = hx;
    *y = hy;
}

void HexToScreen(int dx, int dy, int* px, int* py) {
    // Parity is taken from the map row, not the view row, so hexes keep their stagger when the
    // view scrolls by an odd number of rows.
    const int r = (dy + gViewY) % 2; // signed: -1 for an odd negative row
    *px = dx * CellColumnStep() + CellOddRowShift() * r;
    *py = dy * CellRowStep();
}

int GetCellPosition(int dx, int dy, int* x, int* y, int* px, int* py) {
    ViewCellToHex(dx, dy, x, y);
    if (*x != -1) HexToScreen(dx, dy, px, py);
    return 1;
}

void HexCentreToScreen(int dx, int dy, int* px, int* py) {
    HexToScreen(dx, dy, px, py);
    *px += CellCentreX();
    *py += CellCentreY();
}

// The upper limit is applied after the lower one, so a map smaller than the view gets a negative
// origin: 10 columns with 11 in view give -2. ViewCellToHex reports the cells before the map as
// -1.
void ClampViewOrigin() {
    if (gViewX < 0) gViewX = 0;
    if (gViewX + gViewCols >= gMaxX) gViewX = (int16_t)(gMaxX - gViewCols - 1);
    if (gViewY < 0) gViewY = 0;
    if (gViewY + gViewRows >= gMaxY) gViewY = (int16_t)(gMaxY - gViewRows - 1);
}

void DrawHexOutline(int px, int py) {
    const PaneRec* pane = PaneAt(PANE_MAP);
    if (pane == nullptr) return;
    for (int s = 0; s < 6; ++s) {
        const int k = s * 4;
        DrawLine(pane, px + CellByte(k), py + CellByte(k + 1), px + CellByte(k + 2), py + CellByte(k + 3), 0);
    }
}

void ResetMapView() {
    gViewX = 0;
    gViewY = 0;
    SetZoomLevel(-1);
    // Bytes of 0xFF make signed coordinates read -1, which DrawOverviewUnits skips as not on the
    // map.
    std::memset(gLoc, 0xFF, sizeof gLoc);
    gCursorX = 1;
    gCursorY = 1;
    gCursorHidden = 0;
    gCursorTile = (int16_t)(TerrainType(0).page * 250 + 1);
}
