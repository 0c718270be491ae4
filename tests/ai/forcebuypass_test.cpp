// The computer purchase's passes and loop, through recording doubles of the formation purchase:
// an assault's mix, a defender's obstacle points, the mine ban, template values that name no
// template, the air-defence step against an enemy of list A, and the limits that end the loop.
#include <gtest/gtest.h>

#include <set>

#include "ai/forcebuy.h"
#include "data/random.h"
#include "data/units.h"
#include "forcebuyfixture.h"

namespace forcebuy_test {
namespace {

using purchase_test::kNation;

// Stands in for the hook that is called when a draw finds the script used up, so that running past
// its end is no failure.
void IgnoreScriptFault(const char*) {}

// Each test drives the purchase through the doubles and then reads the recorded calls and the
// counters in st. One st serves all cases of a test, so each case runs SetUpForceBuy on it again.
class ForceBuyPass : public ForceBuyTest {
  protected:
    void TearDown() override {
        if (previousHook_ != nullptr) SetRandomScriptFaultHook(previousHook_);
        ForceBuyTest::TearDown();
    }
    // Every draw from here on answers its lowest value: RandomBelow 0, RollDie 1.
    void LowestDice() {
        RandomScriptFaultHook old = SetRandomScriptFaultHook(IgnoreScriptFault);
        // Just the hook found by the first call is kept. A test may call this once per case, and a
        // second save would store IgnoreScriptFault itself, which TearDown would then leave in
        // place for other tests.
        if (previousHook_ == nullptr) previousHook_ = old;
        SetRandomScript(nullptr, 0);
    }
    // A pick list of zeros (nothing to buy) with the values given.
    static std::vector<int64_t> ZerosWith(std::initializer_list<std::pair<int, int64_t>> changes) {
        // Value numbers start at 1 and the vector at 0, so the pair {28, 30} sets element 27.
        std::vector<int64_t> values(kPickListValues, 0);
        for (const auto& c : changes)
            values[static_cast<size_t>(c.first - 1)] = c.second;
        return values;
    }
    static bool Bought(int t) {
        // Calls that only prepared a list count as well as purchases. The headquarters call is
        // left out because its double always records template 1.
        for (const BuyCall& c : Calls())
            if (c.kind != CALL_FIRST && c.t == t) return true;
        return false;
    }
    RandomScriptFaultHook previousHook_ = nullptr;
    ForceBuyState st{};
};

TEST_F(ForceBuyPass, AssaultWithBuiltInValuesBuysItsAssaultFormationAndSupportedArtillery) {
    const int assault = PickListBuiltIn(19, 0);   // 41
    const int artillery = PickListBuiltIn(38, 0); // 49
    // The three pick-list values whose formations may be bought under a support mode; any other
    // template bought that way fails below.
    const std::set<int> supported = {artillery, PickListBuiltIn(41, 0), PickListBuiltIn(47, 0)};
    int passes = 0;
    int passesWithAssault = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Calls().clear();
        StopDice();
        SeedRandom(seed);
        gAllowed = 3000;
        gSpent = 0;
        RunPurchase(&st, 1, kNation);
        ASSERT_FALSE(Calls().empty());
        EXPECT_EQ(Calls()[0].kind, CALL_FIRST);
        EXPECT_EQ(Calls()[0].pass, -1);
        EXPECT_LE(st.pass, 600);
        // The loop must have ended because the points ran out, not by the pass limit. The doubles
        // charge 30 a formation, 22 in artillery mode 1 (30 * 3 / 4 in whole numbers) and 15 in
        // mode 2, so the last one may take the balance below 0.
        EXPECT_LT(gAllowed - gSpent, 1);

        int supportedArtillery = 0;
        // No template has the number -1, so a purchase without a list prepared before it fails the
        // comparison.
        int lastChosen = -1;
        std::set<int> assaultPasses;
        for (const BuyCall& c : Calls()) {
            if (c.kind == CALL_FIRST) continue;
            EXPECT_GE(c.t, 1);
            EXPECT_LE(c.t, 999);
            if (c.kind == CALL_CHOOSE) {
                lastChosen = c.t;
                continue;
            }
            EXPECT_EQ(c.t, lastChosen) << "every purchase buys the list prepared for it";
            // Support modes are allowed only while more than 1000 points are left. The record
            // holds the points before the price was charged, so this is the balance the decision
            // was made on.
            if (c.artyApplies == 1) {
                EXPECT_TRUE(c.artyMode == 1 || c.artyMode == 2);
                EXPECT_GT(c.left, 1000);
                EXPECT_TRUE(supported.count(c.t)) << c.t;
                if (c.t == artillery) ++supportedArtillery;
            } else {
                EXPECT_EQ(c.artyMode, 0);
            }
            // The set counts a pass once however many times it buys the formation; opening buys
            // all carry pass -1 and add one entry at most. The formation must attack, so the
            // holding-force flag has to be off.
            if (c.t == assault) {
                EXPECT_EQ(c.garrison, 0);
                assaultPasses.insert(c.pass);
            }
        }
        EXPECT_GT(supportedArtillery, 0);
        passes += st.pass;
        passesWithAssault += static_cast<int>(assaultPasses.size());
        EXPECT_EQ(gArtyMode, 0);
        EXPECT_EQ(+gArtyModeApplies, 0);
        EXPECT_EQ(+gGarrisonBuy, 0);
    }
    // More than six passes in ten, in whole numbers: of 100 passes 61 are enough (610 > 600) and
    // 60 are not. The sum runs over all seeds, so a single unlucky seed may fall short.
    EXPECT_GT(passesWithAssault * 10, passes * 6) << passesWithAssault << " of " << passes << " passes";
}

TEST_F(ForceBuyPass, DefenderOnARiverCrossingGainsObstaclePointsEveryPass) {
    gScenario.mission[1] = MISSION_DEFEND;
    gScenario.mission[0] = MISSION_ASSAULT;
    gWideRiver = 1;
    gAllowed = 3000;
    // The loop is written out here instead of calling RunPurchase, because the obstacle points and
    // the spending are compared before and after each pass.
    SetUpForceBuy(&st, 1, kNation);
    BuyOpeningFormations(&st);
    int passes = 0;
    bool more = true;
    while (more) {
        const int mineBuy = gMineBuy;
        const int32_t spent = gSpent;
        RunPurchasePass(&st);
        // Obstacle points come in lots of 40, at least one lot a pass, and cost at least half
        // their number: a gain of 80 means 40 or more points spent in that pass.
        EXPECT_GE(gMineBuy - mineBuy, 40) << "pass " << st.pass;
        EXPECT_EQ((gMineBuy - mineBuy) % 40, 0);
        EXPECT_GE(gSpent - spent, (gMineBuy - mineBuy) / 2);
        more = EndPurchasePass(&st);
        ++passes;
    }
    EXPECT_GT(passes, 3);
    EXPECT_GE(gMineBuy, 40 * passes);
}

TEST_F(ForceBuyPass, MineBanNationAfter2000BuysNoObstaclesAndNoMineFormations) {
    // Templates 201, 202 and 203 are put in the mine values so that a recorded call for one of
    // them can be recognised as a mine formation.
    const std::vector<int64_t> mines =
        BuiltInsWith({{50, 201}, {51, 0}, {52, 202}, {53, 0}, {54, 100}, {55, 203}, {56, 0}, {57, 100}});
    struct Case {
        int nation, year, river;
        bool mines;
    };
    // Nation 7 is under the ban in 2005, with or without a river, but not yet in 2000 itself.
    // Nation 11 in 2005 shows that the year alone does not bring the ban.
    const Case cases[] = {
        {7, 105, 0, false}, {7, 105, 1, false}, {11, 105, 0, true}, {11, 105, 1, true}, {7, 100, 0, true},
    };
    gScenario.mission[1] = MISSION_DEFEND;
    gScenario.mission[0] = MISSION_ASSAULT;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "nation " << c.nation << " in " << 1900 + c.year << ", river " << c.river);
        // Both files are written per nation, since the pick list's name carries the number: nation
        // 7 reads P0070001.dat. Without this a case would not find the list with the mine
        // templates.
        WriteOobFor(c.nation);
        WritePickList(c.nation, mines);
        gScenario.nation[1] = static_cast<uint8_t>(c.nation);
        gScenario.year = static_cast<uint8_t>(c.year);
        gWideRiver = static_cast<uint8_t>(c.river);
        gMineBuy = 0;
        gSpent = 0;
        gAllowed = 6000;
        Calls().clear();
        StopDice();
        RunPurchase(&st, 1, c.nation);
        const bool mineFormations = Bought(201) || Bought(202) || Bought(203);
        // The ban has to show in three places at once: the formations bought, the obstacle points
        // and the state's own count of mines.
        EXPECT_EQ(mineFormations, c.mines);
        EXPECT_EQ(gMineBuy > 0, c.mines);
        EXPECT_EQ(st.mines > 0, c.mines);
    }
}

TEST_F(ForceBuyPass, ValuesThatNameNoTemplateNeverReachThePurchase) {
    // Zero, a negative number, the first number above the highest template, 999, and one far above
    // it. k moves on only at template values, so these take the four in turn, while the other
    // values are a harmless 100.
    const int64_t bad[] = {0, -5, 1000, 70000};
    std::vector<int64_t> values;
    int k = 0;
    for (int n = 1; n <= kPickListValues; ++n)
        values.push_back(IsPickListTemplateValue(n) ? bad[k++ % 4] : 100);
    WritePickList(kNation, values);
    struct Case {
        int mission, beach, river, sorties, preference;
    };
    // The cases vary mission, beach, river, sorties and the preference, so that different branches
    // of a pass come upon the bad values.
    const Case cases[] = {
        {MISSION_ASSAULT, 0, 0, 0, 0}, {MISSION_ASSAULT, 1, 0, 5, 0}, {MISSION_ASSAULT, 0, 1, 5, 1},
        {MISSION_ADVANCE, 0, 0, 5, 1}, {MISSION_ADVANCE, 0, 1, 0, 0}, {MISSION_DELAY, 0, 0, 5, 0},
        {MISSION_DEFEND, 1, 0, 0, 1},  {MISSION_DEFEND, 0, 1, 5, 0},  {MISSION_DEFEND, 0, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mission " << c.mission << ", beach " << c.beach << ", river " << c.river
                     << ", sorties " << c.sorties << ", preference " << c.preference);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        gBroadRiver = static_cast<uint8_t>(c.river);
        gAirControl[1] = static_cast<uint8_t>(c.sorties);
        gPref[PREF_AITKHVY] = static_cast<int16_t>(c.preference);
        // With this many points a lack of purchases cannot come from a lack of money.
        gAllowed = 20000;
        gSpent = 0;
        gMineBuy = 0;
        Calls().clear();
        StopDice();
        RunPurchase(&st, 1, kNation);
        // The count of calls covers preparing a list too, so a bad value must be turned away
        // before either service is asked.
        EXPECT_EQ(Calls().size(), 1u); // the headquarters alone
        EXPECT_EQ(CallsOf(CALL_CHOOSE).size(), 0u);
        EXPECT_EQ(CallsOf(CALL_BUY).size(), 0u);
        EXPECT_LE(st.pass, 600);
    }
}

TEST_F(ForceBuyPass, AirDefenceAgainstAnEnemyOfListAOnlyWhileTheCountIsBelowTwo) {
    WritePickList(kNation, ZerosWith({{28, 30}, {29, 33}}));
    struct Case {
        int enemy, countBefore, countAfter;
    };
    // Against enemy 17 a count of 2 stays at 2, while against enemy 4 it goes on to 3. Below 2
    // both enemies behave alike.
    const Case cases[] = {
        {17, 0, 1}, {17, 1, 2}, {17, 2, 2}, {4, 0, 1}, {4, 1, 2}, {4, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.enemy << ", " << c.countBefore << " bought");
        gScenario.nation[0] = static_cast<uint8_t>(c.enemy);
        StopDice();
        // The set-up comes first, and the air flag and the count are put in afterwards, so that
        // they replace whatever it left there. The dice are fixed later still, so only the draws
        // of the pass are forced.
        SetUpForceBuy(&st, 1, kNation);
        gNoEnemyAir = 0;
        st.airDefence = c.countBefore;
        Calls().clear();
        LowestDice();
        RunPurchasePass(&st);
        EXPECT_EQ(st.airDefence, c.countAfter);
        if (c.countAfter > c.countBefore) {
            ASSERT_FALSE(CallsOf(CALL_BUY).empty());
            const BuyCall first = CallsOf(CALL_BUY)[0];
            // The lowest dice make r99 0, so value 29 (template 33) is taken and not value 28
            // (template 30).
            EXPECT_EQ(first.t, 33); // [29] when r99 < 45
            EXPECT_EQ(first.garrison, 1);
        }
    }
}

TEST_F(ForceBuyPass, DrawsOfAnAssaultPassWithOnlyItsAssaultFormationListed) {
    // Every test stops at its first false part: a draw is made only when the parts before it held.
    WritePickList(kNation, ZerosWith({{19, 41}}));
    // dice holds the answers given in order, and ns the limits the pass must ask for in the same
    // order, so an added, missing or moved draw shows up.
    struct Case {
        int infantry;
        std::vector<int32_t> dice;
        std::vector<int> ns;
        std::vector<int> bought;
        int infantryAfter;
    };
    const std::vector<int> ns = {99, 100, 500, 400, 100, 100, 350, 100, 6, 200, 6, 12, 99, 99, 99, 250};
    // The first two cases differ only in their first draw, 34 against 33, on either side of the
    // threshold. In the second only step 10 buys and the infantry count still rises, so the extra
    // purchase of step 3 in the first case adds nothing to that count.
    const Case cases[] = {
        // Step 3 with r99 > 33; the infantry step finds nothing; step 10 buys [19] again.
        {5, {34, 60, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 50, 51, 51, 0}, ns, {41, 41}, 6},
        {5, {33, 60, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 50, 51, 51, 0}, ns, {41}, 6},
        // Fewer than two infantry purchases: step 3 buys whatever r99 says; step 19 draws its r99.
        {1,
         {0, 60, 0, 0, 0, 0, 0, 0, 1, 50, 0, 0, 0, 50, 51, 51, 0},
         {99, 100, 500, 400, 100, 100, 350, 100, 6, 99, 200, 6, 12, 99, 99, 99, 250},
         {41, 41},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.infantry << " infantry, step 3 draws " << c.dice[0]);
        StopDice();
        SetUpForceBuy(&st, 1, kNation);
        gNoEnemyAir = 0;
        st.pass = 1;
        st.infantry = c.infantry;
        Calls().clear();
        // The script is set after the set-up, whose own draws would otherwise use up its first
        // answers.
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        RunPurchasePass(&st);
        // Answers left over would mean that the pass stopped drawing early.
        ExpectDiceUsed();
        EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), c.ns);
        EXPECT_TRUE(DrawnNs(CALL_ROLL_DIE).empty());
        std::vector<int> bought;
        for (const BuyCall& b : CallsOf(CALL_BUY)) {
            bought.push_back(b.t);
            EXPECT_EQ(b.garrison, 0);
            EXPECT_EQ(b.artyApplies, 0);
        }
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(st.infantry, c.infantryAfter);
        EXPECT_EQ(st.second, 0); // the armour step cleared it and found no armour
        EXPECT_EQ(gArtyMode, 0);
    }
}

TEST_F(ForceBuyPass, TheLoopEndsByItsLimits) {
    WritePickList(kNation, ZerosWith({}));
    struct Case {
        int allowed;
        int unitsHeld;  // units of the buying side before the purchase
        int otherUnits; // units of the other side
        int beach;
        int passes;
    };
    // A pass is run before any limit is tested, so even 0 or -50 points give one. With nothing to
    // buy, 10 points last 10 passes, and with plenty the cap is 600. An assault stops at 500 units
    // of its own, or 350 with a beach, each tried with one unit fewer as well; 10 and 990 units
    // together also stop it.
    const Case cases[] = {
        {0, 0, 0, 0, 1},          {-50, 0, 0, 0, 1},        {10, 0, 0, 0, 10},
        {100000, 0, 0, 0, 600},   {100000, 499, 0, 0, 600}, {100000, 500, 0, 0, 1},
        {100000, 349, 0, 1, 600}, {100000, 350, 0, 1, 1},   {100000, 10, 990, 0, 1},
    };
    gScenario.mission[1] = MISSION_ASSAULT;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.allowed << " points, " << c.unitsHeld << " units held, beach " << c.beach);
        // Units are made anew for each case, since the limits count those already in the tables.
        ClearUnitTables();
        for (int i = 0; i < c.unitsHeld; ++i)
            MakeTestUnit(1);
        for (int i = 0; i < c.otherUnits; ++i)
            MakeTestUnit(0);
        gBeach = static_cast<uint8_t>(c.beach);
        gAllowed = c.allowed;
        gSpent = 0;
        StopDice();
        RunPurchase(&st, 1, kNation);
        EXPECT_EQ(st.pass, c.passes);
        // The list is all zeros, so the number of passes depends on the limits alone and not on
        // purchases.
        EXPECT_EQ(CallsOf(CALL_BUY).size(), 0u);
    }
}

} // namespace
} // namespace forcebuy_test
