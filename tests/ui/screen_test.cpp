// Screen layout: regions for the screen sizes, the work-area limit of a window, big-screen mode,
// centring, clearing part of a pane, pane lookup, presenting and the screen-update hook.
#include <gtest/gtest.h>

#include <vector>

#include "data/arena.h"
#include "ui/resources.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "support/toolkitfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace toolkit_test;

// The layout is driven by globals: a test sets the desktop, work area and mode, then calls
// Layout() and reads the resulting sizes, regions and panes.
class ScreenTest : public ToolkitTest {
  protected:
    // Puts the layout inputs back to neutral values, so that a big-screen or work-area test
    // doesn't change the layout of the tests after it.
    void TearDown() override {
        SetHeadlessDesktopSize(1920, 1080);
        gBigScreenMode = 0;
        gFullScreen = 0;
        gWorkAreaWidth = gWorkAreaHeight = gFrameWidth = 0;
        ToolkitTest::TearDown();
    }
    // The order matters: LayOutScreen works out the sizes from the request, and the windows are
    // then created to match them.
    void Layout(int width, int height) {
        gRequestedWidth = width;
        gRequestedHeight = height;
        LayOutScreen();
        CreateScreenWindows();
    }
};

TEST_F(ScreenTest, RegionsOfThe640By480Design) {
    Layout(640, 480);
    EXPECT_EQ(gExtraWidth, 0);
    EXPECT_EQ(gExtraHeight, 0);
    const RegionRec expected[REGION_COUNT] = {{0, 18, 534, 438},   {534, 0, 640, 480}, {300, 18, 532, 438},
                                              {0, 438, 534, 480},  {1, 2, 534, 16},    {0, 0, 640, 480},
                                              {538, 399, 638, 479}};
    for (int k = 0; k < REGION_COUNT; ++k) {
        EXPECT_EQ(gRegion[k].x1, expected[k].x1) << k;
        EXPECT_EQ(gRegion[k].y1, expected[k].y1) << k;
        EXPECT_EQ(gRegion[k].x2, expected[k].x2) << k;
        EXPECT_EQ(gRegion[k].y2, expected[k].y2) << k;
    }
    // Panes store the rectangle inclusive; pane 7 is region 6 and pane 6 the picture pane.
    EXPECT_EQ(gPane[1]->x1, 534);
    // The region's right edge of 640 is exclusive, so the pane's last column is 639.
    EXPECT_EQ(gPane[1]->x2, 639);
    EXPECT_EQ(gPane[7]->x1, 538);
    // Region 6 ends at 479, exclusive, so the last row of pane 7 is 478.
    EXPECT_EQ(gPane[7]->y2, 478);
    EXPECT_EQ(gPaneRect[7].x1, 538);
    EXPECT_EQ(gPane[6]->x2, 63);
    EXPECT_EQ(gPaneBounds[3].y2, 479);
}

// A window as wide as the work area or wider loses two frame widths: 1024 - 2 x 4 = 1016. The
// height is cut to the work area's 740. The extra sizes follow from the result: 1016 - 640 = 376
// and 740 - 480 = 260.
TEST_F(ScreenTest, AWindowIsKeptInsideTheWorkArea) {
    struct Case {
        int requestW, requestH, workW, workH, frame;
        uint8_t full;
        int width, height, extraW, extraH;
    };
    const Case cases[] = {
        {1024, 768, 1920, 1040, 4, 0, 1024, 768, 384, 288},
        {1024, 768, 1024, 740, 4, 0, 1016, 740, 376, 260}, // as wide as the work area: two frames narrower
        {1024, 768, 1024, 740, 4, 1, 1024, 768, 384, 288}, // full screen is not limited
        {640, 480, 0, 0, 4, 0, 640, 480, 0, 0},            // no metrics taken: no limit
    };
    for (const Case& c : cases) {
        // These inputs have to be in place before Layout(), which computes the size from them.
        gWorkAreaWidth = c.workW;
        gWorkAreaHeight = c.workH;
        gFrameWidth = c.frame;
        gFullScreen = c.full;
        Layout(c.requestW, c.requestH);
        EXPECT_EQ(gScreenWidth, c.width) << c.workW;
        EXPECT_EQ(gScreenHeight, c.height) << c.workW;
        EXPECT_EQ(gExtraWidth, c.extraW) << c.workW;
        EXPECT_EQ(gExtraHeight, c.extraH) << c.workW;
        EXPECT_EQ(gRegion[5].x2, 640 + c.extraW);
    }
}

// The desktop size replaces the requested 640 x 480. In a window the width 1366 is narrowed to
// 1360, while full screen keeps 1366; gRequestedWidth holds the full desktop width either way.
TEST_F(ScreenTest, BigScreenModeTakesTheDesktop) {
    struct Case {
        int desktopW, desktopH;
        uint8_t full;
        int width, requested;
    };
    const Case cases[] = {{1366, 768, 0, 1360, 1366}, {1366, 768, 1, 1366, 1366}, {1600, 900, 0, 1600, 1600}};
    for (const Case& c : cases) {
        SetHeadlessDesktopSize(c.desktopW, c.desktopH);
        gBigScreenMode = 2;
        gDesktopWidth = c.desktopW;
        gDesktopHeight = c.desktopH;
        gFullScreen = c.full;
        Layout(640, 480);
        EXPECT_EQ(gScreenWidth, c.width);
        EXPECT_EQ(gRequestedWidth, c.requested);
        EXPECT_EQ(gScreenHeight, c.desktopH);
        EXPECT_EQ(gExtraWidth, c.width - 640);
        EXPECT_EQ(gExtraHeight, c.desktopH - 480);
    }
}

// The 640 x 480 design is centred in the larger screen: (1024 - 640) / 2 = 192 and (768 - 480) / 2
// = 144. Both offsets are also handed back through the pointers.
TEST_F(ScreenTest, StandardRegionsAreCentredAndLeaveTheMapView) {
    Layout(1024, 768);
    // Remembered before the call, because the map pane has to keep its place while panes 1 to 5
    // and 7 move.
    const int mapX1 = gPane[0]->x1, mapY1 = gPane[0]->y1;
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    EXPECT_EQ(dx, 192);
    EXPECT_EQ(dy, 144);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(gPaneRect[k].x1, gRegion[k].x1 + 192) << k;
        // gPaneRect keeps the exclusive bottom edge of the region, so no 1 is subtracted here,
        // unlike in gPane.
        EXPECT_EQ(gPaneRect[k].y2, gRegion[k].y2 + 144) << k;
        EXPECT_EQ(gPane[k]->x1, gRegion[k].x1 + 192) << k;
    }
    EXPECT_EQ(gPaneRect[7].x1, gRegion[6].x1 + 192);
    EXPECT_EQ(gPane[0]->x1, mapX1);
    EXPECT_EQ(gPane[0]->y1, mapY1);
}

// Coordinates are relative to the pane. Both corners, (10, 10) and (20, 15), are cleared, while
// the pixels one step outside keep colour 5.
TEST_F(ScreenTest, ClearPaneRectZeroesTheInclusiveRectangle) {
    PaneRec* pane = PaneAt(PANE_MAP); // at (0, 18)
    FillPane(pane, 5);
    WritePixel(pane, 12, 12, 0);
    ClearPaneRect(PANE_MAP, 10, 10, 20, 15);
    EXPECT_EQ(ReadPixel(pane, 10, 10), 0);
    EXPECT_EQ(ReadPixel(pane, 20, 15), 0);
    EXPECT_EQ(ReadPixel(pane, 12, 12), 0);
    EXPECT_EQ(ReadPixel(pane, 9, 10), 5);
    EXPECT_EQ(ReadPixel(pane, 21, 15), 5);
    EXPECT_EQ(ReadPixel(pane, 20, 16), 5);
    ClearPaneRect(31, 0, 0, 5, 5); // no such pane: nothing happens
}

TEST_F(ScreenTest, FindPaneIndexKnowsOnlyTheFirstTenPanes) {
    EXPECT_EQ(FindPaneIndex(gPane[3]), 3);
    EXPECT_EQ(FindPaneIndex(gPane[0]), 0);
    EXPECT_EQ(FindPaneIndex(nullptr), -1);
    PaneRec* popup = SetScreenRegion(12, 10, 10, 50, 50);
    // Has to stop the test on null: FindPaneIndex(nullptr) also returns -1, so the next check
    // would pass for the wrong reason.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FindPaneIndex(popup), -1);
}

int gHookPane;
int gHookCalls;
// Records the last pane passed and the number of calls, so a test can tell a repeated call from a
// missing one.
void CountRefresh(int pane) {
    gHookPane = pane;
    ++gHookCalls;
}

TEST_F(ScreenTest, PresentingCopiesTheDrawingWindowAndCallsTheHookWhileTheDisplayIsOn) {
    WritePixel(gDrawPane, 100, 50, 42);
    gHookCalls = 0;
    SetScreenUpdateHook(CountRefresh);
    gCurrentPane = PANE_MESSAGE;
    RefreshScreen();
    EXPECT_EQ(gHookCalls, 1);
    EXPECT_EQ(gHookPane, PANE_MESSAGE);
    // The pixel index is row x width + column, here 50 x 640 + 100 = 32100.
    EXPECT_EQ(GfxWindowPixels(gScreenWindow)[50 * gScreenWidth + 100], 42);
    // The hook gets the pane given here and not gCurrentPane, which is still PANE_MESSAGE.
    RefreshScreenForPane(6);
    EXPECT_EQ(gHookPane, 6);
    gDisplayOn = 0;
    RefreshPaneFive();
    // Still 2: with the display off, the refresh above did not reach the hook.
    EXPECT_EQ(gHookCalls, 2);
    gDisplayOn = 1;
    // The hook is global and would otherwise go on counting refreshes in later tests.
    SetScreenUpdateHook(nullptr);
    int w = 0, h = 0;
    EXPECT_NE(LastFrameRgb(&w, &h), nullptr);
    EXPECT_EQ(w, 640);
}

TEST_F(ScreenTest, BackdropsAndBackgroundsComeFromShapes) {
    WriteFile("game data/graphics/Background.shp", MakeShapeFile(1, 100, 100, 60));
    DrawBackground(3);
    EXPECT_EQ(Pixel(0, 0), 60);
    // The shape is only 100 x 100, so colour 60 in the far corner shows that it is repeated over
    // the whole screen.
    EXPECT_EQ(Pixel(639, 479), 60);
    // With the shape file gone, DrawBackground falls back to filling the screen with the colour it
    // was given.
    std::remove("game data/graphics/Background.shp");
    DrawBackground(3);
    EXPECT_EQ(Pixel(639, 479), 3);
    const std::vector<uint8_t> file = MakeShapeFile(3, 20, 10, 50);
    gActionMenuShape = AllocFromArena(file.size());
    std::copy(file.begin(), file.end(), gActionMenuShape);
    DrawRegionBackdrop(PANE_RIGHT_PANEL, 2, 1);
    // Frame 2 of this shape file has colour 50 + 2. It covers 20 x 10 pixels from the region's
    // corner at (534, 0), so column 553 is its last and column 554 still shows the background's 3.
    EXPECT_EQ(Pixel(534, 0), 52);
    EXPECT_EQ(Pixel(553, 9), 52);
    EXPECT_EQ(Pixel(554, 0), 3);
    FreeToArena(gActionMenuShape);
    // Cleared after the memory is returned, so the global doesn't keep pointing into freed arena
    // space.
    gActionMenuShape = nullptr;
}

} // namespace
