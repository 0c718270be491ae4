// Casualties on soft targets on planned dice (every draw not named answers its lowest value): a
// unit wiped out, cover against the casualty table, snipers, pulling back, the way out, hex
// casualties and the morale shock of a loss.
#include <string>
#include <vector>

#include "data/hexgeometry.h"
#include "data/locations.h"
#include "rules/fire/casualties.h"
#include "rules/fire/pullback.h"
#include "settings/preferences.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

class SoftHit : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        Build();
    }
    void Renew() { Fresh(); } // SetUp builds the battlefield again
    // A rifle squad two hexes east of an inexperienced infantry unit of the other side.
    void Build() {
        MakeArsenal();
        target = MakeUnit({.side = 1,
                           .x = 10,
                           .y = 10,
                           .unitClass = rules_test::kInfantryClass,
                           .men = 8,
                           .experience = 0,
                           .morale = 250});
        attacker = Squad(0, 12, 10);
    }
    // The hit on the planned dice, from a fresh battlefield that prepare may change.
    template <typename Prepare>
    void PlannedHit(const std::vector<PlannedDraw>& plan, Prepare prepare, int K, int W, int S) {
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            prepare();
            DiceThenLowest(dice);
            ApplySoftHit(target, K, W, S, attacker);
        };
        RunPlanned(scene, plan);
    }
    std::string Name(int u) const { return gUnit[u].name; }
    int target = -1, attacker = -1;
};

TEST_F(SoftHit, AWipedOutCrewLeavesTheMapAndATruckLeavesABurningWreck) {
    // A 2-man crew hit twice.
    PlannedHit(
        {},
        [&] {
            gUnit[target].unitClass = 54;
            gUnit[target].men = 2;
        },
        10, 5, 200);
    EXPECT_EQ(+gUnit[target].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[target].menLost, 2);
    EXPECT_EQ(+gLoc[target].x, -1) << "a foot unit leaves the map";
    EXPECT_EQ(+gLoc[LOC_WRECK_BASE + target].x, -1) << "and leaves no wreck";
    EXPECT_TRUE(LineContains(" " + Name(target) + " DESTROYED"));
    // A truck with 2 men.
    PlannedHit(
        {},
        [&] {
            UnitRec& t = gUnit[target];
            t.unitClass = rules_test::kTruckClass;
            t.moveClass = MOVE_WHEELED_SOFT;
            t.isVehicle = 1;
            t.hasCrew = 1;
            t.men = 2;
        },
        10, 5, 200);
    EXPECT_EQ(+gUnit[target].status, UNIT_DESTROYED);
    EXPECT_EQ(+gLoc[target].x, 10) << "the wreck stays";
    EXPECT_EQ(+gLoc[LOC_WRECK_BASE + target].icon, 1467);
    EXPECT_EQ(+gLoc[LOC_WRECK_BASE + target].x, 10);
    EXPECT_EQ(+BlockAt(10, 10).smoke, SMOKE_BURNING_WRECK);
}

TEST_F(SoftHit, CoverAboveThirtyLeavesAStationaryUnitOnlyItsBaseHits) {
    // One base hit of kill value 10; every further chance of the table succeeds when it is above 0.
    const struct {
        uint32_t flags;
        int hexesMoved, fired;
        int casualties;
    } cases[] = {
        {0, 0, 0, 6},         {HEX_BUILDING, 0, 0, 1}, {HEX_TREES, 0, 0, 1},
        {HEX_TREES, 1, 0, 6}, {HEX_TREES, 0, 1, 6},    {HEX_TREES | HEX_TRENCH, 2, 0, 6},
    };
    for (const auto& c : cases) {
        Renew();
        SetHex(10, 10, c.flags);
        gUnit[target].hexesMoved = static_cast<uint8_t>(c.hexesMoved);
        gUnit[target].firedThisTurn = static_cast<uint8_t>(c.fired);
        DiceThenLowest({});
        EXPECT_EQ(ComputeCasualties(target, 1, 10, 100), c.casualties)
            << "flags " << c.flags << ", moved " << c.hexesMoved << ", fired " << c.fired;
    }
}

TEST_F(SoftHit, AToughnessOfNothingCountsAsOnePercent) {
    for (const int tough : {0, -5, 1}) {
        Renew();
        gPref[PREF_INF_TOUGH1] = static_cast<int16_t>(tough);
        DiceThenLowest({});
        EXPECT_EQ(ComputeCasualties(target, 1, 10, 100), 8) << "toughness " << tough;
    }
    Renew();
    EXPECT_EQ(ComputeCasualties(999, 1, 10, 100), 0);
}

TEST_F(SoftHit, ASniperEscapesTwoTimesInThree) {
    for (const int die : {1, 2, 3}) {
        PlannedHit(
            {{CALL_ROLL_DIE, 3, 0, die}},
            [&] {
                gUnit[target].unitClass = 45;
                gUnit[target].men = 6;
            },
            2, 3, 100);
        EXPECT_EQ(+gUnit[target].men, die == 1 ? 4 : 6) << "die " << die;
    }
    // Against another sniper the casualties stand.
    PlannedHit(
        {{CALL_ROLL_DIE, 3, 0, 2}},
        [&] {
            gUnit[target].unitClass = 45;
            gUnit[target].men = 6;
            gUnit[attacker].unitClass = 45;
        },
        2, 3, 100);
    EXPECT_EQ(+gUnit[target].men, 4);
}

TEST_F(SoftHit, AShakenUnitPullsBackTowardsItsOwnEdgeOnTheLastTest) {
    // No men fall; the suppression above 75 alone calls for the tests, and only the last one, a
    // die below 12 of 1, passes.
    for (const int die : {1, 0}) {
        PlannedHit(
            {{CALL_RANDOM_BELOW, 12, 1, die}}, [&] { gUnit[target].suppression = 80; }, 0, 1, 0);
        EXPECT_EQ(LineContains(Name(target) + " PULLING BACK !!!"), die == 1) << "die " << die;
        EXPECT_EQ(+gLoc[target].x, die == 1 ? 9 : 10) << "side 1 falls back west";
    }
}

TEST_F(SoftHit, TheThirdAndFourthTestsOfPullingBack) {
    // (c) a suppression of 75 or more and a die below 110 above the morale (at least 100); no men
    // fall.
    for (const auto& [die, pulls] : {std::pair{101, true}, std::pair{100, false}}) {
        PlannedHit(
            {{CALL_RANDOM_BELOW, 110, 0, die}},
            [&] {
                gUnit[target].suppression = 80;
                gUnit[target].morale = 90;
            },
            0, 1, 0);
        EXPECT_EQ(LineContains("PULLING BACK"), pulls) << "die " << die;
    }
    // (d) two men fall two hexes away: a die below 12 under 4 x 2.
    for (const auto& [die, pulls] : {std::pair{7, true}, std::pair{8, false}}) {
        PlannedHit(
            {{CALL_RANDOM_BELOW, 12, 0, die}}, [&] { gUnit[target].men = 6; }, 2, 3, 100);
        EXPECT_EQ(+gUnit[target].men, 4);
        EXPECT_EQ(LineContains("PULLING BACK"), pulls) << "die " << die;
        EXPECT_EQ(+gLoc[target].x, pulls ? 9 : 10);
    }
}

TEST_F(SoftHit, TheFirstAndFifthTestsOfPullingBack) {
    // Two of six men fall two hexes away; the fourth test's die (11) always fails here.
    // (a) damage at least the men left and suppression above a fifth of the morale: no die at all.
    for (const auto& [damage, pulls] : {std::pair{5, true}, std::pair{0, false}}) {
        std::vector<PlannedDraw> plan;
        if (!pulls) plan.push_back({CALL_RANDOM_BELOW, 12, 0, 11});
        PlannedHit(
            plan,
            [&] {
                gUnit[target].men = 6;
                gUnit[target].morale = 16; // a fifth is 3, a quarter would be 4
                gUnit[target].damage = static_cast<uint16_t>(damage);
            },
            2, 3, 100);
        // Each slot counts a shot for the casualties, and one more for the pull-back (a Pinned
        // unit cannot make the move itself).
        EXPECT_EQ(+gUnit[target].weaponFired[0], pulls ? 2 : 1) << "damage " << damage;
        int dice12 = 0;
        for (int i = 0; i < RandomCallCount(); ++i)
            if (RandomCallAt(i)->kind == CALL_RANDOM_BELOW && RandomCallAt(i)->n == 12) ++dice12;
        EXPECT_EQ(dice12, pulls ? 0 : 2) << "the later tests are not reached";
    }
    // (e) a unit that has moved, on a die below 99 under 20.
    for (const auto& [die, pulls] : {std::pair{19, true}, std::pair{20, false}}) {
        PlannedHit(
            {{CALL_RANDOM_BELOW, 12, 0, 11}, {CALL_RANDOM_BELOW, 99, 0, die}},
            [&] {
                gUnit[target].men = 6;
                gUnit[target].hexesMoved = 1;
            },
            2, 3, 100);
        EXPECT_EQ(LineContains("PULLING BACK"), pulls) << "die " << die;
    }
}

TEST_F(SoftHit, ADugInUnitPullsBackOnlyFromAnAttackerNextToIt) {
    for (const int attackerX : {12, 11}) {
        PlannedHit(
            {{CALL_RANDOM_BELOW, 12, 1, 1}},
            [&] {
                gUnit[target].suppression = 80;
                gUnit[target].dugIn = 1;
                PlaceLoc(attacker, attackerX, 10);
            },
            0, 1, 0);
        EXPECT_EQ(LineContains("PULLING BACK"), attackerX == 11) << "attacker at " << attackerX;
    }
}

TEST_F(SoftHit, SixEnemyNeighboursLeaveNoWayOut) {
    DiceThenLowest({});
    EXPECT_EQ(ChooseRetreatDirection(target), 3) << "home is the west edge";
    for (int d = 0; d < 6; ++d) {
        int x = 10, y = 10;
        StepHex(d, 1, x, y);
        MakeUnit({.side = 0, .x = x, .y = y, .unitClass = rules_test::kInfantryClass});
    }
    DiceThenLowest({});
    EXPECT_EQ(ChooseRetreatDirection(target), 99);
}

TEST_F(SoftHit, AFirerCloseByClosesEveryOpenWay) {
    // The firing unit three hexes off: every open neighbour scores -2, the impassable one 99 for
    // a foot unit.
    int x = 10, y = 10;
    StepHex(1, 1, x, y);
    SetHex(x, y, HEX_IMPASSABLE);
    TerrainAt(x, y) = 0;
    PlaceLoc(attacker, 13, 10);
    gFiringUnit = static_cast<int16_t>(attacker);
    DiceThenLowest({});
    EXPECT_EQ(ScoreRetreatHex(target, 3), -2);
    EXPECT_EQ(ChooseRetreatDirection(target), 1);
    gFiringUnit = -1;
    EXPECT_EQ(ScoreRetreatHex(target, 3), 21);
    EXPECT_EQ(ScoreRetreatHex(target, 0), 12);
}

TEST_F(SoftHit, HexCasualtiesNeverKill) {
    const int one =
        MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = rules_test::kInfantryClass, .men = 1});
    const int truck = MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = rules_test::kTruckClass});
    Dice({9, 9}); // the infantry unit, then the one-man unit; the truck draws nothing
    InflictHexCasualties(10, 10, 9);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[target].men, 1);
    EXPECT_EQ(+gUnit[target].menLost, 7);
    EXPECT_EQ(+gUnit[one].men, 1);
    EXPECT_EQ(+gUnit[truck].men, 4);
    Dice({});
    InflictHexCasualties(0, 10, 9); // the outer ring
    InflictHexCasualties(-1, 500, 9);
    EXPECT_EQ(+gUnit[target].men, 1);
}

TEST_F(SoftHit, AWipedOutUnitShakesItsNeighboursOnce) {
    int friendUnit = -1;
    PlannedHit(
        {{CALL_RANDOM_BELOW, 300, kEvery, 299, "DESTROYED"}},
        [&] {
            gUnit[target].unitClass = 54;
            gUnit[target].men = 2;
            friendUnit = MakeUnit({.side = 1,
                                   .x = 9,
                                   .y = 10,
                                   .unitClass = rules_test::kInfantryClass,
                                   .experience = 0,
                                   .morale = 0});
        },
        10, 5, 200);
    ASSERT_EQ(+gUnit[target].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[friendUnit].suppression, 2) << "one shock of 2 next to the loss";
}

} // namespace
