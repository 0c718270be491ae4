// Windows, panes and the primitives: clipping against pane and window, with hostile arguments.
#include <climits>
#include <functional>
#include <vector>
#include "platform_gfx/gfx_fixture.h"

namespace {

// One drawing call to try. The name goes into the failure message, and draw receives the pane of a
// canvas made for that case alone.
struct ClipCase {
    const char* name;
    std::function<void(const PaneRec*)> draw;
};

// Only pixels outside the pane are judged here, not what appears inside. The pane is 8 wide, so x
// = 8 is the first column past it. The INT_MIN to INT_MAX cases matter because such a distance
// does not fit in an int, so clipping must not rely on a plain int difference.
TEST(GfxClipping, NoPrimitiveWritesOutsideItsPane) {
    const std::vector<ClipCase> cases = {
        {"fill", [](const PaneRec* p) { FillPane(p, 1); }},
        {"pixel left of pane", [](const PaneRec* p) { WritePixel(p, -1, 0, 1); }},
        {"pixel past right", [](const PaneRec* p) { WritePixel(p, 8, 0, 1); }},
        {"pixel huge", [](const PaneRec* p) { WritePixel(p, INT_MAX, INT_MIN, 1); }},
        {"horizontal line across", [](const PaneRec* p) { DrawLine(p, -100, 2, 100, 2, 1); }},
        {"vertical line across", [](const PaneRec* p) { DrawLine(p, 3, -100, 3, 100, 1); }},
        {"diagonal overshooting", [](const PaneRec* p) { DrawLine(p, -5, -5, 20, 20, 1); }},
        {"line extreme ends", [](const PaneRec* p) { DrawLine(p, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1); }},
        {"line extreme steep", [](const PaneRec* p) { DrawLine(p, 2, INT_MIN, 5, INT_MAX, 1); }},
        {"ellipse larger than pane", [](const PaneRec* p) { DrawEllipse(p, 4, 3, 9, 9, 1); }},
        {"ellipse huge radius", [](const PaneRec* p) { DrawEllipse(p, 0, 0, INT_MAX, INT_MIN, 1); }},
        {"ellipse at the radius limit", [](const PaneRec* p) { DrawEllipse(p, 4, 3, 32767, 32767, 1); }},
        {"ellipse flat and wide", [](const PaneRec* p) { DrawEllipse(p, 4, 3, 32767, 1, 1); }},
        {"ellipse degenerate", [](const PaneRec* p) { DrawEllipse(p, 4, 3, 0, 50, 1); }},
        {"ellipse far centre", [](const PaneRec* p) { DrawEllipse(p, INT_MAX, INT_MAX, 5, 5, 1); }},
        {"copy onto itself shifted", [](const PaneRec* p) { CopyPane(p, -3, -3, p, 2, 2); }},
        {"copy with extreme offsets",
         [](const PaneRec* p) { CopyPane(p, INT_MIN, INT_MAX, p, INT_MAX, INT_MIN); }},
    };
    for (const ClipCase& c : cases) {
        // Window 16 x 12, pane (4, 3) .. (11, 8) inclusive.
        GfxCanvas canvas(16, 12, 4, 3, 12, 9);
        c.draw(canvas.pane);
        EXPECT_EQ(canvas.StrayWrites(), 0) << c.name;
    }
}

TEST(GfxClipping, PaneReachingPastTheWindowClipsToTheWindow) {
    GfxCanvas canvas(8, 8, 0, 0, 8, 8);
    // The record is filled by hand to get bounds that reach past the window. Its origin is window
    // (-20,-20), so pane (20,20) is window (0,0).
    PaneRec wide{canvas.window, -20, -20, 1000, 1000};
    FillPane(&wide, 3);
    DrawLine(&wide, 0, 0, 2000, 0, 4); // window row -20: invisible
    // The centre is window (4,4). No window pixel is as much as 6 away from it, so an outline of
    // radius 10 passes wholly outside and the fill's 3 stays in the corners.
    DrawEllipse(&wide, 24, 24, 10, 10, 5);
    EXPECT_EQ(canvas.At(0, 0), 3);
    EXPECT_EQ(canvas.At(7, 7), 3);
    EXPECT_EQ(ReadPixel(&wide, 20, 20), 3); // window pixel (0, 0)
    EXPECT_EQ(ReadPixel(&wide, 0, 0), -1);  // inside the pane, outside the window
}

// Four kinds of unusable pane: null, a handle that is not open, right and bottom before left and
// top, and a negative handle. Each is tried as source and as target of a copy, since CopyPane has
// to check both.
TEST(GfxClipping, BadPanesAndWindowsDrawNothing) {
    GfxCanvas canvas(8, 8, 0, 0, 8, 8);
    PaneRec gone{canvas.window + 1, 0, 0, 7, 7};
    PaneRec inverted{canvas.window, 5, 5, 2, 2};
    PaneRec negativeHandle{-7, 0, 0, 7, 7};
    const PaneRec* bad[] = {nullptr, &gone, &inverted, &negativeHandle};
    for (const PaneRec* p : bad) {
        FillPane(p, 1);
        DrawLine(p, 0, 0, 7, 7, 1);
        WritePixel(p, 1, 1, 1);
        CopyPane(p, 0, 0, canvas.pane, 0, 0);
        CopyPane(canvas.pane, 0, 0, p, 0, 0);
        EXPECT_EQ(ReadPixel(p, 1, 1), -1);
    }
    EXPECT_EQ(canvas.StrayWrites(), 0);
    // The canvas pane covers its whole window and leaves no outside for StrayWrites to watch, so a
    // pixel inside is checked for the untouched value too.
    EXPECT_EQ(canvas.At(1, 1), kSentinel);
    EXPECT_EQ(GfxWindowPixels(0), nullptr);
    EXPECT_EQ(GfxWindowWidth(999999), 0);
    // 0 is the answer for a window that could not be made, and no valid handle. The last size asks
    // for 2^40 pixels, a product that overflows 32 bits.
    EXPECT_EQ(CreateGfxWindow(0, 10), 0);
    EXPECT_EQ(CreateGfxWindow(-5, 10), 0);
    EXPECT_EQ(CreateGfxWindow(1 << 20, 1 << 20), 0);
    DestroyGfxWindow(-3);
    DestroyPane(nullptr);
    // This record lives on the stack, so freeing it would corrupt memory. DestroyPane has to
    // recognise the panes that CreatePane handed out.
    DestroyPane(&inverted); // not ours: ignored
}

// CreatePane takes right and bottom as the first column and row outside: 30 and 40 are stored as
// 29 and 39. Records written by hand must use the stored, inclusive form.
TEST(GfxClipping, CreatePaneStoresRightAndBottomInclusive) {
    GfxWindow w = CreateGfxWindow(64, 48);
    PaneRec* p = CreatePane(w, 10, 20, 30, 40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->window, w);
    EXPECT_EQ(p->x1, 10);
    EXPECT_EQ(p->y1, 20);
    EXPECT_EQ(p->x2, 29);
    EXPECT_EQ(p->y2, 39);
    DestroyPane(p);
    DestroyGfxWindow(w);
    PaneRec stale{w, 0, 0, 5, 5};
    FillPane(&stale, 1); // window gone: nothing, no crash
}

TEST(GfxPrimitives, LineIncludesBothEnds) {
    GfxCanvas canvas(10, 10, 0, 0, 10, 10);
    // The line falls 2 rows over 4 columns, half a row per step. On a tie it stays on the earlier
    // row: column 2 is at 1.5 and drawn in row 1, column 4 at 2.5 in row 2.
    DrawLine(canvas.pane, 1, 1, 5, 3, 2);
    EXPECT_EQ(canvas.PaneText(), "..........\n"
                                 ".22.......\n"
                                 "...22.....\n"
                                 ".....2....\n"
                                 "..........\n"
                                 "..........\n"
                                 "..........\n"
                                 "..........\n"
                                 "..........\n"
                                 "..........\n");
    DrawLine(canvas.pane, 7, 7, 7, 7, 3);
    EXPECT_EQ(canvas.At(7, 7), 3);
}

TEST(GfxPrimitives, EllipseOutlineIsSymmetricAndHollow) {
    GfxCanvas canvas(11, 11, 0, 0, 11, 11);
    DrawEllipse(canvas.pane, 5, 5, 4, 4, 1);
    std::string text = canvas.PaneText();
    EXPECT_EQ(canvas.At(5, 1), 1);
    EXPECT_EQ(canvas.At(5, 9), 1);
    EXPECT_EQ(canvas.At(1, 5), 1);
    EXPECT_EQ(canvas.At(9, 5), 1);
    EXPECT_EQ(canvas.At(5, 5), kSentinel);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            // Mirroring left to right and swapping x with y together produce all eight symmetries
            // of a circle, so these two checks are enough.
            EXPECT_EQ(canvas.At(x, y), canvas.At(10 - x, y)) << x << "," << y << "\n" << text;
            EXPECT_EQ(canvas.At(x, y), canvas.At(y, x)) << x << "," << y << "\n" << text;
        }
    // Every row between top and bottom has exactly two outline pixels at the outermost points.
    for (int y = 2; y <= 8; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < 11; ++x)
            if (canvas.At(x, y) == 1) last = x, first = first < 0 ? x : first;
        // Columns mirrored about 5 add up to 10. A row without outline would leave both at -1 and
        // fail with -2.
        EXPECT_EQ(first + last, 10) << y;
    }
}

TEST(GfxPrimitives, CopyBetweenPanesMovesTheRectangle) {
    GfxCanvas source(8, 8, 0, 0, 8, 8);
    // Each pixel holds y * 8 + x, a different value from 0 to 63, so a value read later tells
    // where it came from.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            WritePixel(source.pane, x, y, y * 8 + x);
    GfxCanvas target(8, 8, 2, 2, 6, 6);
    // Source (3,4) lands on target (1,0), so target (3,3) comes from source (5,7), value 61.
    // Column 0 lies left of the copy and stays untouched.
    CopyPane(source.pane, 3, 4, target.pane, 1, 0);
    EXPECT_EQ(target.StrayWrites(), 0);
    EXPECT_EQ(ReadPixel(target.pane, 0, 0), kSentinel);
    EXPECT_EQ(ReadPixel(target.pane, 1, 0), 4 * 8 + 3);
    EXPECT_EQ(ReadPixel(target.pane, 3, 3), 7 * 8 + 5);
    // Overlapping copy within one window keeps the source values.
    CopyPane(source.pane, 0, 0, source.pane, 1, 1);
    EXPECT_EQ(ReadPixel(source.pane, 1, 1), 0);
    // Copying in place from the top left would carry the 0 of (0,0) down the diagonal to here. The
    // expected 54 is the value (6,6) had before the copy.
    EXPECT_EQ(ReadPixel(source.pane, 7, 7), 6 * 8 + 6);
    // And the other way: up and to the left.
    CopyPane(source.pane, 1, 1, source.pane, 0, 0);
    EXPECT_EQ(ReadPixel(source.pane, 0, 0), 0);
    EXPECT_EQ(ReadPixel(source.pane, 6, 6), 6 * 8 + 6);
    // This direction needs the opposite order: working from the bottom right would overwrite
    // pixels before they are read. The value 19 is the one first written at (3,2).
    EXPECT_EQ(ReadPixel(source.pane, 3, 2), 2 * 8 + 3);
}

TEST(GfxPalette, EntriesAndDisplayMode) {
    const uint8_t rgb[3] = {10, 20, 30};
    SetPaletteEntry(200, rgb);
    // Indexes 256 and -1 lie just outside the 256 entries, and the null colour has nothing to
    // read. All three calls must be harmless.
    SetPaletteEntry(256, rgb);
    SetPaletteEntry(-1, rgb);
    SetPaletteEntry(5, nullptr);
    uint8_t back[3];
    GetPaletteEntry(200, back);
    EXPECT_EQ(back[2], 30);
    EXPECT_EQ(CurrentPalette()[200 * 3 + 1], 20);
    SetDisplayMode(800, 600, 8, 0, 1);
    EXPECT_EQ(DisplayWidth(), 800);
    EXPECT_EQ(DisplayHeight(), 600);
    EXPECT_EQ(DisplayWindowed(), 0);
    // The display mode is shared by the whole test program, so the test ends in a 640 x 480 window
    // and not in 800 x 600 full screen.
    SetDisplayMode(640, 480, 8, 1, 1);
}

} // namespace
