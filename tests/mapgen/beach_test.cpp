// The beach strip: where the sea, the sand and the shallows lie on maps of several widths with the
// sea on either side, the side chosen by the assault, the ground and flags of the sand by
// location, the outer rows, stream mouths and the map's flags afterwards.
#include "mapgen/beach.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::LayStream;

class BeachTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        SetBattleSides(0, 3, 0, 1);
    }
    static bool IsSea(int x, int y) {
        return HasFlag(x, y, HEX_WATER) && (TerIdAt(x, y) == 40 || TerIdAt(x, y) == 550);
    }
};

struct Bands {
    int stripFirst, stripWidth; // columns of the strip before it wanders
    int shallowFirst, shallowLast;
};

// Every inner row: one run of sand that starts within two columns of the strip's start and at
// most one column from the row above; sea in the sea half of the map, untouched land in the
// other; the shallows (height -1) in their band, or beside it where the widening reached, deep
// water elsewhere. On a narrow map the strip may wander off the sea's edge: the land next to the
// sea then becomes sandy shore too, so there only the columns of the sand are checked.
void ExpectBeach(int rows, bool seaLeft, const Bands& b) {
    const int half = gMaxX / 2;
    const bool narrow = gMaxX < 40;
    int last = -99;
    for (int y = 1; y <= rows - 2; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        std::vector<int> sand;
        for (int x = 0; x < gMaxX; ++x)
            if (TerIdAt(x, y) == 466) sand.push_back(x);
        ASSERT_FALSE(sand.empty());
        const int a = sand.front();
        const int e = sand.back();
        if (narrow) {
            EXPECT_GE(a, b.stripFirst - 2);
            EXPECT_LE(e, b.stripFirst + b.stripWidth + 1);
        } else {
            EXPECT_EQ(static_cast<int>(sand.size()), b.stripWidth);
            EXPECT_EQ(e - a + 1, b.stripWidth) << "one run";
            EXPECT_GE(a, b.stripFirst - 2);
            EXPECT_LE(a, b.stripFirst + 2);
            if (last != -99) {
                EXPECT_LE(std::abs(a - last), 1);
            }
        }
        last = a;
        for (int x = 1; x <= gMaxX - 2; ++x) {
            if (TerIdAt(x, y) == 466) continue;
            const bool seaHalf = seaLeft ? x < half : x >= half;
            if (!seaHalf) {
                EXPECT_EQ(TerIdAt(x, y), 1) << x;
                EXPECT_EQ(FlagsAt(x, y), 0u) << x;
                continue;
            }
            ASSERT_TRUE(HasFlag(x, y, HEX_WATER) && (TerIdAt(x, y) == 40 || TerIdAt(x, y) == 550)) << x;
            if (x >= b.shallowFirst && x <= b.shallowLast) {
                EXPECT_EQ(HeightAt(x, y), -1) << x;
            } else if (x < b.shallowFirst - 1 || x > b.shallowLast + 1) {
                EXPECT_EQ(HeightAt(x, y), -3) << x;
            }
        }
    }
}

TEST_F(BeachTest, SeaSandAndShallowsByMapWidthAndSide) {
    struct Row {
        int cols;
        bool left;
        Bands bands;
    };
    const Row rows[] = {
        {100, true, {46, 7, 44, 50}}, {100, false, {46, 7, 45, 55}}, {20, true, {9, 1, 8, 9}},
        {20, false, {9, 1, 9, 10}},   {160, true, {75, 9, 70, 80}},
    };
    for (const Row& r : rows) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(r.cols) + (r.left ? " left" : " right") + ", seed " +
                         std::to_string(seed));
            SeedRandom(seed);
            MakeClearMap(r.cols, 30);
            MakeBeach(r.left ? 0 : 1);
            ExpectBeach(30, r.left, r.bands);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(BeachTest, TheSeaLiesOnTheAssaultingSidesEdge) {
    struct Row {
        int mission0, mission1, edge0, edge1;
        bool left;
    };
    // Without an assaulting side, side 0's edge decides.
    const Row rows[] = {
        {0, 3, 0, 1, true}, {0, 3, 1, 0, false}, {3, 0, 0, 1, false},
        {2, 0, 1, 0, true}, {2, 3, 1, 0, false}, {1, 1, 0, 1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.mission0) + "/" + std::to_string(r.mission1) + " edges " +
                     std::to_string(r.edge0) + "/" + std::to_string(r.edge1));
        MakeClearMap(40, 30);
        SetBattleSides(r.mission0, r.mission1, r.edge0, r.edge1);
        gBeach = 1;
        gWideRiver = 1;
        MakeBeach(-1);
        EXPECT_EQ(IsSea(3, 10), r.left);
        EXPECT_EQ(IsSea(36, 10), !r.left);
        EXPECT_EQ(gBeach, 1);
        EXPECT_EQ(gWideRiver, 0) << "a crossing map becomes a beach map";
    }
}

// The fix-up at the end sees gBeach as it stood: with nobody assaulting it is 0, and in a winter
// battle of January the stream mouths freeze; with an assault they stay open.
TEST_F(BeachTest, StreamMouthsFreezeOnlyWhenNobodyAssaults) {
    for (bool assault : {false, true}) {
        SCOPED_TRACE(assault);
        ResetBattleSettings(kClimateWinter, 1);
        MakeClearMap(40, 30);
        SetBattleSides(assault ? 0 : 2, 3, 0, 1);
        gBeach = 1;
        for (int x = 1; x <= 38; ++x)
            LayStream(x, 10, 133);
        MakeBeach(-1);
        int frozen = 0, open = 0;
        for (int x = 1; x <= 38; ++x) {
            frozen += TerIdAt(x, 10) == 433 ? 1 : 0;
            open += TerIdAt(x, 10) == 56 ? 1 : 0;
        }
        EXPECT_EQ(frozen > 0, !assault);
        EXPECT_EQ(open > 0, assault);
        // East of the strip the stream keeps its pieces.
        EXPECT_GE(RiverAt(30, 10), 0);
        EXPECT_TRUE(HasFlag(30, 10, HEX_STREAM));
    }
}

TEST_F(BeachTest, TheSandByClimateAndLocation) {
    struct Row {
        const char* name;
        int climate, month, zone, location;
        int type;
        uint32_t flags;
    };
    const Row rows[] = {
        {"summer", kClimateSummer, 6, 1, 0, 466, HEX_SLOPE},
        {"winter", kClimateWinter, 6, 1, 0, 350, HEX_SLOPE},
        {"volcanic sand", kClimateSummer, 6, 3, 100, 285, HEX_VOLCANIC_SAND},
        {"location 84", kClimateSummer, 6, 1, 84, 350, HEX_ROUGH},
        {"red desert", kClimateDesert, 6, 1, 148, 334, HEX_SLOPE},
        {"grey desert", kClimateDesert, 6, 1, 161, 350, HEX_SLOPE},
        {"desert 145", kClimateDesert, 6, 1, 145, 434, HEX_ROUGH},
        {"145 in summer", kClimateSummer, 6, 1, 145, 466, HEX_SLOPE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        gScenario.location = static_cast<uint16_t>(r.location);
        gJungle = r.zone == 3 ? 1 : 0;
        MakeClearMap(100, 30);
        MakeBeach(0);
        int sand = 0;
        for (int x = 1; x <= 98; ++x) {
            for (int y = 1; y <= 28; ++y) {
                if (TerIdAt(x, y) != r.type || HasFlag(x, y, HEX_WATER)) continue;
                ++sand;
                EXPECT_EQ(FlagsAt(x, y), r.flags) << x << "," << y;
                EXPECT_EQ(HeightAt(x, y), 0);
            }
        }
        EXPECT_GE(sand, 28 * 4);
    }
}

TEST_F(BeachTest, TheOuterRowsAreNeverTouched) {
    for (int x = 0; x < 40; ++x) {
        LayStream(x, 0, 133);
        BlockAt(x, 39).height = 4;
        RoadAt(x, 39) = 10;
    }
    const auto before = water_test::TakeImage();
    MakeBeach(1);
    EXPECT_EQ(before->CountChanged([](int, int y) { return y == 0 || y == 39; }), 0);
    EXPECT_GT(before->CountChanged([](int, int y) { return y == 1 || y == 38; }), 40);
}

} // namespace
