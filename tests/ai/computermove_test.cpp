// One computer unit's move on small fixtures: fire from position, holding by threat, the
// headquarters' way-points, the way-point walk, crews, and the columns of a 100-column map
// scaled to the map in play.
#include <gtest/gtest.h>

#include "ai/computermove.h"
#include "ai/unitobjective.h"
#include "aimovefixture.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/units.h"
#include "rules/movement/pathsearch.h"

namespace {

using ai_test::gFires;
using ai_test::gSteps;
using rules_test::MakeUnit;

// The fixture records the steps and shots that a move asks for in gSteps and gFires, so the tests
// read the decision itself. With gStepsMove false a step is recorded but the unit stays where it
// is.
class ComputerMove : public ai_test::AiMoveTest {};

TEST_F(ComputerMove, AnInfantryTypeTargetWithinThreeHexesIsFiredAtFromWhereTheUnitStands) {
    struct Case {
        const char* what;
        int firerClass, targetClass, range;
        bool fires;
    } cases[] = {
        {"a tank at infantry 3 hexes away", 13, 1, 3, true},
        {"a tank at infantry 4 hexes away", 13, 1, 4, false},
        {"infantry at a machine gun team 3 hexes away", 1, 4, 3, true},
        {"infantry at a gun 3 hexes away", 1, 6, 3, true},
        {"infantry at a tank 3 hexes away", 1, 13, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its two units from empty tables, so neither an old enemy nor an old
        // target can influence the choice.
        ClearUnitTables();
        gSteps.clear();
        gFires.clear();
        const int u = Armed(MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = c.firerClass}));
        const int t = MakeUnit({.side = 1, .x = 10 + c.range, .y = 10, .unitClass = c.targetClass});
        // The target is given by hand, which leaves only the decision to fire or to go on under
        // test.
        gUnit[u].target = static_cast<int16_t>(t);
        const int moved = MoveComputerUnit(u);
        if (c.fires) {
            EXPECT_EQ(moved, 0);
            ASSERT_EQ(gFires.size(), 1u);
            EXPECT_EQ(gFires[0].target, t);
            // The shot is made with the commanded mark up. The check after the branches wants
            // gCommandedFire back at 0, or the mark would carry over to later fire.
            EXPECT_EQ(gFires[0].commanded, 1);
            EXPECT_TRUE(gSteps.empty());
            EXPECT_EQ(int(gLoc[u].x), 10);
        } else {
            EXPECT_TRUE(gFires.empty());
            // A unit that may not fire from its place must go on to a step; doing nothing at all
            // would be wrong as well.
            EXPECT_FALSE(gSteps.empty());
        }
        EXPECT_EQ(gCommandedFire, 0);
    }
}

TEST_F(ComputerMove, AnArmouredTargetIsFiredAtWhenTheRoundCanGetThrough) {
    const int u = Armed(MakeUnit({.side = 0, .x = 10, .y = 10}));
    gUnit[u].fireControl = 2; // engages armour inside 16 hexes
    // At 4 hexes the three-hex rule for infantry targets cannot apply, while the range is well
    // inside the 16 set above. Facing west, the target shows its front to the firer in column 10.
    const int t = MakeUnit({.side = 1, .x = 14, .y = 10, .facing = DIR_WEST});
    gUnit[t].armour[LOC_FRONT_HULL][AMMO_HE] = 200; // facing the firer: nothing gets through
    gUnit[t].armour[LOC_REAR_HULL][AMMO_HE] = 0;
    // Without armour-piercing rounds the firer is left with the high-explosive column of the
    // armour table, the one filled in above.
    gUnit[u].ammo[0][AMMO_AP] = 0;
    gUnit[u].target = static_cast<int16_t>(t);
    // The step of the first move must not change the range, because the second call has to differ
    // from it by the target's facing alone.
    ai_test::gStepsMove = false;
    MoveComputerUnit(u);
    EXPECT_TRUE(gFires.empty());
    EXPECT_EQ(int(gUnit[u].halted), 0);
    // Seen from behind the plate is thin: it fires and holds.
    gLoc[t].facing = DIR_EAST;
    gSteps.clear();
    MoveComputerUnit(u);
    ASSERT_EQ(gFires.size(), 1u);
    EXPECT_EQ(int(gUnit[u].halted), 1);
    SkipTableCheck();
}

// The rolls cut in different directions: a unit with few shots and a late support weapon hold on
// low rolls, a scout and the other units on high ones. Each roll is tested on both sides of its
// limit, and an empty script marks the cases decided without a roll.
TEST_F(ComputerMove, HoldingByThreat) {
    struct Case {
        const char* what;
        int cls;
        // An unarmed unit stands for one with few shots left.
        bool armed;
        int enemyRange;
        bool seesEnemy;
        // The turn picks the rule: a support weapon holds outright on turn 16 and rolls on 17, the
        // other units roll on turn 10 and no longer hold on 11.
        int turn;
        std::initializer_list<int32_t> dice;
        bool holds;
    } cases[] = {
        {"few shots and an enemy close: 79 holds", 13, false, 2, false, 15, {79}, true},
        {"few shots and an enemy close: 80 does not", 13, false, 2, false, 15, {80}, false},
        {"a support weapon near the enemy early holds", 4, true, 5, false, 16, {}, true},
        {"a support weapon late: 50 holds", 4, true, 5, false, 17, {50}, true},
        {"a support weapon late: 51 does not", 4, true, 5, false, 17, {51}, false},
        {"a scout very close: 21 holds", 32, true, 1, false, 15, {21}, true},
        {"a scout very close: 20 does not", 32, true, 1, false, 15, {20}, false},
        {"a scout that sees an enemy holds", 32, true, 3, true, 15, {}, true},
        {"others close early: 41 holds", 13, true, 3, false, 10, {41}, true},
        {"others close early: 40 does not", 13, true, 3, false, 10, {40}, false},
        {"others close from 0.6 of the game on do not", 13, true, 3, false, 11, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        gSteps.clear();
        ai_test::gStepsMove = false;
        gScenario.turn = static_cast<uint8_t>(c.turn);
        const int u = MakeUnit({.side = 0, .x = 30, .y = 10, .unitClass = c.cls});
        if (c.armed) Armed(u);
        const int e = MakeUnit({.side = 1, .x = 30 + c.enemyRange, .y = 10});
        // Sight is written straight into the table, so it does not depend on the ground or on an
        // earlier look by the unit.
        LosAt(u, e) = c.seesEnemy ? 1 : 0;
        Dice(c.dice);
        // The result is 0 in every case, because a step that does not move the unit also returns
        // 0. Only the halted mark and the list of steps tell holding from going on.
        EXPECT_EQ(MoveComputerUnit(u), 0);
        ExpectDiceUsed();
        StopDice();
        EXPECT_EQ(int(gUnit[u].halted), c.holds ? 1 : 0);
        EXPECT_EQ(gSteps.empty(), c.holds) << "a unit that holds takes no step";
    }
}

TEST_F(ComputerMove, AHiddenHeadquartersNearTheEnemyHolds) {
    const int hq = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 55, .hidden = 1});
    // The enemy is 20 hexes away, which still counts as near for a hidden headquarters.
    MakeUnit({.side = 1, .x = 30, .y = 10});
    // The empty script says that this hold is not left to the dice.
    Dice({});
    EXPECT_EQ(MoveComputerUnit(hq), 0);
    EXPECT_EQ(int(gUnit[hq].halted), 1);
    EXPECT_TRUE(gSteps.empty());
}

TEST_F(ComputerMove, AHeadquartersWithALongPathLaysWayPointsAndWaitsOnTurnsThreeAndFive) {
    const int hq = MakeUnit({.side = 0, .x = 5, .y = 10});
    // Being the first unit of its formation is what makes this unit the headquarters.
    gForm[0].firstUnit = static_cast<int16_t>(hq);
    SetHex(6, 10, HEX_TREES | HEX_ROUGH); // no straight drive along the row
    Objective(0, 45, 10, 1);              // 40 columns: the move aims halfway, at (25, 10)
    for (int turn : {3, 5}) {
        SCOPED_TRACE(turn);
        gScenario.turn = static_cast<uint8_t>(turn);
        // The way-point laid on turn 3 is wiped before turn 5, so the second round has to lay its
        // own.
        gWay[0].point[0] = WayPoint{-1, -1};
        EXPECT_EQ(MoveComputerUnit(hq), 0);
        EXPECT_TRUE(gSteps.empty());
        // The test repeats the search to get the same path. gPath is stored from the far end:
        // index n - 1 is the first hex on the way, so n - 15 is the fifteenth. On a path of 20
        // hexes that is gPath[5].
        const int n = FindPathPreferRoads(hq, 32000, 5, 10, 25, 10);
        // The path must be long enough to get a way-point, and at 25 or fewer it gets just one,
        // which the last check of the loop relies on.
        ASSERT_GE(n, 16);
        ASSERT_LE(n, 25);
        EXPECT_EQ(int(gWay[0].point[0].x), gPath[n - 15].x);
        EXPECT_EQ(int(gWay[0].point[0].y), gPath[n - 15].y);
        EXPECT_EQ(int(gWay[0].point[1].x), -1) << "a second way-point only on a path of more than 25";
    }
    // Turn 4 is not a waiting turn. The way-point from turn 5 is still in the list, yet the
    // headquarters aims past it at column 25.
    gScenario.turn = 4;
    EXPECT_EQ(MoveComputerUnit(hq), 1);
    ASSERT_EQ(gSteps.size(), 1u);
    EXPECT_EQ(gSteps[0].x, 25) << "the headquarters goes on towards its destination";
    EXPECT_EQ(gSteps[0].stage, 1);
}

TEST_F(ComputerMove, AWayPointWalkAimsAtTheNextHexOnEvenTurnsAndTheHexAfterNextOnOddOnes) {
    // The headquarters stands elsewhere, so the unit made in the loop is an ordinary member that
    // follows the way-points.
    const int hq = MakeUnit({.side = 0, .x = 5, .y = 20});
    gForm[0].firstUnit = static_cast<int16_t>(hq);
    for (int turn : {14, 15}) {
        SCOPED_TRACE(turn);
        gSteps.clear();
        gScenario.turn = static_cast<uint8_t>(turn);
        const int u = MakeUnit({.side = 0, .x = 5, .y = 10});
        gWay[0].point[0] = WayPoint{15, 10};
        const int n = FindPathPreferRoads(u, 32000, 5, 10, 15, 10);
        // Three hexes at least, so that the hex after next exists and is not yet the way-point
        // itself.
        ASSERT_GE(n, 3);
        // Both hexes are copied before the move, because gPath is shared and holds only the latest
        // search.
        const PathStep next = gPath[n - 1], afterNext = gPath[n - 2];
        EXPECT_EQ(MoveComputerUnit(u), 1);
        ASSERT_FALSE(gSteps.empty());
        const bool odd = turn % 2 == 1;
        EXPECT_EQ(gSteps[0].x, odd ? afterNext.x : next.x);
        EXPECT_EQ(gSteps[0].y, odd ? afterNext.y : next.y);
        // The stage recorded with a step tells the two aims apart: 1 for the next hex, 2 for the
        // one after it.
        EXPECT_EQ(gSteps[0].stage, odd ? 2 : 1);
        EXPECT_GT(gSteps.size(), 3u) << "the walk goes on while the unit moves";
        // The unit starts 10 hexes from the way-point and must end fewer than 7 away. The
        // way-point stays in the list all the same.
        EXPECT_LT(HexDistance(gLoc[u].x, gLoc[u].y, 15, 10), 7);
        EXPECT_EQ(int(gWay[0].point[0].x), 15);
        // The unit is taken off again so that the one of the next round starts alone in the same
        // hex.
        RemoveUnit(u);
    }
}

TEST_F(ComputerMove, AtAWayPointTheUnitTurnsToTheNextOneAndTheListMovesOn) {
    // A slow headquarters (5 hexes a turn) is not waited for at the way-point.
    const int hq = MakeUnit({.side = 0, .x = 5, .y = 20, .speed = 5});
    gForm[0].firstUnit = static_cast<int16_t>(hq);
    const int u = MakeUnit({.side = 0, .x = 10, .y = 10});
    // Three hexes from the unit counts as having arrived, so it need not stand on the way-point
    // itself.
    gWay[0].point[0] = WayPoint{13, 10};
    gWay[0].point[1] = WayPoint{13, 2};
    EXPECT_EQ(MoveComputerUnit(u), 0);
    EXPECT_TRUE(gSteps.empty());
    // The second way-point has moved up into the first place, with the same column but row 2
    // instead of 10.
    EXPECT_EQ(int(gWay[0].point[0].x), 13);
    EXPECT_EQ(int(gWay[0].point[0].y), 2);
    // The unit has not moved, so the expected facing is taken from its old hex towards the new
    // first way-point.
    EXPECT_EQ(int(gLoc[u].facing), HexDirection(nullptr, 10, 10, 13, 2));
    // A way-point off the map counts as none: the unit makes its ordinary move.
    gWay[0].point[0] = WayPoint{0, 10};
    // The halt is lifted so that nothing left from the first move can keep the unit from taking
    // its ordinary one.
    gUnit[u].halted = 0;
    MoveComputerUnit(u);
    EXPECT_FALSE(gSteps.empty());
}

TEST_F(ComputerMove, ACrewWalksToItsAbandonedVehicle) {
    const int tank = MakeUnit({.side = 0, .x = 12, .y = 10, .status = UNIT_ABANDONED});
    const int crew = MakeUnit({.side = 0, .x = 5, .y = 10, .unitClass = 54});
    gUnit[crew].oobEntry = 249;
    gUnit[crew].crewOf = static_cast<int16_t>(tank);
    // The link runs both ways: the crew's crewOf names the vehicle and the vehicle's crewOf names
    // the crew.
    gUnit[tank].crewOf = static_cast<int16_t>(crew);
    const int n = FindPathPreferRoads(crew, 32000, 5, 10, 12, 10);
    ASSERT_GE(n, 2);
    // Saved before the move, since the next search overwrites gPath. The crew is expected to go
    // one hex along this path.
    const PathStep next = gPath[n - 1];
    Dice({});
    EXPECT_EQ(MoveComputerUnit(crew), 1);
    ASSERT_EQ(gSteps.size(), 1u);
    EXPECT_EQ(gSteps[0].x, next.x);
    EXPECT_EQ(gSteps[0].y, next.y);
    StopDice();
    // A vehicle still manned: the crew stays put, shaken.
    gSteps.clear();
    gUnit[tank].status = UNIT_READY;
    // How much the suppression grows is left open; the test only asks that it goes up.
    const int before = gUnit[crew].suppression;
    EXPECT_EQ(MoveComputerUnit(crew), 0);
    EXPECT_TRUE(gSteps.empty());
    EXPECT_GT(gUnit[crew].suppression, before);
}

TEST_F(ComputerMove, ColumnsOfAHundredColumnMapAreScaledToTheMapInPlay) {
    struct Case {
        // The columns are 10 for edge 0 and 90 for edge 1, times the width over 100: 60 columns
        // give 6 and 54, 160 give 16 and 144. At a width of 100 they stay as they are.
        int width, edge, column;
    } cases[] = {{100, 0, 10}, {100, 1, 90}, {60, 0, 6}, {60, 1, 54}, {160, 0, 16}, {160, 1, 144}};
    gWideRiver = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " columns, edge " << c.edge);
        MakeMap(c.width, 24);
        ClearUnitTables();
        gSteps.clear();
        ai_test::gStepsMove = false;
        gScenario.mapEdge[0] = static_cast<uint8_t>(c.edge);
        // The barge starts in the middle, away from both columns: in column 30 of 60, for
        // instance, with 6 and 54 on either side.
        const int barge = MakeUnit({.side = 0, .x = c.width / 2, .y = 10, .unitClass = 41});
        Dice({});
        EXPECT_EQ(MoveComputerUnit(barge), 0);
        ASSERT_EQ(gSteps.size(), 1u);
        EXPECT_EQ(gSteps[0].x, c.column);
        // Only the column is scaled; the barge keeps to its own row.
        EXPECT_EQ(gSteps[0].y, 10);
        StopDice();
    }
    // The river flag is global and would otherwise still be set for the tests that follow.
    gWideRiver = 0;
}

TEST_F(ComputerMove, UnitsThatCannotMoveOrHoldASpecialOrderDoNothing) {
    const int gun = MakeUnit({.side = 0, .x = 10, .y = 10, .speed = 0});
    const int battery = MakeUnit({.side = 0, .x = 12, .y = 10});
    // The target field holds either a unit slot or a special order, so a move must rule out the
    // orders before it uses the value as an index.
    gUnit[battery].target = ORDER_BOMBARD;
    Dice({});
    EXPECT_EQ(MoveComputerUnit(gun), 0);
    EXPECT_EQ(MoveComputerUnit(battery), 0);
    // Slot -1 stands for no unit and is answered with 0, like the two units that stay put.
    EXPECT_EQ(MoveComputerUnit(-1), 0);
    EXPECT_TRUE(gSteps.empty());
    // An expired goal goes; a friendly target is dropped.
    const int u = MakeUnit({.side = 0, .x = 14, .y = 10});
    gUnit[u].aiCounterA = 30;
    gUnit[u].aiMark = 13;
    // The gun belongs to the unit's own side, which is why the move has to clear this target to
    // -1.
    gUnit[u].target = static_cast<int16_t>(gun);
    StopDice();
    MoveComputerUnit(u);
    EXPECT_EQ(int(gUnit[u].aiCounterA), 0);
    EXPECT_EQ(int(gUnit[u].target), -1);
}

TEST_F(ComputerMove, AUnitWithoutARadioFollowsItsDistantHeadquarters) {
    gScenario.turn = 8;
    ai_test::gStepsMove = false;
    const int hq = MakeUnit({.side = 0, .x = 5, .y = 18});
    gForm[0].firstUnit = static_cast<int16_t>(hq);
    const int u = MakeUnit({.side = 0, .x = 5, .y = 10}); // 8 hexes from its headquarters
    const int n = FindPathPreferRoads(u, 32000, 5, 10, 5, 18);
    ASSERT_GE(n, 2);
    // The first hex of the path to the headquarters, kept from before the move searches again.
    const PathStep next = gPath[n - 1];
    Dice({});
    MoveComputerUnit(u);
    ASSERT_EQ(gSteps.size(), 1u);
    EXPECT_EQ(gSteps[0].x, next.x);
    EXPECT_EQ(gSteps[0].y, next.y);
    // With a radio it follows only from 10 hexes on: here it heads for the enemy's edge.
    gSteps.clear();
    gUnit[u].radio = 1;
    MoveComputerUnit(u);
    ASSERT_EQ(gSteps.size(), 1u);
    // The headquarters lies down the unit's own column, the enemy's edge to the east, so a goal
    // beyond column 5 shows that the unit has stopped following.
    EXPECT_GT(gSteps[0].x, 5);
    // From 0.65 of the game on nobody follows.
    gSteps.clear();
    // The radio is taken away again, so that only the later turn separates this call from the
    // first one, where the unit did follow.
    gUnit[u].radio = 0;
    gScenario.turn = 13;
    MoveComputerUnit(u);
    ASSERT_EQ(gSteps.size(), 1u);
    EXPECT_GT(gSteps[0].x, 5);
}

TEST_F(ComputerMove, ALinkedUnitMakesForANearTargetOnAFourOrBetter) {
    gScenario.turn = 8;
    ai_test::gStepsMove = false;
    const int u = Armed(MakeUnit({.side = 0, .x = 20, .y = 10}));
    gUnit[u].chqLink = 1;
    // The target is infantry and would be fired at within three hexes; at six the unit has to
    // choose where to go instead.
    const int t = MakeUnit({.side = 1, .x = 20, .y = 16, .unitClass = 1}); // 6 hexes: no fire
    gUnit[u].target = static_cast<int16_t>(t);
    const int n = FindPathPreferRoads(u, 32000, 20, 10, 20, 16);
    ASSERT_GE(n, 2);
    const PathStep next = gPath[n - 1];
    Dice({4});
    MoveComputerUnit(u);
    ExpectDiceUsed();
    ASSERT_EQ(gSteps.size(), 1u);
    EXPECT_EQ(gSteps[0].x, next.x);
    EXPECT_EQ(gSteps[0].y, next.y);
    EXPECT_TRUE(ai_test::gFires.empty());
    gSteps.clear();
    // One below the limit, with everything else as before: the unit has not moved because steps
    // are only recorded.
    Dice({3});
    MoveComputerUnit(u);
    ExpectDiceUsed();
    ASSERT_EQ(gSteps.size(), 1u);
    EXPECT_NE(gSteps[0].y, next.y) << "on a three it heads for the enemy's edge along its row";
    // A target the artillery already works on is left to it: no roll.
    gSteps.clear();
    gUnit[t].bombardCount = 2;
    Dice({});
    MoveComputerUnit(u);
}

TEST_F(ComputerMove, AnEngineerStopsAtAnObstacleInFront) {
    ai_test::gStepsMove = false;
    const int sapper = MakeUnit({.side = 0, .x = 20, .y = 10, .unitClass = 20});
    // The wire lies in the hex directly east of the sapper, and the sapper has to turn to face it
    // when it holds.
    WireAt(21, 10) = 1;
    Dice({90});
    EXPECT_EQ(MoveComputerUnit(sapper), 0);
    ExpectDiceUsed();
    EXPECT_EQ(gUnit[sapper].halted, 1);
    EXPECT_EQ(int(gLoc[sapper].facing), DIR_EAST);
    EXPECT_TRUE(gSteps.empty());
    // The first call left the unit halted, so the mark is cleared before the roll that lets it go
    // on.
    gUnit[sapper].halted = 0;
    // The roll runs from 0 to 98 and up to 90 holds, which leaves 91 to 98, the eight chances
    // named below.
    Dice({91});
    MoveComputerUnit(sapper);
    ExpectDiceUsed();
    EXPECT_EQ(gUnit[sapper].halted, 0);
    EXPECT_FALSE(gSteps.empty()) << "with 8 chances in 99 it goes on";
    // Standing on a known minefield it always holds.
    gSteps.clear();
    // The wire is taken away so that only the minefield under the unit can make it hold.
    WireAt(21, 10) = 0;
    MineDetectAt(20, 10) = 1;
    Dice({});
    EXPECT_EQ(MoveComputerUnit(sapper), 0);
    EXPECT_EQ(gUnit[sapper].halted, 1);
    EXPECT_TRUE(gSteps.empty());
    MineDetectAt(20, 10) = 0;
}

} // namespace
