// Rally orders on scripted dice: the leaders tried in turn, their points spent, the checks on
// links from a damaged file; and take-cover orders with their movement cost and chance.
#include <cstdio>

#include "data/gamestate.h"
#include "data/units.h"
#include "rules/movement/rally.h"
#include "settings/preferences.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::MakeUnit;

// The draw by which suppression recomputes the unit's state after a success: the unit does not
// shrug off part of the change.
constexpr int kSteadyRoll = 299;

// Fixture for rally and cover orders. Its helpers build a unit, give it a leader and put it under
// an HQ. Leader records share the index of their unit, so a test can read gLeader[u] or
// gLeader[hq] to see who paid for an attempt.
class Rally : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        // At 100 percent a leader's points equal the rating less what is used, so the thresholds
        // in the tests can be read straight from the ratings. Set after the base SetUp so that
        // these values stand.
        gPref[PREF_ROUT0] = gPref[PREF_ROUT1] = 100;
    }
    static int Foot(int x, int y, int suppression = 20) {
        const int u =
            MakeUnit({.x = x, .y = y, .unitClass = rules_test::kInfantryClass, .speed = 4, .men = 8});
        // The default of 20 makes a successful rally easy to see, since it leaves 10.
        gUnit[u].suppression = (uint8_t)suppression;
        // Outside a formation there is no HQ leader to try, so only the unit's own leader counts
        // until Formation() is called.
        gUnit[u].formation = -1;
        return u;
    }
    // Gives the unit its own leader record with the rally rating.
    static void Lead(int u, int rally, int used = 0) {
        gLeader[u].unit = (int16_t)u;
        gLeader[u].inUse = 1;
        gLeader[u].rally = (uint8_t)rally;
        // Points already spent are set here, so a test can start with a nearly exhausted leader:
        // rating 5 with 4 used leaves 1.
        gLeader[u].rallyUsed = (uint8_t)used;
        std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "Leader%d", u);
        gUnit[u].leader = (int16_t)u;
    }
    // Formation 1 with its HQ unit (whose leader is the formation's HQ leader) and the unit in it.
    static int Formation(int unit, int hqX, int hqY, int hqRally) {
        // The HQ is a second foot unit with no suppression. Its index is returned because it also
        // finds the HQ leader's record.
        const int hq = Foot(hqX, hqY, 0);
        Lead(hq, hqRally);
        FormRec& f = gForm[1];
        f.inUse = 1;
        f.side = 0;
        f.firstUnit = (int16_t)hq;
        f.hqUnit = (int16_t)hq;
        // Without a higher HQ, the leaders left to try are the formation's HQ leader and the
        // unit's own.
        f.higherHq = -1;
        gUnit[hq].formation = 1;
        gUnit[unit].formation = 1;
        return hq;
    }
};

// A success costs 2 points even when only 1 is left: 5 - 4 = 1 point, the draw of 0 is below it,
// and rallyUsed goes from 4 to 6. The count may therefore pass the rating, and code that subtracts
// the two must cope with a negative remainder.
TEST_F(Rally, ALeaderWithOnePointLeftCanRallyOnceAndThenHasNoneLeft) {
    const int u = Foot(10, 10, 20);
    Lead(u, 5, 4);
    Dice({0, kSteadyRoll});
    EXPECT_EQ(AttemptRally(u, 0), 1) << "a success answers 1 even when silent";
    ExpectDiceUsed();
    EXPECT_EQ(+gLeader[u].rallyUsed, 6);
    EXPECT_EQ(+gUnit[u].suppression, 10);
    Dice({});
    EXPECT_EQ(AttemptRally(u, 0), 0) << "no points: no attempt, no draw";
    EXPECT_EQ(+gUnit[u].suppression, 10);
}

// A draw succeeds only when it is below the points, so 50 against 50 is the lowest failing draw.
// Suppression does not change after a failure, which is why no second draw for the unit's state is
// scripted.
TEST_F(Rally, AFailureSpendsAllOfTheLeadersPoints) {
    const int u = Foot(10, 10, 20);
    Lead(u, 50);
    Dice({50});
    EXPECT_EQ(AttemptRally(u, 1), 0);
    EXPECT_EQ(+gLeader[u].rallyUsed, 50);
    EXPECT_EQ(+gUnit[u].suppression, 20);
    EXPECT_TRUE(PrintedContains("Rally Attempt Fails "));
    EXPECT_TRUE(PrintedContains("Leader"));
}

// Each condition is tried on both sides of its threshold. Damage 2 leaves 44 points, so 43
// succeeds and 44 fails. Heavy damage still leaves one point: with damage 30 a draw of 0 succeeds
// and 1 fails.
TEST_F(Rally, ThePointsFallWithDamageAndTheUnitsState) {
    struct Case {
        const char* what;
        int status, damage, men, roll;
        bool success;
    };
    // Rally 50: Routed 25, Retreating 40, two men lost 44, all men lost 50 x 0.7, which truncates to 34.
    const Case cases[] = {
        {"Routed", UNIT_ROUTED, 0, 8, 24, true},          {"Routed", UNIT_ROUTED, 0, 8, 25, false},
        {"Retreating", UNIT_RETREATING, 0, 8, 39, true},  {"Retreating", UNIT_RETREATING, 0, 8, 40, false},
        {"damaged", UNIT_READY, 2, 8, 43, true},          {"damaged", UNIT_READY, 2, 8, 44, false},
        {"no men left", UNIT_READY, 0, 0, 33, true},      {"no men left", UNIT_READY, 0, 0, 34, false},
        {"worn down to one", UNIT_READY, 30, 8, 0, true}, {"worn down to one", UNIT_READY, 30, 8, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " roll " << c.roll);
        ClearUnitTables();
        const int u = Foot(10, 10, 40);
        Lead(u, 50);
        gUnit[u].status = (uint8_t)c.status;
        gUnit[u].damage = (uint16_t)c.damage;
        gUnit[u].men = (uint8_t)c.men;
        // Only a success changes suppression and so recomputes the state; a failed attempt takes a
        // single draw, and ExpectDiceUsed would catch a script that is too long.
        if (c.success)
            Dice({c.roll, kSteadyRoll});
        else
            Dice({c.roll});
        EXPECT_EQ(AttemptRally(u, 0), c.success ? 1 : 0);
        ExpectDiceUsed();
    }
}

// The preference is a percentage applied to the points: 50 at 50 percent gives 25, and a draw of
// 25 is not below that. Unscaled, the same draw would have succeeded.
TEST_F(Rally, TheRallyPercentageOfTheSideScalesThePoints) {
    const int u = Foot(10, 10, 20);
    Lead(u, 50);
    gPref[PREF_ROUT0] = 50;
    Dice({25});
    EXPECT_EQ(AttemptRally(u, 0), 0) << "25 points";
}

// Both leaders would succeed on a draw of 10, so the 2 points charged show which one was tried.
// Link 2 lets the HQ leader act; link 1 does not, and the attempt falls to the unit's own leader.
TEST_F(Rally, TheHqLeaderIsTriedFirstButOnlyInContact) {
    const int u = Foot(10, 10, 20);
    Lead(u, 50);
    const int hq = Formation(u, 12, 10, 60);
    gUnit[u].chqLink = 2;
    Dice({10, kSteadyRoll});
    EXPECT_EQ(AttemptRally(u, 0), 1);
    EXPECT_EQ(+gLeader[hq].rallyUsed, 2) << "the HQ's leader rallied";
    EXPECT_EQ(+gLeader[u].rallyUsed, 0);

    // The first rally lowered suppression, so it is put back before the second attempt. The HQ's 2
    // used points are kept, and must still be 2 afterwards.
    gUnit[u].suppression = 20;
    gUnit[u].chqLink = 1; // by radio only
    Dice({10, kSteadyRoll});
    EXPECT_EQ(AttemptRally(u, 0), 1);
    EXPECT_EQ(+gLeader[hq].rallyUsed, 2);
    EXPECT_EQ(+gLeader[u].rallyUsed, 2) << "its own leader instead";
}

TEST_F(Rally, AFarOrShakenHqIsPassedOverAndAFailureGoesOnToTheNext) {
    struct Case {
        const char* what;
        int hqX, hqStatus;
        int dice;
    };
    // Each case breaks one condition only: the first HQ is in good order but at column 16, the
    // second is adjacent but Retreating. An untouched rallyUsed shows the HQ was skipped and did
    // not merely fail, as a failure would have cost it points.
    const Case cases[] = {{"6 hexes away", 16, UNIT_READY, 1}, {"HQ retreating", 11, UNIT_RETREATING, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        const int u = Foot(10, 10, 20);
        Lead(u, 50);
        const int hq = Formation(u, c.hqX, 10, 60);
        gUnit[hq].status = (uint8_t)c.hqStatus;
        gUnit[u].chqLink = 2;
        Dice({10, kSteadyRoll});
        EXPECT_EQ(AttemptRally(u, 0), 1);
        EXPECT_EQ(+gLeader[hq].rallyUsed, 0);
    }
    ClearUnitTables();
    const int u = Foot(10, 10, 20);
    Lead(u, 50);
    const int hq = Formation(u, 11, 10, 60);
    gUnit[u].chqLink = 2;
    // The draw of 99 fails against the HQ leader's 60 points and costs all of them. The draw of 10
    // is then below the own leader's 50, costs 2, and the last draw recomputes the state.
    Dice({99, 10, kSteadyRoll});
    EXPECT_EQ(AttemptRally(u, 0), 1) << "the HQ failed, the unit's own leader succeeded";
    EXPECT_EQ(+gLeader[hq].rallyUsed, 60);
    EXPECT_EQ(+gLeader[u].rallyUsed, 2);
}

TEST_F(Rally, LeaderAndHqLinksFromADamagedFileAreCheckedBeforeUse) {
    SkipTableCheck(); // the links are out of range on purpose
    const int u = Foot(10, 10, 20);
    Lead(u, 50);
    const int hq = Formation(u, 11, 10, 60);
    // With the link at 2 the HQ leader would be tried first, so the bad hqUnit is actually
    // reached.
    gUnit[u].chqLink = 2;
    gForm[1].hqUnit = 1500;
    gForm[1].higherHq = -7;
    Dice({10, kSteadyRoll});
    EXPECT_EQ(AttemptRally(u, 0), 1) << "the bad HQ leader is skipped";
    EXPECT_EQ(+gLeader[u].rallyUsed, 2);
    // Now the unit's own leader is invalid, and the HQ, though valid again, cannot be reached
    // through formation 900. With nobody left to try, the answer is 0 without a draw.
    gUnit[u].leader = -3;
    gForm[1].hqUnit = (int16_t)hq;
    gForm[1].firstUnit = 4000;
    gUnit[u].formation = 900;
    Dice({});
    EXPECT_EQ(AttemptRally(u, 0), 0);
    // The unit index itself is checked too, below zero and at 1000.
    EXPECT_EQ(AttemptRally(-1, 0), 0);
    EXPECT_EQ(AttemptRally(1000, 0), 0);
}

// The second argument decides: with 1 a suppression below 2 is refused with a message before any
// draw, with 0 the attempt goes ahead. Halving 1 would give 0, so the result is held at 1.
TEST_F(Rally, LowSuppressionStopsAnAnnouncedRallyButNotASilentOne) {
    const int u = Foot(10, 10, 1);
    Lead(u, 50);
    Dice({});
    EXPECT_EQ(AttemptRally(u, 1), 0);
    EXPECT_TRUE(PrintedContains("May Not Rally if Suppression is Less than 2"));
    Dice({0, kSteadyRoll});
    EXPECT_EQ(AttemptRally(u, 0), 1);
    EXPECT_EQ(+gUnit[u].suppression, 1) << "suppression keeps at least 1";
}

TEST_F(Rally, ARalliedUnitInGoodOrderStopsHeadingForItsEdge) {
    const int u = Foot(10, 10, 4);
    Lead(u, 90);
    gUnit[u].retreatMark = 223;
    Dice({0, kSteadyRoll});
    EXPECT_EQ(AttemptRally(u, 0), 1);
    EXPECT_EQ(+gUnit[u].status, (int)UNIT_READY);
    EXPECT_EQ(+gUnit[u].retreatMark, 0);
    // This unit has neither a leader nor a formation, so no attempt takes place and the mark must
    // survive: it is cleared by a successful rally, not by the call itself.
    const int leaderless = Foot(12, 12, 30);
    gUnit[leaderless].retreatMark = 223;
    gUnit[leaderless].status = UNIT_ROUTED;
    EXPECT_EQ(AttemptRally(leaderless, 0), 0) << "no leader";
    EXPECT_EQ(+gUnit[leaderless].retreatMark, 223);
}

// ---- Taking cover ----

TEST_F(Rally, TakingCoverWithOneMovementPointIsRefusedUnlessForced) {
    const int u = Foot(10, 10);
    gUnit[u].movesUsed = 3; // 1 of 4 left
    Dice({});
    OrderTakeCover(u, 0);
    EXPECT_TRUE(PrintedContains("Unit 0 has insufficient MP"));
    EXPECT_EQ(+gUnit[u].movesUsed, 3);
    ClearPrinted();
    // A target is set so that its reset to -1 can be seen.
    gUnit[u].target = 5;
    Dice({1});
    OrderTakeCover(u, 1);
    ExpectDiceUsed();
    EXPECT_TRUE(PrintedContains("Unit 0 takes cover"));
    EXPECT_EQ(+gUnit[u].movesUsed, 3) << "forced cover spends nothing it has not got";
    EXPECT_EQ(+gUnit[u].target, -1);
    EXPECT_EQ(+gLoc[u].hidden, 1);
}

// A draw of n is the face n + 1, and the unit hides when the face is no higher than the chance: at
// 15 + 25 = 40 a draw of 39 hides and 40 does not. Trees and snipers draw first for the better
// chance, so a failed first draw makes 55 too high though 65 would have covered it. The 2 movement
// points are spent whether or not the unit hides.
TEST_F(Rally, TheCoverChanceDependsOnTheHexTheUnitAndItsState) {
    struct Case {
        const char* what;
        int unitClass;
        uint32_t flags;
        int status;
        std::initializer_list<int32_t> dice; // the draws before the last, then the last
        bool hidden;
    };
    // Experience 50 adds 25 to the chance; the last draw is RollDie(200), its face 1..200.
    const Case cases[] = {
        {"open, 15 + 25", 1, 0, UNIT_READY, {39}, true},
        {"open, 15 + 25", 1, 0, UNIT_READY, {40}, false},
        {"field, 30 + 25", 1, HEX_FIELD, UNIT_READY, {54}, true},
        {"trees, 40 + 25", 1, HEX_TREES, UNIT_READY, {51, 64}, true},
        {"trees, the roll for 40 failed", 1, HEX_TREES, UNIT_READY, {50, 55}, false},
        {"sniper, 40 + 25", 45, 0, UNIT_READY, {2, 64}, true},
        {"sniper, no luck", 45, 0, UNIT_READY, {1, 40}, false},
        {"cavalry, 7 + 25", 3, 0, UNIT_READY, {31}, true},
        {"cavalry, 7 + 25", 3, 0, UNIT_READY, {32}, false},
        {"pinned in sight, 7 + 25", 1, 0, UNIT_PINNED, {32}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        // The hex is written for every case, including flags of 0, so that terrain from an earlier
        // case does not carry over.
        SetHex(10, 10, c.flags);
        const int u = MakeUnit({.x = 10,
                                .y = 10,
                                .unitClass = c.unitClass,
                                .speed = 4,
                                .men = 8,
                                .status = c.status,
                                .experience = 50});
        Dice(c.dice);
        OrderTakeCover(u, 0);
        ExpectDiceUsed();
        EXPECT_EQ(+gLoc[u].hidden, c.hidden ? 1 : 0);
        EXPECT_EQ(+gUnit[u].movesUsed, 2);
    }
}

TEST_F(Rally, BrokenUnitsAndVehiclesCannotTakeCover) {
    const int routed = Foot(10, 10);
    gUnit[routed].status = UNIT_ROUTED;
    const int tank = MakeUnit({.x = 12, .y = 10});
    Dice({});
    // Both orders are forced, which rules out a shortage of movement points as the cause: status
    // and unit type refuse cover even then, silently and at no cost.
    OrderTakeCover(routed, 1);
    OrderTakeCover(tank, 1);
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(gUnit[routed].movesUsed + gUnit[tank].movesUsed, 0);
}

} // namespace
