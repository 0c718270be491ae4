// The bridge removal: water keeps only its water flag, thick ice loses every flag, other hexes
// keep their bridges; the scan reaches the last column and row but not the first.
#include "mapgen/terraintools.h"
#include "waterfixture.h"
#include <string>

namespace {

using water_test::FlagsAt;
using water_test::LayWater;

class BridgeTest : public MapTest {};

TEST_F(BridgeTest, RemoveAllBridgesLeavesWaterOnlyWater) {
    struct Row {
        const char* name;
        int x, y;
        int terId;
        uint32_t flags;
        bool removed;
        uint32_t flagsAfter;
    };
    const Row rows[] = {
        {"wooden bridge over water", 10, 10, 40, HEX_WATER | HEX_WOOD_BRIDGE, true, HEX_WATER},
        {"stone railway bridge over water", 11, 10, 40, HEX_WATER | HEX_STONE_BRIDGE | HEX_RAILWAY, true,
         HEX_WATER},
        {"bridge over thick ice", 12, 10, 431, HEX_STONE_BRIDGE | HEX_RAILWAY, true, 0},
        {"bridge over a swamp", 13, 10, 10, HEX_SWAMP | HEX_WOOD_BRIDGE, false, HEX_SWAMP | HEX_WOOD_BRIDGE},
        {"road on land", 14, 10, 1, HEX_SECONDARY_ROAD, false, HEX_SECONDARY_ROAD},
        {"water without a bridge", 15, 10, 40, HEX_WATER | HEX_RAILWAY, false, HEX_WATER | HEX_RAILWAY},
        {"last column", 39, 12, 40, HEX_WATER | HEX_WOOD_BRIDGE, true, HEX_WATER},
        {"last row", 12, 39, 40, HEX_WATER | HEX_WOOD_BRIDGE, true, HEX_WATER},
        {"first column", 0, 12, 40, HEX_WATER | HEX_WOOD_BRIDGE, false, HEX_WATER | HEX_WOOD_BRIDGE},
        {"first row", 12, 0, 40, HEX_WATER | HEX_WOOD_BRIDGE, false, HEX_WATER | HEX_WOOD_BRIDGE},
    };
    for (const Row& r : rows) {
        LayWater(r.x, r.y);
        TerIdAt(r.x, r.y) = static_cast<int16_t>(r.terId);
        BlockAt(r.x, r.y).flags = r.flags;
        RoadAt(r.x, r.y) = 4000;
        PavedAt(r.x, r.y) = 26;
    }
    RemoveAllBridges();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FlagsAt(r.x, r.y), r.flagsAfter);
        EXPECT_EQ(RoadAt(r.x, r.y), r.removed ? -1 : 4000);
        EXPECT_EQ(PavedAt(r.x, r.y), r.removed ? -1 : 26);
        EXPECT_EQ(TerIdAt(r.x, r.y), r.terId);
    }
}

} // namespace
