// Where a computer unit heads: the nearest victory hex its side does not hold, its own goal hex
// while that holds, the early turns that keep far units back, the straight-route test along the
// row, and the nearest obstacle between a unit and its objective.
#include <gtest/gtest.h>

#include "rules/fire/enemyawareness.h"
#include "ai/unitobjective.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::MakeUnit;

class UnitObjective : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        MakeMap(60, 24);
        gScenario.mission[0] = MISSION_DEFEND;
        gScenario.mission[1] = MISSION_DEFEND;
    }
    void Objective(int i, int x, int y, int owner, int value = 5) {
        gScenario.vhX[i] = static_cast<uint8_t>(x);
        gScenario.vhY[i] = static_cast<uint8_t>(y);
        gScenario.vhOwner[i] = static_cast<uint8_t>(owner);
        gScenario.vhValue[i] = static_cast<uint8_t>(value);
    }
    void Goal(int u, int x, int y, int turn) {
        gUnit[u].aiCounterA = static_cast<uint8_t>(x);
        gUnit[u].aiCounterB = static_cast<uint8_t>(y);
        gUnit[u].aiMark = static_cast<uint8_t>(turn);
    }
};

TEST_F(UnitObjective, TheNearestVictoryHexTheSideDoesNotHold) {
    const int u = MakeUnit({.side = 0, .x = 10, .y = 10});
    Objective(0, 30, 10, 0);    // held
    Objective(1, 14, 10, 1, 1); // worth too little
    Objective(2, 20, 10, 1);
    Objective(3, 20, 12, 2); // as near: the first stays
    Objective(4, 16, 10, 1);
    gScenario.vhValue[5] = 50; // an unused entry: no hex
    gScenario.vhOwner[5] = 2;
    Dice({});
    EXPECT_EQ(ChooseUnitObjective(u), 4);
    gScenario.vhOwner[4] = 0;
    EXPECT_EQ(ChooseUnitObjective(u), 2);
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        if (gScenario.vhX[i] != NO_VICTORY_HEX) gScenario.vhOwner[i] = 0;
    EXPECT_EQ(ChooseUnitObjective(u), OBJECTIVE_NONE) << "the side holds every objective";
    gScenario.mission[0] = MISSION_ASSAULT;
    Dice({3});
    EXPECT_EQ(ChooseUnitObjective(u), OBJECTIVE_NONE);
    ExpectDiceUsed();
}

TEST_F(UnitObjective, AnAttackerKeepsItsFarUnitsBackInTheFirstTurns) {
    gScenario.mission[0] = MISSION_ASSAULT;
    const int u = MakeUnit({.side = 0, .x = 10, .y = 10});
    const int scout = MakeUnit({.side = 0, .x = 10, .y = 11, .unitClass = 11});
    Objective(0, 25, 10, 1); // 15 hexes
    gScenario.turn = 2;
    Dice({0}); // from turn 6 on
    EXPECT_EQ(ChooseUnitObjective(u), OBJECTIVE_NONE);
    Dice({0});
    EXPECT_EQ(ChooseUnitObjective(scout), 0) << "reconnaissance with no enemy near goes up to 21 hexes";
    gScenario.turn = 6;
    Dice({0});
    EXPECT_EQ(ChooseUnitObjective(u), 0);
    Dice({1});
    EXPECT_EQ(ChooseUnitObjective(u), OBJECTIVE_NONE);
    Objective(0, 22, 10, 1); // 12 hexes
    Dice({3});
    EXPECT_EQ(ChooseUnitObjective(u), 0);
    // An aircraft waits for the first turn or two.
    gUnit[u].isAir = 1;
    gScenario.turn = 1;
    Dice({1});
    EXPECT_EQ(ChooseUnitObjective(u), OBJECTIVE_NONE);
    Dice({0, 3});
    EXPECT_EQ(ChooseUnitObjective(u), 0);
    ExpectDiceUsed();
}

TEST_F(UnitObjective, AGoalHexHoldsUntilItsTurnWhileTheObjectiveIsFarAndTheGoalAhead) {
    gScenario.mission[0] = MISSION_ASSAULT;
    const int u = MakeUnit({.side = 0, .x = 10, .y = 10});
    Objective(0, 35, 10, 1); // 25 hexes
    Goal(u, 20, 8, 5);
    gScenario.turn = 2;
    Dice({});
    EXPECT_EQ(ChooseUnitObjective(u), OBJECTIVE_NONE);
    EXPECT_EQ(int(gUnit[u].aiCounterA), 20);
    // Past the goal column: the goal goes and the objective is the answer.
    PlaceLoc(u, 22, 10);
    EXPECT_EQ(ChooseUnitObjective(u), 0);
    EXPECT_EQ(int(gUnit[u].aiCounterA), 0);
    EXPECT_EQ(int(gUnit[u].aiCounterB), 0);
    EXPECT_EQ(int(gUnit[u].aiMark), 0);
    // An enemy within 10 hexes ends it too.
    PlaceLoc(u, 10, 10);
    Goal(u, 20, 8, 5);
    MakeUnit({.side = 1, .x = 18, .y = 10});
    EXPECT_EQ(ChooseUnitObjective(u), 0);
    EXPECT_EQ(int(gUnit[u].aiMark), 0);
    ExpectDiceUsed();
}

TEST_F(UnitObjective, AHelicopterFliesToItsJitteredGoal) {
    const int helo = MakeUnit({.side = 1, .x = 40, .y = 10, .unitClass = 203});
    Objective(0, 25, 10, 0); // 15 hexes: a nearer objective would end the goal
    Goal(helo, 30, 10, 9);
    gScenario.mapEdge[1] = 1;
    gScenario.turn = 2;
    Dice({3, 1, 0, 2}); // x + 2, y - 2
    EXPECT_EQ(ChooseUnitObjective(helo), OBJECTIVE_OWN_GOAL);
    EXPECT_EQ(int(gUnit[helo].aiCounterA), 32);
    EXPECT_EQ(int(gUnit[helo].aiCounterB), 8);
    // Clamped to the columns 2..98 of a 100-column map and to rows 6..H - 7.
    PlaceLoc(helo, 58, 10);
    Objective(0, 45, 10, 0);
    Goal(helo, 57, 6, 9);
    Dice({3, 0, 0, 3});
    EXPECT_EQ(ChooseUnitObjective(helo), OBJECTIVE_OWN_GOAL);
    EXPECT_EQ(int(gUnit[helo].aiCounterA), 58); // 98 x 60 / 100
    EXPECT_EQ(int(gUnit[helo].aiCounterB), 6);
    ExpectDiceUsed();
}

TEST_F(UnitObjective, StraightRouteAlongTheRow) {
    const int tank = MakeUnit({.side = 0, .x = 10, .y = 10});
    const int boat = MakeUnit({.side = 0, .x = 10, .y = 12, .unitClass = 42});
    Objective(0, 20, 10, 1);
    Dice({});
    EXPECT_TRUE(StraightRouteOpen(boat));
    EXPECT_TRUE(StraightRouteOpen(tank));
    SetHex(11, 10, HEX_TREES | HEX_ROUGH);
    EXPECT_FALSE(StraightRouteOpen(tank)) << "the second column allows only a little";
    SetHex(11, 10, 0);
    Objective(0, 14, 10, 1);
    EXPECT_FALSE(StraightRouteOpen(tank)) << "an objective under 5 columns away";
    Objective(0, 20, 10, 0);
    EXPECT_FALSE(StraightRouteOpen(tank)) << "no objective";
    Objective(0, 20, 10, 1);
    gWideRiver = 1;
    EXPECT_FALSE(StraightRouteOpen(tank)) << "a tracked unit on a river map";
    gWideRiver = 0;
    ExpectDiceUsed();
}

TEST_F(UnitObjective, TheNearestObstacleBetweenTheUnitAndItsObjective) {
    const int u = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 1});
    Objective(0, 30, 10, 1);
    Dice({});
    EXPECT_EQ(NearestObstacleAhead(u), 999);
    auto place = [](int slot, int x, int y, int hidden) {
        gLoc[LOC_OBSTACLE_BASE + slot].x = static_cast<int16_t>(x);
        gLoc[LOC_OBSTACLE_BASE + slot].y = static_cast<int16_t>(y);
        gLoc[LOC_OBSTACLE_BASE + slot].hidden = static_cast<uint8_t>(hidden);
    };
    place(0, 6, 10, 0);  // behind the unit
    place(1, 18, 10, 1); // hidden: its full distance, 8
    EXPECT_EQ(NearestObstacleAhead(u), 8);
    place(2, 24, 10, 0); // known: half its distance, 7
    EXPECT_EQ(NearestObstacleAhead(u), 7);
    place(3, 0, 10, 0); // not on the map
    EXPECT_EQ(NearestObstacleAhead(u), 7);
    ExpectDiceUsed();
}

} // namespace
