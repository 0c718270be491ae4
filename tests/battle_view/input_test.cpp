// Map input: picking hexes and units by clicks, scrolling by arrow keys, screen edges and the
// overview box, stopping at the map's borders, moving the cursor and keeping hexes in view.
#include <gtest/gtest.h>

#include <cstdio>

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "mapviewfixture.h"
#include "data/orderstate.h"
#include "platform/clock.h"
#include "settings/config.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

using namespace mapview_test;

class MapInputTest : public MapViewTest {
  protected:
    void SetUp() override {
        MapViewTest::SetUp();
        gMouseInWindow = 1; // the tests put the pointer where they need it
        gUnitUnderCursor = -1;
        gLastPick = {-1, -1, -1};
        for (int& k : gArrowKeys)
            k = 0;
    }
    // Screen point of the hex's cell at the percent of the column step below its top.
    void MouseOnHex(Hex hex, int percent) {
        int px, py;
        HexToScreen(hex.x - gViewX, hex.y - gViewY, &px, &py);
        const PaneRec* pane = PaneAt(PANE_MAP);
        gMouseX = pane->x1 + px + CellColumnStep() / 2;
        gMouseY = pane->y1 + py + percent * CellColumnStep() / 100;
    }
    void LeftClickOnHex(Hex hex, int percent) {
        MouseOnHex(hex, percent);
        gLeftButton = 1;
    }
    void ScrollByKey(int key) {
        gArrowKeys[key] = 1;
        ScrollMapView();
    }
};

TEST_F(MapInputTest, LeftClickPicksTheUnitOfTheStackSlice) {
    PrepareMap();
    SetZoomLevel(4);
    PlaceUnit(2, 0, kOwnHex, kOwnIcon, 0);
    PlaceUnit(3, 0, kOwnHex, kOwnIcon, 0);
    CentreViewOnHex(8, 8, 0, 0);
    // Three units: slices 0..32, 33..65, 66..99 of the column step below the cell top.
    LeftClickOnHex(kOwnHex, 40);
    EXPECT_EQ(PickHexOnLeftClick(), 1);
    EXPECT_EQ(gUnitUnderCursor, 2);
    EXPECT_EQ(gCursorX, kOwnHex.x);
    EXPECT_EQ(gCursorY, kOwnHex.y);
    EXPECT_EQ(gLeftButton, 0);
    // The same spot again keeps the pick, even when the pick was changed meanwhile.
    gUnitUnderCursor = 3;
    LeftClickOnHex(kOwnHex, 40);
    EXPECT_EQ(PickHexOnLeftClick(), 1);
    EXPECT_EQ(gUnitUnderCursor, 3);
    LeftClickOnHex(kOwnHex, 80);
    PickHexOnLeftClick();
    EXPECT_EQ(gUnitUnderCursor, 3);
    LeftClickOnHex(kOwnHex, 10);
    PickHexOnLeftClick();
    EXPECT_EQ(gUnitUnderCursor, 0);
}

TEST_F(MapInputTest, HiddenEnemiesCannotBePicked) {
    PrepareMap();
    CentreViewOnHex(8, 8, 0, 0);
    LeftClickOnHex(kEnemyHex, 50);
    EXPECT_EQ(PickHexOnLeftClick(), 1);
    EXPECT_EQ(gUnitUnderCursor, -1);
    gOrdersSide = 1; // the side's own hidden unit can be picked
    LeftClickOnHex(kEnemyHex, 60);
    PickHexOnLeftClick();
    EXPECT_EQ(gUnitUnderCursor, 1);
    // The right click takes a hidden unit only for its own side or for any side (negative).
    gRightButton = 1;
    MouseOnHex(kEnemyHex, 30);
    EXPECT_EQ(PickHexOnRightClick(0), 1);
    EXPECT_EQ(gUnitUnderCursor, -1);
    gRightButton = 1;
    MouseOnHex(kEnemyHex, 20);
    PickHexOnRightClick(-1);
    EXPECT_EQ(gUnitUnderCursor, 1);
}

TEST_F(MapInputTest, EachPickLeavesTheOtherButtonsClick) {
    PrepareMap();
    CentreViewOnHex(8, 8, 0, 0);
    MouseOnHex(kOwnHex, 50);
    gRightButton = 1;
    EXPECT_EQ(PickHexOnLeftClick(), 0);
    EXPECT_EQ(gRightButton, 1);
    EXPECT_EQ(PickHexOnRightClick(0), 1);
    EXPECT_EQ(gUnitUnderCursor, 0);
    EXPECT_EQ(gRightButton, 0);
}

TEST_F(MapInputTest, AClickOutsideTheMapPaneChangesNothing) {
    PrepareMap();
    CentreViewOnHex(8, 8, 0, 0);
    gCursorX = 2;
    gCursorY = 3;
    gMouseX = PaneAt(PANE_MAP)->x2 + 20;
    gMouseY = 100;
    gLeftButton = 1;
    EXPECT_EQ(PickHexOnLeftClick(), 0);
    EXPECT_EQ(gCursorX, 2);
    EXPECT_EQ(gCursorY, 3);
    EXPECT_EQ(gLeftButton, 0);
}

TEST_F(MapInputTest, ArrowKeysScrollOneStepWithUpFirst) {
    PrepareGround(160, 200);
    SetZoomLevel(2); // step 4
    gViewX = 50;
    gViewY = 60;
    gArrowKeys[ARROW_UP] = 1;
    gArrowKeys[ARROW_RIGHT] = 2;
    EXPECT_TRUE(ScrollMapView());
    EXPECT_EQ(gViewX, 50);
    EXPECT_EQ(gViewY, 56);
    for (int k : gArrowKeys)
        EXPECT_EQ(k, 0);
    const struct {
        int key, dx, dy;
    } cases[] = {{ARROW_DOWN, 0, 4}, {ARROW_LEFT, -4, 0}, {ARROW_RIGHT, 4, 0}};
    for (const auto& c : cases) {
        const int x = gViewX, y = gViewY;
        ScrollByKey(c.key);
        EXPECT_EQ(gViewX, x + c.dx) << c.key;
        EXPECT_EQ(gViewY, y + c.dy) << c.key;
    }
}

TEST_F(MapInputTest, ScrollingStopsAtTheMapBorders) {
    PrepareGround(160, 200);
    for (int z = 0; z < ZOOM_LEVELS; ++z) {
        SetZoomLevel(z);
        gViewX = 20;
        gViewY = 20;
        for (int i = 0; i < 200; ++i)
            ScrollByKey(ARROW_RIGHT);
        EXPECT_EQ(gViewX, 160 - gViewCols - 1) << z;
        EXPECT_FALSE(ScrollView(gScrollStep, 0));
        for (int i = 0; i < 200; ++i)
            ScrollByKey(ARROW_DOWN);
        EXPECT_EQ(gViewY, 200 - gViewRows - 1) << z;
        for (int i = 0; i < 200; ++i) {
            ScrollByKey(ARROW_LEFT);
            ScrollByKey(ARROW_UP);
        }
        EXPECT_EQ(gViewX, 0) << z;
        EXPECT_EQ(gViewY, 0) << z;
        gArrowKeys[ARROW_UP] = 1;
        EXPECT_FALSE(ScrollMapView());
        EXPECT_EQ(gArrowKeys[ARROW_UP], 0);
    }
}

TEST_F(MapInputTest, TheScreenEdgesScrollAndTheOverviewBoxDoesNot) {
    PrepareGround(160, 200);
    SetZoomLevel(4);
    const struct {
        int mx, my, dx, dy;
    } cases[] = {
        {0, 0, -2, 0},    // top-left corner: left only
        {12, 200, -2, 0}, // within the sensitivity
        {13, 200, 0, 0},  // just outside it
        {639, 5, 2, 0},   // right edge wins over the top
        {300, 3, 0, -2},  // top
        {300, 479, 0, 2}, // bottom
        {600, 470, 0, 0}, // in the overview box at the bottom right
    };
    for (const auto& c : cases) {
        gViewX = 50;
        gViewY = 50;
        gMouseX = c.mx;
        gMouseY = c.my;
        EXPECT_EQ(ScrollMapView(), c.dx != 0 || c.dy != 0) << c.mx << "," << c.my;
        EXPECT_EQ(gViewX, 50 + c.dx) << c.mx << "," << c.my;
        EXPECT_EQ(gViewY, 50 + c.dy) << c.mx << "," << c.my;
    }
}

// Before the first mouse message the pointer has not been over the window: its (0, 0) is no
// corner, and the view stays; the first move puts it at an edge like any other.
TEST_F(MapInputTest, APointerNeverMovedScrollsNothingUntilItsFirstMove) {
    PrepareGround(160, 200);
    SetZoomLevel(4);
    gViewX = gViewY = 50;
    gMouseInWindow = 0;
    gMouseX = gMouseY = 0;
    EXPECT_FALSE(ScrollMapView());
    EXPECT_EQ(gViewX, 50);
    EXPECT_EQ(gViewY, 50);
    Script("move 0 200\n");
    PumpUntilScriptDone();
    EXPECT_EQ(gMouseInWindow, 1);
    EXPECT_TRUE(ScrollMapView());
    EXPECT_EQ(gViewX, 48);
}

TEST_F(MapInputTest, EachScrollStepWaitsTheScrollSpeedEvenAtTheBorder) {
    PrepareGround(160, 200);
    gScrollSpeed = 40;
    gViewX = 0;
    const uint32_t start = ClockMs();
    EXPECT_FALSE(ScrollView(-2, 0));
    EXPECT_GE(ClockMs() - start, 40u);
}

TEST_F(MapInputTest, TheOverviewOriginMovesWithTheViewOnLargeMapsOnly) {
    PrepareGround(160, 200);
    SetZoomLevel(4);
    gViewX = 50;
    gViewY = 50;
    gOverviewX = 30;
    gOverviewY = 30;
    EXPECT_TRUE(ScrollView(2, -2));
    EXPECT_EQ(gOverviewX, 32);
    EXPECT_EQ(gOverviewY, 28);
    PrepareGround(90, 60);
    gViewX = 20;
    gViewY = 20;
    gOverviewX = gOverviewY = 0;
    EXPECT_TRUE(ScrollView(2, 2));
    EXPECT_EQ(gOverviewX, 0);
    EXPECT_EQ(gOverviewY, 0);
}

TEST_F(MapInputTest, AnOverviewClickCentresTheMainView) {
    PrepareGround(160, 200);
    SetZoomLevel(4);
    gOverviewX = 40;
    gOverviewY = 20;
    const RegionRec& box = gRegion[OVERVIEW_REGION];
    gMouseX = box.x1 + 10;
    gMouseY = box.y1 + 5;
    gLeftButton = 1;
    EXPECT_TRUE(ClickOverviewMap(0, 1));
    EXPECT_EQ(gCursorX, 50);
    EXPECT_EQ(gCursorY, 25);
    EXPECT_EQ(gLastPick.percent, -1);
    EXPECT_EQ(gViewX, 50 - gViewCols / 2);
    EXPECT_EQ(gViewY, 25 - gViewRows / 2);
    EXPECT_EQ(gOverviewX, gViewX);
    EXPECT_EQ(gOverviewY, gViewY);
    // Near the map's corner the view stops at the border.
    gOverviewX = 60;
    gOverviewY = 120;
    gMouseX = box.x1 + 99;
    gMouseY = box.y1 + 79;
    EXPECT_TRUE(ClickOverviewMap(0, 0));
    EXPECT_EQ(gViewX, 160 - gViewCols - 1);
    EXPECT_EQ(gViewY, 200 - gViewRows - 1);
    EXPECT_EQ(gCursorX, 50); // without the set-cursor flag the cursor stays
    // Outside the box, or without a click, nothing happens.
    gMouseX = box.x2;
    EXPECT_FALSE(ClickOverviewMap(0, 1));
    gMouseX = box.x1;
    gLeftButton = 0;
    EXPECT_FALSE(ClickOverviewMap(0, 1));
}

TEST_F(MapInputTest, ScriptedKeysMouseAndClicksDriveTheView) {
    PrepareGround(160, 200);
    SetZoomLevel(4);
    gViewX = 50;
    gViewY = 50;
    Script("key Down\n");
    PumpUntilScriptDone();
    EXPECT_TRUE(ScrollMapView());
    EXPECT_EQ(gViewY, 52);
    Script("move 2 200\n");
    PumpUntilScriptDone();
    EXPECT_TRUE(ScrollMapView());
    EXPECT_EQ(gViewX, 48);
    const RegionRec& box = gRegion[OVERVIEW_REGION];
    char line[64];
    std::snprintf(line, sizeof line, "click %d %d\n", box.x1 + 30, box.y1 + 40);
    gOverviewX = gOverviewY = 0;
    Script(line);
    PumpUntilScriptDone();
    EXPECT_FALSE(ScrollMapView()); // the mouse rests in the overview box
    EXPECT_TRUE(ClickOverviewMap(0, 1));
    EXPECT_EQ(gCursorX, 30);
    EXPECT_EQ(gCursorY, 40);
}

TEST_F(MapInputTest, MoveCursorHexStopsAtTheMapEdge) {
    PrepareGround(24, 20);
    gCursorX = 24 - 3;
    gCursorY = 6;
    MoveCursorHex(DIR_EAST, 0, 0, 5);
    EXPECT_EQ(gCursorX, 23);
    EXPECT_EQ(gCursorY, 6);
    int x = -4, y = 25;
    EXPECT_TRUE(ClampHexToMap(&x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 19);
    EXPECT_FALSE(ClampHexToMap(&x, &y));
}

TEST_F(MapInputTest, KeepInViewShiftsNearEdgesAndCentresOutside) {
    PrepareGround(160, 200);
    SetZoomLevel(4);
    gViewX = 40;
    gViewY = 40;
    gCursorX = 41; // one column in from the left
    gCursorY = 45;
    KeepCursorInView();
    EXPECT_EQ(gViewX, 38);
    EXPECT_EQ(gViewY, 40);
    gCursorX = 100; // outside: centred
    gCursorY = 100;
    KeepCursorInView();
    EXPECT_EQ(gViewX, 100 - gViewCols / 2);
    EXPECT_EQ(gViewY, 100 - gViewRows / 2);
    // The margin form also moves the view for a hex on the last whole column.
    gViewX = 40;
    gViewY = 40;
    KeepHexInView(40 + gViewCols - 2, 44);
    EXPECT_EQ(gViewX, 40 + gViewCols - 2 - gViewCols / 2);
    gViewX = 40;
    KeepHexInView(41, 44);
    EXPECT_EQ(gViewX, 38);
}

} // namespace
