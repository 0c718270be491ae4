// The location settings block: its reset, the railway chance bounds, the two savannah helpers by
// month and the bounded place-name copy.
#include <cstring>
#include <gtest/gtest.h>
#include "data/gamestate.h"
#include "mapgen/locationsettings.h"

namespace {

// The settings are globals shared by all tests in the program, so they are cleared before each
// test and again after it.
class LocationSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameState();
        ResetLocationSettings();
        // ResetLocationSettings leaves the building style and the plantation request as they are,
        // so the fixture has to clear such values itself.
        gMiddleEastBuildings = 0;
        gNoTropicalCrops = 0;
        gPlainFieldsOnly = 0;
        gPlantationRequest = 0;
    }
    void TearDown() override { SetUp(); }
};

TEST_F(LocationSettingsTest, ResetGivesTheDefaultsAndNoLocation) {
    // Every setting first gets a value other than its default, so a field the reset forgot would
    // show up below.
    gPineWoodPercent = 80;
    gRailwayChance = 90;
    gSettlementLevel = 9;
    gClimateZoneCode = 99;
    gFreezeRivers = 1;
    gAridTerrain = 1;
    gSavannahTerrain = 1;
    SetPlaceName("Fulda Gap");
    gRoadsideCode = kNoRoadVerges;
    gMiddleEastBuildings = 1;
    gPlantationRequest = 2;

    // The reset returns -1, the same value the chooser gives for no location.
    EXPECT_EQ(ResetLocationSettings(), -1);
    EXPECT_EQ(gPineWoodPercent, 20);
    EXPECT_EQ(gRailwayChance, 0);
    EXPECT_EQ(gSettlementLevel, 0);
    EXPECT_EQ(gClimateZoneCode, 0);
    EXPECT_EQ(+gFreezeRivers, 0);
    EXPECT_EQ(+gAridTerrain, 0);
    EXPECT_EQ(+gSavannahTerrain, 0);
    EXPECT_STREQ(gPlaceName, "");
    // The roadside default is -1, not 0 as for most of the block.
    EXPECT_EQ(gRoadsideCode, -1);
    // The building style and the plantation request are the caller's and the orchard pass's.
    EXPECT_EQ(gMiddleEastBuildings, 1);
    EXPECT_EQ(gPlantationRequest, 2);
}

TEST_F(LocationSettingsTest, RailwayChanceOutsideZeroToHundredIsNone) {
    // A chance out of range is dropped, not clamped: 100 stays 100, but 101 becomes 0.
    const struct {
        int n;
        int16_t expected;
    } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {60, 60}, {100, 100}, {101, 0}, {32767, 0}};
    for (const auto& c : cases) {
        // Starting from 33 makes a result of 0 prove that the setter wrote it.
        gRailwayChance = 33;
        SetRailwayChance(c.n);
        EXPECT_EQ(gRailwayChance, c.expected) << "n " << c.n;
    }
}

TEST_F(LocationSettingsTest, SavannahHelpersFollowTheMonth) {
    // month, then arid/savannah/code after SetSeasonalSavannah and after SetSummerSavannah from
    // a start of arid 1, savannah 0, code 0.
    const struct {
        int month;
        int seasonalArid, seasonalSavannah;
        // April separates the helpers: the seasonal one already keeps the ground arid, while the
        // summer one turns to savannah only in the May and August rows. In each row exactly one of
        // the two flags is set.
        int summerArid, summerSavannah;
    } cases[] = {{1, 0, 1, 1, 0}, {3, 0, 1, 1, 0}, {4, 1, 0, 1, 0}, {5, 1, 0, 0, 1},
                 {8, 1, 0, 0, 1}, {9, 0, 1, 1, 0}, {12, 0, 1, 1, 0}};
    const auto startFromAridGround = [] {
        gAridTerrain = 1;
        gSavannahTerrain = 0;
        gClimateZoneCode = 0;
        // The building style starts at 1 so that its clearing by both helpers can be seen.
        gMiddleEastBuildings = 1;
    };
    for (const auto& c : cases) {
        gScenario.month = static_cast<uint8_t>(c.month);
        startFromAridGround();
        SetSeasonalSavannah();
        EXPECT_EQ(+gAridTerrain, c.seasonalArid) << "month " << c.month;
        EXPECT_EQ(+gSavannahTerrain, c.seasonalSavannah) << "month " << c.month;
        EXPECT_EQ(gClimateZoneCode, kClimateCodeSummerTemperate);
        EXPECT_EQ(gMiddleEastBuildings, 0);

        // The first helper has changed the flags and the climate code, so the second needs a fresh
        // start. It must leave the code at 0, where the seasonal helper sets the temperate summer
        // code.
        startFromAridGround();
        SetSummerSavannah();
        EXPECT_EQ(+gAridTerrain, c.summerArid) << "month " << c.month;
        EXPECT_EQ(+gSavannahTerrain, c.summerSavannah) << "month " << c.month;
        EXPECT_EQ(gClimateZoneCode, 0);
        EXPECT_EQ(gMiddleEastBuildings, 0);
    }
}

// The function reads gClimateZoneCode, and of the codes tried only 1 and 96 count as summer.
TEST_F(LocationSettingsTest, SummerIsAskedByTheSummerCodes) {
    const struct {
        int16_t code;
        int summer;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 0}, {96, 1}, {97, 0}, {98, 0}, {99, 0}};
    for (const auto& c : cases) {
        gClimateZoneCode = c.code;
        EXPECT_EQ(LocationAsksForSummer(), c.summer) << "code " << c.code;
    }
}

TEST_F(LocationSettingsTest, PlaceNamesAreCutToTwentyNineCharacters) {
    SetPlaceName("Islam Qala City, Herat Province"); // 31 characters
    EXPECT_EQ(strlen(gPlaceName), 29u);
    EXPECT_STREQ(gPlaceName, "Islam Qala City, Herat Provin");
    // This shorter name replaces a longer one, so its terminator must hide the old tail.
    SetPlaceName("Khorramshahr, Iran");
    EXPECT_STREQ(gPlaceName, "Khorramshahr, Iran");
    SetPlaceName(nullptr);
    EXPECT_STREQ(gPlaceName, "");

    char field[kPlaceNameSize];
    // The field is filled with x and has no terminator, so the copy must write one itself at index
    // 29, even when the source is too long. Without it strlen would read past the array.
    memset(field, 'x', sizeof field);
    CopyLocationName(field, "Operation Karbala VIII and more words"); // longer than the field
    EXPECT_EQ(strlen(field), 29u);
    EXPECT_EQ(field[29], '\0');
}

} // namespace
