// Smoke missions of the computer: which enemy an observer screens, and which battery or mortar
// takes the order (scripted rolls, in unit slot order).
#include <gtest/gtest.h>

#include "ai/smokemissions.h"
#include "aimovefixture.h"
#include "data/units.h"
#include "rules/support/bombardphase.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

class SmokeMissions : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.turn = 9; // no early-assault rolls
        tube_ = MakeWeapon({.name = "Tube", .maxRange = 40});
    }
    // A battery of the class on side 0's computer-controlled formation 1, with smoke rounds.
    int Battery(int cls, int x, int y) {
        const int f = MakeUnit({.side = 0, .x = x, .y = y, .unitClass = cls});
        GiveWeapon(f, 0, tube_);
        gUnit[f].smokeAmmo = 5;
        gUnit[f].formation = 1;
        gFormCon[1] = 1;
        return f;
    }
    int tube_ = 0;
};

TEST_F(SmokeMissions, AMortarTenHexesAwayMayTakeTheOrderAnOnMapHowitzerNot) {
    const int spotter = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 63});
    const int howitzer = Battery(9, 30, 10); // 10 hexes from the smoke hex (20, 10)
    const int mortar = Battery(5, 30, 10);
    Dice({3, 1, 1}); // the spotter fails its roll; the howitzer and the mortar pass theirs
    AssignSmokeMission(spotter, 20, 10);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[howitzer].target), -1);
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_SMOKE);
    EXPECT_EQ(gUnit[mortar].targetX, 20);
    EXPECT_EQ(gUnit[mortar].targetY, 10);
    EXPECT_EQ(int(gUnit[mortar].spotter), spotter);
    EXPECT_EQ(gUnit[mortar].missionState, ArtilleryResponseDelay(mortar, spotter, 0));
    EXPECT_EQ(gUnit[spotter].targetX, 20);
    // Off the map the howitzer counts 99 hexes, whatever the distance: a gun that reaches that far
    // may take it.
    gUnit[mortar].target = -1;
    gUnit[howitzer].offMapNow = 1;
    Dice({3, 1, 1});
    AssignSmokeMission(spotter, 21, 10);
    EXPECT_EQ(int(gUnit[howitzer].target), -1);
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_SMOKE);
    gUnit[mortar].target = -1;
    GiveWeapon(howitzer, 0, MakeWeapon({.name = "Long gun", .maxRange = 120}));
    Dice({3, 1});
    AssignSmokeMission(spotter, 21, 10);
    EXPECT_EQ(int(gUnit[howitzer].target), ORDER_SMOKE);
    EXPECT_EQ(gUnit[howitzer].missionState, ArtilleryResponseDelay(howitzer, spotter, 0));
    ExpectDiceUsed();
}

TEST_F(SmokeMissions, WithNoTakerOnlyTheSpotterKeepsTheHex) {
    const int spotter = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 63});
    const int mortar = Battery(5, 30, 10);
    const int moved = Battery(5, 30, 11);
    gUnit[moved].hexesMoved = 1;
    const int dry = Battery(5, 30, 12);
    gUnit[dry].smokeAmmo = 0;
    const int busy = Battery(5, 30, 13);
    gUnit[busy].target = ORDER_BOMBARD;
    const int human = Battery(5, 30, 14);
    gUnit[human].formation = 2;
    const int enemyMortar = MakeUnit({.side = 1, .x = 30, .y = 15, .unitClass = 5});
    Dice({1, 2, 1, 1, 1, 1}); // the spotter passes (no tube), the mortar fails, the rest pass
    AssignSmokeMission(spotter, 20, 10);
    ExpectDiceUsed();
    for (int f : {mortar, moved, dry, human, enemyMortar})
        EXPECT_EQ(int(gUnit[f].target), -1) << f;
    EXPECT_EQ(int(gUnit[busy].target), ORDER_BOMBARD);
    EXPECT_EQ(gUnit[spotter].targetX, 20);
    EXPECT_EQ(gUnit[spotter].targetY, 10);
}

TEST_F(SmokeMissions, AnAttackingSideOnAnEarlyTurnRollsASecondChance) {
    const int spotter = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 63});
    const int mortar = Battery(5, 30, 10);
    gScenario.turn = 7;
    Dice({2, 2, 2, 1}); // spotter: 2 then 2; mortar: 2 then 1
    AssignSmokeMission(spotter, 20, 10);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_SMOKE);
}

TEST_F(SmokeMissions, AnArmedEnemyWithinNineHexesIsNeverScreened) {
    const int observer = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 55});
    const int near = MakeUnit({.side = 1, .x = 19, .y = 10});
    GiveWeapon(near, 0, tube_);
    gUnit[near].cost = 400;
    Sees(observer, near);
    Dice({});
    PlanUnitSmoke(observer);
    EXPECT_EQ(gUnit[observer].targetX, 0);
    // At 12 hexes it is screened three quarters of the way out.
    const int far = MakeUnit({.side = 1, .x = 22, .y = 10});
    GiveWeapon(far, 0, tube_);
    gUnit[far].cost = 50;
    Sees(observer, far);
    Dice({3}); // the observer's own roll; nobody else is of its side
    PlanUnitSmoke(observer);
    ExpectDiceUsed();
    EXPECT_EQ(gUnit[observer].targetX, 19); // (22 + 16) / 2
    EXPECT_EQ(gUnit[observer].targetY, 10);
    // A defender plans no smoke.
    gUnit[observer].targetX = 0;
    gScenario.mission[0] = MISSION_DEFEND;
    Dice({});
    PlanUnitSmoke(observer);
    EXPECT_EQ(gUnit[observer].targetX, 0);
}

TEST_F(SmokeMissions, TheMostDangerousLongRangeWeaponIsScreenedFirst) {
    const int observer = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 55});
    const int cheap = MakeUnit({.side = 1, .x = 24, .y = 10});
    GiveWeapon(cheap, 0, MakeWeapon({.name = "Short", .maxRange = 5}));
    gUnit[cheap].cost = 300;
    const int reach = MakeUnit({.side = 1, .x = 22, .y = 14});
    GiveWeapon(reach, 0, tube_);
    gUnit[reach].cost = 20;
    const int unarmed = MakeUnit({.side = 1, .x = 30, .y = 10}); // scores 0
    for (int e : {cheap, reach, unarmed})
        Sees(observer, e);
    Dice({3});
    PlanUnitSmoke(observer); // a foot observer weighs the reach: 4020 against 800
    EXPECT_EQ(gUnit[observer].targetX, (22 + (22 + 10) / 2) / 2);
    EXPECT_EQ(gUnit[observer].targetY, (14 + (14 + 10) / 2) / 2);
}

} // namespace
