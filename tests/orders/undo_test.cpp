// The undo snapshot, reversing one hex straight back and the placing pause.
#include <gtest/gtest.h>

#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "platform/clock.h"
#include "rules/movement/movementcosts.h"
#include "settings/config.h"
#include "support/rulesfixture.h"
#include "ui/screen.h"

namespace {

using rules_test::MakeUnit;
using rules_test::UnitSpec;

class Undo : public rules_test::RulesTest {};

// Saves a snapshot, spoils every saved value the test checks, and undoes twice. The second round
// shows that an undo does not use the snapshot up. The cursor must also follow the unit back to
// 6,6.
TEST_F(Undo, TwoUndosPutTheUnitBackOnTheSameHexWithTheSamePointsAndAngles) {
    const int tank = MakeUnit({.x = 6, .y = 6});
    UnitRec& u = gUnit[tank];
    // The saved values differ from each other and from the later ones, so a field that was mixed
    // up or not restored shows up.
    u.movesUsed = 2;
    u.hexesMoved = 1;
    u.hullAngle = 30;
    u.turretAngle = 60;
    SaveUndoSnapshot(tank);
    EXPECT_EQ((int)gUndoSnapshot.unit, tank);
    PlaceLoc(tank, 9, 8);
    u.movesUsed = 9;
    u.hexesMoved = 4;
    // Status is part of the snapshot too: the unit was ready when it was saved, so undoing must
    // also lift the pin.
    u.status = UNIT_PINNED;
    u.hullAngle = u.turretAngle = 200;
    for (int k = 0; k < 2; ++k) {
        UndoLastMove();
        EXPECT_EQ((int)gLoc[tank].x, 6) << k;
        EXPECT_EQ((int)gLoc[tank].y, 6);
        EXPECT_EQ(u.movesUsed, 2);
        EXPECT_EQ(u.hexesMoved, 1);
        EXPECT_EQ(u.status, UNIT_READY);
        EXPECT_EQ(u.hullAngle, 30);
        EXPECT_EQ(u.turretAngle, 60);
        EXPECT_EQ(gCursorX, 6);
        EXPECT_EQ(gCursorY, 6);
        PlaceLoc(tank, 9, 8); // moved again: the snapshot still holds
    }
}

// Saving a slot that cannot be used must leave the snapshot's unit at -1, which UndoLastMove takes
// as nothing to undo.
TEST_F(Undo, SnapshotsOfBadSlotsAreIgnoredAndADroppedSnapshotUndoesNothing) {
    const int tank = MakeUnit({.x = 6, .y = 6});
    // gUnitCount is the first number past the units in play, so it tests the edge; the others lie
    // below and further above.
    for (int bad : {-1, (int)gUnitCount, 999, 4000}) {
        SaveUndoSnapshot(bad);
        EXPECT_EQ((int)gUndoSnapshot.unit, -1) << bad;
    }
    // The number is in range here, but the slot is not in use, which must be refused just the
    // same.
    gUnit[tank].inUse = 0;
    SaveUndoSnapshot(tank);
    EXPECT_EQ((int)gUndoSnapshot.unit, -1) << "a free slot";
    gUnit[tank].inUse = 1;
    // A good snapshot is taken first. Otherwise the undo below would have nothing to restore and
    // the check at column 9 would prove little.
    SaveUndoSnapshot(tank);
    PlaceLoc(tank, 9, 8);
    gUndoSnapshot.unit = -1; // a move that must stand
    UndoLastMove();
    EXPECT_EQ((int)gLoc[tank].x, 9);
    gUndoSnapshot.unit = 700; // a slot beyond the units in play, as a damaged file may hold
    UndoLastMove();
    EXPECT_EQ((int)gLoc[tank].x, 9);
}

struct ReverseCase {
    const char* what;
    UnitSpec desc;
    // An optional change made after the unit is created, for a state set directly on the unit
    // record; null when the description is enough.
    void (*spoil)(int u);
    bool moves;
};

class Reverse : public rules_test::RulesTest, public ::testing::WithParamInterface<ReverseCase> {};

// Each case tries one reverse and compares the hex before and after. A change in either coordinate
// counts as moving, so the direction is not checked here.
TEST_P(Reverse, OnlyAMobileGroundVehicleInGoodOrderBacksAway) {
    const ReverseCase& c = GetParam();
    const int u = MakeUnit(c.desc);
    if (c.spoil != nullptr) c.spoil(u);
    const int x = gLoc[u].x, y = gLoc[u].y;
    // With no points used, a refusal comes from the condition under test and not from a spent
    // allowance.
    gUnit[u].movesUsed = 0;
    ReverseUnit(u, 0, 0);
    EXPECT_EQ(gLoc[u].x != x || gLoc[u].y != y, c.moves) << c.what;
}

// Most cases stand at 10,10, away from the map's edge, so the unit's kind or state decides. The
// guns, infantry, support weapons and off-map support are also marked as vehicles, which shows
// that their class alone rules them out. In the last two cases the unit is an ordinary one but the
// hex behind it is off the map: facing east from column 1 leads to column 0, and facing 2 from row
// 1 leads to row 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reverse,
    ::testing::Values(
        ReverseCase{"a tank facing east backs west", {.x = 10, .y = 10, .facing = 0}, nullptr, true},
        ReverseCase{"a truck", {.x = 10, .y = 10, .unitClass = rules_test::kTruckClass}, nullptr, true},
        ReverseCase{"a gun (category 3)", {.x = 10, .y = 10, .unitClass = 6, .isVehicle = 1}, nullptr, false},
        ReverseCase{
            "infantry (category 4)", {.x = 10, .y = 10, .unitClass = 1, .isVehicle = 1}, nullptr, false},
        ReverseCase{"a support weapon (category 5)",
                    {.x = 10, .y = 10, .unitClass = 4, .isVehicle = 1},
                    nullptr,
                    false},
        ReverseCase{"off-map support (category 7)",
                    {.x = 10, .y = 10, .unitClass = 10, .isVehicle = 1},
                    nullptr,
                    false},
        ReverseCase{"no vehicle", {.x = 10, .y = 10, .isVehicle = 0}, nullptr, false},
        ReverseCase{"an aircraft", {.x = 10, .y = 10}, [](int u) { gUnit[u].isAir = 1; }, false},
        ReverseCase{"retreating", {.x = 10, .y = 10, .status = UNIT_RETREATING}, nullptr, false},
        ReverseCase{"immobile", {.x = 10, .y = 10, .speed = 0}, nullptr, false},
        ReverseCase{"backing off the map's first column", {.x = 1, .y = 10, .facing = 0}, nullptr, false},
        ReverseCase{"backing off the top row", {.x = 10, .y = 1, .facing = 2}, nullptr, false}));

TEST_F(Undo, AReverseCostsThreeTimesTheEntryCostAndKeepsTheFacing) {
    const int tank = MakeUnit({.x = 10, .y = 10, .speed = 20, .facing = 0});
    // The hex behind a tank facing east at 10,10 is 9,10. Its cost is asked from the rules instead
    // of written as a number, so the test still holds if terrain costs change.
    const int cost = HexEntryCost(9, 10, tank, 1);
    ASSERT_GT(cost, 0);
    // Three times the cost must stay below the speed of 20, or the reverse could be refused for
    // lack of points and the test would fail for the wrong reason.
    ASSERT_LT(cost * 3, 20);
    ReverseUnit(tank, 0, 0);
    EXPECT_EQ((int)gLoc[tank].x, 9);
    EXPECT_EQ((int)gLoc[tank].y, 10);
    EXPECT_EQ((int)gUnit[tank].movesUsed, 3 * cost);
    EXPECT_EQ((int)gLoc[tank].facing, 0) << "it backs away, still facing the enemy";
}

// The last argument is 1 here, which makes the reverse print its messages. The first reverse takes
// the tank from column 10 to 9; with column 8 then made impassable the second one fails and the
// tank stays at 9.
TEST_F(Undo, AShownReverseSaysSoAndAFailedOneSaysItCouldNot) {
    const int tank = MakeUnit({.x = 10, .y = 10, .facing = 0, .name = "Leopard"});
    ReverseUnit(tank, 0, 1);
    EXPECT_TRUE(PrintedContains("Leopard reversing..."));
    EXPECT_FALSE(PrintedContains("could not reverse"));
    // Lines of the first reverse are dropped, so the next check sees the second one alone.
    ClearPrinted();
    SetHex(8, 10, HEX_IMPASSABLE);
    ReverseUnit(tank, 0, 1);
    EXPECT_TRUE(PrintedContains("Leopard could not reverse!"));
    EXPECT_EQ((int)gLoc[tank].x, 9);
}

TEST_F(Undo, PlaceUnitAndPauseMovesTheUnitAndTheCursorAndWaitsTheMoveDelay) {
    const int u = MakeUnit({.x = 1, .y = 1});
    const uint16_t kept = gUnitMoveDelay;
    gDisplayOn = 1;
    // Two delays far apart show that the wait follows gUnitMoveDelay and is not a fixed time. In
    // the second round the unit already stands on 8,9, and the call must still return 1 and wait.
    for (int delay : {5, 80}) {
        gUnitMoveDelay = (uint16_t)delay;
        const uint32_t start = ClockMs();
        EXPECT_EQ(PlaceUnitAndPause(u, 8, 9), 1);
        EXPECT_GE(ClockMs() - start, (uint32_t)delay);
        // At most 20 ms may be added by the placing and the clock: a delay of 80 has to measure
        // from 80 to 99.
        EXPECT_LT(ClockMs() - start, (uint32_t)delay + 20);
    }
    // The display flag and the delay are global, so they are put back for the tests that follow.
    gDisplayOn = 0;
    gUnitMoveDelay = kept;
    EXPECT_EQ((int)gLoc[u].x, 8);
    EXPECT_EQ((int)gLoc[u].y, 9);
    EXPECT_EQ(gCursorX, 8);
    EXPECT_EQ(gCursorY, 9);
}

} // namespace
