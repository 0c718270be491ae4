// Buying formations: formations per group, payment and limits, the ranks of the command
// structure, links to the headquarters, air sorties; and the side's first formation.
#include <gtest/gtest.h>

#include "rules/purchase/firstformation.h"
#include "rules/purchase/availability.h"
#include "rules/purchase/buyformation.h"
#include "purchasefixture.h"

namespace purchase_test {
namespace {

// LowestDice installs this hook so that a draw past the end of the empty script is swallowed here
// and the test runs on.
void IgnoreScriptFault(const char*) {}

// Writes a small order of battle whose round prices make the expected costs easy to work out, then
// buys from it through Buy. The global game state carries the result, so the tests read gUnit,
// gForm, gLeader and gSpent directly.
class BuyFormationTest : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // The last argument packs two values: 9 means chance 0 and digit 9, while the 95 of entry
        // 7 below means a radio chance of 90 and digit 5.
        Entry(2, kTankClass, 100, 50, 120, 9); // radio chance 0, selection digit 9
        PutOobByte(oob.f(), OobUnitArmourAt(2, 1), 40);
        Entry(5, kFighterClass, 300);
        Entry(6, kHelicopterClass, 250);
        Entry(7, kHqClass, 50, 50, 120, 95);
        Entry(8, kTruckClass, 20);
        Entry(9, kOffMapGunClass, 100);
        Template(1, "Force HQ", 0, {7});
        // The two tens after the members raise experience and morale to 80, which lifts the price
        // of a 100 point tank to 106.
        Template(2, "Tank platoon", 0, {2, 2, 2}, 10, 10);
        // A member from 1000 up names another template: 1002 is template 2. This company is
        // therefore one headquarters and two platoons of three tanks, 7 units in three formations.
        Template(3, "Tank company", 2, {7, 1002, 1002});
        Template(4, "Battle group", 3, {7, 1002});
        // The 5 before the members marks air support, of which a purchase takes member 0 alone;
        // template 6 lists the same aircraft without the mark and gets both.
        Template(5, "Air strike", 5, {5, 5});
        Template(6, "Fighter pair", 0, {5, 5});
        Template(7, "Gun battery", 0, {9, 9});
        Template(8, "Mixed", 0, {2, 8});
        Template(9, "Heli flight", 0, {6});
        // Has to follow the entries and templates above, because buying loads the written file and
        // not the fixture's copy.
        WriteOob();
    }
    // Every draw from here on answers its lowest value: RandomBelow 0, RollDie 1.
    void LowestDice() {
        // The script set next holds no answers, so the very first draw already runs past its end;
        // the hook must be in place by then.
        SetRandomScriptFaultHook(IgnoreScriptFault);
        SetRandomScript(nullptr, 0);
    }
    // The choice of units has to come before the purchase that uses it. Note that the two calls
    // take template and side in opposite order.
    void Buy(int t, int side = 0) {
        ChooseFormationUnits(t, side);
        BuyFormation(side, t);
    }
    // Units of side 0 that do not count for anything but the limits.
    static void Filler(int count) {
        for (int k = 0; k < count; ++k)
            MakeTestUnit(0);
    }
};

TEST_F(BuyFormationTest, ThePlatoonAfterTheHeadquartersIsLedByASergeant) {
    // The headquarters has to exist first: it is the unit that the platoon's higherHq is expected
    // to point to.
    BuyFirstFormation(0);
    ASSERT_EQ(SideUnits(0).size(), 1u);
    const int hq = SideUnits(0)[0];
    Buy(2);
    const std::vector<int> units = SideUnits(0);
    ASSERT_EQ(units.size(), 4u);
    const std::vector<int> forms = SideFormations(0);
    ASSERT_EQ(forms.size(), 2u);
    const FormRec& platoon = gForm[forms[1]];
    const int head = units[1];
    EXPECT_EQ(RankOf(head), 3);
    // The dice are not scripted here, so either rank is accepted for the two tanks behind the
    // head.
    for (int k = 2; k < 4; ++k)
        EXPECT_TRUE(RankOf(units[k]) == 2 || RankOf(units[k]) == 3) << k;
    EXPECT_EQ(+platoon.hqUnit, head);
    EXPECT_EQ(+platoon.firstUnit, head);
    EXPECT_EQ(+platoon.higherHq, hq);
    EXPECT_EQ(+platoon.level, FORM_PLATOON);
    EXPECT_EQ(+platoon.template_, 2);
    EXPECT_STREQ(platoon.name, "Tank platoon");
    EXPECT_EQ(+platoon.reactionTurn, 99);
    EXPECT_EQ(+platoon.chqLink, 12);
    EXPECT_EQ(+platoon.deployMark, 10);
    EXPECT_EQ(+platoon.purchaseMark, 99);
    EXPECT_EQ(+platoon.expModifier, 10);
    EXPECT_EQ(+platoon.moraleModifier, 10);
    EXPECT_EQ(+platoon.campMode, 0);
    EXPECT_EQ(+gFormCon[forms[1]], 0);
    // Looks deep into the list of waypoints, so clearing just the first few points of a reused
    // slot would not pass.
    EXPECT_EQ(+gWay[forms[1]].point[124].x, -1);
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(+gUnit[units[k]].formation, forms[1]);
        EXPECT_EQ(+gUnit[units[k]].formPos, k - 1) << "running over the purchase";
        EXPECT_EQ(+gUnit[units[k]].cost, 106) << "at experience and morale 80 by the template";
        EXPECT_EQ(+gUnit[units[k]].artySupport, 0);
    }
    EXPECT_EQ(+gUnit[head].radio, 0) << "the head's radio by the chance's tens: 0";
    // 50 for the headquarters and 318 for the three tanks, 368 in all.
    EXPECT_EQ(gSpent, 50 + 3 * 106);
}

TEST_F(BuyFormationTest, ACompanyOfTwoPlatoonsMakesThreeFormationsUnderItsHeadquarters) {
    BuyFirstFormation(0);
    const int force = SideUnits(0)[0];
    // A fixed seed makes the run repeatable; the headquarters' rank is still accepted as 6 or 7,
    // so the test does not hang on this seed.
    SeedRandom(11);
    Buy(3);
    // In order of slots: the force headquarters, the company, then its two platoons.
    const std::vector<int> forms = SideFormations(0);
    ASSERT_EQ(forms.size(), 4u);
    const FormRec& company = gForm[forms[1]];
    const int companyHq = company.hqUnit;
    ASSERT_TRUE(IsUnitInUse(companyHq));
    EXPECT_EQ(+gUnit[companyHq].unitClass, kHqClass);
    EXPECT_TRUE(RankOf(companyHq) == 6 || RankOf(companyHq) == 7);
    EXPECT_EQ(+company.level, FORM_COMPANY);
    EXPECT_EQ(+company.higherHq, force);
    EXPECT_STREQ(company.name, "Tank company");
    for (int k = 2; k < 4; ++k) {
        const FormRec& platoon = gForm[forms[k]];
        EXPECT_EQ(+platoon.level, FORM_PLATOON);
        EXPECT_EQ(+platoon.higherHq, companyHq);
        EXPECT_EQ(RankOf(platoon.hqUnit), 3);
        EXPECT_EQ(+platoon.template_, 2);
        EXPECT_STREQ(platoon.name, "Tank platoon");
        EXPECT_EQ(+gUnit[platoon.hqUnit].formation, forms[k]);
    }
    EXPECT_EQ(SideUnits(0).size(), 1u + 1u + 6u);

    // The lowest rolls: a company headquarters of rank 7, a battle group's of rank 5.
    LowestDice();
    // Adds formations 4 to 6, so the second company is at index 4 and the battle group bought
    // after it starts at index 7.
    Buy(3);
    EXPECT_EQ(RankOf(gForm[SideFormations(0)[4]].hqUnit), 7);
    Buy(4);
    const int groupHq = gForm[SideFormations(0)[7]].hqUnit;
    EXPECT_EQ(RankOf(groupHq), 5);
    EXPECT_EQ(+gForm[SideFormations(0)[7]].level, FORM_COMPANY);
}

TEST_F(BuyFormationTest, TheSidesFirstFormationIsTheBattleGroupHeadquarters) {
    LowestDice();
    BuyFirstFormation(0);
    const int hq = FirstSideUnit(0);
    ASSERT_GE(hq, 0);
    const FormRec& form = gForm[gUnit[hq].formation];
    EXPECT_EQ(+form.level, FORM_BATTLE_GROUP);
    EXPECT_EQ(RankOf(hq), 8);
    EXPECT_EQ(+gLeader[hq].rally, 39 + 3 + 10) << "drawn 39, + the platoon head's 3, + 10";
    EXPECT_EQ(+form.hqUnit, hq);
    EXPECT_EQ(+gUnit[hq].radio, 1) << "a radio chance of 90";
    // The first formation of side 1 is its own battle group's.
    WriteOob(kOtherNation);
    // Side 1 buys from the other nation's file written just above. Its headquarters gets rank 8
    // although side 0 already holds one, so the rule is kept per side.
    BuyFirstFormation(1);
    EXPECT_EQ(RankOf(FirstSideUnit(1)), 8);
}

// Each gun of 100 points costs 75 in this mode, so the battery of two adds 150 to the points
// spent.
TEST_F(BuyFormationTest, DirectSupportArtilleryCostsThreeQuarters) {
    BuyFirstFormation(0);
    const int32_t spent = gSpent;
    gArtyModeApplies = 1;
    gArtyMode = 1;
    Buy(7);
    const std::vector<int> units = SideUnits(0);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(+gUnit[units[1]].cost, 75);
    EXPECT_EQ(+gUnit[units[1]].artySupport, 1);
    EXPECT_EQ(gSpent, spent + 150);
    // gArtyMode stays at 1 on purpose: clearing the other flag alone must switch the support off.
    gArtyModeApplies = 0;
    Buy(7);
    EXPECT_EQ(+gUnit[SideUnits(0)[3]].artySupport, 0) << "the mode counts only while it applies";
}

TEST_F(BuyFormationTest, AUnitShortOfPointsIsSkippedAndACheaperOneBought) {
    BuyFirstFormation(0);
    // With 50 points left the tank at 100 does not fit but the truck at 20 does, which leaves 30.
    gAllowed = gSpent + 50;
    Buy(8);
    const std::vector<int> units = SideUnits(0);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(+gUnit[units[1]].unitClass, kTruckClass);
    // The tank that was skipped is the template's member 0, so rank and firstUnit must go to the
    // first unit really bought, not to the first one listed.
    EXPECT_EQ(RankOf(units[1]), 3) << "it heads the platoon";
    EXPECT_EQ(+gForm[gUnit[units[1]].formation].firstUnit, units[1]);
    EXPECT_EQ(gSpent, gAllowed - 30);
}

TEST_F(BuyFormationTest, LimitsOfUnitsAndOfAttackersOnBeachesAndRivers) {
    // The filler is the number of units held beforehand, bought how many of the platoon's three
    // tanks get through. The totals of 200 and 500 can cut a platoon short: 198 + 2, 499 + 1. The
    // beach and river limits look at the count before the purchase: 350 still lets all three in
    // and ends at 353, while 351 lets in none.
    struct Case {
        int camp, beach, river, mission, filler, bought;
    } cases[] = {
        {1, 0, 0, MISSION_ADVANCE, 198, 2}, // never over 200 campaign units
        {1, 0, 0, MISSION_ADVANCE, 200, 0}, {0, 0, 0, MISSION_ADVANCE, 499, 1}, // 500 a side
        {0, 1, 0, MISSION_ADVANCE, 351, 0}, // an attacker on a beach above 350 buys nothing
        {0, 1, 0, MISSION_ASSAULT, 350, 3}, {0, 1, 0, MISSION_DEFEND, 351, 3},
        {0, 0, 1, MISSION_ASSAULT, 401, 0}, // above 400 across a river
        {0, 0, 1, MISSION_ADVANCE, 400, 3},
    };
    for (const Case& c : cases) {
        // Each case starts from nothing, so the preference, date and points that buying depends on
        // must be set again.
        ResetGameState();
        gPref[PREF_COUNTRY_EXP] = 1;
        gScenario.year = kYear;
        gScenario.month = kMonth;
        gAllowed = 30000;
        gCamp = static_cast<int16_t>(c.camp);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        Filler(c.filler);
        Buy(2);
        EXPECT_EQ(CountUnits(0), c.filler + c.bought)
            << "camp " << c.camp << " beach " << c.beach << " river " << c.river << " mission " << c.mission;
    }
}

TEST_F(BuyFormationTest, TwoDrawsWhoseValuesNothingUsesComeFirst) {
    BuyFirstFormation(0);
    // Buy is not used here: the choice is made before the script starts, so that call 0 is the
    // first draw of BuyFormation itself.
    ChooseFormationUnits(2, 0);
    LowestDice();
    BuyFormation(0, 2);
    ASSERT_GE(RandomCallCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(RandomCallAt(i)->kind, CALL_RANDOM_BELOW);
        EXPECT_EQ(RandomCallAt(i)->n, 4);
    }
    EXPECT_EQ(RandomCallAt(2)->n, 10) << "then the first unit's ratings";
}

TEST_F(BuyFormationTest, AnAirFormationUsesOneSortie) {
    BuyFirstFormation(0);
    gAirControl[0] = 1;
    Buy(5);
    EXPECT_EQ(SideUnits(0).size(), 2u) << "air support buys member 0 only";
    EXPECT_EQ(+gAirControl[0], 0);
    // The lack of a sortie does not block the purchase; the count just stays at 0 and does not go
    // below it.
    Buy(5);
    EXPECT_EQ(SideUnits(0).size(), 3u);
    EXPECT_EQ(+gAirControl[0], 0) << "none left: nothing is taken";
    gAirControl[0] = 2;
    Buy(6);
    EXPECT_EQ(SideUnits(0).size(), 5u);
    EXPECT_EQ(+gAirControl[0], 1) << "one sortie for the formation, not per aircraft";
    Buy(9);
    EXPECT_EQ(+gAirControl[0], 0) << "a helicopter flight";
    gAirControl[0] = 2;
    gInEditor = 1;
    Buy(6);
    EXPECT_EQ(+gAirControl[0], 2) << "the scenario editor uses no sorties";
    Buy(2);
    EXPECT_EQ(+gAirControl[0], 2);
}

TEST_F(BuyFormationTest, NothingIsMadeWithoutFormationsPointsOrAFile) {
    BuyFirstFormation(0);
    const int32_t spent = gSpent;
    // The headquarters holds one of the side's formations, so one fewer fills the rest. Marking
    // the slot in use makes the next CreateFormation look for another.
    for (int k = 0; k < MAX_FORMS_PER_SIDE - 1; ++k) {
        const int f = CreateFormation(0);
        ASSERT_GE(f, 0);
        gForm[f].inUse = 1;
    }
    Buy(2);
    EXPECT_EQ(SideUnits(0).size(), 1u) << "no free formation";
    EXPECT_EQ(gSpent, spent);
    RemoveSideFormations(0);
    BuyFirstFormation(0);
    ASSERT_EQ(SideFormations(0).size(), 1u);

    // No points are left, so a company, which needs three formations, can buy no unit to put in
    // them. The names are checked below because a slot given back must not keep the template's
    // name.
    gAllowed = gSpent;
    Buy(3);
    EXPECT_EQ(SideFormations(0).size(), 1u) << "the formations taken are given back";
    for (int f = 0; f < MAX_FORMS; ++f) {
        if (!gForm[f].inUse) {
            EXPECT_EQ(gForm[f].name[0], 0) << f;
        }
    }

    gAllowed = 30000;
    const size_t held = SideUnits(0).size();
    BuyFormation(0, 0);
    BuyFormation(0, 1000);
    BuyFormation(2, 2);
    EXPECT_EQ(SideUnits(0).size(), held);
    // A file one byte short must be refused as a whole, with the reason kept for LastOobLoadError.
    WriteOob(kNation, OOB_FILE_SIZE - 1);
    ChooseFormationUnits(2, 0);
    BuyFormation(0, 2);
    EXPECT_EQ(SideUnits(0).size(), held) << "a damaged file makes nothing";
    EXPECT_NE(std::string(LastOobLoadError()).find("damaged"), std::string::npos);
}

} // namespace
} // namespace purchase_test
