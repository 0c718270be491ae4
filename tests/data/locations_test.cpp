// Placing units and objects on hexes and the per-hex stack numbering.
#include "data/locations.h"
#include "statefixture.h"

// Checks how PlaceLoc and RemoveLoc change the global gLoc table: which slots are accepted, how
// the units sharing a hex are numbered, and how a live unit is mirrored into its tag record. A
// move touches two hexes, so the tests look at the units left behind as well as the one that
// moved.
class Locations : public GameStateTest {};

TEST_F(Locations, SlotsOutsideTheTableAreIgnored) {
    PlaceLoc(32000, 5, 5);
    PlaceLoc(-1, 5, 5);
    PlaceLoc(-32768, 5, 5);
    EXPECT_EQ(+gLoc[31999].x, -1);
    // 31999 is the last slot of the table, so it is accepted where 32000, one higher, was ignored.
    PlaceLoc(31999, 7, 8);
    EXPECT_EQ(+gLoc[31999].x, 7);
    EXPECT_EQ(+gLoc[31999].y, 8);
    RemoveLoc(31999);
    EXPECT_EQ(+gLoc[31999].x, -1);
    EXPECT_EQ(+gLoc[31999].y, -1);
}

TEST_F(Locations, MovingOutOfAStackRenumbersBothHexes) {
    int a = MakeTestUnit(0), b = MakeTestUnit(0), c = MakeTestUnit(1);
    PlaceLoc(a, 10, 10);
    PlaceLoc(b, 10, 10);
    PlaceLoc(c, 10, 10);
    EXPECT_EQ(+gLoc[c].stackIndex, 2);
    EXPECT_EQ(+gLoc[a].stackCount, 3);
    PlaceLoc(b, 11, 10);
    EXPECT_EQ(+gLoc[a].stackIndex, 0);
    // c moves down from index 2 to 1 because b, which held index 1, left the hex.
    EXPECT_EQ(+gLoc[c].stackIndex, 1);
    EXPECT_EQ(+gLoc[a].stackCount, 2);
    EXPECT_EQ(+gLoc[c].stackCount, 2);
    EXPECT_EQ(+gLoc[b].stackIndex, 0);
    EXPECT_EQ(+gLoc[b].stackCount, 1);
    EXPECT_EQ(RenumberHexStack(10, 10), 2);
}

TEST_F(Locations, TheBorderCountsAsOffTheMap) {
    int a = MakeTestUnit(0);
    // 7 and 9 are markers: numbering a lone unit would write index 0 and count 1, so their
    // survival shows that the border hex was not numbered.
    gLoc[a].stackIndex = 7;
    gLoc[a].stackCount = 9;
    PlaceLoc(a, 0, 10);
    EXPECT_EQ(+gLoc[a].stackIndex, 7);
    EXPECT_EQ(+gLoc[a].stackCount, 9);
    EXPECT_EQ(RenumberHexStack(0, 10), 0);
    EXPECT_EQ(RenumberHexStack(-1, -1), 0);
}

TEST_F(Locations, TheIdTagFollowsALiveUnitOnly) {
    int a = MakeTestUnit(1);
    gLoc[a].hidden = 1;
    PlaceLoc(a, 12, 14);
    const LocRec& tag = gLoc[LOC_TAG_BASE + a];
    EXPECT_EQ(+tag.x, 12);
    EXPECT_EQ(+tag.y, 14);
    EXPECT_EQ(+tag.hidden, 1);
    EXPECT_EQ(+tag.side, 1);
    gUnit[a].status = UNIT_ABANDONED;
    PlaceLoc(a, 20, 20);
    EXPECT_EQ(+tag.x, 12);
    EXPECT_EQ(+tag.y, 14);
}
