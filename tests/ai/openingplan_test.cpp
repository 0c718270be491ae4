// The computer's opening plan: goals cleared for every side, orders only for a side the computer
// plays and only for units off the map, nothing without an enemy on the map, the aircraft's
// target area by map edge, and the goal hexes and turns (scripted rolls).
#include <gtest/gtest.h>

#include "ai/openingplan.h"
#include "aimovefixture.h"
#include "data/locations.h"
#include "data/units.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

class OpeningPlan : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        MakeMap(60, 60);
        gComputerSide = 0;
        gScenario.turn = 0;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.recordedSide = 1;
        gun_ = MakeWeapon({.name = "Howitzer", .maxRange = 120});
    }
    void TearDown() override {
        gComputerSide = 0;
        AiMoveTest::TearDown();
    }
    // A unit with HE rounds in slot 0; x -1 keeps it off the map (offMapNow set).
    int Armed(int cls, int x, int y, int side = 0) {
        const int u = MakeUnit({.side = side, .x = x, .y = y, .unitClass = cls});
        GiveWeapon(u, 0, gun_, 20, 0);
        if (x < 0) gUnit[u].offMapNow = 1;
        return u;
    }
    // Formation 1 of side 0 led by the unit: the planners' first spotter.
    void LeadFormation(int u) {
        gForm[1].inUse = 1;
        gForm[1].side = 0;
        gForm[1].firstUnit = static_cast<int16_t>(u);
        gUnit[u].formation = 1;
    }
    int gun_ = 0;
};

TEST_F(OpeningPlan, AHumanSideOnlyLosesItsGoals) {
    const int mine = Armed(10, -1, -1);
    const int theirs = Armed(1, 40, 30, 1);
    for (int u : {mine, theirs}) {
        gUnit[u].aiCounterA = 30;
        gUnit[u].aiCounterB = 12;
        gUnit[u].aiMark = 9;
    }
    gComputerSide = 1;
    Dice({});
    PlanOpeningBombardment(0);
    EXPECT_EQ(int(gScenario.recordedSide), -1);
    for (int u : {mine, theirs}) {
        EXPECT_EQ(gUnit[u].aiCounterA + gUnit[u].aiCounterB + gUnit[u].aiMark, 0) << u;
        EXPECT_EQ(int(gUnit[u].target), ORDER_NONE) << u;
    }
    // The same with nobody played by the computer, and in a designed scenario outside campaign 3.
    gComputerSide = 2;
    PlanOpeningBombardment(0);
    gComputerSide = 0;
    gScenario.isScenario = 1;
    PlanOpeningBombardment(0);
    EXPECT_EQ(int(gUnit[mine].target), ORDER_NONE);
}

TEST_F(OpeningPlan, NoEnemyOnTheMapNoBombardment) {
    const int enemy = MakeUnit({.side = 1, .x = 50, .y = 30});
    const int obs = MakeUnit({.side = 0, .x = 10, .y = 30, .unitClass = 63});
    LeadFormation(obs);
    const int battery = Armed(10, -1, -1);
    PlaceLoc(enemy, -1, -1); // the only enemy leaves the map
    // No mortar smoke (0 of 99), no goals (90 of 100); no jets (0), delay 1 (0); then no enemy.
    Dice({0, 90, 0, 0});
    PlanOpeningBombardment(0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[battery].target), ORDER_NONE);
    Dice({});
    PlanComputerBombardment(0);
    EXPECT_EQ(int(gUnit[battery].target), ORDER_NONE);
}

TEST_F(OpeningPlan, OnlyUnitsOffTheMapGetThePreparatoryFire) {
    MakeUnit({.side = 1, .x = 40, .y = 30, .unitClass = 1}); // the enemy's mean hex (40, 30)
    const int obs = MakeUnit({.side = 0, .x = 10, .y = 30, .unitClass = 63});
    LeadFormation(obs);
    const int mortar = Armed(5, 12, 30);
    const int battery = Armed(10, -1, -1);
    // Each of the three units of side 0 draws its hex: r 20 gives column 12 + 40 - 20 = 32 in the
    // enemy's half; 50 of 99 gives row 30 - 10 + 20 = 40; height 0 passes a 0 of 10. The battery
    // stays on bombardment (RollDie(3) 2).
    Dice({0, 90, 0, 0, 20, 50, 10, 0, 20, 50, 10, 0, 20, 50, 10, 0, 2});
    PlanOpeningBombardment(0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
    EXPECT_EQ(int(gUnit[battery].target), ORDER_BOMBARD);
    EXPECT_EQ(gUnit[battery].targetX, 32);
    EXPECT_EQ(gUnit[battery].targetY, 40);
    EXPECT_EQ(int(gUnit[battery].spotter), obs);
    EXPECT_EQ(gUnit[battery].missionState, 0);
    EXPECT_EQ(int(gScenario.recordedSide), -1);
}

TEST_F(OpeningPlan, AnOffMapGunMayLaySmokeAcrossTheMiddle) {
    MakeUnit({.side = 1, .x = 40, .y = 30, .unitClass = 1});
    const int obs = MakeUnit({.side = 0, .x = 10, .y = 30, .unitClass = 63});
    LeadFormation(obs);
    const int battery = Armed(10, -1, -1);
    // Hex draws as above; RollDie(3) 1 turns class 10 to smoke: column 5 of 7 + 24, row 40 + 3 - 1,
    // delay 2 x 6 + 6.
    Dice({0, 90, 0, 0, 20, 50, 10, 0, 20, 50, 10, 0, 1, 5, 3, 1, 2});
    PlanOpeningBombardment(0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[battery].target), ORDER_SMOKE);
    EXPECT_EQ(gUnit[battery].targetX, 29);
    EXPECT_EQ(gUnit[battery].targetY, 42);
    EXPECT_EQ(gUnit[battery].missionState, 18);
}

TEST_F(OpeningPlan, AircraftStrikeAboutEightyFivePercentOrFifteenByMapEdge) {
    struct Case {
        int edge, x;
    } const cases[] = {{0, 50}, {1, 8}}; // 60 x 0.85 and 60 x 0.15 truncate to 50 and 8
    for (const Case& c : cases) {
        gScenario.mapEdge[0] = static_cast<uint8_t>(c.edge);
        const int plane = MakeUnit({.side = 0, .x = -1, .y = -1, .unitClass = 50});
        gUnit[plane].moveClass = MOVE_FOOT; // no approach to choose: no draws
        Dice({0, 1, 10, 10});               // no jets; delay 2; the area's centre
        PlanComputerAirStrikes(0);
        ExpectDiceUsed();
        EXPECT_EQ(int(gUnit[plane].target), ORDER_BOMBARD) << c.edge;
        EXPECT_EQ(gUnit[plane].targetX, c.x) << c.edge;
        EXPECT_EQ(gUnit[plane].targetY, 30) << c.edge;
        EXPECT_EQ(int(gUnit[plane].spotter), 0) << c.edge;
        EXPECT_EQ(gUnit[plane].missionState, 3) << c.edge;
        RemoveUnit(plane);
    }
}

TEST_F(OpeningPlan, GoalsLieNearTheEnemyEdgeInfantryOnFootLessDeep) {
    struct Case {
        int edge, unitClass, length;
        std::initializer_list<int32_t> dice; // turn -, +; row +, -; spread
        int goalX, goalY, goalTurn;
    } const cases[] = {
        // 20 x 0.6 is taken just below 12, 60 x 0.85 just below 51, 60 x 0.65 just above 39,
        // 60 x 0.15 and 60 x 0.35 just below 9 and 21 (the doubles nearest the fractions).
        {0, 13, 20, {1, 2, 2, 0, 1}, 51, 32, 12}, {0, 1, 20, {0, 0, 0, 2, 2}, 41, 28, 11},
        {1, 13, 20, {2, 0, 0, 0, 2}, 6, 30, 9},   {1, 1, 20, {0, 0, 0, 0, 0}, 20, 30, 11},
        {0, 13, 1, {2, 0, 0, 0, 0}, 50, 30, 0}, // 0.6 - 2 would be below 0: no goal turn
    };
    for (const Case& c : cases) {
        gScenario.mapEdge[0] = static_cast<uint8_t>(c.edge);
        gScenario.length = static_cast<uint8_t>(c.length);
        const int u = MakeUnit({.side = 0, .x = 30, .y = 30, .unitClass = c.unitClass});
        Dice(c.dice);
        SetUnitGoals(0);
        ExpectDiceUsed();
        EXPECT_EQ(gUnit[u].aiCounterA, c.goalX) << c.edge << " " << c.unitClass;
        EXPECT_EQ(gUnit[u].aiCounterB, c.goalY) << c.edge << " " << c.unitClass;
        EXPECT_EQ(gUnit[u].aiMark, c.goalTurn) << c.edge << " " << c.unitClass;
        RemoveUnit(u);
    }
}

TEST_F(OpeningPlan, ADefenderSometimesBombardsOnlyAndStops) {
    gScenario.mission[0] = MISSION_DEFEND;
    MakeUnit({.side = 1, .x = 40, .y = 30, .unitClass = 1});
    const int obs = MakeUnit({.side = 0, .x = 10, .y = 30, .unitClass = 63});
    LeadFormation(obs);
    const int battery = Armed(10, -1, -1);
    // Same missions: mortar smoke (no mortars) and no goals (90); 91 of 99: the bombardment. Each
    // unit draws a hex about the mean (scatter 10): 10 - 10, 10 - 10, RollDie(3) 1, RollDie(4) 1.
    Dice({90, 91, 10, 10, 1, 1, 10, 10, 1, 1});
    PlanOpeningBombardment(0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[battery].target), ORDER_BOMBARD);
    EXPECT_EQ(gUnit[battery].targetX, 40);
    EXPECT_EQ(gUnit[battery].targetY, 30);
    EXPECT_EQ(int(gUnit[battery].spotter), obs);
}

} // namespace
