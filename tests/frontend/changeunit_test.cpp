// The rules of the CHANGE UNIT MENU on a small order of battle: which entries a unit may change
// to in a campaign and in the editor, one unit changed (leader, morale, experience, price), and
// Change All within the campaign points.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "frontend/changeunit.h"
#include "data/unitcost.h"
#include "data/unitcreation.h"
#include "purchasefixture.h"

namespace purchase_test {
namespace {

// The first class of the category that no exclusion list of the menu names.
int ClassOfCategory(int category, std::initializer_list<int> avoid = {}) {
    // Class 0 is left out, and a category without a usable class gives -1, which the asserts in
    // SetUp catch.
    for (int c = 1; c < 256; ++c) {
        // Helicopters must be passed over by class, since their category is the same CAT_ARMOUR as
        // that of tanks.
        if (gClassCategory[c] != category || IsHelicopterClass(c) || IsAircraftClass(c)) continue;
        bool skip = false;
        for (int a :
             {0,   4,   11,  18,  19,  21,  22,  29,  30,  32,  38,  39,  41,  42,  43,  44,  46,  47,  48,
              49,  50,  52,  54,  55,  57,  60,  61,  62,  63,  108, 128, 130, 133, 134, 137, 139, 144, 149,
              155, 156, 176, 177, 181, 187, 188, 193, 194, 204, 210, 214, 215, 223, 229, 243, 245, 253, 254})
            skip = skip || a == c;
        for (int a : avoid)
            skip = skip || a == c;
        if (!skip) return c;
    }
    return -1;
}

// Holds one order of battle entry for each role the menu tells apart, so a set of entry numbers
// shows exactly which rules let a type through. The units and the points live in the global game
// state.
class ChangeUnit : public PurchaseTest {
  protected:
    // These are entry numbers in the order of battle, not unit slots; Make turns an entry into a
    // unit and returns the slot.
    enum : int {
        kHq = 1,
        kTank = 2,
        kOtherTank = 3,
        kSpGun = 4,
        kGun = 5,
        kApc = 6,
        kOffMap = 7,
        kSoft = 8,
        kInf = 9,
        kBeach = 10,
        kOld = 11,
        kHeli = 12,
        kDear = 13
    };
    void SetUp() override {
        PurchaseTest::SetUp();
        gMoney = 100000;
        apc_ = ClassOfCategory(CAT_CARRIER);
        gun_ = ClassOfCategory(CAT_GUN);
        offMap_ = ClassOfCategory(CAT_OFFMAP_SUPPORT);
        soft_ = ClassOfCategory(CAT_SOFT_TRANSPORT);
        // A fatal failure in SetUp keeps the test body from running, so no test works with class
        // -1.
        ASSERT_GT(apc_, 0);
        ASSERT_GT(gun_, 0);
        ASSERT_GT(offMap_, 0);
        ASSERT_GT(soft_, 0);
        Entry(kHq, kHqClass, 30);
        Entry(kTank, kTankClass, 200);
        Entry(kOtherTank, kTankClass, 120);
        Entry(kSpGun, 18, 150);
        Entry(kGun, gun_, 80);
        Entry(kApc, apc_, 60);
        Entry(kOffMap, offMap_, 90);
        Entry(kSoft, soft_, 20);
        Entry(kInf, kInfantryClass, 40);
        // Has the class of an ordinary tank; the weapon given to it below is what sets it apart as
        // a beach-landing type.
        Entry(kBeach, kTankClass, 100);
        oob.Weapon(1, "Landing gun", 10, 30, 20);
        oob.UnitWeapon(kBeach, 0, 1, 10, 0);
        Entry(kOld, kTankClass, 100, 40, 60); // out of service by 1965
        Entry(kHeli, kHelicopterClass, 100);
        // Within the 100000 points set above, so it is offered until a test lowers gMoney.
        Entry(kDear, kTankClass, 5000);
        WriteOob();
        // The candidates and prices are read from the loaded file in gOobFile, so writing it to
        // disk is not enough.
        LoadOobFile(kNation);
        // Made before any other unit: as the side's first unit it counts as the battle group's
        // headquarters, which has a wider choice. Units made later in the tests follow the
        // ordinary rules.
        hq_ = Make(kHq);
    }
    int Make(int entry, int side = 0) {
        const int u = AllocateUnit(side);
        EXPECT_GE(u, 0);
        CreateUnit(u, entry, side, 1);
        // A unit with men keeps its leader and ratings in a change, while one without men is made
        // anew.
        gUnit[u].men = 3;
        return u;
    }
    // Returns a set, so the tests compare which entries are offered and not their order. The list
    // number matters in the editor; the campaign cases leave it at 1 and still get infantry for
    // infantry.
    std::set<int> Candidates(int u, int list = 1) {
        int16_t out[CHANGE_CANDIDATES_MAX];
        const int n = FindChangeCandidates(u, list, out, CHANGE_CANDIDATES_MAX);
        return std::set<int>(out, out + n);
    }
    // The price with nothing added for the unit's own ratings, taken from the file loaded at the
    // moment.
    int Price(int entry) { return ComputeUnitCost(static_cast<int16_t>(EntryCostOf(entry)), 0, 0, 0); }
    static int EntryCostOf(int entry) { return OobWord(gOobFile, OobUnitWordAt(OOB_UNIT_COST, entry)); }
    int apc_ = 0, gun_ = 0, offMap_ = 0, soft_ = 0, hq_ = -1;
};

TEST_F(ChangeUnit, ACampaignUnitChangesWithinItsRole) {
    struct Case {
        int entry;
        std::set<int> expected;
        const char* what;
    } const cases[] = {
        {kTank, {kTank, kOtherTank, kSpGun, kBeach, kHeli, kDear}, "a tank: armoured vehicles only"},
        {kSpGun,
         {kTank, kOtherTank, kSpGun, kGun, kApc, kOffMap, kHeli, kDear},
         "an SP gun: also guns, APCs, off-map"},
        {kApc, {kApc, kSoft}, "a carrier: carriers and soft transports"},
        {kInf, {kInf}, "infantry: infantry"},
        {kHeli, {kHeli, kApc}, "a helicopter: helicopters and APCs"},
    };
    // Explains why kHeli stands among the armoured choices below; if the category changed, the
    // expected sets would have to change too.
    ASSERT_EQ(gClassCategory[kHelicopterClass], CAT_ARMOUR) << "helicopters count as armoured vehicles";
    for (const Case& c : cases) {
        const int u = Make(c.entry);
        EXPECT_EQ(Candidates(u), c.expected) << c.what;
    }
    // The battle group's headquarters may take any type but beach-landing ones and the excluded.
    const std::set<int> hq = Candidates(hq_);
    EXPECT_EQ(hq.count(kBeach), 0u);
    EXPECT_EQ(hq.count(kHq), 0u) << "class 55 is never offered in a campaign";
    EXPECT_EQ(hq.count(kOld), 0u) << "out of service";
    EXPECT_EQ(hq.count(kTank) + hq.count(kInf) + hq.count(kGun), 3u);
    // The points limit the choice.
    gMoney = Price(kOtherTank);
    EXPECT_EQ(Candidates(Make(kTank)), (std::set<int>{kOtherTank, kBeach, kHeli}));
}

TEST_F(ChangeUnit, TheEditorOffersTheChosenListOfTheSidesNation) {
    gInEditor = 1;
    // With no points at all, whatever is offered shows that the price is not looked at.
    gMoney = 0; // free in the editor
    const int tank = Make(kTank);
    const std::set<int> armour = Candidates(tank, 1);
    EXPECT_TRUE(armour.count(kDear)) << "the price does not matter";
    EXPECT_FALSE(armour.count(kOld)) << "the date still does";
    EXPECT_FALSE(armour.count(kInf));
    const std::set<int> infantry = Candidates(tank, 3);
    EXPECT_TRUE(infantry.count(kInf));
    EXPECT_FALSE(infantry.count(kTank));
    EXPECT_TRUE(Candidates(hq_, 3).count(kTank)) << "the first unit may take armour from the infantry list";
    const std::set<int> artillery = Candidates(tank, 2);
    EXPECT_TRUE(artillery.count(kGun));
    EXPECT_TRUE(artillery.count(kOffMap));
    const std::set<int> misc = Candidates(tank, 4);
    EXPECT_TRUE(misc.count(kApc));
    EXPECT_TRUE(misc.count(kSoft));
    EXPECT_FALSE(misc.count(kTank));
    // The flag is a global that outlives this test, so it is put back for the campaign rules.
    gInEditor = 0;
}

TEST_F(ChangeUnit, ChangeOneKeepsLeaderAndMoraleAndChargesThePrice) {
    const int u = Make(kTank);
    gUnit[u].experience = 80;
    gUnit[u].morale = 77;
    // Rank 9 serves as a mark: it shows later whether the unit still has the same leader or was
    // given a new one.
    gLeader[gUnit[u].leader].rank = 9;
    const int leader = gUnit[u].leader;
    gMoney = 1000;
    gSpent = 0;
    ASSERT_TRUE(ChangeUnitType(u, kOtherTank));
    EXPECT_EQ(+gUnit[u].oobEntry, kOtherTank);
    EXPECT_EQ(+gUnit[u].leader, leader);
    EXPECT_EQ(+gLeader[leader].rank, 9) << "the old leader stays";
    EXPECT_EQ(+gUnit[u].morale, 77);
    EXPECT_EQ(+gUnit[u].experience, 76) << "80 x 0.95";
    // The full 120 is charged, leaving 880; the old tank's 200 is not credited.
    EXPECT_EQ(gMoney, 1000 - Price(kOtherTank));
    EXPECT_EQ(gSpent, Price(kOtherTank));
    EXPECT_EQ(+gUnit[u].cost, Price(kOtherTank));

    // Without men the unit is made anew with a new leader and ratings.
    gUnit[u].men = 0;
    ASSERT_TRUE(ChangeUnitType(u, kTank));
    EXPECT_NE(+gLeader[gUnit[u].leader].rank, 9);

    // Too dear for the points: nothing changes.
    gMoney = 10;
    EXPECT_FALSE(ChangeUnitType(u, kOtherTank));
    EXPECT_EQ(+gUnit[u].oobEntry, kTank);
    EXPECT_EQ(gMoney, 10);

    // In the editor: free, and the experience stays.
    gInEditor = 1;
    // Gives the unit men again, so that it is changed and not made anew and its experience can be
    // compared. The 10 points left would not pay for the type in a campaign.
    gUnit[u].men = 4;
    gUnit[u].experience = 80;
    ASSERT_TRUE(ChangeUnitType(u, kOtherTank));
    EXPECT_EQ(+gUnit[u].experience, 80);
    EXPECT_EQ(gMoney, 10);
    gInEditor = 0;
}

TEST_F(ChangeUnit, ChangeAllStopsBeforeThePointsRunOut) {
    std::vector<int> tanks;
    for (int k = 0; k < 3; ++k) {
        tanks.push_back(Make(kTank));
        gUnit[tanks.back()].isCore = 1;
    }
    // Same type as the others but not core, so it must be passed over even if points remained.
    const int notCore = Make(kTank);
    gMoney = 300;
    ASSERT_EQ(Price(kOtherTank), 120) << "the base price at the nation's ratings";
    // The points are checked before each unit: 300 - 120 = 180, 180 - 120 = 60, and 60 does not
    // pay for the third.
    ReplaceAllOfType(tanks[0], kOtherTank, 0);
    EXPECT_EQ(+gUnit[tanks[0]].oobEntry, kOtherTank);
    EXPECT_EQ(+gUnit[tanks[1]].oobEntry, kOtherTank);
    EXPECT_EQ(+gUnit[tanks[2]].oobEntry, kTank) << "60 points left: not enough for a third";
    EXPECT_EQ(+gUnit[notCore].oobEntry, kTank) << "only core units";
    EXPECT_EQ(gMoney, 60);
}

TEST_F(ChangeUnit, BadSlotsAndEntriesChangeNothing) {
    const int u = Make(kTank);
    for (int bad : {-1, 1000, 4000})
        EXPECT_FALSE(ChangeUnitType(bad, kOtherTank)) << bad;
    EXPECT_FALSE(ChangeUnitType(u, -1));
    EXPECT_FALSE(ChangeUnitType(u, 1000));
    EXPECT_EQ(+gUnit[u].oobEntry, kTank);
    int16_t out[4];
    EXPECT_EQ(FindChangeCandidates(-1, 1, out, 4), 0);
    // The array has room for 4, but the limit passed is 2; more than two types qualify, so the
    // limit is what ends the search.
    EXPECT_EQ(FindChangeCandidates(u, 1, out, 2), 2) << "never more than asked";
    ReplaceAllOfType(-5, kOtherTank, 0);
    // The unit and entry are good here, so the side of 7 alone must stop the change.
    ReplaceAllOfType(u, kOtherTank, 7);
    EXPECT_EQ(+gUnit[u].oobEntry, kTank);
}

} // namespace
} // namespace purchase_test
