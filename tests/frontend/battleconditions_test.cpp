// Battle conditions: the location row, the climate from the row's winter chance, the zone, the
// figure styles, the random visibility, the location name and the water features.
#include <gtest/gtest.h>

#include "data/emblems.h"
#include "battlegenfixture.h"
#include "mapgen/locationchooser.h"

namespace battlegen_test {
namespace {

// Checks how a battle gets its location row, climate, zone, name, water features, figure styles
// and visibility. Most tests set nations, date and missions in gScenario, call
// GenerateBattleConditions and read the results back from gScenario and the global flags. Climate,
// figure styles and visibility also have their own functions, which are called directly, two of
// them with scripted draws. Several tests change rows of gLocationInfo first; Germany against
// Great Britain starts at row 0, so a change to that row decides the outcome.
constexpr int kGermany = 0;
constexpr int kEgypt = 1;
constexpr int kPoland = 2;
constexpr int kIsrael = 4;
constexpr int kGb = 7;
constexpr int kIran = 10;
constexpr int kRussia = 11;

class Conditions : public BattleGenTest {
  protected:
    // Neither side assaults by default, so the water kind of a row sets no river or beach unless a
    // test changes the missions.
    void SetUp() override {
        BattleGenTest::SetUp();
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
    }
    // A battle of 1943 (no location rule covers it: the chooser answers -1) between the nations.
    static void Battle1943(int n0, int n1, int month = 6) {
        gScenario.year = 43;
        gScenario.month = static_cast<uint8_t>(month);
        gScenario.nation[0] = static_cast<uint8_t>(n0);
        gScenario.nation[1] = static_cast<uint8_t>(n1);
    }
};

struct ClimateCase {
    int climateClass;
    int month;
    int zoneCode; // gClimateZoneCode left by the chooser
    int draw;     // RandomBelow (100), -1 when none is drawn
    int climate;
};

TEST_F(Conditions, ClimateFollowsTheWinterChanceOfTheClassAndMonth) {
    // Winter (2) comes when the draw below 100 is less than the chance v, otherwise summer (1). In
    // March class 50 has v = 50, so 49 gives winter and 50 summer. Desert class 0 gives climate 0
    // without a draw, but a chooser code of 1 or 96 comes before the class and turns even the
    // desert into summer.
    const ClimateCase cases[] = {
        {50, 1, 0, 99, 2},  // January: v = 150, always winter
        {50, 12, 0, 99, 2}, //
        {50, 3, 0, 49, 2},  // March keeps v = 50: winter 50 in 100
        {50, 3, 0, 50, 1},  //
        {50, 11, 0, 49, 2}, //
        {50, 7, 0, 0, 1},   // July: v = 0
        {50, 4, 0, 0, 1},   //
        {2, 1, 0, 0, 1},    // class 2 never gives winter
        {3, 1, 0, 8, 2},    // class 3 in January: v = 9
        {3, 1, 0, 9, 1},    //
        {1, 1, 0, 0, 1},    // jungle
        {0, 1, 0, -1, 0},   // desert, no draw
        {0, 1, 96, -1, 1},  // the chooser asked for summer
        {0, 7, 1, -1, 1},   //
        {50, 1, 1, -1, 1},  //
        {50, 1, 2, 0, 2},   // the winter code is not a summer request
    };
    for (const ClimateCase& c : cases) {
        gClimateZoneCode = static_cast<int16_t>(c.zoneCode);
        if (c.draw >= 0)
            Dice({c.draw});
        else
            Dice({});
        EXPECT_EQ(RollBattleClimate(c.climateClass, c.month), c.climate)
            << "class " << c.climateClass << " month " << c.month << " code " << c.zoneCode;
        ExpectDiceUsed();
        // Counts the calls as well, so that a draw made where none belongs is noticed.
        EXPECT_EQ(RandomCallCount(), c.draw >= 0 ? 1 : 0);
    }
}

TEST_F(Conditions, WithoutAChosenLocationTheBattleTakesTheLaterStartRowOfItsNations) {
    // The larger of the two nations' start rows is taken, so swapping the sides must give 39
    // again. Germany and Great Britain both start at 0.
    Battle1943(kGermany, kRussia);
    GenerateBattleConditions();
    EXPECT_EQ(+gScenario.location, 39);
    EXPECT_STREQ(gScenario.locationName, gLocationName[39]);
    Battle1943(kRussia, kGermany);
    GenerateBattleConditions();
    EXPECT_EQ(+gScenario.location, 39) << "either order";
    Battle1943(kGermany, kGb);
    GenerateBattleConditions();
    EXPECT_EQ(+gScenario.location, 0);
    EXPECT_STREQ(gScenario.locationName, "Northern Europe");
}

TEST_F(Conditions, NationsOutsideTheTableStartFromRowZero) {
    Battle1943(200, 94);
    GenerateBattleConditions();
    EXPECT_EQ(+gScenario.location, 0);
}

TEST_F(Conditions, TheLocationChoosersRowWins) {
    gScenario.year = 85;
    gScenario.month = 6;
    gScenario.nation[0] = 44; // West Germany against Russia in 1985
    gScenario.nation[1] = kRussia;
    SeedRandom(77);
    // This first call only finds out which row the chooser will give for the seed. The same seed
    // is set again below, so that GenerateBattleConditions meets the same draws.
    const int chosen = ChooseBattleLocation(85, 6, 44, kRussia);
    // If the chooser gave no row, the test would only see the fallback to the start rows and prove
    // nothing.
    ASSERT_GE(chosen, 0);
    // The trial call may have left a name behind, which must not leak into the real run.
    std::memset(gPlaceName, 0, sizeof gPlaceName);
    SeedRandom(77); // the row search of the given tables draws nothing, so the chooser sees the same dice
    GenerateBattleConditions();
    EXPECT_EQ(+gScenario.location, chosen);
    EXPECT_EQ(gPlaceName[0], '\0') << "the chooser's place name was taken over and emptied";
}

TEST_F(Conditions, ARowTiedToTheNationPairAndDateIsFound) {
    Battle1943(kGermany, kRussia, 7);
    // The row names the pair in the opposite order to the battle, so a match must not depend on
    // the sides. Its month of 0 fits any month, here July.
    gLocationInfo[120].nationA = kRussia;
    gLocationInfo[120].nationB = kGermany;
    gLocationInfo[120].year = 43;
    gLocationInfo[120].month = 0;
    // Row 20 would match as well, but the search begins at row 39, the later start row of the two
    // nations.
    gLocationInfo[20].nationA = kRussia; // before the start row: never searched
    gLocationInfo[20].nationB = kGermany;
    gLocationInfo[20].year = 43;
    gLocationInfo[121] = gLocationInfo[120];
    gLocationInfo[121].month = 8; // another month
    GenerateBattleConditions();
    EXPECT_EQ(+gScenario.location, 120);
}

TEST_F(Conditions, ZoneFollowsTheClassOfTheRow) {
    // Class 0 gives zone 0 and class 1 zone 3, while the other classes listed share zone 2.
    const int classes[] = {0, 1, 2, 3, 50};
    const int zones[] = {0, 3, 2, 2, 2};
    for (int k = 0; k < 5; ++k) {
        Battle1943(kGermany, kGb);
        gLocationInfo[0].climate = static_cast<uint8_t>(classes[k]);
        GenerateBattleConditions();
        EXPECT_EQ(+gScenario.zone, zones[k]) << "class " << classes[k];
        EXPECT_EQ(+gScenario.climate == 0, classes[k] == 0) << "desert only on class 0";
    }
}

TEST_F(Conditions, TheScenarioEditorKeepsItsClimateAndShowsNothing) {
    Battle1943(kGermany, kGb, 1);
    // Row 0 is not a desert row, so a climate of 0 can only survive if the editor's value is left
    // alone. The zone is still worked out from the row.
    gScenario.climate = 0;
    gScenario.visibility = 33;
    std::strcpy(gScenario.locationName, "Kept");
    gInEditor = 1;
    GenerateBattleConditions();
    EXPECT_EQ(+gScenario.climate, 0) << "the designer sets the terrain type himself";
    EXPECT_EQ(+gScenario.zone, 2);
    EXPECT_EQ(+gScenario.visibility, 33);
    EXPECT_STREQ(gScenario.locationName, "Kept");
}

TEST_F(Conditions, TheSettlementLevelComesFromTheSetUpInASingleBattleOnly) {
    Battle1943(kGermany, kGb);
    gSettlementOverride = 7;
    GenerateBattleConditions();
    EXPECT_EQ(gSettlementLevel, 7);
    EXPECT_EQ(gPineWoodPercent, 20);
    // In a campaign the set-up's level is dropped: the level falls back to 0 and the override to
    // -1, so the 7 cannot return in a later battle.
    gCamp = 1;
    GenerateBattleConditions();
    EXPECT_EQ(gSettlementLevel, 0);
    EXPECT_EQ(gSettlementOverride, -1) << "a campaign battle forgets the set-up's choice";
}

TEST_F(Conditions, AChosenPlaceNameReplacesTheRowNameAndIsEmptiedAfterwards) {
    // Russia against the Mujahideen in June 1984: the chooser often names the place.
    gScenario.year = 84;
    gScenario.month = 6;
    gScenario.nation[0] = kRussia;
    gScenario.nation[1] = 22;
    std::string named;
    uint32_t seed = 1;
    // The seed is raised once more after the run that found a name, which is why the replay below
    // uses seed - 1.
    for (; seed < 400 && named.empty(); ++seed) {
        SeedRandom(seed);
        ChooseBattleLocation(84, 6, kRussia, 22);
        named = gPlaceName;
    }
    // Without a name the comparison below would not test the replacement.
    ASSERT_FALSE(named.empty()) << "no seed gave a place name";
    SeedRandom(seed - 1);
    GenerateBattleConditions();
    EXPECT_EQ(std::string(gScenario.locationName), named);
    EXPECT_EQ(gPlaceName[0], '\0');
}

struct StyleCase {
    int n0, n1, climate;
    int style0, style1;
};

TEST_F(Conditions, FigureStylesComeFromTheNationsAndDifferBetweenTheSides) {
    // A clash is settled before the desert rule. Poland against Israel in the desert are both
    // style 1: side 1 takes 3 first, and then side 0 must stay 1 because 3 is already worn. The
    // other order would give 3 and 1. Against Egypt's style 2 nothing stands in the way, and
    // Poland changes to 3.
    const StyleCase cases[] = {
        {kEgypt, kIran, 1, 2, 3},     // both style 2: side 1 takes 3
        {kGermany, kPoland, 1, 0, 1}, //
        {kPoland, kIsrael, 1, 1, 3},  // both 1
        {kPoland, kEgypt, 0, 3, 2},   // desert: style 1 wears 3
        {kEgypt, kPoland, 0, 2, 3},   //
        {kPoland, kIsrael, 0, 1, 3},  // side 1 already wears 3
        {5, kPoland, 0, 3, 1},        // Japan (3) against Poland in the desert: Poland stays 1
        {kPoland, kGermany, 2, 1, 0}, // winter changes nothing
        {99, 200, 1, 0, 3},           // outside the table: row 0
    };
    for (const StyleCase& c : cases) {
        gScenario.nation[0] = static_cast<uint8_t>(c.n0);
        gScenario.nation[1] = static_cast<uint8_t>(c.n1);
        gScenario.climate = static_cast<uint8_t>(c.climate);
        AssignSideFigureStyles();
        EXPECT_EQ(gFigureStyle[0], c.style0) << c.n0 << " v " << c.n1 << " climate " << c.climate;
        EXPECT_EQ(gFigureStyle[1], c.style1) << c.n0 << " v " << c.n1 << " climate " << c.climate;
    }
}

TEST_F(Conditions, EveryNationHasOneOfTheFiveStyles) {
    // The counts add up to 94, the number of nations in the loop, so one nation moved to another
    // style shows up in two of them.
    const int counts[5] = {25, 34, 18, 5, 12};
    int seen[5] = {};
    for (int n = 0; n < 94; ++n) {
        const int style = NationFigureStyle(n);
        // Must stop the test before the count, since a larger style would write past the end of
        // seen.
        ASSERT_LE(style, 4) << n;
        ++seen[style];
    }
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(seen[s], counts[s]) << "style " << s;
    EXPECT_EQ(NationFigureStyle(8), 4);  // PLO
    EXPECT_EQ(NationFigureStyle(80), 3); // United Nations
    // Numbers below and above the table both fall back to row 0.
    EXPECT_EQ(NationFigureStyle(-3), NationFigureStyle(0));
    EXPECT_EQ(NationFigureStyle(94), NationFigureStyle(0));
}

struct WaterCase {
    int kind; // the row's water kind
    int mission0, mission1;
    int condition; // gWaterCondition
    int river, beach, randomCourse;
};

TEST_F(Conditions, WaterFeaturesOfAnAssaultAndThePlayersWaterCondition) {
    // Kind 1 is a river and kind 2 a beach, and they count only if one of the sides assaults. A
    // condition other than 0 replaces this rule whatever the missions: 1 sets the river, 2 the
    // beach and 3 a river with a random course. Kind 2 with condition 1 therefore gives a river
    // and no beach.
    const WaterCase cases[] = {
        {1, MISSION_ASSAULT, MISSION_DEFEND, 0, 1, 0, 0},
        {1, MISSION_DEFEND, MISSION_ASSAULT, 0, 1, 0, 0},
        {1, MISSION_ADVANCE, MISSION_DEFEND, 0, 0, 0, 0}, // no assault: no river crossing
        {2, MISSION_ASSAULT, MISSION_DELAY, 0, 0, 1, 0},
        {0, MISSION_ASSAULT, MISSION_DEFEND, 0, 0, 0, 0},
        {0, MISSION_ADVANCE, MISSION_ADVANCE, 1, 1, 0, 0},
        {2, MISSION_ASSAULT, MISSION_DEFEND, 1, 1, 0, 0}, // the player's choice overrides
        {1, MISSION_ASSAULT, MISSION_DEFEND, 2, 0, 1, 0},
        {0, MISSION_ADVANCE, MISSION_DEFEND, 3, 1, 0, 1},
    };
    for (const WaterCase& c : cases) {
        Battle1943(kGermany, kGb);
        gLocationInfo[0].kind = static_cast<uint8_t>(c.kind);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        gWaterCondition = static_cast<uint8_t>(c.condition);
        // GenerateBattleConditions only sets these flags, so without the reset a river from one
        // case would still stand in the next.
        gWideRiver = gBeach = gRiverRandomCourse = 0;
        GenerateBattleConditions();
        EXPECT_EQ(gWideRiver, c.river) << "kind " << c.kind << " condition " << c.condition;
        EXPECT_EQ(gBeach, c.beach) << "kind " << c.kind << " condition " << c.condition;
        EXPECT_EQ(gRiverRandomCourse, c.randomCourse) << "condition " << c.condition;
    }
    gWaterCondition = 0;
    gWideRiver = 1;
    gLocationInfo[0].kind = 0;
    GenerateBattleConditions();
    EXPECT_EQ(gWideRiver, 1) << "the flags are not cleared here";
}

// ---- Visibility ----

struct VisibilityCase {
    const char* what;
    std::vector<int32_t> dice;
    int visibility;
};

TEST_F(Conditions, VisibilityFollowsTheDrawsInTheirOrder) {
    // A clear day is 20 plus three draws plus the die steps: 20 + 9 + 19 + 9 + 4 x 10 = 97. A draw
    // above 80 replaces this with poor visibility, 6 plus up to three small draws: 6 + 5 + 5 = 16.
    // A later draw above 80 replaces either with very poor, which starts at 1 and gains 1 for each
    // draw above 50, stopping at the first that fails, so 51, 51, 50 gives 3.
    const VisibilityCase cases[] = {
        {"the largest value", {9, 19, 9, 3, 10, 5, 10, 1, 10, 1, 10, 80, 80}, 97},
        {"clear day, two die steps", {5, 5, 5, 3, 10, 3, 9, 2, 2, 1, 80, 80}, 54},
        {"haze lifted", {0, 0, 0, 2, 1, 2, 2, 3, 10, 9, 0, 0}, 89},
        {"no haze on a 2", {0, 0, 0, 2, 1, 2, 2, 2, 0, 0}, 20},
        {"poor", {0, 0, 0, 2, 1, 2, 2, 2, 81, 5, 81, 5, 0, 0}, 16},
        {"poor, second step only", {0, 0, 0, 2, 1, 2, 2, 2, 81, 0, 0, 81, 3, 0}, 9},
        {"very poor", {0, 0, 0, 2, 1, 2, 2, 2, 0, 81, 50}, 1},
        {"very poor, two steps", {0, 0, 0, 2, 1, 2, 2, 2, 0, 81, 51, 51, 50}, 3},
        {"very poor, all steps", {0, 0, 0, 2, 1, 2, 2, 2, 0, 81, 51, 51, 51}, 4},
    };
    for (const VisibilityCase& c : cases) {
        DiceList(c.dice);
        RollRandomVisibility();
        EXPECT_EQ(+gScenario.visibility, c.visibility) << c.what;
        ExpectDiceUsed();
    }
}

TEST_F(Conditions, VisibilityDrawsDiceOfTheRightSizes) {
    // Here B marks a draw from 0 up to below the number, and D a die that starts at 1. The script
    // first builds the largest clear value, then turns poor on the 81 and very poor on the second
    // 81, so only 4 remains of the 97.
    DiceList({9, 19, 9, 3, 10, 5, 10, 1, 10, 1, 10, 81, 0, 0, 0, 81, 51, 51, 51});
    RollRandomVisibility();
    const std::vector<std::string> expected = {"B 10", "B 20", "B 10", "D 5",  "D 10", "D 5", "D 10",
                                               "D 2",  "D 10", "D 2",  "D 10", "B 99", "B 6", "B 99",
                                               "B 99", "B 99", "B 99", "B 99", "B 99"};
    EXPECT_EQ(DrawLog(), expected);
    EXPECT_EQ(+gScenario.visibility, 4);
}

// Besides the limits, the run must come above 80 and down to 4 or less. Without these two checks a
// range that had shrunk to the middle would still pass.
TEST_F(Conditions, VisibilityStaysWithinOneTo97) {
    int lowest = 999, highest = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        SeedRandom(seed);
        RollRandomVisibility();
        lowest = std::min<int>(lowest, gScenario.visibility);
        highest = std::max<int>(highest, gScenario.visibility);
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LE(highest, 97);
    EXPECT_GT(highest, 80);
    EXPECT_LE(lowest, 4);
}

} // namespace
} // namespace battlegen_test
