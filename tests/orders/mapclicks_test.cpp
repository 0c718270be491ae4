// The map clicks of the orders phase under a scripted player: selecting, walking along the path
// (undo, a walk ended by opportunity fire, leaving over the edge), turning by right click, looking
// at an enemy with Shift, firing at a clicked enemy; and the formation move.
#include <gtest/gtest.h>

#include <string>

#include "data/gamestate.h"
#include "view/mapview.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "ordersphasefixture.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/retreatmoves.h"
#include "rules/movement/spotting.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace orders_test {
namespace {

using rules_test::MakeUnit;

// Plays the orders phase against hand-made units and reads the outcome from the unit, location and
// undo tables. A test places its units, sets any sight or handler it needs, and passes Play a side
// and a script of clicks; the tables keep their state between two Play calls, so a second one
// continues from the first. Clicks are worked out relative to the tank, on which the view starts.
// Enemy reactions come from a static handler steered by static flags. The formation tests reuse
// the fixture but call the move directly, without clicks.
class MapClicks : public OrdersPhaseTest {
  protected:
    // The tank at 10,10 with 12 points is the unit most tests act on. The flags and the call count
    // are static and outlive a test, so they are set back here.
    void SetUp() override {
        OrdersPhaseTest::SetUp();
        tank_ = MakeUnit({.side = 0, .x = 10, .y = 10, .speed = 12, .name = "Leopard"});
        gFireOrderCallCount = 0;
        gStopOnFire = false;
        gRoutOnFire = -1;
    }
    // Takes the replacement handler out again, so that a later test does not have its moving units
    // fired at by FireAtMover.
    void TearDown() override {
        SetOpportunityFireHandler(nullptr);
        OrdersPhaseTest::TearDown();
    }
    // The tank is handed to ClickHex as the reference for the view. The wait lets the click be
    // carried out before the next step of a joined script.
    std::string Click(int x, int y, bool right = false) const {
        return ClickHex(tank_, x, y, right) + "wait 30\n";
    }
    // The button's place is an offset from region 1, and the added 8 puts the click inside the
    // button rather than on its corner.
    static std::string ClickUndo() {
        return "click " + std::to_string(gRegion[1].x1 + 18 + 8) + " " +
               std::to_string(gRegion[1].y1 + 266 + 8) + "\nwait 30\n";
    }
    // Puts one gun into weapon slot 0. A unit without this call counts as unarmed, and a click on
    // an enemy then only turns it.
    void Arm(int unit) {
        const int gun = rules_test::MakeWeapon({.accuracy = 40, .maxRange = 30});
        rules_test::GiveWeapon(unit, 0, gun);
        gUnit[unit].rateOfFire = 4;
    }
    // The opportunity fire of the enemies that see a unit, replaced: it stops the walk, or routs
    // the unit that is fired at.
    static int FireAtMover(int, int target) {
        // Counted before the flags are looked at, so a test can tell a walk that drew no fire from
        // one that was fired at without effect.
        ++gFiredAt;
        if (gStopOnFire) gStopAction = 1;
        if (gRoutOnFire == target) gUnit[target].status = UNIT_ROUTED;
        return 1;
    }
    static inline bool gStopOnFire = false;
    // -1 matches no unit, so nobody is routed unless a test names a slot.
    static inline int gRoutOnFire = -1;
    static inline int gFiredAt = 0;
    int tank_ = -1;
};

TEST_F(MapClicks, AClickOnAnOwnUnitSelectsItWithItsSnapshotAndFormation) {
    // A second own unit two hexes from the tank; its formation, 3, differs from the tank's so that
    // the change of the current formation can be seen.
    const int rifles = MakeUnit({.side = 0, .x = 12, .y = 10, .unitClass = rules_test::kInfantryClass});
    gUnit[rifles].formation = 3;
    Play(0, Click(12, 10));
    EXPECT_EQ(gCurrentUnit, rifles);
    EXPECT_EQ((int)gUndoSnapshot.unit, rifles);
    EXPECT_EQ(gCurrentFormation, 3);
    EXPECT_EQ((int)gLoc[tank_].x, 10) << "nothing moved";
}

TEST_F(MapClicks, AClickOnAnEmptyHexWalksAlongThePathSpendingPointsAndUndoTwiceGivesTheStart) {
    int cost = 0;
    // Adds up the price of the four hexes entered, 11 to 14; the start hex costs nothing. The sum
    // must fit the tank's 12 points, or the walk would stop short and the checks below would mean
    // nothing.
    for (int x = 11; x <= 14; ++x)
        cost += HexEntryCost(x, 10, tank_, 0);
    ASSERT_LE(cost, 12);
    Play(0, Click(14, 10));
    EXPECT_EQ((int)gLoc[tank_].x, 14);
    EXPECT_EQ((int)gLoc[tank_].y, 10);
    EXPECT_EQ((int)gUnit[tank_].movesUsed, cost);
    EXPECT_EQ((int)gUndoSnapshot.unit, tank_);
    EXPECT_EQ((int)gUndoSnapshot.x, 10);
    // The first walk's result is still in the tables, so points, hexes and place are set back
    // before the same walk is played again with undo.
    gUnit[tank_].movesUsed = gUnit[tank_].hexesMoved = 0;
    PlaceLoc(tank_, 10, 10);
    Play(0, Click(14, 10) + ClickUndo() + ClickUndo());
    EXPECT_EQ((int)gLoc[tank_].x, 10) << "two undos give the same hex";
    EXPECT_EQ((int)gLoc[tank_].y, 10);
    EXPECT_EQ((int)gUnit[tank_].movesUsed, 0);
    EXPECT_EQ((int)gUnit[tank_].hexesMoved, 0);
}

TEST_F(MapClicks, AGoalTwoHexesOffThatCannotBeReachedMovesNothing) {
    // From row 2 the goal in row 0 is two hexes away, which makes a path necessary; an adjacent
    // goal would be entered without one.
    PlaceLoc(tank_, 10, 2);
    Play(0, Click(10, 0)); // the edge row: no path leads there
    EXPECT_EQ((int)gLoc[tank_].y, 2);
    EXPECT_EQ((int)gUnit[tank_].movesUsed, 0);
}

TEST_F(MapClicks, AnAdjacentHexNeedsNoPath) {
    // Column 1 makes the edge column a neighbour, so the step is taken directly although a path
    // search would not lead there.
    PlaceLoc(tank_, 1, 10);
    Play(0, Click(0, 10)); // the edge column: no path is searched into it
    EXPECT_EQ((int)gLoc[tank_].x, 0);
    EXPECT_GT((int)gUnit[tank_].movesUsed, 0);
}

TEST_F(MapClicks, OpportunityFireEndsTheWalk) {
    const int enemy = MakeUnit({.side = 1, .x = 18, .y = 10});
    // The sight list is indexed by the observer times MAX_UNITS plus the unit seen; the reverse
    // order would mean that the tank sees the enemy.
    gLosList[enemy * MAX_UNITS + tank_] = 1; // the enemy has the tank in sight
    gStopOnFire = true;
    // The count is static and SetUp leaves it alone, so it is cleared here before it is read.
    gFiredAt = 0;
    SetOpportunityFireHandler(FireAtMover);
    Play(0, Click(15, 10));
    ASSERT_GT(gFiredAt, 0) << "the enemy saw the tank move";
    // The goal is five hexes off. The step to 11 is completed before the stop takes effect, so the
    // tank stands there and not at 10.
    EXPECT_EQ((int)gLoc[tank_].x, 11) << "the walk ends with the step that drew fire";
}

TEST_F(MapClicks, AUnitRoutedOnItsWayThatEndsAtColumnOneLeavesTheMap) {
    // One step leads from column 2 to column 1. The rout is set by the handler during that step,
    // so the status and the column that together take a unit off the map meet at its end.
    PlaceLoc(tank_, 2, 10);
    MakeUnit({.side = 1, .x = 5, .y = 10});
    gRoutOnFire = tank_;
    SetOpportunityFireHandler(FireAtMover);
    Play(0, Click(1, 10));
    EXPECT_EQ((int)gUnit[tank_].status, UNIT_ROUTED);
    EXPECT_EQ((int)gUnit[tank_].offMapNow, 1);
    // A unit that has left holds no hex, which the location table shows as -1.
    EXPECT_EQ((int)gLoc[tank_].x, -1);
    const rules_test::PrintedLine* l = Found("Leopard EXITS MAP");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->x, 18);
    EXPECT_EQ(l->y, 4);
}

TEST_F(MapClicks, ARightClickTurnsTheUnitAndDropsTheSnapshotSoUndoDoesNothing) {
    gLoc[tank_].facing = gLoc[tank_].turretFacing = 0;
    Play(0, Click(14, 10));
    Play(0, Click(14, 14, true) + ClickUndo()); // the view starts on the tank again
    EXPECT_EQ((int)gLoc[tank_].x, 14) << "the move stands";
    // The bearing is taken from 14,10, where the first Play left the tank, not from its starting
    // hex.
    EXPECT_EQ((int)gLoc[tank_].facing, DirectionTowards(14, 10, 14, 14));
    EXPECT_EQ((int)gLoc[tank_].turretFacing, DirectionTowards(14, 10, 14, 14));
    EXPECT_EQ((int)gUnit[tank_].hullAngle, HexBearing(14, 10, 14, 14));
    // -1 stands for no snapshot; with nothing to restore, the undo click cannot take back the
    // earlier move.
    EXPECT_EQ((int)gUndoSnapshot.unit, -1);
}

TEST_F(MapClicks, ARightClickOnTheUnitsOwnHexDoesNotTurnIt) {
    gLoc[tank_].facing = 2;
    // The click opens the unit's information page, which Esc leaves.
    Play(0, Click(10, 10, true) + "wait 30\nkey Esc\nwait 30\n");
    EXPECT_EQ((int)gLoc[tank_].facing, 2);
    // Without a turn the snapshot taken at selection stays in force, unlike after a right click on
    // another hex.
    EXPECT_EQ((int)gUndoSnapshot.unit, tank_);
}

TEST_F(MapClicks, InfantryTurnsOnlyItsFacingTowardsAHex) {
    gUnit[tank_].unitClass = rules_test::kInfantryClass;
    // Values set by hand for the turret, so that any change to it would show; only the facing may
    // follow the click.
    gUnit[tank_].turretAngle = 77;
    gLoc[tank_].turretFacing = 5;
    Play(0, Click(10, 14, true));
    EXPECT_EQ((int)gLoc[tank_].facing, DirectionTowards(10, 10, 10, 14));
    EXPECT_EQ((int)gLoc[tank_].turretFacing, 5);
    EXPECT_EQ((int)gUnit[tank_].turretAngle, 77);
}

TEST_F(MapClicks, ShiftRightClickOnASeenEnemyShowsRangeAndHitChanceWithoutTurning) {
    Arm(tank_);
    const int enemy = MakeUnit({.side = 1, .x = 14, .y = 10, .name = "T-62"});
    gLoc[tank_].facing = 4;
    gLosList[tank_ * MAX_UNITS + enemy] = 1; // seen already: it stays in sight
    EnableShiftOption();
    // The key goes down before the phase starts and is let go after it, so Shift is held during
    // the whole script. Left down, it would make the second click below another look instead of a
    // turn.
    DeliverKeyDown(KEY_SHIFT, 0);
    Play(0, Click(14, 10, true) + "key x\nwait 30\n");
    DeliverKeyUp(KEY_SHIFT);
    EXPECT_EQ((int)gLoc[tank_].facing, 4) << "no turn";
    const rules_test::PrintedLine* range = nullptr;
    // Other places may print a range as well, so the line is picked by its column too.
    for (const rules_test::PrintedLine& l : Printed())
        if (l.text.rfind("RANGE: ", 0) == 0 && l.x == 200) range = &l;
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->text, "RANGE: " + std::to_string(UnitDistance(tank_, enemy)));
    EXPECT_EQ(range->x, 200);
    EXPECT_EQ(range->y, 2);
    const rules_test::PrintedLine* chance = Found("HIT CHANCE: ");
    ASSERT_NE(chance, nullptr);
    EXPECT_EQ(chance->y, 12);
    EXPECT_NE(Found("T-62"), nullptr) << "the enemy's card";
    EXPECT_EQ((int)gUnit[tank_].target, -1) << "a look gives no order";
    // Without Shift the unit turns to the enemy it looks at.
    ClearPrinted();
    Play(0, Click(14, 10, true) + "key x\nwait 30\n");
    EXPECT_EQ((int)gLoc[tank_].facing, DirectionTowards(10, 10, 14, 10));
}

TEST_F(MapClicks, ClickingANewEnemyResetsTheShotsAndLengthensTheRangeClickingTheTargetKeepsThem) {
    Arm(tank_);
    const int enemy = MakeUnit({.side = 1, .x = 14, .y = 10, .name = "T-62"});
    const int other = MakeUnit({.side = 1, .x = 13, .y = 13, .name = "BMP"});
    // The tank starts with another target, four shots counted and a short range, so that each of
    // the three must change when a new enemy is clicked.
    gUnit[tank_].fireRange = 3;
    gUnit[tank_].target = (int16_t)other;
    gUnit[tank_].shotsAtTarget = 4;
    gLosList[tank_ * MAX_UNITS + enemy] = gLosList[tank_ * MAX_UNITS + other] = 1;
    Play(0, Click(14, 10));
    ASSERT_EQ(gFireOrderCallCount, 1);
    EXPECT_EQ(gFireOrderLastCall.target, enemy);
    EXPECT_EQ((int)gUnit[tank_].target, enemy);
    EXPECT_EQ((int)gUnit[tank_].shotsAtTarget, 0);
    EXPECT_EQ((int)gUnit[tank_].fireRange, UnitDistance(tank_, enemy) + 1);
    // The enemy is the target by now. The old values are put in again to show that a repeated
    // click leaves both alone, even a range shorter than the one the first click had set.
    gUnit[tank_].shotsAtTarget = 4;
    gUnit[tank_].fireRange = 3;
    Play(0, Click(14, 10));
    EXPECT_EQ(gFireOrderCallCount, 2);
    EXPECT_EQ((int)gUnit[tank_].shotsAtTarget, 4) << "a repeat target keeps its count";
    EXPECT_EQ((int)gUnit[tank_].fireRange, 3);
    EXPECT_EQ((int)gLoc[tank_].turretFacing, DirectionTowards(10, 10, 14, 10));
}

TEST_F(MapClicks, AnUnarmedUnitOnlyTurnsAtAClickedEnemy) {
    const int enemy = MakeUnit({.side = 1, .x = 14, .y = 10});
    Play(0, Click(14, 10));
    EXPECT_EQ(gFireOrderCallCount, 0);
    EXPECT_EQ((int)gUnit[tank_].target, -1);
    EXPECT_EQ((int)gLoc[tank_].facing, DirectionTowards(10, 10, 14, 10));
    (void)enemy;
}

TEST_F(MapClicks, ASniperTakesADemolitionChargeAsItsTargetWithoutSeeingIt) {
    gUnit[tank_].unitClass = 45;
    // The gun is needed here, since an unarmed unit would only turn and no order would be counted.
    Arm(tank_);
    const int charge = MakeUnit({.side = 1, .x = 14, .y = 10, .unitClass = 134});
    gScenario.visibility = 1; // nothing at four hexes is seen
    Play(0, Click(14, 10));
    EXPECT_EQ(gLosList[tank_ * MAX_UNITS + charge], 0);
    ASSERT_EQ(gFireOrderCallCount, 1) << "it fires at once; the panel drops the unseen target afterwards";
    EXPECT_EQ(gFireOrderLastCall.target, charge);
}

// Builds a formation unit by unit for direct calls of MoveFormationTo. Members stand side by side
// in row 16, each one column further east, with 30 points so that distance does not hold them
// back.
class FormationMove : public MapClicks {
  protected:
    // A unit of formation 0 at the position, placed in a row west of the goal.
    int Member(int position, int unitClass = rules_test::kTankClass, int status = UNIT_READY) {
        const int u = MakeUnit(
            {.side = 0, .x = 3 + next_, .y = 16, .unitClass = unitClass, .speed = 30, .status = status});
        ++next_;
        gUnit[u].formPos = (uint8_t)position;
        return u;
    }
    int next_ = 0;
};

TEST_F(FormationMove, EachPositionGoesToItsPlaceByTheSidesMapEdge) {
    // The fixture's tank would count as a member of formation 0 too, so it is taken out of use.
    gUnit[tank_].inUse = 0;
    const int p0 = Member(0), p1 = Member(1), p4 = Member(4), p9 = Member(9), p53 = Member(53),
              p12 = Member(12);
    gOrdersSide = 0;
    gScenario.mapEdge[0] = 0;
    MoveFormationTo(0, 14, 10);
    // Column and row are packed into one number for a short comparison: 1410 is column 14, row 10.
    EXPECT_EQ((int)gLoc[p0].x * 100 + gLoc[p0].y, 1410);
    EXPECT_EQ((int)gLoc[p1].x * 100 + gLoc[p1].y, 1409);
    EXPECT_EQ((int)gLoc[p4].x * 100 + gLoc[p4].y, 1310);
    EXPECT_EQ((int)gLoc[p9].x * 100 + gLoc[p9].y, 1312);
    // 53 - 50 = 3, so the unit takes the place of position 3, two rows above the goal.
    EXPECT_EQ((int)gLoc[p53].x * 100 + gLoc[p53].y, 1408) << "a position above 49 counts less 50";
    EXPECT_EQ((int)gLoc[p12].x * 100 + gLoc[p12].y, 1410) << "a position beyond the table heads for the hex";
}

TEST_F(FormationMove, OnTheOtherMapEdgeTheRearRowsStandEast) {
    gUnit[tank_].inUse = 0;
    const int p4 = Member(4), p6 = Member(6);
    // The side chooses which mapEdge entry applies; the members themselves belong to side 0.
    gOrdersSide = 1;
    gScenario.mapEdge[1] = 1;
    MoveFormationTo(0, 14, 10);
    // With the other edge, position 4 stands at column 13 for the same goal; here it is mirrored
    // to column 15.
    EXPECT_EQ((int)gLoc[p4].x * 100 + gLoc[p4].y, 1510);
    EXPECT_EQ((int)gLoc[p6].x * 100 + gLoc[p6].y, 1511);
}

TEST_F(FormationMove, AGoalThatCostsAtMostOnePointTakesEveryUnitToTheClickedHex) {
    gUnit[tank_].inUse = 0;
    // A road along the goal's row brings the entry cost down to one point. On dearer ground,
    // positions 1 and 4 would go to 1409 and 1310 instead.
    for (int x = 2; x < 28; ++x)
        SetHex(x, 10, HEX_SECONDARY_ROAD);
    const int p1 = Member(1), p4 = Member(4);
    ASSERT_LE(HexEntryCost(14, 10, p1, 0), 1);
    gOrdersSide = 0;
    MoveFormationTo(0, 14, 10);
    EXPECT_EQ((int)gLoc[p1].x * 100 + gLoc[p1].y, 1410);
    EXPECT_EQ((int)gLoc[p4].x * 100 + gLoc[p4].y, 1410);
}

TEST_F(FormationMove, OnlyUnitsOfTheFormationWithinTheirLimitsAndPointsMove) {
    gUnit[tank_].inUse = 0;
    // Three pinned units differ only in class: the tank may still move, while infantry and truck
    // may not.
    const int pinnedTank = Member(0, rules_test::kTankClass, UNIT_PINNED);
    const int pinnedFoot = Member(1, rules_test::kInfantryClass, UNIT_PINNED);
    const int pinnedTruck = Member(2, rules_test::kTruckClass, UNIT_PINNED);
    const int fleeing = Member(3, rules_test::kTankClass, UNIT_RETREATING);
    const int barge = Member(4, 41);
    const int spent = Member(5);
    // All 30 points are used up, so this member stays although its status and class would let it
    // go.
    gUnit[spent].movesUsed = 30;
    const int stranger = Member(6);
    gUnit[stranger].formation = 4;
    // The counterpart of the pinned foot unit: it moves, which shows that pinning and not the
    // class held the other one.
    const int readyFoot = Member(7, rules_test::kInfantryClass);
    gOrdersSide = 0;
    MoveFormationTo(0, 14, 10);
    // Everyone starts in row 16 and the goal lies at row 10, so a changed row is enough to tell
    // who moved.
    EXPECT_NE((int)gLoc[pinnedTank].y, 16) << "a pinned vehicle moves";
    EXPECT_NE((int)gLoc[readyFoot].y, 16) << "a ready foot unit moves";
    for (int u : {pinnedFoot, pinnedTruck, fleeing, barge, spent, stranger})
        EXPECT_EQ((int)gLoc[u].y, 16) << u;
}

} // namespace
} // namespace orders_test
