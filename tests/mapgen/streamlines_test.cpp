// Stream lines and the crossing river: the pieces at the ends, plain water crossed, turning one
// direction per hex, junctions at the goal, the bank ground of the battle, the sector marks, the
// barrier, lines that start or end outside the map, and where the crossing river runs.
#include "mapgen/streamlines.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::LayStream;
using water_test::LayWater;
using water_test::StreamJoinsAt;

class StreamLineTest : public MapTest {};

int Bit(int d) {
    return 1 << d;
}

int StraightTile(int d) {
    return StreamTileId(WaterLinePiece(d, kTurnStraight));
}

// The base tile of type t whose random variant is 0, edge frames included.
int FirstBaseTile(int t) {
    const TerrainTypeRec& rec = TerrainType(t);
    return rec.page * kTilesPerPage + 31 + (rec.edgeFrameBase > 0 ? rec.edgeFrameBase : 0);
}

TEST_F(StreamLineTest, NeighbouringHexesGiveStraightPiecesAndTheirDirection) {
    for (int y : {20, 21}) {
        for (int d = 0; d < 6; ++d) {
            SCOPED_TRACE("row " + std::to_string(y) + " direction " + std::to_string(d));
            MakeClearMap(40, 40);
            int x1 = 20, y1 = y;
            StepHex(d, 1, x1, y1);
            EXPECT_EQ(DrawStreamLine(20, y, x1, y1, -1), d);
            EXPECT_EQ(RiverAt(20, y), StraightTile(d));
            EXPECT_EQ(RiverAt(x1, y1), StraightTile(d)) << "the goal joins the start and runs straight on";
            EXPECT_EQ(FlagsAt(20, y), HEX_STREAM);
            EXPECT_EQ(HeightAt(20, y), 0) << "the start keeps its height";
            EXPECT_EQ(TerIdAt(20, y), 1) << "and its ground";
        }
    }
}

TEST_F(StreamLineTest, PlainWaterIsCrossedUnchanged) {
    LayWater(10, 20);
    const int16_t waterTile = TerrainAt(10, 20);
    LayWater(12, 20);
    BlockAt(12, 20).flags |= HEX_WOOD_BRIDGE; // not plain water: the stream runs through it
    EXPECT_EQ(DrawStreamLine(5, 20, 15, 20, -1), DIR_EAST);
    EXPECT_EQ(RiverAt(10, 20), -1);
    EXPECT_EQ(FlagsAt(10, 20), HEX_WATER);
    EXPECT_EQ(HeightAt(10, 20), -3);
    EXPECT_EQ(TerIdAt(10, 20), 40);
    EXPECT_EQ(TerrainAt(10, 20), waterTile);
    for (int x : {6, 7, 8, 9, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(FlagsAt(x, 20), HEX_STREAM);
        EXPECT_EQ(HeightAt(x, 20), -2);
        EXPECT_EQ(RiverAt(x, 20), StreamTileId(133));
    }
}

// A line from a hex back to itself first steps away, so that its goal lies straight behind it.
TEST_F(StreamLineTest, AGoalBehindTurnsOneStepPerHex) {
    for (int y : {10, 21}) {
        SCOPED_TRACE(y);
        MakeClearMap(40, 40);
        const int d = DrawStreamLine(15, y, 15, y, -1);
        EXPECT_GE(d, 0);
        int hexes = 0;
        for (int x = 0; x < 40; ++x) {
            for (int v = 0; v < 40; ++v) {
                if (RiverAt(x, v) < 0) continue;
                ++hexes;
                const int joins = StreamJoinsAt(x, v);
                std::vector<int> dirs;
                int connected = 0;
                for (int k = 0; k < 6; ++k) {
                    if (!(joins & Bit(k))) continue;
                    dirs.push_back(k);
                    int nx = x, ny = v;
                    StepHex(k, 1, nx, ny);
                    connected += (StreamJoinsAt(nx, ny) & Bit(OppositeDirection(k))) ? 1 : 0;
                }
                ASSERT_EQ(dirs.size(), 2u) << x << "," << v;
                const int apart = std::min(dirs[1] - dirs[0], 6 - (dirs[1] - dirs[0]));
                EXPECT_GE(apart, 2) << "a sharp turn at " << x << "," << v;
                EXPECT_EQ(connected, 2) << "the loop is closed at " << x << "," << v;
            }
        }
        EXPECT_GE(hexes, 5);
    }
}

// A goal beside another stream's end becomes a junction, and then the start is picked again from
// its neighbours; without the other stream the goal keeps its own piece and the start too.
TEST_F(StreamLineTest, AGoalBesideAStreamMakesAJunctionAndRepicksTheStart) {
    for (bool beside : {true, false}) {
        SCOPED_TRACE(beside);
        MakeClearMap(40, 40);
        if (beside)
            for (int x = 5; x <= 9; ++x)
                LayStream(x, 20, 133);
        LayStream(11, 26, 133); // joins the start from the east
        EXPECT_GE(DrawStreamLine(10, 26, 10, 20, -1), 0);
        const int goal = StreamJoinsAt(10, 20);
        const int start = StreamJoinsAt(10, 26);
        EXPECT_TRUE(goal & (Bit(DIR_SOUTH_EAST) | Bit(DIR_SOUTH_WEST))) << "joins the line";
        EXPECT_EQ((goal & Bit(DIR_WEST)) != 0, beside);
        EXPECT_EQ((start & Bit(DIR_EAST)) != 0, beside);
        if (!beside) {
            EXPECT_EQ(RiverAt(10, 26), StraightTile(DIR_NORTH_WEST));
        }
    }
}

// The bed of a three-hex line shows the bed type s the battle's draws choose; the script answers
// the ground choice and then 0 to the tile and bank draws.
TEST_F(StreamLineTest, TheBedTypeFollowsTheBattle) {
    struct Row {
        const char* name;
        int climate, month, zone;
        std::vector<int32_t> draws;
        int bed;
    };
    const Row rows[] = {
        {"summer: rough", kClimateSummer, 6, 1, {40, 10}, 5},
        {"summer: swamp type 10", kClimateSummer, 6, 1, {10}, 10},
        {"summer: bank", kClimateSummer, 6, 1, {40, 60}, 399},
        {"summer, November: bank", kClimateSummer, 11, 1, {40, 60}, 583},
        {"summer, November: rough", kClimateSummer, 11, 1, {40, 10}, 32},
        {"winter, January: bank", kClimateWinter, 1, 1, {40, 60}, 153},
        {"winter, January: swamp 10", kClimateWinter, 1, 1, {10}, 10},
        {"winter, November, zone 2: swamp 333", kClimateWinter, 11, 2, {70, 10}, 333},
        {"winter, November, zone 2: swamp 10", kClimateWinter, 11, 2, {60, 10}, 10},
        {"desert: swamp 333", kClimateDesert, 6, 1, {24, 10}, 333},
        {"desert: bank 350", kClimateDesert, 6, 1, {30, 24, 40, 60}, 350},
        {"desert: bank 1", kClimateDesert, 6, 1, {30, 30, 59, 40, 60}, 1},
        {"desert: bank 12", kClimateDesert, 6, 1, {30, 30, 60, 49, 40, 60}, 12},
        {"desert: swamp 10", kClimateDesert, 6, 1, {30, 30, 60, 50, 10}, 10},
        {"jungle: swamp 10", kClimateSummer, 6, 3, {60, 10}, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetBattleSettings(r.climate, r.month);
        gScenario.zone = static_cast<uint8_t>(r.zone);
        MakeClearMap(40, 40);
        std::vector<int32_t> script = r.draws;
        script.insert(script.end(), 19, 0); // the bed tile and the bank scatter of three hexes
        SetRandomScript(script.data(), static_cast<int>(script.size()));
        EXPECT_EQ(DrawStreamLine(10, 20, 12, 20, -1), DIR_EAST);
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
        ClearRandomScript();
        EXPECT_EQ(TerIdAt(11, 20), r.bed);
        EXPECT_EQ(TerrainAt(11, 20), FirstBaseTile(r.bed));
    }
}

TEST_F(StreamLineTest, SectorMarksFallOneSectorColumnBeforeTheHex) {
    DrawStreamLine(2, 15, 35, 15, -1);
    for (int xs = 0; xs < kSectorCols; ++xs)
        EXPECT_EQ(SectorCell(gTownGrid, xs, 1), xs <= 2 ? 3 : 0) << xs;
    EXPECT_EQ(SectorCell(gTownGrid, 0, 0), 0);
}

TEST_F(StreamLineTest, ABarrierTileEndsTheLine) {
    TerrainAt(8, 20) = 118;
    EXPECT_EQ(DrawStreamLine(5, 20, 15, 20, -1), -1);
    EXPECT_TRUE(HasFlag(7, 20, HEX_STREAM));
    EXPECT_EQ(RiverAt(8, 20), -1);
    EXPECT_EQ(FlagsAt(8, 20), 0u);
    EXPECT_EQ(RiverAt(9, 20), -1);
}

TEST_F(StreamLineTest, AStartOutsideTheMapChangesNothing) {
    struct Hex {
        int x, y;
    };
    for (Hex h : {Hex{-1, 5}, Hex{40, 5}, Hex{5, -1}, Hex{5, 40}, Hex{159, 199}, Hex{300, 500}}) {
        SCOPED_TRACE(std::to_string(h.x) + "," + std::to_string(h.y));
        const auto before = water_test::TakeImage();
        EXPECT_EQ(DrawStreamLine(h.x, h.y, 20, 20, -1), -1);
        EXPECT_EQ(before->CountChanged(), 0);
    }
}

TEST_F(StreamLineTest, AGoalOutsideTheMapAnswersMinusOneAndKeepsTheLine) {
    struct Hex {
        int x, y;
    };
    for (Hex h :
         {Hex{-1, 20}, Hex{-3, 20}, Hex{40, 20}, Hex{20, 40}, Hex{20, -1}, Hex{159, 20}, Hex{20, 30000}}) {
        SCOPED_TRACE(std::to_string(h.x) + "," + std::to_string(h.y));
        MakeClearMap(40, 40);
        const auto before = water_test::TakeImage();
        EXPECT_EQ(DrawStreamLine(20, 20, h.x, h.y, -1), -1);
        EXPECT_GE(water_test::CountMapHexes([](int x, int y) { return HasFlag(x, y, HEX_STREAM); }), 19);
        EXPECT_EQ(before->CountChanged([](int x, int y) { return x >= 40 || y >= 40; }), 0);
    }
}

// The river enters through the top row in the middle column and leaves through the bottom row.
TEST_F(StreamLineTest, TheCrossingRiverRunsFromTopToBottom) {
    struct Row {
        int cols;
        int firstLow, firstHigh; // start column
        int offLow, offHigh;     // end column minus start column
    };
    for (const Row& r : {Row{40, 20, 20, -2, -1}, Row{30, 15, 15, -2, -1}, Row{100, 47, 54, -6, 5}}) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::to_string(r.cols) + " columns, seed " + std::to_string(seed));
            SeedRandom(seed);
            MakeClearMap(r.cols, 40);
            DrawCrossingRiver();
            std::vector<int> top, bottom;
            for (int x = 0; x < r.cols; ++x) {
                if (RiverAt(x, 0) >= 0) top.push_back(x);
                if (RiverAt(x, 39) >= 0) bottom.push_back(x);
            }
            ASSERT_EQ(top.size(), 1u);
            ASSERT_EQ(bottom.size(), 1u);
            EXPECT_GE(top[0], r.firstLow);
            EXPECT_LE(top[0], r.firstHigh);
            EXPECT_GE(bottom[0] - top[0], r.offLow);
            EXPECT_LE(bottom[0] - top[0], r.offHigh);
            for (int y = 1; y < 39; ++y) {
                int n = 0;
                for (int x = 0; x < r.cols; ++x)
                    n += HasFlag(x, y, HEX_STREAM) ? 1 : 0;
                EXPECT_GE(n, 1) << "row " << y;
            }
        }
    }
}

} // namespace
