// The movement-radius overlay over scripted entry costs: the first-step allowance, status and
// movement kind rules, air units by range, and the switch.
#include <gtest/gtest.h>

#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "mapviewfixture.h"
#include "rules/movement/movementcosts.h"
#include "settings/preferences.h"

namespace {

// Runs ShowMoveRadius for unit 0 over entry costs that the tests write into this table, then reads
// the result from the dark marks of the hexes and from gRadiusPoints. The overlay gets the costs
// through MoveRadiusEntryCost, defined here outside the unnamed namespace so that other source
// files can link to it. The table outlives each test, so SetUp refills it with 1 and gives the
// unit two points.
int16_t gCost[MAP_HEXES];

} // namespace

// The movement costs of these tests: a table per hex.
int16_t MoveRadiusEntryCost(int x, int y, int) {
    // The third argument is ignored: a hex costs the same whoever enters it.
    return gCost[HexIndex(x, y)];
}

namespace {

using namespace mapview_test;

class MoveRadiusTest : public MapViewTest {
  protected:
    void SetUp() override {
        MapViewTest::SetUp();
        for (int16_t& c : gCost)
            c = 1;
        gPref[PREF_MOVE_RADIUS] = 1;
        PlaceUnit(0, 0, {10, 10}, kOwnIcon, 0);
        gUnit[0].unitClass = 12; // tracked armour
        gUnit[0].speed = 2;
        gUnit[0].movesUsed = 0;
    }
    bool Lit(int x, int y) const { return BlockAt(x, y).mark == 0; }
};

TEST_F(MoveRadiusTest, OpenGroundLightsEveryHexWithinThePoints) {
    ShowMoveRadius(0);
    // The outermost columns and rows are left out, and so is the unit's own hex.
    for (int x = 1; x < 23; ++x)
        for (int y = 1; y < 19; ++y) {
            const int d = HexDistance(10, 10, x, y);
            if (d == 0) continue;
            EXPECT_EQ(Lit(x, y), d <= 2) << x << "," << y;
        }
    // The array holds the points left on arrival: 2 - 1 - 1 = 0 two hexes away, 1 next to the
    // unit, and -1 where it cannot get.
    EXPECT_EQ((int)gRadiusPoints[HexIndex(12, 10)], 0);
    EXPECT_EQ((int)gRadiusPoints[HexIndex(11, 10)], 1);
    EXPECT_EQ((int)gRadiusPoints[HexIndex(15, 10)], -1);
}

TEST_F(MoveRadiusTest, AnUnmovedUnitCanAlwaysEnterAnAdjacentPassableHex) {
    gUnit[0].speed = 3;
    for (int16_t& c : gCost)
        c = 5;
    // Three points cannot pay a cost of 5, yet the first step is allowed and uses up everything: 0
    // points remain, not -2, so the second ring stays dark.
    ShowMoveRadius(0);
    EXPECT_TRUE(Lit(11, 10));
    EXPECT_EQ((int)gRadiusPoints[HexIndex(11, 10)], 0);
    EXPECT_FALSE(Lit(12, 10));
    // Not once it has moved, and never into an impassable hex.
    gUnit[0].movesUsed = 1;
    ShowMoveRadius(0);
    EXPECT_FALSE(Lit(11, 10));
    gUnit[0].movesUsed = 0;
    gCost[HexIndex(11, 10)] = 19999;
    ShowMoveRadius(0);
    EXPECT_FALSE(Lit(11, 10));
    // The neighbour on the other side still costs 5, so the allowance holds there.
    EXPECT_TRUE(Lit(9, 10));
}

TEST_F(MoveRadiusTest, StatusAndMovementKindDarkenTheWholeMap) {
    const struct {
        int unitClass, status;
        bool anyLit;
    } cases[] = {
        {12, UNIT_ROUTED, false}, {1, UNIT_PINNED, false}, {12, UNIT_PINNED, true}, {12, UNIT_READY, true}};
    // Pinning stops the class 1 unit but not the class 12 one, while routing stops class 12 too.
    // Hex (3, 3) is out of reach in every case.
    for (const auto& c : cases) {
        gUnit[0].unitClass = (uint8_t)c.unitClass;
        gUnit[0].status = (uint8_t)c.status;
        ShowMoveRadius(0);
        EXPECT_EQ(Lit(11, 10), c.anyLit) << c.unitClass << "/" << c.status;
        EXPECT_FALSE(Lit(3, 3));
    }
}

TEST_F(MoveRadiusTest, AirUnitsReachEveryHexInRangeWhateverTheGround) {
    gUnit[0].unitClass = 53; // helicopter
    gUnit[0].speed = 8;
    for (int16_t& c : gCost)
        c = 19999;
    // Range 8 from (10, 10) takes in (18, 10) and (10, 2); (19, 10) is 9 away. The impassable cost
    // plays no part.
    ShowMoveRadius(0);
    EXPECT_TRUE(Lit(18, 10));
    EXPECT_TRUE(Lit(10, 2));
    EXPECT_FALSE(Lit(19, 10));
}

TEST_F(MoveRadiusTest, SwitchedOffItOnlyClearsTheDarkHexes) {
    gPref[PREF_MOVE_RADIUS] = 0;
    BlockAt(3, 3).mark = 1;
    ShowMoveRadius(0);
    EXPECT_TRUE(Lit(3, 3));
    // Far beyond two points of movement, so it is lit only because no radius was worked out.
    EXPECT_TRUE(Lit(20, 15));
    EXPECT_EQ(gReachFrom.active, 0);
}

} // namespace
