// The computer purchase's set-up, with scripted dice: obstacle target, air-defence limit, small
// force, mine chance, the heavy-attack preference, the assault landing, the air strikes given
// up; the enemy-air check and the template availability.
#include <gtest/gtest.h>

#include "ai/forcebuy.h"
#include "data/units.h"
#include "forcebuyfixture.h"

namespace forcebuy_test {
namespace {

using purchase_test::kNation;

// Every test here scripts the dice, sets the scenario globals, calls SetUpForceBuy and then reads
// the state it filled. The state object lives as long as the test, so in a table each row also
// shows that the call overwrites what the row before it left.
class ForceBuySetUp : public ForceBuyTest {
  protected:
    // Takes a vector because the scripts come from case tables. Those tables outlive the set-up
    // call that draws from them. An empty vector gives a script of length zero, for rows in which
    // no draw is expected.
    void DiceOf(const std::vector<int32_t>& values) {
        SetRandomScript(values.data(), static_cast<int>(values.size()));
    }
    ForceBuyState st{};
};

// A signatory of the mine ban (not among the nations that kept their mines) and one that kept them.
constexpr int kBanNation = 7;
constexpr int kMineNation = 11;

// The expected target is 100, plus 10 for each full thousand points, plus 10 for each of the
// heights 80, 120 and 160 that the map exceeds. With 12999 points and height 100 that is 100 + 120
// + 10 = 230. A coin above 50 on a map lower than 60 replaces the sum by 80, and the mine ban
// replaces it by 0.
TEST_F(ForceBuySetUp, ObstacleTargetFromPointsMapHeightAndMineBan) {
    struct Case {
        int allowed, height, year, nation;
        std::vector<int32_t> dice; // the draws of the set-up, in order
        int64_t target;
        std::vector<int> ns; // the bounds of those draws
    };
    // The rows sit in pairs on either side of a limit: height 80 and 81, height 59 and 60, coin 50
    // and 51. Years count from 1900, so 100 is still free of the ban and 105 is under it.
    const Case cases[] = {
        {3000, 80, 65, kNation, {0}, 130, {250}},
        {3000, 81, 65, kNation, {0}, 140, {250}},
        {3000, 121, 65, kNation, {0}, 150, {250}},
        {3000, 161, 65, kNation, {0}, 160, {250}},
        {12999, 100, 65, kNation, {0}, 230, {250}},
        {999, 100, 65, kNation, {0}, 110, {250}},
        // Small maps: a coin of r99 > 50 cuts the target to 80.
        {3000, 59, 65, kNation, {51, 0}, 80, {99, 250}},
        {3000, 59, 65, kNation, {50, 0}, 130, {99, 250}},
        {3000, 60, 65, kNation, {0}, 130, {250}},
        // The ban after 2000: no target and no draw for the small map.
        {3000, 59, 105, kBanNation, {0}, 0, {250}},
        {3000, 100, 105, kBanNation, {0}, 0, {250}},
        {3000, 100, 100, kBanNation, {0}, 140, {250}},
        {3000, 100, 105, kMineNation, {0}, 140, {250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowed << " points, height " << c.height << ", year " << c.year
                                        << ", nation " << c.nation);
        gAllowed = c.allowed;
        gMaxY = c.height;
        gScenario.year = static_cast<uint8_t>(c.year);
        // Side 1 is the buyer, so its nation has to agree with the nation passed to the call
        // below.
        gScenario.nation[1] = static_cast<uint8_t>(c.nation);
        DiceOf(c.dice);
        SetUpForceBuy(&st, 1, c.nation);
        ExpectDiceUsed();
        EXPECT_EQ(st.obstacleTarget, c.target);
        // The bounds show which draw took which number. On a small map the coin of 99 must come
        // before the 250 of the small force; a swap of the two would use up the script just the
        // same.
        EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), c.ns);
        // This comparison holds only because no row reaches a target of 0 without the ban; the
        // lowest other target in the table is 80.
        EXPECT_EQ(st.mineBan, c.target == 0);
    }
}

TEST_F(ForceBuySetUp, AirDefenceLimitBySorties) {
    // The index is the number of sorties. The limit is 5 less the sorties, kept between 1 and 4:
    // none would give 5 and is held at 4, three give 2, and five would give 0 and are held at 1.
    const int limits[] = {4, 4, 3, 2, 1, 1, 1};
    gPref[PREF_AITKHVY] = 2; // keeps the sorties: no draws for giving them up
    for (int sorties = 0; sorties <= 6; ++sorties) {
        SCOPED_TRACE(sorties);
        gAirControl[1] = static_cast<uint8_t>(sorties);
        // The single scripted number is the small-force draw. ExpectDiceUsed then confirms that it
        // was taken, and the sorties are checked afterwards because the set-up can also clear
        // them.
        Dice({0});
        SetUpForceBuy(&st, 1, kNation);
        ExpectDiceUsed();
        EXPECT_EQ(st.airDefenceLimit, limits[sorties]);
        EXPECT_EQ(+gAirControl[1], sorties);
    }
}

TEST_F(ForceBuySetUp, NationFortyAgainstItselfIn2011HasLimitOne) {
    // Both sides get the same nation, so only the side argument tells the two calls below apart.
    gScenario.nation[0] = gScenario.nation[1] = 40;
    gScenario.year = 111;
    gScenario.month = 6;
    gPref[PREF_AITKHVY] = 2;
    Dice({0});
    SetUpForceBuy(&st, 1, 40);
    EXPECT_EQ(st.airDefenceLimit, 1);
    EXPECT_EQ(st.list.v[2], 503);
    // The script is set anew because the first call has already used its one number.
    Dice({0});
    SetUpForceBuy(&st, 0, 40); // side 0 keeps the built-in values and its limit
    EXPECT_EQ(st.airDefenceLimit, 4);
    EXPECT_EQ(st.list.v[2], 6);
}

// Without a beach the force is small when the points are below 400 plus the r250 draw. With 500
// points a draw of 100 gives 500 < 500, not small, while 101 gives 500 < 501, small. A beach makes
// the force small whatever the points.
TEST_F(ForceBuySetUp, SmallForceByPointsAndBeach) {
    struct Case {
        int allowed, beach;
        std::vector<int32_t> dice;
        int small;
    };
    // 399 is small even on the lowest draw and 649 is not small even on the highest, 249, so these
    // rows enclose the range in which the draw decides. The beach rows have an empty script, as
    // the beach settles the matter without a draw.
    const Case cases[] = {
        {399, 0, {0}, 1},   {399, 0, {249}, 1}, {649, 0, {0}, 0}, {649, 0, {249}, 0}, {5000, 0, {249}, 0},
        {500, 0, {100}, 0}, {500, 0, {101}, 1}, {649, 1, {}, 1},  {30000, 1, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowed << " points, beach " << c.beach);
        gAllowed = c.allowed;
        gBeach = static_cast<uint8_t>(c.beach);
        DiceOf(c.dice);
        SetUpForceBuy(&st, 1, kNation);
        ExpectDiceUsed();
        EXPECT_EQ(st.smallForce, c.small);
    }
}

// The steps run in a set order: an advance against an advance halves the file value, a defence
// adds 10, preference 1 adds 15 if the chance is then above 0, and the result is capped at 70. So
// 45 becomes 22 and then 37, not half of 60. An assault, or an advance against any other mission
// in the table, gives 0.
TEST_F(ForceBuySetUp, MineChanceByMissionPreferenceAndCap) {
    struct Case {
        int mission, otherMission;
        int64_t fileValue;
        int preference;
        int64_t chance;
    };
    // The defence rows show why the order counts. A file value of 0 becomes 10 and so earns the
    // 15, giving 25, while -30 becomes -20 and earns nothing. Under a delay 0 stays 0 even with
    // preference 1. The row with 2147483647 shows that the additions do not wrap round before the
    // cap.
    const Case cases[] = {
        {MISSION_ASSAULT, MISSION_DEFEND, 40, 0, 0},
        {MISSION_ASSAULT, MISSION_ASSAULT, 40, 1, 0},
        {MISSION_ADVANCE, MISSION_DEFEND, 40, 0, 0},
        {MISSION_ADVANCE, MISSION_ADVANCE, 40, 0, 20}, // a meeting engagement halves it
        {MISSION_ADVANCE, MISSION_ADVANCE, 45, 0, 22},
        {MISSION_ADVANCE, MISSION_ADVANCE, 45, 1, 37},
        {MISSION_DELAY, MISSION_ASSAULT, 40, 0, 40},
        {MISSION_DELAY, MISSION_ASSAULT, 40, 1, 55},
        {MISSION_DELAY, MISSION_ASSAULT, 40, 2, 40}, // only a preference byte of 1 adds
        {MISSION_DELAY, MISSION_ASSAULT, 0, 1, 0},
        {MISSION_DELAY, MISSION_ASSAULT, 69, 1, 70},
        {MISSION_DEFEND, MISSION_ASSAULT, 40, 0, 50},
        {MISSION_DEFEND, MISSION_ASSAULT, 0, 0, 10},
        {MISSION_DEFEND, MISSION_ASSAULT, 0, 1, 25},
        {MISSION_DEFEND, MISSION_ASSAULT, 60, 0, 70},
        {MISSION_DEFEND, MISSION_ASSAULT, 2147483647, 1, 70},
        {MISSION_DEFEND, MISSION_ASSAULT, -30, 1, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " against " << c.otherMission
                                        << ", [54] " << c.fileValue << ", preference " << c.preference);
        // The pick list is written again for each row, since the value under test is read from it.
        // The set-up works out the chance in its own list, which is what the checks below read.
        WritePickList(kNation, BuiltInsWith({{54, c.fileValue}}));
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        gScenario.mission[0] = static_cast<uint8_t>(c.otherMission);
        gPref[PREF_AITKHVY] = static_cast<int16_t>(0x0100 | c.preference); // only the low byte counts
        Dice({0});
        SetUpForceBuy(&st, 1, kNation);
        ExpectDiceUsed();
        EXPECT_EQ(st.list.v[54], c.chance);
        EXPECT_EQ(st.preference, c.preference);
    }
}

// Entry 75 is halved and then capped at 30, but only for a small force with preference 0. So 80
// gives 40 and then 30, and 61 gives 30 by integer division. -9 gives -4, as the division rounds
// towards zero. With preference 1 or with 5000 points the 80 is left as it is.
TEST_F(ForceBuySetUp, SmallForceHalvesTheSecondArmourChance) {
    struct Case {
        int64_t fileValue;
        int allowed, preference;
        int64_t chance;
    };
    const Case cases[] = {
        {50, 399, 0, 25}, {80, 399, 0, 30},  {61, 399, 0, 30},
        {80, 399, 1, 80}, {80, 5000, 0, 80}, {-9, 399, 0, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[75] " << c.fileValue << ", " << c.allowed << " points");
        WritePickList(kNation, BuiltInsWith({{75, c.fileValue}}));
        gAllowed = c.allowed;
        gPref[PREF_AITKHVY] = static_cast<int16_t>(c.preference);
        // A draw of 0 puts the small-force limit at 400 points, so the rows with 399 are small and
        // the row with 5000 is not.
        Dice({0});
        SetUpForceBuy(&st, 1, kNation);
        EXPECT_EQ(st.list.v[75], c.chance);
    }
}

// With preference 0 a draw of r99 above 66 clears the sorties. At visibility 10 in 1985 a second
// draw follows with the same limit, and either one is enough. Visibility 11 or the year 1991
// leaves a single draw, and preference 1 leaves none.
TEST_F(ForceBuySetUp, ComputerGivesUpItsAirStrikesNowAndThen) {
    struct Case {
        int visibility, year, preference;
        std::vector<int32_t> dice; // r250 of the small force first
        int sorties;
        std::vector<int> ns;
    };
    // The row with draws 67 and 0 shows that the second draw is made even when the first has
    // already cleared the sorties. Stopping early would shift every later draw of the set-up.
    const Case cases[] = {
        {50, 85, 0, {0, 66}, 3, {250, 99}},         {50, 85, 0, {0, 67}, 0, {250, 99}},
        {10, 85, 0, {0, 66, 66}, 3, {250, 99, 99}}, {10, 85, 0, {0, 66, 67}, 0, {250, 99, 99}},
        {10, 85, 0, {0, 67, 0}, 0, {250, 99, 99}},  {11, 85, 0, {0, 66}, 3, {250, 99}},
        {10, 91, 0, {0, 66}, 3, {250, 99}},         {10, 85, 1, {0}, 3, {250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "visibility " << c.visibility << ", year " << c.year);
        // Put back for every row, since the row before may have cleared it.
        gAirControl[1] = 3;
        gScenario.visibility = static_cast<uint8_t>(c.visibility);
        gScenario.year = static_cast<uint8_t>(c.year);
        gPref[PREF_AITKHVY] = static_cast<int16_t>(c.preference);
        DiceOf(c.dice);
        SetUpForceBuy(&st, 1, kNation);
        ExpectDiceUsed();
        EXPECT_EQ(+gAirControl[1], c.sorties);
        EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), c.ns);
    }
}

// In an assault a beach takes 150 from the unit room of 500 and a river takes 100. A beach also
// raises entry 26 from 10 to 45 and entry 27 from 2 to 4, while a river raises only entry 26, to
// 25. The beach rows without sorties, or without the template in service, keep 10 and 2 but still
// lose the room.
TEST_F(ForceBuySetUp, AssaultOverABeachOrRiverHasLessUnitRoomAndMoreAirMobileTroops) {
    struct Case {
        int mission, beach, river, sorties, availableAirMobile;
        int room;
        int64_t chance26, most27;
    };
    const Case cases[] = {
        {MISSION_ASSAULT, 0, 0, 3, 1, 500, 10, 2}, {MISSION_ASSAULT, 1, 0, 3, 1, 350, 45, 4},
        {MISSION_ASSAULT, 0, 1, 3, 1, 400, 25, 2}, {MISSION_ASSAULT, 1, 0, 0, 1, 350, 10, 2},
        {MISSION_ASSAULT, 1, 0, 3, 0, 350, 10, 2}, {MISSION_ADVANCE, 1, 1, 3, 1, 500, 10, 2},
        {MISSION_DEFEND, 0, 1, 3, 1, 500, 10, 2},
    };
    // Preference 2 stops the set-up from drawing to give up the sorties, which would spoil the
    // rows that need 3 of them.
    gPref[PREF_AITKHVY] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << ", beach " << c.beach << ", river "
                                        << c.river << ", sorties " << c.sorties);
        // Template 43 ([23]) in service only from 1990 when it must not be available.
        Template(43, "Air assault", 0, {kEntryInfantry}, 0, 0, c.availableAirMobile ? 50 : 90, 120);
        // The template change reaches the set-up only once the order of battle is written, so this
        // has to come before the call.
        WriteOob();
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        gAirControl[1] = static_cast<uint8_t>(c.sorties);
        // No script is needed here, because neither the draws nor the small force they decide are
        // checked.
        StopDice();
        SetUpForceBuy(&st, 1, kNation);
        EXPECT_EQ(st.unitRoom, c.room);
        EXPECT_EQ(st.list.v[26], c.chance26);
        EXPECT_EQ(st.list.v[27], c.most27);
    }
}

TEST_F(ForceBuySetUp, HeadquartersComeFirstAndFree) {
    gAllowed = 3000;
    // A leftover amount, to show that the set-up ends with nothing spent whatever was there
    // before.
    gSpent = 77;
    Dice({0});
    SetUpForceBuy(&st, 1, kNation);
    // Stops the test before the first call is read from an empty list.
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls()[0].kind, CALL_FIRST);
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_EQ(gSpent, 0); // the double charged 250 for it
    EXPECT_EQ(st.pass, 0);
    EXPECT_EQ(st.second, 1);
    EXPECT_EQ(st.unitRoom, 500);
    EXPECT_EQ(st.thousands, 3);
}

// The extra draw comes before the small-force draw, and only for a delay or a defence. Above 50 it
// sets entry 10 to 6 and entry 118 to 39; 50 or less leaves 14 and 4. Against nation 22 entry 10
// ends as 8 either way, because that set is applied later, but entry 118 keeps the result of the
// draw.
TEST_F(ForceBuySetUp, Nation93DrawsItsDefenceRuleOnlyWhenDelayingOrDefending) {
    gScenario.nation[1] = 93;
    gScenario.year = 110;
    struct Case {
        int mission, enemy;
        std::vector<int32_t> dice;
        int64_t v10, v118;
    };
    const Case cases[] = {
        {MISSION_ASSAULT, 4, {0}, 14, 4},
        {MISSION_DEFEND, 4, {51, 0}, 6, 39},
        {MISSION_DEFEND, 4, {50, 0}, 14, 4},
        {MISSION_DELAY, 4, {98, 0}, 6, 39},
        // Against nation 22 in the decade its own set follows and names [10] again.
        {MISSION_DEFEND, 22, {51, 0}, 8, 39},
        {MISSION_ASSAULT, 22, {0}, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " against " << c.enemy);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission);
        gScenario.nation[0] = static_cast<uint8_t>(c.enemy);
        DiceOf(c.dice);
        SetUpForceBuy(&st, 1, 93);
        ExpectDiceUsed();
        EXPECT_EQ(st.list.v[10], c.v10);
        EXPECT_EQ(st.list.v[118], c.v118);
        // Entry 2 shows which set was applied last: 10 from the one against nation 22, 13 from the
        // nation's own.
        EXPECT_EQ(st.list.v[2], c.enemy == 22 ? 10 : 13);
    }
}

TEST_F(ForceBuySetUp, MineBanClearsTheMineFormations) {
    WritePickList(
        kBanNation,
        BuiltInsWith({{50, 201}, {51, 5}, {52, 202}, {53, 5}, {54, 60}, {55, 203}, {56, 5}, {57, 90}}));
    gScenario.year = 105;
    gScenario.nation[1] = kBanNation;
    // A defence normally adds 10 to entry 54. Under the ban the entry must still end as 0, so the
    // addition may not survive the clearing.
    gScenario.mission[1] = MISSION_DEFEND;
    Dice({0});
    SetUpForceBuy(&st, 1, kBanNation);
    for (int k = 50; k <= 57; ++k)
        EXPECT_EQ(st.list.v[k], 0) << k;
    EXPECT_EQ(st.obstacleTarget, 0);

    // The pick list is not written again. That the values come back shows that the ban cleared
    // only the set-up's own list and not the stored one.
    gScenario.year = 100;
    Dice({0});
    SetUpForceBuy(&st, 1, kBanNation);
    EXPECT_EQ(st.list.v[50], 201);
    EXPECT_EQ(st.list.v[54], 70); // 60 + 10 for a defence
}

// ---- Enemy aircraft and template availability ----

TEST_F(ForceBuySetUp, OnlySideOneSeesNoEnemyAir) {
    struct Case {
        int side;
        int aircraftSide; // -1 none
        int inUse;
        int noEnemyAir;
    };
    const Case cases[] = {
        {1, -1, 1, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}, {1, 0, 0, 1}, {0, -1, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", aircraft of side " << c.aircraftSide);
        // Aircraft left from an earlier row would be counted in this one.
        ClearUnitTables();
        // A ground unit on each side shows that only units marked as air are counted.
        MakeTestUnit(0);
        MakeTestUnit(1);
        if (c.aircraftSide >= 0) {
            const int u = MakeTestUnit(c.aircraftSide);
            gUnit[u].isAir = 1;
            gUnit[u].inUse = static_cast<uint8_t>(c.inUse);
        }
        // A value that is neither 0 nor 1, so that the check below fails if CheckEnemyAir leaves
        // the flag alone.
        gNoEnemyAir = 7;
        CheckEnemyAir(c.side);
        EXPECT_EQ(+gNoEnemyAir, c.noEnemyAir);
        // The count works for both sides, unlike the flag. Side 0 facing one aircraft counts 1,
        // and facing none counts 0, yet its flag is 0 in both cases.
        EXPECT_EQ(CountEnemyAircraft(c.side),
                  c.aircraftSide >= 0 && c.aircraftSide != c.side && c.inUse ? 1 : 0);
    }
}

// Only the side differs between the two calls, so the change from 0 to 1 comes from the side and
// not from the units on the map.
TEST_F(ForceBuySetUp, SetUpOfSideZeroNeverSetsNoEnemyAir) {
    Dice({0});
    SetUpForceBuy(&st, 0, kNation);
    EXPECT_EQ(+gNoEnemyAir, 0);
    Dice({0});
    SetUpForceBuy(&st, 1, kNation);
    EXPECT_EQ(+gNoEnemyAir, 1);
}

TEST_F(ForceBuySetUp, TemplateAvailabilityByDateSideAndNumber) {
    // The last two arguments are the first and last year of service. For a battle in 1965 this one
    // starts too late, the next ended in 1964, and the third is settled by its end month.
    Template(20, "Late", 0, {kEntryInfantry}, 0, 0, 70, 120);
    Template(21, "Early", 0, {kEntryInfantry}, 0, 0, 50, 64);
    Template(22, "Ends this month", 0, {kEntryInfantry}, 0, 0, 50, 65);
    // The end month is one byte per template, found by adding the template number to the start of
    // the table.
    PutOobByte(oob.f(), OOB_TPL_END_MONTH + 22, 5);
    WriteOob();
    EXPECT_TRUE(IsTemplateAvailable(2, 1));
    EXPECT_TRUE(IsTemplateAvailable(2, 0));
    // Sides other than 0 and 1 get a plain no; the same goes for the numbers 0, 1000 and -5
    // further down.
    EXPECT_FALSE(IsTemplateAvailable(2, -1));
    EXPECT_FALSE(IsTemplateAvailable(2, 2));
    EXPECT_FALSE(IsTemplateAvailable(20, 1));
    EXPECT_FALSE(IsTemplateAvailable(21, 1));
    EXPECT_FALSE(IsTemplateAvailable(22, 1)); // May 1965 ended it; the battle is in June
    EXPECT_FALSE(IsTemplateAvailable(0, 1));
    EXPECT_FALSE(IsTemplateAvailable(1000, 1));
    EXPECT_FALSE(IsTemplateAvailable(-5, 1));
    // Only side 1 loses its order of battle. Side 0 still finds template 2, so the look-up goes by
    // the nation of the side asked about.
    gScenario.nation[1] = 55; // no order of battle
    EXPECT_FALSE(IsTemplateAvailable(2, 1));
    EXPECT_TRUE(IsTemplateAvailable(2, 0));
}

} // namespace
} // namespace forcebuy_test
