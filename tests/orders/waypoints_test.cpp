// Way-points: the lines DrawWayPoints draws and the count it answers, and the WAY-POINTS screen
// run headless with scripted clicks and keys, checked on gWay, the cursor, the heading it prints
// and the line pixels of the frame.
#include <gtest/gtest.h>

#include <string>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "flow/orders.h"
#include "orderscreenfixture.h"
#include "platform/sys.h"
#include "ui/screen.h"

namespace {

using orders_test::OrdersScreenTest;

class WayPoints : public OrdersScreenTest {
  protected:
    void SetUp() override {
        OrdersScreenTest::SetUp();
        UseScreenSize(640, 480);
        for (WayRec& w : gWay)
            for (WayPoint& p : w.point)
                p = WayPoint{-1, -1};
        hq_ = AddUnit(0, "M1 Abrams", 0, 5, 5);
        ASSERT_GE(hq_, 0);
        f_ = formation_[0];
    }
    void TearDown() override {
        for (WayRec& w : gWay)
            for (WayPoint& p : w.point)
                p = WayPoint{-1, -1};
        OrdersScreenTest::TearDown();
    }
    void Run(const std::string& script) {
        Printed().clear();
        LoadInputScriptText(("move 320 240\n" + script + "wait 50\nkey q\nwait 50\nkey Esc\n").c_str());
        RunWayPointsScreen(f_);
    }
    // The screen point of a hex with the view centred on another, as the screen centres it.
    std::string ClickHexSeenFrom(int centreX, int centreY, int x, int y) {
        CentreViewOnHex(centreX, centreY, 0, 0);
        int px = 0, py = 0;
        HexCentre(x, y, &px, &py);
        return "wait 100\nclick " + std::to_string(px) + " " + std::to_string(py) + "\n";
    }
    int Pair(int k, int coordinate) const {
        return coordinate == 0 ? gWay[f_].point[k].x : gWay[f_].point[k].y;
    }
    int hq_ = -1, f_ = -1;
    const int startX_ = orders_test::kOffsetX + 5, startY_ = orders_test::kOffsetY + 5;
};

TEST_F(WayPoints, ThreeClicksGivePairsZeroToTwoAndTheHeadingAsksForTheFourth) {
    Run("");
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO WAY-POINT 1"));
    EXPECT_EQ(gCursorX, startX_);
    EXPECT_EQ(gCursorY, startY_);
    const int ax = startX_ + 2, ay = startY_, bx = startX_ + 2, by = startY_ + 3, cx = startX_ - 1,
              cy = startY_ + 3;
    const std::string script = ClickHexSeenFrom(startX_, startY_, ax, ay) + ClickHexSeenFrom(ax, ay, bx, by) +
                               ClickHexSeenFrom(bx, by, cx, cy);
    Run(script);
    EXPECT_EQ(Pair(0, 0), ax);
    EXPECT_EQ(Pair(0, 1), ay);
    EXPECT_EQ(Pair(1, 0), bx);
    EXPECT_EQ(Pair(1, 1), by);
    EXPECT_EQ(Pair(2, 0), cx);
    EXPECT_EQ(Pair(2, 1), cy);
    EXPECT_EQ(Pair(3, 0), -1);
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO WAY-POINT 4"));
    // Opened again, the screen goes on after the last way-point.
    Run("");
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO WAY-POINT 4"));
    EXPECT_EQ(gCursorX, cx);
    EXPECT_EQ(gCursorY, cy);
}

TEST_F(WayPoints, KeysMoveTheCursorAndTheOuterRingTakesNoWayPoint) {
    // j moves exactly ten columns; Enter places a way-point at the cursor.
    Run("wait 50\nkey j\nwait 50\nkey Enter\n");
    EXPECT_EQ(Pair(0, 0), startX_ - 10);
    EXPECT_EQ(Pair(0, 1), startY_);
    // j twice more reaches column 0 (clamped): the outer ring places nothing.
    Run("wait 50\nkey j\nwait 50\nkey j\nwait 50\nkey Enter\n");
    EXPECT_EQ(gCursorX, 0);
    EXPECT_EQ(Pair(1, 0), -1);
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO WAY-POINT 2"));
    // Clear All starts again at way-point 1.
    Run("wait 50\nkey c\nwait 50\nkey 6\nwait 50\nkey Enter\n");
    EXPECT_EQ(Pair(0, 0), gCursorX);
    EXPECT_EQ(Pair(0, 1), gCursorY);
    EXPECT_EQ(Pair(1, 0), -1);
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO WAY-POINT 1"));
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO WAY-POINT 2"));
}

TEST_F(WayPoints, TheCountSkipsInvalidPairsStopsAt124AndAFullListReplacesTheLastPair) {
    const struct {
        const char* what;
        int valid[3]; // pairs set valid, -1 ends
        int count;
    } cases[] = {
        {"none", {-1}, 0}, {"pair 0", {0, -1}, 1}, {"gap before pair 2", {2, -1}, 3}, {"two", {0, 5, -1}, 6}};
    for (const auto& c : cases) {
        for (WayPoint& p : gWay[f_].point)
            p = WayPoint{-1, -1};
        for (int k = 0; k < 3 && c.valid[k] >= 0; ++k)
            gWay[f_].point[c.valid[k]] = WayPoint{(int16_t)startX_, (int16_t)(startY_ + 1 + k)};
        gWay[f_].point[1] = WayPoint{0, 5}; // on the outer ring: skipped, never the end of the list
        if (c.count < 2) gWay[f_].point[1] = WayPoint{-1, -1};
        EXPECT_EQ(DrawWayPoints(startX_, startY_, f_), c.count) << c.what;
    }
    EXPECT_EQ(DrawWayPoints(startX_, startY_, -1), 0);
    EXPECT_EQ(DrawWayPoints(startX_, startY_, MAX_FORMS), 0);
    for (int k = 0; k <= 124; ++k)
        gWay[f_].point[k] = WayPoint{(int16_t)(10 + k % 20), (int16_t)(10 + k / 20)};
    EXPECT_EQ(DrawWayPoints(startX_, startY_, f_), 124);
    Run("wait 50\nkey 6\nwait 50\nkey Enter\n");
    EXPECT_EQ(Pair(124, 0), gCursorX);
    EXPECT_EQ(Pair(124, 1), gCursorY);
    EXPECT_EQ(Pair(123, 0), 10 + 123 % 20);
}

TEST_F(WayPoints, LinesAreDrawnInFourteenForTheFormationAndNineOrOneForTheOthers) {
    const int other = CreateFormation(0);
    ASSERT_GE(other, 0);
    gForm[other].inUse = 1;
    gForm[other].side = 0;
    const int otherHq = AddUnit(0, "M113", 0, 2, 4);
    ASSERT_GE(otherHq, 0);
    gUnit[otherHq].formation = (int16_t)other;
    gForm[other].firstUnit = (int16_t)otherHq;
    gForm[f_].firstUnit = (int16_t)hq_;
    const int ox = orders_test::kOffsetX + 2, oy = orders_test::kOffsetY + 4;
    gWay[f_].point[0] = WayPoint{(int16_t)startX_, (int16_t)(startY_ + 2)};
    gWay[other].point[0] = WayPoint{(int16_t)ox, (int16_t)(oy + 2)};
    // The middle of a line down a column, in screen pixels.
    auto middle = [this](int x, int y1, int y2, int* px, int* py) {
        int ax = 0, ay = 0, bx = 0, by = 0;
        HexCentre(x, y1, &ax, &ay);
        HexCentre(x, y2, &bx, &by);
        *px = (ax + bx) / 2;
        *py = (ay + by) / 2;
    };
    const struct { int climate, otherColour; } cases[] = {{1, 9}, {0, 1}, {2, 1}};
    for (const auto& c : cases) {
        gScenario.climate = (uint8_t)c.climate;
        EXPECT_EQ(DrawWayPoints(startX_ + 1, startY_ + 1, f_), 1);
        int px = 0, py = 0;
        middle(startX_, startY_, startY_ + 2, &px, &py);
        EXPECT_EQ(Pixel(px, py), 14) << "climate " << c.climate;
        middle(ox, oy, oy + 2, &px, &py);
        EXPECT_EQ(Pixel(px, py), c.otherColour) << "climate " << c.climate;
    }
}

} // namespace
