// Shape files: writer/checker round trip and frames drawn plain, translated, scaled, rotated and
// mirrored against expected pixels; corrupt files are refused.
#include <climits>
#include <cstring>
#include <vector>
#include "platform/shapefile.h"
#include "platform_gfx/gfx_fixture.h"

namespace {

// A 4 x 3 frame "a" with transparent corners marked by 15 (the colour key) and a black pixel 0:
//   . 1 2 .
//   3 0 4 5
//   . 6 7 .
const uint8_t kFramePixels[12] = {15, 1, 2, 15, 3, 0, 4, 5, 15, 6, 7, 15};

// Shared by most tests below. A failed build or check is recorded as a test failure, but the file
// is still returned.
std::vector<uint8_t> BuildSample() {
    const uint8_t solid[4] = {9, 9, 9, 9};
    // Each entry gives width, height, hot spot x and y, pixels, opacity mask and colour key. A key
    // of -1 means none, so the third frame is solid.
    ShapeFrameImage frames[3] = {
        {4, 3, 2, 1, kFramePixels, nullptr, 15},
        {0, 0, 0, 0, nullptr, nullptr, -1}, // filler
        {2, 2, 1, 1, solid, nullptr, -1},
    };
    std::vector<uint8_t> file;
    EXPECT_EQ(BuildShapeFile(frames, 3, file), 0);
    EXPECT_EQ(CheckShapeFile(file.data(), file.size()), 0);
    return file;
}

TEST(GfxShape, WriterRoundTripsCountSizeAndHotSpot) {
    std::vector<uint8_t> file = BuildSample();
    EXPECT_EQ(ShapeFrameCount(file.data()), 3);
    // Width sits in the high 16 bits and height in the low 16. An index outside 0 to 2 reports 0,
    // the same as the filler frame.
    EXPECT_EQ(ShapeFrameSize(file.data(), 0), (4u << 16) | 3u);
    EXPECT_EQ(ShapeFrameSize(file.data(), 1), 0u);
    EXPECT_EQ(ShapeFrameSize(file.data(), 3), 0u);
    EXPECT_EQ(ShapeFrameSize(file.data(), -1), 0u);
    EXPECT_EQ(ShapeFrameHotX(file.data(), 0), 2);
    EXPECT_EQ(ShapeFrameHotY(file.data(), 0), 1);
    // An opacity mask overrides the colour key.
    const uint8_t opaque[12] = {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
    // The mask opens rows 0 and 2 and closes row 1. The corners holding the key value 15 are
    // therefore drawn as 'f', while the middle row, which the key alone would have kept,
    // disappears.
    ShapeFrameImage masked{4, 3, 0, 0, kFramePixels, opaque, 15};
    std::vector<uint8_t> other;
    ASSERT_EQ(BuildShapeFile(&masked, 1, other), 0);
    GfxCanvas canvas(4, 3, 0, 0, 4, 3);
    DrawShape(canvas.pane, other.data(), 0, 0, 0);
    EXPECT_EQ(canvas.PaneText(), "f12f\n....\nf67f\n");
}

TEST(GfxShape, PlainDrawPutsTopLeftAtXYAndKeepsBlack) {
    std::vector<uint8_t> file = BuildSample();
    GfxCanvas canvas(8, 6, 0, 0, 8, 6);
    // Plain drawing ignores the hot spot: (2, 1) is where the frame's top-left corner goes. The 0
    // in the middle row must appear as '0', since black is a colour and not transparency.
    DrawShape(canvas.pane, file.data(), 0, 2, 1);
    EXPECT_EQ(canvas.PaneText(), "........\n"
                                 "...12...\n"
                                 "..3045..\n"
                                 "...67...\n"
                                 "........\n"
                                 "........\n");
    DrawShape(canvas.pane, file.data(), 1, 0, 0); // filler frame
    DrawShape(canvas.pane, file.data(), 3, 0, 0); // beyond the count
    DrawShape(canvas.pane, nullptr, 0, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), kSentinel);
}

TEST(GfxShape, PlainDrawClipsPerRowAndColumn) {
    std::vector<uint8_t> file = BuildSample();
    // Positions count from the pane's corner. At x = -2 only source columns 2 and 3 are left, so
    // the rows read "2.", "45" and "7.". At (2, -1) row 0 is cut and columns 0 and 1 land at the
    // right edge. With INT_MAX, x plus the frame's width no longer fits an int, and nothing may be
    // drawn.
    struct Case {
        int x, y;
        const char* expected;
    } cases[] = {
        {-2, 0, "2...\n45..\n7...\n"},
        {2, -1, "..30\n...6\n....\n"},
        {3, 2, "....\n....\n....\n"}, // only a transparent corner falls inside
        {INT_MAX, INT_MIN, "....\n....\n....\n"},
    };
    for (const Case& c : cases) {
        // A 4 x 3 pane with a margin on all four sides, so a clipping mistake in any direction
        // lands on a sentinel pixel.
        GfxCanvas canvas(8, 7, 2, 2, 6, 5);
        DrawShape(canvas.pane, file.data(), 0, c.x, c.y);
        EXPECT_EQ(canvas.PaneText(), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(canvas.StrayWrites(), 0);
    }
}

TEST(GfxShape, TranslatedDrawMapsOnlyOpaquePixels) {
    std::vector<uint8_t> file = BuildSample();
    uint8_t table[256];
    // Colour 1 becomes 9 and 7 becomes 15, shown as 'f'. The key value 15 would become 23 and show
    // as '7', so a transparent corner that was drawn by mistake would be seen.
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(i + 8);
    SelectTranslationTable(table);
    GfxCanvas canvas(4, 3, 0, 0, 4, 3);
    DrawShapeTranslated(canvas.pane, file.data(), 0, 0, 0);
    EXPECT_EQ(canvas.PaneText(), ".9a.\nb8cd\n.ef.\n");
    // The selected table outlasts the test that set it, so it is cleared before the next test
    // draws.
    SelectTranslationTable(nullptr);
}

// Angles are tenths of a degree, clockwise on screen. Scales are 16.16 fixed point: 65536 is full
// size, and a negative value mirrors that axis.
struct TransformCase {
    const char* name;
    int angle;
    int32_t xScale, yScale;
    int x, y;
    const char* expected;
};

TEST(GfxShape, TransformedFramesMatchExpectedPixels) {
    std::vector<uint8_t> file = BuildSample();
    // The hot spot (2, 1) of frame 0 lands on (x, y).
    const TransformCase cases[] = {
        {"unscaled", 0, 65536, 65536, 3, 2,
         ".......\n"
         "..12...\n"
         ".3045..\n"
         "..67...\n"
         ".......\n"
         ".......\n"
         ".......\n"},
        {"mirrored", 0, -65536, 65536, 3, 2,
         ".......\n"
         "..21...\n"
         ".5403..\n"
         "..76...\n"
         ".......\n"
         ".......\n"
         ".......\n"},
        {"quarter turn clockwise", 900, 65536, 65536, 3, 3,
         ".......\n"
         "..3....\n"
         ".601...\n"
         ".742...\n"
         "..5....\n"
         ".......\n"
         ".......\n"},
        {"half turn", 1800, 65536, 65536, 3, 2,
         "..76...\n"
         ".5403..\n"
         "..21...\n"
         ".......\n"
         ".......\n"
         ".......\n"
         ".......\n"},
        {"double size", 0, 131072, 131072, 4, 2,
         "..1122.\n"
         "..1122.\n"
         "3300445\n"
         "3300445\n"
         "..6677.\n"
         "..6677.\n"
         ".......\n"},
        {"half size", 0, 32768, 32768, 3, 3,
         ".......\n"
         ".......\n"
         "..1....\n"
         "..6....\n"
         ".......\n"
         ".......\n"
         ".......\n"},
        {"zero scale", 0, 0, 65536, 3, 3, ".......\n.......\n.......\n.......\n.......\n.......\n.......\n"},
    };
    for (const TransformCase& c : cases) {
        GfxCanvas canvas(7, 7, 0, 0, 7, 7);
        DrawShapeTransformed(canvas.pane, file.data(), 0, c.x, c.y, nullptr, c.angle, c.xScale, c.yScale, 0);
        EXPECT_EQ(canvas.PaneText(), c.expected) << c.name;
    }
}

TEST(GfxShape, TransformedDrawTranslatesAndClips) {
    std::vector<uint8_t> file = BuildSample();
    uint8_t shadow[256];
    // Each colour maps to 8, which leaves a silhouette: the black pixel turns into 8 like the
    // others, and the transparent corners stay untouched.
    std::memset(shadow, 8, sizeof shadow);
    SelectTranslationTable(shadow);
    GfxCanvas canvas(7, 7, 0, 0, 7, 7);
    DrawShapeTransformed(canvas.pane, file.data(), 0, 3, 2, nullptr, 0, 65536, 65536, 1);
    EXPECT_EQ(canvas.PaneText(), ".......\n..88...\n.8888..\n..88...\n.......\n.......\n.......\n");
    SelectTranslationTable(nullptr);
    // Huge scales, angles and positions stay inside the pane.
    GfxCanvas small(9, 9, 3, 3, 6, 6);
    // Nothing is cleared between draws, so a single check at the end covers all 175 of them. Frame
    // 0 draws only colours 0 to 7, so a stray pixel can't pass for the sentinel.
    for (int32_t scale : {INT32_MAX, INT32_MIN, 1, -1, 65536 * 300})
        for (int angle : {0, 1, 450, 3599, -900, INT_MAX, INT_MIN})
            for (int pos : {0, -1000, 1000, INT_MAX, INT_MIN})
                DrawShapeTransformed(small.pane, file.data(), 0, pos, 1, nullptr, angle, scale, scale, 0);
    EXPECT_EQ(small.StrayWrites(), 0);
}

// A frame of irregular runs: a ragged blob with holes, every pixel its own colour.
std::vector<uint8_t> BuildRaggedShape(int w, int h, uint32_t seed) {
    std::vector<uint8_t> pixels((size_t)(w * h)), opaque((size_t)(w * h));
    for (int i = 0; i < w * h; ++i) {
        // Unsigned arithmetic wraps, so a given seed yields the same frame on every run.
        seed = seed * 1103515245u + 12345u;
        // Colours run from 1 to 200, which keeps them clear of the sentinel 0xEE (238).
        pixels[(size_t)i] = (uint8_t)(1 + (seed >> 16) % 200);
        // About one pixel in five is transparent, breaking the rows into runs of uneven length.
        // With the key at -1 the mask alone decides.
        opaque[(size_t)i] = (seed >> 8) % 5 != 0 ? 1 : 0;
    }
    ShapeFrameImage frame{w, h, w / 2, h / 3, pixels.data(), opaque.data(), -1};
    std::vector<uint8_t> file;
    EXPECT_EQ(BuildShapeFile(&frame, 1, file), 0);
    return file;
}

// Compiled spans draw exactly what the plain and translated draws do, and a resolved target
// draws a frame that crosses the clip exactly as DrawShape clips it.
TEST(GfxShape, CompiledSpansAndResolvedTargetsDrawWhatThePlainDrawDoes) {
    const std::vector<uint8_t> file = BuildRaggedShape(13, 11, 7);
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = (uint8_t)(255 - i);
    // Two equal windows with 34 x 25 panes: one takes the ordinary draws, the other the
    // target-based ones.
    GfxCanvas plain(40, 30, 3, 2, 37, 27), compiled(40, 30, 3, 2, 37, 27);
    GfxTarget target;
    ASSERT_EQ(ResolvePaneTarget(compiled.pane, &target), 0);
    ShapeSpan spans[200], spare[200];
    // The spans are compiled for this target's stride and are drawn below on this target only.
    const int n = CompileShapeFrame(file.data(), 0, target.stride, spans, 200);
    // The frame has 11 rows, so more than 11 spans means at least one row is split by a hole.
    ASSERT_GT(n, 11);
    EXPECT_EQ(CompileShapeFrame(file.data(), 0, target.stride, spare, n - 1), -1) << "too little room";
    // The closing span needs a slot of its own, so n spans require room for n + 1.
    EXPECT_EQ(CompileShapeFrame(file.data(), 0, target.stride, spare, n), -1) << "no room for the last span";
    EXPECT_EQ(spans[n].count, 0) << "the spans end with a span of no pixels";
    EXPECT_EQ(CompileShapeFrame(file.data(), 1, target.stride, spare, 200), -1) << "no such frame";
    // The first three places lie inside the pane and go through the compiled spans; the other
    // three cross an edge and take the clipping draw. At x = 21 the 13 columns end exactly at the
    // pane's 34th.
    const int places[][2] = {{0, 0}, {5, 7}, {21, 12}, {-4, 3}, {30, -5}, {25, 20}};
    for (const auto& at : places) {
        for (int translated = 0; translated < 2; ++translated) {
            plain.Clear(kSentinel);
            compiled.Clear(kSentinel);
            // The pane draws take their table from this selection, whereas the target draws are
            // handed the same table as an argument.
            SelectTranslationTable(translated ? table : nullptr);
            if (translated)
                DrawShapeTranslated(plain.pane, file.data(), 0, at[0], at[1]);
            else
                DrawShape(plain.pane, file.data(), 0, at[0], at[1]);
            const uint8_t* map = translated ? table : nullptr;
            if (IsFrameInsideTarget(target, 13, 11, at[0], at[1]))
                DrawShapeSpans(target, file.data(), spans, n, at[0], at[1], map);
            else
                DrawShapeOnTarget(target, file.data(), 0, at[0], at[1], map);
            EXPECT_EQ(std::memcmp(GfxWindowPixels(plain.window), GfxWindowPixels(compiled.window), 40 * 30),
                      0)
                << at[0] << "," << at[1] << " translated " << translated;
            EXPECT_EQ(compiled.StrayWrites(), 0);
        }
    }
    SelectTranslationTable(nullptr);
    EXPECT_TRUE(IsFrameInsideTarget(target, 13, 11, 0, 0));
    EXPECT_FALSE(IsFrameInsideTarget(target, 13, 11, -1, 0));
    EXPECT_FALSE(IsFrameInsideTarget(target, 13, 11, 22, 0)) << "one column past the pane";
}

// A frame drawn scaled and rotated from its unpacked values gives the same pixels as from its
// runs, small (read straight from the runs) and large alike.
TEST(GfxShape, TransformedFromUnpackedValuesDrawsTheSamePixels) {
    const std::vector<uint8_t> file = BuildRaggedShape(17, 12, 3);
    // One 16-bit value per pixel, 17 * 12 = 204 in all. A buffer one value short must be refused.
    std::vector<uint16_t> unpacked(17 * 12);
    ASSERT_EQ(UnpackShapeFrame(file.data(), 0, unpacked.data(), (int)unpacked.size()), 17 * 12);
    EXPECT_EQ(UnpackShapeFrame(file.data(), 0, unpacked.data(), 17 * 12 - 1), -1);
    uint8_t table[256];
    // XOR with a constant gives each colour a different result, so no two colours merge and hide a
    // wrong source pixel.
    for (int i = 0; i < 256; ++i)
        table[i] = (uint8_t)(i ^ 0x55);
    SelectTranslationTable(table);
    GfxCanvas runs(60, 50, 2, 2, 58, 48), values(60, 50, 2, 2, 58, 48);
    struct Case {
        int angle, xScale, yScale, translated;
    } const cases[] = {{0, 65536, 65536, 0},     {900, 65536, 65536, 1},  {450, 15000, 15000, 0},
                       {1234, -30000, 45000, 1}, {2700, 98304, 98304, 0}, {3333, 140000, 70000, 1}};
    for (const Case& c : cases) {
        // Both windows start from the same fill, so the comparison also covers pixels that neither
        // draw should touch.
        runs.Clear(7);
        values.Clear(7);
        DrawShapeTransformed(runs.pane, file.data(), 0, 30, 25, nullptr, c.angle, c.xScale, c.yScale,
                             c.translated);
        DrawShapeTransformedUnpacked(values.pane, file.data(), 0, unpacked.data(), 30, 25, c.angle, c.xScale,
                                     c.yScale, c.translated);
        EXPECT_EQ(std::memcmp(GfxWindowPixels(runs.window), GfxWindowPixels(values.window), 60 * 50), 0)
            << c.angle << " " << c.xScale;
    }
    SelectTranslationTable(nullptr);
}

TEST(GfxShape, CheckRefusesCorruptFiles) {
    std::vector<uint8_t> good = BuildSample();
    EXPECT_EQ(CheckShapeFile(nullptr, 0), -1);
    EXPECT_EQ(CheckShapeFile(good.data(), 7), -1);
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_EQ(CheckShapeFile(good.data(), n), -1) << "truncated " << n;
    // Changes one field in a fresh copy, so faults don't add up. A width of 2 copies the first two
    // bytes of value, which hold its low half on a little-endian machine.
    auto corrupt = [&](size_t at, uint32_t value, size_t width) {
        std::vector<uint8_t> f = good;
        std::memcpy(f.data() + at, &value, width);
        return CheckShapeFile(f.data(), f.size());
    };
    EXPECT_EQ(corrupt(0, 0x58585858, 4), -1); // magic
    EXPECT_EQ(corrupt(4, 0xFFFFFFFF, 4), -1); // frame count
    EXPECT_EQ(corrupt(8, 0x7FFFFFF0, 4), -1); // frame offset
    EXPECT_EQ(corrupt(8, 2, 4), -1);          // frame overlapping the header
    // The magic and the count take 8 bytes and the three frame offsets 12, so frame 0 starts at
    // byte 20. Its own 8-byte header is followed by a 4-byte offset for each row.
    size_t frame0 = 8 + 3 * 4;
    EXPECT_EQ(corrupt(frame0, 5000, 2), -1);         // width above the limit
    EXPECT_EQ(corrupt(frame0 + 2, 200, 2), -1);      // more rows than the table
    EXPECT_EQ(corrupt(frame0 + 8, 0xFFFFFF, 4), -1); // row offset
    // Byte 40: the runs of row 0 follow the three row offsets. That row is ". 1 2 .", a single run
    // with skip 1 and count 2, so changing the skip to 3 reaches 5 in a frame 4 wide.
    size_t row0 = frame0 + 8 + 3 * 4;
    EXPECT_EQ(corrupt(row0, 9, 2), -1);          // run count
    EXPECT_EQ(corrupt(row0 + 2, 3, 2), -1);      // skip + count past the width
    EXPECT_EQ(corrupt(row0 + 4, 0xFFFF, 2), -1); // run past the file
    // Only 12 pixels stand behind the claimed 5000, so the writer has to refuse the width before
    // it reads any.
    ShapeFrameImage tooBig{5000, 1, 0, 0, kFramePixels, nullptr, -1};
    std::vector<uint8_t> out;
    EXPECT_EQ(BuildShapeFile(&tooBig, 1, out), -1);
}

} // namespace
