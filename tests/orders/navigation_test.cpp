// Unit navigation and hex occupancy: the walking order by formation, position and slot with its
// ties and wraps, the next formation's headquarters, centring on a unit, and the units on a hex.
#include <gtest/gtest.h>

#include <vector>

#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "data/battlestate.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::MakeUnit;
using rules_test::UnitSpec;

// Puts the passenger aboard the carrier as loading leaves them: linked both ways, no hex.
void Board(int carrier, int passenger) {
    gUnit[carrier].passenger = (int16_t)passenger;
    gUnit[passenger].carrier = (int16_t)carrier;
    RemoveLoc(passenger);
}

class Navigation : public rules_test::RulesTest {
  protected:
    // A unit of the side in the formation at the position, on its own hex.
    int Add(int side, int formation, int position) {
        const int u = MakeUnit({.side = side, .x = 2 + next_ % 20, .y = 2 + next_ / 20});
        ++next_;
        gUnit[u].formation = (int16_t)formation;
        gUnit[u].formPos = (uint8_t)position;
        return u;
    }
    // The units NextUnit (or PreviousUnit) visits from the start, as many steps as asked.
    std::vector<int> Walk(int start, int steps, bool forward) {
        std::vector<int> seen;
        int u = start;
        for (int k = 0; k < steps; ++k) {
            u = forward ? NextUnit(u, 0, 0) : PreviousUnit(u);
            seen.push_back(u);
        }
        return seen;
    }
    int next_ = 0;
};

TEST_F(Navigation, UnitsGoByFormationThenPositionAndATieGoesToTheLowerSlotBothWays) {
    const int b2 = Add(0, 5, 2);
    const int a1 = Add(0, 3, 1);
    const int a0 = Add(0, 3, 0);
    const int b1 = Add(0, 5, 1);
    const int tieLow = Add(0, 5, 3);
    const int tieHigh = Add(0, 5, 3);
    Add(1, 4, 0); // the other side's units are never visited
    EXPECT_EQ(Walk(a0, 6, true), (std::vector<int>{a1, b1, b2, tieLow, tieHigh, a0}));
    EXPECT_EQ(Walk(a0, 6, false), (std::vector<int>{tieLow, tieHigh, b2, b1, a1, a0}));
    EXPECT_EQ(NextUnit(-1, 0, 0), a0) << "-1 starts before every formation";
    EXPECT_EQ(NextUnit(5000, 0, 0), a0) << "so does a slot outside the table";
    EXPECT_EQ(PreviousUnit(5000), 5000);
}

TEST_F(Navigation, OneFormationWrapsFromItsLastUnitToItsFirstAndALoneUnitStays) {
    const int first = Add(0, 2, 0);
    const int second = Add(0, 2, 4);
    EXPECT_EQ(NextUnit(second, 0, 0), first);
    EXPECT_EQ(PreviousUnit(first), second);
    gUnit[second].inUse = 0;
    EXPECT_EQ(NextUnit(first, 0, 0), first);
    EXPECT_EQ(PreviousUnit(first), first);
}

struct SkipCase {
    const char* what;
    void (*spoil)(int u);
    bool visitedWithAll;
};

class NavigationSkips : public Navigation, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(NavigationSkips, UnitsThatCannotTakeOrdersAreSkippedUnlessAllAreAsked) {
    const SkipCase& c = GetParam();
    const int a = Add(0, 1, 0);
    const int b = Add(0, 1, 1);
    const int d = Add(0, 1, 2);
    c.spoil(b);
    EXPECT_EQ(NextUnit(a, 0, 0), d) << c.what;
    EXPECT_EQ(PreviousUnit(d), a) << c.what;
    EXPECT_EQ(NextUnit(a, 0, 1), c.visitedWithAll ? b : d) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationSkips,
    ::testing::Values(SkipCase{"abandoned", [](int u) { gUnit[u].status = UNIT_ABANDONED; }, true},
                      SkipCase{"destroyed", [](int u) { gUnit[u].status = UNIT_DESTROYED; }, true},
                      SkipCase{"carried", [](int u) { Board(0, u); }, true},
                      SkipCase{"off the map now", [](int u) { gUnit[u].offMapNow = 1; }, true},
                      SkipCase{"an off-map kind", [](int u) { gUnit[u].isOffMapKind = 1; }, true},
                      SkipCase{"a waiting reinforcement", [](int u) { gUnit[u].reinforceTurn = 4; }, true},
                      SkipCase{"not in use", [](int u) { gUnit[u].inUse = 0; }, false}));

TEST_F(Navigation, TheEditorVisitsEveryUnitThatIsNotCarried) {
    const int a = Add(0, 1, 0);
    const int b = Add(0, 1, 1);
    const int c = Add(0, 1, 2);
    gUnit[b].status = UNIT_DESTROYED;
    Board(b, c);
    gInEditor = 1;
    EXPECT_EQ(NextUnit(a, 0, 0), b);
    EXPECT_EQ(NextUnit(b, 0, 0), a);
    gInEditor = 0;
}

TEST_F(Navigation, NextFormationHqTakesTheLowestSlotOfTheNextFormationWrecksIncluded) {
    const int hq1 = Add(0, 1, 0);
    Add(0, 1, 1);
    const int later = Add(0, 6, 1);
    const int wreck = Add(0, 6, 0);
    gUnit[wreck].status = UNIT_DESTROYED;
    const int offMap = Add(0, 3, 0);
    RemoveLoc(offMap);
    const int beyond = Add(0, 2, 0);
    gLoc[beyond].x = (int16_t)gMaxX; // a damaged record beyond the edge counts as off the map
    SkipTableCheck();
    Add(1, 4, 0);
    EXPECT_EQ(NextFormationHQ(hq1), later) << "formation 6 is next; its lowest slot, a wreck or not";
    gUnit[later].inUse = 0;
    EXPECT_EQ(NextFormationHQ(hq1), wreck);
    EXPECT_EQ(NextFormationHQ(wreck), hq1) << "the wrap to the lowest formation";
    EXPECT_EQ(NextFormationHQ(-1), -1);
}

TEST_F(Navigation, CentreOnUnitMovesTheCursorOnlyInsideTheMapsBorder) {
    const int u = MakeUnit({.x = 7, .y = 9});
    gCursorX = gCursorY = 3;
    CentreOnUnit(u);
    EXPECT_EQ(gCursorX, 7);
    EXPECT_EQ(gCursorY, 9);
    const int edge = MakeUnit({.x = 0, .y = 5});
    CentreOnUnit(edge);
    EXPECT_EQ(gCursorX, 7) << "column 0 is outside";
    // A carrier without a hex of its own shows its passenger's (a damaged record: a passenger
    // has no hex of its own either).
    SkipTableCheck();
    const int rider = MakeUnit({.x = 12, .y = 4});
    gLoc[edge].x = -1;
    gUnit[edge].passenger = (int16_t)rider;
    CentreOnUnit(edge);
    EXPECT_EQ(gCursorX, 12);
    EXPECT_EQ(gCursorY, 4);
}

TEST_F(Navigation, TheUnitsOnAHexCountWrecksAndTheVisibleCountLeavesHiddenOnesOut) {
    const int a = MakeUnit({.side = 0, .x = 5, .y = 6});
    const int b = MakeUnit({.side = 1, .x = 5, .y = 6, .hidden = 1});
    const int c = MakeUnit({.side = 1, .x = 28, .y = 22});
    EXPECT_EQ(UnitAtHex(5, 6), a);
    gUnit[a].status = UNIT_DESTROYED; // a wreck still answers and counts
    EXPECT_EQ(UnitAtHex(5, 6), a);
    EXPECT_EQ(CountUnitsAtHex(5, 6), 2);
    EXPECT_EQ(CountVisibleUnitsAtHex(5, 6), 1);
    gUnit[a].inUse = 0;
    EXPECT_EQ(UnitAtHex(5, 6), b);
    EXPECT_EQ(CountUnitsAtHex(5, 6), 1);
    EXPECT_EQ(CountVisibleUnitsAtHex(5, 6), 0);
    EXPECT_EQ(UnitAtHex(28, 22), c);
    EXPECT_EQ(UnitAtHex(7, 7), -1);
    gLoc[c].x = (int16_t)gMaxX; // a damaged record beyond the map edge
    SkipTableCheck();
    EXPECT_EQ(UnitAtHex(gMaxX, 22), -1);
    EXPECT_EQ(UnitAtHex(-1, 6), -1);
    EXPECT_EQ(UnitAtHex(5, gMaxY), -1);
}

} // namespace
