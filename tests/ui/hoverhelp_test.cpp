// Tooltips, the help line and pop-up panes.
#include <gtest/gtest.h>

#include <string>

#include "ui/pictures.h"
#include "ui/resources.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace toolkit_test;

// Drives the tooltip table, the help line and the pop-up panes, then checks return values, globals
// and screen pixels. Mouse movement is scripted and the order counts: Script queues the move,
// PumpUntilScriptDone delivers it, PollMenus finds the button under the mouse and ShowHoverHelp
// acts on that button. gDrawn collects the strings that reach the text draw hook, so its size
// shows whether a pass drew text at all.
std::vector<std::string> gDrawn;
// A null text is stored as an empty string, because a std::string cannot be built from a null
// pointer and the call should still count.
void CaptureText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text ? text : "");
}

class HoverHelpTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        gDrawn.clear();
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        // The tests do not note which slots they opened, so the whole pop-up range is closed.
        for (int k = PANE_POPUP_FIRST; k <= PANE_POPUP_LAST; ++k)
            ClosePopupPane(k);
        CloseMenu(&gMenu);
        ToolkitTest::TearDown();
    }
    // Looks for one pixel in the colour that table 0 gives to glyph ink (entry 9). It tells that
    // some text is on the line, not which text.
    bool HelpLineHasInk() const {
        for (int y = 2; y < 16; ++y)
            for (int x = 1; x < 534; ++x)
                if (Pixel(x, y) == gColourTable[0][9]) return true;
        return false;
    }
};

TEST_F(HoverHelpTest, TooltipsAreCountedReusedAndCut) {
    EXPECT_EQ(SetTooltip(5, "%s", "First"), 1);
    EXPECT_EQ(SetTooltip(6, "Second %d", 2), 2);
    EXPECT_EQ(SetTooltip(5, "%s", "Replaced"), 2); // in place
    EXPECT_STREQ(gTooltip[0].text, "Replaced");
    EXPECT_STREQ(FindTooltip(6), "Second 2");
    // 150 characters go in and the first 99 come back: a long text is cut, not refused.
    const std::string longText(150, 'h');
    SetTooltip(7, "%s", longText.c_str());
    EXPECT_EQ(std::string(FindTooltip(7)), std::string(99, 'h'));
    EXPECT_EQ(FindTooltip(8), nullptr);
    EXPECT_EQ(SetTooltip(0, "free marker"), 3); // id 0 marks a free entry: not stored
    // A freed entry in the middle is reused before the end grows.
    gTooltip[1].id = 0;
    // Ids 5, 6 and 7 held slots 0 to 2. Id 9 goes into the freed slot 1, so the result stays 3 and
    // does not become 4.
    EXPECT_EQ(SetTooltip(9, "nine"), 3);
    EXPECT_EQ(gTooltip[1].id, 9);
    ClearTooltips();
    EXPECT_EQ(gTooltipCount, 0);
    EXPECT_EQ(SetTooltip(3, "again"), 1);
}

TEST_F(HoverHelpTest, AFullTableStoresNothing) {
    for (int i = 1; i <= TOOLTIP_ENTRIES; ++i)
        ASSERT_EQ(SetTooltip(i, "t%d", i), i);
    // The two ids depend on the table size: 5000 has to lie above TOOLTIP_ENTRIES to be new, and
    // 999 within it to be found and replaced.
    EXPECT_EQ(SetTooltip(5000, "no room"), TOOLTIP_ENTRIES);
    EXPECT_EQ(FindTooltip(5000), nullptr);
    EXPECT_EQ(SetTooltip(999, "room for an id already there"), TOOLTIP_ENTRIES);
    EXPECT_STREQ(FindTooltip(999), "room for an id already there");
}

TEST_F(HoverHelpTest, TheHelpLineShowsTheHoveredButtonsTextOnlyWhenTheMouseMoves) {
    OpenMenu(&gMenu, 0, 0, -1, "");
    SetActiveMenu(&gMenu);
    AddHotSpot(&gMenu, 11, 100, 100, 200, 200);
    AddHotSpot(&gMenu, 12, 300, 100, 400, 200);
    SetTooltip(11, "%s", "Start the battle");
    SetTextDrawHook(CaptureText);
    Script("move 150 150");
    PumpUntilScriptDone();
    PollMenus(1);
    ShowHoverHelp(0, 0);
    ASSERT_EQ(gDrawn.size(), 1u);
    EXPECT_EQ(gDrawn[0], "Start the battle");
    EXPECT_EQ(gHelpShownId, 11);
    EXPECT_TRUE(HelpLineHasInk());
    // Standing still: nothing is redrawn, even when a screen changed the text.
    SetTooltip(11, "%s", "Changed");
    // Colour 3 is a marker: a redraw or a clear of the line would wipe it at (50, 8).
    FillPane(PaneAt(PANE_HELP_LINE), 3);
    ShowHoverHelp(0, 0);
    EXPECT_EQ(gDrawn.size(), 1u);
    EXPECT_EQ(Pixel(50, 8), 3);
    // Until the look is forced: the id is still the one shown, so the line stays as it is.
    gHoverMouseX = -1;
    ShowHoverHelp(0, 0);
    EXPECT_EQ(gDrawn.size(), 1u);
    // A button without a text clears the line.
    Script("move 350 150");
    PumpUntilScriptDone();
    PollMenus(1);
    ShowHoverHelp(0, 0);
    EXPECT_EQ(gHelpShownId, -1);
    EXPECT_EQ(Pixel(50, 8), 0);
    EXPECT_FALSE(HelpLineHasInk());
    // Back on the first button: the changed text is shown.
    Script("move 120 150");
    PumpUntilScriptDone();
    PollMenus(1);
    ShowHoverHelp(0, 0);
    EXPECT_EQ(gDrawn.back(), "Changed");
    EXPECT_EQ(gCurrentPane, PANE_SCREEN); // restored
}

TEST_F(HoverHelpTest, AHoveredButtonCanShowItsPictureAndCard) {
    // The number in the file name matches the 7 put into gButtonPicture[11] below.
    WriteFile("game data/pictures/pm00007.lbm", MakePictureFile(160, 80, 33));
    OpenMenu(&gMenu, 0, 0, -1, "");
    SetActiveMenu(&gMenu);
    AddHotSpot(&gMenu, 11, 100, 300, 200, 400);
    SetTooltip(11, "%s", "A tank");
    gButtonPicture[11] = 7;
    gHoverPictureOn = 1;
    gHoverPictureX = 240;
    gHoverPictureY = 40;
    gHoverCardOn = 1;
    gHoverCardTall = 0;
    gHoverCardBright = 1;
    // A known value, so that the check at the end shows the card drawing puts the text colour
    // back.
    gTextColour = 10;
    Script("move 150 350");
    PumpUntilScriptDone();
    PollMenus(1);
    ShowHoverHelp(0, 0);
    EXPECT_EQ(Pixel(241, 41), 33); // the picture at the hover picture box
    // The card box: region 6 at (210 - 15, 120 + 13) - (430, 356), cleared to 0.
    EXPECT_EQ(gPaneRect[PANE_PICTURE].x1, 195);
    EXPECT_EQ(gPaneRect[PANE_PICTURE].y2, 356);
    EXPECT_EQ(Pixel(300, 300), 0);
    EXPECT_EQ(gTextColour, 10);
    EXPECT_EQ(gFont, gDefaultFont);
    // These are globals that this fixture's TearDown does not reset.
    gButtonPicture[11] = 0;
    gHoverPictureOn = gHoverCardOn = gHoverCardBright = 0;
}

TEST_F(HoverHelpTest, PopupPanesRunOutAfterTwentyAndSlotsAreReused) {
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(OpenPopupPane(10 + i, 10, 60 + i, 40), PANE_POPUP_FIRST + i);
    EXPECT_EQ(OpenPopupPane(0, 0, 10, 10), -1);
    // The third pane (i = 2) was opened in slot 12 with x 12 to 62. gPaneRect keeps the left edge
    // as given, while gPaneBounds ends at 61, one less than the right edge passed in.
    EXPECT_EQ(gPaneRect[12].x1, 12);
    EXPECT_EQ(gPaneBounds[12].x2, 61);
    ClosePopupPane(14);
    ClosePopupPane(5); // not a pop-up slot: ignored
    ClosePopupPane(30);
    EXPECT_NE(gPane[5], nullptr);
    // Slot 14 is the only one free again, so the call after this one fails.
    EXPECT_EQ(OpenPopupPane(1, 1, 5, 5), 14);
    EXPECT_EQ(OpenPopupPane(1, 1, 5, 5), -1);
}

TEST_F(HoverHelpTest, TheHelpLineCanBeMovedAndPutBack) {
    PaneRec* moved = SetHelpLinePane(100, 100, 300, 120);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(gPane[PANE_HELP_LINE], moved);
    EXPECT_EQ(gPaneRect[PANE_HELP_LINE].y2, 120);
    // The pane record's right edge is inclusive: 300 passed in gives 299.
    EXPECT_EQ(moved->x2, 299);
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    EXPECT_EQ(gPane[PANE_HELP_LINE]->y1, 2);
}

} // namespace
