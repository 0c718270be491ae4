// The automatic deployment of a side on hand-made maps: the set-up column and row band by
// mission, edge and map kind with scripted dice, the stored band and the objective focus, the
// helicopters held back in a generated battle, and formations that must be skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/autodeploy.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "frontend/battleconditions.h"
#include "ai/deployfixture.h"
#include "support/rulesfixture.h"

namespace {

using deploy_test::JoinFormation;
using rules_test::MakeUnit;

class AutoDeploy : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        MakeMap(100, 100);
        gWideRiver = 0;
        gBeach = 0;
        gRiverRandomCourse = 0;
        gComputerSide = 3;
        gScenario.isScenario = 0;
        gScenario.length = 20;
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            gScenario.vhX[i] = NO_VICTORY_HEX;
        Sides(MISSION_ASSAULT, MISSION_DEFEND, 0);
        gDeployRowMin[0] = gDeployRowMin[1] = 0;
        gDeployRowMax[0] = gDeployRowMax[1] = 0;
    }
    void TearDown() override {
        gWideRiver = 0;
        gBeach = 0;
        gRiverRandomCourse = 0;
        gDeployRowMin[0] = gDeployRowMin[1] = 0;
        gDeployRowMax[0] = gDeployRowMax[1] = 0;
        RulesTest::TearDown();
    }
    static void Sides(int mission0, int mission1, int edge0) {
        gScenario.mission[0] = static_cast<uint8_t>(mission0);
        gScenario.mission[1] = static_cast<uint8_t>(mission1);
        gScenario.mapEdge[0] = static_cast<uint8_t>(edge0);
        gScenario.mapEdge[1] = static_cast<uint8_t>(1 - edge0);
    }
};

enum MapKind { PLAIN, RIVER_NORTH_SOUTH, RIVER_RANDOM, BEACH };

void SetMapKind(MapKind k) {
    gWideRiver = k == RIVER_NORTH_SOUTH || k == RIVER_RANDOM ? 1 : 0;
    gRiverRandomCourse = k == RIVER_RANDOM ? 1 : 0;
    gBeach = k == BEACH ? 1 : 0;
}

TEST_F(AutoDeploy, SetUpColumnByMissionEdgeAndMapKind) {
    const struct {
        MapKind map;
        int mission, edge, column;
    } cases[] = {
        {PLAIN, MISSION_ASSAULT, 0, 25},
        {PLAIN, MISSION_ADVANCE, 1, 75},
        {PLAIN, MISSION_DELAY, 0, 49},
        {PLAIN, MISSION_DEFEND, 1, 51},
        {RIVER_NORTH_SOUTH, MISSION_ASSAULT, 0, 40},
        {RIVER_NORTH_SOUTH, MISSION_ASSAULT, 1, 59}, // 0.6 x 100 in the game's arithmetic
        {RIVER_RANDOM, MISSION_ASSAULT, 0, 25},
        {RIVER_NORTH_SOUTH, MISSION_DEFEND, 0, 48},
        {RIVER_RANDOM, MISSION_DELAY, 1, 52},
        {BEACH, MISSION_ASSAULT, 1, 75},
        // The defender of a beach stands two hexes beyond the middle, towards the sea.
        {BEACH, MISSION_DEFEND, 0, 52},
        {BEACH, MISSION_DEFEND, 1, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + " mission " + std::to_string(c.mission) + " edge " +
                     std::to_string(c.edge));
        SetMapKind(c.map);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gScenario.mapEdge[0] = static_cast<uint8_t>(c.edge);
        Dice({});
        EXPECT_EQ(ChooseSetUpColumn(0), c.column);
        EXPECT_EQ(RandomCallCount(), 0);
    }
}

TEST_F(AutoDeploy, ADefenderIsNeverSetUpOnTheMiddleColumn) {
    for (int w = 20; w <= 160; ++w) {
        gMaxX = static_cast<int16_t>(w);
        for (MapKind k : {PLAIN, RIVER_NORTH_SOUTH, RIVER_RANDOM, BEACH}) {
            SetMapKind(k);
            for (int mission = 0; mission < 4; ++mission)
                for (int edge = 0; edge < 2; ++edge) {
                    gScenario.mission[0] = static_cast<uint8_t>(mission);
                    gScenario.mapEdge[0] = static_cast<uint8_t>(edge);
                    const int x0 = ChooseSetUpColumn(0);
                    EXPECT_NE(x0, w / 2) << w << " " << k << " " << mission << " " << edge;
                    EXPECT_TRUE(x0 >= 1 && x0 <= w - 2) << w << " " << k << " " << mission << " " << edge;
                }
        }
    }
}

// Die values are faces 1..n, draws 0..n-1; H is 100.
TEST_F(AutoDeploy, RowBandByMissionWithScriptedDice) {
    const struct {
        const char* name;
        int mission;
        bool beach;
        std::vector<int32_t> dice;
        int first, last;
    } cases[] = {
        {"assault, a band of 26 rows", MISSION_ASSAULT, false, {1, 10}, 11, 36},
        {"assault on a beach: always the band", MISSION_ASSAULT, true, {73}, 74, 99},
        {"assault, the upper half", MISSION_ASSAULT, false, {2, 1, 1, 3, 4}, 2, 43},
        {"assault, the lower half", MISSION_ASSAULT, false, {3, 1, 2, 3, 4}, 57, 98},
        {"assault, the whole height", MISSION_ASSAULT, false, {2, 3}, 1, 99},
        {"advance, the whole height", MISSION_ADVANCE, false, {2}, 1, 99},
        {"advance, a band of 26 rows", MISSION_ADVANCE, false, {1, 1, 0}, 1, 26},
        {"advance, the upper part", MISSION_ADVANCE, false, {1, 2, 1, 7, 7}, 5, 45}, // 0.6 x 100 gives 59
        {"advance, the lower part", MISSION_ADVANCE, false, {1, 3, 2, 0, 0}, 40, 95},
        {"delay", MISSION_DELAY, false, {}, 1, 99},
        {"defend", MISSION_DEFEND, true, {}, 1, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gBeach = c.beach ? 1 : 0;
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        int first = 0, last = 0;
        ChooseDeploymentRows(0, &first, &last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
        ExpectDiceUsed();
    }
}

TEST_F(AutoDeploy, RowBandStaysInsideASmallMap) {
    gMaxX = gMaxY = 20;
    StopDice();
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        gBeach = seed % 2;
        gScenario.mission[0] = static_cast<uint8_t>(seed % 4);
        int first = 0, last = 0;
        ChooseDeploymentRows(0, &first, &last);
        EXPECT_TRUE(first >= 1 && first <= last && last <= 19) << seed << ": " << first << ".." << last;
    }
}

// An attacking computer side with no units: the band, then the focus on objective 5.
TEST_F(AutoDeploy, TheStoredBandIgnoresTheObjectiveFocus) {
    gScenario.isScenario = 1; // no helicopters to hold back, no force commander
    gComputerSide = 0;
    gScenario.vhX[5] = 50;
    gScenario.vhY[5] = 30;
    // Band 51..76; focus: 50 > 33, objective 5, reach 10 + 5 + 5; then the fire programme's
    // opening rolls (turns, air turn, objective strikes twice for 1985), with no battery to plan.
    Dice({1, 50, 50, 5, 40, 60, 0, 0, 0, 0, 0});
    AutoDeploySide(0);
    ExpectDiceUsed();
    EXPECT_EQ(gDeployRowMin[0], 51);
    EXPECT_EQ(gDeployRowMax[0], 76);
}

TEST_F(AutoDeploy, AnObjectiveThatIsNotSetGivesNoFocus) {
    gScenario.isScenario = 1;
    gComputerSide = 0;
    gScenario.vhX[5] = NO_VICTORY_HEX;
    gScenario.vhY[5] = 30;
    Dice({1, 50, 50, 5}); // objective 5 drawn: no reach is drawn after it
    AutoDeploySide(0);
    ExpectDiceUsed();
}

TEST_F(AutoDeploy, EqualMissionsOrAHumanSideGetNoFocus) {
    gScenario.isScenario = 1;
    const struct { int computer, mission1; } cases[] = {{0, MISSION_ADVANCE}, {1, MISSION_DEFEND}};
    for (const auto& c : cases) {
        gComputerSide = static_cast<int16_t>(c.computer);
        Sides(MISSION_ADVANCE, c.mission1, 0);
        Dice({2}); // the advance's whole height; nothing drawn for a focus
        AutoDeploySide(0);
        ExpectDiceUsed();
    }
}

TEST_F(AutoDeploy, AGeneratedBattleHoldsTheComputersHelicoptersBack) {
    for (int scenario = 0; scenario < 2; ++scenario) {
        SCOPED_TRACE(scenario == 0 ? "generated battle" : "designed scenario");
        SetUp();
        StopDice();
        Sides(MISSION_DEFEND, MISSION_ASSAULT, 0);
        gComputerSide = 0;
        gScenario.isScenario = static_cast<uint8_t>(scenario);
        const int hq = MakeUnit({.side = 0, .x = 20, .y = 50, .unitClass = 55, .moveClass = MOVE_FOOT});
        const int lift = MakeUnit({.side = 0, .x = 30, .y = 40, .unitClass = 53, .moveClass = MOVE_AIR});
        const int gunship = MakeUnit({.side = 0, .x = 30, .y = 60, .unitClass = 203, .moveClass = MOVE_AIR});
        JoinFormation(0, 0, {hq});
        JoinFormation(1, 0, {lift, gunship});
        AutoDeploySide(0);
        if (scenario == 1) {
            EXPECT_EQ(+gUnit[lift].reinforceTurn, 0);
            EXPECT_EQ(+gUnit[gunship].reinforceTurn, 0);
            continue;
        }
        // Arrival turn T of 2..10 in a battle of 20 turns; an empty transport 6..14 turns later,
        // the gunship of a defender a turn or a few turns earlier.
        EXPECT_GE(+gUnit[lift].reinforceTurn, 8);
        EXPECT_LE(+gUnit[lift].reinforceTurn, 24);
        EXPECT_GE(+gUnit[gunship].reinforceTurn, 1);
        EXPECT_LE(+gUnit[gunship].reinforceTurn, 9);
        for (int u : {lift, gunship}) {
            EXPECT_EQ(+gUnit[u].reinforceX, 1);
            EXPECT_EQ(+gUnit[u].reinforceChance, 100);
            EXPECT_NE(IsOffMapHex(gUnit[u].reinforceX, gUnit[u].reinforceY), 1);
        }
    }
}

TEST_F(AutoDeploy, FormationsWithoutAFirstUnitOfTheSideAreSkipped) {
    StopDice();
    const int hq = MakeUnit({.side = 0, .x = 20, .y = 50, .unitClass = 55, .moveClass = MOVE_FOOT});
    const int rifles = MakeUnit({.side = 0, .x = -1, .unitClass = rules_test::kInfantryClass});
    const int stranger = MakeUnit({.side = 1, .x = 70, .y = 50, .unitClass = rules_test::kInfantryClass});
    JoinFormation(0, 0, {hq});
    gForm[1].inUse = 1;
    gForm[1].side = 0;
    gForm[1].firstUnit = -1;
    gForm[1].hqUnit = -1;
    JoinFormation(2, 0, {stranger}); // a side 0 formation led by a unit of side 1
    JoinFormation(3, 0, {rifles});
    AutoDeploySide(0);
    EXPECT_EQ(+gLoc[stranger].x, 70);
    EXPECT_EQ(+gLoc[stranger].y, 50);
    EXPECT_GE(+gLoc[rifles].x, 1); // the formation after them is placed
}

} // namespace
