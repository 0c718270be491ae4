// The bridge removal: water keeps only its water flag, thick ice loses every flag, other hexes
// keep their bridges; the scan reaches the last column and row but not the first.
#include "mapgen/terraintools.h"
#include "waterfixture.h"
#include "mapgen/hexfixup.h"
#include "mapgen/settlements.h"
#include "data/mapsettings.h"
#include "data/orderstate.h"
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
    // The rows separate the conditions. Water needs a bridge flag to be touched, so a railway
    // alone stays. Thick ice carries no HEX_WATER and is known by type 431. The rows at 39 and at
    // 0 mark the two ends of the scan on the 40 by 40 map.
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
        // Lays ordinary water first; the type and flags written next replace its own with those of
        // the row.
        LayWater(r.x, r.y);
        TerIdAt(r.x, r.y) = static_cast<int16_t>(r.terId);
        BlockAt(r.x, r.y).flags = r.flags;
        RoadAt(r.x, r.y) = 4000;
        PavedAt(r.x, r.y) = 26;
    }
    // One call after all rows are laid, because the routine works on the whole map.
    RemoveAllBridges();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FlagsAt(r.x, r.y), r.flagsAfter);
        EXPECT_EQ(RoadAt(r.x, r.y), r.removed ? -1 : 4000);
        EXPECT_EQ(PavedAt(r.x, r.y), r.removed ? -1 : 26);
        // The ground under a bridge is never replaced, whether or not the bridge was removed.
        EXPECT_EQ(TerIdAt(r.x, r.y), r.terId);
    }
}

} // namespace

// ---- The terrain tools ----

namespace {

using water_test::TakeImage;

constexpr uint32_t kLineFlags =
    HEX_SECONDARY_ROAD | HEX_PAVED_ROAD | HEX_RAILWAY | HEX_TRAMLINES | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;

class TerrainToolTest : public MapTest {
  protected:
    // The tools read many globals, so each test starts from the same choices: editor on, no
    // splatter, building size 1 and the first variant of trees, orchard, crop and ground. The base
    // set-up runs first because the settings and the fix-up need its map.
    void SetUp() override {
        MapTest::SetUp();
        gInEditor = 1;
        gOrdersSide = 0;
        gMineBuy2[0] = gMineBuy2[1] = 0;
        gSplatter = 0;
        gSpecialBuilding = 0;
        gTreeChoice = gOrchardChoice = gCropChoice = gGroundChoice = 1;
        gBuildingSize = 1;
        gLockedHouseType = -1;
        // Settles the new map first, so that the fix-ups run by the tools do not add changes of
        // their own to the images compared later.
        NormaliseMapHexes();
    }
    // These globals outlive the fixture. Left set, editor mode or splatter would change how tools
    // and fills behave in tests that follow.
    void TearDown() override {
        gInEditor = 0;
        gSplatter = 0;
        MapTest::TearDown();
    }
    // The kinds of hex the tools are tried on.
    enum Kind { kOpen, kHill, kWater, kFord, kIce, kBorder };
    // Turns one clear hex into the wanted kind. Type, height and flags have to agree, since the
    // tools look at all of them.
    static void MakeKind(Kind kind, int x, int y) {
        BlockRec& hex = BlockAt(x, y);
        switch (kind) {
        case kOpen:
            break;
        case kHill:
            SetGround(x, y, 2, 20);
            break;
        case kWater:
            water_test::LayWater(x, y);
            break;
        case kFord:
            // A ford is type 11 at height -1 with the stream flag and without HEX_WATER, which
            // makes it a different case from kWater.
            SetGround(x, y, 11, -1);
            hex.flags = HEX_STREAM;
            break;
        case kIce:
            // Thick ice lies at -2 and has no flag at all, so a tool can only know it by its type.
            SetGround(x, y, 431, -2);
            hex.flags = 0;
            break;
        case kBorder:
            break;
        }
    }
};

// Each tool on each kind of hex: a table of what the tool leaves.
TEST_F(TerrainToolTest, ToolsByKindOfHex) {
    // mustHave and mustLack name just the flags that matter to the row; other flags may be present
    // without failing it.
    struct Row {
        const char* name;
        int tool;
        Kind kind;
        uint32_t mustHave; // flags that must be set afterwards
        uint32_t mustLack; // flags that must be clear afterwards
        int terId;         // -1: not checked
        int height;        // -9999: not checked
    };
    // The road rows show the choice of bridge. Over water, ford or ice a secondary road becomes a
    // wooden bridge and loses its road flag; a paved road becomes a stone bridge. A railway keeps
    // its flag beside the stone bridge, and a tramline over water turns into a railway on a wooden
    // one.
    const Row rows[] = {
        {"secondary road on open ground", 14, kOpen, HEX_SECONDARY_ROAD, HEX_WOOD_BRIDGE, -1, -9999},
        {"secondary road on water is a wooden bridge", 14, kWater, HEX_WOOD_BRIDGE | HEX_WATER,
         HEX_SECONDARY_ROAD, 40, -3},
        {"secondary road on a ford is a wooden bridge", 14, kFord, HEX_WOOD_BRIDGE, HEX_SECONDARY_ROAD, 11,
         -9999},
        {"secondary road on thick ice is a wooden bridge", 14, kIce, HEX_WOOD_BRIDGE, HEX_SECONDARY_ROAD, 431,
         -2},
        {"paved road on a hill", 15, kHill, HEX_PAVED_ROAD, HEX_STONE_BRIDGE, 2, 20},
        {"paved road on water is a stone bridge", 15, kWater, HEX_STONE_BRIDGE, HEX_PAVED_ROAD, 40, -3},
        {"paved road on thick ice is a stone bridge", 15, kIce, HEX_STONE_BRIDGE, HEX_PAVED_ROAD, 431, -9999},
        {"railway on open ground", 59, kOpen, HEX_RAILWAY, HEX_STONE_BRIDGE, -1, -9999},
        {"railway on water is a stone bridge", 59, kWater, HEX_RAILWAY | HEX_STONE_BRIDGE, 0, 40, -3},
        {"railway on a ford is a stone bridge", 59, kFord, HEX_RAILWAY | HEX_STONE_BRIDGE, 0, -1, -9999},
        {"tramline on open ground", 61, kOpen, HEX_TRAMLINES, HEX_WOOD_BRIDGE, -1, -9999},
        {"tramline on water is a wooden rail bridge", 61, kWater, HEX_RAILWAY | HEX_WOOD_BRIDGE,
         HEX_TRAMLINES, 40, -3},
        {"trees on open ground", 13, kOpen, HEX_TREES, 0, -1, -9999},
        {"no trees on water", 13, kWater, HEX_WATER, HEX_TREES, 40, -3},
        {"no trees on a ford (a stream)", 13, kFord, 0, HEX_TREES, 11, -9999},
        {"orchard on a hill", 48, kHill, HEX_TREES, 0, 2, 20},
        {"level 1 hill on water", 9, kWater, 0, HEX_WATER, 2, 10},
        {"level 3 hill on a hill", 29, kHill, 0, 0, 4, 30},
        {"level 7 hill", 39, kOpen, 0, 0, -1, 70},
        {"water on a hill", 12, kHill, HEX_WATER, 0, 40, -3},
        {"shallow water", 86, kOpen, HEX_WATER, 0, -1, -1},
        {"swamp on open ground", 8, kOpen, HEX_SWAMP, 0, 10, -2},
        {"hedgerow on a ford replaces every flag", 55, kFord, HEX_HEDGEROW, HEX_STREAM, -1, -9999},
        {"clear on water", 7, kWater, 0, HEX_WATER, 1, 0},
        {"summer thick ice only takes objects off", 74, kOpen, 0, 0, 1, 0},
        {"beach on open ground", 21, kOpen, HEX_SLOPE, 0, 466, 0},
        {"pavement on water", 30, kWater, HEX_PAVED_GROUND, HEX_WATER, 47, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a fresh map, because a tool's fix-up can also change hexes around its
        // target.
        MakeClearMap(40, 40);
        NormaliseMapHexes();
        const int x = 20, y = 20;
        // East-west pieces of the line's own kind on both sides, so that the pickers find a piece
        // that runs through (a bridge has no dead end).
        const int lineKind = r.tool == 14   ? kRoadSecondary
                             : r.tool == 15 ? kRoadPaved
                             : r.tool == 59 ? kRoadRailway
                             : r.tool == 61 ? kRoadTramline
                                            : -1;
        if (lineKind >= 0) {
            // Direction 0 with a straight turn is the east-west piece of this kind of line.
            const int16_t piece = RoadPieceTile(lineKind, RoadLinePiece(lineKind, 0, kTurnStraight));
            // Only the graphics are laid on the two neighbours, not the road flags. Paved pieces
            // belong in the paved layer and the other kinds in the road layer.
            for (int nx : {19, 21})
                (lineKind == kRoadPaved ? PavedAt(nx, 20) : RoadAt(nx, 20)) = piece;
        }
        // Made just before the tool runs, so nothing comes between the kind of hex and the tool
        // that is tried on it.
        MakeKind(r.kind, x, y);
        ApplyTerrainTool(x, y, static_cast<int16_t>(r.tool));
        const uint32_t flags = BlockAt(x, y).flags;
        // All bits of mustHave have to be present, not just one of them. A row with 0 here passes
        // without a check.
        EXPECT_EQ(flags & r.mustHave, r.mustHave) << std::hex << flags;
        EXPECT_EQ(flags & r.mustLack, 0u) << std::hex << flags;
        if (r.terId >= 0) {
            EXPECT_EQ(TerIdAt(x, y), r.terId);
        }
        if (r.height != -9999) {
            EXPECT_EQ(water_test::HeightAt(x, y), r.height);
        }
    }
}

TEST_F(TerrainToolTest, AToolOffTheInteriorChangesNothingNotEvenTheTreeKind) {
    // Gives each map hex a tree kind that would show up in the image if a tool reset or redrew it
    // before looking at the coordinates.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            BlockAt(x, y).treeKind = 3;
    const auto before = TakeImage();
    // The four edges of the 40 by 40 map, a negative column, the corner just past the map, and a
    // column far beyond it. The tools work on 1 to 38 only.
    const int hexes[][2] = {{0, 10}, {10, 0}, {39, 10}, {10, 39}, {-1, 5}, {40, 40}, {170, 3}};
    for (int tool : {7, 12, 13, 14, 17, 54, 56, 21})
        for (const auto& h : hexes)
            ApplyTerrainTool(static_cast<int16_t>(h[0]), static_cast<int16_t>(h[1]),
                             static_cast<int16_t>(tool));
    EXPECT_EQ(before->CountChanged(), 0);
}

// Tool 11 lays rough, 28 the chosen crop and 22 wheat, and climate, month, zone, location and arid
// ground decide the types. Arid ground moves a winter April to the summer types 5, 9 and 55, but
// leaves January with the winter ones. Crop choice 2 changes the crop to 551 and not the wheat.
TEST_F(TerrainToolTest, ClimateTypesFollowTheFirstMatchingRule) {
    struct Row {
        const char* name;
        int climate, month, zone, location;
        int jungle, arid, savannah, crop;
        int roughFamily, cropType, wheatType;
        uint32_t cropFlag;
    };
    const Row rows[] = {
        {"summer", kClimateSummer, 7, 1, 0, 0, 0, 0, 1, 5, 9, 55, HEX_FIELD},
        {"summer, tilled crops", kClimateSummer, 7, 1, 0, 0, 0, 0, 2, 5, 551, 55, HEX_FIELD},
        {"desert", kClimateDesert, 7, 1, 0, 0, 0, 0, 1, 32, 26, 26, HEX_SOFT_SAND},
        {"desert, zone above 2", kClimateDesert, 7, 3, 0, 0, 0, 0, 1, 32, 55, 26, HEX_FIELD},
        {"desert, special location", kClimateDesert, 7, 1, 148, 0, 0, 0, 1, 434, 12, 12, HEX_FIELD},
        {"winter, April", kClimateWinter, 4, 1, 0, 0, 0, 0, 1, 22, 31, 31, HEX_FIELD},
        {"winter, January", kClimateWinter, 1, 1, 0, 0, 0, 0, 1, 22, 317, 317, HEX_FIELD},
        {"winter, April, arid: the summer column", kClimateWinter, 4, 1, 0, 0, 1, 0, 1, 5, 9, 55, HEX_FIELD},
        {"winter, January, arid", kClimateWinter, 1, 1, 0, 0, 1, 0, 1, 22, 317, 317, HEX_FIELD},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        gScenario.location = static_cast<int16_t>(r.location);
        gJungle = static_cast<int16_t>(r.jungle);
        gAridTerrain = static_cast<uint8_t>(r.arid);
        gSavannahTerrain = static_cast<uint8_t>(r.savannah);
        MakeClearMap(40, 40);
        // The crop choice comes from the row, not from SetUp, and has to be in place before tool
        // 28 is used.
        gCropChoice = static_cast<int16_t>(r.crop);
        ApplyTerrainTool(10, 10, 11);
        // Accepts a type whose family is the expected one as well as the expected type itself.
        EXPECT_EQ(TerrainType(TerIdAt(10, 10)).family == r.roughFamily || TerIdAt(10, 10) == r.roughFamily,
                  true)
            << TerIdAt(10, 10);
        ApplyTerrainTool(12, 10, 28);
        const uint32_t cropFlags = BlockAt(12, 10).flags;
        EXPECT_EQ(cropFlags, r.cropFlag);
        // Type 26 is soft sand, which goes through the grass painter, so the exact type is left
        // open and the flag above is the check.
        if (r.cropType != 26) {
            EXPECT_EQ(TerIdAt(12, 10), r.cropType);
        }
        // The three tools work two columns apart, so none of them lands on a hex another has
        // painted.
        ApplyTerrainTool(14, 10, 22);
        if (r.wheatType != 26) {
            EXPECT_EQ(TerIdAt(14, 10), r.wheatType);
        }
    }
}

// Desert and jungle share set 53. In the other climates the month picks the set, unless the ground
// is arid or savannah: summer in February gives 382, but 17 when arid.
TEST_F(TerrainToolTest, TreesTakeTheSeasonsTreeSet) {
    struct Row {
        const char* name;
        int climate, month, jungle, arid, savannah;
        int treeSet;
    };
    const Row rows[] = {
        {"desert", kClimateDesert, 7, 0, 0, 0, 53},
        {"winter April", kClimateWinter, 4, 0, 0, 0, 382},
        {"winter January", kClimateWinter, 1, 0, 0, 0, 52},
        {"winter April arid", kClimateWinter, 4, 0, 1, 0, 17},
        {"summer February", kClimateSummer, 2, 0, 0, 0, 382},
        {"summer October", kClimateSummer, 10, 0, 0, 0, 516},
        {"summer December", kClimateSummer, 12, 0, 0, 0, 382},
        {"summer February, arid", kClimateSummer, 2, 0, 1, 0, 17},
        {"summer July, savannah", kClimateSummer, 7, 0, 0, 1, 17},
        {"summer July, jungle", kClimateSummer, 7, 1, 0, 0, 53},
        {"summer July", kClimateSummer, 7, 0, 0, 0, 17},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetBattleSettings(r.climate, r.month);
        gJungle = static_cast<int16_t>(r.jungle);
        gAridTerrain = static_cast<uint8_t>(r.arid);
        gSavannahTerrain = static_cast<uint8_t>(r.savannah);
        MakeClearMap(40, 40);
        ApplyTerrainTool(10, 10, 13);
        // Trees are drawn in the field layer. The tile number splits into a page and a frame on
        // that page.
        const int tile = FieldAt(10, 10);
        EXPECT_EQ(tile / kTilesPerPage, TerrainType(r.treeSet).page);
        // Tree frames count from 0, unlike ground frames, which start at 31.
        EXPECT_LT(tile % kTilesPerPage, TerrainType(r.treeSet).variantCount);
        EXPECT_TRUE(HasFlag(10, 10, HEX_TREES));
    }
}

TEST_F(TerrainToolTest, FillRangeOneWithoutSplatterChangesOnlyTheCentre) {
    const auto before = TakeImage();
    FillTerrainArea(15, 16, 12, 1);
    // The water hex and the shore the fix-up lays round it.
    EXPECT_EQ(TerIdAt(15, 16), 40);
    // Counts only changes further than one hex away. The ring at distance 1 may change, because it
    // becomes shore.
    EXPECT_EQ(before->CountChanged([](int x, int y) { return HexDistance(15, 16, x, y) > 1; }), 0);
    FillTerrainArea(25, 25, 9, 1);
    EXPECT_EQ(water_test::HeightAt(25, 25), 10);
    // Still compares with the image from before both fills, so the first fill's surroundings are
    // left out. A hill must change its own hex and no neighbour.
    EXPECT_EQ(before->CountChanged(
                  [](int x, int y) { return HexDistance(15, 16, x, y) > 1 && !(x == 25 && y == 25); }),
              0);
}

TEST_F(TerrainToolTest, FillCoversTheRangeAndTakesItAsOneToTwoHundred) {
    FillTerrainArea(20, 20, 9, 3);
    const int hills = water_test::CountMapHexes([](int x, int y) { return BlockAt(x, y).height == 10; });
    // Range 3 takes in distances 0, 1 and 2: the centre, a ring of 6 and a ring of 12, together 19
    // hexes.
    EXPECT_EQ(hills, 1 + 6 + 12);
    MakeClearMap(40, 40);
    FillTerrainArea(20, 20, 9, -5); // as range 1
    EXPECT_EQ(water_test::CountMapHexes([](int x, int y) { return BlockAt(x, y).height == 10; }), 1);
    MakeClearMap(40, 40);
    FillTerrainArea(20, 20, 9, 30000); // the whole interior
    // 30000 is held at 200, which still covers the map. The border row and column on each side are
    // left out, so 38 by 38 hexes remain of 40 by 40.
    EXPECT_EQ(water_test::CountMapHexes([](int x, int y) { return BlockAt(x, y).height == 10; }), 38 * 38);
}

TEST_F(TerrainToolTest, SplatterMissesSomeHexesAndOnlyWithinReach) {
    gSplatter = 50;
    FillTerrainArea(20, 20, 9, 4);
    const int hills = water_test::CountMapHexes([](int x, int y) { return BlockAt(x, y).height == 10; });
    EXPECT_GT(hills, 5);
    // The sum is 91, all hexes within distance 5. Fewer means that splatter left gaps.
    EXPECT_LT(hills, 1 + 6 + 12 + 18 + 24 + 30);
    // Range 4 alone ends at distance 3; with this splatter, hexes up to distance 5 are allowed and
    // none beyond.
    EXPECT_EQ(water_test::CountMapHexes(
                  [](int x, int y) { return BlockAt(x, y).height == 10 && HexDistance(20, 20, x, y) >= 6; }),
              0);
}

TEST_F(TerrainToolTest, DesertBaseLaysDesertHills) {
    ResetBattleSettings(kClimateDesert, 7);
    // The third argument makes 36 the ground of the whole map, so the three hill tools must count
    // up from it: 37, 38 and 39.
    MakeClearMap(40, 40, 36);
    ApplyTerrainTool(10, 10, 9);
    ApplyTerrainTool(11, 10, 10);
    ApplyTerrainTool(12, 10, 29);
    EXPECT_EQ(TerIdAt(10, 10), 37);
    EXPECT_EQ(TerIdAt(11, 10), 38);
    EXPECT_EQ(TerIdAt(12, 10), 39);
    EXPECT_EQ(TerrainType(TerIdAt(12, 10)).family, 36);
    EXPECT_EQ(water_test::HeightAt(12, 10), 30);
}

TEST_F(TerrainToolTest, TrenchSpendsTheOrderingSidesBuildPointsOutsideTheEditor) {
    gInEditor = 0;
    gOrdersSide = 1;
    // The other side has points to spare, which shows that the cost is taken from the ordering
    // side alone.
    gMineBuy2[0] = 5;
    gMineBuy2[1] = 0;
    const auto before = TakeImage();
    ApplyTerrainTool(10, 10, 56);
    EXPECT_EQ(before->CountChanged(), 0) << "no points: nothing changes";
    gMineBuy2[1] = 2;
    ApplyTerrainTool(10, 10, 56);
    EXPECT_EQ(water_test::FlagsAt(10, 10), static_cast<uint32_t>(HEX_TRENCH));
    EXPECT_EQ(gMineBuy2[1], 1);
    // The hex already carries the trench, so a second use must not take the last point.
    ApplyTerrainTool(10, 10, 56); // already a trench: free
    EXPECT_EQ(gMineBuy2[1], 1);
    EXPECT_EQ(gMineBuy2[0], 5);
    // In the editor a trench is laid even with no points, and the count must not fall below 0.
    gInEditor = 1;
    gMineBuy2[1] = 0;
    ApplyTerrainTool(11, 10, 56);
    EXPECT_TRUE(HasFlag(11, 10, HEX_TRENCH));
    EXPECT_EQ(gMineBuy2[1], 0);
}

TEST_F(TerrainToolTest, ClearTakesMapObjectsButNoUnitOffTheHex) {
    // The limit lies between 1200 and 1201: slots up to 1200 are units and stay, higher ones are
    // map objects and get x = -1. 31999 tests a slot far up the table.
    const int slots[] = {5, 1000, 1200, 1201, 2005, 31999};
    for (int s : slots) {
        gLoc[s].x = 10;
        gLoc[s].y = 11;
    }
    // A map object on another hex, here two columns away, which clearing must not touch.
    gLoc[1300].x = 12;
    gLoc[1300].y = 11;
    SetGround(10, 11, 2, 20);
    BlockAt(10, 11).flags = HEX_TREES | HEX_ROUGH;
    ApplyTerrainTool(10, 11, 7);
    EXPECT_EQ(int(gLoc[5].x), 10);
    EXPECT_EQ(int(gLoc[1000].x), 10);
    EXPECT_EQ(int(gLoc[1200].x), 10);
    EXPECT_EQ(int(gLoc[1201].x), -1);
    EXPECT_EQ(int(gLoc[2005].x), -1);
    EXPECT_EQ(int(gLoc[31999].x), -1);
    EXPECT_EQ(int(gLoc[1300].x), 12);
    EXPECT_EQ(water_test::FlagsAt(10, 11), 0u);
    EXPECT_EQ(water_test::HeightAt(10, 11), 0);
    EXPECT_EQ(TerIdAt(10, 11), gBaseTerrain);
}

TEST_F(TerrainToolTest, HedgerowAndTrenchTakeTheRoadFlagOff) {
    ApplyTerrainTool(9, 10, 14);
    ApplyTerrainTool(10, 10, 14);
    // Without the road flag to begin with, the checks below would prove nothing about its removal.
    ASSERT_TRUE(HasFlag(10, 10, HEX_SECONDARY_ROAD));
    ApplyTerrainTool(10, 10, 55);
    EXPECT_EQ(water_test::FlagsAt(10, 10), static_cast<uint32_t>(HEX_HEDGEROW));
    ApplyTerrainTool(9, 10, 56);
    EXPECT_EQ(water_test::FlagsAt(9, 10), static_cast<uint32_t>(HEX_TRENCH));
}

TEST_F(TerrainToolTest, WinterThickIceOnlyInJanuaryAndFebruary) {
    ResetBattleSettings(kClimateWinter, 2);
    MakeClearMap(40, 40, 18);
    ApplyTerrainTool(10, 10, 74);
    EXPECT_EQ(TerIdAt(10, 10), 431);
    EXPECT_EQ(water_test::HeightAt(10, 10), -2);
    ResetBattleSettings(kClimateWinter, 3);
    // A second hex on the same map: in March the winter base 18 must still be there, with no ice
    // laid.
    ApplyTerrainTool(12, 10, 74);
    EXPECT_EQ(TerIdAt(12, 10), 18);
}

TEST_F(TerrainToolTest, BuildingToolsLayBuildingsOfTheirSize) {
    gBuildingSize = 1;
    ApplyTerrainTool(10, 10, 17);
    // The building tool leaves the hex flags to this pass, so it runs before they are read.
    SyncBuildingHexes();
    EXPECT_TRUE(HasFlag(10, 10, HEX_WOOD_BUILDING | HEX_BUILDING));
    gBuildingSize = 2;
    gSpecialBuilding = 1;
    ApplyTerrainTool(20, 20, 32);
    SyncBuildingHexes();
    const int covered = water_test::CountMapHexes([](int x, int y) {
        return HexDistance(20, 20, x, y) <= 4 && HasFlag(x, y, HEX_BUILDING | HEX_WOOD_BUILDING);
    });
    // Size 2 has to cover more than its own hex; the count looks no further than distance 4.
    EXPECT_GT(covered, 1);
}

// The local fix-up of a fill gives the flags, heights and types of the whole-map fix-up after
// every hex. The draws are all answered with their lowest value, so that the number of draws
// each fix-up makes does not change what the tools lay.
TEST_F(TerrainToolTest, LocalFixUpOfAFillMatchesTheWholeMapFixUp) {
    // A tool, its range and the centre of the fill. The places are chosen so that most fills meet
    // or come near the stream, road, pool or building that prepare lays.
    struct Case {
        const char* name;
        int tool, range, cx, cy;
    };
    const Case cases[] = {
        {"water next to a stream and a road", 12, 4, 14, 14},
        {"clear over the water", 7, 3, 16, 14},
        {"level 2 hills", 10, 5, 15, 15},
        {"stream hexes", 16, 3, 12, 13},
        {"stone buildings", 18, 3, 18, 18},
        {"swamp", 8, 6, 10, 20},
        {"paved road hexes over water", 15, 5, 14, 14},
        {"wheat", 22, 4, 20, 12},
    };
    // Builds the same start for both runs: a stream down column 13, a road along row 16 that
    // crosses it, a pool of 4 by 3 hexes and a stone building. The final fix-up settles the map
    // before either method begins.
    auto prepare = [] {
        MakeClearMap(36, 36);
        for (int y = 3; y < 33; ++y)
            water_test::LayStream(13, y, 133);
        for (int x = 5; x < 30; ++x)
            ApplyTerrainTool(static_cast<int16_t>(x), 16, 14);
        for (int x = 17; x < 21; ++x)
            for (int y = 10; y < 13; ++y)
                water_test::LayWater(x, y);
        ApplyTerrainTool(22, 22, 18);
        SyncBuildingHexes();
        NormaliseMapHexes();
    };
    // The script is empty, so the draws ask for values it does not hold. The hook takes those
    // reports and does nothing with them; the plus turns the lambda into a plain function pointer.
    SetRandomScriptFaultHook(+[](const char*) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRandomScript(nullptr, 0);
        prepare();
        FillTerrainArea(static_cast<int16_t>(c.cx), static_cast<int16_t>(c.cy), static_cast<int16_t>(c.tool),
                        static_cast<int16_t>(c.range));
        const auto fast = TakeImage();
        // Reset again so that the second run starts with the same draws as the first.
        SetRandomScript(nullptr, 0);
        prepare();
        // The slow way: the tool is applied hex by hex over the interior of the 36 by 36 map. The
        // test distance < range is the fill's own rule, so both runs treat the same hexes.
        for (int x = 1; x <= 34; ++x)
            for (int y = 1; y <= 34; ++y)
                if (HexDistance(c.cx, c.cy, x, y) < c.range)
                    ApplyTerrainTool(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                     static_cast<int16_t>(c.tool));
        NormaliseMapHexes();
        int differing = 0;
        // Compares the whole storage, not just the fill's surroundings, so a change that the local
        // fix-up missed or made far away is counted. Graphics are not compared.
        for (int i = 0; i < MAP_HEXES; ++i)
            if (fast->block[i].flags != gBlock[i].flags || fast->block[i].height != gBlock[i].height ||
                fast->terId[i] != gTerId[i])
                ++differing;
        EXPECT_EQ(differing, 0);
    }
    ClearRandomScript();
}

} // namespace
