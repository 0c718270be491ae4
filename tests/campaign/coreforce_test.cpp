// The core force after a battle with scripted draws: morale drift, experience levels and their
// price, the forfeit, notices, re-pricing, leader ratings and promotion points, and the
// commanders' promotions; the one-side form leaves the other side and the counters alone.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "campaign/coreforce.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "data/unitcost.h"
#include "oob/oob_fixture.h"
#include "support/oobunits.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::MakeUnit;

class CoreForce : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        gSpecialBattle = 0;
    }
    void TearDown() override {
        gSpecialBattle = 0;
        RulesTest::TearDown();
    }
    // A core unit of the side with the ratings; status Destroyed draws only for its morale.
    int Core(int side, int experience, int morale, int status = UNIT_READY) {
        const int u = MakeUnit({.side = side,
                                .x = 5 + side * 10,
                                .y = 5,
                                .status = status,
                                .experience = experience,
                                .morale = morale});
        gUnit[u].isCore = 1;
        gUnit[u].unitType = -1; // no order-of-battle entry: the price stays
        return u;
    }
    // A fresh force for the next case of a table; the map stays.
    void Fresh() {
        ClearUnitTables();
        std::memset(gForm, 0, sizeof gForm);
        std::memset(gFormCon, 0, sizeof gFormCon);
        std::memset(gUnitExp, 0, sizeof gUnitExp);
        std::memset(gLeadExp, 0, sizeof gLeadExp);
        std::memset(gScenario.results, 0, sizeof gScenario.results);
        gSpecialBattle = 0;
    }
    static int Result(int k) { return gScenario.results[k]; }
    int CountPrinted(const std::string& text) {
        int n = 0;
        for (const auto& line : Printed())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(CoreForce, MoraleDriftsWithTheResultWithinItsBounds) {
    struct Case {
        int morale, experience, result, damage, men;
        std::vector<int32_t> dice;
        int expected;
    } cases[] = {
        {90, 80, 2, 0, 4, {4}, 92},        // 80 or more gains at most 2
        {94, 90, 2, 0, 4, {4}, 95},        // never above 95
        {60, 30, -2, 0, 4, {0}, 50},       // at most experience + 20
        {40, 30, -2, 0, 4, {0}, 38},       // a plain loss
        {30, 50, -2, 0, 4, {0}, 35},       // at least 7/10 of the experience
        {30, 20, -2, 5, 0, {0, 5, 5}, 25}, // a crewless damaged vehicle pays twice, floor 25
        {50, 50, 0, 6, 4, {2, 3}, 49},     // damage above the men costs once
        {50, 50, 0, 3, 4, {2}, 52},        // damage below the men costs nothing
    };
    for (const Case& c : cases) {
        Fresh();
        const int u = Core(0, c.experience, c.morale, UNIT_DESTROYED);
        gUnit[u].damage = static_cast<uint16_t>(c.damage);
        gUnit[u].men = static_cast<uint8_t>(c.men);
        gScenario.results[0] = static_cast<int16_t>(c.result);
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        UpdateCoreForceAfterBattle();
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[u].morale, c.expected) << "morale " << c.morale << " result " << c.result;
        EXPECT_EQ(+gUnit[u].experience, c.experience) << "a destroyed unit gains no experience";
    }
}

TEST_F(CoreForce, ExperiencePointsBuyLevelsAtAPriceFixedForTheBattle) {
    struct Case {
        int experience, points, special;
        std::vector<int32_t> draws; // the experience draws after the morale draw
        int level, left;
    } cases[] = {
        {89, 2, 0, {99, 99}, 91, 21},           // pays 89 and 90
        {90, 2, 0, {99, 99}, 91, 20},           // pays 180: doubled from 90
        {0, 0, 0, {99, 99}, 15, 0},             // the fifteenth level forfeits the rest
        {50, 0, 1, {99, 99, 149, 149}, 59, 10}, // a special battle pays more
        {139, 1000, 0, {0, 0}, 140, 722},       // the cap stops it
        {70, 0, 0, {10, 20}, 70, 30},           // too few: all kept
    };
    for (const Case& c : cases) {
        Fresh();
        gSpecialBattle = static_cast<int16_t>(c.special);
        const int u = Core(0, c.experience, 60);
        gUnitExp[u] = static_cast<uint16_t>(c.points);
        gScenario.results[0] = 0;
        std::vector<int32_t> dice{2};
        dice.insert(dice.end(), c.draws.begin(), c.draws.end());
        SetRandomScript(dice.data(), static_cast<int>(dice.size()));
        UpdateCoreForceAfterBattle();
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[u].experience, c.level) << "from " << c.experience;
        EXPECT_EQ(+gUnitExp[u], c.left) << "from " << c.experience;
    }
}

TEST_F(CoreForce, PointsSaturateInsteadOfWrapping) {
    const int u = Core(0, 140, 60); // at the cap nothing is spent
    gUnitExp[u] = 65500;
    Dice({2, 99, 99});
    UpdateCoreForceAfterBattle();
    EXPECT_EQ(+gUnitExp[u], 65535);
}

TEST_F(CoreForce, OneNoticePerNewClassReached) {
    const int u = Core(0, 78, 60);
    gUnitExp[u] = 44; // 44 + 198 pays 78, 79 and 80
    Dice({2, 99, 99});
    UpdateCoreForceAfterBattle();
    EXPECT_EQ(+gUnit[u].experience, 81);
    EXPECT_EQ(+gUnitExp[u], 5);
    EXPECT_EQ(CountPrinted("improves"), 1);
}

TEST_F(CoreForce, ResultCountedIntoSide0CountersOnly) {
    for (int r = -2; r <= 2; ++r) {
        Fresh();
        gScenario.results[0] = static_cast<int16_t>(r);
        gScenario.results[8] = INT16_MAX; // a full counter stays full
        UpdateCoreForceAfterBattle();
        for (int k = 4; k <= 12; k += 2) {
            const int expected = k == 8 ? INT16_MAX : (k == 4 + (r + 2) * 2 ? 1 : 0);
            EXPECT_EQ(Result(k), expected) << "result " << r << " counter " << k;
            EXPECT_EQ(Result(k + 1), 0) << "side 1's counters stay";
        }
    }
}

TEST_F(CoreForce, LeaderRatingsGrowAndPromotionPointsFollowTheResult) {
    const int u = Core(0, 50, 50, UNIT_DESTROYED);
    LeaderRec& l = gLeader[u];
    l.inUse = 1;
    l.unit = static_cast<int16_t>(u);
    l.rally = 50;
    l.infCommand = 10;
    l.artCommand = 0;
    l.armCommand = 139;
    l.promotion = 100;
    l.kills = 10;
    gLeadExp[u][3] = 500;
    gScenario.results[0] = 2;
    gSpecialBattle = 1;
    // morale; rally 60 + 40 + 0 + 0; infantry 4 + 5 + 0 + 0; artillery 0 + 0 + 0 + 0;
    // armour 0 + 0 + 0 + 0; promotion 9 x 2, kills roll 9 below 10.
    Dice({2, 60, 40, 0, 0, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9});
    UpdateCoreForceAfterBattle();
    ExpectDiceUsed();
    EXPECT_EQ(+l.rally, 51);
    EXPECT_EQ(+gLeadExp[u][0], 50);
    EXPECT_EQ(+l.infCommand, 10);
    EXPECT_EQ(+gLeadExp[u][1], 9) << "too few points: all kept";
    EXPECT_EQ(+l.artCommand, 1) << "a rating of 0 rises for nothing";
    EXPECT_EQ(+l.armCommand, 140) << "the cap";
    EXPECT_EQ(+gLeadExp[u][3], 361);
    EXPECT_EQ(+l.promotion, 110) << "100 + 18 + 5, kept at most 110";
    const std::vector<int> ns = DrawnNs(0);
    const std::vector<int> expected{5,   100, 100, 150, 150, 100, 100, 100, 100, 100,
                                    100, 100, 100, 100, 100, 100, 100, 10,  400};
    EXPECT_EQ(ns, expected) << "special-battle bonus: 150 for rally, 100 for the commands";
}

TEST_F(CoreForce, PromotionPointsAfterADrawAndADefeat) {
    struct Case {
        int result, promotion, kills;
        std::vector<int32_t> rolls; // the promotion roll and the kills roll
        int expected;
    } cases[] = {{0, 10, 0, {0, 0}, 4},
                 {0, 3, 0, {0, 5}, 0},
                 {-2, 50, 0, {9, 0}, 32},
                 {-1, 2, 0, {9, 0}, 0},
                 {1, 20, 400, {3, 399}, 28}};
    for (const Case& c : cases) {
        Fresh();
        gLeader[0].inUse = 1;
        gLeader[0].unit = -1;
        gLeader[0].rally = gLeader[0].infCommand = gLeader[0].artCommand = gLeader[0].armCommand = 140;
        gLeader[0].promotion = static_cast<uint8_t>(c.promotion);
        gLeader[0].kills = static_cast<int16_t>(c.kills);
        gScenario.results[0] = static_cast<int16_t>(c.result);
        std::vector<int32_t> dice(8, 0);
        dice.insert(dice.end(), c.rolls.begin(), c.rolls.end());
        SetRandomScript(dice.data(), static_cast<int>(dice.size()));
        UpdateCoreForceAfterBattle();
        ExpectDiceUsed();
        EXPECT_EQ(+gLeader[0].promotion, c.expected) << "result " << c.result;
    }
}

TEST_F(CoreForce, CommandersArePromotedOrReplaced) {
    struct Case {
        bool first;
        int rank, promotion, special;
        std::vector<int32_t> dice;
        int rank2, promotion2;
    } cases[] = {
        {true, 2, 0, 0, {}, 6, 0},           // the force's commander below 5 becomes 6
        {true, 5, 0, 0, {}, 6, 0},           // at 5 he is promoted to 6
        {false, 2, 0, 0, {}, 6, 0},          // another formation's leader below 3 becomes 6
        {false, 3, 0, 0, {}, 4, 0},          // below 4: promoted
        {false, 6, 105, 0, {99, 99}, 7, 5},  // 198 above 150
        {false, 8, 105, 0, {99, 99}, 8, 52}, // 198 not above 200: points halved
        {true, 8, 105, 1, {99, 99}, 9, 5},   // the first after a special battle always
        {false, 12, 0, 0, {}, 10, 0},        // above 10 comes back to 10
        {false, 7, 99, 0, {}, 7, 99},        // nothing
    };
    for (const Case& c : cases) {
        Fresh();
        gSpecialBattle = static_cast<int16_t>(c.special);
        // Formation 0 is side 0's first; the leader under test commands formation 0 or 1.
        for (int f = 0; f < 2; ++f) {
            gForm[f].inUse = 1;
            gForm[f].side = 0;
            gForm[f].hqUnit = static_cast<int16_t>(f);
            gLeader[f].rank = 6;
        }
        const int h = c.first ? 0 : 1; // the other commander, rank 6 without points, stays as he is
        gLeader[h].rank = static_cast<uint8_t>(c.rank);
        gLeader[h].promotion = static_cast<uint8_t>(c.promotion);
        gFormCon[0] = gFormCon[1] = gFormCon[399] = 1;
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        UpdateCoreForceAfterBattle();
        ExpectDiceUsed();
        EXPECT_EQ(+gLeader[h].rank, c.rank2) << "rank " << c.rank << (c.first ? " first" : "");
        EXPECT_EQ(+gLeader[h].promotion, c.promotion2) << "rank " << c.rank;
        EXPECT_EQ(gFormCon[0] + gFormCon[1] + gFormCon[399], 0) << "every formation is human";
    }
}

TEST_F(CoreForce, SideFormReadsItsOwnResultAndLeavesTheOtherSide) {
    const int own = Core(1, 50, 50, UNIT_DESTROYED);
    const int other = Core(0, 50, 50, UNIT_DESTROYED);
    for (int u : {own, other}) {
        gLeader[u].inUse = 1;
        gLeader[u].unit = static_cast<int16_t>(u);
        gLeader[u].rally = gLeader[u].infCommand = gLeader[u].artCommand = gLeader[u].armCommand = 140;
        gLeader[u].promotion = 50;
    }
    gScenario.results[0] = 2;
    gScenario.results[1] = -2;
    Dice({4, 0, 0, 0, 0, 0, 0, 0, 0, 5, 399}); // side 1's unit and leader only
    UpdateSideCoreForceAfterBattle(1);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[own].morale, 52) << "4 - 2";
    EXPECT_EQ(+gUnit[other].morale, 50);
    EXPECT_EQ(+gLeader[own].promotion, 40) << "50 - 10";
    EXPECT_EQ(+gLeader[other].promotion, 50);
    for (int k = 4; k < 14; ++k)
        EXPECT_EQ(Result(k), 0) << "nothing is counted";
    UpdateSideCoreForceAfterBattle(2); // no such side: nothing happens, nothing is drawn
    ExpectDiceUsed();
}

class CoreForcePrice : public GeneratedGameFolder {};

TEST_F(CoreForcePrice, UnitsBelowAbandonedAreRepricedFromTheirEntry) {
    gScenario.month = 6;
    gScenario.year = 85;
    const int entry = oob_units::FindOobEntry(0, "");
    ASSERT_GE(entry, 0);
    const int base = OobEntryWord(OOB_UNIT_COST, entry);
    for (int status : {UNIT_READY, UNIT_ROUTED, UNIT_ABANDONED}) {
        ResetGameState();
        UnitRec& u = gUnit[3];
        u.inUse = 1;
        u.isCore = 1;
        u.side = 0;
        u.oobNation = 0;
        u.oobEntry = static_cast<uint16_t>(entry);
        u.experience = 60;
        u.morale = 60;
        u.men = 4;
        u.status = static_cast<uint8_t>(status);
        u.cost = 1;
        gUnitCount = 4;
        const int32_t dice[] = {2, 0, 0};
        SetRandomScript(dice, status < UNIT_ABANDONED ? 3 : 1);
        UpdateCoreForceAfterBattle();
        ClearRandomScript();
        const int expected =
            status < UNIT_ABANDONED ? ScaleCostByRatings(62, 60, static_cast<int16_t>(base)) : 1;
        EXPECT_EQ(+u.cost, expected) << "status " << status << ", no level gained";
    }
}

} // namespace
