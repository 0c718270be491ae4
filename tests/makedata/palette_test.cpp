// Each rule the screens and the map rely on in the generated palette.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "generated_folder.h"
#include "platform/gfx.h"

namespace {

struct Colour {
    int r, g, b;
};

// The palette is read again for each test. A failed ASSERT in SetUp keeps the test body from
// running, so no test works on an unfilled table.
class GeneratedPalette : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<uint8_t> file = ReadGenerated("game data/pictures/interface/palette.lbm");
        ASSERT_EQ(CheckPictureFile(file.data(), file.size()), 0);
        ASSERT_EQ(ReadPicturePalette(file.data(), rgb_), 0);
    }
    // Three bytes per colour in the order red, green, blue: colour 83 is at bytes 249 to 251. The
    // index must be 0 to 255, and nothing checks it.
    Colour At(int i) const { return Colour{rgb_[i * 3], rgb_[i * 3 + 1], rgb_[i * 3 + 2]}; }
    // Turns an sRGB channel value into linear light from 0 to 1. Values up to 10 take the straight
    // part (10 / 255 is about 0.0392), and 11 and above take the power curve.
    static double Channel(int v) {
        double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    double Luminance(int i) const {
        Colour c = At(i);
        return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
    }
    // The order of the two colours does not matter. The result runs from 1 for equal luminance to
    // 21 for black against white (1.05 / 0.05). The added 0.05 also avoids a division by zero for
    // black.
    double Contrast(int a, int b) const {
        double la = Luminance(a), lb = Luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    // Sums the channel differences, from 0 to 765. Unlike Contrast, it also tells apart two hues
    // of equal brightness.
    int Distance(int a, int b) const {
        Colour x = At(a), y = At(b);
        return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
    }
    uint8_t rgb_[768];
};

TEST_F(GeneratedPalette, BlackAndTheBevelGreyRamp) {
    EXPECT_EQ(At(0).r + At(0).g + At(0).b, 0);
    for (int i = 1; i <= 9; i++) {
        Colour c = At(i);
        // A slight tint is allowed: 100, 110, 124 has a spread of 24 and still passes.
        EXPECT_LE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 24)
            << "grey " << i << " is not grey";
        if (i > 1) {
            // Must rise strictly, so two equal neighbours fail. Colour 1 has no earlier grey to be
            // compared with.
            EXPECT_GT(Luminance(i), Luminance(i - 1)) << "grey " << i;
        }
    }
    EXPECT_GT(Contrast(9, 3), 3.0); // bevel light and dark edges read as a bevel
}

TEST_F(GeneratedPalette, TextColoursReadOnBlackOnDarkGreyAndOnTheButtonFace) {
    for (int text : {10, 11, 13, 14}) {
        EXPECT_GE(Contrast(text, 0), 7.0) << text;
        EXPECT_GE(Contrast(text, 1), 7.0) << text;
        EXPECT_GE(Contrast(text, 6), 3.0) << text;
    }
    // Here the fill varies and the text colour stays at 10, so darkening 10 or lightening one of
    // these fills can break the pair.
    for (int fill : {1, 12, 15})
        EXPECT_GE(Contrast(10, fill), 4.5) << "light text on " << fill;
    EXPECT_GE(Distance(15, 10), 200);
    EXPECT_GE(Distance(15, 14), 200);
    // The help line clears to 14 and prints in 1.
    EXPECT_GE(Contrast(14, 1), 7.0);
}

TEST_F(GeneratedPalette, DarkHexColoursAreDarkerCopiesEntryForEntry) {
    // The dark copy of a colour is 112 entries further on: 16 goes with 128, and 127 with 239.
    for (int i = 16; i <= 127; i++) {
        Colour base = At(i), dark = At(i + 112);
        EXPECT_LE(dark.r, base.r) << i;
        EXPECT_LE(dark.g, base.g) << i;
        EXPECT_LE(dark.b, base.b) << i;
        // The floor of 1e-6 avoids a division by zero. A pure black base still fails, because its
        // dark copy must be black too and the ratio is then 0.
        double ratio = Luminance(i + 112) / std::max(Luminance(i), 1e-6);
        EXPECT_GT(ratio, 0.15) << i;
        EXPECT_LT(ratio, 0.7) << i;
    }
}

TEST_F(GeneratedPalette, ShadowAndGlyphShadowAreDarkAndNeutral) {
    Colour shadow = At(83);
    EXPECT_LT(Luminance(83), 0.06);
    EXPECT_LE(std::max({shadow.r, shadow.g, shadow.b}) - std::min({shadow.r, shadow.g, shadow.b}), 20);
    EXPECT_LT(Luminance(255), 0.02);
}

TEST_F(GeneratedPalette, CycledRangesAnimateOneHue) {
    for (int i = 117; i <= 127; i++)
        EXPECT_GT(At(i).b, At(i).r + 40) << "water " << i;
    // The same water entries moved by 112, with a weaker demand on blue since the copies are
    // darker.
    for (int i = 229; i <= 239; i++)
        EXPECT_GT(At(i).b, At(i).r) << "dark water " << i;
    // 118 is also a title colour, so its range stays nearly one shade.
    EXPECT_LE(Distance(117, 118), 40);
    EXPECT_LE(Distance(119, 118), 40);
    for (int i = 244; i <= 249; i++)
        EXPECT_GT(At(i).r, At(i).b + 60) << "fire " << i;
    for (int i = 112; i <= 116; i++)
        EXPECT_GT(At(i).r, At(i).b + 60) << "glow " << i;
}

TEST_F(GeneratedPalette, InterfaceColoursInCycledRangesAreKeptStillByTheCycleFile) {
    std::vector<std::string> lines = ReadLines("game data/cycle.dat");
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& line : lines) {
        // All four numbers must parse before first, last and count are used. The phase is read
        // only to prove that it is there.
        int first, last, count, phase;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %d", &first, &last, &count, &phase), 4);
        // A line with a count of 1 or less is not treated as cycling, so its range may cover
        // interface colours.
        if (count <= 1) continue;
        // Both ends belong to the range: one from 236 to 240 would fail on colour 240.
        for (int still : {240, 241, 242, 243, 250, 251, 252, 253, 254, 255})
            EXPECT_FALSE(still >= first && still <= last) << "colour " << still << " cycles in " << line;
    }
}

TEST_F(GeneratedPalette, OverviewColoursReadApart) {
    // Height bands in order, each distinct from the next.
    const int bands[] = {19, 21, 22, 24, 30, 29, 69, 68, 35, 34, 36, 37, 38, 147, 150};
    for (size_t i = 1; i < sizeof bands / sizeof bands[0]; i++)
        EXPECT_GE(Distance(bands[i], bands[i - 1]), 12) << bands[i - 1] << " and " << bands[i];
    EXPECT_GT(At(127).b, At(127).g);  // water
    EXPECT_GT(At(230).b, At(230).r);  // shallow water
    EXPECT_GT(At(146).r, At(146).b);  // secondary road: the dark slope colour reads brown
    EXPECT_GE(Distance(96, 31), 60);  // fields against grass
    EXPECT_GE(Distance(210, 78), 60); // trees against clear ground
}

} // namespace
