// The generator driver: the order and arguments of its steps, the scaling of urbanisation and
// trees by map size, the one-shot requests and when they are cleared, the river width, the battle
// sectors and first objective, and the settlement cluster.
#include "mapgen/mapgenerator.h"
#include "mapfixture.h"
#include "steprecorder.h"
#include "ui/text.h"
#include <algorithm>
#include <set>
#include <string>

namespace {

using steps_test::ArgsOf;
using steps_test::CountOf;
using steps_test::Names;
using Args = std::vector<int>;

// Adds to the map fixture two sides with different missions and edges, no campaign, and a recorder
// of the generator's steps. The tests then run a generation and judge it by the recorded names and
// arguments and by the globals it leaves.
class GeneratorTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        SetBattleSides(0, 1, 0, 1);
        gCamp = 0;
        gCampNum = 0;
        // Recording starts last because the base SetUp switches the trace hook off.
        steps_test::StartRecording();
    }
    void TearDown() override {
        // The base fixture does not reset the text hook, so it is removed here; otherwise a later
        // test would still call the one set by the narrow-map test.
        SetTextDrawHook(nullptr);
        MapTest::TearDown();
    }
    // A generation on a map of the size with plain values for what the test does not set.
    static void Generate(int cols, int rows, int urbanisation = 2, int trees = 3, int streams = 2,
                         int hills = 2) {
        // Only the size is set, without clearing the map, because the generator's first step is
        // ClearMap. Emptying the record makes ArgsOf and CountOf speak of this run alone.
        gMaxX = cols;
        gMaxY = rows;
        steps_test::Recorded().clear();
        // The four fixed values are hill height 3, hill base size 2, grass 40 and rough 30.
        // Streams and hills come first in the call, before urbanisation and trees, unlike the
        // order of this helper's own parameters.
        GenerateRandomMap(static_cast<int16_t>(streams), static_cast<int16_t>(hills),
                          static_cast<int16_t>(urbanisation), static_cast<int16_t>(trees), 3, 2, 40, 30);
    }
};

// Pins the whole sequence for a plain land map. The lake, marsh, mud and orchard levels are all
// different, so a level handed to the wrong pass is noticed. No town, river or beach pass is
// expected at urbanisation 2 without a request.
TEST_F(GeneratorTest, StepsRunInTheirOrderWithTheirArguments) {
    gLakeLevel = 7;
    gMarshLevel = 8;
    gMudLevel = 9;
    gOrchardLevel = 11;
    gMaxX = 60;
    gMaxY = 50;
    GenerateRandomMap(3, 4, 2, 5, 3, 2, 40, 30);
    const std::vector<std::pair<std::string, Args>> expected = {
        {"ClearMap", {}},
        {"LayOutBattleSectors", {}},
        {"BuildStreamNetwork", {3}},
        {"RaiseHills", {4, 3, 2}},
        {"ScatterRises", {4}},
        {"ScatterGrassPatches", {40}},
        {"ScatterScrubPatches", {40}},
        {"ScatterLakes", {7}},
        {"ScatterMarshes", {8}},
        {"ScatterRoughGround", {4}},
        {"ScatterMudPatches", {9}},
        {"TerraceHills", {4}},
        {"RiverBanks", {}},
        {"BuildPavedRoadNetwork", {2}},
        {"BuildSecondaryRoadNetwork", {2}},
        {"PlaceRailway", {2}},
        {"PlaceVillages", {2}},
        {"LayOutFields", {40}},
        {"PlantWoods", {5}},
        {"PlantOrchards", {11}},
        {"DryUpWater", {}},
        {"RefitLineTiles", {}},
        {"ApplyTerrainModifier", {}},
        {"PlaceVictoryObjectives", {}},
        {"NormaliseMapHexes", {}},
        {"FinishStreamsAndBuildings", {}},
        {"BuildTerrainEdges", {}},
        {"PaintMapBorder", {}},
        {"SyncBuildingHexes", {}},
    };
    // The lines and squares the passes lay are reported too; here only the passes count.
    std::vector<steps_test::Step> got;
    // Searching backwards from position 0 finds "Draw" only at the start of the name, so this is a
    // prefix test; DryUpWater is kept.
    for (const steps_test::Step& s : steps_test::Recorded())
        if (s.name.rfind("Draw", 0) != 0 && s.name != "LayOutTownSquare") got.push_back(s);
    // The sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].name, expected[i].first) << i;
        EXPECT_EQ(got[i].args, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(gGenStreams, 3);
    EXPECT_EQ(gGenHills, 4);
    // Rough is not passed to a step as 30, so the global is where the argument can be checked.
    EXPECT_EQ(gGenRough, 30);
    EXPECT_EQ(gGenTrees, 5);
    EXPECT_EQ(gBuildingSize, 0);
}

// Holds the flag as it stood when the railway step was reported; -1 means that step did not run.
int gBigTownAtRailway = -1;
// A hook that samples the big town flag in the middle of a generation, since its value at the end
// tells nothing. It takes the recorder's place, so it must pass each step on or ArgsOf would find
// nothing.
void RecordBigTownAtRailway(const char* step, const int* args, int count) {
    if (std::string(step) == "PlaceRailway") gBigTownAtRailway = gGenBigTown;
    steps_test::RecordStep(step, args, count);
}

// Width weighs more than height: 140 by 60 raises 6 to 11, but 60 by 140 only to 8. Zero stays
// zero even on the largest map, and 18 on a tiny map is left as it is. The railway pass shows the
// scaled value, as it is handed that level unchanged.
TEST_F(GeneratorTest, UrbanisationIsRaisedByMapSize) {
    struct Row {
        int cols, rows, urbanisation, scaled;
    };
    const Row rows[] = {{160, 200, 6, 14}, {120, 100, 2, 3}, {120, 100, 3, 3}, {100, 119, 2, 2},
                        {60, 120, 1, 2},   {60, 140, 6, 8},  {101, 60, 6, 7},  {140, 60, 6, 11},
                        {60, 200, 6, 9},   {160, 200, 0, 0}, {119, 119, 1, 1}, {20, 20, 18, 18}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.cols) + " x " + std::to_string(r.rows) + ": " +
                     std::to_string(r.urbanisation));
        gBigTownAtRailway = -1;
        gGeneratorTraceHook = RecordBigTownAtRailway;
        Generate(r.cols, r.rows, r.urbanisation);
        EXPECT_EQ(ArgsOf("PlaceRailway"), Args{r.scaled});
        // A scaled level of 5 already makes a city map, while the big town needs 8. The row that
        // ends at 7 therefore has the first flag without the second.
        EXPECT_EQ(gCityMap, r.scaled >= 5 ? 1 : 0);
        // The town pass uses the flag up when it lays the town of the largest buildings.
        EXPECT_EQ(gBigTownAtRailway, r.scaled > 7 ? 1 : 0);
        // No row here ends at 4 or 5, because at those levels the village pass gets a random
        // addition, which the next test covers.
        if (r.scaled > 5) {
            EXPECT_EQ(ArgsOf("PlaceTowns"), Args{r.scaled});
            EXPECT_EQ(ArgsOf("PlaceVillages"), Args{r.scaled});
        } else if (r.scaled < 4) {
            EXPECT_EQ(CountOf("PlaceTowns"), 0);
            EXPECT_EQ(ArgsOf("PlaceVillages"), Args{r.scaled});
        }
    }
}

// Level 4 gains 2 or 3 for the villages, and level 5 gains 3 to 5 and also gets one settlement
// cluster. Neither runs the town pass.
TEST_F(GeneratorTest, SmallTownsAddToTheVillageLevel) {
    std::set<int> four, five;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        Generate(60, 50, 4);
        EXPECT_EQ(CountOf("PlaceTowns"), 0);
        EXPECT_EQ(CountOf("PlaceSettlementCluster"), 0);
        four.insert(ArgsOf("PlaceVillages")[0]);
        Generate(60, 50, 5);
        EXPECT_EQ(CountOf("PlaceSettlementCluster"), 1);
        five.insert(ArgsOf("PlaceVillages")[0]);
    }
    // Equal sets mean that nothing outside the range occurs and that each value does occur within
    // the twelve seeds. A change in the number or order of draws can make a rare value drop out.
    EXPECT_EQ(four, (std::set<int>{6, 7}));
    EXPECT_EQ(five, (std::set<int>{8, 9, 10}));
}

// The rows sit on both sides of the limits: 100 by 100 raises 1 to 2, one row less leaves it at 1.
// Width counts by itself, as 101 by 20 already gives 3. Zero stays zero, and 999 passes through
// without a cap.
TEST_F(GeneratorTest, TreesAreRaisedByMapSize) {
    struct Row {
        int cols, rows, trees, scaled;
    };
    const Row rows[] = {{160, 200, 1, 8}, {160, 200, 0, 0}, {100, 100, 1, 2},
                        {100, 99, 1, 1},  {101, 20, 1, 3},  {131, 20, 3, 6},
                        {141, 20, 1, 5},  {20, 200, 2, 6},  {20, 20, 999, 999}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.cols) + " x " + std::to_string(r.rows) + ": " +
                     std::to_string(r.trees));
        Generate(r.cols, r.rows, 2, r.trees);
        EXPECT_EQ(ArgsOf("PlantWoods"), Args{r.scaled});
        EXPECT_EQ(gGenTrees, r.scaled);
    }
}

// Outside a campaign the override replaces the level, even when that lowers it: 6 with override 1
// gives 1. Otherwise the passes use the higher of the map's urbanisation and the requested level.
// In a campaign the override is ignored, so 6 with override 2 stays 6.
TEST_F(GeneratorTest, SettlementRequestsAndTheirClearing) {
    struct Row {
        int camp, level, override_, urbanisation;
        int used, gen; // the urbanisation the passes get, and gGenUrban
    };
    const Row rows[] = {
        {0, 3, -1, 1, 3, 3}, {0, 2, -1, 6, 6, 2}, {0, 0, 2, 6, 2, 2},  {0, 3, 1, 6, 1, 1},
        {1, 0, 2, 6, 6, 0},  {1, 3, 1, 2, 3, 3},  {0, 0, -1, 3, 3, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.camp) + " level " + std::to_string(r.level) + " override " +
                     std::to_string(r.override_));
        gCamp = static_cast<int16_t>(r.camp);
        gSettlementLevel = static_cast<int16_t>(r.level);
        gSettlementOverride = static_cast<int16_t>(r.override_);
        Generate(60, 50, r.urbanisation);
        EXPECT_EQ(ArgsOf("PlaceRailway"), Args{r.used});
        // Which pass to look at depends on the used level, but the argument it gets is gGenUrban.
        // In the second row the railway gets 6 and the towns get 2.
        if (r.used > 5) {
            EXPECT_EQ(ArgsOf("PlaceTowns"), Args{r.gen});
        } else {
            EXPECT_EQ(ArgsOf("PlaceVillages"), Args{r.gen});
        }
        // Both requests are cleared even where a campaign ignored the override, so they cannot
        // leak into the next map. The snapshot keeps the level as requested, 3 in the fourth row,
        // although the override made it 1.
        EXPECT_EQ(gSettlementLevel, 0);
        EXPECT_EQ(gSettlementOverride, -1);
        EXPECT_EQ(gMapSettlementLevel, r.level);
    }
}

// The editor ignores the requests but still uses them up. If they stayed set, the first map
// generated after leaving the editor would receive them.
TEST_F(GeneratorTest, TheScenarioEditorIgnoresTheLocationRequests) {
    gInEditor = 1;
    gSettlementLevel = 9;
    gRiverCrossingRequest = 1;
    gClimateZoneCode = 2;
    gBeachRequest = 1;
    Generate(60, 50, 1);
    EXPECT_EQ(ArgsOf("PlaceRailway"), Args{1});
    EXPECT_EQ(gWideRiver, 0);
    EXPECT_EQ(gBeach, 0);
    EXPECT_EQ(+gScenario.climate, kClimateSummer);
    EXPECT_EQ(CountOf("DrawCrossingRiver"), 0);
    EXPECT_EQ(CountOf("MakeBeach"), 0);
    EXPECT_EQ(gSettlementLevel, 0);
    EXPECT_EQ(gRiverCrossingRequest, 0);
    EXPECT_EQ(gClimateZoneCode, 0);
    EXPECT_EQ(gBeachRequest, 0);
}

// Codes 1 to 3 become the climate itself, and 96 to 99 select climate 1 with zones 2, 1, 2 and 3.
// Codes such as 50 or -4 leave the climate alone. The base terrain follows the resulting climate:
// 1 for summer, 18 for winter, 36 for climates 0 and 3.
TEST_F(GeneratorTest, ClimateZoneCodesSetTheClimateZoneAndGround) {
    struct Row {
        int startClimate, code;
        int climate, zone, jungle, base;
    };
    const Row rows[] = {
        {kClimateSummer, 0, 1, 1, 0, 1},  {kClimateSummer, 2, 2, 1, 0, 18},  {kClimateWinter, 1, 1, 1, 0, 1},
        {kClimateSummer, 3, 3, 1, 0, 36}, {kClimateDesert, 96, 1, 2, 0, 1},  {kClimateSummer, 97, 1, 1, 0, 1},
        {kClimateSummer, 98, 1, 2, 0, 1}, {kClimateSummer, 99, 1, 3, 1, 1},  {kClimateSummer, 50, 1, 1, 0, 1},
        {kClimateDesert, 0, 0, 1, 0, 36}, {kClimateWinter, -4, 2, 1, 0, 18},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.startClimate) + " code " + std::to_string(r.code));
        // Each row needs this reset because a generation leaves its climate, zone and jungle flag
        // behind for the next one.
        ResetBattleSettings(r.startClimate, 6);
        gClimateZoneCode = static_cast<int16_t>(r.code);
        Generate(60, 50);
        EXPECT_EQ(+gScenario.climate, r.climate);
        EXPECT_EQ(+gScenario.zone, r.zone);
        EXPECT_EQ(gJungle, r.jungle);
        EXPECT_EQ(gBaseTerrain, r.base);
        // Column 159 and row 199 are far outside the 60 by 50 map, so this shows that clearing
        // fills the whole store and not just the part in play.
        EXPECT_EQ(TerIdAt(159, 199), r.base) << "the map was cleared to the base terrain";
        EXPECT_EQ(gClimateZoneCode, 0);
        EXPECT_EQ(gMapClimateZoneCode, r.code);
    }
    // The red-sand desert locations choose their own desert ground.
    ResetBattleSettings(kClimateDesert, 6);
    gScenario.location = 20;
    Generate(60, 50);
    EXPECT_TRUE(gBaseTerrain == 334 || gBaseTerrain == 534) << gBaseTerrain;
    EXPECT_EQ(gPavementType, 47);
}

// Separates the settings that serve a single map from those that last. Most of the former are
// copied to a snapshot and then cleared, while the railway chance and the river width preset keep
// their values for later maps.
TEST_F(GeneratorTest, OneShotSettingsAreKeptInTheSnapshotAndCleared) {
    gNoTropicalCrops = 1;
    gAridTerrain = 1;
    gSavannahTerrain = 1;
    gFreezeRivers = 1;
    gPlainFieldsOnly = 1;
    gRoadsideCode = 255;
    gRailwayChance = 40;
    gRiverWidthPreset = 6;
    gBroadRiver = 1;
    // A full field without a terminator is the hardest case for the copy: the snapshot must stop
    // after 29 characters and end itself.
    std::memset(gScenario.locationName, 'k', sizeof gScenario.locationName); // not terminated
    Generate(60, 50);
    EXPECT_EQ(gMapNoTropicalCrops, 1);
    EXPECT_EQ(gMapAridTerrain, 1);
    EXPECT_EQ(gMapSavannahTerrain, 1);
    EXPECT_EQ(gRiverFrozen, 1);
    EXPECT_EQ(gMapPlainFieldsOnly, 1);
    EXPECT_EQ(gMapRoadsideCode, 255);
    EXPECT_EQ(std::string(gMapLocationName), std::string(29, 'k'));
    EXPECT_EQ(gNoTropicalCrops, 0);
    EXPECT_EQ(gAridTerrain, 0);
    EXPECT_EQ(gSavannahTerrain, 0);
    EXPECT_EQ(gFreezeRivers, 0);
    EXPECT_EQ(gPlainFieldsOnly, 0);
    // This one returns to -1 and not to 0, so -1 is its value for no request.
    EXPECT_EQ(gRoadsideCode, -1);
    EXPECT_EQ(gRailwayChance, 40);
    EXPECT_EQ(gRiverWidthPreset, 6);
    EXPECT_EQ(gBroadRiver, 0);
    EXPECT_EQ(gBaseTerrain, 383) << "savannah ground";
}

// The three types must all turn up within thirty seeds and nothing else may, so the test depends
// on the sequence of draws as well as on the set of types.
TEST_F(GeneratorTest, PavementIsPlainBrickOrCobblestones) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        Generate(30, 30);
        seen.insert(gPavementType);
    }
    EXPECT_EQ(seen, (std::set<int>{47, 482, 483}));
}

// The preset is one less than what WidenRiver receives: 4 gives 5 and 9 gives 10. The crossing
// river takes the place of the stream network, which is not run at all.
TEST_F(GeneratorTest, ARiverCrossingWithAWidthPreset) {
    for (int preset : {4, 9}) {
        SCOPED_TRACE(preset);
        gRiverWidthPreset = static_cast<int16_t>(preset);
        gRiverCrossingRequest = 1;
        // Cleared in each round, because the first round leaves it at 1 and the second would then
        // pass even if the request did nothing.
        gWideRiver = 0;
        Generate(60, 50);
        EXPECT_EQ(gRiverCrossingRequest, 0);
        EXPECT_EQ(gWideRiver, 1);
        EXPECT_EQ(CountOf("DrawCrossingRiver"), 1);
        EXPECT_EQ(CountOf("BuildStreamNetwork"), 0);
        EXPECT_EQ(CountOf("WidenRiver"), 1);
        EXPECT_EQ(ArgsOf("WidenRiver"), Args{preset + 1});
        // Widened after the terraces, before the banks; every bridge goes outside campaigns.
        const std::vector<std::string> names = Names();
        // Gives the position of a step's first occurrence. A missing step gives the length of the
        // list, so the checks for direct neighbours fail instead of reading past the end.
        const auto at = [&](const char* n) {
            return std::find(names.begin(), names.end(), n) - names.begin();
        };
        EXPECT_EQ(at("WidenRiver"), at("TerraceHills") + 1);
        EXPECT_EQ(at("RiverBanks"), at("WidenRiver") + 1);
        EXPECT_EQ(at("RemoveAllBridges"), at("ApplyTerrainModifier") + 1);
    }
    // A river made of streams is drawn by the stream network.
    gRiverAsStreams = 1;
    // The crossing request has been used up, but gWideRiver is still 1 from the loop. The river is
    // therefore widened again, to 2 + 1, after the stream network has drawn it.
    gRiverWidthPreset = 2;
    Generate(60, 50, 2, 3, 5);
    EXPECT_EQ(CountOf("DrawCrossingRiver"), 0);
    EXPECT_EQ(ArgsOf("BuildStreamNetwork"), Args{5});
    EXPECT_EQ(ArgsOf("WidenRiver"), Args{3});
}

// A campaign draws the width at random and ignores the preset, which would have given 5. The
// recorded arguments 7 to 9 are the widths 6 to 8 plus one. At 80 columns the rule for narrow maps
// does not interfere.
TEST_F(GeneratorTest, CampaignRiversAreSixToEightWideAndLoseTheirBridges) {
    gCampNum = 1;
    gRiverWidthPreset = 4; // not used in a campaign
    std::set<int> widths;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        gWideRiver = 1;
        Generate(80, 60);
        widths.insert(ArgsOf("WidenRiver")[0]);
        EXPECT_EQ(CountOf("RemoveAllBridges"), 1);
    }
    EXPECT_EQ(widths, (std::set<int>{7, 8, 9}));
}

// Below 50 columns the map decides the width: 45 columns give argument 3 and 39 give 2. Whether
// the bridges go is left to chance, so the test counts the runs that kept them and wants more than
// ten but not all forty.
TEST_F(GeneratorTest, NarrowMapsPresetTheirRiverWidthAndSometimesKeepTheBridges) {
    // The hook is a plain function pointer, so its lambda cannot capture; a static list is the one
    // local it can reach. Being static, it must be emptied by hand at the start.
    static std::vector<std::string> printed;
    printed.clear();
    SetTextDrawHook(
        +[](const PaneRec*, int, int, const uint8_t*, const char* text) { printed.push_back(text); });
    int kept = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        gWideRiver = 1;
        Generate(45, 60);
        EXPECT_EQ(ArgsOf("WidenRiver"), Args{3});
        kept += CountOf("RemoveAllBridges") == 0 ? 1 : 0;
    }
    EXPECT_GT(kept, 10);
    EXPECT_LT(kept, 40);
    // Calling front on an empty vector is undefined, so the test has to stop here if nothing was
    // printed.
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), "River width pre-set on maps under 50 hexes wide");
    gWideRiver = 1;
    Generate(39, 60);
    EXPECT_EQ(ArgsOf("WidenRiver"), Args{2});
    // The scenario editor does not widen the river.
    gInEditor = 1;
    gWideRiver = 1;
    Generate(45, 60);
    EXPECT_EQ(CountOf("WidenRiver"), 0);
}

// A request turns the map into a beach map and copies results[3] to beachBattle at that moment.
// The flag then stays, so the second run makes a beach again, but without a request the 9 is not
// copied and beachBattle remains 7.
TEST_F(GeneratorTest, ABeachRequest) {
    gScenario.results[3] = 7;
    gBeachRequest = 1;
    Generate(60, 50);
    EXPECT_EQ(gBeach, 1);
    EXPECT_EQ(+gScenario.beachBattle, 7);
    EXPECT_EQ(gBeachRequest, 0);
    EXPECT_EQ(ArgsOf("MakeBeach"), Args{-1});
    // A beach map stays one without a new request.
    gScenario.results[3] = 9;
    Generate(60, 50);
    EXPECT_EQ(CountOf("MakeBeach"), 1);
    EXPECT_EQ(+gScenario.beachBattle, 7);
}

// Calls the sector layout directly, without a whole generation, so the results depend only on the
// map width and height, the missions, the edges and the seed.
class SectorTest : public GeneratorTest {
  protected:
    static void LayOut(int cols, int rows, int mission0, int mission1, int edge0, int edge1) {
        gMaxX = cols;
        gMaxY = rows;
        gScenario.mission[0] = static_cast<uint8_t>(mission0);
        gScenario.mission[1] = static_cast<uint8_t>(mission1);
        gScenario.mapEdge[0] = static_cast<uint8_t>(edge0);
        gScenario.mapEdge[1] = static_cast<uint8_t>(edge1);
        LayOutBattleSectors();
    }
};

// The owner's edge decides the side: edge 0 puts the objective in the low columns, edge 1 in the
// high ones, and edge 5 in the middle. Missions 0 and 1 give no defender, hence owner 2 and the
// middle. With missions 3 and 2 it is the side with 2 that owns it.
TEST_F(SectorTest, TheFirstObjectiveLiesWhereTheDefenderStands) {
    struct Row {
        int cols, mission0, mission1, edge0, edge1;
        int lowX, highX, owner;
    };
    const Row rows[] = {
        {110, 3, 0, 1, 0, 70, 79, 0}, {100, 3, 0, 1, 0, 60, 69, 0}, {100, 0, 2, 1, 0, 20, 29, 1},
        {100, 3, 2, 1, 0, 20, 29, 1}, {100, 0, 1, 0, 1, 40, 59, 2}, {160, 2, 0, 0, 1, 30, 39, 0},
        {20, 3, 0, 1, 0, 10, 19, 0},  {20, 0, 3, 1, 0, 0, 9, 1},    {100, 3, 0, 5, 0, 40, 59, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.cols) + " missions " + std::to_string(r.mission0) + "/" +
                     std::to_string(r.mission1));
        // Ten seeds per row, because the position inside the sector is drawn at random and only
        // its limits are fixed.
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SeedRandom(seed);
            LayOut(r.cols, 100, r.mission0, r.mission1, r.edge0, r.edge1);
            EXPECT_GE(+gScenario.vhX[0], r.lowX);
            EXPECT_LE(+gScenario.vhX[0], r.highX);
            EXPECT_EQ(+gScenario.vhOwner[0], r.owner);
            EXPECT_GE(+gScenario.vhY[0], 20);
            EXPECT_LE(+gScenario.vhY[0], 69);
        }
    }
    // On a map of 20 rows the row pick is 0 or 1.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        LayOut(60, 20, 0, 1, 0, 1);
        EXPECT_LE(+gScenario.vhY[0], 19);
    }
}

// Objectives, targets and the town grid are filled with junk first, so the checks at the end can
// tell a real reset from values that were already clean.
TEST_F(SectorTest, SectorMarksAndTheResetOfObjectivesAndTargets) {
    for (int v = 0; v < MAX_VICTORY_HEXES; ++v) {
        gScenario.vhX[v] = gScenario.vhY[v] = 5;
        gScenario.vhValue[v] = 3;
        gScenario.vhOwner[v] = 1;
    }
    gPri[1][4] = {1, 1, 7, 7};
    gTownGrid[3] = 9;
    struct Row {
        int cols, edge0;
        int c;
    };
    for (const Row& r : {Row{100, 0, 2}, Row{110, 1, 7}}) {
        SCOPED_TRACE(r.c);
        LayOut(r.cols, 100, 3, 0, r.edge0, 1 - r.edge0);
        // The sector row is random, so it is read back from the objective: a height of 43 would
        // mean row 4.
        const int row = gScenario.vhY[0] / 10;
        for (int xs = 0; xs < kSectorCols; ++xs) {
            for (int ys = 0; ys < kSectorRows; ++ys) {
                int want = 0;
                // Marks appear only inside this frame; the outermost sectors stay 0. For an
                // objective in column 2, column 3 gets 2, while columns 1 and 7 and the
                // objective's own row get 1. For column 7 the picture is mirrored: column 6 gets
                // 2, columns 8 and 2 get 1. The 2 wins where it crosses the row.
                if (xs >= 1 && xs <= 8 && ys >= 1 && ys <= 6) {
                    if (r.c < 4)
                        want = xs == r.c + 1 ? 2 : (xs == r.c - 1 || ys == row || xs == 7) ? 1 : 0;
                    else
                        want = xs == r.c - 1 ? 2 : (xs == r.c + 1 || ys == row || xs == 2) ? 1 : 0;
                }
                EXPECT_EQ(SectorCell(gSectorGrid, xs, ys), want) << xs << "," << ys;
                EXPECT_EQ(SectorCell(gTownGrid, xs, ys), 0);
            }
        }
        EXPECT_EQ(SectorCell(gSectorGrid, 10, 3), 0);
        // A column of -1 must answer 0 and not read a cell that belongs to another sector.
        EXPECT_EQ(SectorCell(gSectorGrid, -1, 3), 0);
    }
    // Starts at 1 because slot 0 holds the objective that the layout has just placed.
    for (int v = 1; v < MAX_VICTORY_HEXES; ++v) {
        EXPECT_EQ(+gScenario.vhX[v], NO_VICTORY_HEX);
        EXPECT_EQ(+gScenario.vhY[v], NO_VICTORY_HEX);
        EXPECT_EQ(+gScenario.vhValue[v], 50);
        EXPECT_EQ(+gScenario.vhOwner[v], 2);
    }
    for (const auto& side : gPri)
        for (const PriRec& p : side) {
            EXPECT_EQ(+p.used, 0);
            EXPECT_EQ(+p.shown, 0);
            EXPECT_EQ(+p.x, NO_VICTORY_HEX);
            EXPECT_EQ(+p.y, NO_VICTORY_HEX);
        }
}

// The squares of the cluster draw too, past the cluster's own draws, which the script gives: the
// map is all railway, on which a square lays no street and no building, and the draws past the
// script answer their lowest values.
class SettlementClusterTest : public GeneratorTest {
  protected:
    // Plain assignment wipes all other flags, so the map has no road until a test adds one. The
    // loops cover the whole store, not only the columns and rows in play.
    static void MakeRailwayMap(int cols, int rows) {
        MakeClearMap(cols, rows);
        for (int x = 0; x < MAP_STORE_X; ++x)
            for (int y = 0; y < MAP_STORE_Y; ++y)
                BlockAt(x, y).flags = HEX_RAILWAY;
    }
    void SetUp() override {
        GeneratorTest::SetUp();
        // The squares draw beyond the end of the script, which the base fixture's hook would
        // report as a failure, so a silent one replaces it. The base TearDown puts the earlier
        // hook back.
        SetRandomScriptFaultHook(+[](const char*) {});
        MakeRailwayMap(80, 60);
        gGenUrban = 5;
        gScenario.mission[0] = 0;
        // Unequal missions keep the cluster off the middle column, so that the tests can reach the
        // choice by objective. Only objectives 0 and 3 have a column; the others count as
        // unplaced.
        gScenario.mission[1] = 3;
        for (int v = 0; v < MAX_VICTORY_HEXES; ++v)
            gScenario.vhX[v] = gScenario.vhY[v] = NO_VICTORY_HEX;
        gScenario.vhX[0] = 33;
        gScenario.vhY[0] = 12;
        gScenario.vhX[3] = 146;
    }
    static std::vector<Args> Squares() {
        std::vector<Args> squares;
        for (const steps_test::Step& s : steps_test::Recorded())
            if (s.name == "LayOutTownSquare") squares.push_back(s.args);
        return squares;
    }
    // The cluster made exactly its scripted draws, the last on the row range (a third of 60),
    // and the squares drew after them.
    static void ExpectClusterDraws(int count) {
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
        // There must be at least one draw after the script, since the last line below looks at the
        // entry just past it. That entry being unscripted proves the cluster did not take more
        // draws than expected.
        ASSERT_GT(RandomCallCount(), count);
        EXPECT_EQ(RandomCallAt(count - 1)->n, 20);
        EXPECT_EQ(+RandomCallAt(count)->scripted, 0);
    }
};

// The first draw adds to four squares. Column 33 and road row 41 are rounded down to tens for the
// square at 30, 40, and the mark goes to sector 3, 4. The road at row 20 is passed over while
// there is one below the start row.
TEST_F(SettlementClusterTest, TheClusterStandsOnTheRoadNearAnObjective) {
    BlockAt(33, 41).flags |= HEX_SECONDARY_ROAD;
    BlockAt(33, 20).flags |= HEX_PAVED_ROAD;
    // Five squares; objective 0; its column kept; the row 30 + 5 - 0, then down to the road.
    ScriptDraws({1, 0, 50, 5, 0});
    PlaceSettlementCluster();
    ExpectClusterDraws(5);
    EXPECT_EQ(Squares(), std::vector<Args>(5, Args{30, 40, 12}));
    EXPECT_EQ(SectorCell(gTownGrid, 3, 4), 3);
    // No road below the start row: the nearest one above it.
    steps_test::Recorded().clear();
    // Plain assignment removes the lower road again, so the same start row 35 now has to search
    // upwards to row 20.
    BlockAt(33, 41).flags = HEX_RAILWAY;
    ScriptDraws({0, 0, 50, 5, 0});
    PlaceSettlementCluster();
    EXPECT_EQ(Squares(), std::vector<Args>(4, Args{30, 20, 12}));
}

// Equal missions go straight to the middle column, so the script has no chance value: 50 + 10 - 4
// is 56, giving squares at 50. With unequal missions the third draw is the chance, and 19 is the
// highest value that still picks the middle: 50 + 0 - 24 is 26, giving 20.
TEST_F(SettlementClusterTest, TheMiddleColumnWhenBothSidesHaveOneMissionOrByChance) {
    // Equal missions: no chance drawn; column 50 + 10 - 4; no road: the start row 30.
    gScenario.mission[1] = 0;
    ScriptDraws({0, 3, 10, 4, 0, 0});
    PlaceSettlementCluster();
    ExpectClusterDraws(6);
    EXPECT_EQ(Squares(), std::vector<Args>(4, Args{50, 30, 12}));
    // A chance below 20 does the same with an unplaced objective.
    steps_test::Recorded().clear();
    gScenario.mission[1] = 3;
    ScriptDraws({0, 5, 19, 0, 24, 0, 0});
    PlaceSettlementCluster();
    ExpectClusterDraws(7);
    EXPECT_EQ(Squares(), std::vector<Args>(4, Args{20, 30, 12}));
}

// A chance of 20 just misses the middle column, and objective 5 has no column of its own, so the
// pass gives up after three draws.
TEST_F(SettlementClusterTest, NothingIsBuiltWithoutAColumnOrUrbanisation) {
    ScriptDraws({0, 5, 20});
    PlaceSettlementCluster();
    EXPECT_EQ(RandomScriptValuesLeft(), 0);
    EXPECT_TRUE(Squares().empty());
    gGenUrban = 0;
    // The number of squares is drawn before urbanisation is looked at. This one value is used up
    // even though nothing gets built, so leaving the draw out would shift all later random
    // results.
    ScriptDraws({1});
    PlaceSettlementCluster();
    EXPECT_EQ(RandomScriptValuesLeft(), 0);
    EXPECT_TRUE(Squares().empty());
    // A square beyond the sector grid leaves no mark.
    ClearRandomScript();
    gGenUrban = 5;
    MakeRailwayMap(160, 60);
    std::memset(gTownGrid, 0, sizeof gTownGrid);
    // Objective 3 stands at column 146, which fits on a map 160 wide and gives squares at 140.
    // That would be sector column 14, so the mark has to be dropped and not written past the grid.
    ScriptDraws({0, 3, 50, 0, 0});
    PlaceSettlementCluster();
    EXPECT_EQ(Squares(), std::vector<Args>(4, Args{140, 30, 12}));
    for (uint8_t cell : gTownGrid)
        EXPECT_EQ(+cell, 0);
}

} // namespace
