// Font files: build, check, draw glyphs through a colour table, widths, and refusal of corrupt files.
#include <cstring>
#include <vector>
#include "platform/fontfile.h"
#include "platform_gfx/gfx_fixture.h"

namespace {

// Font 'A'..'C' of height 3: 'A' 2 wide with ink 9 and shadow 7, 'B' empty, 'C' 1 wide.
std::vector<uint8_t> BuildSampleFont() {
    static const uint8_t a[6] = {9, 0, 9, 7, 0, 9};
    static const uint8_t c[3] = {9, 9, 3};
    FontGlyphBitmap glyphs[3] = {{2, a}, {0, nullptr}, {1, c}};
    std::vector<uint8_t> file;
    EXPECT_EQ(BuildFontFile('A', 3, 3, 2, 7, glyphs, file), 0);
    return file;
}

TEST(GfxFont, RoundTripHeightValueAndWidths) {
    std::vector<uint8_t> file = BuildSampleFont();
    ASSERT_EQ(CheckFontFile(file.data(), file.size()), 0);
    uint16_t height;
    uint32_t value;
    std::memcpy(&height, file.data() + 8, 2);
    std::memcpy(&value, file.data() + 12, 4);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(FontHeight(file.data()), 3);
    EXPECT_EQ(GlyphWidth(file.data(), 'A'), 2);
    EXPECT_EQ(GlyphWidth(file.data(), 'B'), 0);
    EXPECT_EQ(GlyphWidth(file.data(), 'C'), 1);
    EXPECT_EQ(GlyphWidth(file.data(), '@'), 0);
    EXPECT_EQ(GlyphWidth(file.data(), 'D'), 0);
    EXPECT_EQ(GlyphWidth(file.data(), -100), 0);
    EXPECT_EQ(GlyphWidth(nullptr, 'A'), 0);
}

TEST(GfxFont, GlyphDrawsThroughTheColourTableAndSkipsZero) {
    std::vector<uint8_t> file = BuildSampleFont();
    uint8_t table[256] = {};
    table[9] = 14; // main colour
    table[7] = 15; // shadow, stands for palette 255 in a small digit
    GfxCanvas canvas(4, 4, 0, 0, 4, 4);
    DrawGlyph(canvas.pane, 1, 1, file.data(), 'A', table);
    DrawGlyph(canvas.pane, 3, 1, file.data(), 'C', table); // value 3 maps to table[3] = 0
    EXPECT_EQ(canvas.PaneText(), "....\n"
                                 ".e.e\n"
                                 ".efe\n"
                                 "..e0\n");
    DrawGlyph(canvas.pane, 0, 0, file.data(), 'B', table);
    DrawGlyph(canvas.pane, 0, 0, file.data(), 200, table);
    EXPECT_EQ(canvas.At(0, 0), kSentinel);
}

TEST(GfxFont, GlyphClipsToItsPane) {
    std::vector<uint8_t> file = BuildSampleFont();
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(i);
    GfxCanvas canvas(6, 6, 2, 2, 4, 4);
    for (int x : {-1, 0, 1, 2, -2000000000, 2000000000})
        for (int y : {-2, -1, 0, 1, 2000000000})
            DrawGlyph(canvas.pane, x, y, file.data(), 'A', table);
    EXPECT_EQ(canvas.StrayWrites(), 0);
}

TEST(GfxFont, CheckRefusesCorruptFonts) {
    std::vector<uint8_t> good = BuildSampleFont();
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_EQ(CheckFontFile(good.data(), n), -1) << n;
    auto corrupt = [&](size_t at, uint32_t v, size_t width) {
        std::vector<uint8_t> f = good;
        std::memcpy(f.data() + at, &v, width);
        return CheckFontFile(f.data(), f.size());
    };
    EXPECT_EQ(corrupt(0, 0, 4), -1);           // magic
    EXPECT_EQ(corrupt(6, 300, 2), -1);         // character count past 256
    EXPECT_EQ(corrupt(8, 0, 2), -1);           // height 0
    EXPECT_EQ(corrupt(8, 40, 2), -1);          // height larger than the pixels stored
    EXPECT_EQ(corrupt(12, 0, 4), -1);          // glyph value 0
    EXPECT_EQ(corrupt(12, 9, 4), -1);          // glyph value 9 would turn ink into the shadow
    EXPECT_EQ(corrupt(12, 256, 4), -1);        // not a colour table index
    EXPECT_EQ(corrupt(16, 300, 2), -1);        // glyph wider than the limit
    EXPECT_EQ(corrupt(18, 0xFFFFFFF0, 4), -1); // glyph pixels past the end
    EXPECT_EQ(corrupt(18, 4, 4), -1);          // glyph pixels inside the header
    std::vector<uint8_t> out;
    FontGlyphBitmap g{2, nullptr};
    EXPECT_EQ(BuildFontFile('A', 1, 3, 2, 7, &g, out), -1);
    EXPECT_EQ(BuildFontFile('A', 0, 3, 2, 9, nullptr, out), -1);
    EXPECT_EQ(BuildFontFile(250, 10, 3, 2, 7, nullptr, out), -1);
}

} // namespace
