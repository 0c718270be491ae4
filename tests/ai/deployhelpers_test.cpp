// The placement helpers of the automatic deployment on hand-made maps: one formation about its
// point, rear zones, barges, the best neighbour, crowded hexes, the top and bottom rows, the
// stand test and the force commander's forward line.
#include <gtest/gtest.h>

#include <string>

#include "ai/deployhelpers.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "view/mapview.h"
#include "ai/autodeploy.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "ai/deployfixture.h"
#include "support/rulesfixture.h"

namespace {

using deploy_test::JoinFormation;
using rules_test::kInfantryClass;
using rules_test::kTankClass;
using rules_test::MakeUnit;

constexpr int kFieldGunClass = 9;

// Tests start on a 40 x 40 map where side 0 defends from edge 0, the low columns, and side 1
// assaults from edge 1, the high columns. Expected columns and rows below are worked out from that
// size unless a test calls MakeMap again.
class DeployHelpers : public rules_test::RulesTest {
  protected:
    // Tests that loop over seeds or cases call this again for a fresh start, so a different map
    // size, mission or seed has to be set after the call, not before it.
    void SetUp() override {
        RulesTest::SetUp();
        StopDice();
        MakeMap(40, 40);
        gBeach = 0;
        gWideRiver = 0;
        gScenario.isScenario = 0;
        // Twenty turns put the middle of the battle at turn 10, which the reaction turns 11 to 16
        // expected of a rear formation depend on.
        gScenario.length = 20;
        gScenario.mission[0] = MISSION_DEFEND;
        gScenario.mission[1] = MISSION_ASSAULT;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
    }
    // Drowns the whole map, so that a test can dry out single hexes and know the one possible
    // answer whatever the dice say.
    void FloodMap() {
        for (int x = 0; x < gMaxX; ++x)
            for (int y = 0; y < gMaxY; ++y)
                SetHex(x, y, HEX_WATER);
    }
};

TEST_F(DeployHelpers, AFormationPlacedUnitByUnitKeepsItsEleventhUnitWhereItWas) {
    int units[12];
    for (int& u : units)
        u = MakeUnit({.side = 0, .x = -1, .unitClass = kInfantryClass});
    JoinFormation(0, 0, {units[0]});
    // JoinFormation takes a braced list, so only the leader goes through it; the other units of
    // the array join by having their formation number set here.
    for (int u : units)
        gUnit[u].formation = 0;
    // The cursor is the input here: the formation is set out about the point it holds.
    gCursorX = 12;
    gCursorY = 20;
    PlaceFormationNearPoint(0, 0, 20, MISSION_DEFEND, 12);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const LocRec& loc = gLoc[units[k]];
        // One call places ten units at most: indices 0 to 9 reach the map, while 10 and 11 keep
        // the x of -1 they were made with.
        if (k < 10) {
            EXPECT_EQ(IsOffMapHex(loc.x, loc.y), 0);
            EXPECT_LE(+loc.x, 20); // never beyond the set-up column
            EXPECT_TRUE(loc.facing == 0 || loc.facing == 1 || loc.facing == 5)
                << loc.facing; // east or a diagonal
        } else {
            EXPECT_EQ(+loc.x, -1);
        }
    }
}

TEST_F(DeployHelpers, AFormationPointNearTheMapCornerStaysInsideTheMap) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        MakeMap(20, 20);
        SeedRandom(seed);
        const int a = MakeUnit({.side = 1, .x = -1, .unitClass = kInfantryClass});
        const int b = MakeUnit({.side = 1, .x = -1, .unitClass = kFieldGunClass});
        JoinFormation(0, 1, {a, b});
        // The two remainders put the point off the map past each corner in turn: seed 1 gives
        // 40,40, seed 2 gives -5,40, seed 3 gives 40,-5 and seed 6 gives -5,-5.
        gCursorX = static_cast<int16_t>(seed % 2 == 0 ? -5 : 40);
        gCursorY = static_cast<int16_t>(seed % 3 == 0 ? -5 : 40);
        PlaceFormationNearPoint(0, 1, 18, MISSION_DELAY, 12);
        // The call corrects the point in the cursor globals themselves, so they must hold a
        // playable hex afterwards.
        EXPECT_EQ(IsOffMapHex(gCursorX, gCursorY), 0);
        for (int u : {a, b})
            EXPECT_EQ(IsOffMapHex(gLoc[u].x, gLoc[u].y), 0) << gLoc[u].x << "," << gLoc[u].y;
    }
}

TEST_F(DeployHelpers, ARearZoneWithoutAnAcceptableHexPlacesNothing) {
    FloodMap();
    const int gun = MakeUnit({.side = 0, .x = 30, .y = 30, .unitClass = kFieldGunClass});
    JoinFormation(0, 0, {gun});
    // With water everywhere no draw can succeed, and the gun must keep its old hex rather than be
    // left on a rejected one.
    PlaceRearFormation(0, 0);
    EXPECT_EQ(+gLoc[gun].x, 30);
    EXPECT_EQ(+gLoc[gun].y, 30);
}

TEST_F(DeployHelpers, AFieldGunOfEdgeZeroGoesToTheStripByItsOwnEdge) {
    FloodMap();
    SetHex(5, 20, 0); // the one dry hex of columns 3..7, rows 12..26
    // A dry decoy towards the other edge: a search of the wrong strip would end here instead of at
    // 5,20.
    SetHex(30, 20, 0);
    const int gun = MakeUnit({.side = 0, .x = 30, .y = 30, .unitClass = kFieldGunClass});
    JoinFormation(0, 0, {gun});
    PlaceRearFormation(0, 0);
    EXPECT_EQ(+gLoc[gun].x, 5);
    EXPECT_EQ(+gLoc[gun].y, 20);
    // Facing 0 is east, away from edge 0 and towards the other side.
    EXPECT_EQ(+gLoc[gun].facing, 0);
    // A defender's formation in a rear zone reacts from the middle of the battle on.
    EXPECT_GE(+gForm[0].reactionTurn, 11);
    EXPECT_LE(+gForm[0].reactionTurn, 16);
}

TEST_F(DeployHelpers, ABargeWithoutWaterOfItsKindStaysWhereItIs) {
    gDeployRowMin[1] = 5;
    gDeployRowMax[1] = 30;
    const int barge = MakeUnit({.side = 1, .x = 35, .y = 35, .unitClass = 48, .moveClass = MOVE_BARGE});
    PlaceBargeOnWater(barge);
    EXPECT_EQ(+gLoc[barge].x, 35);
    // Edge 1 of a map 40 wide: column 31 alone lies between 0.75W and W-8. Type 40 at (31, 12)
    // and (31, 9): the first row of the side's band wins.
    TerIdAt(31, 12) = 40;
    // Set after row 12 yet expected to win, since the rows are searched from the top of the band,
    // 5 to 30, downwards.
    TerIdAt(31, 9) = 40;
    TerIdAt(20, 9) = 40; // not in the side's quarter of the map
    TerIdAt(31, 3) = 40; // not in the side's rows
    PlaceBargeOnWater(barge);
    EXPECT_EQ(+gLoc[barge].x, 31);
    EXPECT_EQ(+gLoc[barge].y, 9);
    // The row band is global and this class's SetUp does not set it, so it is cleared by hand.
    gDeployRowMin[1] = gDeployRowMax[1] = 0;
}

TEST_F(DeployHelpers, RatingOfADeploymentHex) {
    const int tank = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kTankClass});
    const int rifles =
        MakeUnit({.side = 0, .x = 12, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    SetHex(5, 5, HEX_TREES, 2);
    SetHex(5, 6, HEX_BUILDING);
    SetHex(5, 7, HEX_ROUGH | HEX_FIELD);
    SetHex(5, 8, 0, -1);
    SetHex(5, 9, HEX_HOLE);
    // Open ground rates -50. Trees add 15 and a third SetHex argument of 2 adds 10, giving -25. A
    // building costs the tank 100 but the rifles only 15. The hex a unit already stands on rates 5
    // lower, -55, and column 0 gives -333.
    const struct {
        int unit, x, y, value;
    } cases[] = {
        {tank, 0, 5, -333},    {tank, 5, 5, -50 + 15 + 10}, {tank, 5, 6, -150}, {rifles, 5, 6, -65},
        {tank, 5, 7, -20},     {tank, 5, 8, -222},          {tank, 5, 9, -35},  {tank, 10, 10, -55},
        {rifles, 12, 10, -55}, {rifles, 20, 20, -50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RateDeployHex(c.unit, c.x, c.y), c.value) << c.unit << " at " << c.x << "," << c.y;
    // Set after the table, because the flag alone drops open ground from -50 to -330 for this
    // tank.
    gUnit[tank].offMapNow = 1;
    EXPECT_EQ(RateDeployHex(tank, 20, 20), -330);
}

TEST_F(DeployHelpers, TheBestNeighbourIsTakenFromTheStartingHex) {
    const int rifles =
        MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    int x = 10, y = 10;
    // StepHex moves the coordinates it is given, so each direction starts from its own copy of
    // 10,10.
    StepHex(2, 1, x, y);
    SetHex(x, y, HEX_TREES); // -35
    int hx = 10, hy = 10;
    StepHex(4, 1, hx, hy);
    SetHex(hx, hy, 0, 3); // -35: not strictly higher than the trees
    // Both prepared hexes rate -35 against -50 for open ground; on the tie direction 2 is kept
    // over direction 4.
    MoveToBestNeighbour(rifles);
    EXPECT_EQ(+gLoc[rifles].x, x);
    EXPECT_EQ(+gLoc[rifles].y, y);
}

TEST_F(DeployHelpers, AThirdUnitOnAHexMovesOnToDryGround) {
    const int a =
        MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    const int b =
        MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    const int c =
        MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    int wx = 10, wy = 10;
    // Direction 0 is made water, so the unit that leaves has to pass it over and take direction 1.
    StepHex(0, 1, wx, wy);
    SetHex(wx, wy, HEX_WATER);
    SpreadCrowdedHexes(0);
    int dx = 10, dy = 10;
    StepHex(1, 1, dx, dy);
    // Two units may share a hex, so one departure is enough and the other two stay.
    EXPECT_EQ(+gLoc[a].x, dx); // the first unit of the three leaves, for the first dry neighbour
    EXPECT_EQ(+gLoc[a].y, dy);
    EXPECT_EQ(+gLoc[b].x, 10);
    EXPECT_EQ(+gLoc[c].x, 10);
}

TEST_F(DeployHelpers, WhereAUnitMayStand) {
    const int rifles =
        MakeUnit({.side = 0, .x = 1, .y = 1, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    const int tank = MakeUnit({.side = 0, .x = 2, .y = 1, .unitClass = kTankClass});
    const int swimmer = MakeUnit({.side = 1, .x = 3, .y = 1, .unitClass = 33, .waterSpeed = 4});
    const int heli = MakeUnit({.side = 0, .x = 4, .y = 1, .unitClass = 53, .moveClass = MOVE_AIR});
    SetHex(10, 10, HEX_WATER);
    SetHex(10, 11, HEX_STREAM);
    SetHex(10, 12, HEX_BUILDING);
    SetHex(10, 13, HEX_IMPASSABLE);
    MineAt(10, 14) = 1;
    WireAt(10, 15) = 1;
    DragonAt(10, 16) = 1;
    // Each row of column 10 holds one obstacle, and row 17 is left open as the control. Buildings
    // and impassable ground stop the tank and the swimmer but not men on foot; mines, wire and
    // dragon's teeth stop all but the helicopter.
    const struct {
        int y;
        bool foot, tank, swimmer, heli;
    } cases[] = {
        {10, false, false, true, true},  {11, false, false, true, true},  {12, true, false, false, true},
        {13, true, false, false, true},  {14, false, false, false, true}, {15, false, false, false, true},
        {16, false, false, false, true}, {17, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(CanUnitStandAt(10, c.y, rifles), c.foot);
        EXPECT_EQ(CanUnitStandAt(10, c.y, tank), c.tank);
        EXPECT_EQ(CanUnitStandAt(10, c.y, swimmer), c.swimmer);
        EXPECT_EQ(CanUnitStandAt(10, c.y, heli), c.heli);
    }
    // Column 0 lies outside the playable area, which binds even the helicopter.
    for (int u : {rifles, heli})
        EXPECT_FALSE(CanUnitStandAt(0, 10, u));
    // The swimmer's side assaults; on a defending side it keeps to dry ground.
    gScenario.mission[1] = MISSION_DEFEND;
    EXPECT_FALSE(CanUnitStandAt(10, 10, swimmer));
}

TEST_F(DeployHelpers, AUnitOnTheTopRowReturnsWhenNoHexBelowWillDo) {
    FloodMap();
    // The only dry hex is the unit's own, so the search below must fail and bring it back exactly
    // here.
    SetHex(10, 1, 0);
    const int rifles =
        MakeUnit({.side = 0, .x = 10, .y = 1, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    MoveOffEdgeRows(rifles, -1);
    EXPECT_EQ(+gLoc[rifles].x, 10);
    EXPECT_EQ(+gLoc[rifles].y, 1);
}

TEST_F(DeployHelpers, AWalkOffTheEdgeRowsNeverLeavesThePlayableArea) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetUp();
        MakeMap(20, 20);
        SeedRandom(seed);
        const int top =
            MakeUnit({.side = 0, .x = 1, .y = 0, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
        const int bottom = MakeUnit({.side = 1, .x = 18, .y = 18, .unitClass = kTankClass});
        MoveOffEdgeRows(top, -1);
        MoveOffEdgeRows(bottom, 1);
        for (int u : {top, bottom}) {
            // A walk that finds nothing ends on its starting row, and row 0 is itself outside the
            // playable area, so a return has to be accepted separately.
            const bool back = gLoc[u].y == (u == top ? 0 : 18);
            EXPECT_TRUE(back || IsOffMapHex(gLoc[u].x, gLoc[u].y) == 0)
                << seed << ": " << gLoc[u].x << "," << gLoc[u].y;
        }
    }
}

TEST_F(DeployHelpers, TheForceCommanderDrawsTheSidesForwardLine) {
    // With W = 40 an attacker's line lies 20 * 4 / 10 = 8 columns from the middle, at 12 or 28. A
    // unit on the line or past it ends one column behind it, for example 12 to 11 for edge 0.
    const struct {
        int mission, edge, line, movedTo;
    } cases[] = {
        {MISSION_DEFEND, 0, 20, 19}, // a defender at the middle column
        {MISSION_DEFEND, 1, 20, 21},
        {MISSION_ASSAULT, 0, 12, 11}, // an attacker at 0.3W or 0.7W
        {MISSION_ADVANCE, 1, 28, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission) + " edge " + std::to_string(c.edge));
        SetUp();
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gScenario.mapEdge[0] = static_cast<uint8_t>(c.edge);
        // Points from the front back to the side's own edge: -1 towards column 0, 1 towards the
        // last column.
        const int dir = c.edge == 1 ? 1 : -1;
        const int commander =
            MakeUnit({.side = 0, .x = 20, .y = 20, .unitClass = 55, .moveClass = MOVE_FOOT});
        // The three tanks stand on separate rows because all of them finish in the same column.
        // For a defender of edge 0 they start at columns 20, 19 and 25 and all end at 19.
        const int onLine = MakeUnit({.side = 0, .x = c.line, .y = 7, .unitClass = kTankClass});
        const int behind = MakeUnit({.side = 0, .x = c.line + dir, .y = 8, .unitClass = kTankClass});
        const int beyond = MakeUnit({.side = 0, .x = c.line - 5 * dir, .y = 9, .unitClass = kTankClass});
        PlaceForceCommander(0, dir);
        EXPECT_TRUE(c.edge == 0 ? gLoc[commander].x <= 4 : gLoc[commander].x >= 34) << gLoc[commander].x;
        EXPECT_EQ(+gLoc[onLine].x, c.movedTo);
        EXPECT_EQ(+gLoc[behind].x, c.line + dir);
        EXPECT_EQ(+gLoc[beyond].x, c.movedTo);
        // The pull back changes the column alone; the row is kept.
        EXPECT_EQ(+gLoc[beyond].y, 9);
    }
}

} // namespace
