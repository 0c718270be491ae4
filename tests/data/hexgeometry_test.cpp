// Known answers of the hex geometry and the line tracers.
#include <utility>
#include "data/hexgeometry.h"
#include "statefixture.h"

class HexGeometry : public GameStateTest {};

TEST_F(HexGeometry, StepsFromEvenAndOddRowsInAllDirections) {
    struct Case {
        int x, y, d, ex, ey;
    };
    const Case cases[] = {
        // from the odd row 3
        {5, 3, 0, 6, 3},
        {5, 3, 1, 6, 4},
        {5, 3, 2, 5, 4},
        {5, 3, 3, 4, 3},
        {5, 3, 4, 5, 2},
        {5, 3, 5, 6, 2},
        // from the even row 4
        {5, 4, 0, 6, 4},
        {5, 4, 1, 5, 5},
        {5, 4, 2, 4, 5},
        {5, 4, 3, 4, 4},
        {5, 4, 4, 4, 3},
        {5, 4, 5, 5, 3},
        // any other direction leaves the hex as it was
        {5, 3, 7, 5, 3},
        {5, 3, -1, 5, 3},
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        StepHex(c.d, 1, x, y);
        EXPECT_EQ(x, c.ex) << c.x << "," << c.y << " d" << c.d;
        EXPECT_EQ(y, c.ey) << c.x << "," << c.y << " d" << c.d;
        // every step is one hex away, and back again in the opposite direction
        if (c.d >= 0 && c.d < 6) {
            EXPECT_EQ(HexDistance(c.x, c.y, x, y), 1);
            EXPECT_EQ(HexDirection(nullptr, c.x, c.y, x, y), c.d);
            StepHex(WrapDirection(c.d + 3), 1, x, y);
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        }
    }
    int x = 5, y = 4;
    StepHex(1, 0, x, y);
    EXPECT_EQ(x, 5);
    StepHex(1, 4, x, y); // four steps south-east: two columns over, four rows down
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST_F(HexGeometry, Distances) {
    EXPECT_EQ(HexDistance(5, 4, 5, 5), 1);
    EXPECT_EQ(HexDistance(5, 4, 7, 4), 2);
    EXPECT_EQ(HexDistance(5, 4, 5, 8), 4);
    EXPECT_EQ(HexDistance(5, 4, 9, 5), 5);
    EXPECT_EQ(HexDistance(5, 4, 5, 4), 0);
    EXPECT_EQ(HexDistance(9, 5, 5, 4), 5);
    EXPECT_EQ(HexDistance(1, 1, 158, 198), 255);
}

TEST_F(HexGeometry, DirectionsAndTheirFlags) {
    EXPECT_EQ(HexDirection(nullptr, 5, 4, 5, 5), 1);
    EXPECT_EQ(HexDirection(nullptr, 5, 4, 4, 4), 3);
    EXPECT_EQ(HexDirection(nullptr, 5, 4, 4, 1), 4);
    EXPECT_EQ(HexDirection(nullptr, 5, 4, 9, 1), 0);
    uint8_t flags[6];
    EXPECT_EQ(HexDirection(flags, 5, 4, 5, 4), 0); // same hex: east and south-east flagged
    EXPECT_EQ(flags[0] + flags[1] * 2 + flags[2] + flags[3] + flags[4] + flags[5], 3);
    EXPECT_EQ(HexDirection(flags, 5, 4, 6, 5), 0); // on the 30-degree border
    EXPECT_TRUE(flags[0] && flags[1]);
    EXPECT_FALSE(flags[2] || flags[3] || flags[4] || flags[5]);
    EXPECT_EQ(HexDirection(flags, 6, 5, 5, 4), 3); // the same border towards the north-west
    EXPECT_TRUE(flags[3] && flags[4]);
}

TEST_F(HexGeometry, BearingsAndAngles) {
    EXPECT_EQ(HexBearing(5, 4, 6, 4), 0);
    EXPECT_EQ(HexBearing(5, 4, 5, 5), 63);
    EXPECT_EQ(HexBearing(5, 4, 5, 3), 297);
    EXPECT_EQ(HexBearing(5, 4, 5, 4), 0);
    EXPECT_EQ(HexBearing(5, 4, 4, 4), 180);
    for (int d = 0; d < 6; ++d) {
        int x = 20, y = 20;
        StepHex(d, 1, x, y);
        EXPECT_EQ(HexBearing(20, 20, x, y), DirectionBearing(d)) << d;
    }
    EXPECT_EQ(AngleBetween(350, 10), 20);
    EXPECT_EQ(AngleBetween(10, 190), 180);
    EXPECT_EQ(WrapDifference(350, 10, 360), 20);
    EXPECT_EQ(WrapDifference(10, 350, 360), -20);
    EXPECT_EQ(WrapDifference(1, 5, 6), -2);
    EXPECT_EQ(WrapDirection(-1), 5);
    EXPECT_EQ(WrapDirection(6), 0);
    EXPECT_EQ(WrapDirection(-7), -1); // one correction only
    EXPECT_EQ(WrapIndex(10, 10), 0);
    EXPECT_EQ(WrapDegrees(-90), 270);
    EXPECT_EQ(WrapDegrees(360), 0);
}

TEST_F(HexGeometry, PointDistanceAndSlopedArmour) {
    EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDistance(0, 0, 1, 1), 1);
    EXPECT_EQ(PointDistance(0, 0, 2, 2), 3);
    EXPECT_EQ(PointDistance(4, 4, 4, 4), 0);
    EXPECT_EQ(PointDistance(0, 0, 0, 7), 7);
    EXPECT_EQ(PointDistance(0, 0, 10, 10), 14);
    EXPECT_EQ(ApplyArmourSlope(100, 60), 200);
    EXPECT_EQ(ApplyArmourSlope(100, 45), 141);
    EXPECT_EQ(ApplyArmourSlope(50, 30), 58);
    EXPECT_EQ(ApplyArmourSlope(100, 0), 100);
    EXPECT_EQ(ApplyArmourSlope(100, -60), 200);
}

TEST_F(HexGeometry, OffMapBorders) {
    gMaxX = 100;
    gMaxY = 80;
    EXPECT_EQ(IsOffMapHex(0, 5), 1);
    EXPECT_EQ(IsOffMapHex(99, 5), 1);
    EXPECT_EQ(IsOffMapHex(98, 5), 0);
    EXPECT_EQ(IsOffMapHex(5, 0), 1);
    EXPECT_EQ(IsOffMapHex(5, 79), 1);
    EXPECT_EQ(IsOffMapHex(5, 78), 0);
    EXPECT_EQ(IsOffMapHex(-1, 5), 1);
    EXPECT_EQ(IsOffMapHex(1, 1), 0);
}

TEST_F(HexGeometry, SightLines) {
    // adjacent hexes charge nothing
    EXPECT_EQ(TraceLineOfSight(10, 10, 11, 10, 5, 5, 30, 0), 30);
    // open ground
    EXPECT_EQ(TraceLineOfSight(10, 10, 20, 10, 5, 5, 30, 0), 30);
    // a wood between them: charged once per direction, with the full budget each way
    BlockAt(15, 10).obstacle = 20;
    BlockAt(15, 10).density = 7;
    EXPECT_EQ(TraceLineOfSight(10, 10, 20, 10, 5, 5, 30, 0), 23);
    // the same wood seen over from a hill top is not charged
    EXPECT_EQ(TraceLineOfSight(10, 10, 20, 10, 40, 40, 30, 0), 30);
    // more wood than budget: blocked, negative
    BlockAt(15, 10).density = 31;
    EXPECT_LT(TraceLineOfSight(10, 10, 20, 10, 5, 5, 30, 0), 0);
    // ground higher than the line blocks outright
    BlockAt(15, 10) = BlockRec{};
    BlockAt(14, 10).height = 50;
    EXPECT_EQ(TraceLineOfSight(10, 10, 20, 10, 5, 5, 30, 0), -1);
    BlockAt(14, 10).height = 0;
    // smoke: its level without smoke mode, level / 15 with it, 15 for a burning hex
    BlockAt(15, 10).smoke = 45;
    EXPECT_EQ(TraceLineOfSight(10, 10, 20, 10, 5, 5, 100, 0), 55);
    EXPECT_EQ(TraceLineOfSight(10, 10, 20, 10, 5, 5, 100, 1), 97);
    BlockAt(15, 10).smoke = SMOKE_BURNING;
    EXPECT_EQ(TraceLineOfSight(10, 10, 20, 10, 5, 5, 100, 1), 85);
    // ends on the border or beyond are refused
    EXPECT_EQ(TraceLineOfSight(0, 10, 20, 10, 5, 5, 30, 0), -1);
    EXPECT_EQ(TraceLineOfSight(10, 10, 160, 10, 5, 5, 30, 0), -1);
}

TEST_F(HexGeometry, DiagonalSightLineChargesExactlyTheHexesOnIt) {
    // (10, 10) to (14, 14) runs through these five hexes in both directions; the hexes beside
    // the line are never charged.
    const int onLine[5][2] = {{10, 11}, {11, 11}, {12, 12}, {12, 13}, {13, 13}};
    for (const auto& h : onLine) {
        BlockAt(h[0], h[1]).obstacle = 10;
        BlockAt(h[0], h[1]).density = 3;
    }
    for (const auto& h : {std::pair{11, 12}, std::pair{13, 12}, std::pair{11, 10}, std::pair{13, 14}}) {
        BlockAt(h.first, h.second).obstacle = 10;
        BlockAt(h.first, h.second).density = 100;
    }
    EXPECT_EQ(TraceLineOfSight(10, 10, 14, 14, 1, 1, 30, 0), 15);
    EXPECT_EQ(TraceLineOfSight(14, 14, 10, 10, 1, 1, 30, 0), 15);
    EXPECT_LT(TraceLineOfSight(10, 10, 14, 14, 1, 1, 14, 0), 0);
}

TEST_F(HexGeometry, LinePoints) {
    EXPECT_EQ(TraceLinePoints(3, 3, 3, 3, 0), 0);
    EXPECT_EQ(TraceLinePoints(0, 0, 4, 2, 0), 4);
    EXPECT_EQ(+gLinePoints[0].x, 1);
    EXPECT_EQ(+gLinePoints[0].y, 0); // the minor axis lags towards the start
    EXPECT_EQ(+gLinePoints[1].y, 1);
    EXPECT_EQ(+gLinePoints[3].x, 4);
    EXPECT_EQ(+gLinePoints[3].y, 2);
    gLinePoints[639] = {-7, -7};
    EXPECT_EQ(TraceLinePoints(0, 0, 700, 0, 10), 700);
    EXPECT_EQ(+gLinePoints[0].x, 11);
    EXPECT_EQ(+gLinePoints[639].x, 650);
}
