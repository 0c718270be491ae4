// Which entries a side may buy at the date, the default entry of each class, and the choice of
// the entries a template becomes.
#include <gtest/gtest.h>

#include "rules/purchase/availability.h"
#include "purchasefixture.h"

namespace purchase_test {
namespace {

class Availability : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        oob.Weapon(1, "Landing craft", 10, 0, 0);
        oob.Weapon(2, "Gun", 1, 8, 20);
        Entry(10, kTankClass, 96);
        Entry(11, kTankClass, 46);                // a cheaper variant later in the list
        Entry(12, kFieldGunClass, 80, 70, 80, 3); // listed only, out of its dates
        Entry(13, kFortClass, 20, 50, 120, 3);    // listed only, never listed here
        Entry(14, kFortClass, 60);
        Entry(15, kBoatClass, 10);
        Entry(16, kInfantryClass, 30);
        Entry(17, kTruckClass, 20);
    }
    // The unit entries of the pending list, in order, up to the last one written.
    static std::vector<int> PendingUnits() {
        int last = -1;
        for (int i = 0; i < PENDING_BUY_ENTRIES; ++i)
            if (gPendingBuy[i].unitEntry != 0 || gPendingBuy[i].group != 0 || gPendingBuy[i].templ != 0)
                last = i;
        std::vector<int> out;
        for (int i = 0; i <= last; ++i)
            out.push_back(gPendingBuy[i].unitEntry);
        return out;
    }
    static std::vector<int> PendingGroups() {
        std::vector<int> out;
        for (size_t i = 0; i < PendingUnits().size(); ++i)
            out.push_back(gPendingBuy[i].group);
        return out;
    }
};

TEST_F(Availability, EntriesOfTheNationAtTheDate) {
    Entry(20, kTankClass, 50, 65, 120);   // first year this year ...
    oob.Set(OOB_UNIT_START_MONTH, 20, 7); // ... from July
    Entry(21, kTankClass, 50, 50, 65);
    oob.Set(OOB_UNIT_END_MONTH, 21, 5); // out of service in May
    Entry(22, kTankClass, 50, 66, 120);
    Entry(23, kTankClass, 50, 50, 64);
    Entry(24, kTankClass, 50, 50, 120, 0, kOtherNation);
    Entry(25, kTankClass, 1000);
    Entry(26, kTankClass, 50, 50, 120, 0, 200); // a damaged nation code
    Entry(27, kTankClass, 50, 65, 65);          // June is inside its one year
    WriteOob();
    BuildAvailabilityTables(0);
    for (int e : {10, 11, 14, 27})
        EXPECT_EQ(+gEntryAvailable[e], 1) << e;
    for (int e : {0, 20, 21, 22, 23, 24, 25, 26, 12})
        EXPECT_EQ(+gEntryAvailable[e], 0) << e;
    EXPECT_EQ(+gEntryAvailable[13], 1) << "listed-only entries are still available";
}

TEST_F(Availability, LandingCraftAndOffMapArtilleryByBeachAndMission) {
    Entry(30, kTruckClass, 40);
    oob.UnitWeapon(30, 0, 1, 0, 0); // a landing craft
    Entry(31, kOffMapGunClass, 100);
    oob.UnitWeapon(31, 0, 2, 20, 0);
    Entry(32, kTruckClass, 40);
    oob.UnitWeapon(32, 0, 250, 0, 0);             // weapon numbers 250..255 are empty slots
    PutOobByte(oob.f(), OOB_WPN_CLASS + 250, 10); // what lies past the weapon table is never read
    WriteOob();
    struct Case {
        int beach, mission, landingCraft, offMap;
    } cases[] = {
        {0, MISSION_ADVANCE, 0, 1}, {1, MISSION_ADVANCE, 1, 0}, {1, MISSION_ASSAULT, 1, 0},
        {1, MISSION_DEFEND, 0, 1},  {1, MISSION_DELAY, 0, 1},
    };
    for (const Case& c : cases) {
        gBeach = static_cast<uint8_t>(c.beach);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        BuildAvailabilityTables(0);
        EXPECT_EQ(+gEntryAvailable[30], c.landingCraft) << "beach " << c.beach << " mission " << c.mission;
        EXPECT_EQ(+gEntryAvailable[31], c.offMap) << "beach " << c.beach << " mission " << c.mission;
        EXPECT_EQ(+gEntryAvailable[32], 1);
    }
}

TEST_F(Availability, TheDefaultOfAClassIsItsLightestEntry) {
    Entry(40, kInfantryClass, 10, 50, 120, 1); // rarely chosen: weight 90
    Entry(41, kInfantryClass, 50, 50, 120, 2); // often chosen: 50 x 0.6 truncates to 29
    Entry(42, kInfantryClass, 29);             // weight 29 too, and later: it wins
    Template(50, "Rifle platoon", 0, {16});
    Template(51, "Rifle company", 2, {1050});
    WriteOob();
    BuildAvailabilityTables(0);
    EXPECT_EQ(gClassDefaultEntry[kTankClass], 11);
    EXPECT_EQ(gClassDefaultEntry[kInfantryClass], 42);
    EXPECT_EQ(gClassDefaultEntry[kFieldGunClass], 0);
    EXPECT_EQ(GetTemplateDefaultEntry(50), 42);
    EXPECT_EQ(GetTemplateDefaultEntry(51), 42) << "through the sub-formation's first member";
    EXPECT_EQ(GetTemplateDefaultEntry(0), 0);
    EXPECT_EQ(GetTemplateDefaultEntry(5000), 0);
}

TEST_F(Availability, EachCandidateDrawsAgainstTheHeldChoiceInEntryOrder) {
    Template(60, "Tank platoon", 0, {10, 10, 11});
    WriteOob();
    // Entry 10 is listed: held at once with weight (96 + 4) / 4. Entry 11 then draws a from the
    // held weight (96 + 4) / 3 = 33 and b from its own 46 + 4 = 50; a below b keeps entry 10.
    Dice({5, 10});
    ChooseFormationUnits(60, 0);
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW_LONG), (std::vector<int>{33, 50}));
    EXPECT_EQ(PendingUnits(), (std::vector<int>{10, 10, 10})) << "one entry for the class";
    Dice({10, 5});
    const int16_t price = ChooseFormationUnits(60, 0);
    ExpectDiceUsed();
    EXPECT_EQ(PendingUnits(), (std::vector<int>{11, 11, 11}));
    EXPECT_EQ(price, 3 * 46);
    EXPECT_EQ(PendingGroups(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(gPendingBuy[0].templ, 60);
}

TEST_F(Availability, ListedOnlyEntriesAndAssaultBoats) {
    Template(61, "Guns", 0, {12, 14, 15});
    WriteOob();
    Dice({});
    ChooseFormationUnits(61, 0);
    EXPECT_EQ(RandomCallCount(), 0);
    EXPECT_EQ(PendingUnits(), (std::vector<int>{12, 14, 0}))
        << "the listed code-3 gun out of its dates, never the unlisted code-3 entry 13, no boat";
}

TEST_F(Availability, SubFormationsExpandBySizeCode) {
    Template(70, "Fort platoon", 0, {14});
    Template(71, "Rifle section", 1, {16});
    Template(72, "Truck company", 2, {17});
    Template(73, "Company", 2, {1070, 1071, 1072, 12});
    Template(74, "Battle group", 3, {1070, 1071, 12});
    Template(75, "Platoon", 0, {1070, 16});
    Template(76, "Beach force", 4, {1072});
    Template(77, "Air support", 5, {16, 17});
    Template(78, "Old company", 2, {1079, 16});
    Template(79, "Old platoon", 0, {17}, 0, 0, 50, 60); // out of its dates
    WriteOob();
    struct Case {
        int t;
        std::vector<int> units, groups, templs;
    } cases[] = {
        {73, {14, 16, 12}, {1, 2, 2}, {70, 71, 73}}, // a trailing own member joins the last group
        {74, {14, 12}, {1, 1}, {70, 74}},            // a battle group takes platoons only
        {75, {16}, {0}, {75}},                       // a platoon's sub-formation adds nothing
        {76, {17}, {1}, {72}},                       // a beach force takes any
        {77, {16}, {0}, {77}},                       // air support buys member 0 only
        {78, {16}, {0}, {78}},                       // a sub-formation out of its dates adds nothing
    };
    for (const Case& c : cases) {
        ChooseFormationUnits(c.t, 0);
        EXPECT_EQ(PendingUnits(), c.units) << "template " << c.t;
        EXPECT_EQ(PendingGroups(), c.groups) << "template " << c.t;
        for (size_t i = 0; i < c.templs.size() && i < c.units.size(); ++i)
            EXPECT_EQ(gPendingBuy[i].templ, c.templs[i]) << "template " << c.t << " entry " << i;
    }
}

TEST_F(Availability, DatesDamagedWordsAndTheSixtyEntryLimit) {
    Template(80, "Later", 0, {16}, 0, 0, 70, 80);
    Template(81, "From July", 0, {16}, 0, 0, 65, 80);
    oob.Set(OOB_TPL_START_MONTH, 81, 7);
    Template(82, "Damaged", 0, {1000, 2000, -7, 16});
    Template(83, "Ten by ten", 4, {1084, 1084, 1084, 1084, 1084, 1084, 1084, 1084, 1084, 1084});
    Template(84, "Ten", 0, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16});
    WriteOob();
    for (int t : {80, 81, 0, 1000, -3}) {
        gPendingBuy[5].unitEntry = 99;
        EXPECT_EQ(ChooseFormationUnits(t, 0), 0) << t;
        EXPECT_TRUE(PendingUnits().empty()) << t;
    }
    ChooseFormationUnits(82, 0);
    EXPECT_EQ(PendingUnits(), std::vector<int>{16});
    EXPECT_EQ(ChooseFormationUnits(83, 0), 60 * 30);
    EXPECT_EQ(PendingUnits().size(), 60u);
    EXPECT_EQ(gPendingBuy[59].group, 6);
    EXPECT_EQ(ChooseFormationUnits(82, 1), 0) << "side 1's nation has no file";
    WriteOob(kNation, OOB_FILE_SIZE + 1);
    EXPECT_EQ(ChooseFormationUnits(82, 0), 0);
    EXPECT_TRUE(PendingUnits().empty());
    EXPECT_NE(std::string(LastOobLoadError()).find("damaged"), std::string::npos);
}

TEST_F(Availability, PricesAtTheRatingsAndTheArtillerySupportDiscount) {
    Entry(90, kOffMapGunClass, 100);
    Template(91, "Battery", 0, {90, 90}, 10, 0);
    WriteOob();
    EXPECT_EQ(ChooseFormationUnits(91, 0), 2 * 103) << "experience 80 with the template's +10";
    gArtyModeApplies = 1;
    gArtyMode = 1;
    EXPECT_EQ(ChooseFormationUnits(91, 0), 2 * 77) << "direct support: 75 %, truncated";
    gArtyMode = 2;
    EXPECT_EQ(ChooseFormationUnits(91, 0), 2 * 51);
    gArtyModeApplies = 0;
    EXPECT_EQ(PurchasePrice(100, 0, 0, 0), 100);
    EXPECT_EQ(PricePendingBuys(0, 0, 0), 200);
}

} // namespace
} // namespace purchase_test
