// Enemy awareness: the nearest enemy in good order, the nearest one seen, and the enemies a unit
// sees with the nearest of them.
#include <gtest/gtest.h>

#include "rules/fire/enemyawareness.h"
#include "data/gamestate.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::MakeUnit;

class EnemyAwareness : public rules_test::RulesTest {
  protected:
    void Sees(int observer, int target) { gLosList[observer * MAX_UNITS + target] = 1; }
};

TEST_F(EnemyAwareness, TheNearestEnemyInGoodOrderLeavesOutChargesOffMapKindsAndFleeingUnits) {
    const int me = MakeUnit({.side = 0, .x = 5, .y = 5});
    const int charge = MakeUnit({.side = 1, .x = 6, .y = 5, .unitClass = 134});
    const int fleeing = MakeUnit({.side = 1, .x = 7, .y = 5, .status = UNIT_RETREATING});
    const int offMap = MakeUnit({.side = 1, .x = 7, .y = 6});
    gUnit[offMap].isOffMapKind = 1;
    MakeUnit({.side = 0, .x = 8, .y = 5}); // a friend is no enemy
    const int pinned = MakeUnit({.side = 1, .x = 9, .y = 5, .status = UNIT_PINNED});
    MakeUnit({.side = 1, .x = 9, .y = 5}); // as near: the first found stays
    gNearestSpotted = 12;
    EXPECT_EQ(NearestEnemyRange(me), 4);
    EXPECT_EQ(gNearestSpotted, -1);
    int16_t found = -2;
    EXPECT_EQ(FindNearestEnemy(me, &found), 1) << "a demolition charge counts when it is seen";
    EXPECT_EQ(found, charge);
    gLoc[charge].hidden = 1;
    EXPECT_EQ(FindNearestEnemy(me, &found), 4);
    EXPECT_EQ(found, pinned);
    (void)fleeing;
    for (int e = 0; e < gUnitCount; ++e)
        if (gUnit[e].side == 1) gUnit[e].status = UNIT_ROUTED;
    EXPECT_EQ(NearestEnemyRange(me), 999);
    EXPECT_EQ(FindNearestEnemy(me, &found), 999);
    EXPECT_EQ(found, -1);
    EXPECT_EQ(NearestEnemyRange(-1), 999);
    EXPECT_EQ(FindNearestEnemy(1000, nullptr), 999);
}

TEST_F(EnemyAwareness, TheEnemyOfAUnitIsTheOtherSideOfItsMapRecord) {
    const int me = MakeUnit({.side = 0, .x = 5, .y = 5});
    MakeUnit({.side = 1, .x = 8, .y = 5});
    const int own = MakeUnit({.side = 0, .x = 6, .y = 5});
    // The map record's side decides where it differs from the unit's own (tables that do not
    // agree, so the check after the test is off).
    gLoc[me].side = 1;
    SkipTableCheck();
    EXPECT_EQ(NearestEnemyRange(me), 1);
    int16_t found = -1;
    FindNearestEnemy(me, &found);
    EXPECT_EQ(found, own);
}

TEST_F(EnemyAwareness, SpottedEnemiesAreTheUnitsSeenOnTheMapNotWorseThanRoutedOfAnotherSide) {
    const int me = MakeUnit({.side = 0, .x = 5, .y = 5});
    const int far = MakeUnit({.side = 1, .x = 12, .y = 5});
    const int routed = MakeUnit({.side = 1, .x = 9, .y = 5, .status = UNIT_ROUTED});
    const int wreck = MakeUnit({.side = 1, .x = 6, .y = 5, .status = UNIT_ABANDONED});
    const int away = MakeUnit({.side = 1, .x = 6, .y = 6});
    gUnit[away].offMapNow = 1;
    const int friendSeen = MakeUnit({.side = 0, .x = 6, .y = 4});
    const int unseen = MakeUnit({.side = 1, .x = 7, .y = 5});
    const int freed = MakeUnit({.side = 1, .x = 7, .y = 6});
    gUnit[freed].inUse = 0;
    for (int e : {far, routed, wreck, away, friendSeen, freed})
        Sees(me, e);
    gLosList[me * MAX_UNITS + far] = 7; // any byte but 0 reads as seen
    (void)unseen;
    EXPECT_EQ(CountSpottedEnemies(me), 2);
    EXPECT_EQ(gNearestSpotted, routed);
    EXPECT_EQ(CountSpottedEnemies(friendSeen), 0);
    EXPECT_EQ(gNearestSpotted, -1);
    EXPECT_EQ(CountSpottedEnemies(-4), 0);
}

} // namespace
