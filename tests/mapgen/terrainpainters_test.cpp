// The terrain painters: every painter on a water, a flat and a hill hex, the climate rules of the
// grass, meadow, lake, marsh and mud painters, fields, rough, hills and the base-terrain choice.
#include "mapgen/terrainpainters.h"
#include "mapfixture.h"
#include <algorithm>
#include <string>
#include <utility>

namespace {

using PainterRulesTest = MapTest;

// A hex whose every value a painter may change is set to something it would not choose.
void DressHex(int x, int y, int height, uint32_t flags) {
    BlockRec& h = BlockAt(x, y);
    h.height = static_cast<int16_t>(height);
    h.flags = flags;
    h.obstacle = 7;
    h.density = 30;
    h.smoke = 40;
    h.treeKind = 5;
    SmokeTileAt(x, y) = RiverAt(x, y) = RoadAt(x, y) = PavedAt(x, y) = FieldAt(x, y) = 321;
    TerIdAt(x, y) = 40;
    TerrainAt(x, y) = 1234;
}

// Value copy of one hex, taken before a painter runs so that SameHex can tell afterwards whether
// the painter left it alone. It holds the block record and the seven graphic and type layers.
struct HexCopy {
    BlockRec block;
    int16_t layers[7];
};

HexCopy CopyHex(int x, int y) {
    return {BlockAt(x, y),
            {TerrainAt(x, y), TerIdAt(x, y), SmokeTileAt(x, y), RiverAt(x, y), RoadAt(x, y), PavedAt(x, y),
             FieldAt(x, y)}};
}

bool SameHex(const HexCopy& a, const HexCopy& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// DressHex puts 40 into the smoke and 321 into the five overlay layers, so this holds only if the
// painter itself wrote the empty values: 0 for the smoke, -1 for each layer. One overlay left
// behind makes it false.
bool OverlaysCleared(int x, int y) {
    return BlockAt(x, y).smoke == 0 && SmokeTileAt(x, y) == -1 && RiverAt(x, y) == -1 && RoadAt(x, y) == -1 &&
           PavedAt(x, y) == -1 && FieldAt(x, y) == -1;
}

// Runs the routine with one scripted draw (none when draw is -1) and checks it was drawn.
void RunWithDraws(int draw, void (*routine)()) {
    if (draw >= 0)
        ScriptDraws({draw});
    else
        ScriptDraws({});
    // The routine takes the scripted value as its first draw. A value left over afterwards means
    // that it took a path without a draw.
    routine();
    EXPECT_EQ(RandomScriptValuesLeft(), 0);
    // Takes the script away again, so that later code in the same test does not draw from it.
    ClearRandomScript();
}

// Checks type and graphic together. A graphic number is page * kTilesPerPage + frame, and the
// ground variants of a type start at frame 31: with a variantCount of 4, frames 31 to 34 pass and
// 35 fails. The graphic matters because DressHex already leaves type 40 on the hex, so the type
// alone would not prove that type 40 was painted.
bool TileOfType(int x, int y, int type) {
    const TerrainTypeRec& rec = TerrainType(type);
    const int frame = TerrainAt(x, y) - rec.page * kTilesPerPage;
    return TerIdAt(x, y) == type && frame >= 31 && frame < 31 + rec.variantCount;
}

// Summer in June, zone 1: each painter on a flat hex (height 4), a hill hex (34) and water.
TEST_F(PainterRulesTest, EveryPainterOnWaterFlatAndHillHexes) {
    // One painter and what it must leave at level 0, at level 3 and on water. The two-element
    // arrays are inclusive lower and upper limits, because the painters draw some of their values.
    struct Row {
        const char* name;
        void (*paint)(int, int);
        int family;       // type at level 0; -1: the graphic and type are kept
        // Types of a family follow one another by level, so in these rows this is family + 3, as
        // 153 and 156 for light snow.
        int hillType;     // type at level 3
        uint32_t flags;   // the flags it leaves (kKeep: those it found)
        int heightAdd[2]; // height - level * 10 within these
        int obstacle[2];
        int density[2];
        bool refusesWater;
        bool clearsOverlays;
    };
    // A marker with all bits set, which no row could mean as a real set of flags. The loop turns
    // it into the dressed HEX_TREES plus the HEX_ROUGH that the painter adds.
    constexpr uint32_t kKeep = 0xFFFFFFFFu;
    // The snow and rough painters take a third argument, so captureless lambdas bring them to the
    // common signature. The snow painter gets 153 for light snow and 9 for drifts, which end up as
    // family 214.
    const Row rows[] = {
        {"light snow",
         [](int x, int y) { PaintSnowHex(x, y, 153); },
         153,
         156,
         HEX_CLEAR,
         {1, 1},
         {2, 2},
         {10, 11},
         true,
         true},
        {"snowdrifts",
         [](int x, int y) { PaintSnowHex(x, y, 9); },
         214,
         217,
         HEX_SNOWDRIFTS,
         {1, 1},
         {2, 2},
         {10, 11},
         true,
         true},
        {"impassable", PaintImpassableHex, 264, 267, HEX_IMPASSABLE, {0, 1}, {0, 2}, {9, 11}, true, true},
        {"volcanic", PaintVolcanicSandHex, 285, 288, HEX_VOLCANIC_SAND, {0, 1}, {0, 0}, {0, 0}, true, true},
        {"red sand", PaintRedSandHex, 334, 337, 0, {0, 1}, {0, 0}, {0, 0}, true, true},
        {"grey sand", PaintGreySandHex, 350, 353, 0, {0, 1}, {0, 0}, {0, 0}, true, true},
        {"bare earth", PaintBareEarthHex, 450, 453, 0, {0, 1}, {0, 0}, {0, 0}, true, true},
        {"beach sand", PaintBeachSandHex, 466, 469, 0, {0, 1}, {0, 0}, {0, 0}, true, true},
        {"red earth", PaintRedEarthHex, 534, 537, 0, {0, 1}, {0, 0}, {0, 0}, true, true},
        {"forest floor", PaintForestFloorHex, 518, 521, 0, {0, 1}, {0, 1}, {6, 9}, true, true},
        {"short grass", PaintShortGrassHex, 484, 487, 0, {0, 1}, {1, 1}, {13, 15}, true, true},
        {"short grass 2", PaintShortGrassHex2, 500, 503, 0, {0, 1}, {1, 1}, {13, 15}, true, true},
        {"clear", PaintClearHex, 1, 4, 0, {1, 3}, {0, 1}, {1, 1}, true, true},
        {"grass", PaintGrassHex, 12, 15, HEX_TALL_GRASS, {1, 3}, {2, 2}, {9, 10}, true, true},
        {"mud", PaintMudHex, 246, 249, HEX_MUD, {0, 1}, {0, 0}, {0, 0}, true, true},
        {"rough",
         [](int x, int y) { PaintRoughHex(x, y, 5); },
         5,
         8,
         kKeep,
         {0, 2},
         {0, 2},
         {17, 20},
         false,
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (int height : {4, 34}) {
            // The level is the tens of the height: 4 gives level 0 and 34 gives level 3.
            const int L = height / 10;
            // Dressed again for each height, so that nothing painted in the previous pass can
            // satisfy the checks of this one.
            DressHex(5, 5, height, HEX_TREES);
            r.paint(5, 5);
            const BlockRec& h = BlockAt(5, 5);
            EXPECT_TRUE(TileOfType(5, 5, L == 0 ? r.family : r.hillType))
                << TerIdAt(5, 5) << " at " << height;
            const uint32_t flags = r.flags == kKeep ? (HEX_TREES | HEX_ROUGH) : r.flags;
            // The unary plus passes gtest a promoted copy of the field, which prints as a number
            // even where the field is a small integer type.
            EXPECT_EQ(+h.flags, flags);
            // A painter keeps the level and sets a new step above it. A clear hex dressed at 34
            // must come out between 31 and 33, since the limits 1 to 3 are counted from 30.
            EXPECT_GE(h.height - L * 10, r.heightAdd[0]);
            EXPECT_LE(h.height - L * 10, r.heightAdd[1]);
            EXPECT_GE(+h.obstacle, r.obstacle[0]);
            EXPECT_LE(+h.obstacle, r.obstacle[1]);
            EXPECT_GE(+h.density, r.density[0]);
            EXPECT_LE(+h.density, r.density[1]);
            // For rough the expected value is false, which shows that at least one overlay
            // survives there, not that each of them does.
            EXPECT_EQ(OverlaysCleared(5, 5), r.clearsOverlays);
        }
        DressHex(6, 6, -3, HEX_WATER);
        const HexCopy before = CopyHex(6, 6);
        r.paint(6, 6);
        // A painter that refuses water must leave the whole record and all seven layers as they
        // were. Rough is the one row that changes a water hex.
        EXPECT_EQ(SameHex(before, CopyHex(6, 6)), r.refusesWater);
    }
}

// Paving differs from the ground painters above: it drops the level, so that 37 becomes 0, and it
// leaves the flags it finds, including HEX_BUILDING. It also records its type in gPavementType.
TEST_F(PainterRulesTest, PavingFlattensTheHexKeepsItsFlagsAndSetsThePavement) {
    for (int type : {482, 483}) {
        DressHex(5, 5, 37, HEX_TREES | HEX_BUILDING);
        (type == 482 ? PaintBrickPavingHex : PaintStonePavingHex)(5, 5);
        EXPECT_TRUE(TileOfType(5, 5, type));
        EXPECT_EQ(+BlockAt(5, 5).flags, HEX_TREES | HEX_BUILDING);
        EXPECT_EQ(+BlockAt(5, 5).height, 0);
        EXPECT_EQ(+BlockAt(5, 5).obstacle, 0);
        EXPECT_EQ(+BlockAt(5, 5).density, 0);
        EXPECT_TRUE(OverlaysCleared(5, 5));
        // A global side effect of painting, checked inside the loop because the second pass must
        // replace the first one's value, 482 by 483.
        EXPECT_EQ(gPavementType, type);
    }
    // Height -1 together with HEX_WATER is enough for the refusal, so the dressed type 40 must
    // still be there.
    DressHex(6, 6, -1, HEX_WATER);
    PaintBrickPavingHex(6, 6);
    EXPECT_EQ(TerIdAt(6, 6), 40);
}

// Climate, month, zone and location together pick the family, the flags and the growth. Family and
// flags are separate results: winter in June and summer in February both give family 399, but with
// HEX_GRASS in one case and HEX_TALL_GRASS in the other.
TEST_F(PainterRulesTest, GrassByClimateMonthZoneAndLocation) {
    struct Row {
        int climate, month, zone, location;
        int family;
        uint32_t flags;
        int heightAdd[2];
        int obstacle[2];
        int density[2];
    };
    // The rows are mostly pairs that differ in one setting. Summer in June in zone 3 grows taller
    // and denser than in zone 1; adding location 100 turns it to volcanic sand but keeps the
    // obstacle and density of zone 3. Desert locations 143 and 72 replace the soft sand by
    // families 484 and 450 without any flag.
    const Row rows[] = {
        {kClimateDesert, 6, 0, 3, 26, HEX_SOFT_SAND, {0, 4}, {0, 0}, {0, 0}},
        {kClimateSummer, 6, 1, 0, 12, HEX_TALL_GRASS, {1, 3}, {2, 2}, {9, 10}},
        {kClimateSummer, 6, 3, 0, 12, HEX_TALL_GRASS, {2, 4}, {3, 4}, {10, 11}},
        {kClimateWinter, 1, 1, 0, 214, HEX_SNOWDRIFTS, {1, 3}, {2, 2}, {9, 10}},
        {kClimateWinter, 11, 1, 0, 153, HEX_CLEAR, {1, 3}, {2, 2}, {9, 10}},
        {kClimateWinter, 6, 1, 0, 399, HEX_GRASS, {1, 3}, {2, 2}, {9, 10}},
        {kClimateSummer, 2, 1, 0, 399, HEX_TALL_GRASS, {1, 3}, {2, 2}, {9, 10}},
        {kClimateSummer, 6, 3, 100, 285, HEX_VOLCANIC_SAND, {1, 3}, {3, 4}, {10, 11}},
        {kClimateDesert, 6, 0, 143, 484, 0, {1, 3}, {0, 0}, {0, 0}},
        {kClimateDesert, 6, 0, 72, 450, 0, {1, 3}, {0, 0}, {0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.climate) + "/" + std::to_string(r.month) + " zone " +
                     std::to_string(r.zone) + " at " + std::to_string(r.location));
        // Comes before the zone and location, which are the row's own settings on top of the
        // common ones.
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        gScenario.location = static_cast<uint16_t>(r.location);
        // Height, obstacle and density are drawn, so each row is painted ten times to try its
        // limits on several draws.
        for (int i = 0; i < 10; ++i) {
            DressHex(5, 5, 24, HEX_TREES);
            PaintGrassHex(5, 5);
            const BlockRec& h = BlockAt(5, 5);
            // Height 24 is level 2, so the type is two past the family: 12 becomes 14, and 399
            // becomes 401.
            EXPECT_TRUE(TileOfType(5, 5, r.family + 2)) << TerIdAt(5, 5);
            EXPECT_EQ(+h.flags, r.flags);
            EXPECT_GE(h.height - 20, r.heightAdd[0]);
            EXPECT_LE(h.height - 20, r.heightAdd[1]);
            EXPECT_GE(+h.obstacle, r.obstacle[0]);
            EXPECT_LE(+h.obstacle, r.obstacle[1]);
            EXPECT_GE(+h.density, r.density[0]);
            EXPECT_LE(+h.density, r.density[1]);
            EXPECT_TRUE(OverlaysCleared(5, 5));
        }
    }
}

// The rules overlap, and these rows fix their order. Savannah wins over winter, so January gives
// 399 and not the snow family 18. Arid ground turns a winter May from 383 to 1. With no rule left
// the meadow keeps the graphic, type and height it finds and only sets flags and values.
TEST_F(PainterRulesTest, MeadowTakesTheFirstRuleThatHolds) {
    struct Row {
        int climate, month, zone, location, arid, savannah;
        int family; // -1: graphic, type and height kept
        uint32_t flags;
    };
    const Row rows[] = {
        {kClimateWinter, 1, 1, 0, 0, 1, 399, HEX_TALL_GRASS},
        {kClimateSummer, 9, 1, 0, 0, 0, 399, HEX_TALL_GRASS},
        {kClimateSummer, 4, 1, 0, 0, 0, 383, 0},
        {kClimateSummer, 6, 3, 100, 0, 0, 285, HEX_VOLCANIC_SAND},
        {kClimateWinter, 5, 1, 0, 0, 0, 383, HEX_GRASS},
        {kClimateWinter, 12, 1, 0, 0, 0, 18, 0},
        {kClimateWinter, 5, 1, 0, 1, 0, 1, HEX_GRASS},
        {kClimateSummer, 6, 1, 0, 1, 0, 1, HEX_GRASS},
        {kClimateSummer, 6, 1, 0, 0, 0, -1, HEX_TALL_GRASS},
        {kClimateDesert, 6, 0, 3, 0, 0, -1, HEX_TALL_GRASS},
        {kClimateSummer, 6, 3, 0, 0, 0, -1, HEX_TALL_GRASS},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.climate) + "/" + std::to_string(r.month) + " zone " +
                     std::to_string(r.zone));
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        gScenario.location = static_cast<uint16_t>(r.location);
        gAridTerrain = static_cast<uint8_t>(r.arid);
        gSavannahTerrain = static_cast<uint8_t>(r.savannah);
        // Height 14 is level 1 and lies just above the 11 to 13 that a repainted hex may get, so a
        // kept height cannot be mistaken for a new one.
        DressHex(5, 5, 14, HEX_TREES);
        PaintMeadowHex(5, 5);
        const BlockRec& h = BlockAt(5, 5);
        if (r.family < 0) {
            EXPECT_EQ(TerIdAt(5, 5), 40);
            EXPECT_EQ(+h.height, 14);
        } else {
            EXPECT_TRUE(TileOfType(5, 5, FamilyTypeAtLevel(r.family, 1))) << TerIdAt(5, 5);
            EXPECT_GE(+h.height, 11);
            EXPECT_LE(+h.height, 13);
        }
        EXPECT_EQ(+h.flags, r.flags);
        // Obstacle, density and cleared overlays are common to all rows, also to those that keep
        // the old graphic.
        EXPECT_EQ(+h.obstacle, 2);
        EXPECT_TRUE(h.density == 9 || h.density == 10);
        EXPECT_TRUE(OverlaysCleared(5, 5));
    }
    // In March, November and December of a summer map the meadow turns to bare ground only when
    // its draw is below 70.
    ResetBattleSettings(kClimateSummer, 3);
    // Either flag would bring in another rule before the March draw is reached, so both are turned
    // off here.
    gAridTerrain = 0;
    gSavannahTerrain = 0;
    // The two sides of the limit: 69 must give bare ground, 70 must not.
    for (int draw : {69, 70}) {
        DressHex(5, 5, 4, 0);
        // The density, the draw, and for bare ground its tile and height step.
        if (draw < 70)
            ScriptDraws({0, draw, 0, 1});
        else
            ScriptDraws({0, draw});
        PaintMeadowHex(5, 5);
        // Proves the number of draws as well as the outcome: four when the ground turns bare, two
        // when the meadow stays.
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
        ClearRandomScript();
        // Height 4 is level 0, so bare ground is type 18 itself; otherwise the dressed type 40 is
        // still there.
        EXPECT_EQ(TerIdAt(5, 5), draw < 70 ? 18 : 40) << draw;
    }
}

// Ice needs several conditions at once. The second row meets them, with winter, February and zone
// 1, and each of the others misses one: the first by climate, the third by zone 3, the last by
// March. PaintLakeHexOnly and PaintLakeHex are told apart by what happens to the neighbours.
TEST_F(PainterRulesTest, LakesWaterOrIceAndTheirShore) {
    struct Row {
        int climate, month, zone;
        int type, height;
        uint32_t flags;
        int obstacle, density;
    };
    const Row rows[] = {
        {kClimateSummer, 1, 1, 40, -3, HEX_WATER, 0, 0},
        {kClimateWinter, 2, 1, 431, -2, 0, 2, 10},
        {kClimateWinter, 1, 3, 40, -3, HEX_WATER, 0, 0},
        {kClimateWinter, 3, 1, 40, -3, HEX_WATER, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.climate) + "/" + std::to_string(r.month));
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        // A new map for each row, so that the neighbour checked below has height 0 to begin with.
        MakeClearMap(20, 20);
        // A wooded hill at 25, so the test also shows that the lake painter drops the level and
        // replaces the old flags.
        DressHex(8, 8, 25, HEX_TREES);
        PaintLakeHexOnly(8, 8);
        // Type 40 is also what DressHex leaves; the graphic check in TileOfType is what shows that
        // water was really laid.
        EXPECT_TRUE(TileOfType(8, 8, r.type));
        EXPECT_EQ(+BlockAt(8, 8).height, r.height);
        EXPECT_EQ(+BlockAt(8, 8).flags, r.flags);
        EXPECT_EQ(+BlockAt(8, 8).obstacle, r.obstacle);
        EXPECT_EQ(+BlockAt(8, 8).density, r.density);
        EXPECT_TRUE(OverlaysCleared(8, 8));
        EXPECT_EQ(+BlockAt(9, 8).height, 0) << "no shore before the fix-up";
    }
    // The painter itself ends with the fix-ups: the dry neighbours become shore.
    ResetBattleSettings(kClimateSummer, 6);
    MakeClearMap(20, 20);
    PaintLakeHex(8, 8);
    EXPECT_EQ(TerIdAt(8, 8), 40);
    int nx, ny;
    for (int d = 0; d < 6; ++d) {
        // Writes the neighbour in direction d, 0 to 5, into nx and ny. Hex (8, 8) is far enough
        // from the edge of the 20 by 20 map for all six to exist.
        NeighbourHex(d, 8, 8, &nx, &ny);
        EXPECT_EQ(+BlockAt(nx, ny).height, -1) << d;
    }
}

// In each climate the painter sets the obstacle to -1 and the density to 10, clears the overlays
// and drops the old flags. The swamp graphic, its flag and the sunken height of -1 come in summer
// alone.
TEST_F(PainterRulesTest, MarshOnlySummerLaysSwamp) {
    for (int climate : {kClimateSummer, kClimateWinter, kClimateDesert}) {
        ResetBattleSettings(climate, 6);
        DressHex(5, 5, 12, HEX_TREES);
        PaintMarshHex(5, 5);
        const BlockRec& h = BlockAt(5, 5);
        EXPECT_EQ(+h.obstacle, -1);
        EXPECT_EQ(+h.density, 10);
        EXPECT_TRUE(OverlaysCleared(5, 5));
        if (climate == kClimateSummer) {
            EXPECT_TRUE(TileOfType(5, 5, 333));
            EXPECT_EQ(+h.height, -1);
            EXPECT_EQ(+h.flags, HEX_SWAMP);
        } else {
            EXPECT_EQ(TerIdAt(5, 5), 40) << "the old graphic stays";
            EXPECT_EQ(TerrainAt(5, 5), 1234);
            EXPECT_EQ(+h.height, 12);
            // The trees are gone although the old graphic and height stayed: the flags are reset
            // even where no swamp is laid.
            EXPECT_EQ(+h.flags, 0u);
        }
    }
}

// Arid ground is decided before the climate, so the winter January setting here gives earth and no
// HEX_MUD. The desert has its own two-draw rule, and ordinary summer ground becomes real mud.
TEST_F(PainterRulesTest, MudEarthInTheDesertAndWhenArid) {
    // Arid ground: earth in any climate.
    ResetBattleSettings(kClimateWinter, 1);
    gAridTerrain = 1;
    DressHex(5, 5, 33, HEX_TREES);
    PaintMudHex(5, 5);
    // Earth is family 450, and height 33 is level 3, hence 453.
    EXPECT_TRUE(TileOfType(5, 5, 453));
    EXPECT_EQ(+BlockAt(5, 5).flags, 0u);
    // Must be off again, or the desert cases below would take the arid rule instead of their two
    // draws.
    gAridTerrain = 0;
    // Desert: two independent draws, earth below 30, then red earth above 29.
    ResetBattleSettings(kClimateDesert, 6);
    struct Row {
        int first, second, type;
    };
    // The four rows show how the draws combine. 29 and 29 leave earth; 30 and 29 paint nothing, so
    // type 40 stays; 29 and 30 paint earth and then red earth over it; 50 and 98 paint red earth
    // alone.
    for (const Row& r : {Row{29, 29, 450}, Row{30, 29, 40}, Row{29, 30, 534}, Row{50, 98, 534}}) {
        DressHex(5, 5, 4, HEX_TREES);
        // Each earth that gets painted uses two more draws, and the first earth's pair comes
        // before the second chance. The script is therefore two, four or six values long.
        if (r.first < 30 && r.second > 29)
            ScriptDraws({r.first, 0, 0, r.second, 0, 0});
        else if (r.first < 30)
            ScriptDraws({r.first, 0, 0, r.second});
        else if (r.second > 29)
            ScriptDraws({r.first, r.second, 0, 0});
        else
            ScriptDraws({r.first, r.second});
        PaintMudHex(5, 5);
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
        ClearRandomScript();
        EXPECT_EQ(TerIdAt(5, 5), r.type) << r.first << " " << r.second;
    }
    ResetBattleSettings(kClimateSummer, 6);
    DressHex(5, 5, 4, HEX_TREES);
    PaintMudHex(5, 5);
    EXPECT_TRUE(TileOfType(5, 5, 246));
    EXPECT_EQ(+BlockAt(5, 5).flags, HEX_MUD);
}

// A field takes the hex's level from its old height and picks the field type for that level. Type
// 9 at height 34 becomes 171, and type 230 at 27 becomes 232. Type 12 has no variant for height
// 34, so the painter must leave that hex untouched.
TEST_F(PainterRulesTest, FieldsAndTheirHillVariants) {
    struct Row {
        int fieldType, height;
        int type; // -1: nothing changes
        int obstacle[2];
        int density[2];
    };
    const Row rows[] = {
        {9, 4, 9, {1, 1}, {12, 16}},      {9, 34, 171, {1, 1}, {12, 16}},   {55, 5, 55, {2, 2}, {14, 15}},
        {55, 159, 198, {2, 2}, {14, 15}}, {230, 27, 232, {1, 1}, {12, 16}}, {12, 4, 12, {1, 1}, {12, 16}},
        {12, 34, -1, {0, 0}, {0, 0}},     {301, 12, 302, {1, 1}, {12, 16}}, {415, -3, 415, {1, 1}, {12, 16}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.fieldType) + " at " + std::to_string(r.height));
        // HEX_WATER is set on purpose: unlike most ground painters the field painter does not
        // refuse the hex, and the flag must be gone afterwards.
        DressHex(5, 5, r.height, HEX_TREES | HEX_WATER);
        const HexCopy before = CopyHex(5, 5);
        PaintFieldHex(r.fieldType, 5, 5);
        if (r.type < 0) {
            EXPECT_TRUE(SameHex(before, CopyHex(5, 5)));
            // The remaining checks describe a painted field and would fail on an unchanged hex.
            continue;
        }
        const BlockRec& h = BlockAt(5, 5);
        // Heights below 10, also negative ones, count as level 0, and the level is held at 15. 159
        // gives 15 and -3 gives 0.
        const int L = r.height > 9 ? std::min(r.height / 10, 15) : 0;
        EXPECT_TRUE(TileOfType(5, 5, r.type)) << TerIdAt(5, 5);
        // The step above the level is fixed at 1 here, not drawn: 34 becomes 31, 159 becomes 151,
        // and -3 becomes 1.
        EXPECT_EQ(+h.height, L * 10 + 1);
        EXPECT_EQ(+h.flags, HEX_FIELD);
        EXPECT_EQ(+h.treeKind, 0);
        EXPECT_GE(+h.obstacle, r.obstacle[0]);
        EXPECT_LE(+h.obstacle, r.obstacle[1]);
        EXPECT_GE(+h.density, r.density[0]);
        EXPECT_LE(+h.density, r.density[1]);
        EXPECT_TRUE(OverlaysCleared(5, 5));
    }
    // The second field kind draws its graphics 80 frames on.
    DressHex(5, 5, 4, 0);
    PaintFieldHex(551, 5, 5);
    const TerrainTypeRec& rec = TerrainType(551);
    // Ground frames start at 31, so 80 frames further on is 111. TileOfType would reject these
    // graphics, hence the direct check.
    EXPECT_GE(TerrainAt(5, 5) - rec.page * kTilesPerPage, 111);
    // Ground types hand over to the grass painter.
    DressHex(5, 5, 4, 0);
    PaintFieldHex(26, 5, 5);
    EXPECT_EQ(+BlockAt(5, 5).flags, HEX_TALL_GRASS);
    // A type outside the table is no field.
    DressHex(5, 5, 4, 0);
    // One copy serves both calls, one type above the table and one below zero, so neither may
    // change anything.
    const HexCopy before = CopyHex(5, 5);
    PaintFieldHex(640, 5, 5);
    PaintFieldHex(-3, 5, 5);
    EXPECT_TRUE(SameHex(before, CopyHex(5, 5)));
}

// The third argument decides whether the graphic is replaced. Family 17 only adds HEX_ROUGH and a
// new height step, so 47 becomes 40 to 42. The four families in the loop bring their own graphic,
// and they lift a water hex from -2 to the 0 to 2 of level 0.
TEST_F(PainterRulesTest, RoughKeepsTheGraphicOfOtherFamiliesAndTakesWater) {
    DressHex(5, 5, 47, HEX_TREES);
    PaintRoughHex(5, 5, 17);
    EXPECT_EQ(TerIdAt(5, 5), 40);
    EXPECT_EQ(TerrainAt(5, 5), 1234);
    EXPECT_EQ(+BlockAt(5, 5).flags, HEX_TREES | HEX_ROUGH);
    EXPECT_GE(+BlockAt(5, 5).height, 40);
    EXPECT_LE(+BlockAt(5, 5).height, 42);
    for (int family : {22, 32, 366, 434}) {
        DressHex(5, 5, -2, HEX_WATER);
        PaintRoughHex(5, 5, family);
        EXPECT_TRUE(TileOfType(5, 5, family)) << family;
        EXPECT_GE(+BlockAt(5, 5).height, 0);
        EXPECT_LE(+BlockAt(5, 5).height, 2);
    }
}

// This painter changes graphic and type only; height, flags and river must survive. The code
// selects a type within the range of the base terrain: 534 with code 9 gives 543, nine on, while
// 383 with code 20 gives 398, only fifteen on.
TEST_F(PainterRulesTest, HighHillsByBaseTerrain) {
    struct Row {
        int base, code, type;
    };
    const Row rows[] = {{1, 6, 59},    {18, 4, 93},    {36, 15, 140}, {466, 6, 131},
                        {534, 9, 543}, {383, 20, 398}, {285, 5, 290}};
    for (const Row& r : rows) {
        // The base terrain is a global that the painter reads, so it has to be set before the
        // call.
        gBaseTerrain = static_cast<int16_t>(r.base);
        DressHex(5, 5, 3, HEX_TREES);
        PaintHighHillHex(5, 5, r.code);
        EXPECT_TRUE(TileOfType(5, 5, r.type)) << r.base << " " << r.code;
        EXPECT_EQ(+BlockAt(5, 5).height, 3);
        EXPECT_EQ(+BlockAt(5, 5).flags, HEX_TREES);
        EXPECT_EQ(RiverAt(5, 5), 321);
    }
}

// The level index L starts at 0 for the first hill level: base 1 with L 0 gives type 2, and base
// 334 with L 3 gives 338. Higher up a family may go on in another range, as base 1 with L 3 gives
// 57.
TEST_F(PainterRulesTest, HillGroundAndRoughTypesByBaseAndLevel) {
    struct Row {
        int climate, base, L;
        int ground;
        // More than one entry where the rough family itself is drawn, so either type is a right
        // answer.
        std::vector<int> rough;
    };
    const Row rows[] = {
        {kClimateSummer, 1, 0, 2, {6, 367}},  {kClimateSummer, 1, 3, 57, {69}},
        {kClimateSummer, 1, 14, 68, {80}},    {kClimateWinter, 18, 1, 20, {24}},
        {kClimateWinter, 18, 5, 95, {107}},   {kClimateDesert, 36, 4, 130, {142}},
        {kClimateDesert, 334, 3, 338, {438}}, {kClimateDesert, 350, 6, 357, {373}},
        {kClimateDesert, 285, 3, 289, {141}}, {kClimateSummer, 450, 2, 453, {8, 369}},
        {kClimateSummer, 484, 7, 492, {73}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.base) + " level index " + std::to_string(r.L));
        ResetBattleSettings(r.climate, 6);
        gBaseTerrain = static_cast<int16_t>(r.base);
        // With no rough at all the plain ground type and flags can be checked without a script.
        gGenRough = 0;
        DressHex(5, 5, 0, HEX_TREES);
        PaintHillHex(r.L, 5, 5, 3);
        EXPECT_TRUE(TileOfType(5, 5, r.ground)) << TerIdAt(5, 5);
        EXPECT_EQ(+BlockAt(5, 5).flags, r.base == 285 ? HEX_VOLCANIC_SAND : 0u);
        EXPECT_EQ(+BlockAt(5, 5).height, 0) << "the caller sets the height";
        gGenRough = 10000; // every hill hex rough (as far as the 70 in 100 allow)
        bool sawRough = false;
        for (int i = 0; i < 40; ++i) {
            // The flags start at 0 each time, so that HEX_ROUGH can only come from this call.
            DressHex(5, 5, 0, 0);
            PaintHillHex(r.L, 5, 5, 3);
            // A hex that drew no rough says nothing about the rough types. sawRough makes sure
            // that not all 40 passes end here.
            if (!(BlockAt(5, 5).flags & HEX_ROUGH)) continue;
            sawRough = true;
            EXPECT_NE(std::find(r.rough.begin(), r.rough.end(), TerIdAt(5, 5)), r.rough.end())
                << TerIdAt(5, 5);
            EXPECT_GE(+BlockAt(5, 5).density, 17);
            EXPECT_LE(+BlockAt(5, 5).density, 20);
        }
        EXPECT_TRUE(sawRough);
    }
}

// The rough chance c is compared with RandomBelow(100): the scripted draws put the value just
// below and at c.
TEST_F(PainterRulesTest, HillRoughChanceIsHalvedOnLowHillsAndNeverAbove70) {
    struct Row {
        int climate, base, L, n, rough;
        int chance;
    };
    const Row rows[] = {
        {kClimateSummer, 1, 14, 110, 100, 70}, // 249 before the cap
        {kClimateSummer, 1, 2, 5, 100, 8},     // (2 + 5 + 10) halved
        {kClimateSummer, 1, 9, 6, 100, 30},    // 25 + 5 on a level-10 hill
        {kClimateDesert, 36, 5, 6, 100, 28},   // 21 + 6 + 1 on desert ground
        {kClimateDesert, 36, 3, 6, 100, 13},   // (19 + 6) halved, + 1
        {kClimateSummer, 1, 14, 110, 20000, 70},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.L) + " " + std::to_string(r.n));
        ResetBattleSettings(r.climate, 6);
        gScenario.location = 3;
        gBaseTerrain = static_cast<int16_t>(r.base);
        gGenRough = static_cast<int16_t>(r.rough);
        // The comparison is strict, so chance - 1 must give rough and the chance itself must not.
        // For a chance of 8 these are the draws 7 and 8.
        for (int draw : {r.chance - 1, r.chance}) {
            DressHex(5, 5, 0, 0);
            // Base tile, rough family, ground tile, the chance, then the rough tile and values.
            if (draw < r.chance)
                ScriptDraws({0, 10, 0, draw, 0, 0, 0});
            else
                ScriptDraws({0, 10, 0, draw});
            // The painter makes four draws without rough and three more with it, so the script's
            // length depends on the outcome expected.
            PaintHillHex(r.L, 5, 5, r.n);
            EXPECT_EQ(RandomScriptValuesLeft(), 0);
            ClearRandomScript();
            EXPECT_EQ((BlockAt(5, 5).flags & HEX_ROUGH) != 0, draw < r.chance) << draw;
        }
    }
}

// The highest height that counts as low depends on k: it is 5 for k of 3, 10 and 15, but 2 for k
// of 12. Below 0 the hex is not low ground either, tested here with k of 3.
TEST_F(PainterRulesTest, LowGroundForAHillStart) {
    struct Row {
        int height, k;
        bool low;
    };
    const Row rows[] = {{-1, 3, false}, {0, 3, true},  {5, 3, true},   {6, 3, false}, {5, 10, true},
                        {6, 10, false}, {2, 12, true}, {3, 12, false}, {5, 15, true}, {6, 15, false}};
    for (const Row& r : rows) {
        BlockAt(5, 5).height = static_cast<int16_t>(r.height);
        EXPECT_EQ(IsHexLowGround(5, 5, r.k), r.low) << r.height << " " << r.k;
    }
    // Coordinates outside the storage answer false, so a caller that looks past the edge finds no
    // place for a hill.
    EXPECT_FALSE(IsHexLowGround(-1, 5, 3));
    EXPECT_FALSE(IsHexLowGround(5, 200, 3));
}

// Only base 36 is refined, so base 1 stays although location 20 would make a draw. Locations 20
// and 174 are split at 50, to 334 below it and to 534 from there on; locations 140 and 162 give
// 350 without a draw.
TEST_F(PainterRulesTest, DesertBaseTerrainByLocation) {
    struct Row {
        int base, location, draw, result; // draw -1: none made
    };
    const Row rows[] = {{36, 20, 49, 334},  {36, 174, 50, 534}, {36, 140, -1, 350},
                        {36, 162, -1, 350}, {36, 3, -1, 36},    {1, 20, -1, 1}};
    for (const Row& r : rows) {
        gBaseTerrain = static_cast<int16_t>(r.base);
        gScenario.location = static_cast<uint16_t>(r.location);
        RunWithDraws(r.draw, RefineDesertBaseTerrain);
        EXPECT_EQ(gBaseTerrain, r.result) << r.location;
    }
}

// The savannah is settled last: with arid ground as well, the arid draw is still made (the 10 in
// its row) but the result is 383. Arid ground alone splits at 70, 69 giving 450 and 70 giving 534.
// Winter with arid ground keeps its base and makes no draw, while desert turns to 383 when
// savannah is set.
TEST_F(PainterRulesTest, SummerBaseTerrainBySeasonAridAndSavannah) {
    struct Row {
        int climate, month, zone, arid, savannah, base, draw, result;
    };
    const Row rows[] = {
        {kClimateSummer, 2, 1, 0, 0, 1, -1, 383},  {kClimateSummer, 2, 3, 0, 0, 1, -1, 1},
        {kClimateSummer, 11, 1, 0, 0, 1, -1, 383}, {kClimateSummer, 11, 1, 1, 0, 1, 69, 450},
        {kClimateSummer, 6, 1, 1, 0, 1, 70, 534},  {kClimateSummer, 6, 1, 0, 0, 1, -1, 1},
        {kClimateSummer, 6, 1, 0, 1, 1, -1, 383},  {kClimateWinter, 6, 1, 1, 0, 1, -1, 1},
        {kClimateSummer, 6, 1, 1, 1, 1, 10, 383},  {kClimateDesert, 6, 1, 0, 1, 36, -1, 383},
    };
    for (const Row& r : rows) {
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        gAridTerrain = static_cast<uint8_t>(r.arid);
        gSavannahTerrain = static_cast<uint8_t>(r.savannah);
        gBaseTerrain = static_cast<int16_t>(r.base);
        RunWithDraws(r.draw, RefineSummerBaseTerrain);
        EXPECT_EQ(gBaseTerrain, r.result) << r.climate << "/" << r.month << " arid " << r.arid;
    }
}

// Passing means that each painter returns for coordinates beyond either end of the columns and the
// rows. No hex is compared afterwards.
TEST_F(PainterRulesTest, PaintersIgnoreHexesOutsideTheStorage) {
    for (auto [x, y] : {std::pair{-1, 3}, std::pair{160, 3}, std::pair{3, 200}, std::pair{3, -7}}) {
        PaintGrassHex(x, y);
        PaintLakeHex(x, y);
        PaintHillHex(3, x, y, 4);
        PaintFieldHex(9, x, y);
        PaintRoughHex(x, y, 5);
        PaintHighHillHex(x, y, 6);
        PaintMudHex(x, y);
        PaintSnowHex(x, y, 153);
    }
    SUCCEED();
}

} // namespace
