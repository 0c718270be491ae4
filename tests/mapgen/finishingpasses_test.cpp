// The railway pass (its chance, its layouts, its start column on tall narrow maps) and the
// finishing pass (stream beds below the ground, slopes off water, building cover, fords).
#include "mapgen/finishingpasses.h"
#include "steprecorder.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::DensityAt;
using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::ObstacleAt;

class RailwayTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        steps_test::StartRecording();
    }
    void TearDown() override {
        // The chance is a global that outlives the test. TearDown also runs after an ASSERT has
        // ended a test early, so the reset belongs here rather than at the end of each test.
        gRailwayChance = 0;
        MapTest::TearDown();
    }
};

TEST_F(RailwayTest, TheChanceDecidesWhetherARailwayIsLaid) {
    struct Case {
        int chance, urbanisation;
        bool beach;
        int laid; // of 30 maps: 0 none, 30 all, -1 some but not all
    };
    // Urbanisation 20 does not bring a railway when the chance is 0, and the beach row expects
    // none even at chance 100. Only the row with chance 30 leaves the result to the draws.
    const Case cases[] = {
        {0, 0, false, 0}, {0, 20, false, 0}, {100, 0, false, 30}, {100, 5, true, 0}, {30, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chance " + std::to_string(c.chance) + " urbanisation " +
                     std::to_string(c.urbanisation));
        gRailwayChance = static_cast<int16_t>(c.chance);
        gBeach = c.beach ? 1 : 0;
        int laid = 0;
        // Fixed seeds give the same draws on every run, so the count for the row with chance 30
        // cannot change from one run to the next.
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            MakeClearMap(60, 50);
            // The record grows from call to call. Without the clearing, a second railway would
            // bring the count to 2 and the comparison with 1 below would fail.
            steps_test::Recorded().clear();
            PlaceRailway(static_cast<int16_t>(c.urbanisation));
            int railway = 0;
            for (int x = 0; x < 60; ++x)
                for (int y = 0; y < 50; ++y)
                    railway += HasFlag(x, y, HEX_RAILWAY);
            // Ties the recorded step to the map: a single DrawRailway call and at least one
            // railway hex must come together. A lone call that marks nothing fails, and so do
            // railway hexes without a call.
            EXPECT_EQ(steps_test::CountOf("DrawRailway") == 1, railway > 0);
            laid += railway > 0;
        }
        if (c.laid >= 0)
            EXPECT_EQ(laid, c.laid);
        else
            EXPECT_TRUE(laid > 0 && laid < 30) << laid;
    }
    gBeach = 0;
}

TEST_F(RailwayTest, ARiverCrossingRailwayRunsBetweenTheQuarters) {
    gRailwayChance = 100;
    gWideRiver = 1;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        MakeClearMap(80, 40);
        steps_test::Recorded().clear();
        PlaceRailway(0);
        const std::vector<int> args = steps_test::ArgsOf("DrawRailway");
        ASSERT_EQ(args.size(), 4u);
        // The arguments are start column, start row, end column and end row. On 80 columns one end
        // must lie in 15 to 29 and the other in 55 to 69, in either order, so 20 to 60 passes and
        // 20 to 25 does not.
        const bool westFirst = args[0] >= 15 && args[0] <= 29 && args[2] >= 55 && args[2] <= 69;
        const bool eastFirst = args[0] >= 55 && args[0] <= 69 && args[2] >= 15 && args[2] <= 29;
        EXPECT_TRUE(westFirst || eastFirst) << args[0] << " to " << args[2];
        EXPECT_EQ(args[1], 0);
        EXPECT_EQ(args[3], 39);
    }
    gWideRiver = 0;
}

TEST_F(RailwayTest, ATallNarrowMapKeepsItsRailwayInside) {
    gRailwayChance = 100;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        MakeClearMap(20, 200);
        steps_test::Recorded().clear();
        PlaceRailway(0);
        const std::vector<int> args = steps_test::ArgsOf("DrawRailway");
        ASSERT_EQ(args.size(), 4u);
        EXPECT_GE(args[0], 0);
        EXPECT_LE(args[0], 19);
        // The storage is wider than this map of 20 columns, so a railway that strays past column
        // 19 lands in valid memory and has to be looked for there.
        for (int x = 20; x < MAP_STORE_X; ++x)
            for (int y = 0; y < MAP_STORE_Y; ++y)
                ASSERT_FALSE(HasFlag(x, y, HEX_RAILWAY)) << x << "," << y;
        EXPECT_TRUE(HasFlag(args[0], 0, HEX_RAILWAY)) << "the railway starts in the top row";
    }
}

class FinishTest : public MapTest {};

TEST_F(FinishTest, StreamsSinkBelowTheGroundAndLoseTheirSlopes) {
    struct Case {
        int height;
        uint32_t flags;
        int type;
        int heightAfter;
        uint32_t flagsAfter;
    };
    // Streams at 0 or above sink to -1, while one already at -2 keeps its height. The slope goes
    // from streams, from water and from the type 431 hex at -2, which has no water flag; the dry
    // hex at 15 keeps it.
    const Case cases[] = {
        {0, HEX_STREAM | HEX_SLOPE, 1, -1, HEX_STREAM},
        {7, HEX_STREAM, 1, -1, HEX_STREAM},
        {-2, HEX_STREAM | HEX_SLOPE | HEX_STONE_BRIDGE, 1, -2, HEX_STREAM | HEX_STONE_BRIDGE},
        {-3, HEX_WATER | HEX_SLOPE, 40, -3, HEX_WATER},
        {-2, HEX_SLOPE, 431, -2, 0},
        {15, HEX_SLOPE | HEX_ROUGH, 6, 15, HEX_SLOPE | HEX_ROUGH},
    };
    int x = 5;
    for (const Case& c : cases) {
        SetGround(x, 10, c.type, c.height);
        BlockAt(x, 10).flags = c.flags;
        BlockAt(x, 10).obstacle = 7;
        BlockAt(x, 10).density = 9;
        x += 2;
    }
    // Every stream hex without a stone bridge draws for a ford; the script keeps all as they are.
    ScriptDraws({10, 10});
    FinishStreamsAndBuildings();
    // Both values must be used up: the first two cases draw once each, and the third draws nothing
    // because of its stone bridge.
    EXPECT_EQ(RandomScriptValuesLeft(), 0);
    x = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(HeightAt(x, 10), c.heightAfter);
        EXPECT_EQ(FlagsAt(x, 10), c.flagsAfter);
        // Obstacle and density are zeroed only along with the sinking, so the stream that starts
        // at -2 still has its 7 and 9.
        const bool sunk = (c.flags & HEX_STREAM) && c.height >= 0;
        EXPECT_EQ(ObstacleAt(x, 10), sunk ? 0 : 7);
        EXPECT_EQ(DensityAt(x, 10), sunk ? 0 : 9);
        x += 2;
    }
}

TEST_F(FinishTest, FordsNeverUnderAStoneBridge) {
    for (int y = 1; y < 39; ++y) {
        BlockAt(10, y).flags = HEX_STREAM | HEX_STONE_BRIDGE;
        BlockAt(10, y).height = -2;
        BlockAt(12, y).flags = HEX_STREAM | HEX_WOOD_BRIDGE;
        BlockAt(12, y).height = -2;
    }
    FinishStreamsAndBuildings();
    int fords = 0;
    for (int y = 1; y < 39; ++y) {
        EXPECT_EQ(HeightAt(10, y), -2) << y;
        // A ford shows as a stream bed raised from -2 to -1. With 38 hexes at one chance in ten,
        // about four are to be expected.
        fords += HeightAt(12, y) == -1;
    }
    EXPECT_GT(fords, 0) << "a wooden bridge's stream may still become a ford";
    // One chance in ten, drawn below 10.
    MakeClearMap(40, 40);
    BlockAt(10, 10).flags = HEX_STREAM;
    BlockAt(10, 10).height = -2;
    // 9 is the highest draw that still makes a ford; the 10s scripted in the stream test above
    // leave the beds alone.
    ScriptDraws({9});
    FinishStreamsAndBuildings();
    EXPECT_EQ(HeightAt(10, 10), -1);
}

TEST_F(FinishTest, BuildingsGetTheirCover) {
    struct Case {
        uint32_t flags;
        int density;
        int obstacle, densityAfter;
    };
    // A wooden building gives obstacle 15 and any other 20, and the wooden value wins when both
    // flags are set. Density is raised to at least 100 but not lowered: 50 becomes 100, 120 stays.
    // The tree hex shows that other ground keeps its values.
    const Case cases[] = {
        {HEX_WOOD_BUILDING, 0, 15, 100}, {HEX_BUILDING, 50, 20, 100},
        {HEX_BUILDING, 120, 20, 120},    {HEX_WOOD_BUILDING | HEX_BUILDING, 110, 15, 110},
        {HEX_TREES, 30, 4, 30},
    };
    int x = 5;
    for (const Case& c : cases) {
        BlockAt(x, 10).flags = c.flags;
        BlockAt(x, 10).obstacle = 4;
        BlockAt(x, 10).density = static_cast<int16_t>(c.density);
        x += 2;
    }
    FinishStreamsAndBuildings();
    x = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ObstacleAt(x, 10), c.obstacle);
        EXPECT_EQ(DensityAt(x, 10), c.densityAfter);
        x += 2;
    }
}

} // namespace
