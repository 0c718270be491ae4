// The map part of the hover help, with the hex hit test and the record reads replaced by
// scripted answers (the toolkit's versions of them are stand-ins until the map exists).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/mapinput.h"
#include "platform/sys.h"
#include "shell/cursors.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"
#include "ui/hovermap.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

bool gOverMap;
int gUnitHere = -1;
bool gGunsight;
int gUnitLines, gHexLines, gRunsEnded;

} // namespace

bool HoverScreenToHex(const PaneRec*, int x, int y, int* hexX, int* hexY, int* percent) {
    *hexX = x / 10;
    *hexY = y / 10;
    *percent = 50;
    return gOverMap;
}
int FindHoverUnit(int, int, int) {
    return gUnitHere;
}
void PrintHoverHexInfo(int hexX, int hexY) {
    ++gHexLines;
    PrintTextAt(277, 0, "Hex %d,%d  ", hexX, hexY);
}
void PrintHoverUnitInfo(int unit) {
    ++gUnitLines;
    PrintTextAt(35, 0, "Unit %d", unit);
}
bool HoverHexWantsGunsight(int, int) {
    return gGunsight;
}
bool HoverUnitWantsGunsight(int) {
    return gGunsight;
}
void EndAirAttackRunOnHover() {
    ++gRunsEnded;
}

namespace {

using namespace toolkit_test;

class HoverMapTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        gOverMap = false;
        gUnitHere = -1;
        gGunsight = false;
        gUnitLines = gHexLines = gRunsEnded = 0;
        gArrowCursor = 11;
        gGunsightCursor = 22;
        gMapInfoOn = 1;
    }
    void Look(int x, int y) {
        gMouseX = x;
        gMouseY = y;
        ShowHoverHelp(0, 1);
    }
};

TEST_F(HoverMapTest, HexAndUnitLinesFollowTheMouseOverTheMap) {
    gOverMap = true;
    Look(100, 100);
    EXPECT_EQ(gMouseOverMap, 1);
    EXPECT_EQ(gHexLines, 1);
    EXPECT_EQ(gHoverUnit, -1);
    EXPECT_EQ(CurrentCursorShape(), 11u);
    gGunsight = true;
    gUnitHere = 7;
    Look(101, 100);
    EXPECT_EQ(gHoverUnit, 7);
    EXPECT_EQ(gUnitLines, 1);
    EXPECT_EQ(gRunsEnded, 1);
    EXPECT_EQ(CurrentCursorShape(), 22u);
    Look(102, 100); // the same unit: its line is not drawn again
    EXPECT_EQ(gUnitLines, 1);
    Look(102, 100); // the mouse did not move: no look at all
    EXPECT_EQ(gHexLines, 1);
    // Leaving the map clears the line and gives the arrow back.
    FillPane(PaneAt(PANE_HELP_LINE), 5);
    gOverMap = false;
    Look(600, 300);
    EXPECT_EQ(gMouseOverMap, 0);
    EXPECT_EQ(gHoverUnit, -1);
    EXPECT_EQ(Pixel(100, 8), 0);
    EXPECT_EQ(CurrentCursorShape(), 11u);
}

TEST_F(HoverMapTest, WithMapInfoOffNothingIsPrinted) {
    gMapInfoOn = 0;
    gOverMap = true;
    gUnitHere = 3;
    Look(100, 100);
    EXPECT_EQ(gMouseOverMap, 1);
    EXPECT_EQ(gHexLines + gUnitLines, 0);
    EXPECT_EQ(gHoverUnit, -1);
}

TEST_F(HoverMapTest, RepaintMessagesRaiseTheRepaintRequest) {
    gRepaintRequest = 0;
    PostWindowMessage(MSG_PAINT, 0, 0);
    PumpMessages();
    EXPECT_EQ(gRepaintRequest, 1);
}

} // namespace
