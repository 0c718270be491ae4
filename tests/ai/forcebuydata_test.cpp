// The computer purchase with the real formation purchase: bad pick lists and orders of battle,
// a nation without its file, and whole forces bought from the generated game data (both sides,
// the nations with fixed pick-list overrides included), the same from the same seed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "ai/forcebuy.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "forcebuyfixture.h"
#include "data/unitcreation.h"
#include "ui/resources.h"
#include "support/rulesfixture.h"

namespace forcebuy_test {
namespace {

using purchase_test::kNation;

// Every unit of the side belongs to a formation of the side in use, with its leader.
void ExpectSoundForce(int side) {
    // The scan covers the whole table and not just the first gUnitCount entries, so a unit left in
    // use beyond the count is checked too.
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side) continue;
        const int f = unit.formation;
        // The range is asserted, not just expected, because f indexes gForm below. A failed
        // assertion leaves this function at once, so the checks after the loop are then skipped,
        // while the calling test goes on.
        ASSERT_GE(f, 0) << u;
        ASSERT_LT(f, MAX_FORMS) << u;
        EXPECT_TRUE(gForm[f].inUse) << u;
        // The unary plus makes a temporary value, so the macro binds its reference to that and not
        // to the field itself.
        EXPECT_EQ(+gForm[f].side, side) << u;
    }
    // These modes are globals that a purchase switches on for single formations. One left on would
    // carry over into the next purchase, so they must be back at 0 when a force is complete.
    EXPECT_EQ(gArtyMode, 0);
    EXPECT_EQ(+gArtyModeApplies, 0);
    EXPECT_EQ(+gGarrisonBuy, 0);
    EXPECT_LE(gUnitCount, MAX_UNITS);
    EXPECT_LE(CountUnits(side), MAX_UNITS_PER_SIDE);
}

// No units, leaders or formations.
void ClearForces() {
    // The tables refer to each other by index (a unit holds its formation's number), so they are
    // emptied together. A test that buys several times calls this first, or its counts would
    // include the forces bought before.
    ClearUnitTables();
    std::memset(gForm, 0, sizeof gForm);
    ResetLeaderNames();
}

// ---- The fixture's order of battle, bought for real ----

class RealPurchase : public ForceBuyTest {
  protected:
    // The base set-up ends by putting the recording doubles in place, so the reset to the real
    // services has to come after it. In the other order the tests would buy nothing but records.
    void SetUp() override {
        ForceBuyTest::SetUp();
        ResetForceBuyServices();
    }
};

TEST_F(RealPurchase, BadPickListsBuyWhatTheyCanAndEndByTheirLimits) {
    // The base set-up has already written an order of battle, so these three changed templates
    // reach the purchase only through the second WriteOob below.
    Template(19, "Empty", 0, {});                                // the assault formation has no members
    Template(9, "Disbanded", 0, {kEntryInfantry}, 0, 0, 50, 60); // out of date
    Template(6, "Not yet", 0, {kEntryInfantry}, 0, 0, 70, 120);
    WriteOob();
    std::vector<int64_t> huge;
    // Template values cycle by n % 3 and the others by n % 2. As template values, 3 would become
    // the largest 32-bit number, 4 the smallest, and 5 would stay 5, so some entries still name a
    // real template among the extremes.
    for (int n = 1; n <= kPickListValues; ++n)
        huge.push_back(IsPickListTemplateValue(n) ? (n % 3 == 0   ? 2147483647
                                                     : n % 3 == 1 ? -2147483648LL
                                                                  : n)
                                                  : (n % 2 == 0 ? 2147483647 : -2147483648LL));
    // The first text mixes numbers in range with some at and beyond the 32-bit limits; the second
    // is an empty file; the third has only blanks and a lone minus sign, so no number at all.
    const std::string texts[] = {
        "1\n6\n-7\n2147483647\n99999999999\n-2147483648\nabc\n2\n", // a word ends the numbers
        "",
        "   \n\n-\n",
    };
    struct Case {
        int text; // index into texts, -1: the huge values
        int mission;
    };
    const Case cases[] = {{0, MISSION_ASSAULT},  {1, MISSION_DEFEND},  {2, MISSION_DELAY},
                          {-1, MISSION_ASSAULT}, {-1, MISSION_DEFEND}, {-1, MISSION_ADVANCE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pick list " << c.text << ", mission " << c.mission);
        if (c.text >= 0)
            WritePickListText(kNation, texts[c.text]);
        else
            WritePickList(kNation, huge);
        // Without this the check for at least one unit could pass on the units of the case before.
        ClearForces();
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        gAllowed = 4000;
        gSpent = 0;
        gMineBuy = 0;
        gAirControl[1] = 4;
        BuyForceFromPickLists(1, kNation);
        EXPECT_GE(CountUnits(1), 1);
        // The last purchase may overrun the allowance, but by no more than 21: with 4000 allowed,
        // 4021 still passes.
        EXPECT_LE(gSpent, gAllowed + 21);
        ExpectSoundForce(1);
        EXPECT_STREQ(LastOobLoadError(), "");
    }
}

TEST_F(RealPurchase, NationWithoutAnOrderOfBattleGetsNoUnits) {
    gScenario.nation[1] = 55;
    gAllowed = 3000;
    BuyForceFromPickLists(1, 55);
    EXPECT_EQ(CountUnits(1), 0);
    EXPECT_STRNE(LastOobLoadError(), "");
    EXPECT_LE(gSpent, gAllowed + 21);
    // Points are used up even though no unit is made, so a purchase that finds nothing still moves
    // towards its end.
    EXPECT_GE(gSpent, 1);
    // With no units the loop in there checks nothing; what counts here is that the purchase modes
    // are off again.
    ExpectSoundForce(1);
}

TEST_F(RealPurchase, SideOutsideZeroAndOneBuysNothing) {
    // A start value other than 0 shows that the total is left alone and not merely reset.
    gSpent = 5;
    BuyForceFromPickLists(2, kNation);
    BuyForceFromPickLists(-1, kNation);
    EXPECT_EQ(CountUnits(-1), 0);
    EXPECT_EQ(gSpent, 5);
}

// ---- The generated game data ----

class GeneratedForces : public rules_test::RulesTest {
  public:
    // In the arrays the index is the side. The year counts from 1900, so 85 is 1985.
    struct Battle {
        int nation[2];
        int mission[2];
        int month, year;
        int beach, river;
        int points[2];
        int sorties[2];
    };

  protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The working folder belongs to the whole process, so it is kept before the change and
        // TearDown puts it back; otherwise later tests would run in the game folder.
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(ZK_TEST_GAME_DIR);
        ForgetOobFile();
        ResetForceBuyServices();
        ResetPurchaseState();
        LoadLeaderSurnames();
        ResetLeaderNames();
        gNoEnemyAir = 0;
        gBroadRiver = 0;
        gRiverFrozen = 0;
        gMaxY = 100;
    }
    void TearDown() override {
        std::memset(gLeaderSurnames, 0, sizeof gLeaderSurnames);
        ResetLeaderNames();
        ResetPurchaseState();
        ForgetOobFile();
        gNoEnemyAir = 0;
        gBroadRiver = 0;
        std::filesystem::current_path(old_);
        RulesTest::TearDown();
    }
    // Both sides buy, side 0 first, as a generated battle has them.
    void BuyBoth(const Battle& b, uint32_t seed) {
        ClearForces();
        // One seed serves both sides: side 1 draws on from where side 0 stopped, so its force also
        // depends on what side 0 bought.
        SeedRandom(seed);
        // Nations and missions of both sides are set before either one buys, because a purchase
        // also looks at the enemy, as its air-defence step does with the enemy's nation.
        for (int s = 0; s < 2; ++s) {
            gScenario.nation[s] = static_cast<uint8_t>(b.nation[s]);
            gScenario.mission[s] = static_cast<uint8_t>(b.mission[s]);
            gAirControl[s] = static_cast<uint8_t>(b.sorties[s]);
        }
        gScenario.month = static_cast<uint8_t>(b.month);
        gScenario.year = static_cast<uint8_t>(b.year);
        gBeach = static_cast<uint8_t>(b.beach);
        gWideRiver = static_cast<uint8_t>(b.river);
        for (int s = 0; s < 2; ++s) {
            // The allowance, the spending and the obstacle points are single globals shared by the
            // sides. They start afresh for each side, and the results are copied out before the
            // next side overwrites them.
            gAllowed = b.points[s];
            gSpent = 0;
            gMineBuy = 0;
            BuyForceFromPickLists(s, b.nation[s]);
            spent_[s] = gSpent;
            mineBuy_[s] = gMineBuy;
        }
    }
    std::filesystem::path old_;
    int32_t spent_[2] = {};
    int mineBuy_[2] = {};
};

// The first row reads: in June 1985 nation 7 assaults with 5000 points and 3 sorties, and nation
// 11 defends with 3000 points and 1 sortie. The last row has very small allowances, to see that
// such forces still get at least two units.
const GeneratedForces::Battle kBattles[] = {
    {{7, 11}, {MISSION_ASSAULT, MISSION_DEFEND}, 6, 85, 0, 0, {5000, 3000}, {3, 1}},
    {{11, 7}, {MISSION_ADVANCE, MISSION_ADVANCE}, 3, 75, 0, 0, {4000, 4000}, {2, 2}},
    {{22, 17}, {MISSION_DEFEND, MISSION_ASSAULT}, 5, 115, 0, 1, {3500, 6000}, {0, 4}},
    {{40, 40}, {MISSION_ADVANCE, MISSION_DEFEND}, 6, 111, 0, 0, {4000, 2500}, {2, 0}},
    {{40, 4}, {MISSION_ASSAULT, MISSION_DELAY}, 1, 112, 1, 0, {7000, 3000}, {5, 2}},
    {{93, 22}, {MISSION_DELAY, MISSION_ASSAULT}, 8, 110, 0, 0, {3000, 5000}, {1, 3}},
    {{93, 11}, {MISSION_ASSAULT, MISSION_DEFEND}, 8, 108, 0, 1, {12000, 9000}, {4, 4}},
    {{11, 93}, {MISSION_DEFEND, MISSION_ADVANCE}, 10, 95, 0, 0, {600, 350}, {0, 0}},
};

TEST_F(GeneratedForces, BothSidesBuyAForceWithinTheLimits) {
    for (const Battle& b : kBattles) {
        SCOPED_TRACE(testing::Message() << "nations " << b.nation[0] << " and " << b.nation[1] << " in "
                                        << b.month << "/" << 1900 + b.year);
        BuyBoth(b, 11);
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(s);
            EXPECT_STREQ(LastOobLoadError(), "");
            ExpectSoundForce(s);
            EXPECT_LE(spent_[s], b.points[s] + 21);
            // An assault over a beach or a river has a lower unit limit, 460. It applies to one
            // side in the third, fifth and seventh battles.
            const bool landing = b.mission[s] == MISSION_ASSAULT && (b.beach || b.river);
            EXPECT_LE(CountUnits(s), landing ? 460 : MAX_UNITS_PER_SIDE);
            // A set, so several formations from one template count once and the check below
            // measures variety, not size.
            std::set<int> templates;
            for (int f = 0; f < MAX_FORMS; ++f)
                if (gForm[f].inUse && gForm[f].side == s) templates.insert(+gForm[f].template_);
            EXPECT_GE(CountUnits(s), 2);
            // Just the last battle, with 600 and 350 points, falls below this. At 2500 points a
            // side must spend at least 1250 on four or more different templates.
            if (b.points[s] >= 2500) { // a complete force
                EXPECT_GE(templates.size(), 4u);
                EXPECT_GE(spent_[s], b.points[s] / 2);
            }
            if (b.mission[s] != MISSION_DEFEND) {
                EXPECT_EQ(mineBuy_[s], 0);
            }
        }
    }
}

TEST_F(GeneratedForces, OneSeedGivesTheSameForces) {
    const Battle& b = kBattles[0];
    BuyBoth(b, 2024);
    // The tables are copied as raw bytes because the next BuyBoth clears and refills them in
    // place.
    const std::vector<uint8_t> units(reinterpret_cast<const uint8_t*>(gUnit),
                                     reinterpret_cast<const uint8_t*>(gUnit) + sizeof gUnit);
    const std::vector<uint8_t> forms(reinterpret_cast<const uint8_t*>(gForm),
                                     reinterpret_cast<const uint8_t*>(gForm) + sizeof gForm);
    const std::vector<uint8_t> leaders(reinterpret_cast<const uint8_t*>(gLeader),
                                       reinterpret_cast<const uint8_t*>(gLeader) + sizeof gLeader);
    const int32_t spent1 = spent_[1];
    // Two empty tables would also compare equal, so the first run must have bought a real force.
    ASSERT_GT(CountUnits(0), 10);
    BuyBoth(b, 2024);
    EXPECT_EQ(0, std::memcmp(units.data(), gUnit, sizeof gUnit));
    EXPECT_EQ(0, std::memcmp(forms.data(), gForm, sizeof gForm));
    EXPECT_EQ(0, std::memcmp(leaders.data(), gLeader, sizeof gLeader));
    EXPECT_EQ(spent1, spent_[1]);
    BuyBoth(b, 2025); // another seed, another force
    EXPECT_NE(0, std::memcmp(units.data(), gUnit, sizeof gUnit));
}

} // namespace
} // namespace forcebuy_test
