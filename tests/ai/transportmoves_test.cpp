// Transport, rush, charge and withdrawal moves of the computer on small fixtures: which infantry
// a carrier fetches and when it loads, the pair moves of a carrier and its infantry, the rush of
// three hexes, and the withdrawal of empty transports in the first half of the battle.
#include <gtest/gtest.h>

#include "ai/transportmoves.h"
#include "aimovefixture.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/units.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"

namespace {

using ai_test::gSteps;
using rules_test::MakeUnit;

class TransportMoves : public ai_test::AiMoveTest {
  protected:
    // Slot 0 holds a unit off the map: a partner link of 0 names no partner.
    void SetUp() override {
        AiMoveTest::SetUp();
        MakeUnit({.side = 0, .x = -1, .name = "Slot 0"});
    }
    int Carrier(int x, int formation) {
        const int c = MakeUnit({.side = 0, .x = x, .y = 10, .unitClass = 23, .speed = 40});
        gUnit[c].carryCapacity = 10;
        gUnit[c].formation = static_cast<int16_t>(formation);
        gFormCon[formation] = 1;
        return c;
    }
    int Rifles(int x, int formation) {
        const int i = MakeUnit({.side = 0, .x = x, .y = 10, .unitClass = 1});
        gUnit[i].formation = static_cast<int16_t>(formation);
        return i;
    }
    void Pair(int a, int b) {
        gUnit[a].transportPartner = static_cast<int16_t>(b);
        gUnit[b].transportPartner = static_cast<int16_t>(a);
    }
};

TEST_F(TransportMoves, AnEmptyCarrierFetchesItsOwnFormationsInfantryFirst) {
    const int c = Carrier(20, 1);
    const int own = Rifles(26, 1);
    const int other = Rifles(14, 2); // as near: the carrier's own formation comes first
    const int hq = MakeUnit({.side = 0, .x = 20, .y = 12, .unitClass = 55});
    gUnit[hq].formation = 1;
    EXPECT_EQ(FindInfantryToCarry(c, 1), own) << "no headquarters and no crews";
    const int nearer = Rifles(17, 2);
    EXPECT_EQ(FindInfantryToCarry(c, 1), nearer) << "a nearer unit of another formation wins";
    gUnit[nearer].pickListMark = 1; // a holding force is never taken aboard
    EXPECT_EQ(FindInfantryToCarry(c, 1), own);
    (void)other;
    // Too far, the enemy near, or no room: none.
    MakeUnit({.side = 1, .x = 20, .y = 16});
    EXPECT_EQ(FindInfantryToCarry(c, 1), -1) << "the enemy within 19 hexes of each candidate";
    SkipTableCheck();
}

TEST_F(TransportMoves, CollectInfantryDrivesToTheInfantryAndLoadsItInGoodOrder) {
    gScenario.mission[0] = MISSION_ASSAULT;
    gOrdersSide = 0;
    const int c = Carrier(20, 1);
    const int p = Rifles(24, 1);
    CollectInfantry(0, MISSION_DEFEND);
    EXPECT_TRUE(gSteps.empty()) << "a defending side fetches no one";
    CollectInfantry(0, MISSION_ASSAULT);
    ASSERT_FALSE(gSteps.empty());
    EXPECT_EQ(gSteps[0].x, 24);
    EXPECT_EQ(gSteps[0].overrideHold, 1);
    EXPECT_EQ(gUnit[c].halted, 1);
    EXPECT_EQ(int(gUnit[c].passenger), p);
    EXPECT_EQ(int(gUnit[p].carrier), c);
}

// A step straight onto the goal that leaves the carrier shaken.
int StepAndRetreat(int x, int y, int u, int, int, int, int) {
    if (gLoc[u].x == x && gLoc[u].y == y) return 0;
    PlaceLoc(u, x, y);
    gUnit[u].status = UNIT_RETREATING;
    return 1;
}

TEST_F(TransportMoves, ACarrierShakenOnTheWayHoldsButLoadsNobody) {
    gOrdersSide = 0;
    const int c = Carrier(20, 1);
    const int p = Rifles(23, 1);
    ai::SetStepRule(StepAndRetreat);
    CollectInfantry(0, MISSION_ADVANCE);
    EXPECT_EQ(int(gLoc[c].x), 23);
    EXPECT_EQ(gUnit[c].halted, 1);
    EXPECT_EQ(int(gUnit[c].passenger), -1);
    EXPECT_EQ(int(gUnit[p].carrier), -1);
}

TEST_F(TransportMoves, ACarrierNearerTheObjectiveWaitsForItsInfantryUntilHalfTheGame) {
    Objective(0, 40, 10, 1);
    const int c = Carrier(30, 1);
    const int p = Rifles(20, 1);
    Pair(c, p);
    gScenario.turn = 9; // half of 20 turns is 10
    Dice({8});          // the unload roll: no enemy near
    MoveTransportGroup(c);
    ExpectDiceUsed();
    EXPECT_EQ(gUnit[c].halted, 1);
    EXPECT_TRUE(gSteps.empty());
    gUnit[c].halted = 0;
    gScenario.turn = 10;
    Dice({8});
    MoveTransportGroup(c);
    EXPECT_EQ(gUnit[c].halted, 0) << "from half the game on the carrier no longer waits";
    EXPECT_TRUE(gSteps.empty());
    // The infantry further back walks to its carrier, which holds for it.
    StopDice();
    MoveTransportGroup(p);
    EXPECT_EQ(gUnit[c].halted, 1);
    ASSERT_FALSE(gSteps.empty());
    EXPECT_EQ(gSteps[0].x, 30);
    EXPECT_EQ(gSteps[0].unit, p);
}

TEST_F(TransportMoves, AnEnemyNearMakesTheCarrierUnload) {
    const int c = Carrier(30, 1);
    const int p = Rifles(30, 1);
    Pair(c, p);
    ASSERT_EQ(LoadPassenger(c, p), c);
    const int enemy = MakeUnit({.side = 1, .x = 42, .y = 10});
    gUndoSnapshot.unit = static_cast<int16_t>(c);
    MoveTransportGroup(c); // 12 hexes is never below 4 + 0..8
    EXPECT_EQ(int(gUnit[c].passenger), p);
    PlaceLoc(enemy, 33, 10); // 3 hexes always is
    MoveTransportGroup(c);
    EXPECT_EQ(int(gUnit[c].passenger), -1);
    EXPECT_EQ(int(gUnit[p].carrier), -1);
    EXPECT_EQ(int(gLoc[p].x), 30);
    EXPECT_GT(gUnit[c].movesUsed, 0);
    EXPECT_EQ(int(gUndoSnapshot.unit), -1);
}

TEST_F(TransportMoves, PairsThatAreNotReadyStay) {
    const int c = Carrier(30, 1);
    const int p = Rifles(20, 1);
    gUnit[c].transportPartner = 0; // 0 is no partner, as -1
    Dice({});
    MoveTransportGroup(c);
    Pair(c, p);
    gUnit[p].suppression = 6;
    MoveTransportGroup(c);
    EXPECT_EQ(gUnit[c].halted, 0);
    EXPECT_TRUE(gSteps.empty());
}

// A step that always reports a move without moving.
int StepInPlace(int x, int y, int u, int stage, int respot, int overrideHold, int reversing) {
    gSteps.push_back({x, y, u, stage, respot, overrideHold, reversing});
    return 1;
}

TEST_F(TransportMoves, ARushTakesAtMostThreeStepsAndEndsHolding) {
    ai::SetStepRule(StepInPlace);
    const int scout = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 32});
    const int enemy = MakeUnit({.side = 1, .x = 30, .y = 10});
    gUnit[scout].target = static_cast<int16_t>(enemy);
    RushTowardsTarget(scout);
    ASSERT_EQ(gSteps.size(), 3u);
    EXPECT_EQ(gSteps[0].x, 30);
    EXPECT_EQ(gUnit[scout].halted, 1);
    // Holding already, or not Ready: nothing.
    gSteps.clear();
    RushTowardsTarget(scout);
    gUnit[scout].halted = 0;
    gUnit[scout].status = UNIT_PINNED;
    RushTowardsTarget(scout);
    EXPECT_TRUE(gSteps.empty());
    // No target and no objective: nothing; an objective: towards it.
    gUnit[scout].status = UNIT_READY;
    gUnit[scout].target = -1;
    RushTowardsTarget(scout);
    EXPECT_TRUE(gSteps.empty());
    Objective(0, 20, 4, 1);
    RushTowardsTarget(scout);
    ASSERT_EQ(gSteps.size(), 3u);
    EXPECT_EQ(gSteps[0].y, 4);
}

TEST_F(TransportMoves, EmptyTransportsPullBackOnlyInTheFirstHalfOfTheGame) {
    gComputerSide = 0;
    gScenario.mission[0] = MISSION_ASSAULT;
    gPref[PREF_ANIMATION] = 0;
    const int truck = MakeUnit({.side = 0, .x = 30, .y = 10, .unitClass = 27});
    const int enemy = MakeUnit({.side = 1, .x = 35, .y = 10});
    gScenario.turn = 11; // 0.51 of 20 turns is 10
    WithdrawFromEnemy(truck, 0);
    EXPECT_TRUE(gSteps.empty());
    gScenario.turn = 10;
    WithdrawFromEnemy(truck, 0);
    ASSERT_FALSE(gSteps.empty());
    EXPECT_EQ(gSteps[0].x, 2) << "towards the side's own edge";
    EXPECT_EQ(gSteps[0].reversing, 0);
    EXPECT_LT(int(gLoc[truck].x), 30);
    EXPECT_EQ(gPref[PREF_ANIMATION], 0) << "the animation switch is only overridden during the pull-back";
    EXPECT_EQ(gEvasiveMove, 0);
    // A transport of a human side, a loaded one, or one dug in stays.
    PlaceLoc(enemy, gLoc[truck].x + 3, 10);
    for (int variant = 0; variant < 3; ++variant) {
        gSteps.clear();
        gComputerSide = variant == 0 ? 1 : 0;
        gUnit[truck].dugIn = variant == 2 ? 1 : 0;
        gUnit[truck].movesUsed = 0;
        if (variant == 1) gUnit[truck].passenger = static_cast<int16_t>(MakeUnit({.side = 0, .x = -1}));
        WithdrawFromEnemy(truck, 0);
        EXPECT_TRUE(gSteps.empty()) << variant;
        gUnit[truck].passenger = -1;
    }
    SkipTableCheck();
}

TEST_F(TransportMoves, ACarrierWithPointsLeftBacksAwayFromACloseEnemy) {
    gComputerSide = 0;
    gScenario.mission[0] = MISSION_ADVANCE;
    gScenario.turn = 5;
    const int apc = MakeUnit({.side = 0, .x = 30, .y = 10, .unitClass = 23, .facing = DIR_EAST});
    for (auto& plate : gUnit[apc].armour)
        plate[AMMO_AP] = 10;
    const int enemy = MakeUnit({.side = 1, .x = 34, .y = 10});
    WithdrawFromEnemy(apc, 1);
    EXPECT_TRUE(gSteps.empty()) << "a close enemy: it reverses instead of driving off";
    EXPECT_EQ(int(gLoc[apc].x), 29);
    EXPECT_EQ(int(gLoc[apc].facing), DIR_EAST);
    // The general pull-back (mode 0) drives towards its own edge and turns to face the enemy's.
    PlaceLoc(enemy, 33, 10);
    gUnit[apc].movesUsed = 0;
    WithdrawFromEnemy(apc, 0);
    ASSERT_FALSE(gSteps.empty());
    EXPECT_LE(int(gSteps.size()), 6) << "at most 6 steps for a vehicle that is no soft target";
    EXPECT_EQ(int(gLoc[apc].turretFacing), DIR_EAST);
}

} // namespace
