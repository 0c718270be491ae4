// The message panel, message delays, pictures and the text file viewer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/pauses.h"
#include "ui/pictures.h"
#include "platform/clock.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "support/toolkitfixture.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

using namespace toolkit_test;

// One text draw as the hook saw it. The text is held as a std::string, so it can be compared after
// the call that drew it has returned.
struct Line {
    int x, y;
    std::string text;
};
// Shared by the draw hook, which appends, and the tests, which read. It has to be emptied before
// each page whose lines are checked by index, or the lines of the page before would come first.
std::vector<Line> gLines;
// Stands in for text drawing while it is installed. A null text is stored as an empty string,
// because building a std::string from a null pointer is undefined.
void CaptureLine(const PaneRec*, int x, int y, const uint8_t*, const char* text) {
    gLines.push_back({x, y, text ? text : ""});
}

class MessagesTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        gLines.clear();
    }
    // The hook is global state, so it is removed before the base class tears down; otherwise later
    // tests would go on appending to gLines.
    void TearDown() override {
        SetTextDrawHook(nullptr);
        ToolkitTest::TearDown();
    }
};

TEST_F(MessagesTest, ClearMessagePanelPreparesPaneThreeForTheNextMessage) {
    // Two different fill colours let the pixel checks tell a cleared message panel (0) from a map
    // view that was left alone (4).
    FillPane(PaneAt(PANE_MESSAGE), 9);
    FillPane(PaneAt(PANE_MAP), 4);
    // Both globals start at values other than the expected ones, so the checks below pass only if
    // ClearMessagePanel sets them itself.
    gTextBackground = 5;
    gCurrentPane = PANE_RIGHT_PANEL;
    ClearMessagePanel();
    EXPECT_EQ(gTextBackground, -1);
    EXPECT_EQ(gCurrentPane, PANE_MESSAGE);
    EXPECT_EQ(Pixel(0, 438), 0);
    EXPECT_EQ(Pixel(533, 479), 0);
    EXPECT_EQ(Pixel(534, 479), 0); // right panel: untouched (was 0)
    EXPECT_EQ(Pixel(10, 437), 4);  // the map view above
    gTextColour = 14;
    // The position is relative to the current pane. The message panel starts at screen row 438, so
    // row 3 of the pane is screen row 441.
    PrintTextAt(3, 3, "Hit Chance %d%%", 45);
    EXPECT_EQ(Pixel(3, 441), 14); // the print went into the message panel
    gTextColour = 10;
}

// The delay is 250 ms x (preference + 1) plus the adjustment, and not less than 20 ms. For
// example, preference 4 with adjustment 100 gives 1250 + 100 = 1350, while preference 2 with -740
// gives 10 and is raised to 20. The out-of-range preferences 9 and -3 give the same 500 ms as
// preference 1.
TEST_F(MessagesTest, TheMessageDelayFollowsThePreferenceAndTheAdjustment) {
    struct Case {
        int16_t delay;
        int adjust;
        uint32_t ms;
    };
    const Case cases[] = {{0, 0, 250}, {1, 0, 500},  {2, 0, 750},    {3, 0, 1000},   {4, 0, 1250},
                          {9, 0, 500}, {-3, 0, 500}, {0, -1000, 20}, {4, 100, 1350}, {2, -740, 20}};
    for (const Case& c : cases) {
        gPref[PREF_DELAY] = c.delay;
        gDelayAdjust = c.adjust;
        EXPECT_EQ(MessageDelayMs(), c.ms) << c.delay << " " << c.adjust;
    }
    gPref[PREF_DELAY] = 1;
    gDelayAdjust = 0;
    uint32_t start = ClockMs();
    WaitMessageDelay();
    // The wait may overrun by less than 20 ms but must not end early.
    EXPECT_GE(ClockMs() - start, 500u);
    EXPECT_LT(ClockMs() - start, 520u);
    gDisplayOn = 0; // bombardments: no delays at all
    start = ClockMs();
    WaitMessageDelay();
    EXPECT_EQ(ClockMs() - start, 0u);
    gDisplayOn = 1;
}

TEST_F(MessagesTest, TheScaledWaitEndsOnAKeyAndTakesItButLeavesAClick) {
    gPref[PREF_DELAY] = 0;
    uint32_t start = ClockMs();
    WaitForKeyScaled(500); // 500 x 0 + 1 ms
    EXPECT_LE(ClockMs() - start, 12u);
    // The full wait would now be 1000 x 4 + 1 = 4001 ms, so returning in under 200 ms shows that
    // the key scripted at 100 ms ended it.
    gPref[PREF_DELAY] = 4;
    Script("wait 100\ntext k");
    start = ClockMs();
    WaitForKeyScaled(1000);
    EXPECT_LT(ClockMs() - start, 200u);
    // The key that ended the wait has been consumed, so a following prompt won't read it as input.
    EXPECT_EQ(gKey, 0);
    Script("wait 50\nclick 5 5");
    WaitForKeyScaled(1000);
    // The click stays pending, so whoever handles input after the wait can still act on it.
    EXPECT_TRUE(gLeftButton);
    EXPECT_TRUE(gClickPending);
}

TEST_F(MessagesTest, PicturesMoveThePicturePaneEvenWhenTheFileIsMissing) {
    WriteFile("game data/pictures/pm00007.lbm", MakePictureFile(160, 80, 33));
    // The picture is 160 x 80, so the pane becomes 300..460 by 160..240. The right and bottom
    // edges in gPaneRect are exclusive: start plus size.
    DrawFramedPicture(7, -1, 0, 0, 0);
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x1, 300);
    EXPECT_EQ(gPaneRect[PANE_PICTURE].y1, 160);
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x2, 460);
    EXPECT_EQ(gPaneRect[PANE_PICTURE].y2, 240);
    EXPECT_EQ(Pixel(301, 161), 33);
    EXPECT_EQ(Pixel(300, 200), 14); // the frame around the box
    EXPECT_EQ(Pixel(460, 240), 14);
    DrawPicture(99, 20, 30); // missing: the pane still moves
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x1, 20);
    // 30 + 80: although the file is missing, the pane gets the same height as the picture drawn
    // before.
    EXPECT_EQ(gPaneRect[PANE_PICTURE].y2, 110);
    DrawHoverPicture(99);
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x1, gHoverPictureX);
    DrawLargePicture(0, 200, 200); // number 0: not even the pane moves
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x1, gHoverPictureX);
    DrawLargePicture(7, 200, 200);
    // 200 + 180: the pane for a large picture is 180 wide here, although the picture itself is
    // 160.
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x2, 380);
    EXPECT_EQ(Pixel(201, 201), 33);
    DrawFramedPicture(0, -1, 0, 0, 0); // below 1: nothing
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x2, 380);
    // The file stops two bytes after its FORM tag, before a complete chunk length, so there is no
    // picture data to decode.
    WriteFile("game data/pictures/pm00008.lbm", {'F', 'O', 'R', 'M', 0, 0}); // malformed: drawn nothing
    DrawPicture(8, 0, 0);
    EXPECT_EQ(Pixel(1, 1), 0);
}

TEST_F(MessagesTest, ScreenShapesDrawFrameZeroOnTheWholeScreen) {
    WriteFile("game data/graphics/title.shp", MakeShapeFile(2, 30, 20, 70));
    DrawScreenShape("title.shp");
    EXPECT_EQ(Pixel(0, 0), 70);
    // The last pixel of the 30 x 20 frame, which shows that the whole frame was drawn and not just
    // its corner.
    EXPECT_EQ(Pixel(29, 19), 70);
    // Nothing is checked afterwards; a missing shape file only has to let the call return.
    DrawScreenShape("missing.shp");
}

TEST_F(MessagesTest, TheTextViewerWrapsByGlyphWidths) {
    // Box 0..59 wide: 60 pixels, ten 6-pixel glyphs (blanks are 4 pixels wide).
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        long result;
    };
    // Widths decide the breaks. "aaaa bbbb " takes 24 + 4 + 24 + 4 = 56 pixels, and "cccc" needs
    // 24 more, so it wraps. An underscore is drawn as a blank but offers no break: "Under scor"
    // takes 58 pixels and the next "e" would reach 64, so the word is cut there. An asterisk
    // starts a new line, which is why a leading one yields an empty first line.
    const Case cases[] = {
        {"Ha  \n\n yo\n", {"Ha yo "}, TEXT_PAGE_END},  // runs of blanks and line ends: one blank
        {"Ha  \n\n yo", {"Ha ", "yo"}, TEXT_PAGE_END}, // a last word without a blank after it
        {"A..B", {"A. B"}, TEXT_PAGE_END},
        {"*First*Second", {"", "First", "Second"}, TEXT_PAGE_END},
        {"Under_score 100%", {"Under scor", "e ", "100%"}, TEXT_PAGE_END},
        {"aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}, TEXT_PAGE_END},
        {"abcdefghijklmnop", {"abcdefghijk", "lmnop"}, TEXT_PAGE_END}, // 'i' is narrow; a long word is cut
        {"one two three four five six seven",
         {"one two ", "three four ", "five six ", "seven"},
         TEXT_PAGE_END},
    };
    SetTextDrawHook(CaptureLine);
    for (const Case& c : cases) {
        WriteText("game data/text/page.txt", c.text);
        gLines.clear();
        EXPECT_EQ(ShowTextFilePage("game data/text/page.txt", 10, 20, 69, 200, 1, 0), c.result) << c.text;
        std::vector<std::string> drawn;
        for (const Line& l : gLines)
            drawn.push_back(l.text);
        EXPECT_EQ(drawn, c.lines) << c.text;
        // An empty capture is reported by the comparison above; this guard keeps gLines[0] from
        // reading past the end of an empty vector.
        if (!gLines.empty()) {
            // The hook receives pane coordinates: the box starts at screen column 10, yet the line
            // starts at 1.
            EXPECT_EQ(gLines[0].x, 1);
        }
    }
    EXPECT_EQ(gCurrentPane, PANE_SCREEN);
}

TEST_F(MessagesTest, ALineOfGlyphsWithoutWidthIsCutAtTheLineBuffer) {
    // Bytes the font has no glyph for measure 0 pixels, so only the buffer can end the line.
    WriteText("game data/text/wide.txt", std::string(7000, '\xC8'));
    SetTextDrawHook(CaptureLine);
    EXPECT_EQ(ShowTextFilePage("game data/text/wide.txt", 0, 0, 99, 200, 0, 0), TEXT_PAGE_END);
    // 2999 + 2999 + 1002 bytes laid out; each drawn through the print buffer, cut to 621.
    ASSERT_EQ(gLines.size(), 3u);
    EXPECT_EQ(gLines[0].text.size(), (size_t)PRINT_BUFFER_SIZE - 1);
    // Even the shortest of the three lines, 1002 bytes, is longer than the print buffer, so it is
    // cut to the same length as the others.
    EXPECT_EQ(gLines[2].text.size(), (size_t)PRINT_BUFFER_SIZE - 1);
}

TEST_F(MessagesTest, TheTextViewerPagesAndReportsTheEnd) {
    WriteText("game data/text/long.txt", "aaaa bbbb cccc dddd eeee ffff");
    SetTextDrawHook(CaptureLine);
    // A box of three lines of 8 + 1 pixels: y + 8 must stay below y2.
    const long next = ShowTextFilePage("game data/text/long.txt", 0, 0, 39, 27, 0, 0);
    // A positive result is the offset in the file where the next page starts, and is passed back
    // as the last argument. The text is 29 bytes long, so an offset below 29 means that something
    // is left to show.
    ASSERT_GT(next, 0);
    ASSERT_LT(next, 29);
    std::vector<std::string> first;
    for (const Line& l : gLines)
        first.push_back(l.text);
    // The box is 40 pixels wide. One word and its blank take 28, and a second word would reach 52,
    // so each line holds one word.
    EXPECT_EQ(first, (std::vector<std::string>{"aaaa ", "bbbb ", "cccc "}));
    EXPECT_EQ(gLines[1].y, 9 - 1); // each later line is centred one pixel up
    gLines.clear();
    EXPECT_EQ(ShowTextFilePage("game data/text/long.txt", 0, 0, 39, 27, 0, next), TEXT_PAGE_END);
    ASSERT_FALSE(gLines.empty());
    EXPECT_EQ(gLines[0].text, "dddd ");
    gLines.clear();
    // Starting exactly at the end of the text is allowed: the end is reported and nothing is
    // drawn.
    EXPECT_EQ(ShowTextFilePage("game data/text/long.txt", 0, 0, 39, 27, 0, 29), TEXT_PAGE_END);
    EXPECT_TRUE(gLines.empty());
    // Gives the picture pane a recognisable place, to show that a missing file returns -1 before
    // the pane is moved.
    SetScreenRegion(PANE_PICTURE, 5, 6, 7, 8);
    EXPECT_EQ(ShowTextFilePage("game data/text/none.txt", 0, 0, 39, 27, 0, 0), -1);
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x1, 5);
}

} // namespace
