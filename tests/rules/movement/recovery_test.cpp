// Suppression recovery and command links on scripted dice.
#include "data/battlestate.h"
#include "frontend/frontend.h"
#include "rules/movement/recovery.h"
#include "rules/movement/transport.h"
#include "unittablefixture.h"

namespace {

using rules_test::MakeUnit;

// The draw by which suppression recomputes the unit's state: the unit does not shrug off part of
// the change.
constexpr int kSteadyRoll = 299;

// Fixture for two passes over a side: RecoverSuppression, which lowers or raises suppression, and
// CheckCommandLinks, which sets the links that recovery reads. Both depend on globals such as the
// broken-side flags, so these are set before each test and the flags cleared again after it.
class Recovery : public UnitTableTest {
  protected:
    void SetUp() override {
        UnitTableTest::SetUp();
        gBrokenSide[0] = gBrokenSide[1] = 0;
        // Command rules are on by default here; the test of the rules being off overrides this.
        gPref[PREF_COMMAND] = 1;
        gArtyMode = 0;
    }
    void TearDown() override {
        // Cleared before the base TearDown so that a broken side does not leak into other tests in
        // the same program.
        gBrokenSide[0] = gBrokenSide[1] = 0;
        gArtyMode = 0;
        UnitTableTest::TearDown();
    }
    static void Lead(int u, int rally, int command = 0) {
        gLeader[u].unit = (int16_t)u;
        gLeader[u].inUse = 1;
        gLeader[u].rally = (uint8_t)rally;
        // The three command ratings get the same value, so a test does not depend on which of them
        // the link check picks.
        gLeader[u].infCommand = gLeader[u].armCommand = gLeader[u].artCommand = (uint8_t)command;
        gUnit[u].leader = (int16_t)u;
    }
    // Formation 1 of side 0 headed by the unit, its own higher HQ.
    static void Head(int hq) {
        FormRec& f = gForm[1];
        f.inUse = 1;
        f.side = 0;
        f.firstUnit = (int16_t)hq;
        f.hqUnit = (int16_t)hq;
        // The formation needs a higher HQ to have a link at all, so the unit stands in as its own.
        f.higherHq = (int16_t)hq;
        gUnit[hq].formation = 1;
    }
};

// The leader's draw must be below the rating of 50: 50 fails and leaves 45, 49 succeeds and takes
// off one point more. The recorded ranges show the leader drawing from 103 values and the state
// from 300, which makes kSteadyRoll the highest state draw.
TEST_F(Recovery, AtTurnThreeSuppressionFiftyInTheOpenEndsAt45Or44WithTheLeader) {
    struct Case {
        int leaderRoll, expected;
    };
    for (const Case& c : {Case{50, 45}, Case{49, 44}}) {
        SCOPED_TRACE(c.leaderRoll);
        ClearUnitTables();
        gScenario.turn = 3;
        const int u = Foot(10, 10);
        Lead(u, 50);
        gUnit[u].suppression = 50;
        gUnit[u].chqLink = 2;
        gUnit[u].morale = 99;
        Dice({c.leaderRoll, kSteadyRoll});
        RecoverSuppression(0);
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[u].suppression, c.expected);
        EXPECT_EQ(DrawnNs(0), (std::vector<int>{103, 300}));
    }
}

// Products are cut, not rounded: in a trench while hidden 39 x 0.33 = 12.87 counts as 12, and the
// point for being alone makes 13. No unit here has a leader, yet the leader roll is still drawn
// and must be in the script.
TEST_F(Recovery, CoverLinksFireAndFriendsChangeTheRecovery) {
    struct Case {
        const char* what;
        uint32_t flags;
        int hidden, link, smoke, expected;
    };
    // Turn 1, suppression 40: 39 after the turn's point, then the cover; +1 alone.
    const Case cases[] = {
        {"trench", HEX_TRENCH, 0, 2, 0, 22},         // 39 x 0.55 = 21
        {"trench, hidden", HEX_TRENCH, 1, 2, 0, 13}, // 39 x 0.33 = 12
        {"building", HEX_BUILDING, 0, 2, 0, 26},     // 39 x 0.66 = 25
        {"trees", HEX_TREES, 0, 2, 0, 36},           // 39 x 0.9 = 35
        {"trees, hidden", HEX_TREES, 1, 2, 0, 30},   // 39 x 0.75 = 29
        {"open, hidden", 0, 1, 2, 0, 34},            // 39 - 6
        {"open, no link", 0, 0, 0, 0, 45},           // + 5
        {"burning", 0, 0, 2, SMOKE_BURNING, 55},     // + 15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        SetHex(10, 10, c.flags);
        Hex(10, 10).smoke = (uint8_t)c.smoke;
        const int u = Foot(10, 10);
        gUnit[u].suppression = 40;
        gUnit[u].chqLink = (uint8_t)c.link;
        gUnit[u].morale = 99;
        gLoc[u].hidden = (uint8_t)c.hidden;
        // Burning adds a draw between the leader roll and the state draw. Leaving it out would
        // shift the later values onto the wrong rolls.
        if (c.smoke)
            Dice({0, 199, kSteadyRoll}); // the leader roll, the roll for a man lost in the fire
        else
            Dice({0, kSteadyRoll});
        RecoverSuppression(0);
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[u].suppression, c.expected);
    }
}

// Trench, hiding, a strong leader and a friend next to it all favour recovery, and still the value
// stays at 1. The friend starts at 0 and stays there, so 1 is a floor for units that have
// suppression, not a minimum given to everyone.
TEST_F(Recovery, SuppressionOfOneStaysOne) {
    SetHex(10, 10, HEX_TRENCH);
    const int u = Foot(10, 10);
    gUnit[u].suppression = 1;
    gUnit[u].chqLink = 2;
    gLoc[u].hidden = 1;
    Lead(u, 200);
    const int friendUnit = Foot(11, 10);
    gUnit[friendUnit].chqLink = 2;
    StopDice();
    RecoverSuppression(0);
    EXPECT_EQ(+gUnit[u].suppression, 1);
    EXPECT_EQ(+gUnit[friendUnit].suppression, 0);
}

TEST_F(Recovery, ACarriedUnitIsSupportedAndLosesTenMore) {
    const int truck = Carrier(10, 10, 20);
    const int rider = Foot(10, 10);
    // The assertion stops the test if loading fails, as the figures below hold only for a carried
    // unit.
    ASSERT_EQ(LoadPassenger(truck, rider), truck);
    gUnit[truck].chqLink = gUnit[rider].chqLink = 2;
    gUnit[rider].suppression = 50;
    gUnit[rider].morale = 99;
    // Truck and rider each take a leader roll and a state draw. The two pairs are equal, so the
    // script does not depend on which unit is handled first.
    Dice({0, kSteadyRoll, 0, kSteadyRoll});
    RecoverSuppression(0);
    ExpectDiceUsed();
    // 50 - 1 = 49, carried x 0.5 = 24, supported - 10.
    EXPECT_EQ(+gUnit[rider].suppression, 14);
    EXPECT_EQ(+gUnit[truck].suppression, 0);
}

// On a broken side an extra draw comes before the leader roll, and suppression climbs from 10 to
// 29. The unit waiting off the map has its 30 wiped to 0 and uses no draws: the three scripted
// ones belong to the unit on the map.
TEST_F(Recovery, ABrokenSideGainsSuppressionAndAWaitingReinforcementHasNone) {
    gBrokenSide[0] = 1;
    const int u = Foot(10, 10);
    gUnit[u].chqLink = 2;
    gUnit[u].suppression = 10;
    gUnit[u].morale = 99;
    const int waiting = Foot(-1, -1);
    gUnit[waiting].reinforceTurn = 3;
    gUnit[waiting].offMapNow = 1;
    gUnit[waiting].suppression = 30;
    Dice({9, 0, kSteadyRoll});
    RecoverSuppression(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[u].suppression, 29); // 10 + 9 + 9, + 1 alone
    EXPECT_EQ(+gUnit[waiting].suppression, 0);
}

// The recovery pass can change a unit's status as well as its suppression: a Routed gun with speed
// 0 comes out of it Abandoned.
TEST_F(Recovery, AnImmobileGunThatRoutsIsAbandoned) {
    const int gun = TowedGun(10, 10);
    gUnit[gun].speed = 0;
    gUnit[gun].status = UNIT_ROUTED;
    gUnit[gun].suppression = 90;
    gUnit[gun].morale = 10;
    gUnit[gun].chqLink = 2;
    StopDice();
    RecoverSuppression(0);
    EXPECT_EQ(+gUnit[gun].status, (int)UNIT_ABANDONED);
}

// ---- Command links ----

TEST_F(Recovery, WithCommandRulesOffEveryoneIsInContactButUnitsOffTheMapAndCharges) {
    gPref[PREF_COMMAND] = 0;
    const int hq = Foot(5, 5);
    Head(hq);
    // Far from the HQ and given no radio here, this unit would be a poor candidate for contact
    // under the command rules; with them off it gets the full link of 2.
    const int far = Foot(25, 20);
    gUnit[far].formation = 1;
    const int away = Foot(-1, -1);
    gUnit[away].formation = 1;
    gUnit[away].offMapNow = 1;
    gUnit[away].experience = 0;
    const int charge = MakeUnit({.x = 12, .y = 12, .unitClass = 134});
    gUnit[charge].formation = 1;
    // The link starts at 2 so that the 0 expected below has to be written by the check.
    gUnit[charge].chqLink = 2;
    // The unit off the map: no radio, then the two last chances of a unit without a link.
    Dice({299, 0});
    CheckCommandLinks(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gForm[1].chqLink, 2);
    EXPECT_EQ(+gUnit[hq].chqLink, 2);
    EXPECT_EQ(+gUnit[far].chqLink, 2);
    EXPECT_EQ(+gUnit[away].chqLink, 0);
    EXPECT_EQ(+gUnit[charge].chqLink, 0);
}

// The draw must exceed the threshold. For nation 12 in year 85, 5 fails and 6 passes; in year 60
// it takes 11, as it does for nation 17 in year 85. A passed roll gives link 1, not the 2 of
// direct contact.
TEST_F(Recovery, ARadioLinkNeedsARollAboveTheThresholdOfTheNationAndYear) {
    struct Case {
        int nation, year, roll, link;
    };
    const Case cases[] = {
        {12, 85, 6, 1},  {12, 85, 5, 0},  {12, 60, 10, 0}, {12, 60, 11, 1},
        {17, 85, 10, 0}, {17, 85, 11, 1}, {12, 101, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "nation " << c.nation << " year " << c.year << " roll " << c.roll);
        ClearUnitTables();
        gScenario.nation[0] = (uint8_t)c.nation;
        gScenario.year = (uint8_t)c.year;
        const int hq = Foot(2, 2);
        Head(hq);
        Lead(hq, 0, 50);
        gUnit[hq].radio = 1;
        const int u = Foot(2, 20); // 18 hexes: beyond reach and sight
        // Visibility of 5 is far below the 18 hexes, which leaves the radio as the way to a link.
        gScenario.visibility = 5;
        gUnit[u].formation = 1;
        gUnit[u].radio = 1;
        gUnit[u].experience = 0;
        // After a failed radio roll the unit draws twice more for its last chances, and 299 and 0
        // make both fail. The HQ takes no draw of its own.
        if (c.link)
            Dice({c.roll});
        else
            Dice({c.roll, 299, 0});
        CheckCommandLinks(0);
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[u].chqLink, c.link);
    }
}

// Each formation lacks one link: the first has an HQ but no higher HQ, the second a higher HQ but
// no HQ. The old links of 2 must be overwritten with 0, except that the first HQ unit still counts
// as in contact. The orphan gets no last chances, hence the empty script.
TEST_F(Recovery, FormationsWithoutAnHqOrHigherHqHaveNoLink) {
    const int hq = Foot(5, 5);
    Head(hq);
    gForm[1].higherHq = -1;
    gForm[1].chqLink = 2;
    FormRec& empty = gForm[2];
    empty.inUse = 1;
    empty.side = 0;
    empty.firstUnit = -1;
    empty.hqUnit = -1;
    empty.higherHq = (int16_t)hq;
    empty.chqLink = 2;
    const int orphan = Foot(8, 8);
    gUnit[orphan].formation = 2;
    gUnit[orphan].chqLink = 2;
    Dice({});
    CheckCommandLinks(0);
    EXPECT_EQ(+gForm[1].chqLink, 0);
    EXPECT_EQ(+gForm[2].chqLink, 0);
    EXPECT_EQ(+gUnit[orphan].chqLink, 0);
    EXPECT_EQ(+gUnit[hq].chqLink, 2);
}

} // namespace
