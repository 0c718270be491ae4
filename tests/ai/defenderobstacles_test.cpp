// Obstacles of a defending computer side: what its points buy, where the objects go and what
// they hold, on small hand-made maps with seeded or scripted dice.
#include <gtest/gtest.h>

#include <string>

#include "ai/defenderobstacles.h"
#include "data/gamestate.h"
#include "data/orderstate.h"
#include "data/random.h"
#include "data/hexgeometry.h"
#include "data/mapsettings.h"
#include "data/battlestate.h"
#include "support/rulesfixture.h"

namespace {

constexpr int kSide = 0;

class DefenderObstacles : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        StopDice();
        MakeMap(100, 100);
        gOrdersSide = kSide;
        gScenario.mission[kSide] = MISSION_DEFEND;
        gScenario.mission[1 - kSide] = MISSION_ASSAULT;
        gScenario.mapEdge[kSide] = 0;
        gScenario.mapEdge[1 - kSide] = 1;
        gScenario.nation[kSide] = 12;
        gScenario.year = 85;
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            gScenario.vhX[i] = NO_VICTORY_HEX;
        gBeach = 0;
        gBroadRiver = 0;
        gInEditor = 0;
    }
    void TearDown() override {
        gBroadRiver = 0;
        gInEditor = 0;
        RulesTest::TearDown();
    }
    // A road on every hex between the columns (both included).
    void LayRoads(int firstCol, int lastCol) {
        for (int x = firstCol; x <= lastCol; ++x)
            for (int y = 0; y < gMaxY; ++y)
                SetHex(x, y, HEX_SECONDARY_ROAD);
    }
};

struct ObjectCount {
    int wire = 0, minefields = 0, mines = 0, teeth = 0;
};

// The objects laid, each checked against its range, its hex layer and the interior of the map;
// mines counts every mine placed (a minefield of strength s holds s / 10).
ObjectCount CountObjects() {
    ObjectCount n;
    for (int k = LOC_OBSTACLE_BASE; k <= LOC_OBSTACLE_LAST; ++k) {
        const LocRec& loc = gLoc[k];
        if (loc.x < 1 && loc.y < 1) continue;
        EXPECT_TRUE(loc.x >= 1 && loc.x <= gMaxX - 2 && loc.y >= 1 && loc.y <= gMaxY - 2) << k;
        EXPECT_EQ(+loc.side, kSide);
        EXPECT_EQ(+loc.facing, 5);
        EXPECT_EQ(+loc.icon2, -1);
        if (loc.icon == 1491) {
            ++n.wire;
            EXPECT_EQ(WireAt(loc.x, loc.y), 1);
            EXPECT_EQ(MineAt(loc.x, loc.y), 0) << "wire and a minefield on " << loc.x << "," << loc.y;
            EXPECT_TRUE(loc.turretFacing == 1004 || loc.turretFacing == 1005);
        } else {
            ++n.minefields;
            n.mines += loc.turretFacing / 10;
            EXPECT_EQ(MineAt(loc.x, loc.y), 1);
            EXPECT_EQ(WireAt(loc.x, loc.y), 0) << "wire and a minefield on " << loc.x << "," << loc.y;
            EXPECT_EQ(+loc.icon, 1426 + std::min(3, loc.turretFacing / 10 - 1));
            EXPECT_EQ(+loc.hidden, 1);
        }
    }
    for (int k = LOC_DRAGON_BASE; k <= LOC_DRAGON_LAST; ++k) {
        const LocRec& loc = gLoc[k];
        if (loc.x < 1 && loc.y < 1) continue;
        ++n.teeth;
        EXPECT_EQ(DragonAt(loc.x, loc.y), 1);
        EXPECT_GE(+loc.icon, 1421);
        EXPECT_LE(+loc.icon, 1424);
    }
    return n;
}

TEST_F(DefenderObstacles, ASideUnderTheMineBanBuildsNothingAtAll) {
    gScenario.year = 105;
    gScenario.nation[kSide] = 44;
    gMineBuy2[kSide] = 400;
    gScenario.vhX[0] = 50;
    gScenario.vhY[0] = 50;
    PlaceDefenderObstacles();
    const ObjectCount n = CountObjects();
    EXPECT_EQ(n.wire + n.minefields + n.teeth, 0);
    EXPECT_EQ(gMineBuy2[kSide], 400);
}

TEST_F(DefenderObstacles, FiftyNinePointsOrFewerLayNoWire) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        SeedRandom(seed);
        gMineBuy2[kSide] = 59;
        PlaceDefenderObstacles();
        EXPECT_EQ(CountObjects().wire, 0);
    }
    // With 60 points about half the calls lay wire.
    int withWire = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SetUp();
        SeedRandom(seed);
        gMineBuy2[kSide] = 60;
        PlaceDefenderObstacles();
        withWire += CountObjects().wire > 0;
    }
    EXPECT_GT(withWire, 0);
}

// On an open map with roads across the middle and no objectives, the belts and the roads take
// the belt size and its extra, and the rest stays: 20 -> 20 + 0, 35 -> 20 + 10, 45 -> 40 + 5,
// 65 -> 60 + 5; 19 points buy no belt at all.
TEST_F(DefenderObstacles, PointsLeftAfterTheBeltsAndTheRoads) {
    const struct { int points, left; } cases[] = {{19, 19}, {20, 0}, {35, 5}, {45, 0}, {65, 0}};
    for (const auto& c : cases) {
        int checked = 0;
        for (uint32_t seed = 1; seed <= 20 && checked < 3; ++seed) {
            SCOPED_TRACE(std::to_string(c.points) + " points, seed " + std::to_string(seed));
            SetUp();
            LayRoads(21, 49);
            SeedRandom(seed);
            gMineBuy2[kSide] = static_cast<int16_t>(c.points);
            PlaceDefenderObstacles();
            const ObjectCount n = CountObjects();
            if (n.wire > 0) continue; // the wire's draw: this case is about the belts
            ++checked;
            EXPECT_EQ(gMineBuy2[kSide], c.left);
            EXPECT_EQ(n.mines, c.points - c.left);
            if (c.points <= 19) {
                EXPECT_EQ(n.minefields, 0);
            }
        }
        EXPECT_GT(checked, 0) << c.points;
    }
}

// 19 points buy no belt: the wandering line from the one objective spends them, one a mine or a
// turn back at the limits, never on the middle column nor outside columns 3..W-3.
TEST_F(DefenderObstacles, TheWanderingLineSpendsWhatIsLeft) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        SeedRandom(seed);
        gScenario.vhX[7] = 30;
        gScenario.vhY[7] = seed % 2 == 0 ? 20 : 80; // heading down the map, then up it
        gMineBuy2[kSide] = 19;
        PlaceDefenderObstacles();
        EXPECT_EQ(gMineBuy2[kSide], 0);
        const ObjectCount n = CountObjects();
        EXPECT_GT(n.mines, 0);
        EXPECT_LE(n.mines, 19);
        for (int k = LOC_OBSTACLE_BASE; k <= LOC_OBSTACLE_LAST; ++k) {
            const LocRec& loc = gLoc[k];
            if (loc.x < 1 && loc.y < 1) continue;
            EXPECT_TRUE(loc.x >= 3 && loc.x <= gMaxX - 3 && loc.x != gMaxX / 2) << loc.x;
        }
    }
}

TEST_F(DefenderObstacles, BeltsOnABeachAreDragonsTeeth) {
    gBeach = 1;
    gMineBuy2[kSide] = 20;
    PlaceDefenderObstacles();
    const ObjectCount n = CountObjects();
    EXPECT_GT(n.teeth, 0);
    EXPECT_EQ(n.minefields, 0);
}

TEST_F(DefenderObstacles, AnotherMineStrengthensTheMinefieldUpToForty) {
    const struct {
        int placements, strength, icon;
    } cases[] = {{1, 10, 1426}, {2, 20, 1427}, {3, 30, 1428}, {4, 40, 1429}, {6, 40, 1429}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placements);
        SetUp();
        for (int k = 0; k < c.placements; ++k)
            EXPECT_EQ(PlaceMineObject(10, 10, kSide), OBSTACLE_PLACED);
        // One object on the hex, in the highest free slot.
        EXPECT_EQ(+gLoc[LOC_OBSTACLE_LAST].x, 10);
        EXPECT_EQ(+gLoc[LOC_OBSTACLE_LAST].turretFacing, c.strength);
        EXPECT_EQ(+gLoc[LOC_OBSTACLE_LAST].icon, c.icon);
        EXPECT_EQ(CountObjects().minefields, 1);
    }
}

TEST_F(DefenderObstacles, WireAndAMinefieldNeverShareAHex) {
    ASSERT_TRUE(TryPlaceWire(10, 10));
    EXPECT_EQ(gMineBuy2[kSide], -1); // the wire's point is spent
    EXPECT_EQ(PlaceMineObject(10, 10, kSide), OBSTACLE_REFUSED);
    ASSERT_EQ(PlaceMineObject(12, 12, kSide), OBSTACLE_PLACED);
    EXPECT_FALSE(TryPlaceWire(12, 12));
    EXPECT_FALSE(PlaceWireObject(12, 12)); // even past the hex test: the hex holds a minefield object
    const ObjectCount n = CountObjects();
    EXPECT_EQ(n.wire, 1);
    EXPECT_EQ(n.minefields, 1);
}

TEST_F(DefenderObstacles, WireGoesOnlyWhereTheHexAllows) {
    SetHex(5, 5, HEX_BUILDING);
    SetHex(6, 5, HEX_WOOD_BUILDING);
    SetHex(7, 5, HEX_WATER);
    SetHex(8, 5, HEX_WATER | HEX_STONE_BRIDGE);
    SetHex(9, 5, HEX_WATER | HEX_PAVED_ROAD);
    rules_test::MakeUnit({.side = 1, .x = 10, .y = 5});
    const struct {
        int x, y;
        bool ok;
    } cases[] = {{5, 5, false},  {6, 5, false},  {7, 5, false},  {8, 5, true},  {9, 5, true},
                 {10, 5, false}, {11, 5, true},  {0, 5, false},  {98, 5, true}, {99, 5, false},
                 {11, 0, false}, {11, 98, true}, {11, 99, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CanPlaceWire(c.x, c.y), c.ok) << c.x << "," << c.y;
}

TEST_F(DefenderObstacles, AFullObjectRangeSpendsNothingAndEndsTheLaying) {
    for (int k = LOC_OBSTACLE_BASE; k <= LOC_OBSTACLE_LAST; ++k) {
        gLoc[k].x = 0;
        gLoc[k].y = 3; // taken, on no hex the laying can reach
    }
    EXPECT_EQ(PlaceMineObject(10, 10, kSide), OBSTACLE_RANGE_FULL);
    EXPECT_FALSE(PlaceWireObject(10, 10));
    gMineBuy2[kSide] = 150;
    PlaceDefenderObstacles();
    EXPECT_EQ(gMineBuy2[kSide], 150);
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            ASSERT_EQ(MineAt(x, y) + WireAt(x, y), 0) << x << "," << y;
}

TEST_F(DefenderObstacles, OddPointCountsDoNoHarm) {
    // On the large map the thousand object slots fill before the points are spent.
    const struct {
        int cols, rows, points;
        bool spendsAll;
    } cases[] = {{100, 100, -5, false}, {20, 20, 32000, true}, {160, 200, 32000, false}, {20, 20, 400, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows) + ", " +
                     std::to_string(c.points));
        SetUp();
        MakeMap(c.cols, c.rows);
        gScenario.vhX[0] = static_cast<int16_t>(c.cols / 3);
        gScenario.vhY[0] = static_cast<int16_t>(c.rows / 3);
        gScenario.vhX[1] = static_cast<int16_t>(c.cols / 2);
        gScenario.vhY[1] = static_cast<int16_t>(c.rows * 2 / 3);
        gMineBuy2[kSide] = static_cast<int16_t>(c.points);
        PlaceDefenderObstacles();
        CountObjects(); // every object inside the interior
        if (c.points < 0) {
            EXPECT_EQ(gMineBuy2[kSide], c.points);
        }
        EXPECT_LE(gMineBuy2[kSide], c.points);
        if (c.spendsAll) {
            EXPECT_LE(gMineBuy2[kSide], 0); // the wandering line spends what is left
        }
        int outside = 0;
        for (int x = 0; x < MAP_STORE_X; ++x)
            for (int y = 0; y < MAP_STORE_Y; ++y)
                if (x == 0 || y == 0 || x >= c.cols - 1 || y >= c.rows - 1)
                    outside += MineAt(x, y) + WireAt(x, y) + DragonAt(x, y);
        EXPECT_EQ(outside, 0);
    }
}

} // namespace
