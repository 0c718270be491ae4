// Hedgerow and trench lines: hedge banks and their gaps over water, trees and buildings on the
// way, the build points a trench line spends (new hexes only, trees included, none in the
// editor, those of the side giving orders), barriers, and lines starting or ending off the map.
#include "mapgen/hedgetrenchlines.h"
#include "data/orderstate.h"
#include "waterfixture.h"
#include <set>
#include <string>
#include <vector>

namespace {

using water_test::DensityAt;
using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::LayWater;
using water_test::ObstacleAt;

// Shared by both suites through the aliases HedgeTest and TrenchTest. A test lays obstacles by
// hand on a row, draws one line across them and reads back the graphic, flags, height and cover of
// each column. The draw calls answer with a direction when the goal is reached and with -1 when
// the line breaks off.
class LineTest : public MapTest {
  protected:
    void TearDown() override {
        // The side is a global, and the build point table ends with side 7, so it must be put back
        // before another test runs.
        gOrdersSide = 0;
        MapTest::TearDown();
    }
    static void LayTrees(int x, int y) {
        // The field graphic, obstacle and density are set along with the flag so that a test can
        // tell whether the line replaced each of them.
        BlockAt(x, y).flags = HEX_TREES;
        FieldAt(x, y) = 2260;
        BlockAt(x, y).obstacle = 20;
        BlockAt(x, y).density = 30;
    }
    static void LayBuilding(int x, int y) {
        BlockAt(x, y).flags = HEX_BUILDING;
        PavedAt(x, y) = 6750;
        BlockAt(x, y).obstacle = 20;
        // A density of 110 is far above the 20 a hedge leaves, so leftover building cover would
        // show.
        BlockAt(x, y).density = 110;
    }
};

using HedgeTest = LineTest;

TEST_F(HedgeTest, BanksGapsTreesAndBuildings) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        MakeClearMap(40, 40);
        LayWater(10, 10);
        LayTrees(8, 10);
        LayBuilding(12, 10);
        EXPECT_EQ(DrawHedgerow(5, 10, 15, 10, -1), DIR_EAST);
        const int16_t straight = HedgeTileId(133);
        EXPECT_EQ(RiverAt(5, 10), straight);
        EXPECT_EQ(FlagsAt(5, 10), HEX_HEDGEROW);
        EXPECT_GE(HeightAt(5, 10), 4);
        EXPECT_LE(HeightAt(5, 10), 5);
        // Column 5, the start, is checked above with fewer conditions, and column 10 is the water
        // gap checked below.
        for (int x : {6, 7, 8, 9, 11, 12, 13, 14, 15}) {
            SCOPED_TRACE(x);
            EXPECT_EQ(RiverAt(x, 10), straight);
            EXPECT_EQ(FlagsAt(x, 10), HEX_HEDGEROW);
            EXPECT_GE(ObstacleAt(x, 10), 4);
            EXPECT_LE(ObstacleAt(x, 10), 5);
            EXPECT_EQ(DensityAt(x, 10), 20);
            // One raise adds 4 or 5. Two raises add 8 to 10, hence a lower bound of 8 and a spread
            // of 2 for this column.
            const int low = x == 8 ? 8 : 4; // the tree hex is raised twice
            EXPECT_GE(HeightAt(x, 10), low);
            EXPECT_LE(HeightAt(x, 10), low + (x == 8 ? 2 : 1));
        }
        // The wood's field graphic and the building's paved graphic must both be gone, otherwise
        // they would still lie under the hedge.
        EXPECT_EQ(FieldAt(8, 10), -1);
        EXPECT_EQ(PavedAt(12, 10), -1);
        // Water leaves a gap.
        EXPECT_EQ(RiverAt(10, 10), -1);
        EXPECT_EQ(FlagsAt(10, 10), HEX_WATER);
        EXPECT_EQ(HeightAt(10, 10), -3);
    }
}

TEST_F(HedgeTest, AWaterGoalEndsTheLineWithoutAPiece) {
    LayWater(10, 12);
    // Arriving on water still counts as reaching the goal, so the direction is returned although
    // the last piece lies one hex earlier, in column 9.
    EXPECT_EQ(DrawHedgerow(5, 12, 10, 12, -1), DIR_EAST);
    EXPECT_EQ(RiverAt(10, 12), -1);
    EXPECT_EQ(RiverAt(9, 12), HedgeTileId(133));
}

TEST_F(HedgeTest, BarriersAndLinesOffTheMap) {
    TerrainAt(9, 10) = 120;
    // The line stops in front of the barrier: column 8 has its piece, column 9 has none, and the
    // call reports -1.
    EXPECT_EQ(DrawHedgerow(5, 10, 15, 10, -1), -1);
    EXPECT_EQ(RiverAt(8, 10), HedgeTileId(133));
    EXPECT_EQ(RiverAt(9, 10), -1);
    MakeClearMap(40, 40);
    // The image is taken after the map is cleared again, so the pieces of the barrier case do not
    // enter the comparison.
    const auto before = water_test::TakeImage();
    // Columns -1 and 40 are the first ones outside a map numbered 0 to 39. A start there must
    // leave the map untouched.
    EXPECT_EQ(DrawHedgerow(-1, 10, 15, 10, -1), -1);
    EXPECT_EQ(DrawHedgerow(40, 10, 15, 10, -1), -1);
    EXPECT_EQ(before->CountChanged(), 0);
    EXPECT_EQ(DrawHedgerow(30, 10, 45, 10, -1), -1);
    EXPECT_EQ(DrawHedgerow(30, 20, 30, 999, -1), -1);
    EXPECT_TRUE(HasFlag(35, 10, HEX_HEDGEROW)) << "what was drawn stays";
    // The filter counts only hexes outside the 40 x 40 map, so the pieces drawn inside it do not
    // matter here.
    EXPECT_EQ(before->CountChanged([](int x, int y) { return x >= 40 || y >= 40; }), 0);
}

using TrenchTest = LineTest;

// A line of five hexes east along row 10, from column 5 to column 9.
TEST_F(TrenchTest, BuildPointsPayForNewTrenchHexes) {
    struct Row {
        const char* name;
        int points0, points1;
        int side;
        uint8_t editor;
        std::vector<int> dugBefore, trees, water;
        int result;
        std::set<int> dug; // columns that are trench hexes afterwards
        int points0After, points1After;
    };
    // Each new trench hex costs one point. With 9 points five hexes leave 4. With 3 points and
    // columns 6 and 7 already dug, only 5, 8 and 9 are paid for. With water in column 7, four
    // hexes are paid for and 1 of 5 points is left.
    const Row rows[] = {
        {"three points dig three of five", 3, 0, 0, 0, {}, {}, {}, -1, {5, 6, 7}, 0, 0},
        {"five points dig all", 5, 0, 0, 0, {}, {}, {}, DIR_EAST, {5, 6, 7, 8, 9}, 0, 0},
        {"points left over", 9, 0, 0, 0, {}, {}, {}, DIR_EAST, {5, 6, 7, 8, 9}, 4, 0},
        {"old trench hexes are free", 3, 0, 0, 0, {6, 7}, {}, {}, DIR_EAST, {5, 6, 7, 8, 9}, 0, 0},
        {"a wood is new ground", 2, 0, 0, 0, {}, {6}, {}, -1, {5, 6}, 0, 0},
        {"water is a free gap", 5, 0, 0, 0, {}, {}, {7}, DIR_EAST, {5, 6, 8, 9}, 1, 0},
        {"no points dig nothing", 0, 4, 0, 0, {}, {}, {}, -1, {}, 0, 4},
        {"the editor pays nothing", 0, 0, 0, 1, {}, {}, {}, DIR_EAST, {5, 6, 7, 8, 9}, 0, 0},
        {"side 1 pays its own", 0, 5, 1, 0, {}, {}, {}, DIR_EAST, {5, 6, 7, 8, 9}, 0, 0},
        {"a side out of range has none", 5, 5, 7, 0, {}, {}, {}, -1, {}, 5, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MakeClearMap(40, 40);
        gMineBuy2[0] = static_cast<int16_t>(r.points0);
        gMineBuy2[1] = static_cast<int16_t>(r.points1);
        // The side picks the entry of gMineBuy2 that is charged. Side 7 has no entry, so nothing
        // is dug and both stocks stay at 5.
        gOrdersSide = static_cast<int16_t>(r.side);
        gInEditor = r.editor;
        for (int x : r.dugBefore) {
            BlockAt(x, 10).flags = HEX_TRENCH;
            RiverAt(x, 10) = TrenchTileId(133);
        }
        for (int x : r.trees)
            LayTrees(x, 10);
        for (int x : r.water)
            LayWater(x, 10);
        // Taken after the old trenches, trees and water are laid, so that only changes made by the
        // line itself are counted.
        const auto before = water_test::TakeImage();
        EXPECT_EQ(DrawTrenchLine(5, 10, 9, 10, -1), r.result);
        EXPECT_EQ(gMineBuy2[0], r.points0After);
        EXPECT_EQ(gMineBuy2[1], r.points1After);
        if (r.dug.empty()) {
            EXPECT_EQ(before->CountChanged(), 0);
        }
        // Columns 4 and 10 lie just outside the line and show that it does not run over either
        // end.
        for (int x = 4; x <= 10; ++x) {
            SCOPED_TRACE(x);
            const bool dug = r.dug.count(x) != 0;
            // The flags must equal HEX_TRENCH exactly, so a wood that was dug through has to lose
            // its tree flag.
            EXPECT_EQ(FlagsAt(x, 10) == HEX_TRENCH, dug);
            if (!dug) continue;
            EXPECT_GE(RiverAt(x, 10), 0);
            EXPECT_LE(ObstacleAt(x, 10), 1);
            EXPECT_EQ(FieldAt(x, 10), -1);
            if (x > 5 && x < 9) {
                EXPECT_EQ(DensityAt(x, 10), 20);
            }
        }
        // Only a finished line has an end piece to check; its density is 0 where the inner columns
        // have 20.
        if (r.result >= 0) {
            EXPECT_EQ(DensityAt(9, 10), 0) << "the goal";
            EXPECT_EQ(RiverAt(9, 10), TrenchTileId(133));
        }
        gInEditor = 0;
    }
}

TEST_F(TrenchTest, BarriersStopOnlyTheEditorsLines) {
    for (uint8_t editor : {0, 1}) {
        SCOPED_TRACE(+editor);
        MakeClearMap(40, 40);
        gInEditor = editor;
        // Columns 5 to 12 need 8 points at most, so with 20 in stock a line that stops was stopped
        // by the barrier.
        gMineBuy2[0] = 20;
        TerrainAt(8, 10) = 117;
        EXPECT_EQ(DrawTrenchLine(5, 10, 12, 10, -1), editor ? -1 : DIR_EAST);
        EXPECT_EQ(HasFlag(8, 10, HEX_TRENCH), editor == 0);
    }
    gInEditor = 0;
}

TEST_F(TrenchTest, LinesOffTheMap) {
    // Plenty of points, so the last line can only fail for running off the map. The two bad starts
    // before it must not cost any.
    gMineBuy2[0] = 50;
    const auto before = water_test::TakeImage();
    EXPECT_EQ(DrawTrenchLine(-2, 10, 10, 10, -1), -1);
    EXPECT_EQ(DrawTrenchLine(5, 300, 10, 10, -1), -1);
    EXPECT_EQ(before->CountChanged(), 0);
    EXPECT_EQ(gMineBuy2[0], 50);
    EXPECT_EQ(DrawTrenchLine(30, 10, 41, 10, -1), -1);
    EXPECT_TRUE(HasFlag(35, 10, HEX_TRENCH)) << "what was dug stays";
    EXPECT_EQ(before->CountChanged([](int x, int y) { return x >= 40 || y >= 40; }), 0);
}

} // namespace
