// Map view geometry: zoom levels, view size, cell positions and the hit test as the inverse of
// the cell position at every zoom level, across the map and on large screens.
#include <gtest/gtest.h>

#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "mapviewfixture.h"
#include "ui/screen.h"

namespace {

using namespace mapview_test;

// Levels outside 0 to 5 fall back to level 4, as 7 and -1 show. Level 5 has one and a half times
// the scale of level 4, and the scroll step halves from 16 down to 2 and then stays there.
TEST_F(MapViewTest, ZoomLevelsSetScaleAndScrollStep) {
    const struct {
        int level, zoom;
        int32_t scale;
        int step;
    } cases[] = {{0, 0, 15000, 16}, {1, 1, 30000, 8}, {2, 2, 45000, 4}, {3, 3, 60000, 2},
                 {4, 4, 65536, 2},  {5, 5, 98304, 2}, {7, 4, 65536, 2}, {-1, 4, 65536, 2}};
    for (const auto& c : cases) {
        SetZoomLevel(c.level);
        EXPECT_EQ(gZoom, c.zoom) << c.level;
        EXPECT_EQ(gSpriteScale, c.scale) << c.level;
        EXPECT_EQ(gScrollStep, c.step) << c.level;
    }
}

TEST_F(MapViewTest, ViewSizeComesFromTheMapPane) {
    // 640 x 480: the map pane is 534 x 420.
    SetZoomLevel(4);
    // Half a cell is taken off first, which leaves room for the shifted odd rows, and the division
    // drops a cell that does not fit whole: 508 / 52 gives 9 columns.
    EXPECT_EQ(gViewCols, (534 - 26) / 52);
    EXPECT_EQ(gViewRows, (420 - 13) / 44);
    Layout(1920, 1080);
    SetZoomLevel(0);
    // The pane grows by as much as the screen does: 534 + 1280 = 1814 and 420 + 600 = 1020.
    EXPECT_EQ(gViewCols, (1814 - 5) / 11);
    EXPECT_EQ(gViewRows, (1020 - 3) / 7);
}

TEST_F(MapViewTest, AViewWiderThanTheMapIsDrawnAgainstTheRightEdge) {
    PrepareGround(20, 20);
    gZoom = 0;
    ComputeViewSize(640, 420);
    EXPECT_EQ(gViewCols, 57);
    gViewX = 5;
    ClampViewOrigin();
    // The origin goes negative, to -38, so view cell 38 holds map column 0 and the cells to its
    // left are off the map.
    EXPECT_EQ(gViewX, 20 - 57 - 1);
    int x = 0, y = 0;
    ASSERT_EQ(gViewY, 20 - gViewRows - 1);
    ViewCellToHex(37, -gViewY, &x, &y);
    EXPECT_EQ(x, -1);
    ViewCellToHex(38, -gViewY, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(MapViewTest, OffMapCellsGiveMinusOneAndLeaveThePixels) {
    gViewX = 0;
    gViewY = 0;
    // These are set once, before the loop, so the pixel values have to survive all four calls.
    // Callers must test x for -1 before they use the pixels.
    int x = 5, y = 5, px = 123, py = 456;
    for (auto cell : {Hex{-1, 0}, Hex{0, -1}, Hex{24, 0}, Hex{0, 20}}) {
        GetCellPosition(cell.x, cell.y, &x, &y, &px, &py);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        EXPECT_EQ(px, 123);
        EXPECT_EQ(py, 456);
    }
}

TEST_F(MapViewTest, OddRowsAreShiftedHalfACell) {
    SetZoomLevel(1);
    gViewX = 0;
    gViewY = 0;
    int px2, py2, px3, py3;
    HexToScreen(4, 2, &px2, &py2);
    HexToScreen(4, 3, &px3, &py3);
    EXPECT_EQ(px3 - px2, 12);
    EXPECT_EQ(py3 - py2, 18);
    // The shift follows the map row, not the view row: an odd origin row flips it.
    gViewY = 1;
    HexToScreen(4, 2, &px3, &py3);
    EXPECT_EQ(px3 - px2, 12);
    // Cell row 0 is now map row -1. For this negative odd row the shift goes to the left, giving
    // 92 - 12 = 80.
    gViewY = -1;
    HexToScreen(4, 0, &px3, &py3);
    EXPECT_EQ(px3, 4 * 23 - 12);
}

// Every on-map cell of the view, hit at its centre and a little off it, gives back its hex.
void ExpectHitTestInvertsCells(const char* what) {
    const PaneRec* pane = PaneAt(PANE_MAP);
    ASSERT_NE(pane, nullptr);
    int checked = 0;
    // The loops go one cell past the view on each side, because cells cut by the pane's edges can
    // be hit too.
    for (int dx = -1; dx <= gViewCols + 1; ++dx) {
        for (int dy = -1; dy <= gViewRows + 1; ++dy) {
            int x, y, px = 0, py = 0;
            GetCellPosition(dx, dy, &x, &y, &px, &py);
            if (x == -1) continue;
            int cx, cy;
            HexCentreToScreen(dx, dy, &cx, &cy);
            // Two pixels stay inside the cell even at zoom 0, where cells are 11 pixels apart
            // across and 7 down.
            for (auto off : {Hex{0, 0}, Hex{-2, 0}, Hex{2, 0}, Hex{0, -2}, Hex{0, 2}}) {
                const int sx = pane->x1 + cx + off.x, sy = pane->y1 + cy + off.y;
                // ScreenToHex refuses points outside the pane, so the parts of cut cells that lie
                // there are left out.
                if (sx < pane->x1 || sx > pane->x2 || sy < pane->y1 || sy > pane->y2) continue;
                int hx = -7, hy = -7, percent = -7;
                ASSERT_TRUE(ScreenToHex(pane, sx, sy, &hx, &hy, &percent))
                    << what << " cell " << dx << "," << dy;
                ASSERT_EQ(hx, x) << what << " zoom " << gZoom << " cell " << dx << "," << dy;
                ASSERT_EQ(hy, y) << what << " zoom " << gZoom << " cell " << dx << "," << dy;
                // The percentage is the depth below the cell's top measured against the column
                // step, not the row step: 13 pixels down with a step of 52 gives 25.
                EXPECT_EQ(percent, (cy + off.y - py) * 100 / CellColumnStep());
                ++checked;
            }
        }
    }
    // The loops skip cells and points, so without this count a view that shows no map at all would
    // pass.
    EXPECT_GT(checked, 0) << what;
}

TEST_F(MapViewTest, HitTestInvertsCellPositionsAtEveryZoomLevel) {
    struct Screen {
        int w, h;
    };
    for (Screen s : {Screen{640, 480}, Screen{1920, 1080}}) {
        Layout(s.w, s.h);
        PrepareGround(160, 200);
        for (int z = 0; z < ZOOM_LEVELS; ++z) {
            SetZoomLevel(z);
            // Top-left corner, an odd origin row in the middle, and the bottom-right corner.
            const Hex origins[] = {{0, 0}, {37, 51}, {1000, 1000}};
            for (Hex o : origins) {
                gViewX = (int16_t)o.x;
                gViewY = (int16_t)o.y;
                // The limits depend on the view size, so this has to follow SetZoomLevel. It also
                // brings the origin 1000, 1000 back to the bottom-right corner.
                ClampViewOrigin();
                ExpectHitTestInvertsCells(s.w == 640 ? "640x480" : "1920x1080");
            }
        }
    }
}

// Here the clamped origin is negative, which the larger map hardly tests: at zoom 0 the view has
// 164 columns, so it starts at 20 - 164 - 1 = -145.
TEST_F(MapViewTest, HitTestOnAMapSmallerThanTheView) {
    Layout(1920, 1080);
    PrepareGround(20, 20);
    for (int z = 0; z < ZOOM_LEVELS; ++z) {
        SetZoomLevel(z);
        gViewX = 0;
        gViewY = 0;
        ClampViewOrigin();
        ExpectHitTestInvertsCells("small map");
    }
}

// The two kinds of miss differ. A point outside the pane leaves the outputs as they were, while a
// point in the pane with no hex under it writes -1, -1 and 0, so a caller cannot count on its old
// values after a false result.
TEST_F(MapViewTest, HitTestOutsideThePaneChangesNothing) {
    const PaneRec* pane = PaneAt(PANE_MAP);
    int x = 3, y = 4, percent = 5;
    EXPECT_FALSE(ScreenToHex(pane, pane->x2 + 1, pane->y1 + 10, &x, &y, &percent));
    EXPECT_FALSE(ScreenToHex(pane, pane->x1 + 10, pane->y1 - 1, &x, &y, &percent));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(percent, 5);
    // Inside the pane but far from any cell of the map (the map sits at the right edge).
    PrepareGround(20, 20);
    SetZoomLevel(0);
    // With 48 columns in view the origin becomes 20 - 48 - 1 = -29, which leaves the pane's
    // top-left corner well away from the map.
    ClampViewOrigin();
    EXPECT_FALSE(ScreenToHex(pane, pane->x1 + 2, pane->y1 + 2, &x, &y, &percent));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(percent, 0);
}

TEST_F(MapViewTest, ResetMapViewStartsAtTheDefaultLevel) {
    // The fields are set to other values first, so that the checks cannot pass on what the fixture
    // left there.
    gViewX = 9;
    gZoom = 1;
    gCursorHidden = 1;
    ResetMapView();
    EXPECT_EQ(gViewX, 0);
    EXPECT_EQ(gViewY, 0);
    EXPECT_EQ(gZoom, 4);
    EXPECT_EQ(gCursorX, 1);
    EXPECT_EQ(gCursorY, 1);
    EXPECT_EQ(gCursorHidden, 0);
    // Units and objects are taken off the map as well, with -1 as the position. One low and one
    // high index show that the reset reaches far into the table.
    EXPECT_EQ((int)gLoc[5].x, -1);
    EXPECT_EQ((int)gLoc[31999].y, -1);
}

} // namespace
