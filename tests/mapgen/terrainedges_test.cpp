// Edge overlays, slopes, and the tile ids of line piece codes.
#include "view/terrainedges.h"
#include "mapfixture.h"
#include "ui/text.h"
#include <cstring>
#include <memory>
#include <string>

namespace {

using EdgeTest = MapTest;

void SetNeighbours(int x, int y, int mask, int type) {
    for (int d = 0; d < 6; ++d) {
        if (!(mask & (1 << d))) continue;
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        TerIdAt(nx, ny) = static_cast<int16_t>(type);
    }
}

std::vector<int> EdgeTiles(int x, int y) {
    const EdgeRec& e = EdgeAt(x, y);
    std::vector<int> tiles;
    for (int i = 0; i < e.count; ++i)
        tiles.push_back(e.tile[i]);
    return tiles;
}

TEST_F(EdgeTest, ArcTableCoversContiguousSides) {
    uint64_t seen = 0;
    for (int k = 0; k <= 30; ++k) {
        const int m = EdgeArcMask(k);
        ASSERT_GT(m, 0);
        EXPECT_FALSE(seen & (uint64_t{1} << m)) << k; // each mask once
        seen |= uint64_t{1} << m;
    }
    EXPECT_EQ(EdgeArcMask(0), 4);
    EXPECT_EQ(EdgeArcMask(4), 1);
    EXPECT_EQ(EdgeArcMask(30), 63);
}

TEST_F(EdgeTest, CoverOfNeighbourSets) {
    // Rough summer ground (priority 62) round plain summer ground (22), level 0 both: the edge
    // graphics are those of the rough family on page 2.
    struct Row {
        int mask;
        std::vector<int> frames;
    };
    const Row rows[] = {
        {63, {30}},          {9, {4, 1}}, {1, {4}},
        {3, {11}},           {7, {17}},   {0b110110, {9, 6}},
        {0b101101, {10, 7}}, {62, {25}},  {0b010101, {4, 2, 0}},
    };
    for (const Row& r : rows) {
        MakeClearMap(20, 20);
        SetNeighbours(8, 8, r.mask, 5);
        BuildTerrainEdges();
        std::vector<int> expected;
        for (int f : r.frames)
            expected.push_back(2 * 250 + f);
        EXPECT_EQ(EdgeTiles(8, 8), expected) << "mask " << r.mask;
    }
}

TEST_F(EdgeTest, LowerKeysAreDrawnFirst) {
    SetNeighbours(8, 8, 1 << 0, 12); // priority 44
    SetNeighbours(8, 8, 1 << 3, 5);  // priority 62
    SetNeighbours(8, 8, 1 << 1, 12);
    BuildTerrainEdges();
    EXPECT_EQ(EdgeTiles(8, 8), (std::vector<int>{7 * 250 + 11, 2 * 250 + 1}));
}

TEST_F(EdgeTest, SixDifferentNeighboursGiveSixTilesInKeyOrder) {
    // Priorities: 62 (5), 44 (12), 120 (40), 95 (9), 53 (18), 79 (10); all above summer ground.
    const int types[6] = {5, 12, 40, 9, 18, 10};
    for (int d = 0; d < 6; ++d)
        SetNeighbours(8, 8, 1 << d, types[d]);
    BuildTerrainEdges();
    // Single sides d are arcs 4, 5, 0, 1, 2, 3 for d = 0..5.
    const std::vector<int> want = {7 * 250 + 5, 10 * 250 + 2, 2 * 250 + 4,
                                   5 * 250 + 3, 4 * 250 + 1,  22 * 250 + 0};
    EXPECT_EQ(EdgeTiles(8, 8), want);
}

TEST_F(EdgeTest, SameOrLowerKeysAndTheBorderCastNothing) {
    SetNeighbours(8, 8, 63, 1);
    TerIdAt(8, 8) = 5;
    BuildTerrainEdges();
    EXPECT_EQ(+EdgeAt(8, 8).count, 0);
    // A hex next to the border: the border never casts.
    TerIdAt(0, 5) = 40;
    TerIdAt(1, 5) = 1;
    BuildTerrainEdges();
    EXPECT_EQ(+EdgeAt(1, 5).count, 0);
    // Types that cast no edges receive none either.
    TerIdAt(10, 10) = 17;
    SetNeighbours(10, 10, 63, 40);
    BuildTerrainEdges();
    EXPECT_EQ(+EdgeAt(10, 10).count, 0);
}

TEST_F(EdgeTest, HillFootBecomesSlope) {
    BlockAt(8, 8).height = 3;
    SetNeighbours(8, 8, 1 << 0, 3); // level 2 of summer ground
    BlockAt(12, 12).height = -2;
    SetNeighbours(12, 12, 1 << 3, 3);
    BuildTerrainEdges();
    EXPECT_EQ(+BlockAt(8, 8).height, 15);
    EXPECT_TRUE(HasFlag(8, 8, HEX_SLOPE));
    EXPECT_EQ(EdgeTiles(8, 8), std::vector<int>{1 * 250 + 4});
    EXPECT_EQ(+BlockAt(12, 12).height, -2);
    EXPECT_TRUE(HasFlag(12, 12, HEX_SLOPE));
}

// Type 168 stands at level 35 for drawing and edges only: the hexes at its foot slope up to the
// top hill level 15 at most, and a level-15 hill beside it is no slope at all.
TEST_F(EdgeTest, TheHighestTypeSlopesLikeTheTopHillLevel) {
    const struct {
        int own;    // the hex's type
        int height; // its height before
        int after;  // its height after
        bool slope;
    } rows[] = {
        {1, 3, 145, true},     // level 0 summer ground
        {62, 93, 145, true},   // level 9
        {67, 140, 145, true},  // level 14
        {68, 150, 150, false}, // level 15: as high as 168 stands for
        {1, -2, -2, true},     // water keeps its depth
    };
    for (const auto& r : rows) {
        MakeClearMap(20, 20);
        TerIdAt(8, 8) = static_cast<int16_t>(r.own);
        BlockAt(8, 8).height = static_cast<int16_t>(r.height);
        SetNeighbours(8, 8, 1 << 2, 168);
        BuildTerrainEdges();
        EXPECT_EQ(+BlockAt(8, 8).height, r.after) << "type " << r.own;
        EXPECT_EQ(HasFlag(8, 8, HEX_SLOPE), r.slope) << "type " << r.own;
        EXPECT_EQ(EdgeAt(8, 8).count, 1) << "168 still casts its edge over type " << r.own;
    }
}

TEST_F(EdgeTest, SameLevelDifferentGroundsDrawTheFlatFamilyEdges) {
    TerIdAt(8, 8) = 3;              // summer ground level 2, priority 22
    SetNeighbours(8, 8, 1 << 0, 7); // rough level 2, priority 62, page 3
    BuildTerrainEdges();
    EXPECT_EQ(EdgeTiles(8, 8), std::vector<int>{2 * 250 + 4}); // family 5's page 2
    EXPECT_FALSE(HasFlag(8, 8, HEX_SLOPE));
}

TEST_F(EdgeTest, RelocatedEdgeFramesAndTheHighestType) {
    SetNeighbours(8, 8, 1 << 0, 551);
    SetNeighbours(10, 10, 1 << 0, 552); // level 1: its own edges, not the family's
    SetNeighbours(12, 12, 1 << 0, 56);  // same level: the edges of its family 26
    BuildTerrainEdges();
    EXPECT_EQ(EdgeTiles(8, 8), std::vector<int>{4 * 250 + 84});
    EXPECT_EQ(EdgeTiles(10, 10), std::vector<int>{39 * 250 + 84});
    EXPECT_EQ(EdgeTiles(12, 12), std::vector<int>{14 * 250 + 4});
    EXPECT_EQ(EdgeTileId(433, 30), 78 * 250 + 110);
    // Type 168 sits at level 35 and casts over every lower type, hills included.
    MakeClearMap(20, 20);
    TerIdAt(8, 8) = 68;
    SetNeighbours(8, 8, 63, 168);
    BuildTerrainEdges();
    EXPECT_EQ(EdgeTiles(8, 8), std::vector<int>{36 * 250 + 30});
}

TEST_F(EdgeTest, LinePieceTileIds) {
    EXPECT_EQ(StreamTileId(150), 6 * 250 + 4);
    EXPECT_EQ(StreamTileId(146), 6 * 250 + 13);
    EXPECT_EQ(StreamTileId(133), 6 * 250 + 0);
    EXPECT_EQ(StreamTileId(168), 6 * 250 + 22);
    EXPECT_EQ(RailTileId(936), 24 * 250);
    EXPECT_EQ(RailTileId(985 + 52), 24 * 250 + 101);
    EXPECT_EQ(HedgeTileId(160), 50 * 250 + 14);
    EXPECT_EQ(TrenchTileId(133), 52 * 250);
    EXPECT_EQ(gTextColour, 10);

    ResetBattleSettings(kClimateWinter, 1);
    EXPECT_EQ(StreamTileId(160), 77 * 250 + 14);
    EXPECT_EQ(HedgeTileId(160), 51 * 250 + 14);
    EXPECT_EQ(TrenchTileId(134), 53 * 250 + 1);
    EXPECT_EQ(gTextColour, 14);
    gWideRiver = 1;
    EXPECT_EQ(StreamTileId(160), 6 * 250 + 14);
    gWideRiver = 0;
    gBeach = 1;
    EXPECT_EQ(StreamTileId(160), 6 * 250 + 14);
    gBeach = 0;
    gScenario.zone = kZoneJungle;
    EXPECT_EQ(StreamTileId(160), 6 * 250 + 14);
    ResetBattleSettings(kClimateWinter, 12);
    EXPECT_EQ(StreamTileId(160), 6 * 250 + 14);

    ResetBattleSettings(kClimateDesert, 6);
    EXPECT_EQ(TrenchTileId(133), 54 * 250);
    EXPECT_EQ(gTextColour, 10);
    EXPECT_EQ(HedgeTileId(133), 50 * 250);
}

// The edge records and hex records of the storage, to compare and to set back.
struct EdgeState {
    EdgeRec edge[MAP_HEXES];
    BlockRec block[MAP_HEXES];
    void Take() {
        std::memcpy(edge, gEdge, sizeof edge);
        std::memcpy(block, gBlock, sizeof block);
    }
    void Put() const {
        std::memcpy(gEdge, edge, sizeof edge);
        std::memcpy(gBlock, block, sizeof block);
    }
    bool SameAsMap() const {
        return std::memcmp(edge, gEdge, sizeof edge) == 0 && std::memcmp(block, gBlock, sizeof block) == 0;
    }
};

TEST_F(EdgeTest, RebuildingTheChangedHexesGivesTheEdgesOfAWholeRebuild) {
    // Runs one after another with ground types, heights, slope flags and edge records changed
    // between them, on one map and on a new map size; each gives what a rebuild of every hex of
    // the same map gives.
    struct Run {
        int cols, rows, changes;
    };
    const Run runs[] = {{50, 40, 0}, {50, 40, 300}, {50, 40, 20}, {50, 40, 1}, {37, 61, 500}, {37, 61, 40}};
    constexpr int16_t kTypes[] = {1, 2, 3, 4, 5, 9, 10, 40, 55, 301};
    auto before = std::make_unique<EdgeState>();
    auto built = std::make_unique<EdgeState>();
    for (const Run& r : runs) {
        SCOPED_TRACE(std::to_string(r.cols) + " x " + std::to_string(r.rows) + ", " +
                     std::to_string(r.changes));
        if (r.cols != gMaxX || r.rows != gMaxY) {
            MakeClearMap(r.cols, r.rows);
            for (int x = 0; x < r.cols; ++x)
                for (int y = 0; y < r.rows; ++y)
                    TerIdAt(x, y) = kTypes[RandomBelow(10)];
        }
        for (int n = 0; n < r.changes; ++n) {
            const int x = RandomBelow(static_cast<int16_t>(r.cols)),
                      y = RandomBelow(static_cast<int16_t>(r.rows));
            switch (RandomBelow(4)) {
            case 0:
                TerIdAt(x, y) = kTypes[RandomBelow(10)];
                break;
            case 1:
                BlockAt(x, y).height = static_cast<int16_t>(RandomBelow(45) - 4);
                break;
            case 2:
                BlockAt(x, y).flags ^= HEX_SLOPE;
                break;
            default:
                EdgeAt(x, y).count = 1;
                EdgeAt(x, y).tile[0] = 77;
                break;
            }
        }
        before->Take();
        BuildTerrainEdges();
        built->Take();
        before->Put();
        RebuildAllTerrainEdges();
        EXPECT_TRUE(built->SameAsMap());
    }
}

} // namespace
