// Fields, tree lines, roadside trees, woods and orchards: where no fields grow, the count of
// fields and woods by season and climate, grass patches, the tree sets of the woods, tree lines
// with gaps, and the ground orchards keep off.
#include "mapgen/fieldswoods.h"
#include "mapgen/locationsettings.h"
#include "view/terrainedges.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::CountMapHexes;
using water_test::FlagsAt;
using water_test::LayWater;

class FieldsWoodsTest : public MapTest {
  protected:
    void TearDown() override {
        gOrchardChoice = 1;
        MapTest::TearDown();
    }
    // Every draw answers its lowest value and is logged.
    static void DrawLowest() {
        SetRandomScriptFaultHook(+[](const char*) {});
        ScriptDraws({});
    }
    static int CountCalls(RandomCallKind kind, int n) {
        int count = 0;
        for (int i = 0; i < RandomCallCount(); ++i)
            if (RandomCallAt(i)->kind == kind && RandomCallAt(i)->n == n) ++count;
        return count;
    }
    static int TreeHexes() {
        return CountMapHexes([](int x, int y) { return (FlagsAt(x, y) & HEX_TREES) != 0; });
    }
    static int FieldHexes() {
        return CountMapHexes([](int x, int y) { return (FlagsAt(x, y) & HEX_FIELD) != 0; });
    }
};

TEST_F(FieldsWoodsTest, NoFieldsInTheDesertOrAtLocation240) {
    struct Case {
        int climate, location;
    };
    for (const Case& c : {Case{kClimateDesert, 0}, Case{kClimateSummer, 240}, Case{kClimateWinter, 240}}) {
        SCOPED_TRACE("climate " + std::to_string(c.climate) + ", location " + std::to_string(c.location));
        MakeClearMap(60, 60);
        ResetBattleSettings(c.climate, 6);
        gScenario.location = static_cast<uint16_t>(c.location);
        gGenTrees = 5;
        const auto image = water_test::TakeImage();
        LayOutFields(0);
        EXPECT_EQ(image->CountChanged(), 0);
    }
}

TEST_F(FieldsWoodsTest, TheFieldCountBySeason) {
    // The lowest draws give the base count 1 + 8; each field takes one site draw (a map of 157
    // columns makes those draws known by their range).
    struct Case {
        int climate, month, fields, type;
    };
    const Case cases[] = {
        {kClimateSummer, 6, 18, 9},   {kClimateSummer, 2, 9, 301}, {kClimateWinter, 2, 4, 317},
        {kClimateWinter, 12, 8, 317}, {kClimateWinter, 6, 8, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("climate " + std::to_string(c.climate) + ", month " + std::to_string(c.month));
        MakeClearMap(157, 60);
        ResetBattleSettings(c.climate, c.month);
        DrawLowest();
        LayOutFields(0);
        EXPECT_EQ(CountCalls(CALL_RANDOM_BELOW, 157), c.fields);
        EXPECT_EQ(TerIdAt(2, 2), c.type);
        ClearRandomScript();
    }
}

TEST_F(FieldsWoodsTest, GrassLevelMakesGrassPatchesOrCropFields) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SeedRandom(seed);
        MakeClearMap(80, 80);
        gGenTrees = 6;
        LayOutFields(100);
        EXPECT_EQ(FieldHexes(), 0) << "only grass patches";
        EXPECT_EQ(TreeHexes(), 0) << "grass patches get no tree lines";
        MakeClearMap(80, 80);
        LayOutFields(0);
        EXPECT_GT(FieldHexes(), 0);
        EXPECT_GT(TreeHexes(), 0);
    }
}

TEST_F(FieldsWoodsTest, TheWoodCountByClimateAndUrbanisation) {
    // Lowest draws: 2 t (1 + 1) woods, twice that on a map without settlements, t in the desert;
    // each wood draws its radius once.
    struct Case {
        int climate, urban, woods;
    };
    for (const Case& c : {Case{kClimateSummer, 1, 12}, Case{kClimateSummer, 0, 24},
                          Case{kClimateDesert, 0, 3}, Case{kClimateWinter, 2, 12}}) {
        SCOPED_TRACE("climate " + std::to_string(c.climate) + ", urbanisation " + std::to_string(c.urban));
        MakeClearMap(60, 60);
        ResetBattleSettings(c.climate, 6);
        gGenUrban = static_cast<int16_t>(c.urban);
        DrawLowest();
        PlantWoods(3);
        EXPECT_EQ(CountCalls(CALL_ROLL_DIE, 4), c.woods);
        ClearRandomScript();
    }
}

TEST_F(FieldsWoodsTest, TheTreeSetOfTheWoods) {
    struct Case {
        const char* name;
        int climate, month, zone, arid, savannah, jungle, type;
    };
    const Case cases[] = {
        {"desert", kClimateDesert, 6, 0, 0, 0, 0, 53},
        {"arid desert", kClimateDesert, 6, 0, 1, 0, 0, 17},
        {"savannah desert", kClimateDesert, 6, 0, 0, 1, 0, 17},
        {"summer", kClimateSummer, 6, 2, 0, 0, 0, 17},
        {"jungle zone", kClimateSummer, 6, 3, 0, 0, 1, 53},
        {"October", kClimateSummer, 10, 2, 0, 0, 0, 516},
        {"winter March", kClimateWinter, 3, 2, 0, 0, 0, 382},
        {"winter January", kClimateWinter, 1, 2, 0, 0, 0, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeClearMap(60, 60);
        ResetBattleSettings(c.climate, c.month);
        gScenario.zone = static_cast<uint8_t>(c.zone);
        gAridTerrain = static_cast<int16_t>(c.arid);
        gSavannahTerrain = static_cast<uint8_t>(c.savannah);
        gJungle = static_cast<int16_t>(c.jungle);
        gPineWoodPercent = 0;
        PlantWoods(4);
        const int page = TerrainType(c.type).page;
        ASSERT_GT(TreeHexes(), 0);
        EXPECT_EQ(CountMapHexes([&](int x, int y) {
                      return (FlagsAt(x, y) & HEX_TREES) && FieldAt(x, y) / kTilesPerPage != page;
                  }),
                  0);
    }
}

TEST_F(FieldsWoodsTest, PineWoodsTakeThePineFramesOfTheirPage) {
    for (int climate : {kClimateSummer, kClimateWinter}) {
        SCOPED_TRACE(climate);
        MakeClearMap(60, 60);
        ResetBattleSettings(climate, 1);
        gPineWoodPercent = 100;
        PlantWoods(2);
        const int page = TerrainType(climate == kClimateWinter ? 52 : 17).page;
        ASSERT_GT(TreeHexes(), 0);
        EXPECT_EQ(CountMapHexes([&](int x, int y) {
                      const int frame = FieldAt(x, y) - page * kTilesPerPage;
                      return (FlagsAt(x, y) & HEX_TREES) &&
                             (frame < 81 || frame > 104 || BlockAt(x, y).treeKind != 8);
                  }),
                  0);
    }
}

TEST_F(FieldsWoodsTest, TreeLinesHaveGapsAndEndAtWater) {
    // A line ends at once where the next hex is water.
    MakeClearMap(60, 60);
    LayWater(21, 20);
    PlantTreeLine(20, 20, DIR_EAST);
    EXPECT_EQ(TreeHexes(), 0);
    // The first ten hexes of a line run straight; about three in four get a tree.
    MakeClearMap(60, 100);
    int trees = 0;
    for (int y = 2; y < 98; y += 3) {
        PlantTreeLine(3, y, DIR_EAST);
        EXPECT_EQ(FlagsAt(3, y) & HEX_TREES, 0u) << "the start hex is not planted";
        for (int x = 4; x <= 13; ++x)
            trees += (FlagsAt(x, y) & HEX_TREES) ? 1 : 0;
    }
    const int hexes = 32 * 10;
    EXPECT_GT(trees, hexes * 6 / 10);
    EXPECT_LT(trees, hexes * 9 / 10);
}

TEST_F(FieldsWoodsTest, RoadsideTreesOnFreeNeighboursOnly) {
    MakeClearMap(40, 40);
    gGenTrees = 11;
    RoadAt(21, 20) = RailTileId(936);
    LayWater(19, 20);
    PlaceRoadsideTrees(20, 20);
    EXPECT_EQ(TreeHexes(), 4);
    EXPECT_EQ(FlagsAt(21, 20) & HEX_TREES, 0u);
    EXPECT_EQ(FlagsAt(19, 20) & HEX_TREES, 0u);
    MakeClearMap(40, 40);
    gGenTrees = 0;
    PlaceRoadsideTrees(20, 20);
    EXPECT_EQ(TreeHexes(), 0);
}

TEST_F(FieldsWoodsTest, OrchardsKeepOffFieldsRoadsBuildingsAndWoods) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeedRandom(seed);
        MakeClearMap(60, 60);
        // Every fourth column of the interior taken: fields, roads, houses and woods in turn.
        for (int x = 1; x < 59; ++x) {
            for (int y = 1; y < 59; ++y) {
                BlockRec& hex = BlockAt(x, y);
                switch (x % 8) {
                case 0:
                    hex.flags = HEX_FIELD;
                    break;
                case 2:
                    hex.flags = HEX_SECONDARY_ROAD;
                    break;
                case 4:
                    hex.flags = HEX_BUILDING;
                    break;
                case 6:
                    hex.flags = HEX_TREES;
                    FieldAt(x, y) = RandomObjectTile(17);
                    break;
                default:
                    break;
                }
            }
        }
        const auto image = water_test::TakeImage();
        gPlantationRequest = 4;
        PlantOrchards(12);
        EXPECT_GT(CountMapHexes([&](int x, int y) { return FieldAt(x, y) != image->field[HexIndex(x, y)]; }),
                  0);
        EXPECT_EQ(image->CountChanged([](int x, int) { return x % 2 == 0; }), 0);
        EXPECT_EQ(gOrchardChoice, 1);
        EXPECT_EQ(gPlantationRequest, 0);
    }
}

TEST_F(FieldsWoodsTest, EveryHundredthSiteDrawUsesUpAField) {
    // No site is free on a map under water: each field takes a hundred draws and uses itself up,
    // and the search for the first takes them all. Orchards search the same way.
    MakeClearMap(157, 60);
    for (int x = 0; x < 157; ++x)
        for (int y = 0; y < 60; ++y)
            BlockAt(x, y).height = -1;
    DrawLowest();
    LayOutFields(0);
    EXPECT_EQ(CountCalls(CALL_RANDOM_BELOW, 157), 18 * 100);
    EXPECT_EQ(CountCalls(CALL_ROLL_DIE, 2), 1) << "one field was begun";
    DrawLowest();
    PlantOrchards(4);
    EXPECT_EQ(CountCalls(CALL_RANDOM_BELOW, 157), 3 * 100) << "1 + 2 groups";
    ClearRandomScript();
}

} // namespace
