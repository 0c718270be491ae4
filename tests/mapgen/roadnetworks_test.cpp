// The road networks: how many roads each urbanisation code lays, where west-east and
// north-south roads start and end, the roads tied to the first objective, the river-crossing
// roads by the objective, and end points taken when every sector is full.
#include "mapgen/roadnetworks.h"
#include "mapfixture.h"
#include "steprecorder.h"
#include <string>
#include <vector>

namespace {

using Args = std::vector<int>;

// The tests read the roads from the steps the generator reports through its trace hook, so most of
// them check the end points asked for and not the hexes drawn.
class RoadNetworkTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        // The list of steps is a static shared by all tests; starting afresh empties it, so roads
        // from an earlier test are not counted, and installs the hook.
        steps_test::StartRecording();
        gScenario.vhX[0] = 30;
        gScenario.vhY[0] = 20;
    }
    // The roads laid, as (x0, y0, x1, y1).
    static std::vector<Args> Roads(const char* name) {
        // Roads come back in the order they were laid, which the tests rely on when they pick a
        // road by its index.
        std::vector<Args> roads;
        for (const steps_test::Step& s : steps_test::Recorded())
            if (s.name == name) roads.push_back(s.args);
        return roads;
    }
};

TEST_F(RoadNetworkTest, TheNumberOfRoadsByCodeAndMapHeight) {
    struct Case {
        int code, rows, paved, secondary;
    };
    // Map height matters as well as code: code 2 lays two secondary roads on 60 rows but three on
    // 50, and code 6 lays three paved roads on 100 rows but two on 80. The codes -3 and 11 cover
    // values beyond either end of the others: -3 lays nothing, like 0, and 11 gives the counts of
    // 6 on 100 rows.
    const Case cases[] = {
        {0, 60, 0, 0},  {1, 60, 0, 2},  {2, 60, 0, 2},   {2, 50, 0, 3}, {3, 60, 1, 2},
        {4, 100, 2, 2}, {5, 100, 2, 2}, {6, 100, 3, 2},  {6, 80, 2, 2}, {9, 40, 2, 3},
        {-3, 60, 0, 0}, {1, 40, 0, 2},  {11, 200, 3, 2}, {3, 20, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " on " + std::to_string(c.rows) + " rows");
        MakeClearMap(80, c.rows);
        // Roads leave marks in this grid, so each case starts with an empty one to keep its counts
        // independent of the case before.
        std::memset(gTownGrid, 0, sizeof gTownGrid);
        steps_test::Recorded().clear();
        BuildPavedRoadNetwork(static_cast<int16_t>(c.code));
        BuildSecondaryRoadNetwork(static_cast<int16_t>(c.code));
        EXPECT_EQ(Roads("DrawPavedRoad").size(), static_cast<size_t>(c.paved));
        EXPECT_EQ(Roads("DrawSecondaryRoad").size(), static_cast<size_t>(c.secondary));
    }
}

TEST_F(RoadNetworkTest, RoadsRunWestToEastAndNorthToSouthInTurn) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        MakeClearMap(90, 100);
        std::memset(gTownGrid, 0, sizeof gTownGrid);
        steps_test::Recorded().clear();
        BuildPavedRoadNetwork(6);
        BuildSecondaryRoadNetwork(6);
        for (const char* name : {"DrawPavedRoad", "DrawSecondaryRoad"}) {
            const std::vector<Args> roads = Roads(name);
            // At least two roads are needed for both directions to be checked; the assertion ends
            // the test otherwise.
            ASSERT_GE(roads.size(), 2u) << name;
            for (size_t i = 0; i < roads.size(); ++i) {
                const Args& r = roads[i];
                // Directions alternate by index: of three paved roads, 0 and 2 run west-east and 1
                // runs north-south. The far ends are the map size less one, 89 for 90 columns and
                // 99 for 100 rows.
                if (i % 2 == 0) {
                    EXPECT_EQ(r[0], 0) << name << " " << i << ": a west-east road starts on the west edge";
                    EXPECT_EQ(r[2], 89) << "and ends in the last column";
                } else {
                    EXPECT_EQ(r[1], 0) << name << " " << i << ": a north-south road starts in the top row";
                    // A north-south secondary road that starts in column 0 or 1 is finished as a
                    // west-east one.
                    if (r[0] >= 2) {
                        EXPECT_EQ(r[3], 99) << "and ends in the last row";
                    }
                }
            }
        }
        // The roads leave their marks in the sectors.
        int marked = 0;
        for (uint8_t cell : gTownGrid)
            marked += cell != 0;
        EXPECT_GT(marked, 0);
    }
}

TEST_F(RoadNetworkTest, TheFirstPavedRoadFollowsTheObjectivesHalfOfTheMap) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        // Rows 15 and 70 lie on either side of row 50, the middle of the 100-row map.
        for (int vy : {15, 70}) {
            SCOPED_TRACE(std::to_string(seed) + " objective row " + std::to_string(vy));
            SeedRandom(seed);
            MakeClearMap(80, 100);
            std::memset(gTownGrid, 0, sizeof gTownGrid);
            gScenario.vhY[0] = static_cast<uint8_t>(vy);
            steps_test::Recorded().clear();
            // Code 3 lays a single paved road, the west-east one, so r[1] and r[3] are the rows of
            // its west and east ends.
            BuildPavedRoadNetwork(3);
            const std::vector<Args> roads = Roads("DrawPavedRoad");
            ASSERT_EQ(roads.size(), 1u);
            const Args& r = roads[0];
            if (vy < 50) {
                EXPECT_GE(r[1], 10);
                EXPECT_LT(r[1], 35);
                EXPECT_GE(r[3], 12);
                EXPECT_LT(r[3], 37);
            } else {
                // On 100 rows this is 100 / 2 + 10 = 60.
                EXPECT_GE(r[1], 60) << "at least half the height and 10 down";
                EXPECT_LT(r[1], 93);
                EXPECT_GE(r[3], 60);
                EXPECT_LT(r[3], 85);
            }
        }
    }
}

TEST_F(RoadNetworkTest, OnARiverCrossingNorthSouthRoadsRunByTheObjective) {
    gWideRiver = 1;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        MakeClearMap(80, 40);
        std::memset(gTownGrid, 0, sizeof gTownGrid);
        steps_test::Recorded().clear();
        BuildSecondaryRoadNetwork(2);
        const std::vector<Args> roads = Roads("DrawSecondaryRoad");
        ASSERT_EQ(roads.size(), 3u);
        // Index 1 is the north-south road between two west-east ones, so r[0] and r[2] are its top
        // and bottom columns.
        const Args& r = roads[1];
        // The objective is in column 30 from SetUp, so both ends must fall between 5 columns west
        // and 4 east of it.
        EXPECT_GE(r[0], 25);
        EXPECT_LE(r[0], 34);
        EXPECT_GE(r[2], 25);
        EXPECT_LE(r[2], 34);
    }
    gWideRiver = 0;
}

TEST_F(RoadNetworkTest, FullSectorsTakeTheEndPointsAfterTheirTries) {
    // With every cell marked, no search for an end point can find an empty sector, yet both
    // networks must finish and lay their usual number of roads.
    std::memset(gTownGrid, 3, sizeof gTownGrid);
    MakeClearMap(80, 60);
    BuildPavedRoadNetwork(4);
    BuildSecondaryRoadNetwork(1);
    EXPECT_EQ(Roads("DrawPavedRoad").size(), 2u);
    EXPECT_EQ(Roads("DrawSecondaryRoad").size(), 2u);
    // The recorded steps only show that roads were requested; counting flagged hexes shows that
    // they reached the map. The bound of 80 is the map's width, so the total must exceed one hex
    // per column.
    int roadHexes = 0;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 60; ++y)
            roadHexes += HasFlag(x, y, HEX_PAVED_ROAD | HEX_SECONDARY_ROAD);
    EXPECT_GT(roadHexes, 80) << "the roads are drawn";
}

} // namespace
