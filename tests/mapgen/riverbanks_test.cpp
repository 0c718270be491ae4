// River banks, steep slopes and dried-up water: what the rings round the water get and when,
// the bank chances (with river rough above 100 counting 90 less), the rows where cliffs may
// stand, the tree sets, the swamp maker, and when water dries up and what it leaves.
#include "mapgen/riverbanks.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::LayStream;
using water_test::LayWater;

class RiverBanksTest : public MapTest {
  protected:
    static void SetChances(int trees, int marsh, int mud, int rough) {
        gRiverTrees = static_cast<int16_t>(trees);
        gRiverMarsh = static_cast<int16_t>(marsh);
        gRiverMud = static_cast<int16_t>(mud);
        gRiverRough = static_cast<int16_t>(rough);
    }
    static void RunScripted(void (*pass)(), std::vector<int32_t> script) {
        SetRandomScript(script.data(), static_cast<int>(script.size()));
        pass();
        EXPECT_EQ(RandomScriptValuesLeft(), 0) << "draws not made";
        ClearRandomScript();
    }
};

TEST_F(RiverBanksTest, FlatBanksGetNothing) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SeedRandom(seed);
        MakeClearMap(40, 40);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                BlockAt(x, y).height = static_cast<int16_t>(RandomBelow(6));
        for (int x = 10; x < 15; ++x)
            LayWater(x, 20);
        LayStream(20, 10, 134);
        LayStream(20, 11, 134);
        SetChances(100, 100, 100, 100);
        const auto before = water_test::TakeImage();
        RiverBanks();
        EXPECT_EQ(before->CountChanged(), 0) << seed;
    }
}

// One bank hex of ring 1 above the water, at height 8; the script answers the rough family, the
// level-0 tile, then the row's chain and tree draws, then the slopes pass's family.
TEST_F(RiverBanksTest, TheBankChainAndTrees) {
    enum Kind { kNone, kMud, kSwamp, kRough };
    struct Row {
        const char* name;
        int trees, marsh, mud, rough;
        std::vector<int32_t> draws;
        Kind kind;
        bool treesLaid;
    };
    const Row rows[] = {
        {"river rough 150 counts 60: 59 hits", 0, 0, 0, 150, {1, 1, 59, 0, 0, 0, 0, 100}, kRough, false},
        {"river rough 150 counts 60: 60 misses", 0, 0, 0, 150, {1, 1, 60, 100}, kNone, false},
        {"rough 100: 99 hits", 0, 0, 0, 100, {1, 1, 99, 0, 0, 0, 0, 100}, kRough, false},
        {"rough 100: 100 misses", 0, 0, 0, 100, {1, 1, 100, 100}, kNone, false},
        {"river rough 101 counts 11", 0, 0, 0, 101, {1, 1, 10, 0, 0, 0, 0, 100}, kRough, false},
        {"river rough 101: 11 misses", 0, 0, 0, 101, {1, 1, 11, 100}, kNone, false},
        {"mud first", 0, 50, 30, 50, {29, 0, 0, 100}, kMud, false},
        {"marsh when the mud misses", 0, 30, 30, 50, {30, 29, 0, 100}, kSwamp, false},
        {"trees on bare ground", 40, 0, 0, 0, {1, 1, 1, 39, 0, 0, 0}, kNone, true},
        {"trees on the marsh too", 40, 50, 0, 0, {1, 10, 0, 5, 0, 0, 0}, kSwamp, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MakeClearMap(40, 40);
        LayWater(10, 10);
        BlockAt(11, 10).height = 8;
        SetChances(r.trees, r.marsh, r.mud, r.rough);
        std::vector<int32_t> script{0, 0};
        script.insert(script.end(), r.draws.begin(), r.draws.end());
        script.push_back(0);
        RunScripted(RiverBanks, script);
        const uint32_t flags = FlagsAt(11, 10);
        EXPECT_EQ((flags & HEX_TREES) != 0, r.treesLaid);
        switch (r.kind) {
        case kNone:
            EXPECT_EQ(flags & ~HEX_TREES, 0u);
            EXPECT_EQ(TerIdAt(11, 10), 1);
            EXPECT_EQ(HeightAt(11, 10), 0) << "levelled";
            break;
        case kMud:
            EXPECT_EQ(flags, HEX_MUD);
            EXPECT_EQ(TerIdAt(11, 10), 246);
            break;
        case kSwamp:
            EXPECT_TRUE(flags & HEX_SWAMP);
            EXPECT_EQ(TerIdAt(11, 10), 10);
            EXPECT_EQ(HeightAt(11, 10), -2);
            break;
        case kRough:
            EXPECT_EQ(flags, HEX_ROUGH);
            EXPECT_EQ(TerIdAt(11, 10), 5);
            break;
        }
    }
}

// Rings 5 and 6 only round the water of a crossing or a beach map, and of each ring only the
// six hexes straight out from the water.
TEST_F(RiverBanksTest, OuterRingsOnCrossingAndBeachMapsOnly) {
    struct Row {
        int wide, beach;
        bool outer;
    };
    for (const Row& r : {Row{0, 0, false}, Row{1, 0, true}, Row{0, 1, true}}) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE("wide " + std::to_string(r.wide) + " beach " + std::to_string(r.beach));
            SeedRandom(seed);
            MakeClearMap(40, 40);
            gWideRiver = static_cast<uint8_t>(r.wide);
            gBeach = static_cast<uint8_t>(r.beach);
            LayWater(20, 20);
            BlockAt(25, 20).height = 30; // ring 5, east
            BlockAt(14, 20).height = 35; // ring 6, west
            BlockAt(21, 22).height = 8;  // ring 2, south-east
            BlockAt(21, 21).height = 8;  // two hexes away, not straight out
            SetChances(0, 0, 0, 0);
            RiverBanks();
            EXPECT_EQ(HeightAt(25, 20), r.outer ? 20 : 30);
            const int west = HeightAt(14, 20);
            EXPECT_TRUE(r.outer ? (west == 20 || west == 30) : west == 35) << west;
            EXPECT_EQ(HeightAt(21, 22), 0);
            EXPECT_EQ(HeightAt(21, 21), 8);
        }
    }
}

// A low hex at height 1 beside a hex at height 30 is a cliff. The script answers the family,
// the roughening of the high hex, the cliff draw when the row is not a multiple of 5, then the
// painting of the cliff hex.
TEST_F(RiverBanksTest, CliffsStandOnlyOnSomeRows) {
    struct Row {
        int y;
        int draw;
        bool impassable;
    };
    const Row rows[] = {{2, 0, false},  {3, 0, true},   {5, 0, false}, {7, 0, true},  {7, 90, true},
                        {7, 91, false}, {10, 0, false}, {37, 0, true}, {38, 0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.y) + " draw " + std::to_string(r.draw));
        MakeClearMap(40, 40);
        BlockAt(10, r.y).height = 1;
        BlockAt(11, r.y).height = 30;
        std::vector<int32_t> script{0, 0, 0, 0, 0, 1, 0};
        if (r.y % 5 != 0) script.push_back(r.draw);
        if (r.impassable)
            script.insert(script.end(), {0, 0, 0, 0});
        else
            script.insert(script.end(), {0, 0, 0, 0, 1, 0});
        RunScripted(RoughenSteepSlopes, script);
        EXPECT_EQ(FlagsAt(11, r.y), HEX_ROUGH);
        EXPECT_EQ(TerIdAt(11, r.y), 8);
        if (r.impassable) {
            EXPECT_EQ(FlagsAt(10, r.y), HEX_IMPASSABLE);
            EXPECT_EQ(TerIdAt(10, r.y), 264);
        } else {
            EXPECT_EQ(FlagsAt(10, r.y), HEX_ROUGH);
            EXPECT_EQ(TerIdAt(10, r.y), 5);
        }
    }
}

TEST_F(RiverBanksTest, TreeSetsByClimateMonthAndZone) {
    struct Row {
        const char* name;
        int climate, month, zone;
        int savannah, arid;
        int set;
    };
    const Row rows[] = {
        {"savannah", kClimateSummer, 6, 1, 1, 0, 17},
        {"arid desert", kClimateDesert, 6, 1, 0, 1, 17},
        {"desert", kClimateDesert, 6, 1, 0, 0, 53},
        {"winter March", kClimateWinter, 3, 1, 0, 0, 382},
        {"winter November", kClimateWinter, 11, 1, 0, 0, 382},
        {"winter December", kClimateWinter, 12, 1, 0, 0, 52},
        {"winter January", kClimateWinter, 1, 1, 0, 0, 52},
        {"summer February", kClimateSummer, 2, 1, 0, 0, 382},
        {"summer October", kClimateSummer, 10, 2, 0, 0, 516},
        {"summer November", kClimateSummer, 11, 1, 0, 0, 382},
        {"jungle February", kClimateSummer, 2, 3, 0, 0, 17},
        {"jungle October", kClimateSummer, 10, 3, 0, 0, 17},
        {"summer June", kClimateSummer, 6, 1, 0, 0, 17},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        gSavannahTerrain = static_cast<uint8_t>(r.savannah);
        gAridTerrain = static_cast<uint8_t>(r.arid);
        BlockAt(5, 5).flags = HEX_FIELD;
        MakeTreesHex(5, 5);
        EXPECT_EQ(PageOf(FieldAt(5, 5)), TerrainType(r.set).page);
        EXPECT_EQ(FlagsAt(5, 5), HEX_FIELD | HEX_TREES);
        EXPECT_GE(water_test::ObstacleAt(5, 5), 8);
        EXPECT_LE(water_test::ObstacleAt(5, 5), 29);
        EXPECT_GE(water_test::DensityAt(5, 5), 25);
        EXPECT_LE(water_test::DensityAt(5, 5), 36);
    }
    gSavannahTerrain = 0;
    // Water and streams take no trees; nor does a hex outside the storage.
    LayWater(6, 6);
    LayStream(7, 7, 133);
    MakeTreesHex(6, 6);
    MakeTreesHex(7, 7);
    MakeTreesHex(-1, 7);
    MakeTreesHex(160, 7);
    EXPECT_EQ(FieldAt(6, 6), -1);
    EXPECT_EQ(FieldAt(7, 7), -1);
}

TEST_F(RiverBanksTest, SwampOnlyOnGroundAtOrAboveZero) {
    BlockAt(5, 5).flags = HEX_FIELD;
    BlockAt(5, 5).height = 12;
    RiverAt(5, 5) = 200;
    MakeSwampHex(5, 5);
    EXPECT_EQ(TerIdAt(5, 5), 10);
    EXPECT_EQ(PageOf(TerrainAt(5, 5)), TerrainType(10).page);
    EXPECT_EQ(RiverAt(5, 5), -1);
    EXPECT_EQ(HeightAt(5, 5), -2);
    EXPECT_EQ(water_test::ObstacleAt(5, 5), 2);
    EXPECT_EQ(FlagsAt(5, 5), HEX_FIELD | HEX_SWAMP);
    LayWater(6, 6, -1);
    MakeSwampHex(6, 6);
    EXPECT_EQ(TerIdAt(6, 6), 40);
    EXPECT_EQ(FlagsAt(6, 6), HEX_WATER);
    MakeSwampHex(-3, 500);
}

// Water with a stone bridge, a stream with a wooden bridge and plain water; the script answers
// the roll and then the swamp tiles, heights and the stream bed's rough ground.
TEST_F(RiverBanksTest, WaterDriesUpOnSomeMaps) {
    struct Row {
        const char* name;
        int rough, wide, beach;
        std::vector<int32_t> draws; // the roll, when one is made
        bool dries;
    };
    const Row rows[] = {
        {"150, roll 50", 150, 0, 0, {50}, true},
        {"150, roll 51", 150, 0, 0, {51}, false},
        {"100 never", 100, 0, 0, {}, false},
        {"255, roll 100", 255, 0, 0, {100}, true},
        {"101, roll 1", 101, 0, 0, {1}, true},
        {"101, roll 2", 101, 0, 0, {2}, false},
        {"255 on a crossing map", 255, 1, 0, {}, false},
        {"255 on a beach map", 255, 0, 1, {}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MakeClearMap(40, 40);
        gWideRiver = static_cast<uint8_t>(r.wide);
        gBeach = static_cast<uint8_t>(r.beach);
        gRiverRough = static_cast<int16_t>(r.rough);
        LayWater(10, 10);
        BlockAt(10, 10).flags |= HEX_STONE_BRIDGE;
        LayStream(12, 10, 133);
        BlockAt(12, 10).flags |= HEX_WOOD_BRIDGE;
        LayWater(14, 10);
        const auto before = water_test::TakeImage();
        std::vector<int32_t> script = r.draws;
        if (r.dries) script.insert(script.end(), {0, 0, 0, 0, 0, 0, 0, 1});
        RunScripted(DryUpWater, script);
        if (!r.dries) {
            EXPECT_EQ(before->CountChanged(), 0);
            continue;
        }
        EXPECT_EQ(TerIdAt(10, 10), 333);
        EXPECT_EQ(FlagsAt(10, 10), HEX_SWAMP | HEX_STONE_BRIDGE);
        EXPECT_EQ(HeightAt(10, 10), -1);
        EXPECT_EQ(water_test::ObstacleAt(10, 10), 2);
        EXPECT_EQ(FlagsAt(12, 10), HEX_ROUGH | HEX_WOOD_BRIDGE);
        EXPECT_EQ(HeightAt(12, 10), -2);
        EXPECT_EQ(RiverAt(12, 10), -1);
        EXPECT_EQ(TerIdAt(12, 10), 5);
        EXPECT_EQ(FlagsAt(14, 10), HEX_SWAMP);
        EXPECT_EQ(HeightAt(14, 10), -2);
    }
}

} // namespace
