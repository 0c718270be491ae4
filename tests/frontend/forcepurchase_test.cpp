// The rules behind the force purchase screens: which templates the lists hold and in what order,
// the deletion of a formation with its refunds, the unit-list page fix, the points of a campaign
// battle and the computer's share of them.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/forcebuy.h"
#include "data/battlestate.h"
#include "rules/purchase/firstformation.h"
#include "data/formations.h"
#include "rules/purchase/availability.h"
#include "rules/purchase/buyformation.h"
#include "frontend/formationlist.h"
#include "frontend/purchasescreen.h"
#include "frontend/unitlistpanel.h"
#include "data/orderstate.h"
#include "purchasefixture.h"
#include "settings/config.h"
#include "ui/screen.h"

namespace purchase_test {
namespace {

// Each test adds its templates to the nine entries set up here, writes the order of battle with
// WriteOob and then asks Listed for the template numbers of one list. Globals such as the mission,
// the sorties or gArtyMode may change between two calls without a new WriteOob, because Listed
// rebuilds the tables each time.
class FormationListTest : public PurchaseTest {
  protected:
    // The numbers in a template's braces refer to these entries: {2, 2} is two units of entry 2. A
    // change of an entry's class here moves templates between lists in several tests.
    void SetUp() override {
        PurchaseTest::SetUp();
        Entry(1, kHqClass, 50);
        Entry(2, kTankClass, 100);
        Entry(3, kInfantryClass, 30);
        Entry(4, kFighterClass, 300);
        Entry(5, kHelicopterClass, 250);
        Entry(6, kOffMapGunClass, 100);
        Entry(7, kFieldGunClass, 80);
        Entry(8, kFortClass, 20);
        Entry(9, kTruckClass, 15);
    }
    // The file of the side's nation is read back first, then the availability tables, the template
    // facts and last the list, so a test must have called WriteOob before. Both records are static
    // and shared by every call; the vector copies the first out.count numbers, so an earlier
    // result survives the next call.
    std::vector<int> Listed(int list, int side = 0) {
        LoadOobFile(gScenario.nation[side]);
        BuildAvailabilityTables(side);
        static TemplateFactsRec facts;
        PrecomputeTemplateFacts(facts);
        static FormationListRec out;
        BuildFormationList(side, list, facts, out);
        return std::vector<int>(out.templ, out.templ + out.count);
    }
};

// LastFormationPage gives a page index counted from 0. With 25 rows to a page, 26 templates end on
// page 1, whose first row is 25, and 51 end on page 2. An empty list still has page 0, not -1.
TEST_F(FormationListTest, TwentyFiveTemplatesMakeOnePageAndTwentySixTwoWithOneRowOnTheSecond) {
    for (int t = 1; t <= 26; ++t)
        Template(t, "Tanks", 0, {2, 2});
    WriteOob();
    EXPECT_EQ(Listed(OOB_LIST_ARMOUR).size(), 26u);
    EXPECT_EQ(LastFormationPage(26), 1);
    EXPECT_EQ(26 - LastFormationPage(26) * FORMATION_PAGE_ROWS, 1) << "one row on the second page";
    EXPECT_EQ(LastFormationPage(25), 0);
    EXPECT_EQ(LastFormationPage(0), 0);
    EXPECT_EQ(LastFormationPage(51), 2);
}

TEST_F(FormationListTest, TemplatesFollowTheClassOrderAndWithinAClassTheirNumbers) {
    // Class 44 (aircraft) comes before 13 (tanks) in the listing order; listed in MISC only when
    // forced there.
    Template(3, "Tanks B", 0, {2});
    Template(4, "Tanks A", 0, {2});
    Template(5, "Infantry", 0, {3});
    Template(6, "Guns", 0, {7});
    Template(7, "Trucks", 0, {9});
    Template(8, "Forced armour", 0, {3});
    // The forced list changes where the template appears, not its rank. Template 8 holds infantry,
    // so it leaves the INFANTRY list and stands in ARMOUR behind both tank templates, although the
    // sorting still goes by its infantry class.
    oob.Set(OOB_TPL_LIST, 8, OOB_LIST_ARMOUR);
    // Infantry together with a truck is listed as infantry, so this template appears once, in
    // INFANTRY, and is missing from MISC.
    Template(9, "Barges", 0, {3, 9});
    WriteOob();
    EXPECT_EQ(Listed(OOB_LIST_ARMOUR), (std::vector<int>{3, 4, 8})) << "tanks (13) come before infantry (1)";
    EXPECT_EQ(Listed(OOB_LIST_INFANTRY), (std::vector<int>{5, 9}));
    EXPECT_EQ(Listed(OOB_LIST_ARTILLERY), (std::vector<int>{6}));
    EXPECT_EQ(Listed(OOB_LIST_MISC), (std::vector<int>{7}));
}

TEST_F(FormationListTest, WithoutSortiesNoAirFormationsButHelicoptersInAStartingCorePurchase) {
    Template(2, "Fighters", 0, {4});
    // Both air templates are forced into ARMOUR so that one call of Listed shows the fate of
    // fighters and helicopters together.
    oob.Set(OOB_TPL_LIST, 2, OOB_LIST_ARMOUR);
    Template(3, "Helicopters", 0, {5});
    oob.Set(OOB_TPL_LIST, 3, OOB_LIST_ARMOUR);
    WriteOob();
    gAirControl[0] = 2;
    EXPECT_EQ(Listed(OOB_LIST_ARMOUR), (std::vector<int>{2, 3}));
    gAirControl[0] = 0;
    EXPECT_TRUE(Listed(OOB_LIST_ARMOUR).empty()) << "no sorties left: no air formation";
    // The exception for helicopters is tried with three things together: a campaign, no earlier
    // battle in results[3] and gCoreStartPurchase. Sorties are still 0 here, so the fighters stay
    // out. Setting results[3] alone to 1 closes the exception again.
    gCamp = 1;
    gScenario.results[3] = 0;
    gCoreStartPurchase = 1;
    EXPECT_EQ(Listed(OOB_LIST_ARMOUR), (std::vector<int>{3})) << "a starting core force may take helicopters";
    gScenario.results[3] = 1;
    EXPECT_TRUE(Listed(OOB_LIST_ARMOUR).empty()) << "after a battle it is no starting purchase";
    gCamp = 0;
    gCoreStartPurchase = 0;
}

TEST_F(FormationListTest, DirectSupportListsAllSupportTemplatesAtThreeQuartersOfTheirCost) {
    Template(2, "Off-map battery", 0, {6, 6});
    Template(3, "Field guns", 0, {7, 7});
    Template(4, "Mixed", 0, {6, 7});
    WriteOob();
    // Template 4 begins with an off-map gun and ranks with class 155, behind template 2 by its
    // higher number. Field guns come first although their number lies between the two.
    EXPECT_EQ(Listed(OOB_LIST_ARTILLERY), (std::vector<int>{3, 2, 4}))
        << "field guns (9) before off-map (155)";
    EXPECT_EQ(gArtyModeApplies, 0);
    // The full price has to be taken while gArtyMode is still 0, since the same call answers with
    // the reduced price later.
    const int full = ChooseFormationUnits(2, 0);
    gArtyMode = 1;
    // With the mode on, a template must consist of off-map guns throughout. Template 4 drops out
    // because one of its two units is a field gun.
    EXPECT_EQ(Listed(OOB_LIST_ARTILLERY), (std::vector<int>{2}));
    EXPECT_EQ(gArtyModeApplies, 1);
    // The list built just before has set gArtyModeApplies to 1. The product is formed before the
    // division, so the expected price is rounded down once only.
    EXPECT_EQ(ChooseFormationUnits(2, 0), full * 3 / 4);
    // Building another list clears gArtyModeApplies even though gArtyMode itself is still 1, so
    // the flag describes the list built last.
    Listed(OOB_LIST_ARMOUR);
    EXPECT_EQ(gArtyModeApplies, 0) << "only ARTILLERY and MISC take the mode";
    gArtyMode = 0;
}

// Each template but number 4 fails one condition at first: 2 and 3 by their years for a battle in
// 1965, 5 by the mission, 6 by the missing beach, 7 by its air size, 8 by its nation and 9 because
// it has no units. The later calls lift the mission and beach conditions.
TEST_F(FormationListTest, DateMissionBeachAndSizeDecideWhatIsListed) {
    Template(2, "Old tanks", 0, {2}, 0, 0, 50, 60);
    Template(3, "New tanks", 0, {2}, 0, 0, 70, 99);
    Template(4, "Tanks", 0, {2});
    Template(5, "Mines", 0, {8});
    Template(6, "Beach tanks", OOB_SIZE_BEACH, {2});
    Template(7, "Air support", OOB_SIZE_AIR, {4});
    PutTemplate(oob, 8, "Other nation", 0, {2}, 0, 0, 50, 120, kOtherNation);
    Template(9, "Empty", 0, {});
    WriteOob();
    EXPECT_EQ(Listed(OOB_LIST_ARMOUR), (std::vector<int>{4}));
    EXPECT_TRUE(Listed(OOB_LIST_MISC).empty()) << "fortifications only for a defender";
    gScenario.mission[0] = MISSION_DEFEND;
    EXPECT_EQ(Listed(OOB_LIST_MISC), (std::vector<int>{5}));
    gScenario.mission[0] = MISSION_ASSAULT;
    gBeach = 1;
    EXPECT_EQ(Listed(OOB_LIST_ARMOUR), (std::vector<int>{4, 6}));
    gBeach = 0;
}

// These tests buy formations for side 0, delete one through any of its units and compare the
// units, the spent points and the links that remain. DeleteLastFormation takes a unit index, not a
// formation number, and looks the formation up from the unit.
class DeletionTest : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        Entry(1, kHqClass, 50);
        Entry(2, kTankClass, 100);
        Entry(3, kInfantryClass, 30);
        Entry(4, kFighterClass, 300);
        Template(1, "Force HQ", 0, {1});
        Template(2, "Tanks", 0, {2, 2});
        // A number above 1000 names a subordinate template: 1004 is template 4. The company
        // therefore brings its own unit of entry 1 and two platoons of two rifles each, five units
        // in all.
        Template(3, "Company", 2, {1, 1004, 1004});
        Template(4, "Rifles", 0, {3, 3});
        Template(5, "Fighters", 0, {4});
        WriteOob();
        // This leaves one unit, so SideUnits(0)[0] is the headquarters in every test and bought
        // units start at index 1.
        BuyFirstFormation(0);
    }
    // The units are chosen before the purchase, which is told only the side and the template. The
    // price returned by the first call is not needed here.
    void Buy(int t) {
        ChooseFormationUnits(t, 0);
        BuyFormation(0, t);
    }
    static int FormationOf(int u) { return gUnit[u].formation; }
};

TEST_F(DeletionTest, DeletingAFormationRefundsEveryUnitsPrice) {
    const int32_t before = gSpent;
    Buy(2);
    const std::vector<int> units = SideUnits(0);
    ASSERT_EQ(units.size(), 3u);
    // The formation number is read while the unit still exists, because the record is checked
    // after the deletion has freed its units.
    const int f = FormationOf(units[1]);
    EXPECT_GT(gSpent, before);
    DeleteLastFormation(units[2]);
    EXPECT_EQ(gSpent, before);
    EXPECT_EQ(SideUnits(0).size(), 1u);
    EXPECT_EQ(gForm[f].inUse, 0);
    gSpent = 10; // the refund stops at 0
    Buy(2);
    // The purchase has raised gSpent, so it is set again. The refund for two tanks is larger than
    // the 10 points booked, and without the floor the sum would turn negative.
    gSpent = 10;
    DeleteLastFormation(SideUnits(0)[1]);
    EXPECT_EQ(gSpent, 0);
}

// The refusals cover the headquarters, an index below 0, one at 1000, and 999, which belongs to no
// unit of this force. The unit list and gSpent are both compared, so a refund without a deletion
// would show as well.
TEST_F(DeletionTest, TheHeadquartersFormationZeroAndBadIndicesDeleteNothing) {
    Buy(2);
    const std::vector<int> units = SideUnits(0);
    const int32_t spent = gSpent;
    DeleteLastFormation(units[0]);
    DeleteLastFormation(-1);
    DeleteLastFormation(1000);
    DeleteLastFormation(999);
    EXPECT_EQ(SideUnits(0), units);
    EXPECT_EQ(gSpent, spent);
    // A unit whose formation number lies outside the table.
    gUnit[units[2]].formation = 900;
    DeleteLastFormation(units[2]);
    EXPECT_EQ(SideUnits(0), units);
    gUnit[units[2]].formation = 0;
    DeleteLastFormation(units[2]);
    EXPECT_EQ(SideUnits(0), units) << "formation 0 is never deleted";
}

// Buying takes one sortie, 2 to 1, and the deletion returns it, 1 to 2. Without the return, a
// player who changed his mind would lose the sortie for good.
TEST_F(DeletionTest, AnAirFormationGivesItsSortieBack) {
    gAirControl[0] = 2;
    Buy(5);
    EXPECT_EQ(gAirControl[0], 1);
    DeleteLastFormation(SideUnits(0)[1]);
    EXPECT_EQ(gAirControl[0], 2);
}

// higherHq holds the index of a unit, not of a formation. Once the company's unit is deleted, a
// platoon still pointing at it would refer to a freed slot, so the link passes to the company's
// own superior, units[0].
TEST_F(DeletionTest, PlatoonsOfADeletedCompanyJoinTheCompanysHigherHeadquarters) {
    Buy(3);
    const std::vector<int> units = SideUnits(0);
    ASSERT_EQ(units.size(), 6u);
    const int company = FormationOf(units[1]);
    const int platoon = FormationOf(units[2]);
    // If both units shared one formation, the later checks on company and platoon would contradict
    // each other, so the test stops here.
    ASSERT_NE(company, platoon);
    EXPECT_EQ(gForm[platoon].higherHq, units[1]);
    EXPECT_EQ(gForm[company].higherHq, units[0]);
    DeleteLastFormation(units[1]);
    EXPECT_EQ(gForm[company].inUse, 0);
    EXPECT_EQ(gForm[platoon].inUse, 1) << "only the company's own formation goes";
    EXPECT_EQ(gForm[platoon].higherHq, units[0]);
}

TEST_F(DeletionTest, AnAuxiliaryFormationStays) {
    gInEditor = 0;
    Buy(2);
    const std::vector<int> units = SideUnits(0);
    // One marked unit is enough to hold the whole formation: its second tank carries no mark and
    // stays too.
    gUnit[units[1]].auxMark = 1;
    const uint8_t display = gDisplayOn;
    gDisplayOn = 0; // the refusal's notice does not wait
    DeleteLastFormation(units[1]);
    gDisplayOn = display;
    EXPECT_EQ(SideUnits(0), units);
}

TEST_F(DeletionTest, AnExistingCoreFormationIsRefusedAfterABattleOutsideTheRefit) {
    Buy(2);
    const std::vector<int> units = SideUnits(0);
    // The core mark is on units[1] while the deletion is asked for through units[2]. One core unit
    // therefore protects every unit of its formation, whichever of them the player points at.
    gUnit[units[1]].isCore = 1;
    gScenario.results[3] = 1;
    gCoreRefitOpen = 0;
    const uint8_t display = gDisplayOn;
    gDisplayOn = 0;
    DeleteLastFormation(units[2]);
    gDisplayOn = display;
    EXPECT_EQ(SideUnits(0), units);
    gScenario.results[3] = 0;
}

// The arguments are the page's first unit a, its last unit b and a unit of the formation to be
// deleted. The answer is the unit that starts the new page, or -1 for going back a page. It is
// worked out while the formation still exists, as its members have to be skipped.
TEST_F(DeletionTest, ThePageStartMovesPastTheDeletedFormation) {
    Buy(2);
    Buy(4);
    Buy(2);
    const std::vector<int> u = SideUnits(0); // hq, tanks a b, rifles c d, tanks e f
    ASSERT_EQ(u.size(), 7u);
    EXPECT_EQ(AdjustUnitListPage(u[1], u[2], u[1]), -1) << "the page showed only the deleted formation";
    EXPECT_EQ(AdjustUnitListPage(u[0], u[6], u[3]), u[0]) << "a page from another formation stays";
    EXPECT_EQ(AdjustUnitListPage(u[1], u[6], u[1]), u[3]) << "the first unit after the formation";
    // a is the second tank of its formation, one place in. The first unit behind the formation is
    // u[3], and one step more gives u[4].
    EXPECT_EQ(AdjustUnitListPage(u[2], u[6], u[1]), u[4]) << "stepped on once for a's place in its formation";
    EXPECT_EQ(AdjustUnitListPage(u[5], u[3], u[5]), -1) << "a after b: back one page";
    EXPECT_EQ(AdjustUnitListPage(-1, u[3], u[5]), -1);
}

// The points of a campaign battle.
class CampaignPointsTest : public PurchaseTest {
  protected:
    // The starting point is an assault by side 0 on a defender at difficulty 0, with no river,
    // beach, special battle or user campaign value. Each test changes a few of these, so a new
    // adjustment in the rules needs its neutral value here.
    void SetUp() override {
        PurchaseTest::SetUp();
        gCampNum = 1;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        gScenario.difficulty = 0;
        gSpecialBattle = 0;
        gBeach = gWideRiver = 0;
        gPref[PREF_POINT1] = 0;
        gAIAdjustPercent = 0;
        gUserCamp = UserCampRec{};
    }
    // These globals outlive the test and would change the points, prices or lists of later ones,
    // so they go back before the base class cleans up.
    void TearDown() override {
        gCampNum = 0;
        gCamp = 0;
        gAIAdjustPercent = 0;
        gPref[PREF_POINT1] = 0;
        PurchaseTest::TearDown();
    }
    static void SetNodePoints(int node, int32_t points) { gUserCamp.supportPoints[node] = points; }
    // Side 0's points for a force of the value, the two draws answering r1000 and r150.
    int32_t Points(int32_t value, int r1000, int r150) {
        Dice({r1000, r150});
        return CampaignSupportPoints(value);
    }
};

TEST_F(CampaignPointsTest, AnAssaultOnADefenderTakesTheMissionShareAndTheAssaultBonus) {
    // 12000 / 10 = 1200; x 278 / 100 = 3336; + 3000 + R(1000) + R(150).
    EXPECT_EQ(Points(12000, 0, 0), 3336 + 3000);
    // The draws 999 and 149 give the highest result for this force, 7484, against 6336 with both
    // draws at 0.
    EXPECT_EQ(Points(12000, 999, 149), 3336 + 3000 + 999 + 149);
    EXPECT_EQ(Points(12000, 400, 20), 3336 + 3000 + 400 + 20);
}

TEST_F(CampaignPointsTest, VictoriesSpecialBattlesFloorsDifficultyAndMapsAdjustThePoints) {
    gScenario.mission[0] = MISSION_ADVANCE;
    // 1000 / 10 = 100 -> 200; + 2 x 3 + 1 = 207; x 200 / 100 = 414; the defender's floor 1500.
    gScenario.results[12] = 3;
    gScenario.results[10] = 1;
    Dice({7});
    // The draw is added after the floor is applied: 414 is raised to 1500 and 7 comes on top. In
    // the other order the result would be 1500.
    EXPECT_EQ(CampaignSupportPoints(1000), 1500 + 7);
    gScenario.results[12] = gScenario.results[10] = 0;
    // A wide river adds 1500 to an attacker; difficulty -3 raises the floor to 2500 and adds 300.
    gWideRiver = 1;
    gScenario.difficulty = -3;
    Dice({0});
    // 30000 / 10 = 3000, doubled to 6000, and with 1500 and 300 it makes 7800. That is above the
    // raised floor of 2500, so the floor does not show.
    EXPECT_EQ(CampaignSupportPoints(30000), 3000 * 2 + 1500 + 300);
    gWideRiver = 0;
    gScenario.difficulty = 0;
    gSpecialBattle = 1;
    Dice({0});
    EXPECT_EQ(CampaignSupportPoints(40000), 2000 * 2) << "half of 4000 before the share";
    gSpecialBattle = 0;
    // A meeting engagement takes no share and has no defender's floor; an attacker's floor is F / 2.
    gScenario.mission[1] = MISSION_ADVANCE;
    Dice({0});
    // 5000 / 10 = 500 stays without a share. F is 1500 at difficulty 0, and half of it, 750, is
    // the higher figure.
    EXPECT_EQ(CampaignSupportPoints(5000), 750);
}

TEST_F(CampaignPointsTest, ADefenderOrDelayerWithALargeForceGetsNothing) {
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_ASSAULT;
    Dice({0});
    EXPECT_EQ(CampaignSupportPoints(26001), 0);
    Dice({0});
    // The force alone is under the limit, but 2590 x 36 / 100 = 932 points would bring it to
    // 26832.
    EXPECT_EQ(CampaignSupportPoints(25900), 0) << "force and points above 26000";
    Dice({0});
    EXPECT_EQ(CampaignSupportPoints(10000), 500) << "1000 x 36 / 100 = 360, at least F / 3";
    gScenario.mission[0] = MISSION_DELAY;
    Dice({0});
    EXPECT_EQ(CampaignSupportPoints(32501), 0);
    Dice({0});
    EXPECT_EQ(CampaignSupportPoints(30000), 3000 * 50 / 100);
}

TEST_F(CampaignPointsTest, AUserCampaignBattleCapsWithAPositiveValueAndSetsWithANegativeOne) {
    gCampNum = 3;
    // results[2] names the node of the user campaign whose supportPoints entry is looked up, here
    // node 4.
    gScenario.results[2] = 4;
    SetNodePoints(4, 1000);
    EXPECT_EQ(Points(12000, 0, 0), 1000);
    SetNodePoints(4, 9000);
    EXPECT_EQ(Points(12000, 0, 0), 6336) << "a cap above the game's figure changes nothing";
    SetNodePoints(4, -9000);
    EXPECT_EQ(Points(12000, 0, 0), 9000);
    SetNodePoints(4, -900000);
    EXPECT_EQ(Points(12000, 0, 0), 65000) << "bounded as the editor stores it";
    gScenario.results[2] = 999;
    // The -900000 of node 4 is still stored, so the plain 6336 shows that an index out of range
    // reads no entry at all.
    EXPECT_EQ(Points(12000, 0, 0), 6336) << "a node outside the campaign gives no value";
    gScenario.results[2] = -1;
    EXPECT_EQ(Points(12000, 0, 0), 6336);
}

// The enemy is measured by the full value of side 0's units, without the division by 10: 3600 +
// 150 = 3750 for a defender and 27800 + 200 = 28000 for a beach assault. Two advancing sides are
// matched evenly, and a force worth 10 still meets 150 points.
TEST_F(CampaignPointsTest, TheEnemysPointsFollowSide0sForceAndItsMission) {
    const int u = MakeTestUnit(0);
    gUnit[u].cost = 10000;
    EXPECT_EQ(CampaignEnemyPoints(), 10000 * 36 / 100 + 100 + 50);
    gScenario.mission[1] = MISSION_ASSAULT;
    gBeach = 1;
    EXPECT_EQ(CampaignEnemyPoints(), 10000 * 278 / 100 + 100 + 100);
    gBeach = 0;
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
    EXPECT_EQ(CampaignEnemyPoints(), 10000);
    gUnit[u].cost = 10;
    EXPECT_EQ(CampaignEnemyPoints(), 150);
}

// 10000 x 150 / 100 = 15000, while 50000 would become 75000 and is cut to 65000. BuyComputerForce
// writes the raised figure back into gAllowed, so the test sets it afresh; a second call on the
// same value would raise it twice. A percentage of 0 means no adjustment, not zero points.
TEST_F(CampaignPointsTest, TheComputersBonusPercentRaisesItsPointsUpTo65000) {
    gComputerSide = 1;
    gAIAdjustPercent = 150;
    gAllowed = 10000;
    gSpent = 0;
    ResetForceBuyServices();
    BuyComputerForce(1);
    EXPECT_EQ(gAllowed, 15000);
    EXPECT_EQ(gOrdersSide, 1);
    gAllowed = 50000;
    BuyComputerForce(1);
    EXPECT_EQ(gAllowed, 65000);
    gComputerSide = 0;
    gAllowed = 10000;
    BuyComputerForce(1);
    EXPECT_EQ(gAllowed, 10000) << "a human side gets no bonus";
    gComputerSide = 3;
    gAIAdjustPercent = 0;
    BuyComputerForce(1);
    EXPECT_EQ(gAllowed, 10000);
}

} // namespace
} // namespace purchase_test
