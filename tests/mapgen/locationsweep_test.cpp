// Every pair of nations at three dates a decade from 1946 to 2025, on the seeded generator: the
// chooser always answers a location id of the tables or none, a terminated name of at most 29
// characters and settings the generator can use.
#include "locationfixture.h"

namespace {

using LocationSweepTest = LocationTest;

TEST_F(LocationSweepTest, EveryPairAndDecadeGivesUsableSettings) {
    ClearRandomScript();
    SeedRandom(20250601);
    const int months[] = {1, 6, 11};
    int chosen = 0;
    for (int decade = 1946; decade <= 2025; decade += 10) {
        for (int k = 0; k < 3; ++k) {
            const int year = decade + 3 * k; // 1946, 1949, 1952, ..., 2022
            SetDate(months[k], year);
            for (int n0 = 0; n0 <= 93; ++n0) {
                for (int n1 = 0; n1 <= 93; ++n1) {
                    memset(gPlaceName, 'x', sizeof gPlaceName); // no terminator left over
                    gPlaceName[0] = '\0';
                    const int id = Choose(n0, n1);
                    SCOPED_TRACE(testing::Message()
                                 << n0 << " against " << n1 << " in " << months[k] << "/" << year);
                    ASSERT_TRUE(id == -1 || (id >= 0 && id <= 250)) << id;
                    ASSERT_NE(memchr(gPlaceName, '\0', sizeof gPlaceName), nullptr);
                    ASSERT_LE(strlen(gPlaceName), 29u);
                    if (id < 0) {
                        ASSERT_STREQ(gPlaceName, "");
                    } else {
                        ++chosen;
                    }
                    ASSERT_GE(gSettlementLevel, 0);
                    ASSERT_LE(gSettlementLevel, 13);
                    const int code = gClimateZoneCode;
                    ASSERT_TRUE((code >= 0 && code <= 3) || (code >= 96 && code <= 99)) << code;
                    ASSERT_GE(gRailwayChance, 0);
                    ASSERT_LE(gRailwayChance, 100);
                    ASSERT_GE(gPineWoodPercent, 0);
                    ASSERT_LE(gPineWoodPercent, 100);
                    ASSERT_TRUE(gRoadsideCode == -1 || gRoadsideCode == 0 || gRoadsideCode == kNoRoadVerges);
                    ASSERT_TRUE(gPlantationRequest == 0 || gPlantationRequest == 2);
                    ASSERT_LE(+gAridTerrain, 1);
                    ASSERT_LE(+gSavannahTerrain, 1);
                    ASSERT_LE(+gFreezeRivers, 1);
                    ASSERT_LE(gMiddleEastBuildings, 1);
                    gPlantationRequest = 0; // the orchard pass's to clear
                }
            }
        }
    }
    EXPECT_GT(chosen, 94 * 94); // most pairs that a rule names do get a place
}

} // namespace
