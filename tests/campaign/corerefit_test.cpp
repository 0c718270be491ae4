// The refit, the repair and the rebuild award between campaign battles, with scripted draws: the
// smoke rounds by class and mission, ammunition from the entry, the radio kept, the fix cost shown
// and charged, Fix All over the listed units, and the award by result, special battle,
// difficulty, cap and user campaign node.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "campaign/corerefit.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

// The tests fill the global unit, entry and scenario tables by hand, call one refit, repair or
// award function, and read the result back from the same globals. Nothing is passed between tests:
// Fresh wipes that shared state around each test, and the table-driven tests call it again for
// each row so that money, damage or units of one row cannot reach the next.
class CoreRefit : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        Fresh();
        RulesTest::TearDown();
    }
    // Leaves the neutral case: both sides advancing, normal difficulty, no special battle,
    // campaign 1 and no points. A test then sets only what it is about, so a new global that the
    // refit or the award reads belongs here too.
    void Fresh() {
        ClearUnitTables();
        std::memset(gOobUnit, 0, sizeof gOobUnit);
        std::memset(gScenario.results, 0, sizeof gScenario.results);
        // A zero node value means "use the game's own figure", so clearing the record also
        // switches the user campaign's override off.
        std::memset(&gUserCamp, 0, sizeof gUserCamp);
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_ADVANCE;
        gScenario.difficulty = 0;
        gSpecialBattle = 0;
        gCampNum = 1;
        gMoney = 0;
        gSpent = 0;
    }
    // A core unit of side 0 of the class with a type in gOobUnit slot 0.
    int Core(int unitClass, int formPos = 1, int side = 0) {
        const int u = MakeUnit({.side = side, .unitClass = unitClass});
        UnitRec& unit = gUnit[u];
        unit.isCore = 1;
        unit.formPos = static_cast<uint8_t>(formPos);
        // Type 0 ties the unit to entry 0. Calls in one test share that entry and each call
        // rewrites its class, so after units of different classes the entry holds the last one
        // while the units keep their own.
        unit.unitType = 0;
        OobUnitRec& o = gOobUnit[0];
        o.inUse = 1;
        o.unitClass = static_cast<uint8_t>(unitClass);
        // The entry's values differ from those the tests put into the units, so a field that was
        // not restored shows up.
        o.men = 6;
        o.speed = 9;
        o.waterSpeed = 2;
        o.cost = 200;
        o.rounds[0][0] = 30;
        o.rounds[0][1] = 12;
        o.heatRounds = 5;
        o.sabotRounds = 0;
        o.fireControl = 3;
        o.ew = 2;
        // A radio draw below 40 gives a radio: 0 succeeds, while 50 and 99 fail.
        o.radioChance = 40;
        o.smokeDischargers = 4;
        return u;
    }
    // There is no range check here, so the caller must keep the node within 0..998.
    static void SetUserNode(int node, int32_t value) { gUserCamp.buildPoints[node] = value; }
};

TEST_F(CoreRefit, SmokeRoundsByClassAndMission) {
    // The infantry rows rest on class 1 being infantry in the category table. If it is not, the
    // test stops here instead of reporting misleading smoke counts.
    ASSERT_EQ(gClassCategory[1], CAT_INFANTRY);
    struct Case {
        const char* what;
        int unitClass, formPos, mission, warhead, weaponClass;
        // The scripts also fix how many draws are made. The small warhead row has no smoke draw at
        // all, while class 3 and the weapon of class 20 still use one up and end with 0 rounds.
        std::vector<int32_t> dice; // the smoke draws, the radio draw, the suppression draw
        int smoke;
    } cases[] = {
        {"infantry HQ, a side defends: 4..6", 1, 0, MISSION_DEFEND, 0, 1, {3, 50, 0}, 6},
        {"infantry HQ, lowest roll", 1, 0, MISSION_DEFEND, 0, 1, {1, 50, 0}, 4},
        {"infantry, no bonus", 1, 2, MISSION_ADVANCE, 0, 1, {2, 50, 0}, 3},
        {"infantry list A and B", 141, 2, MISSION_DELAY, 0, 1, {1, 2, 0, 50, 0}, 7},
        {"full load, delay", 5, 1, MISSION_DELAY, 0, 1, {3, 3, 2, 50, 0}, 14},
        {"gun carrier with a big warhead", 13, 1, MISSION_ADVANCE, 4, 1, {2, 3, 50, 0}, 5},
        {"gun carrier with a small warhead", 13, 1, MISSION_ADVANCE, 3, 1, {50, 0}, 0},
        {"never smoke, though infantry", 3, 1, MISSION_DEFEND, 0, 1, {2, 50, 0}, 0},
        {"one or two rounds", 160, 1, MISSION_DEFEND, 0, 1, {1, 2, 50, 0}, 2},
        {"class 54 gets one", 54, 1, MISSION_DEFEND, 0, 1, {2, 50, 0}, 1},
        {"a weapon of class 20 forbids smoke", 1, 0, MISSION_DEFEND, 0, 20, {3, 50, 0}, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        // The unit is on side 0, whose own mission stays an advance, so any effect of a defence or
        // a delay must come from the other side's mission.
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        const int u = Core(c.unitClass, c.formPos);
        const int w = MakeWeapon({.weaponClass = c.weaponClass, .warhead = c.warhead});
        GiveWeapon(u, 0, w);
        // No row expects 9, so old rounds that were kept or added to are caught, also where the
        // result is 0.
        gUnit[u].smokeAmmo = 9;
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        RefitCoreForce();
        // A missing draw would shift the later ones, so the count of draws matters even when the
        // smoke comes out right.
        ExpectDiceUsed();
        // The unary plus turns a small integer field into an int, so that a failure prints a
        // number and not a character.
        EXPECT_EQ(+gUnit[u].smokeAmmo, c.smoke) << c.what;
    }
}

TEST_F(CoreRefit, RefitRestoresTheEntryAndACleanBattleState) {
    const int u = Core(13);
    const int w = MakeWeapon({.warhead = 2});
    GiveWeapon(u, 0, w, 1, 0, 7, 0);
    // A second weapon is mounted although the entry has rounds for slot 0 only, so its zero
    // ammunition comes from the entry and not from an empty mount.
    GiveWeapon(u, 1, w, 1, 1);
    UnitRec& unit = gUnit[u];
    // From here each field gets a value a fresh unit would not have, so that the refit has
    // something to undo.
    unit.weaponOut[0] = 1;
    unit.radio = 1;
    unit.target = 5;
    unit.passenger = 3;
    unit.carrier = 4;
    unit.hexesMoved = 6;
    unit.movesUsed = 2;
    unit.weaponFired[2] = 3;
    unit.menLost = 2;
    unit.dugIn = 1;
    unit.suppression = 40;
    // There is no smoke draw in this script: a gun carrier with a warhead of 2 gets no smoke
    // rounds.
    Dice({99, 0}); // no radio this time: the one it has stays; then the suppression draw
    RefitCoreForce();
    ExpectDiceUsed();
    EXPECT_EQ(+unit.ammo[0][AMMO_HE], 30);
    EXPECT_EQ(+unit.ammo[0][AMMO_AP], 12);
    EXPECT_EQ(+unit.ammo[0][AMMO_SABOT], 0) << "no sabot rounds in the entry";
    EXPECT_EQ(+unit.ammo[0][AMMO_HEAT], 5);
    EXPECT_EQ(+unit.ammo[1][AMMO_HE], 0) << "slot 1 of the entry holds nothing";
    EXPECT_EQ(+unit.weaponOut[0], 0);
    EXPECT_EQ(+unit.radio, 1);
    EXPECT_EQ(+unit.fireControl, 3);
    EXPECT_EQ(+unit.ew, 2);
    EXPECT_EQ(+unit.smokeDischargers, 4);
    // Links to other units are cleared to -1 and not 0, because 0 is a valid unit slot.
    EXPECT_EQ(+unit.target, -1);
    EXPECT_EQ(+unit.passenger, -1);
    EXPECT_EQ(+unit.carrier, -1);
    EXPECT_EQ(+unit.hexesMoved, 0);
    EXPECT_EQ(+unit.movesUsed, 0);
    EXPECT_EQ(+unit.weaponFired[2], 0);
    EXPECT_EQ(+unit.menLost, 0);
    EXPECT_EQ(+unit.dugIn, 0);
    EXPECT_EQ(+unit.suppression, 1) << "suppression taken off, a trace left";
}

// The skipped units must not draw either: the script holds just the infantry unit's three values,
// and a draw for the enemy or the auxiliary would overrun it.
TEST_F(CoreRefit, OnlySide0CoreUnitsAreRefittedAndInfantryHasNoDischargers) {
    const int infantry = Core(1, 1);
    const int enemy = Core(13, 1, 1);
    const int auxiliary = Core(13);
    gUnit[auxiliary].isCore = 0;
    gUnit[enemy].smokeAmmo = gUnit[auxiliary].smokeAmmo = 7;
    Dice({1, 0, 0}); // the infantry's smoke, its radio, its suppression
    RefitCoreForce();
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[infantry].smokeDischargers, 0);
    EXPECT_EQ(+gUnit[infantry].radio, 1) << "0 below 40";
    EXPECT_EQ(+gUnit[enemy].smokeAmmo, 7);
    EXPECT_EQ(+gUnit[auxiliary].smokeAmmo, 7);
}

TEST_F(CoreRefit, RepairChargesTheCostItShows) {
    // The price is the smaller of half the damage and half the unit's cost, at least 1. Damage 60
    // at cost 40 gives min(30, 20) = 20. Damage 500 is first cut to the entry's 200, which gives
    // min(100, 500) = 100.
    struct Case {
        int damage, cost, money;
        int shown, money2, damage2;
    } cases[] = {
        {7, 100, 10, 3, 7, 0},         // half the damage, rounded down
        {1, 100, 10, 1, 9, 0},         // at least 1
        {60, 40, 30, 20, 10, 0},       // half the price
        {7, 100, 2, 3, 2, 7},          // too few points: nothing changes
        {500, 1000, 200, 100, 100, 0}, // damage cut to the entry's cost 200 first
    };
    for (const Case& c : cases) {
        Fresh();
        const int u = Core(13);
        UnitRec& unit = gUnit[u];
        unit.damage = static_cast<uint16_t>(c.damage);
        unit.cost = static_cast<uint16_t>(c.cost);
        unit.men = 2;
        unit.speed = 1;
        unit.status = UNIT_PINNED;
        gMoney = c.money;
        // The price has to be read before the repair, which sets the damage to 0.
        EXPECT_EQ(ComputeFixCost(unit), c.shown) << "damage " << c.damage;
        RepairUnit(u);
        EXPECT_EQ(gMoney, c.money2) << "damage " << c.damage;
        EXPECT_EQ(gSpent, c.money - c.money2);
        // Even the cheapest repair costs 1 point, so an unchanged balance means that it was
        // refused. A refusal must leave damage, men, speed and status alone together.
        const bool repaired = c.money2 != c.money;
        EXPECT_EQ(+unit.damage, repaired ? 0 : c.damage) << "damage " << c.damage;
        EXPECT_EQ(+unit.men, repaired ? 6 : 2);
        EXPECT_EQ(+unit.speed, repaired ? 9 : 1);
        EXPECT_EQ(+unit.status, repaired ? UNIT_READY : UNIT_PINNED);
    }
}

TEST_F(CoreRefit, FixAllRepairsTheDamagedListedUnitsInSlotOrder) {
    const int a = Core(13);
    const int undamaged = Core(13);
    const int crew = Core(13);
    const int auxiliary = Core(13);
    // This unit comes after the crew and the auxiliary, so its repair shows that skipped units do
    // not end the pass.
    const int b = Core(13);
    const int c = Core(13);
    for (int u : {a, crew, auxiliary, b, c}) {
        gUnit[u].damage = 20;
        gUnit[u].cost = 100;
    }
    gUnit[crew].oobEntry = 249;
    gUnit[auxiliary].isCore = 0;
    // Too few men and a pinned status are what a repair would put right, so they reveal a repair
    // that should not have happened.
    gUnit[undamaged].men = 1;
    gUnit[undamaged].status = UNIT_PINNED;
    // Damage 20 costs 10, below half the price of 100. After two repairs 5 points are left, too
    // few for the third.
    gMoney = 25; // two repairs of 10
    RepairSideUnits(0);
    EXPECT_EQ(gMoney, 5);
    EXPECT_EQ(gSpent, 20);
    EXPECT_EQ(+gUnit[a].damage, 0);
    EXPECT_EQ(+gUnit[b].damage, 0);
    EXPECT_EQ(+gUnit[c].damage, 20) << "the points ran out";
    EXPECT_EQ(+gUnit[crew].damage, 20) << "a crew is not listed";
    EXPECT_EQ(+gUnit[auxiliary].damage, 20) << "not a core unit";
    EXPECT_EQ(+gUnit[undamaged].men, 1) << "an undamaged unit is left alone";
    EXPECT_EQ(+gUnit[undamaged].status, UNIT_PINNED);
}

TEST_F(CoreRefit, AwardByResultSpecialBattleDifficultyAndCap) {
    // The four force values fit a base of value / 5 + 20: 1400 gives 300 and 2400 gives 500.
    // Difficulty scales that base before the result's bonus is added, so 900 at level 3 gives 200
    // x 0.80 + 100 = 260.
    struct Case {
        int forceValue, result, special, difficulty, money, award;
    } cases[] = {
        {1400, 0, 0, 0, 0, 400},     // max(300, 150) + 100
        {300, 0, 0, 0, 0, 250},      // max(80, 150) + 100
        {900, 2, 1, 0, 0, 1532},     // 200, 266, 332 + 1000, + 200
        {900, -2, 0, 0, 0, 216},     // 200 x 0.66 = 132, at least 150, + 66
        {2400, -1, 0, 0, 0, 475},    // 500 x 0.8 + 75
        {2400, 1, 0, 0, 0, 749},     // 500 x 1.2 (the nearest double, truncated) + 150
        {1400, 0, 0, 0, 19800, 200}, // the cap of 20000
        {900, 0, 0, -3, 0, 340},     // 200 x 120 %, exactly
        {900, 0, 0, -2, 0, 320},     {900, 0, 0, -1, 0, 310}, {900, 0, 0, 1, 0, 290},
        {900, 0, 0, 2, 0, 280},      {900, 0, 0, 3, 0, 260}, // 200 x 0.80
        {900, 0, 0, 9, 0, 300},                              // a level outside -3..3 counts as normal
    };
    for (const Case& c : cases) {
        Fresh();
        gUnit[0].inUse = 1;
        gUnit[0].cost = static_cast<uint16_t>(c.forceValue);
        gUnit[1].inUse = 1; // the other side's force does not count
        gUnit[1].side = 1;
        gUnit[1].cost = 5000;
        gScenario.results[0] = static_cast<int16_t>(c.result);
        gSpecialBattle = static_cast<int16_t>(c.special);
        gScenario.difficulty = static_cast<int8_t>(c.difficulty);
        gMoney = c.money;
        AwardRebuildPoints(0);
        // The award is measured as a difference because the cap row starts with 19800 points,
        // where the full 400 would pass 20000.
        EXPECT_EQ(gMoney - c.money, c.award)
            << "value " << c.forceValue << " result " << c.result << " difficulty " << c.difficulty;
    }
}

TEST_F(CoreRefit, UserCampaignNodeValueIsAwardedExactly) {
    // The base for a force of 1400 is 300 and an even result adds 100. A negative node value
    // replaces the sum, a positive one gives min(value, 300), and zero leaves 400.
    struct Case {
        int node;
        int32_t value;
        int award;
    } cases[] = {
        {4, -500, 500},                   // exactly its absolute value
        {4, -50, 50},                     // however small
        {4, 300, 300},                    // an upper limit on 1400's 300 + nothing
        {4, 200, 200},    {4, 1000, 300}, // above the game's figure: that figure, without the result bonus
        {4, 0, 400},                      // the game's own figure
        {999, -500, 400},                 // a node outside 0..998 reads no value
    };
    for (const Case& c : cases) {
        Fresh();
        gCampNum = 3;
        gUnit[0].inUse = 1;
        gUnit[0].cost = 1400;
        // In campaign 3 the award takes its node number from results[2], so this field selects the
        // value read.
        gScenario.results[2] = static_cast<int16_t>(c.node);
        // Node 999 stands for no valid node and must not be used as an index.
        if (c.node < 999) SetUserNode(c.node, c.value);
        // Level -3 would raise an award by a fifth, turning 500 into 600, so a scaled node value
        // would show.
        gScenario.difficulty =
            c.node == 4 && c.value < 0 ? -3 : 0; // the difficulty never scales a node value
        AwardRebuildPoints(0);
        EXPECT_EQ(gMoney, c.award) << "node value " << c.value;
    }
}

} // namespace
