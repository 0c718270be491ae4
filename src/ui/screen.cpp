// Screen layout for a 640 x 480 design stretched by the extra width and height of larger
// screens; everything is drawn into the drawing window and copied to the screen window once
// per presented frame.
#include "ui/screen.h"

#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "ui/text.h"

// Settles the screen size, divides it into regions and keeps the panes made from them.
// LayOutScreen computes the size and fills gRegion, and CreateScreenWindows then builds the
// windows and panes from those values; SetScreenMode runs both in that order before it sets the
// display mode. Refreshing goes through RefreshScreenForPane, which pumps messages, calls the
// update hook and presents the frame. gPane, gPaneRect and gPaneBounds describe the same panes,
// and SetScreenRegion changes all three together, so pane pointers taken before such a call go
// stale.
int gExtraWidth = 160, gExtraHeight = 120;
int gRequestedWidth = 640, gRequestedHeight = 480;
RegionRec gRegion[REGION_COUNT];
PaneRec* gPane[PANE_COUNT];
PaneRectRec gPaneRect[PANE_COUNT];
PaneRec gPaneBounds[PANE_COUNT];
GfxWindow gDrawWindow, gScreenWindow, gMiniMapWindow;
PaneRec* gDrawPane;
PaneRec* gScreenPane;
PaneRec* gMiniMapPane;
uint8_t gDisplayOn = 1;
ScreenUpdateHook gScreenUpdateHook;

namespace {

// The regions of a screen a pixels wider and c taller than 640 x 480.
void ComputeRegions(RegionRec* region, int a, int c) {
    // Edges that follow the right or bottom of the screen carry a or c. With 160 and 120, region 0
    // runs from 0,18 to 694,558, and region 1 keeps its width of 106 at 694 to 800.
    region[0] = {0, 18, a + 534, c + 438};
    region[1] = {a + 534, 0, a + 640, c + 480};
    region[2] = {a + 300, 18, a + 532, c + 438};
    region[3] = {0, c + 438, a + 534, c + 480};
    region[4] = {1, 2, a + 534, 16};
    region[5] = {0, 0, a + 640, c + 480};
    region[6] = {a + 538, c + 399, a + 638, c + 479};
}

PaneRectRec ToPaneRect(const RegionRec& r, int dx = 0, int dy = 0) {
    return {(int16_t)(r.x1 + dx), (int16_t)(r.y1 + dy), (int16_t)(r.x2 + dx), (int16_t)(r.y2 + dy)};
}

PaneRec* SetRegionPane(int k, const PaneRectRec& r) {
    return SetScreenRegion(k, r.x1, r.y1, r.x2, r.y2);
}

PaneRec* CreateRegionPane(const RegionRec& r) {
    return CreatePane(gDrawWindow, r.x1, r.y1, r.x2, r.y2);
}

} // namespace

PaneRec* PaneAt(int k) {
    return k >= 0 && k < PANE_COUNT ? gPane[k] : nullptr;
}

PaneRec* LayOutScreen() {
    gScreenWidth = gRequestedWidth;
    gScreenHeight = gRequestedHeight;
    SetScreenSizes(&gScreenWidth, &gScreenHeight, &gExtraWidth, &gExtraHeight);
    // Big screen mode overrides the size just chosen with the desktop's and derives the extra size
    // from it again.
    if (gBigScreenMode > 0) {
        gRequestedWidth = gScreenWidth = gDesktopWidth;
        gRequestedHeight = gScreenHeight = gDesktopHeight;
        if (!gFullScreen && gDesktopWidth == 1366) gScreenWidth = 1360;
        gExtraWidth = gScreenWidth - 640;
        gExtraHeight = gScreenHeight - 480;
    }
    // A window may not be larger than the work area; a metric that was never taken (0) limits nothing.
    if (!gFullScreen) {
        // The extra width shrinks by as much as the screen. In big screen mode with a desktop and
        // work area 1920 wide and a frame of 8, the width becomes 1904 and the extra width falls
        // from 1280 to 1264, which is still the width less 640.
        if (gWorkAreaWidth > 0 && gScreenWidth >= gWorkAreaWidth) {
            gScreenWidth = gWorkAreaWidth - 2 * gFrameWidth;
            gExtraWidth -= gRequestedWidth - gScreenWidth;
        }
        if (gWorkAreaHeight > 0 && gScreenHeight >= gWorkAreaHeight) {
            gScreenHeight = gWorkAreaHeight;
            gExtraHeight -= gRequestedHeight - gScreenHeight;
        }
    }
    ComputeRegions(gRegion, gExtraWidth, gExtraHeight);
    for (int k = 0; k <= 5; ++k)
        gPaneRect[k] = ToPaneRect(gRegion[k]);
    // Region 6 belongs to pane 7, because pane 6 is a fixed 64 x 480 pane outside the region
    // layout.
    gPaneRect[7] = ToPaneRect(gRegion[6]);
    // Pane 0 gets only its rectangle here; its pane is made by CreateScreenWindows, which also
    // remakes the others in the new window.
    for (int k = 5; k >= 1; --k)
        SetRegionPane(k, gPaneRect[k]);
    return SetRegionPane(7, gPaneRect[7]);
}

// Panes are destroyed before the windows they were created in. Each handle is cleared afterwards,
// so a repeated call finds nothing to do.
void FreeScreenWindows() {
    for (int k = 0; k < PANE_COUNT; ++k) {
        if (gPane[k] != nullptr) DestroyPane(gPane[k]);
        gPane[k] = nullptr;
    }
    PaneRec** panes[] = {&gMiniMapPane, &gDrawPane, &gScreenPane};
    for (PaneRec** p : panes) {
        if (*p != nullptr) DestroyPane(*p);
        *p = nullptr;
    }
    GfxWindow* windows[] = {&gMiniMapWindow, &gDrawWindow, &gScreenWindow};
    for (GfxWindow* w : windows) {
        if (*w != 0) DestroyGfxWindow(*w);
        *w = 0;
    }
}

// Takes its sizes from gScreenWidth, gScreenHeight and gRegion, so LayOutScreen must have run.
// Panes from 8 up are null afterwards until SetScreenRegion creates them.
void CreateScreenWindows() {
    FreeScreenWindows();
    gDrawWindow = CreateGfxWindow(gScreenWidth, gScreenHeight);
    gDrawPane = CreatePane(gDrawWindow, 0, 0, gScreenWidth, gScreenHeight);
    AssignWindowBuffer(gDrawWindow);
    FillPane(gDrawPane, 0); // the library's fill takes the low byte of 0x40000000
    gScreenWindow = CreateGfxWindow(gScreenWidth, gScreenHeight);
    gScreenPane = CreatePane(gScreenWindow, 0, 0, gScreenWidth, gScreenHeight);
    gMiniMapWindow = CreateGfxWindow(gScreenWidth, gScreenHeight);
    gMiniMapPane = CreatePane(gMiniMapWindow, 0, 0, 160, 200);
    for (int k = 0; k <= 5; ++k)
        gPane[k] = CreateRegionPane(gRegion[k]);
    gPane[6] = CreatePane(gDrawWindow, 0, 0, 64, 480);
    gPane[7] = CreateRegionPane(gRegion[6]);
}

void SetScreenMode(int fullScreen) {
    gFullScreen = (uint8_t)(fullScreen ? 1 : 0);
    LayOutScreen();
    CreateScreenWindows();
    SetDisplayMode(gScreenWidth, gScreenHeight, 8, gFullScreen ? 0 : 1, 1);
}

// Takes exclusive right and bottom edges but stores the bounds inclusive, so x2 = 640 is kept
// there as 639. The old pane is destroyed, and its pointer must not be used again. An index
// outside the table changes nothing and gives null.
PaneRec* SetScreenRegion(int k, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (k < 0 || k >= PANE_COUNT) return nullptr;
    gPaneRect[k] = {x1, y1, x2, y2};
    gPaneBounds[k].x1 = x1;
    gPaneBounds[k].y1 = y1;
    gPaneBounds[k].x2 = x2 - 1;
    gPaneBounds[k].y2 = y2 - 1;
    if (gPane[k] != nullptr) DestroyPane(gPane[k]);
    gPane[k] = CreatePane(gDrawWindow, x1, y1, x2, y2);
    return gPane[k];
}

int PresentFrame() {
    // Before the windows exist there is nothing to show; the result is 0 either way and says
    // nothing about success.
    if (gScreenWindow == 0 || gDrawPane == nullptr || gScreenPane == nullptr) return 0;
    LockGfxWindow(gScreenWindow, 1);
    CopyPane(gDrawPane, 0, 0, gScreenPane, 0, 0);
    UnlockGfxWindow(gScreenWindow, 1);
    PresentWindow(gScreenWindow);
    return 0;
}

int RefreshScreenForPane(int k) {
    PumpMessages();
    // The hook runs before the frame is shown. With gDisplayOn at 0 it is skipped, but the frame
    // is still presented.
    if (gDisplayOn && gScreenUpdateHook != nullptr) gScreenUpdateHook(k);
    return PresentFrame();
}

int RefreshScreen() {
    return RefreshScreenForPane(gCurrentPane);
}

void RefreshPaneFive() {
    RefreshScreenForPane(PANE_SCREEN);
}

void ClearScreen(int colour) {
    if (gDrawPane != nullptr) FillPane(gDrawPane, colour);
}

void DrawBackground(int colour) {
    ClearScreen(colour);
    long size = 0;
    uint8_t* shape = LoadGraphicsFile("Background.shp", &size);
    if (shape == nullptr) return;
    if (CheckShapeFile(shape, (size_t)size) == 0 && ShapeFrameCount(shape) > 0) {
        // The width sits in the high 16 bits and the height in the low: 0x00400020 is 64 wide and
        // 32 high.
        uint32_t wh = ShapeFrameSize(shape, 0);
        int w = (int)(wh >> 16), h = (int)(wh & 0xFFFF);
        // A zero width or height would keep the tiling loops from ever advancing.
        if (w > 0 && h > 0) {
            for (int x = 0; x < gScreenWidth; x += w)
                for (int y = 0; y <= gScreenHeight; y += h)
                    DrawShape(gDrawPane, shape, 0, x, y);
        }
    }
    FreeToArena(shape);
}

// Half the size beyond 640 x 480: a screen of 800 x 600 gives 80 and 60. Either pointer may be
// null.
void GetCentringOffsets(int* dx, int* dy) {
    if (dx != nullptr) *dx = (gScreenWidth - 640) / 2;
    if (dy != nullptr) *dy = (gScreenHeight - 480) / 2;
}

PaneRec* SetStandardRegions(int* dx, int* dy) {
    int ox = 0, oy = 0;
    GetCentringOffsets(&ox, &oy);
    if (dx != nullptr) *dx = ox;
    if (dy != nullptr) *dy = oy;
    // Shifts copies of the regions and leaves gRegion alone, so repeated calls do not add up. Pane
    // 0 is not moved.
    for (int k = 5; k >= 1; --k)
        SetRegionPane(k, ToPaneRect(gRegion[k], ox, oy));
    return SetRegionPane(7, ToPaneRect(gRegion[6], ox, oy));
}

PaneRec* SetCentredRegion(int k) {
    if (k < 0 || k >= REGION_COUNT) return nullptr;
    RegionRec layout[REGION_COUNT];
    // Works from a layout without extra size instead of gRegion. On a screen of 800 x 600, region
    // 1 lands at 614 to 720 across and 60 to 540 down.
    ComputeRegions(layout, 0, 0);
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    return SetRegionPane(k == 6 ? 7 : k, ToPaneRect(layout[k], dx, dy));
}

void ClearPaneRect(int k, int x1, int y1, int x2, int y2) {
    PaneRec* pane = PaneAt(k);
    if (pane == nullptr) return;
    if (gGfxCoverHook != nullptr) {
        // The hook wants window coordinates cut to the pane, while the arguments are relative to
        // the pane and inclusive: in a pane that starts at x = 100, columns 10 to 20 become 110 to
        // 120.
        const int left = x1 > 0 ? pane->x1 + x1 : pane->x1, top = y1 > 0 ? pane->y1 + y1 : pane->y1;
        const int right = pane->x1 + x2 < pane->x2 ? pane->x1 + x2 : pane->x2;
        const int bottom = pane->y1 + y2 < pane->y2 ? pane->y1 + y2 : pane->y2;
        if (left <= right && top <= bottom)
            gGfxCoverHook({GFX_COVER_FILL, pane->window, left, top, right, bottom, nullptr, 0, 0, 0, false});
    }
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (ReadPixel(pane, x, y) > 0) WritePixel(pane, x, y, 0);
}

int FindPaneIndex(const PaneRec* pane) {
    if (pane == nullptr) return -1;
    // Only panes 0 to 9 are searched, so popup panes give -1 and their text and fills stay out of
    // the recording.
    for (int k = 0; k < 10; ++k)
        if (gPane[k] == pane) return k;
    return -1;
}

void DrawRegionBackdrop(int k, int frame, int refresh) {
    DrawShapeFrame(PaneAt(k), gActionMenuShape, frame, 0, 0);
    if (refresh) RefreshScreenForPane(k);
}

ScreenUpdateHook SetScreenUpdateHook(ScreenUpdateHook hook) {
    ScreenUpdateHook previous = gScreenUpdateHook;
    gScreenUpdateHook = hook;
    return previous;
}
