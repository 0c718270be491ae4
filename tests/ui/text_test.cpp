// Text output: the glyph loop's cursor rules, backgrounds, fixed pitch, centring, the bounded
// print buffer, shape frames and the font checks at loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/arena.h"
#include "ui/resources.h"
#include "settings/config.h"
#include "support/toolkitfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace toolkit_test;

// The tests print into the screen pane and check the outcome either from pixels and the cursor
// globals or from the calls that CaptureText records in gDrawn. Margin, colour, background and
// pitch are global settings, so a test sets them before it prints, and the tables of cases set
// them again for each row. A test that installs the hook also removes it. The last tests leave
// printing aside and look at shape frames and at the result of loading fonts from files that are
// damaged or absent.
struct DrawnText {
    int x, y;
    int mainColour;
    std::string text;
};
std::vector<DrawnText> gDrawn;

// Entry 9 stands for the whole table, as the tests here set or compare that one. A null table is
// recorded as -1, which no byte entry can equal, and null text as an empty string, because
// building a std::string from null is undefined.
void CaptureText(const PaneRec*, int x, int y, const uint8_t* table, const char* text) {
    gDrawn.push_back({x, y, table ? table[9] : -1, text ? text : ""});
}

class TextTest : public ToolkitTest {
  protected:
    // gDrawn is a file-level variable, so without the clear a test could count calls recorded by
    // the one before it.
    void SetUp() override {
        ToolkitTest::SetUp();
        gDrawn.clear();
        gCurrentPane = PANE_SCREEN;
    }
};

TEST_F(TextTest, TheCursorEndsAfterTheLastGlyphOnTheLineOfTheLastNewline) {
    struct Case {
        const char* text;
        int margin;
        int endX, endY;
    };
    // For "A\nB" with margin 5, A starts at x 10, the newline sets x to 5 and moves y down one
    // font height, and B ends at 5 + kGlyphWidth. The second literal is split because B is a hex
    // digit and would otherwise be read as part of the \xFF escape.
    const Case cases[] = {
        {"AB", 0, 10 + 2 * kGlyphWidth, 20},
        {"A\xC8\xFF"
         "B",
         0, 10 + 2 * kGlyphWidth, 20},                  // bytes 128..255 draw nothing, move nothing
        {"A\tB\x01", 0, 10 + 2 * kGlyphWidth, 20},      // control bytes likewise
        {"A\nB", 5, 5 + kGlyphWidth, 20 + kFontHeight}, // a newline returns to the margin
        {"A\n\n", 3, 3, 20 + 2 * kFontHeight},
        {"", 0, 10, 20},
    };
    for (const Case& c : cases) {
        gLeftMargin = (int16_t)c.margin;
        DrawTextDefault(10, 20, c.text);
        EXPECT_EQ(gTextX, c.endX) << c.text;
        EXPECT_EQ(gTextY, c.endY) << c.text;
    }
}

TEST_F(TextTest, GlyphsAreDrawnThroughTheColourTable) {
    gColourTable[0][9] = 10;
    gColourTable[2][9] = 14;
    DrawTextDefault(10, 20, "A");
    DrawTextWithTable(30, 20, gColourTable[2], "A");
    EXPECT_EQ(Pixel(10, 20), 10);
    // The far corner of the glyph cell has ink while the next column has none, which pins the
    // glyph's drawn width.
    EXPECT_EQ(Pixel(10 + kGlyphWidth - 1, 20 + kFontHeight - 1), 10);
    EXPECT_EQ(Pixel(10 + kGlyphWidth, 20), 0);
    EXPECT_EQ(Pixel(30, 20), 14);
    gTextColour = 77; // the same byte as entry 9 of table 0
    DrawTextDefault(50, 20, "A");
    EXPECT_EQ(Pixel(50, 20), 77);
}

TEST_F(TextTest, OnlyMinusOneSwitchesTheBackgroundOff) {
    struct Case {
        int16_t background;
        int expected;
    };
    // Colour 0 is a real background: it overwrites the 7, while -1 leaves it in place.
    const Case cases[] = {{-1, 7}, {0, 0}, {3, 3}};
    for (const Case& c : cases) {
        // Filling again for each case removes the previous background; 7 differs from both 0 and
        // 3, so painted and untouched pixels can be told apart.
        FillPane(PaneAt(PANE_SCREEN), 7);
        gTextBackground = c.background;
        DrawTextDefault(10, 20, " "); // a blank has no ink: only the background shows
        EXPECT_EQ(Pixel(10, 20), c.expected);
        EXPECT_EQ(Pixel(10 + kSpaceWidth - 1, 20 + kFontHeight - 1), c.expected);
        EXPECT_EQ(Pixel(10 + kSpaceWidth, 20), 7);
    }
}

TEST_F(TextTest, FixedPitchCentresEveryCharacterInTheWidthOfW) {
    gFixedPitch = 1;
    EXPECT_EQ(TextWidth("iW"), 2 * kWideGlyphWidth);
    DrawTextDefault(10, 20, "iW");
    // The spare width is halved, so ink begins this far into the cell while the cursor still
    // advances by a full W for each character.
    const int offset = (kWideGlyphWidth - kNarrowGlyphWidth) / 2;
    EXPECT_EQ(Pixel(10 + offset - 1, 20), 0);
    EXPECT_EQ(Pixel(10 + offset, 20), 10);
    EXPECT_EQ(Pixel(10 + offset + kNarrowGlyphWidth, 20), 0);
    EXPECT_EQ(gTextX, 10 + 2 * kWideGlyphWidth);
    gFixedPitch = 0;
    EXPECT_EQ(TextWidth("iW"), kNarrowGlyphWidth + kWideGlyphWidth);
    EXPECT_EQ(TextWidth(""), 0);
}

// The figure grid: cells of the widest digit (6 here), figures one to a cell, words apart by
// two spaces or more on their cells, words one space apart run on with a plain space.
TEST_F(TextTest, TheFigureGridLinesUpNumbersAndKeepsWordsInTheirOwnWidths) {
    gFixedPitch = FIXED_PITCH_FIGURES;
    const int cell = kGlyphWidth;
    // In "   42" three blanks and two figures make five cells, the same as "12345". In "ii  ii"
    // the second word is at index 4, so it starts at 4 * 6 = 24 and adds two narrow glyphs.
    struct Case {
        const char* text;
        int width;
    } const cases[] = {
        {"12345", 5 * cell},
        {"   42", 5 * cell}, // right-aligned numbers end in the same cell
        {"  -42", 5 * cell},
        {"WW", 2 * kWideGlyphWidth},                  // a word keeps its own widths
        {"WW  9", 5 * cell},                          // a figure takes its own cell
        {"WWWWWWW  9", 7 * kWideGlyphWidth + cell},   // but never over the word before it
        {"ii  ii", 4 * cell + 2 * kNarrowGlyphWidth}, // two spaces: the next word on its cell
        {"ii ii", 3 * cell},                          // one space: runs on, the grid counts the space
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextWidth(c.text), c.width) << c.text;
    // The 9 is the character at index 7, so it starts at 10 + 7 * 6 = 52 and the cursor ends at
    // 58, although the second word before it has left the grid.
    DrawTextDefault(10, 20, "ii ii  9");
    const int runOn = 10 + 2 * kNarrowGlyphWidth + kSpaceWidth;
    EXPECT_EQ(Pixel(runOn - 1, 20), 0);
    EXPECT_EQ(Pixel(runOn, 20), 10) << "the second word follows one plain space";
    EXPECT_EQ(Pixel(10 + 7 * cell - 1, 20), 0);
    EXPECT_EQ(Pixel(10 + 7 * cell, 20), 10) << "the figure sits in its cell";
    EXPECT_EQ(gTextX, 10 + 8 * cell);
    gFixedPitch = 0;
}

TEST_F(TextTest, CentringTakesNegativeCornersAsAbsolutePositions) {
    struct Case {
        int left, top, right, bottom;
        int x, y;
    };
    // A negative left or top is negated and used as it is, and the other axis is still centred.
    // With 10 and 30 as left and right, x is (40 - 12) / 2 = 14. In the last row -1 / 2 gives 0,
    // where rounding down would give -1.
    const Case cases[] = {
        {-4, 0, 0, 16, 4, (16 - kFontHeight) / 2},
        {0, 0, 100, 20, (100 - 2 * kGlyphWidth) / 2, (20 - kFontHeight) / 2},
        {-4, -5, 100, 20, 4, 5},
        {10, -7, 30, 0, (40 - 2 * kGlyphWidth) / 2, 7},
        {0, 0, 11, 9, (11 - 12) / 2, (9 - kFontHeight) / 2}, // truncation toward zero
    };
    SetTextDrawHook(CaptureText);
    for (const Case& c : cases) {
        gDrawn.clear();
        PrintTextCentred(c.left, c.top, c.right, c.bottom, "%s", "AB");
        // An assertion that stops the test is needed here, since the next lines index the first
        // element.
        ASSERT_EQ(gDrawn.size(), 1u);
        EXPECT_EQ(gDrawn[0].x, c.x) << c.left << "," << c.top;
        EXPECT_EQ(gDrawn[0].y, c.y) << c.left << "," << c.top;
    }
    SetTextDrawHook(nullptr);
}

TEST_F(TextTest, FormattedTextIsCutToThePrintBuffer) {
    SetTextDrawHook(CaptureText);
    // Both long prints exceed the buffer: 4000 characters in the first and 2002 in the third. One
    // byte of the buffer is kept for the terminator, hence the size minus one below.
    const std::string longText(2000, 'A');
    PrintTextAt(0, 0, "%s%s", longText.c_str(), longText.c_str());
    // A short print between the two long ones shows that nothing of the earlier text is left
    // behind.
    PrintTextAtCursor("%d%%", 42);
    PrintTextInColour(0, 0, gColourTable[3], "x%sy", longText.c_str());
    // The hook goes before the assertions, so a failed one cannot leave it installed.
    SetTextDrawHook(nullptr);
    ASSERT_EQ(gDrawn.size(), 3u);
    EXPECT_EQ(gDrawn[0].text.size(), (size_t)PRINT_BUFFER_SIZE - 1);
    EXPECT_EQ(gDrawn[1].text, "42%");
    EXPECT_EQ(gDrawn[2].text.size(), (size_t)PRINT_BUFFER_SIZE - 1);
    EXPECT_EQ(gDrawn[2].mainColour, gColourTable[3][9]);
}

TEST_F(TextTest, ShapeFramesPastTheCountDrawNothing) {
    const std::vector<uint8_t> file = MakeShapeFile(2, 4, 4, 30);
    uint8_t* shape = AllocFromArena(file.size());
    ASSERT_NE(shape, nullptr);
    std::copy(file.begin(), file.end(), shape);
    const PaneRec* pane = PaneAt(PANE_SCREEN);
    // The file holds frames 0 and 1, so 2 is the first index past the end. Pixel (0, 0) must
    // survive this, the negative index and the null shape.
    DrawShapeFrame(pane, shape, 2, 0, 0);
    DrawShapeFrame(pane, shape, -1, 0, 0);
    DrawShapeFrame(pane, nullptr, 0, 0, 0);
    EXPECT_EQ(Pixel(0, 0), 0);
    DrawShapeFrame(pane, shape, 1, 0, 0);
    // Frame 1 is drawn in 31, one above the base value 30 given to MakeShapeFile, so the pixel
    // also tells which frame was used.
    EXPECT_EQ(Pixel(0, 0), 31);
    EXPECT_EQ(Pixel(3, 3), 31);
    FreeToArena(shape);
}

TEST_F(TextTest, FontFailuresGiveExitCodeThree) {
    struct Case {
        const char* name;
        std::vector<uint8_t> font1;
        const char* missing; // a further font file taken away, or null
        int expected;
    };
    std::vector<uint8_t> bigValue = MakeFontFile(200);
    // The low byte comes first: 0x2C is 44, and 44 + 1 * 256 = 300, more than a byte can hold.
    bigValue[12] = 0x2C; // 300 at offset 12
    bigValue[13] = 0x01;
    std::vector<uint8_t> tiny = MakeFontFile();
    tiny.resize(15);
    const Case cases[] = {
        {"good", MakeFontFile(200), nullptr, 0},
        {"value 300", bigValue, nullptr, FONT_FAILURE_EXIT},
        {"15 bytes", tiny, nullptr, FONT_FAILURE_EXIT},
        {"empty", {}, nullptr, FONT_FAILURE_EXIT},
        {"no zkfont6", MakeFontFile(200), "game data/fonts/zkfont6.dat", FONT_FAILURE_EXIT},
        {"no font1", MakeFontFile(200), "game data/fonts/font1.dat", FONT_FAILURE_EXIT},
    };
    const std::vector<uint8_t> good = MakeFontFile();
    for (const Case& c : cases) {
        // Each case starts with a new arena, so fonts loaded by an earlier case take no room from
        // this one.
        ReleaseArena();
        ASSERT_TRUE(InitArena(1000000));
        // Both files are written again because an earlier case may have removed one, and the
        // removal has to follow the writes or it would be undone.
        WriteFile("game data/fonts/font1.dat", c.font1);
        WriteFile("game data/fonts/zkfont6.dat", good);
        if (c.missing) std::remove(c.missing);
        EXPECT_EQ(LoadGameFonts(), c.expected) << c.name;
        if (c.expected == 0) {
            for (int t = 0; t < COLOUR_TABLES; ++t) {
                EXPECT_EQ(gColourTable[t][200], 255);
                EXPECT_EQ(gColourTable[t][0], 0);
            }
            EXPECT_EQ(gColourTable[5][9], 118);
            EXPECT_EQ(gStateColours[4], gColourTable[3]);
            EXPECT_EQ(gDefaultFont, gTextFont);
        }
    }
}

TEST_F(TextTest, TheLargeFontSettingPicksZkfont9) {
    // The empty file makes loading fail with the setting at 0. With the setting at 1 the same file
    // is still there and loading succeeds, so it is not needed then.
    WriteFile("game data/fonts/zkfont4.dat", {});
    gUseLargeFont = 0;
    EXPECT_EQ(LoadGameFonts(), FONT_FAILURE_EXIT);
    gUseLargeFont = 1;
    EXPECT_EQ(LoadGameFonts(), 0);
    gUseLargeFont = 0;
    SelectFont(gDefaultFont);
}

} // namespace
