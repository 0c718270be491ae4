// Colour cycling: which entries rotate, when, and what cycle.dat may change.
#include <gtest/gtest.h>

#include <string>

#include "ui/palette.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "support/toolkitfixture.h"

namespace {

using toolkit_test::WriteText;

class PaletteTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Entry i of the game palette is (i, 255 - i, 7): every entry distinct.
        for (int i = 0; i < 256; ++i) {
            gPalette[3 * i] = (uint8_t)i;
            gPalette[3 * i + 1] = (uint8_t)(255 - i);
            gPalette[3 * i + 2] = 7;
        }
        gCyclingOn = 0;
        gCycleCountdown = 0;
        ApplyGamePalette();
    }
    void TearDown() override {
        StopPaletteTimer();
        gCyclingOn = 0;
        ToolkitTest::TearDown();
    }
    // The game-palette entry whose colour the screen palette shows at index i.
    static int ShownEntry(int i) {
        uint8_t rgb[3];
        GetPaletteEntry(i, rgb);
        return rgb[0];
    }
};

TEST_F(PaletteTest, EachStepMovesEveryRangeUpByOneWithinItself) {
    StartPaletteCycling();
    CyclePaletteStep(); // the first step after switching on applies phase 0: nothing shows yet
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(ShownEntry(i), i);
    for (int step = 0; step < 5; ++step) {
        CyclePaletteStep();
        for (const ColourCycleRec& r : gColourCycle) {
            for (int a = r.first; a <= r.last; ++a) {
                int t = r.first + (a - r.first + step + 1) % r.count;
                EXPECT_EQ(ShownEntry(t), a) << "step " << step << " entry " << t;
            }
        }
        // Entries of no range never change.
        for (int i : {0, 9, 15, 111, 128, 200, 223})
            EXPECT_EQ(ShownEntry(i), i);
    }
}

TEST_F(PaletteTest, SwitchingOffRestoresTheGamePalette) {
    StartPaletteCycling();
    CyclePaletteStep();
    CyclePaletteStep();
    CyclePaletteStep();
    ASSERT_NE(ShownEntry(241), 241);
    StopPaletteCycling();
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(ShownEntry(i), i);
    CyclePaletteStep(); // off: nothing moves
    EXPECT_EQ(ShownEntry(241), 241);
}

TEST_F(PaletteTest, TheTimerRotatesOncePerSecondWhileCyclingIsOn) {
    ASSERT_TRUE(StartPaletteTimer());
    StartPaletteCycling();
    StopPaletteCycling(); // on and off within the second: nothing rotates
    StartPaletteCycling();
    // Ticks at 1, 2 and 3 s apply phases 0, 1 and 2; phase 0 shows nothing.
    const uint32_t start = ClockMs();
    while (ClockMs() - start < 3050) {
        PumpMessages();
        SleepMs(10);
    }
    EXPECT_EQ(ShownEntry(242), 240);
    EXPECT_EQ(gColourCycle[0].phase, 3);
}

TEST_F(PaletteTest, CycleFileLinesReplaceOnlyWellFormedRecords) {
    struct Case {
        const char* file;
        ColourCycleRec expected[3];
    };
    const ColourCycleRec b0 = {240, 243, 4, 0}, b1 = {244, 249, 6, 0}, b2 = {250, 255, 6, 0};
    const Case cases[] = {
        {"10 12 3 1\n20 20 1 0\n30 39 10 9\n", {{10, 12, 3, 1}, {20, 20, 1, 0}, {30, 39, 10, 9}}},
        {"10 12 3 1\n", {{10, 12, 3, 1}, b1, b2}},
        {"12 10 3 1\n10 12 4 0\n10 12 3 3\n", {b0, b1, b2}}, // reversed, count, phase
        {"250 260 11 0\n-1 2 4 0\n1 2 3\n", {b0, b1, b2}},   // past 255, negative, short
        {"abc\n\n5 6 2 1 extra\n", {b0, b1, b2}},
        {"1 2 2 1\r\n  3  4  2  0\r\n", {{1, 2, 2, 1}, {3, 4, 2, 0}, b2}},
    };
    for (const Case& c : cases) {
        WriteText("game data/cycle.dat", c.file);
        ReadColourCycles();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(gColourCycle[k].first, c.expected[k].first) << c.file << " record " << k;
            EXPECT_EQ(gColourCycle[k].last, c.expected[k].last) << c.file << " record " << k;
            EXPECT_EQ(gColourCycle[k].count, c.expected[k].count) << c.file << " record " << k;
            EXPECT_EQ(gColourCycle[k].phase, c.expected[k].phase) << c.file << " record " << k;
        }
        EXPECT_EQ(gColourCycle[8].first, 232);
    }
    std::remove("game data/cycle.dat");
    ReadColourCycles();
    EXPECT_EQ(gColourCycle[0].first, 240);
}

TEST_F(PaletteTest, ARangeOfOneNeverChanges) {
    WriteText("game data/cycle.dat", "100 100 1 0\n");
    ReadColourCycles();
    StartPaletteCycling();
    for (int i = 0; i < 4; ++i)
        CyclePaletteStep();
    EXPECT_EQ(ShownEntry(100), 100);
}

} // namespace
