// The cover hook: every call that puts pixels in a window says which window and box it painted,
// clipped to the pane, and whether the box is painted whole, in part with its pixels given (a plain
// frame) or in part with none given (sparse).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ilbm.h"
#include "platform/shapefile.h"
#include "platform_gfx/gfx_fixture.h"

namespace {

// The hook is a plain function without a context argument, so its reports have to be collected in
// a variable outside the test.
std::vector<GfxCover> gReports;

// Stores a copy, so a report can be read after the drawing call has returned.
void Keep(const GfxCover& c) {
    gReports.push_back(c);
}

// Writes a report as text so that one comparison covers all its fields. The box is the clipped
// one, while left and top are where the whole frame would start: "2 (10,5)-(13,7) frame 0 at 8,4"
// is a frame cut off at the left and top.
std::string Describe(const GfxCover& c) {
    return std::to_string(c.kind) + " (" + std::to_string(c.x1) + "," + std::to_string(c.y1) + ")-(" +
           std::to_string(c.x2) + "," + std::to_string(c.y2) + ")" + (c.sparse ? " sparse" : "") +
           (c.shape != nullptr ? " frame " + std::to_string(c.frame) + " at " + std::to_string(c.left) + "," +
                                     std::to_string(c.top)
                               : "");
}

// A 6 x 4 frame, opaque but for its corners.
std::vector<uint8_t> BuildFrame() {
    uint8_t pixels[24];
    for (int i = 0; i < 24; ++i)
        pixels[i] = uint8_t(1 + i % 5);
    // Indexes 0, 5, 18 and 23 are the corners of 4 rows of 6. They get 15, the value the frame
    // names as transparent, which the pattern of 1 to 5 never produces.
    pixels[0] = pixels[5] = pixels[18] = pixels[23] = 15;
    // The 3, 2 is the frame's anchor. DrawShape at (4,6) ignores it and starts at window (14,11),
    // but the transformed draw at (10,10) starts at (17,13), 3 left of and 2 above window (20,15).
    const ShapeFrameImage frame = {6, 4, 3, 2, pixels, nullptr, 15};
    std::vector<uint8_t> file;
    EXPECT_EQ(BuildShapeFile(&frame, 1, file), 0);
    return file;
}

// Arguments are pane coordinates and reports are window coordinates, so (10,5) is added. The
// ellipse at (10,10) with radii 4 and 3 has its centre at (20,15) and reports (16,12)-(24,18).
// Straight lines fill their box, while a slanting one leaves gaps and is sparse.
TEST(GfxCover, EveryDrawThatPutsPixelsReportsTheBoxItPainted) {
    GfxCanvas canvas(60, 40, 10, 5, 50, 35); // pane (10,5)-(49,34)
    GfxCanvas source(60, 40, 0, 0, 60, 40);
    const std::vector<uint8_t> shape = BuildFrame();
    std::vector<uint8_t> picture;
    const std::vector<uint8_t> picturePixels(8 * 3, 7);
    uint8_t palette[768] = {};
    ASSERT_EQ(BuildPictureFile(picturePixels.data(), 8, 3, palette, PICTURE_PBM, 0, picture), 0);
    GfxTarget target;
    // The target must be resolved before the spans are compiled, because they are built for its
    // stride and are drawn on that same target.
    ASSERT_EQ(ResolvePaneTarget(canvas.pane, &target), 0);
    ShapeSpan spans[16];
    const int spanCount = CompileShapeFrame(shape.data(), 0, target.stride, spans, 16);
    ASSERT_GT(spanCount, 0);
    const PaneRec* pane = canvas.pane;
    const std::string frameAt = " frame 0 at ";
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::string report; // "" for none
    } const cases[] = {
        {"fill", [&] { FillPane(pane, 3); }, "0 (10,5)-(49,34)"},
        {"copy", [&] { CopyPane(source.pane, 0, 0, pane, 30, 20); }, "1 (40,25)-(49,34)"},
        {"straight line, clipped", [&] { DrawLine(pane, -5, 2, 10, 2, 4); }, "4 (10,7)-(20,7)"},
        {"line down", [&] { DrawLine(pane, 3, 1, 3, 6, 4); }, "4 (13,6)-(13,11)"},
        {"slanting line", [&] { DrawLine(pane, 0, 0, 5, 3, 4); }, "4 (10,5)-(15,8) sparse"},
        {"ellipse", [&] { DrawEllipse(pane, 10, 10, 4, 3, 4); }, "4 (16,12)-(24,18) sparse"},
        {"pixel", [&] { WritePixel(pane, 2, 3, 4); }, "4 (12,8)-(12,8)"},
        {"pixel outside the pane", [&] { WritePixel(pane, -1, 3, 4); }, ""},
        {"plain frame", [&] { DrawShape(pane, shape.data(), 0, 4, 6); },
         "2 (14,11)-(19,14)" + frameAt + "14,11"},
        {"plain frame, clipped", [&] { DrawShape(pane, shape.data(), 0, -2, -1); },
         "2 (10,5)-(13,7)" + frameAt + "8,4"},
        {"translated frame", [&] { DrawShapeTranslated(pane, shape.data(), 0, 4, 6); },
         "2 (14,11)-(19,14)" + frameAt + "14,11"},
        {"frame on a target", [&] { DrawShapeOnTarget(target, shape.data(), 0, 4, 6, nullptr); },
         "2 (14,11)-(19,14) sparse"},
        {"compiled spans", [&] { DrawShapeSpans(target, shape.data(), spans, spanCount, 4, 6, nullptr); },
         "2 (14,11)-(19,14) sparse"},
        {"turned frame",
         [&] { DrawShapeTransformed(pane, shape.data(), 0, 10, 10, nullptr, 0, 65536, 65536, 0); },
         "2 (17,13)-(23,17) sparse"},
        {"picture", [&] { DrawPicture(pane, picture.data()); }, "3 (10,5)-(17,7)"},
    };
    // Set only now, when the sample data is ready, so that the reports come from the cases alone.
    gGfxCoverHook = Keep;
    for (const Case& c : cases) {
        gReports.clear();
        c.draw();
        std::string got;
        // Reports are joined with "; ", so a call that reports twice fails the comparison just as
        // one that reports nothing does.
        for (const GfxCover& r : gReports) {
            EXPECT_EQ(r.window, canvas.window) << c.what;
            got += (got.empty() ? "" : "; ") + Describe(r);
        }
        EXPECT_EQ(got, c.report) << c.what;
    }
    // The hook is global. Left in place, it would go on collecting reports from the tests that run
    // later.
    gGfxCoverHook = nullptr;
}

} // namespace
