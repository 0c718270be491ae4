// The movement sweeps of the computer's turn on small fixtures: six sweeps when nobody acts, the
// firing-position hold, the attackers' slot parity, armour kept back in the first sweeps, an
// unreleased formation that still fires, and the steps a unit may take in one sweep.
#include <gtest/gtest.h>

#include "ai/computerturn.h"
#include "ai/movesweeps.h"
#include "ai/targetchoice.h"
#include "aimovefixture.h"
#include "data/random.h"
#include "data/units.h"

namespace {

using ai_test::gFires;
using ai_test::gSteps;
using rules_test::MakeUnit;

// A constant chance keeps weapon and range tables out of the results. It serves both the target
// choice and the turn rule.
int16_t FiftyPercent(int, int, int, int, int) {
    return 50;
}
// Answers ammunition kind 0 and calls it effective, so that no target is turned down for want of
// suitable rounds. The caller may pass null when it does not want the flag.
int16_t HeAmmo(int, int, int, uint8_t* effective, int) {
    if (effective != nullptr) *effective = 1;
    return 0;
}
// Installed by FirstDraws so that drawing past the end of a script is not reported as a failure.
void IgnoreFault(const char*) {}

class MoveSweeps : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        gComputerSide = 0;
        // Formation f belongs to side f and is under the computer's control, which is why Unit can
        // use the side as the formation number.
        for (int f = 0; f < 2; ++f) {
            gForm[f].inUse = 1;
            gForm[f].side = static_cast<int16_t>(f);
            gFormCon[f] = 1;
        }
        SetTargetHitChanceRule(FiftyPercent);
        SetTargetAmmoRule(HeAmmo);
        SetTurnHitChanceRule(FiftyPercent);
    }
    void TearDown() override {
        // The hook goes back first. In a test that never called FirstDraws the saved value is
        // null, so no hook is left installed.
        SetRandomScriptFaultHook(previousHook_);
        SetTargetHitChanceRule(nullptr);
        SetTargetAmmoRule(nullptr);
        SetTurnHitChanceRule(nullptr);
        AiMoveTest::TearDown();
    }
    // Scripts the first draws; every later draw answers its lowest value.
    void FirstDraws(std::initializer_list<int32_t> values) {
        Dice(values);
        // The hook that was there is saved for later. A second call without putting it back would
        // save IgnoreFault itself, so the loops below restore it at the end of each round.
        previousHook_ = SetRandomScriptFaultHook(IgnoreFault);
    }
    int Unit(int side, int x, int y, int cls) {
        const int u = Armed(MakeUnit({.side = side, .x = x, .y = y, .unitClass = cls}));
        gUnit[u].formation = static_cast<int16_t>(side);
        return u;
    }
    // The defaults describe a defender with three steps a sweep. The game length of 20 matters to
    // the slot parity test, where 65 percent of it is turn 13.
    SweepState State(int sweep, int mission = MISSION_DEFEND, int maxSteps = 3) {
        SweepState s;
        s.side = 0;
        s.mission = mission;
        s.maxSteps = maxSteps;
        s.gameLength = 20;
        s.sweep = sweep;
        return s;
    }
    RandomScriptFaultHook previousHook_ = nullptr;
};

// The count is the same with no unit at all and with one that the computer may not command. That
// unit is passed over, not held: its halted flag stays 0.
TEST_F(MoveSweeps, ASideWithNobodyAbleToActRunsExactlySixSweeps) {
    StopDice();
    EXPECT_EQ(RunMovementSweeps(0, 3), 6);
    const int u = Unit(0, 10, 10, rules_test::kTankClass);
    gFormCon[0] = 0; // a human's formation not handed over
    EXPECT_EQ(RunMovementSweeps(0, 3), 6);
    EXPECT_TRUE(gSteps.empty());
    EXPECT_EQ(+gUnit[u].halted, 0);
}

// The enemy stands at column 21 and the unit at column 10, just at the limit of 11 hexes. Class 13
// holds on a roll below 70 and class 12 on one below 90, so each pair of rows tests the last roll
// that holds and the first that does not.
TEST_F(MoveSweeps, ATankWithATargetAndAnEnemyWithinElevenHexesHoldsWith70In100) {
    struct Case {
        int cls, roll;
        bool holds;
    } cases[] = {{13, 69, true}, {13, 70, false}, {12, 89, true}, {12, 90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << " roll " << c.roll);
        ClearUnitTables();
        gSteps.clear();
        gFires.clear();
        const int u = Unit(0, 10, 10, c.cls);
        const int t = Unit(1, 21, 10, rules_test::kInfantryClass);
        Sees(u, t);
        gUnit[u].target = static_cast<int16_t>(t);
        FirstDraws({c.roll});
        // Sweep 5 is odd, so no shots are fired, and it lies past sweeps 0 to 3, in which armour
        // is halted anyway. A hold seen here therefore comes from the roll.
        SweepState s = State(5);
        TakeSweepTurn(u, s);
        EXPECT_EQ(gSteps.empty(), c.holds);
        if (c.holds) {
            EXPECT_EQ(+gUnit[u].halted, 1);
        }
        SetRandomScriptFaultHook(previousHook_);
        StopDice();
    }
}

// Before turn 13 of 20 an attacker moves only if its slot parity differs from that of the turn. On
// turn 12 slot parity 1 moves and 0 waits; on turn 11 slot parity 0 moves. From turn 13 on both
// move.
TEST_F(MoveSweeps, AttackersThatSeeTheEnemyMoveOnTheirSlotParityUntil65PercentOfTheGame) {
    struct Case {
        int slotParity, turn;
        bool moves;
    } cases[] = {{0, 12, false}, {1, 12, true}, {0, 13, true}, {1, 13, true}, {0, 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot parity " << c.slotParity << " turn " << c.turn);
        ClearUnitTables();
        gSteps.clear();
        gScenario.turn = static_cast<uint8_t>(c.turn);
        // Fifteen columns away, so the enemy is seen but lies beyond the 11 hexes of the
        // firing-position hold.
        const int e = Unit(1, 25, 10, rules_test::kInfantryClass);
        // Units take slots in sequence, so a spare enemy is added when the next slot would have
        // the wrong parity. The assertion below confirms the outcome.
        if ((e + 1) % 2 != c.slotParity) Unit(1, 40, 20, rules_test::kInfantryClass);
        const int u = Unit(0, 10, 10, rules_test::kTankClass);
        ASSERT_EQ(u % 2, c.slotParity);
        Sees(u, e);
        FirstDraws({});
        SweepState s = State(5, MISSION_ADVANCE);
        TakeSweepTurn(u, s);
        // Turn 11 is odd: slot parity 0 differs from it and moves.
        EXPECT_EQ(!gSteps.empty(), c.moves);
        SetRandomScriptFaultHook(previousHook_);
        StopDice();
    }
}

TEST_F(MoveSweeps, ArmourTakesNoGeneralMoveInSweepsZeroToThree) {
    for (int sweep = 0; sweep < 6; ++sweep) {
        SCOPED_TRACE(testing::Message() << "sweep " << sweep);
        ClearUnitTables();
        gSteps.clear();
        const int u = Unit(0, 10, 10, rules_test::kTankClass);
        FirstDraws({});
        SweepState s = State(sweep);
        TakeSweepTurn(u, s);
        // The change falls between sweeps 3 and 4. Up to 3 the unit is halted without a step; from
        // 4 on it steps and is not halted.
        EXPECT_EQ(gSteps.empty(), sweep <= 3);
        EXPECT_EQ(+gUnit[u].halted, sweep <= 3 ? 1 : 0);
        SetRandomScriptFaultHook(previousHook_);
        StopDice();
    }
}

TEST_F(MoveSweeps, AnUnreleasedFormationStillFiresButDoesNotMove) {
    // A reaction turn far beyond the current one keeps the formation unreleased.
    gForm[0].reactionTurn = 99;
    const int u = Unit(0, 10, 10, rules_test::kInfantryClass);
    const int t = Unit(1, 18, 10, rules_test::kInfantryClass);
    Sees(u, t);
    FirstDraws({});
    SweepState even = State(0);
    TakeSweepTurn(u, even);
    ASSERT_FALSE(gFires.empty());
    EXPECT_EQ(gFires[0].target, t);
    EXPECT_EQ(gFires[0].commanded, 1);
    EXPECT_LE(gFires.size(), 10u) << "at most ten shots in one turn of a sweep";
    // Firing alone counts as acting and makes the unit the last mover, although it has not left
    // its hex.
    EXPECT_GT(even.acted, 0);
    EXPECT_EQ(even.lastMover, u);
    gFires.clear();
    SweepState odd = State(1);
    TakeSweepTurn(u, odd);
    EXPECT_TRUE(gFires.empty()) << "odd sweeps do not fire";
    // The steps were not cleared between the two sweeps, so this also shows that the even sweep
    // made none.
    EXPECT_TRUE(gSteps.empty());
    EXPECT_EQ(+gUnit[u].halted, 1) << "the formation's reaction turn has not come";
}

// Speed 30 allows more than three hexes, as the run with 99 shows, so in the first run it is the
// step limit that stops the unit. With 99 the unit goes on until a call no longer moves it, which
// is why it then does not count as moved.
TEST_F(MoveSweeps, AUnitTakesAtMostMaxStepsHexesInOneSweep) {
    for (int maxSteps : {3, 99}) {
        SCOPED_TRACE(testing::Message() << "max steps " << maxSteps);
        ClearUnitTables();
        gSteps.clear();
        const int u = Unit(0, 10, 10, rules_test::kTankClass);
        gUnit[u].speed = 30;
        FirstDraws({});
        // Sweep 4 is the first in which armour may make a general move.
        SweepState s = State(4, MISSION_DEFEND, maxSteps);
        TakeSweepTurn(u, s);
        if (maxSteps == 3)
            EXPECT_EQ(+gUnit[u].hexesMoved, 3);
        else
            EXPECT_GT(+gUnit[u].hexesMoved, 3);
        // Only a unit whose last call still moved counts as having moved in the sweep.
        EXPECT_EQ(s.moved, maxSteps == 3 ? 1 : 0);
        EXPECT_EQ(+gUnit[u].fireStep, static_cast<int>(gSteps.size())) << "a fire step for every call";
        SetRandomScriptFaultHook(previousHook_);
        StopDice();
    }
}

// Unlike the tests above, this one runs the whole computer turn, so the step limit is the one that
// RunComputerTurn picks from the turn number: three hexes on turn 19, more on turn 20.
TEST_F(MoveSweeps, TheTurnAllowsThreeHexesASweepBeforeTurnTwenty) {
    for (int turn : {19, 20}) {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        ClearUnitTables();
        gSteps.clear();
        gScenario.turn = static_cast<uint8_t>(turn);
        gScenario.length = 30;
        const int u = Unit(0, 10, 10, rules_test::kTruckClass);
        gUnit[u].speed = 30;
        StopDice();
        // The draws are real here, and the seed makes the run repeatable.
        SeedRandom(4);
        RunComputerTurn(0);
        // A defender's truck moves once: its fire steps keep it in place in later sweeps.
        if (turn == 19)
            EXPECT_EQ(+gUnit[u].hexesMoved, 3);
        else
            EXPECT_GT(+gUnit[u].hexesMoved, 3);
    }
}

} // namespace
