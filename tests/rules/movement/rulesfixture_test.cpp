// The rule-test fixture itself: a scripted die that runs out or is given a face it does not have
// fails the test, the printed lines reach the sink, and the made units stand where they were put.
#include <gtest/gtest-spi.h>

#include "data/random.h"
#include "support/rulesfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace rules_test;

class RulesFixture : public RulesTest {};

TEST_F(RulesFixture, ScriptFaultsFailTheTest) {
    Dice({7});
    EXPECT_NONFATAL_FAILURE(RollDie(6), "RollDie(6), was given 7");
    Dice({});
    EXPECT_NONFATAL_FAILURE(RandomBelow(100), "RandomBelow(100), runs past");
    Dice({1, 2});
    RandomBelow(5);
    EXPECT_NONFATAL_FAILURE(ExpectDiceUsed(), "scripted values left undrawn");
    RandomBelow(5);
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{5, 5}));
}

TEST_F(RulesFixture, TablesMapAndSinkAreReady) {
    EXPECT_EQ(gDisplayOn, 0);
    EXPECT_EQ(gMaxX, kMapWidth);
    EXPECT_EQ(TerrainAt(kMapWidth - 1, kMapHeight - 1), kGroundTile);
    EXPECT_EQ(TerrainAt(kMapWidth, 0), 0);
    EXPECT_EQ(RoadAt(3, 3), -1);
    EXPECT_EQ(gScenario.vhX[0], NO_VICTORY_HEX);
    const int u = MakeUnit({.side = 1, .x = 4, .y = 6, .unitClass = kTruckClass, .name = "Lorry"});
    EXPECT_EQ(gUnit[u].moveClass, 1);
    EXPECT_EQ(gUnit[u].isVehicle, 1);
    EXPECT_EQ(gLoc[u].x, 4);
    EXPECT_EQ(gLoc[u].y, 6);
    EXPECT_EQ(gUnitCount, u + 1);
    const int w = MakeWeapon({.name = "Rifle", .maxRange = 6});
    GiveWeapon(u, 0, w, 30);
    EXPECT_EQ(gUnit[u].weapon[0], w);
    EXPECT_EQ(gWeapon[w].maxRange, 6);

    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAt(12, 4, "%.15s IMMOBILISED ", gUnit[u].name);
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Printed()[0].text, "Lorry IMMOBILISED ");
    EXPECT_EQ(Printed()[0].pane, PANE_MESSAGE);
    EXPECT_EQ(Printed()[0].colour, 14);
    EXPECT_EQ(Printed()[0].x, 12);
    EXPECT_TRUE(PrintedContains("IMMOBILISED"));
}

} // namespace
