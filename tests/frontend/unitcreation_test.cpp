// Unit creation with its ratings and leader, leader names, ranks and command ratings.
#include <gtest/gtest.h>

#include "data/unitcreation.h"
#include "purchasefixture.h"

namespace purchase_test {
namespace {

class UnitCreation : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        Entry(1, kInfantryClass, 40);
        Entry(2, kTankClass, 200);
        PutOobByte(oob.f(), OobUnitArmourAt(2, 1), 40); // side armour: a hard target
        PutOobByte(oob.f(), OobUnitSlopeAt(1, 0), 30);
        Entry(3, kFortClass, 50);
        Entry(4, kFieldGunClass, 80);
        Entry(5, kFighterClass, 300);
        Entry(6, kObserverClass, 30);
        Entry(7, kHqClass, 30);
        Entry(8, kTruckClass, 20);
        WriteOob();
    }
    // A new unit of the entry for side 0, made with scripted dice (the generator afterwards).
    int Make(int entry, std::initializer_list<int32_t> dice, int withLeader = 1) {
        const int u = AllocateUnit(0);
        EXPECT_GE(u, 0);
        if (dice.size() > 0) Dice(dice);
        CreateUnit(u, entry, 0, withLeader);
        StopDice();
        return u;
    }
};

TEST_F(UnitCreation, RatingsSpreadAroundTheNationsValues) {
    // A tank without a leader draws only experience - r1 + r2 and morale - r3 + r4.
    const int low = Make(2, {9, 0, 0, 9}, 0);
    EXPECT_EQ(+gUnit[low].experience, 61);
    EXPECT_EQ(+gUnit[low].morale, 79);
    const int high = Make(2, {0, 9, 9, 0}, 0);
    EXPECT_EQ(+gUnit[high].experience, 79);
    EXPECT_EQ(+gUnit[high].morale, 61);
    EXPECT_EQ(+gUnit[high].leader, -1);
    SeedRandom(7);
    for (int k = 0; k < 100; ++k) {
        const int u = AllocateUnit(0);
        ASSERT_GE(u, 0);
        CreateUnit(u, 1, 0, 1);
        EXPECT_GE(+gUnit[u].experience, 61);
        EXPECT_LE(+gUnit[u].experience, 79);
        EXPECT_GE(+gUnit[u].morale, 61);
        EXPECT_LE(+gUnit[u].morale, 79);
    }
    const int u = FirstSideUnit(0) + 2;
    const UnitRec& unit = gUnit[u];
    EXPECT_TRUE(unit.inUse);
    EXPECT_EQ(+unit.unitClass, kInfantryClass);
    EXPECT_EQ(+unit.oobEntry, 1);
    EXPECT_EQ(+unit.oobNation, kNation);
    EXPECT_EQ(+unit.emblemNation, kNation);
    EXPECT_EQ(+unit.transportPartner, -1);
    EXPECT_EQ(+unit.status, UNIT_READY);
    EXPECT_EQ(+unit.leader, u);
    EXPECT_EQ(+gLeader[u].unit, u);
    EXPECT_TRUE(gLeader[u].inUse);
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(+unit.slope[f], 0);
    EXPECT_EQ(CountUnits(0), 102);
}

TEST_F(UnitCreation, MoraleIsCappedAndNeverWrapsBelow) {
    struct Case {
        int entry, countryExp, quality, expMod, moraleMod, experience, morale;
    } cases[] = {
        {2, 1, 70, 0, 30, 70, 95},  // capped at 95
        {3, 1, 70, 0, 30, 70, 125}, // a fortification: +30 after the cap
        {2, 1, 70, 0, -90, 70, 1},  // never below 1
        {2, 0, 30, -40, 0, 0, 30},  // the troop quality; experience stays at 0, it does not wrap
        {2, 0, 30, 0, 0, 30, 30},   {2, 0, 250, 20, 0, 255, 95},
    };
    for (const Case& c : cases) {
        gPref[PREF_COUNTRY_EXP] = static_cast<int16_t>(c.countryExp);
        gPref[PREF_TROOP_QUAL0] = static_cast<int16_t>(c.quality);
        gTemplateExpMod = static_cast<int8_t>(c.expMod);
        gTemplateMoraleMod = static_cast<int8_t>(c.moraleMod);
        const int u = Make(c.entry, {5, 5, 5, 5}, 0);
        EXPECT_EQ(+gUnit[u].experience, c.experience) << "entry " << c.entry << " quality " << c.quality;
        EXPECT_EQ(+gUnit[u].morale, c.morale) << "entry " << c.entry << " morale mod " << c.moraleMod;
        EXPECT_EQ(+gUnit[u].leader, -1);
    }
}

TEST_F(UnitCreation, LeaderRanksByKindOfUnit) {
    const int cases[][2] = {
        {1, 2}, // infantry
        {8, 2}, // a soft truck: armour command but a soft target
        {7, 2}, // a headquarters is infantry
        {4, 3}, // artillery command
        {5, 4}, // an air unit
        {6, 4}, // a forward observer
    };
    for (const auto& c : cases) {
        const int u = Make(c[0], {});
        EXPECT_EQ(RankOf(u), c[1]) << "entry " << c[0];
    }
}

TEST_F(UnitCreation, LeaderDrawsItsNameRallyAndCommandRatingsInOrder) {
    struct Case {
        const char* what;
        int entry, countryExp, quality;
        std::vector<int32_t> dice;
        int rally, inf, art, arm, rank, experience;
    } cases[] = {
        // r1..r4, name, rally (3), infantry, artillery, armour (2 each), the tank's 1..2 roll.
        {"tank", 2, 1, 70, {0, 0, 0, 0, 7, 10, 3, 2, 19, 9, 0, 0, 5, 5, 1}, 45, 26, 16, 65, 2, 70},
        {"tank, roll 2", 2, 1, 70, {0, 0, 0, 0, 7, 10, 3, 2, 19, 9, 0, 0, 5, 5, 2}, 45, 26, 16, 65, 3, 70},
        // The headquarters: its smoke roll after the ratings, then the artillery bonus 0..11 + 15.
        {"headquarters", 7, 1, 70, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}, 39, 65, 42, 16, 2, 70},
        // Ratings off: the rally is drawn again from the troop quality; negatives stop at 0.
        {"tank, quality 5",
         2,
         0,
         5,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 9, 0, 9, 0, 9, 1},
         2,
         0,
         0,
         0,
         2,
         5},
    };
    for (const Case& c : cases) {
        gPref[PREF_COUNTRY_EXP] = static_cast<int16_t>(c.countryExp);
        gPref[PREF_TROOP_QUAL0] = static_cast<int16_t>(c.quality);
        ResetLeaderNames(); // name 0 or 7 is free again
        const int u = AllocateUnit(0);
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        CreateUnit(u, c.entry, 0, 1);
        ExpectDiceUsed();
        const LeaderRec& l = gLeader[u];
        EXPECT_EQ(+l.rally, c.rally) << c.what;
        EXPECT_EQ(+l.infCommand, c.inf) << c.what;
        EXPECT_EQ(+l.artCommand, c.art) << c.what;
        EXPECT_EQ(+l.armCommand, c.arm) << c.what;
        EXPECT_EQ(+l.rank, c.rank) << c.what;
        EXPECT_EQ(+gUnit[u].experience, c.experience) << c.what;
        EXPECT_EQ(+l.nationRow, kNation);
        EXPECT_EQ(+l.promotion, 0);
        EXPECT_EQ(+l.kills, 0);
        StopDice();
    }
}

TEST_F(UnitCreation, TheTanksDrawsAreTheRatingsNameRallyCommandAndRank) {
    Dice({0, 0, 0, 0, 7, 10, 3, 2, 19, 9, 0, 0, 5, 5, 1});
    CreateUnit(AllocateUnit(0), 2, 0, 1);
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW),
              (std::vector<int>{10, 10, 10, 10, 100, 70, 6, 6, 20, 10, 20, 10, 20, 10}));
    EXPECT_EQ(DrawnNs(CALL_ROLL_DIE), std::vector<int>{2});
}

TEST_F(UnitCreation, BadSlotsEntriesAndSidesMakeNothing) {
    Dice({});
    EXPECT_EQ(CreateUnitLeader(0, 0, 3, 1000), -1);
    EXPECT_EQ(CreateUnitLeader(0, 0, 3, -1), -1);
    EXPECT_EQ(CreateUnitLeader(2, 0, 3, 5), -1);
    EXPECT_FALSE(gLeader[5].inUse);
    CreateUnit(1000, 1, 0, 1);
    const int u = AllocateUnit(0);
    CreateUnit(u, 1000, 0, 1);
    CreateUnit(u, -1, 0, 1);
    CreateUnit(u, 1, 2, 1);
    EXPECT_FALSE(gUnit[u].inUse);
    EXPECT_EQ(RandomCallCount(), 0);
    StopDice();
    WriteOob(kNation, OOB_FILE_SIZE - 10); // a damaged file: the unit has no type to be made of
    CreateUnit(u, 1, 0, 1);
    EXPECT_FALSE(gUnit[u].inUse);
    EXPECT_FALSE(gLeader[u].inUse);
}

TEST_F(UnitCreation, NamesAreNotRepeatedUntilAllAreGivenOut) {
    for (int n = 0; n < 100; ++n)
        std::snprintf(gLeaderSurnames[kNation][n], SURNAME_SIZE, "Name%02d", n);
    std::snprintf(gLeaderSurnames[99][42], SURNAME_SIZE, "Lastrow");
    const int a = AllocateUnit(0);
    gUnit[a].inUse = 1;
    Dice({5});
    PickLeaderName(0, a);
    EXPECT_STREQ(gLeader[a].name, "Name05");
    Dice({5, 1000, 7}); // 5 is taken; the 0..1999 draw is not 0 or 1, so draw again
    PickLeaderName(0, a);
    EXPECT_STREQ(gLeader[a].name, "Name07");
    ExpectDiceUsed();
    for (int n = 0; n < 100; ++n)
        gNameUsed[kNation * 100 + n] = 1;
    Dice({3, 1}); // all taken: a draw of 1 takes a used name
    PickLeaderName(0, a);
    EXPECT_STREQ(gLeader[a].name, "Name03");
    ExpectDiceUsed();
    // Nation code 99 has no used marks: its names are given without them.
    gCapturedMode = 1;
    gRatingsNation[0] = 99;
    Dice({42});
    PickLeaderName(0, a);
    EXPECT_STREQ(gLeader[a].name, "Lastrow");
    ExpectDiceUsed();
    StopDice();

    gNameUsed[50 * 100 + 3] = 1;
    gNameUsed[98 * 100 + 99] = 1;
    ResetLeaderNames();
    for (int i = 0; i < 99 * 100; ++i)
        ASSERT_EQ(gNameUsed[i], 0) << "row " << i / 100;
}

TEST_F(UnitCreation, CampaignCoreCapturedEquipmentAndHoldingForce) {
    gCamp = 1;
    const int tank = Make(2, {});
    const int plane = Make(5, {});
    const int fort = Make(3, {});
    EXPECT_EQ(+gUnit[tank].isCore, 1);
    EXPECT_EQ(+gUnit[plane].isCore, 0);
    EXPECT_EQ(+gUnit[fort].isCore, 0);
    gCamp = 0;
    EXPECT_EQ(+gUnit[Make(2, {})].isCore, 0);

    gCapturedMode = 1;
    gRatingsNation[0] = kOtherNation;
    gGarrisonBuy = 1;
    const int captured = Make(2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(+gUnit[captured].oobNation, kNation);
    EXPECT_EQ(+gUnit[captured].emblemNation, kOtherNation);
    EXPECT_EQ(+gUnit[captured].experience, 76) << "the crew's own nation rates it";
    EXPECT_EQ(+gUnit[captured].morale, 79);
    EXPECT_EQ(+gLeader[captured].nationRow, kOtherNation);
    EXPECT_EQ(+gUnit[captured].pickListMark, 1);
}

} // namespace
} // namespace purchase_test
