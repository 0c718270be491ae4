// The layout check itself, on small drawings in the toolkit's font (solid glyphs 6 x 8, 'W' 8, ' ' 4):
// what each rule finds and what it lets pass.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shapefile.h"
#include "support/layoutcheck.h"
#include "support/toolkitfixture.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace toolkit_test;
using namespace layout_check;

// Draws small frames through the toolkit's own drawing calls while recording is on, then checks
// which layout faults are reported. Each recorded text, button, picture, shape or line becomes an
// item with a box, and later drawing can replace, cover or remove earlier items. Faults runs the
// check and joins the reports into one string, which is empty for a good frame. A test that tries
// several frames calls StartLayoutRecording and fills the screen before the next one, so that
// nothing carries over.
class LayoutCheckTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        gCurrentPane = PANE_SCREEN;
        // Filled before recording begins, so the record starts with no items.
        FillPane(PaneAt(PANE_SCREEN), 0);
        StartLayoutRecording();
    }
    void TearDown() override {
        StopLayoutRecording();
        CloseMenu(&gMenu);
        // A test that sets a text background and stops early would otherwise pass it on to the
        // next one.
        gTextBackground = -1;
        ToolkitTest::TearDown();
    }
    // The faults of the frame as it stands, as one text.
    std::string Faults() {
        // One report per line, so a test can compare the whole with "" or search it for a part.
        CheckLayoutNow();
        std::string all;
        for (const std::string& f : LayoutFaults())
            all += f + "\n";
        return all;
    }
    ButtonRec* AddLabelledButton(int id, int x, int y, const char* label) {
        // A negative slot means the menu is not open yet, so several buttons can share one menu.
        // The returned record belongs to the menu, and tests change its fields before they draw it
        // again.
        if (gMenu.slot < 0) OpenMenu(&gMenu, 0, 0, -100, "");
        AddTextButtonAt(id, x, y, &gMenu, "%s", label);
        return FindButton(&gMenu, id);
    }
};

TEST_F(LayoutCheckTest, TextsApartAndAButtonWithItsLabelPass) {
    PrintTextAt(10, 10, "Armour");
    PrintTextAt(10, 30, "Speed");
    ButtonRec* b = AddLabelledButton(5, 200, 100, "OK");
    ASSERT_NE(b, nullptr);
    DrawButton(&gMenu, b);
    EXPECT_EQ(Faults(), "");
    const std::vector<DrawItem> frame = LayoutSnapshot();
    ASSERT_EQ(frame.size(), 4u); // two texts, the button and its label
    EXPECT_EQ(frame[0].text, "Armour");
    // Boxes include both edges: six glyphs of 6 pixels starting at x 10 end at 45, and 8 rows
    // starting at y 10 end at 17.
    EXPECT_EQ(DescribeBox(frame[0].box), "(10,10)-(45,17)");
    EXPECT_TRUE(frame[3].label);
    EXPECT_EQ(frame[3].buttonId, 5);
}

// Two texts on one line, the second starting gap pixels after the end of the first.
TEST_F(LayoutCheckTest, TextsNeedOneClearPixelBetweenThem) {
    // "230" fills columns 10 to 27. Gap 0 starts the second text at 28, right against it, which is
    // a fault; gap 1 starts it at 29 and leaves column 28 clear. Gap -3 starts it at 25, on top of
    // the last digit.
    struct Case {
        int gap;
        const char* fault; // "" none
    } const cases[] = {{-3, "drawn over"}, {0, "touches"}, {1, ""}, {5, ""}};
    for (const Case& c : cases) {
        StartLayoutRecording();
        FillPane(PaneAt(PANE_SCREEN), 0);
        PrintTextAt(10, 10, "230"); // 18 pixels
        PrintTextAt(10 + 18 + c.gap, 10, "Germany");
        const std::string faults = Faults();
        if (c.fault[0] == 0)
            EXPECT_EQ(faults, "") << c.gap;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.gap << ": " << faults;
    }
}

TEST_F(LayoutCheckTest, RowsSharingAnInkedRowAreFound) {
    PrintTextAt(10, 10, "Upper");
    // "Upper" fills columns 10 to 39 and rows 10 to 17. "Lower" starts at column 40 and row 17, so
    // the two share a row but no pixel, and the report says "touches", not "drawn over".
    PrintTextAt(40, 17, "Lower"); // the font is 8 rows high
    EXPECT_NE(Faults().find("touches"), std::string::npos);
    StartLayoutRecording();
    FillPane(PaneAt(PANE_SCREEN), 0);
    PrintTextAt(10, 10, "Upper");
    // Rows 10 to 17 and 18 to 25 follow each other directly. Unlike neighbours on one line,
    // stacked rows need no clear pixel between them.
    PrintTextAt(10, 18, "Lower"); // at the font's own line height
    EXPECT_EQ(Faults(), "");
    StartLayoutRecording();
    FillPane(PaneAt(PANE_SCREEN), 0);
    PrintTextAt(10, 10, "Upper\nLower"); // lines of one text are its own business
    PrintTextAt(10, 40, "Apart");
    EXPECT_EQ(Faults(), "");
}

TEST_F(LayoutCheckTest, ATextLeavingItsPaneOrTheFrameIsFound) {
    PaneRec* help = PaneAt(PANE_HELP_LINE);
    // The text starts about 20 pixels before the right edge of the help line, far less than its 19
    // characters need.
    DrawTextOnPane(help, help->x2 - help->x1 - 20, 0, gColourTable[0], "Wider than the rest");
    const std::string faults = Faults();
    EXPECT_NE(faults.find("outside its pane"), std::string::npos) << faults;
    EXPECT_NE(faults.find("\"Wider than the rest\""), std::string::npos) << faults;
    StartLayoutRecording();
    // Ten letters and two spaces take 68 pixels, so the text would end at 667, past the last
    // column 639 of the frame.
    PrintTextAt(600, 200, "Off the edge");
    EXPECT_NE(Faults().find("outside the frame"), std::string::npos);
}

TEST_F(LayoutCheckTest, AFillErasesWhatItCoversWhollyAndHidesWhatItCoversInPart) {
    PrintTextAt(10, 10, "Gone");
    PrintTextAt(10, 50, "Half");
    // A copy of the screen's pane record, so that narrowing it leaves the real pane alone.
    PaneRec whole = *PaneAt(PANE_SCREEN);
    whole.x2 = 100, whole.y2 = 30;
    FillPane(&whole, 0);
    PaneRec half = *PaneAt(PANE_SCREEN);
    // "Half" spans columns 10 to 33. The fill starts at 20, so columns 10 to 19 stay visible and
    // the rest is lost.
    half.x1 = 20, half.y1 = 40, half.x2 = 100, half.y2 = 80;
    FillPane(&half, 0);
    const std::string faults = Faults();
    EXPECT_EQ(faults.find("Gone"), std::string::npos) << faults;
    EXPECT_NE(faults.find("\"Half\" (10,50)-(33,57) is partly covered by a later fill (20,40)-(100,80)"),
              std::string::npos)
        << faults;
    // The half covered text is dropped from the record as well, once it has been reported.
    EXPECT_TRUE(LayoutSnapshot().empty());
}

// A text covered in part and then wholly before any frame shows it was never seen half hidden.
TEST_F(LayoutCheckTest, ATextCoveredInPartThenWhollyBeforeAFrameIsGone) {
    PrintTextAt(10, 50, "Half");
    PaneRec half = *PaneAt(PANE_SCREEN);
    half.x1 = 20, half.y1 = 40, half.x2 = 100, half.y2 = 80;
    // No check runs between the two fills; a check here would report the half covered text.
    FillPane(&half, 0);
    PaneRec whole = *PaneAt(PANE_SCREEN);
    whole.x2 = 100, whole.y2 = 80;
    FillPane(&whole, 0);
    EXPECT_EQ(Faults(), "");
    EXPECT_TRUE(LayoutSnapshot().empty());
}

TEST_F(LayoutCheckTest, ATextReplacesAnotherOnlyWhenItErasesItsWholeBoxFirst) {
    PrintTextAt(10, 10, "Old value");
    // From 0 up, a text paints its background first; -1 paints none. The new text is longer than
    // the old, so its background covers the old box completely.
    gTextBackground = 0;
    PrintTextAt(10, 10, "New value!");
    gTextBackground = -1;
    EXPECT_EQ(Faults(), "");
    PrintTextAt(10, 40, "Old value");
    // No background and a shorter text: it ends at column 27, while the old one runs on to 61.
    PrintTextAt(10, 40, "New");
    EXPECT_NE(Faults().find("\"Old value\" (10,40)-(61,47) is drawn over by a later text \"New\""),
              std::string::npos);
    StartLayoutRecording();
    FillPane(PaneAt(PANE_SCREEN), 0);
    PrintTextAt(10, 70, "Same");
    // The same string at the same place counts as one item, so the record holds a single text
    // afterwards.
    PrintTextInColour(10, 70, gColourTable[1], "Same"); // a highlight drawn over itself
    EXPECT_EQ(Faults(), "");
    ASSERT_EQ(LayoutSnapshot().size(), 1u);
}

TEST_F(LayoutCheckTest, TextOnAButtonOrPictureOtherThanItsLabelIsFound) {
    ButtonRec* b = AddLabelledButton(7, 100, 100, "NEXT");
    ASSERT_NE(b, nullptr);
    DrawButton(&gMenu, b);
    // Two pixels inside the button, but printed as a text of its own, so it is not taken for the
    // label.
    PrintTextAt(b->x1 + 2, b->y1, "x");
    std::string faults = Faults();
    EXPECT_NE(faults.find("text \"x\""), std::string::npos) << faults;
    EXPECT_NE(faults.find("lies on button 7 \"NEXT\""), std::string::npos) << faults;

    StartLayoutRecording();
    FillPane(PaneAt(PANE_SCREEN), 0);
    PaneRec picture = *PaneAt(PANE_SCREEN);
    // 160 by 80 pixels with inclusive edges, the size of the picture made below.
    picture.x1 = 300, picture.y1 = 300, picture.x2 = 459, picture.y2 = 379;
    const std::vector<uint8_t> file = MakePictureFile(160, 80, 3);
    DrawPicture(&picture, file.data());
    PrintTextAt(310, 310, "Caption");
    faults = Faults();
    EXPECT_NE(faults.find("text \"Caption\" (310,310)-(347,317) lies on picture (300,300)-(459,379)"),
              std::string::npos)
        << faults;
}

TEST_F(LayoutCheckTest, ALabelWiderThanItsButtonIsFound) {
    ButtonRec* b = AddLabelledButton(8, 100, 100, "PREVIOUS");
    ASSERT_NE(b, nullptr);
    // A text button is sized to its label when it is added, so it has to be narrowed by hand and
    // drawn again to produce the fault.
    b->x2 = (int16_t)(b->x1 + 30); // narrower than its 48-pixel label
    DrawButton(&gMenu, b);
    const std::string faults = Faults();
    EXPECT_NE(faults.find("label text \"PREVIOUS\""), std::string::npos) << faults;
    EXPECT_NE(faults.find("does not fit its button"), std::string::npos) << faults;
}

TEST_F(LayoutCheckTest, ARedrawnButtonKeepsItsLabelAndTheFramesAreChecked) {
    ButtonRec* b = AddLabelledButton(9, 100, 100, "DONE");
    ASSERT_NE(b, nullptr);
    DrawButton(&gMenu, b);
    b->state = BUTTON_STATE_HIGHLIGHT;
    DrawButton(&gMenu, b);
    EXPECT_EQ(Faults(), "");
    // The second drawing takes the place of the first: one button and one label, not two of each.
    EXPECT_EQ(LayoutSnapshot().size(), 2u);
    // A presented frame is checked without being asked.
    PrintTextAt(b->x1 + 1, b->y1 + 1, "under");
    RefreshScreen();
    // Reads the faults directly, because Faults() would run a check of its own and hide whether
    // RefreshScreen did.
    EXPECT_FALSE(LayoutFaults().empty());
}

TEST_F(LayoutCheckTest, AFailureNamesTheScreenTheSizeTheTextsAndTheirBoxes) {
    PrintTextAt(10, 10, "230");
    PrintTextAt(28, 10, "Germany");
    // Passes only if the statement raises exactly one non-fatal failure that contains this text,
    // so a layout fault here does not fail the test itself.
    EXPECT_NONFATAL_FAILURE(ExpectLayoutHolds("battle summary"),
                            "battle summary at 640 x 480: text \"230\" (10,10)-(27,17) touches text "
                            "\"Germany\" (28,10)-(69,17)");
    // Reporting also empties the fault list and the log, so one screen's faults are not reported
    // again for the next.
    EXPECT_TRUE(LayoutFaults().empty());
    EXPECT_TRUE(LayoutLog().empty());
}

// A 40 x 20 frame drawn at (100, 100): its left half one colour, its right half plain (kind
// "plain"), two colours (kind "detail"), or transparent (kind "holed").
std::vector<uint8_t> MakeHalfFrame(const char* kind) {
    // All pixels start as colour 5, and the loop rewrites only columns 20 to 39. "detail"
    // alternates 6 and 7 like a chessboard, so neighbouring pixels always differ.
    std::vector<uint8_t> pixels(40 * 20, 5);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            pixels[size_t(y * 40 + x)] = std::string(kind) == "holed"    ? 15
                                         : std::string(kind) == "detail" ? uint8_t(6 + (x + y) % 2)
                                                                         : 5;
    // The last value names 15 as the transparent colour, the one that "holed" writes. The frame
    // only points at the pixels, so they must live until the file is built.
    const ShapeFrameImage frame = {40, 20, 0, 0, pixels.data(), nullptr, 15};
    std::vector<uint8_t> file;
    EXPECT_EQ(BuildShapeFile(&frame, 1, file), 0);
    return file;
}

TEST_F(LayoutCheckTest, ATextOnAShapesDetailIsFoundAndOnItsPlainPartsPasses) {
    // The shape's left half covers columns 100 to 119 and its right half 120 to 139. "ab" is 12
    // pixels wide: from 102 it ends at 113 on plain ground, from 125 it lies wholly on the right
    // half, and from 112 to 123 it crosses the border, where four columns of detail are enough for
    // a fault.
    struct Case {
        const char* kind;
        int textX;
        const char* fault; // "" none
    } const cases[] = {
        {"plain", 125, ""},
        {"detail", 102, ""}, // on the plain left half
        {"detail", 125, "text \"ab\" (125,105)-(136,112) lies on shape (100,100)-(139,119)"},
        {"detail", 112, "lies on shape"}, // across both halves
        {"holed", 125, ""},
    };
    for (const Case& c : cases) {
        StartLayoutRecording();
        FillPane(PaneAt(PANE_SCREEN), 0);
        const std::vector<uint8_t> shape = MakeHalfFrame(c.kind);
        DrawShape(PaneAt(PANE_SCREEN), shape.data(), 0, 100, 100);
        PrintTextAt(c.textX, 105, "ab");
        const std::string faults = Faults();
        if (c.fault[0] == 0)
            EXPECT_EQ(faults, "") << c.kind << " " << c.textX;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.kind << " " << c.textX << ": " << faults;
    }
}

TEST_F(LayoutCheckTest, AShapeCoversATextByItsOpaquePixels) {
    // In the holed shape at 112, opaque pixels hide columns 112 to 119 of the text while 120 to
    // 123 show through. That is a partial cover: the text is reported and dropped, and only the
    // shape is left. At 125 text and shape both stay, which makes 2.
    struct Case {
        const char* kind;
        int textX;
        const char* fault; // "" none: the text is untouched or gone whole
        size_t left;       // texts and shapes on the frame after
    } const cases[] = {
        {"holed", 125, "", 2}, // only transparent pixels over the text
        {"holed", 112, "\"ab\" (112,105)-(123,112) is partly covered by a later shape (100,100)-(139,119)",
         1},
        {"plain", 112, "", 1}, // covered whole
    };
    for (const Case& c : cases) {
        StartLayoutRecording();
        FillPane(PaneAt(PANE_SCREEN), 0);
        PrintTextAt(c.textX, 105, "ab");
        const std::vector<uint8_t> shape = MakeHalfFrame(c.kind);
        DrawShape(PaneAt(PANE_SCREEN), shape.data(), 0, 100, 100);
        const std::string faults = Faults();
        if (c.fault[0] == 0)
            EXPECT_EQ(faults, "") << c.kind << " " << c.textX;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.kind << " " << c.textX << ": " << faults;
        EXPECT_EQ(LayoutSnapshot().size(), c.left) << c.kind << " " << c.textX;
    }
}

// A backdrop laid as tiles of one frame is the ground of the screen's texts, its texture and all.
TEST_F(LayoutCheckTest, ATextOnABackdropsTilesPasses) {
    const std::vector<uint8_t> shape = MakeHalfFrame("detail");
    // Three copies side by side cover columns 100 to 219. The text runs from 125 to 204 across all
    // of them; on a single such shape, detail under a text is a fault.
    for (int x = 100; x < 220; x += 40)
        DrawShape(PaneAt(PANE_SCREEN), shape.data(), 0, x, 100);
    PrintTextAt(125, 105, "on the texture");
    EXPECT_EQ(Faults(), "");
}

TEST_F(LayoutCheckTest, ALineAcrossATextIsFoundWhicheverIsDrawnFirst) {
    PrintTextAt(10, 10, "Crossed");
    // The line crosses row 13 of a text that fills rows 10 to 17. Drawn after the text it counts
    // as covering it; drawn before, as in the next part, the text is said to lie on the line.
    DrawLine(PaneAt(PANE_SCREEN), 5, 13, 80, 13, 7);
    std::string faults = Faults();
    EXPECT_NE(faults.find("\"Crossed\" (10,10)-(51,17) is partly covered by a later line (5,13)-(80,13)"),
              std::string::npos)
        << faults;
    StartLayoutRecording();
    FillPane(PaneAt(PANE_SCREEN), 0);
    DrawLine(PaneAt(PANE_SCREEN), 30, 0, 30, 40, 7);
    PrintTextAt(10, 10, "Struck");
    faults = Faults();
    EXPECT_NE(faults.find("text \"Struck\" (10,10)-(45,17) lies on line (30,0)-(30,40)"), std::string::npos)
        << faults;
    // A frame round a text, clear of it, is no fault; nor are the rows of a text's own background.
    StartLayoutRecording();
    FillPane(PaneAt(PANE_SCREEN), 0);
    // The two lines run in rows 8 and 19, and the text fills rows 10 to 17, so one row stays clear
    // above and below.
    DrawLine(PaneAt(PANE_SCREEN), 8, 8, 60, 8, 7);
    DrawLine(PaneAt(PANE_SCREEN), 8, 19, 60, 19, 7);
    gTextBackground = 0;
    PrintTextAt(10, 10, "Framed");
    gTextBackground = -1;
    EXPECT_EQ(Faults(), "");
}

} // namespace
