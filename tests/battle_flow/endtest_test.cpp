// The end-of-battle test, each rule as a row of a table, and the force commander test.
#include <gtest/gtest.h>

#include <functional>

#include "flow/endtest.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/random.h"
#include "flowfixture.h"
#include "flow/orders.h"
#include "settings/config.h"

namespace flow_test {
namespace {

// The helper is public because the rows' prepare functions are not members and call it from
// outside the class.
class EndTest : public FlowTest {
  public:
    // n units of the side on the map; the first `good` ready, the rest destroyed.
    void AddSide(int side, int n, int good) {
        // The first units are the ready ones: AddSide(0, 10, 3) gives three ready and seven
        // destroyed, AddSide(1, 2, 0) two destroyed and none ready.
        for (int k = 0; k < n; ++k)
            AddUnit(side, side == 0 ? 2 : 30, 2 + k, k < good ? UNIT_READY : UNIT_DESTROYED);
    }
};

struct EndCase {
    const char* name;
    // Receives the fixture by reference, so a row can add units and change globals just before the
    // end test runs.
    std::function<void(EndTest&)> prepare;
    int turn, length;
    uint8_t isScenario;
    // 1 means that the battle goes on, 0 that it ends.
    int expected;
    // Expected in gBrokenSide for side 0 and side 1. This is separate from the answer: a broken
    // side may still fight on, and a battle may end with neither side broken.
    int broken0, broken1;
    int lengthAfter; // -1: unchanged
};

class EndRuleTest : public EndTest, public ::testing::WithParamInterface<EndCase> {};

// Turn, length and scenario flag are set first and the row's prepare function runs after them, so
// it could still override them. The end test is called once per row.
TEST_P(EndRuleTest, Answers) {
    const EndCase& c = GetParam();
    gScenario.turn = static_cast<uint8_t>(c.turn);
    gScenario.length = static_cast<uint8_t>(c.length);
    gScenario.isScenario = c.isScenario;
    c.prepare(*this);
    EXPECT_EQ(CheckBattleContinues(), c.expected) << c.name;
    EXPECT_EQ(gBrokenSide[0], c.broken0) << c.name;
    EXPECT_EQ(gBrokenSide[1], c.broken1) << c.name;
    // With -1 the length is not looked at. Rows for a generated battle on its last turn need this,
    // as a random roll may extend it by one.
    if (c.lengthAfter >= 0) {
        EXPECT_EQ(+gScenario.length, c.lengthAfter) << c.name;
    }
}

// A free function with the signature of prepare, so rows can name it directly. Three units a side
// keep both from being broken, which leaves turn, length and flags to decide.
void BothSound(EndTest& t) {
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k)
            t.AddUnit(side, side == 0 ? 2 : 30, 2 + k);
}

// The numbers after the prepare function are turn, length, scenario flag, answer, broken side 0,
// broken side 1 and length afterwards. So 5, 20, 0, 0, 1, 0, -1 is turn 5 of 20 in a generated
// battle that ends with side 0 broken. Length 0 stands for no limit and must still be 0 after the
// test.
INSTANTIATE_TEST_SUITE_P(Rules, EndRuleTest,
                         ::testing::Values(EndCase{"turn above 98", BothSound, 99, 20, 1, 0, 0, 0, -1},
                                           EndCase{"scenario before its last turn goes on", BothSound, 20, 20,
                                                   1, 1, 0, 0, -1},
                                           EndCase{"scenario ends at the first test after its length",
                                                   BothSound, 21, 20, 1, 0, 0, 0, -1},
                                           EndCase{"generated battle past its length ends", BothSound, 21, 20,
                                                   0, 0, 0, 0, -1},
                                           EndCase{"side 0 without units is broken and holds nothing",
                                                   [](EndTest& t) {
                                                       // Only side 1 gets units. Side 0 is left empty on
                                                       // purpose, and that alone ends the battle on turn 5.
                                                       for (int k = 0; k < 3; ++k)
                                                           t.AddUnit(1, 30, 2 + k);
                                                   },
                                                   5, 20, 0, 0, 1, 0, -1},
                                           EndCase{"side 0 destroyed but holding an objective: broken, the "
                                                   "battle goes on",
                                                   [](EndTest& t) {
                                                       t.AddSide(0, 2, 0);
                                                       t.AddSide(1, 3, 3);
                                                       // Giving side 0 this one objective is what keeps the
                                                       // battle going. The side is still reported as
                                                       // broken, so the flag and the answer differ here.
                                                       gScenario.vhOwner[4] = 0;
                                                   },
                                                   5, 20, 0, 1, 1, 0, -1},
                                           EndCase{
                                               "side 0 with 3 of 10 in good order and no objective is broken",
                                               [](EndTest& t) {
                                                   // Three ready units of ten break the side and four
                                                   // of ten, in the next row, do not, so the two rows
                                                   // hold the limit between 30 and 40 percent.
                                                   t.AddSide(0, 10, 3);
                                                   t.AddSide(1, 3, 3);
                                               },
                                               5, 20, 0, 0, 1, 0, -1},
                                           EndCase{"side 0 with 4 of 10 in good order is not broken",
                                                   [](EndTest& t) {
                                                       t.AddSide(0, 10, 4);
                                                       t.AddSide(1, 3, 3);
                                                   },
                                                   5, 20, 0, 1, 0, 0, -1},
                                           EndCase{
                                               "side 0 with nobody in good order goes on until the length",
                                               [](EndTest& t) {
                                                   // A routed unit is not in good order but is not
                                                   // destroyed either, so side 0 is not marked as
                                                   // broken. On turn 20 of 20 the battle still goes on.
                                                   t.AddUnit(0, 2, 2, UNIT_ROUTED);
                                                   t.AddSide(1, 3, 3);
                                               },
                                               20, 20, 0, 1, 0, 0, -1},
                                           EndCase{"side 0 with nobody in good order ends past the length",
                                                   [](EndTest& t) {
                                                       // The same force as in the row before, one turn
                                                       // later: turn 21 is past the length, so the battle
                                                       // ends, again without a broken side.
                                                       t.AddUnit(0, 2, 2, UNIT_ROUTED);
                                                       t.AddSide(1, 3, 3);
                                                   },
                                                   21, 20, 0, 0, 0, 0, -1},
                                           EndCase{"side 1 with nobody in good order ends at once",
                                                   [](EndTest& t) {
                                                       t.AddSide(0, 3, 3);
                                                       // The rule is not the same for both sides. A side 1
                                                       // with only routed units ends the battle on turn 5,
                                                       // while side 0 in that state plays on until the
                                                       // length is passed.
                                                       t.AddUnit(1, 30, 2, UNIT_ROUTED);
                                                   },
                                                   5, 20, 0, 0, 0, 0, -1},
                                           EndCase{"side 1 destroyed without objectives",
                                                   [](EndTest& t) {
                                                       t.AddSide(0, 3, 3);
                                                       // Both of side 1's units are destroyed and it holds
                                                       // no objective, so it is marked as broken and the
                                                       // battle ends, unlike the routed case above.
                                                       t.AddSide(1, 2, 0);
                                                   },
                                                   5, 20, 0, 0, 0, 1, -1},
                                           EndCase{"a pending glider landing keeps a broken battle going",
                                                   [](EndTest& t) {
                                                       t.AddSide(0, 3, 3);
                                                       const int u = t.AddUnit(1, 30, 2, UNIT_DESTROYED);
                                                       // The unit is destroyed by status, but class 47 with
                                                       // damage 0 makes it count as a landing still to
                                                       // come. Side 1 is then neither broken nor beaten,
                                                       // though it has no other unit.
                                                       gUnit[u].unitClass = 47;
                                                       gUnit[u].damage = 0;
                                                   },
                                                   5, 20, 0, 1, 0, 0, -1},
                                           EndCase{"reinforcements still to come keep it going",
                                                   [](EndTest& t) {
                                                       t.AddSide(0, 3, 3);
                                                       const int u = t.AddUnit(1, 30, 2, UNIT_READY);
                                                       // The unit is ready but off the map and due on turn
                                                       // 8, later than the current turn 5, so side 1 still
                                                       // has a force to wait for.
                                                       gUnit[u].offMapNow = 1;
                                                       gUnit[u].reinforceTurn = 8;
                                                   },
                                                   5, 20, 0, 1, 0, 0, -1},
                                           EndCase{"reinforcements due before this turn no longer count",
                                                   [](EndTest& t) {
                                                       t.AddSide(0, 3, 3);
                                                       const int u = t.AddUnit(1, 30, 2, UNIT_READY);
                                                       gUnit[u].offMapNow = 1;
                                                       // Due on turn 4 with the battle at turn 5, the unit
                                                       // is still off the map but no longer counts. Side 1
                                                       // is then treated as having nothing and is broken.
                                                       gUnit[u].reinforceTurn = 4;
                                                   },
                                                   5, 20, 0, 0, 0, 1, -1},
                                           EndCase{"a forced debug result ends the battle at its length",
                                                   [](EndTest& t) {
                                                       BothSound(t);
                                                       // Both values are needed: the code for the result
                                                       // and the cheat switch. The next row sets the code
                                                       // alone and the battle goes on. The length must
                                                       // remain 20 in either case.
                                                       gCheatOn = 1;
                                                       gEndBattleCode = 3;
                                                   },
                                                   5, 20, 0, 0, 0, 0, 20},
                                           EndCase{"a forced result without the cheat key does nothing",
                                                   [](EndTest& t) {
                                                       BothSound(t);
                                                       gEndBattleCode = 3;
                                                   },
                                                   5, 20, 0, 1, 0, 0, 20},
                                           EndCase{"a PBEM game ends when the turn equals its length",
                                                   [](EndTest& t) {
                                                       BothSound(t);
                                                       // The password is what makes this a PBEM game. The
                                                       // ASSERT leaves only this lambda when it fails; the
                                                       // rest of the test still runs.
                                                       ASSERT_EQ(1, SetPbemPassword(0, "x"));
                                                   },
                                                   20, 20, 0, 0, 0, 0, 20},
                                           EndCase{"a PBEM game set by side 1's password alone is a PBEM "
                                                   "game too",
                                                   [](EndTest& t) {
                                                       BothSound(t);
                                                       // Side 0 has no password here, so a check of side 0
                                                       // alone would miss the PBEM game and let turn 20 of
                                                       // 20 go on.
                                                       ASSERT_EQ(1, SetPbemPassword(1, "x"));
                                                   },
                                                   20, 20, 0, 0, 0, 0, 20},
                                           EndCase{"a battle without limit goes on at turn 20", BothSound, 20,
                                                   0, 0, 1, 0, 0, 0},
                                           EndCase{"a battle without limit surely ends at turn 31", BothSound,
                                                   31, 0, 0, 0, 0, 0, 0}));

// Repeats the last turn with 199 seeds, so that rolls on both sides of the limit are likely to
// come up.
TEST_F(EndTest, TheLastTurnOfAGeneratedBattleIsExtendedOnARollBelow25) {
    BothSound(*this);
    gScenario.turn = 20;
    gScenario.length = 20;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        SeedRandom(seed);
        // The roll is drawn in advance and the seed set again, so the end test gets the same
        // number. This relies on the roll being its first random draw.
        const int roll = RandomBelow(99);
        SeedRandom(seed);
        // An earlier pass may have raised the length to 21, and turn 20 would then no longer be
        // the last turn.
        gScenario.length = 20;
        EXPECT_EQ(CheckBattleContinues(), 1);
        // A roll of 24 makes the length 21, a roll of 25 leaves it at 20. Either way the battle
        // goes on this time, since turn 20 is not yet past the length.
        EXPECT_EQ(+gScenario.length, roll < 25 ? 21 : 20) << seed;
    }
}

TEST_F(EndTest, ForceCommanderLost) {
    EXPECT_TRUE(IsForceCommanderLost(0)) << "a side without units";
    // The first unit added to the side serves as its commander. Being routed does not make him
    // lost.
    const int hq = AddUnit(0, 2, 2, UNIT_ROUTED);
    EXPECT_FALSE(IsForceCommanderLost(0));
    // Abandoned counts as lost as long as no crew is linked to the unit.
    gUnit[hq].status = UNIT_ABANDONED;
    EXPECT_TRUE(IsForceCommanderLost(0));
    const int crew = AddUnit(0, 3, 3, UNIT_READY);
    // The flag and the index belong together: crewOf on the abandoned unit names the unit that its
    // crew has become, and the commander's fate then follows that unit's status.
    gUnit[hq].hasCrew = 1;
    gUnit[hq].crewOf = static_cast<int16_t>(crew);
    EXPECT_FALSE(IsForceCommanderLost(0)) << "the commander lives on in his crew";
    // With the crew destroyed too, the link no longer helps and the commander is lost, although
    // hasCrew is still set.
    gUnit[crew].status = UNIT_DESTROYED;
    EXPECT_TRUE(IsForceCommanderLost(0));
}

} // namespace
} // namespace flow_test
