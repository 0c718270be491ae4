// River widening: the deep core and the bank band by width, the river flags, ice and water in
// the band, roads taken out, and the map border left alone.
#include "mapgen/riverwidening.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::LayStream;

class RiverWideningTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        LayTheStream();
    }
    // A stream from the top border row to the bottom one down column 20, then 21.
    void LayTheStream() {
        MakeClearMap(40, 40);
        stream_.clear();
        for (int y = 0; y < 40; ++y)
            stream_.push_back({y < 20 ? 20 : 21, y});
        for (const auto& [x, y] : stream_)
            LayStream(x, y, 134);
    }
    // The distance from (x, y) to the nearest stream hex inside the border, which the widening
    // works round.
    int DistanceToStream(int x, int y) const {
        int best = 999;
        for (const auto& [sx, sy] : stream_)
            if (sy > 0 && sy < 39) best = std::min(best, HexDistance(x, y, sx, sy));
        return best;
    }
    std::vector<std::pair<int, int>> stream_;
};

TEST_F(RiverWideningTest, TheCoreAndTheBanksByWidth) {
    for (int width = 1; width <= 10; ++width) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE("width " + std::to_string(width) + " seed " + std::to_string(seed));
            LayTheStream();
            SeedRandom(seed);
            gBroadRiver = 0;
            WidenRiver(static_cast<int16_t>(width));
            EXPECT_EQ(gWideRiver, width == 1 ? 0 : 1);
            EXPECT_EQ(gBroadRiver, width >= 4 ? 1 : 0);
            for (int x = 1; x <= 38; ++x) {
                for (int y = 1; y <= 38; ++y) {
                    const int d = DistanceToStream(x, y);
                    const bool water = HasFlag(x, y, HEX_WATER) && HeightAt(x, y) == -3;
                    EXPECT_FALSE(HasFlag(x, y, HEX_STREAM)) << x << "," << y;
                    EXPECT_EQ(RiverAt(x, y), -1);
                    if (d <= width - 2) {
                        EXPECT_TRUE(water) << x << "," << y << " at " << d;
                    } else if (d <= width) {
                        // Deep water lies within width - 2 of the stream; the bank band out to
                        // width - 1 or width; a hex next to deep water becomes its shore.
                        EXPECT_FALSE(water) << x << "," << y << " at " << d;
                        if (d <= width - 1) {
                            EXPECT_LT(HeightAt(x, y), 0) << x << "," << y;
                        }
                    } else if (d > width + 1) {
                        EXPECT_EQ(HeightAt(x, y), 0) << x << "," << y << " at " << d;
                        EXPECT_EQ(TerIdAt(x, y), 1);
                    }
                }
            }
        }
    }
}

TEST_F(RiverWideningTest, WidthOneLeavesBanksWithoutStreamsOrWater) {
    WidenRiver(1);
    EXPECT_EQ(water_test::CountMapHexes([](int x, int y) { return HasFlag(x, y, HEX_WATER); }), 0);
    for (const auto& [x, y] : stream_) {
        if (y == 0 || y == 39) continue;
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(HeightAt(x, y), -1);
        EXPECT_EQ(FlagsAt(x, y) & (HEX_STREAM | HEX_SWAMP | HEX_ROUGH), 0u);
        EXPECT_TRUE(TerIdAt(x, y) == 333 || TerIdAt(x, y) == 399) << TerIdAt(x, y);
    }
    EXPECT_EQ(gWideRiver, 0);
}

TEST_F(RiverWideningTest, WidthTwoDeepensOnlyTheStreamHexes) {
    WidenRiver(2);
    for (int x = 1; x <= 38; ++x) {
        for (int y = 1; y <= 38; ++y) {
            const bool onStream = DistanceToStream(x, y) == 0;
            EXPECT_EQ(TerIdAt(x, y) == 40 || TerIdAt(x, y) == 550, onStream) << x << "," << y;
            if (onStream) {
                EXPECT_EQ(FlagsAt(x, y), HEX_WATER);
            }
        }
    }
}

TEST_F(RiverWideningTest, IceAndWaterInTheBandKeepTheirGround) {
    // Width 3: the core reaches one hex from the stream, the band two or three.
    TerIdAt(18, 10) = 431;
    BlockAt(18, 10).height = -2;
    const int16_t iceTile = TerrainAt(18, 10) = RandomBaseTile(431);
    water_test::LayWater(22, 12);
    WidenRiver(3);
    EXPECT_EQ(TerIdAt(18, 10), 431);
    EXPECT_EQ(TerrainAt(18, 10), iceTile);
    EXPECT_EQ(HeightAt(18, 10), -2);
    EXPECT_EQ(FlagsAt(18, 10) & (HEX_SWAMP | HEX_SLOPE), 0u);
    EXPECT_EQ(TerIdAt(22, 12), 40);
    EXPECT_EQ(HeightAt(22, 12), -3);
    EXPECT_EQ(FlagsAt(22, 12), HEX_WATER);
}

TEST_F(RiverWideningTest, RoadsAndObjectsInTheBandGo) {
    struct Hex {
        int x, y;
    };
    for (Hex h : {Hex{19, 5}, Hex{21, 5}, Hex{20, 5}}) {
        RoadAt(h.x, h.y) = 5;
        PavedAt(h.x, h.y) = 60;
        FieldAt(h.x, h.y) = 2300;
        BlockAt(h.x, h.y).flags |= HEX_SECONDARY_ROAD;
    }
    RoadAt(30, 5) = 5;
    WidenRiver(2);
    for (Hex h : {Hex{19, 5}, Hex{21, 5}, Hex{20, 5}}) {
        SCOPED_TRACE(h.x);
        EXPECT_EQ(RoadAt(h.x, h.y), -1);
        EXPECT_EQ(PavedAt(h.x, h.y), -1);
        EXPECT_EQ(FieldAt(h.x, h.y), -1);
        EXPECT_FALSE(HasFlag(h.x, h.y, HEX_SECONDARY_ROAD));
    }
    EXPECT_EQ(RoadAt(30, 5), 5);
}

TEST_F(RiverWideningTest, TheBorderNeverChanges) {
    // The stream runs along the second column too, next to the border.
    for (int y = 1; y < 39; ++y)
        LayStream(1, y, 134);
    const auto before = water_test::TakeImage();
    WidenRiver(10);
    EXPECT_EQ(before->CountChanged([](int x, int y) { return x == 0 || y == 0 || x == 39 || y == 39; }), 0);
}

} // namespace
