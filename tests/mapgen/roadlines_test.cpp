// Road and rail lines: bridges of each kind on water ground, pieces crossed and merged, the
// column pieces down the goal's column, swamp drained under the road, the stops at town
// buildings, lines that leave the map, the ten crossed pieces, the hex preparation and the
// measure of the water ahead.
#include "mapgen/roadlines.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::DensityAt;
using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::LayWater;
using water_test::ObstacleAt;

// Lines drawn with no meander (every sector counts as built up) and no roadside trees.
class RoadLineTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        std::memset(gTownGrid, 1, sizeof gTownGrid);
        gGenTrees = 0;
    }
};

int16_t Tile(int kind, int code) {
    return RoadPieceTile(kind, code);
}

struct LineKind {
    const char* name;
    int (*draw)(int, int, int, int, int);
    int16_t& (*layer)(int, int);
    int kind;
    uint32_t flag;
    uint32_t bridgeFlags;
    int bridgeCode; // across water running east
    int straightCode;
};
const LineKind kKinds[] = {
    {"paved", DrawPavedRoad, PavedAt, kRoadPaved, HEX_PAVED_ROAD, HEX_STONE_BRIDGE, 1026, 988},
    {"secondary", DrawSecondaryRoad, RoadAt, kRoadSecondary, HEX_SECONDARY_ROAD, HEX_WOOD_BRIDGE, 974, 936},
    {"railway", DrawRailway, RoadAt, kRoadRailway, HEX_RAILWAY, HEX_STONE_BRIDGE | HEX_RAILWAY, 1026, 936},
    {"tramline", DrawTramline, RoadAt, kRoadTramline, HEX_TRAMLINES, HEX_WOOD_BRIDGE | HEX_TRAMLINES, 974,
     988},
};

TEST_F(RoadLineTest, EveryWaterGroundHexGetsTheBridgeOfTheKind) {
    for (const LineKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        MakeClearMap(40, 40);
        LayWater(12, 20);
        BlockAt(15, 20).flags = HEX_STREAM; // a stream bed of bank ground
        BlockAt(15, 20).height = -2;
        TerIdAt(18, 20) = 431; // thick ice at height 0
        EXPECT_NE(k.draw(5, 20, 30, 20, -1), -1);
        for (int x : {12, 15, 18}) {
            SCOPED_TRACE(x);
            EXPECT_EQ(k.layer(x, 20), Tile(k.kind, k.bridgeCode));
            EXPECT_EQ(FlagsAt(x, 20) & (HEX_STONE_BRIDGE | HEX_WOOD_BRIDGE | HEX_RAILWAY | HEX_TRAMLINES |
                                        HEX_PAVED_ROAD | HEX_SECONDARY_ROAD),
                      k.bridgeFlags)
                << "a paved bridge is no paved road hex; rails keep their flag on the bridge";
        }
        EXPECT_EQ(FlagsAt(12, 20) & HEX_WATER, HEX_WATER) << "the water stays";
        EXPECT_EQ(FlagsAt(15, 20) & HEX_STREAM, HEX_STREAM) << "no ford: the stream stays";
        EXPECT_EQ(HeightAt(15, 20), -2);
        for (int x : {6, 11, 13, 20}) {
            EXPECT_EQ(k.layer(x, 20), Tile(k.kind, k.straightCode)) << x;
            EXPECT_EQ(FlagsAt(x, 20), k.flag) << x;
        }
    }
}

TEST_F(RoadLineTest, ASecondaryRoadAcrossAnotherMergesIntoAJunction) {
    RoadAt(15, 20) = Tile(kRoadSecondary, 937);
    BlockAt(15, 20).flags = HEX_SECONDARY_ROAD;
    BlockAt(15, 20).obstacle = 3;
    EXPECT_NE(DrawSecondaryRoad(5, 20, 30, 20, -1), -1);
    EXPECT_EQ(RoadAt(15, 20), Tile(kRoadSecondary, 938)) << "E-W and SW-NE make the four-way piece";
    EXPECT_EQ(FieldAt(15, 20), -1);
    EXPECT_EQ(ObstacleAt(15, 20), 0);
    // Past the crossing the goal lies in line 14 hexes ahead: the line turns left, to turn back
    // on the next hex.
    EXPECT_EQ(RoadAt(16, 20), Tile(kRoadSecondary, 940));
}

TEST_F(RoadLineTest, ARailwayAcrossARoadKeepsTheRoad) {
    RoadAt(15, 20) = Tile(kRoadSecondary, 937);
    BlockAt(15, 20).flags = HEX_SECONDARY_ROAD;
    BlockAt(15, 20).density = 9;
    EXPECT_NE(DrawRailway(5, 20, 30, 20, -1), -1);
    EXPECT_EQ(RoadAt(15, 20), Tile(kRoadSecondary, 937));
    EXPECT_EQ(FieldAt(15, 20), Tile(kRoadRailway, 936));
    EXPECT_EQ(FlagsAt(15, 20), HEX_SECONDARY_ROAD | HEX_RAILWAY);
    EXPECT_EQ(DensityAt(15, 20), 0);
}

TEST_F(RoadLineTest, APavedRoadOverARoadShiftsTheLayersAndMerges) {
    // A paved straight of SW-NE already in gPaved and a secondary piece in gRoad.
    PavedAt(15, 20) = Tile(kRoadPaved, 989);
    RoadAt(15, 20) = Tile(kRoadSecondary, 952);
    BlockAt(15, 20).flags = HEX_PAVED_ROAD;
    EXPECT_NE(DrawPavedRoad(5, 20, 30, 20, -1), -1);
    EXPECT_EQ(PavedAt(15, 20), Tile(kRoadPaved, 990)) << "the two paved pieces make their junction";
    EXPECT_EQ(RoadAt(15, 20), -1);
    EXPECT_EQ(FieldAt(15, 20), Tile(kRoadSecondary, 952)) << "the secondary piece moved down a layer";
}

TEST_F(RoadLineTest, AfterTenCrossedPiecesTheLineLaysOverTheOthers) {
    // Every hex the line can take holds a piece: it crosses ten of them, then lays its own pieces
    // over the others without shifting the layers.
    const int16_t other = Tile(kRoadSecondary, 937);
    for (int x = 6; x <= 38; ++x) {
        for (int y = 1; y <= 38; ++y) {
            RoadAt(x, y) = other;
            BlockAt(x, y).flags = HEX_SECONDARY_ROAD;
        }
    }
    EXPECT_NE(DrawSecondaryRoad(5, 20, 30, 20, -1), -1);
    // A crossed hex holds a junction, or the line's piece beside the other; an overlaid one the
    // line's plain piece alone.
    auto joins = [](int16_t tile) {
        const int j = RoadPieceJoins(tile - Tile(kRoadSecondary, 936) + 936);
        int n = 0;
        for (int d = 0; d < 6; ++d)
            n += (j >> d) & 1;
        return n;
    };
    int crossed = 0, overlaid = 0;
    for (int x = 6; x <= 38; ++x) {
        for (int y = 1; y <= 38; ++y) {
            if (x == 30 && y == 20) continue; // the goal is re-picked from all its neighbours
            if (joins(RoadAt(x, y)) > 2 || FieldAt(x, y) != -1)
                ++crossed;
            else if (RoadAt(x, y) != other)
                ++overlaid;
        }
    }
    EXPECT_EQ(crossed, 10);
    EXPECT_GT(overlaid, 0);
}

TEST_F(RoadLineTest, PavedRoadsRunDownTheGoalsColumnOnColumnPieces) {
    EXPECT_NE(DrawPavedRoad(20, 9, 20, 30, -1), -1);
    EXPECT_EQ(PavedAt(20, 10), Tile(kRoadPaved, 1006)) << "south-west on an even row";
    EXPECT_EQ(PavedAt(20, 11), Tile(kRoadPaved, 1007)) << "and the odd row below";
    for (int y = 10; y <= 20; ++y) {
        EXPECT_EQ(FlagsAt(20, y), HEX_PAVED_ROAD) << y;
        EXPECT_EQ(PavedAt(20, y), Tile(kRoadPaved, y % 2 == 0 ? 1006 : 1007)) << y;
    }
    // A secondary road takes the column pieces of its kind, but not inside a settlement square.
    MakeClearMap(40, 40);
    EXPECT_NE(DrawSecondaryRoad(20, 9, 20, 30, -1), -1);
    EXPECT_EQ(RoadAt(20, 10), Tile(kRoadSecondary, 954));
    EXPECT_EQ(RoadAt(20, 11), Tile(kRoadSecondary, 955));
    MakeClearMap(40, 40);
    gTownArea[HexIndex(20, 10)] = 1;
    EXPECT_NE(DrawSecondaryRoad(20, 9, 20, 30, -1), -1);
    EXPECT_NE(RoadAt(20, 10), Tile(kRoadSecondary, 954));
}

TEST_F(RoadLineTest, ASwampTheRoadEntersDrainsToDryGround) {
    for (const LineKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        MakeClearMap(40, 40);
        SetGround(15, 20, 333, -2);
        BlockAt(15, 20).flags = HEX_SWAMP;
        BlockAt(15, 20).obstacle = 4;
        EXPECT_NE(k.draw(5, 20, 30, 20, -1), -1);
        EXPECT_EQ(HeightAt(15, 20), 4);
        EXPECT_EQ(TerIdAt(15, 20), gBaseTerrain + 1);
        EXPECT_EQ(ObstacleAt(15, 20), 0);
        EXPECT_EQ(FlagsAt(15, 20), k.flag) << "dry ground: a plain piece, no bridge";
        EXPECT_EQ(k.layer(15, 20), Tile(k.kind, k.straightCode));
    }
}

TEST_F(RoadLineTest, TownBuildingsStopEveryLineButPavedRoads) {
    for (const LineKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        MakeClearMap(40, 40);
        BlockAt(15, 20).flags = HEX_BUILDING;
        PavedAt(15, 20) = 29 * kTilesPerPage + 3;
        gTownArea[HexIndex(15, 20)] = 1;
        const int result = k.draw(5, 20, 30, 20, 7);
        if (k.kind == kRoadPaved) {
            EXPECT_NE(result, -1);
            EXPECT_EQ(FlagsAt(15, 20), HEX_PAVED_ROAD) << "the house gives way";
            EXPECT_EQ(PavedAt(15, 20), Tile(kRoadPaved, 988));
        } else {
            EXPECT_EQ(result, 7);
            EXPECT_EQ(FlagsAt(15, 20), HEX_BUILDING);
            EXPECT_EQ(FlagsAt(14, 20), k.flag) << "the line stops before the house";
            EXPECT_EQ(FlagsAt(16, 20), 0u);
        }
        // A line that starts on a town building lays nothing, whatever its kind.
        BlockAt(15, 20).flags = HEX_BUILDING;
        PavedAt(15, 20) = 29 * kTilesPerPage + 3;
        const auto before = water_test::TakeImage();
        EXPECT_EQ(k.draw(15, 20, 30, 20, 5), 5);
        EXPECT_EQ(before->CountChanged(), 0);
    }
    // A building outside the settlement squares gives way to every line.
    MakeClearMap(40, 40);
    BlockAt(15, 20).flags = HEX_WOOD_BUILDING;
    EXPECT_NE(DrawSecondaryRoad(5, 20, 30, 20, 7), 7);
    EXPECT_EQ(FlagsAt(15, 20), HEX_SECONDARY_ROAD);
}

TEST_F(RoadLineTest, LinesThatLeaveTheMapOrStartOutsideIt) {
    // The secondary road walks up to column gMaxX - 2, the paved road up to gMaxX - 1.
    EXPECT_EQ(DrawSecondaryRoad(5, 20, 60, 20, -1), -1);
    EXPECT_EQ(FlagsAt(38, 20), HEX_SECONDARY_ROAD);
    EXPECT_EQ(FlagsAt(39, 20), 0u);
    EXPECT_EQ(DrawPavedRoad(5, 10, 60, 10, -1), -1);
    EXPECT_EQ(FlagsAt(39, 10), HEX_PAVED_ROAD);
    for (int y = 0; y < MAP_STORE_Y; ++y)
        for (int x = 40; x < MAP_STORE_X; ++x)
            ASSERT_EQ(FlagsAt(x, y), 0u) << x << "," << y;
    // A line that starts outside the map changes nothing.
    const auto before = water_test::TakeImage();
    EXPECT_EQ(DrawRailway(-1, 0, 10, 39, -1), -1);
    EXPECT_EQ(DrawPavedRoad(45, 0, 10, 39, -1), -1);
    EXPECT_EQ(before->CountChanged(), 0);
}

TEST_F(RoadLineTest, LinesReachingTheirGoalCarryTheirFlagThereToo) {
    EXPECT_NE(DrawSecondaryRoad(5, 20, 12, 20, -1), -1);
    EXPECT_EQ(FlagsAt(12, 20), HEX_SECONDARY_ROAD);
    EXPECT_EQ(RoadAt(12, 20), Tile(kRoadSecondary, 936)) << "the goal's piece joins the line";
    LayWater(20, 30);
    EXPECT_NE(DrawPavedRoad(10, 30, 20, 30, -1), -1);
    EXPECT_EQ(FlagsAt(20, 30), HEX_WATER | HEX_STONE_BRIDGE);
    EXPECT_EQ(PavedAt(20, 30), Tile(kRoadPaved, 1026));
}

TEST_F(RoadLineTest, HexPreparationForEachKind) {
    struct Case {
        void (*prepare)(int, int);
        uint32_t before, after;
        bool cleared; // trees and buildings taken off
    };
    const Case cases[] = {
        {PreparePavedHex, HEX_SECONDARY_ROAD | HEX_TREES, HEX_SECONDARY_ROAD | HEX_TREES | HEX_PAVED_ROAD,
         false},
        {PreparePavedHex, HEX_PAVED_ROAD | HEX_FIELD, HEX_PAVED_ROAD | HEX_FIELD, false},
        {PreparePavedHex, HEX_BUILDING | HEX_FIELD, HEX_PAVED_ROAD, true},
        {PrepareSecondaryHex, HEX_PAVED_ROAD, HEX_PAVED_ROAD | HEX_SECONDARY_ROAD, false},
        {PrepareSecondaryHex, HEX_TREES | HEX_ROUGH, HEX_SECONDARY_ROAD, true},
        {PrepareRailwayHex, HEX_PAVED_ROAD, HEX_PAVED_ROAD | HEX_RAILWAY, false},
        {PrepareRailwayHex, HEX_SECONDARY_ROAD, HEX_SECONDARY_ROAD | HEX_RAILWAY, false},
        {PrepareRailwayHex, HEX_WOOD_BUILDING, HEX_RAILWAY, true},
        {PrepareTramlineHex, HEX_TREES, HEX_TRAMLINES, true},
        {PrepareTramlineHex, HEX_FIELD, HEX_FIELD, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before));
        BlockAt(8, 8).flags = c.before;
        BlockAt(8, 8).obstacle = 12;
        BlockAt(8, 8).density = 30;
        FieldAt(8, 8) = 9 * kTilesPerPage + 2;
        PavedAt(8, 8) = 29 * kTilesPerPage + 1;
        c.prepare(8, 8);
        EXPECT_EQ(FlagsAt(8, 8), c.after);
        const bool changed = c.after != c.before;
        EXPECT_EQ(ObstacleAt(8, 8), changed ? 0 : 12);
        EXPECT_EQ(FieldAt(8, 8), c.cleared ? -1 : 9 * kTilesPerPage + 2);
        const bool building = (c.before & (HEX_BUILDING | HEX_WOOD_BUILDING)) != 0;
        EXPECT_EQ(PavedAt(8, 8), building ? -1 : 29 * kTilesPerPage + 1);
    }
}

TEST_F(RoadLineTest, TheWaterAheadIsMeasuredAndTheSwampBeyondItDrained) {
    struct Case {
        const char* name;
        int hexes;      // water hexes east of (5, 20)
        int type;       // their ground
        uint32_t flags; // their flags
        bool wide;      // a river-crossing map
        bool bridge;    // a bridge on the hex past them
        int tooLong;
    };
    const Case cases[] = {
        {"22 hexes of deep water", 22, 40, HEX_WATER, false, false, 0},
        {"23 hexes of deep water", 23, 40, HEX_WATER, false, false, 1},
        {"12 hexes of a crossing river", 12, 40, HEX_WATER, true, false, 1},
        {"11 hexes of a crossing river", 11, 40, HEX_WATER, true, false, 0},
        {"4 stream hexes", 4, 11, HEX_STREAM, false, false, 1},
        {"3 stream hexes", 3, 11, HEX_STREAM, false, false, 0},
        {"3 hexes of ice", 3, 431, 0, false, false, 0},
        {"one hex and a bridge", 1, 40, HEX_WATER, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeClearMap(40, 40);
        gWideRiver = c.wide ? 1 : 0;
        for (int i = 0; i < c.hexes; ++i) {
            SetGround(5 + i, 20, c.type, c.type == 431 ? 0 : -2);
            BlockAt(5 + i, 20).flags = c.flags;
        }
        if (c.bridge) BlockAt(5 + c.hexes, 20).flags = HEX_WOOD_BRIDGE;
        EXPECT_EQ(WaterCrossingTooLong(DIR_EAST, 5, 20), c.tooLong);
    }
    gWideRiver = 0;
    // The swamp hex at the end of the water becomes dry ground; a swamp with a stream does not.
    MakeClearMap(40, 40);
    LayWater(5, 20);
    SetGround(6, 20, 10, -2);
    BlockAt(6, 20).flags = HEX_SWAMP;
    EXPECT_EQ(WaterCrossingTooLong(DIR_EAST, 5, 20), 0);
    EXPECT_EQ(HeightAt(6, 20), 4);
    EXPECT_EQ(FlagsAt(6, 20), 0u);
    EXPECT_EQ(TerIdAt(6, 20), 2);
    SetGround(7, 21, 10, -2);
    BlockAt(7, 21).flags = HEX_SWAMP | HEX_STREAM;
    WaterCrossingTooLong(DIR_EAST, 7, 21);
    EXPECT_EQ(HeightAt(7, 21), -2);
    // The count stops at the edge of the storage.
    MakeClearMap(160, 40);
    for (int x = 150; x < 160; ++x)
        LayWater(x, 20);
    EXPECT_EQ(WaterCrossingTooLong(DIR_EAST, 150, 20), 0);
}

} // namespace
