// Houses, villages and towns: the single-hex house ids and their flags, the multi-hex buildings
// with their footprints, marks, locked ids and the block they need, yards, an editor building at
// the map's right edge, the village and town passes by urbanisation, the objective towns and the
// buildings of a square on odd rows, and streets over water.
#include "mapgen/settlements.h"
#include "mapgen/hexfixup.h"
#include "mapgen/locationsettings.h"
#include "view/terrainedges.h"
#include "steprecorder.h"
#include "waterfixture.h"
#include <string>
#include <utility>
#include <vector>

namespace {

using water_test::CountMapHexes;
using water_test::DensityAt;
using water_test::FlagsAt;
using water_test::HeightAt;

constexpr uint32_t kBuildingBits = HEX_BUILDING | HEX_WOOD_BUILDING;

class SettlementTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        gLockedHouseType = gLastHouseType = -1;
    }
    void TearDown() override {
        gLockedHouseType = gLastHouseType = -1;
        gBuildingSize = 0;
        gInEditor = 0;
        gMiddleEastBuildings = 0;
        gSettlementLevel = 0;
        MapTest::TearDown();
    }
    // The map editor's building tools: the size mode set, the lock kept.
    static void EnterEditor(int size, int lock) {
        gInEditor = 1;
        gBuildingSize = static_cast<int16_t>(size);
        gLockedHouseType = static_cast<int16_t>(lock);
    }
};

TEST_F(SettlementTest, SingleHexHousesTakeTheirIdsFlagsAndGroundType) {
    struct Case {
        int lock, middleEast;
        int16_t tile;
        uint32_t flag;
        int terId;
    };
    const Case cases[] = {
        {10, 0, 29 * 250 + 10, HEX_BUILDING, 46}, {40, 0, 29 * 250 + 40, HEX_WOOD_BUILDING, 45},
        {29, 0, 29 * 250 + 29, HEX_BUILDING, 46}, {30, 1, 6250 + 30, HEX_WOOD_BUILDING, 45},
        {3, 0, 29 * 250 + 3, HEX_BUILDING, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("house " + std::to_string(c.lock));
        MakeClearMap(40, 40);
        EnterEditor(1, c.lock);
        gMiddleEastBuildings = static_cast<int16_t>(c.middleEast);
        BlockAt(20, 20).obstacle = 3;
        PlaceBuilding(20, 20, 7);
        EXPECT_EQ(PavedAt(20, 20), c.tile);
        EXPECT_EQ(FlagsAt(20, 20) & kBuildingBits, c.flag);
        EXPECT_EQ(TerIdAt(20, 20), c.terId);
        EXPECT_EQ(DensityAt(20, 20), 100);
        EXPECT_GE(BlockAt(20, 20).obstacle, 3 + 10 - 3);
        EXPECT_LE(BlockAt(20, 20).obstacle, 3 + 10 + 3);
        EXPECT_GE(gLastHouseType, 0) << "the drawn id is kept, the lock is laid";
    }
}

TEST_F(SettlementTest, HouseCodesDrawTheirIdRanges) {
    // Stone houses 0..29, wooden 30..99, and in the generator no lock.
    for (int i = 0; i < 60; ++i) {
        MakeClearMap(40, 40);
        gLockedHouseType = 5;
        PlaceBuilding(10, 10, 8);
        PlaceBuilding(12, 12, 9);
        const int stone = PavedAt(10, 10) - 29 * 250, wooden = PavedAt(12, 12) - 29 * 250;
        ASSERT_TRUE(stone >= 0 && stone <= 29) << stone;
        ASSERT_TRUE(wooden >= 30 && wooden <= 99) << wooden;
        EXPECT_EQ(FlagsAt(10, 10) & kBuildingBits, HEX_BUILDING);
        EXPECT_EQ(FlagsAt(12, 12) & kBuildingBits, HEX_WOOD_BUILDING);
        EXPECT_EQ(gLockedHouseType, -1);
    }
}

TEST_F(SettlementTest, ALockedIdLaysThatBuildingWhateverTheCode) {
    // Id 3 is a wooden building of page 26 whatever code asked for it; its cells carry their
    // place in the footprint, the anchor 110.
    for (int code = 0; code <= 6; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        MakeClearMap(40, 40);
        EnterEditor(1, 3);
        PlaceBuilding(12, 12, code);
        EXPECT_EQ(PavedAt(12, 12), 26 * 250 + 3);
        const uint8_t* cells = PlacementFootprint(3);
        for (int c = 0; c < 12; ++c) {
            const int x = 12 + c % 4, y = 12 + c / 4;
            if (!cells[c]) {
                EXPECT_EQ(FlagsAt(x, y) & kBuildingBits, 0u) << c;
                continue;
            }
            EXPECT_EQ(FlagsAt(x, y) & kBuildingBits, HEX_WOOD_BUILDING) << c;
            EXPECT_EQ(DensityAt(x, y), 110 + 10 * (c / 4) + c % 4) << c;
            EXPECT_EQ(HeightAt(x, y), 10) << "a wooden building rises 10";
            if (c != 0) {
                EXPECT_EQ(PavedAt(x, y), -2) << c;
            }
        }
    }
}

TEST_F(SettlementTest, LocksOutsideTheBuildingIdsAreIgnored) {
    // 56 and above name no multi-hex building; 18 and above no wooden frame for code 2. The id
    // is drawn by the class of the code instead.
    struct Case {
        int lock, code, firstPage, lastPage;
    };
    const Case cases[] = {
        {60, 4, 27, 27}, {98, 0, 27, 27}, {18, 2, 26, 26}, {40, 2, 26, 26}, {12, 2, 26, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lock " + std::to_string(c.lock) + ", code " + std::to_string(c.code));
        MakeClearMap(40, 40);
        EnterEditor(1, c.lock);
        PlaceBuilding(12, 12, c.code);
        const int page = PavedAt(12, 12) / 250;
        EXPECT_GE(page, c.firstPage);
        EXPECT_LE(page, c.lastPage);
        if (c.lock == 12) {
            EXPECT_EQ(PavedAt(12, 12), 26 * 250 + 3) << "ids 9..17 are wooden 0..8 for code 2";
        }
    }
    for (int i = 0; i < 30; ++i) {
        MakeClearMap(40, 40);
        EnterEditor(1, 70);
        PlaceBuilding(12, 12, 4);
        ASSERT_GE(gLastHouseType, 0);
        EXPECT_EQ(gBuildingClass[gLastHouseType], 4);
    }
}

TEST_F(SettlementTest, AMultiHexBuildingNeedsItsBlockOffTheNinthRowsAndColumns) {
    // The block is columns x-1..x+2 and rows y-1..y+2: an anchor column or row ending in 1..6
    // keeps it off those ending in 9; the size-2 mode of the editor lays it anywhere.
    for (int size : {1, 2}) {
        for (int digit = 0; digit <= 9; ++digit) {
            for (bool alongRow : {false, true}) {
                SCOPED_TRACE("size " + std::to_string(size) + ", " + (alongRow ? "row" : "column") +
                             " ending in " + std::to_string(digit));
                MakeClearMap(40, 40);
                EnterEditor(size, 3);
                const int x = alongRow ? 12 : 20 + digit, y = alongRow ? 20 + digit : 12;
                PlaceBuilding(x, y, 2);
                EXPECT_EQ(PavedAt(x, y) != -1, size == 2 || (digit >= 1 && digit <= 6));
            }
        }
    }
    // A railway within two hexes of the block stops it, even in the size-2 mode.
    MakeClearMap(40, 40);
    EnterEditor(2, 3);
    BlockAt(16, 14).flags = HEX_RAILWAY;
    PlaceBuilding(12, 12, 2);
    EXPECT_EQ(PavedAt(12, 12), -1);
}

TEST_F(SettlementTest, TheGeneratorPavesAYardByAMultiHexBuildingTheEditorNone) {
    MakeClearMap(40, 40);
    PlaceBuilding(12, 12, 3);
    ASSERT_NE(PavedAt(12, 12), -1);
    const int yards = CountMapHexes([](int x, int y) { return FlagsAt(x, y) == HEX_PAVED_GROUND; });
    EXPECT_GE(yards, 1);
    EXPECT_LE(yards, 7);
    MakeClearMap(40, 40);
    EnterEditor(1, -1);
    PlaceBuilding(12, 12, 3);
    ASSERT_NE(PavedAt(12, 12), -1);
    EXPECT_EQ(CountMapHexes([](int x, int y) { return FlagsAt(x, y) == HEX_PAVED_GROUND; }), 0);
}

TEST_F(SettlementTest, AnEditorBuildingAtTheRightEdgeWritesNothingOutsideTheMap) {
    // Every building anchored in column 158 of a 159-column map: column 159 stays as it was.
    for (int id = 0; id < kMultiHexBuildingIds; ++id) {
        SCOPED_TRACE("building " + std::to_string(id));
        MakeClearMap(159, 40);
        EnterEditor(2, id);
        std::vector<BlockRec> outside;
        for (int y = 0; y < MAP_STORE_Y; ++y)
            outside.push_back(BlockAt(159, y));
        PlaceBuilding(158, 10, 1);
        EXPECT_NE(PavedAt(158, 10), -1);
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            ASSERT_EQ(std::memcmp(&outside[y], &BlockAt(159, y), sizeof(BlockRec)), 0) << y;
            ASSERT_EQ(PavedAt(159, y), -1) << y;
            ASSERT_EQ(RoadAt(159, y), -1) << y;
        }
    }
    // In the last column of the storage the building is laid there and nowhere past it.
    MakeClearMap(160, 40);
    EnterEditor(2, 51);
    PlaceBuilding(159, 10, 1);
    EXPECT_NE(PavedAt(159, 10), -1);
}

TEST_F(SettlementTest, VillageHousesKeepOffRoadsWaterAndIce) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SeedRandom(seed);
        MakeClearMap(60, 60);
        for (int x = 0; x < 60; ++x) {
            BlockAt(x, 30).flags = HEX_SECONDARY_ROAD;
            RoadAt(x, 30) = RailTileId(936);
        }
        for (int x = 20; x < 40; ++x) {
            water_test::LayWater(x, 31);
            TerIdAt(x, 29) = 431;
        }
        PlaceVillages(9);
        EXPECT_GT(CountMapHexes([](int x, int y) { return (FlagsAt(x, y) & kBuildingBits) != 0; }), 0);
        EXPECT_EQ(CountMapHexes([](int x, int y) {
                      return (FlagsAt(x, y) & kBuildingBits) &&
                             (y == 30 || TerIdAt(x, y) == 431 || TerIdAt(x, y) == 40 || HeightAt(x, y) < 0);
                  }),
                  0);
    }
}

class TownTest : public SettlementTest {
  protected:
    void SetUp() override {
        SettlementTest::SetUp();
        steps_test::StartRecording();
    }
    // Paved pieces on every corner of the ten-hex blocks, where towns are searched for.
    static void PaveBlockCorners() {
        for (int x = 0; x < gMaxX; x += 10)
            for (int y = 0; y < gMaxY; y += 10)
                PavedAt(x, y) = RailTileId(988);
    }
    static std::vector<std::vector<int>> Squares() {
        std::vector<std::vector<int>> squares;
        for (const steps_test::Step& s : steps_test::Recorded())
            if (s.name == "LayOutTownSquare") squares.push_back(s.args);
        return squares;
    }
};

TEST_F(TownTest, NoTownsBelowUrbanisationFiveNoVillagesAtZero) {
    MakeClearMap(100, 100);
    PaveBlockCorners();
    const auto image = water_test::TakeImage();
    PlaceTowns(4);
    PlaceVillages(0);
    EXPECT_TRUE(Squares().empty());
    EXPECT_EQ(image->CountChanged(), 0);
}

TEST_F(TownTest, UrbanisationSixLaysSevenTownsTheFirstThreeOnObjectives) {
    MakeClearMap(100, 100);
    PaveBlockCorners();
    gScenario.vhX[0] = 30, gScenario.vhY[0] = 40;
    gScenario.vhX[7] = 70, gScenario.vhY[7] = 20;
    gScenario.vhX[14] = gScenario.vhY[14] = NO_VICTORY_HEX;
    PlaceTowns(6);
    const auto squares = Squares();
    ASSERT_EQ(squares.size(), 7u);
    EXPECT_EQ((std::vector<int>{squares[0][0], squares[0][1]}), (std::vector<int>{30, 40}));
    EXPECT_EQ((std::vector<int>{squares[1][0], squares[1][1]}), (std::vector<int>{70, 20}));
    EXPECT_EQ((std::vector<int>{squares[2][0], squares[2][1]}),
              (std::vector<int>{NO_VICTORY_HEX, NO_VICTORY_HEX}))
        << "an objective still unset";
    for (const auto& s : squares) {
        EXPECT_GE(s[2], 15);
        EXPECT_LE(s[2], 19);
        if (&s - &squares[0] >= 3) {
            EXPECT_EQ(s[0] % 10, 0);
            EXPECT_EQ(s[1] % 10, 0);
        }
    }
    // Every multi-hex building stands on an odd row.
    int anchors = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            const int page = PavedAt(x, y) / 250;
            if ((page == 26 || page == 27) && DensityAt(x, y) == 110) {
                ++anchors;
                EXPECT_EQ(y % 2, 1) << x << "," << y;
            }
        }
    }
    EXPECT_GT(anchors, 0);
}

TEST_F(TownTest, AStreetOverAStreamGetsAStoneBridgeInsideTheSquareOnly) {
    MakeClearMap(60, 60);
    // Streams at a street crossing and on a street inside the square, and on its edge rows.
    for (const auto& at : {std::pair{30, 30}, {24, 30}, {24, 20}, {30, 40}})
        water_test::LayStream(at.first, at.second, 133);
    LayOutTownSquare(30, 30, 10);
    EXPECT_EQ(FlagsAt(30, 30) & HEX_STONE_BRIDGE, HEX_STONE_BRIDGE);
    EXPECT_EQ(PavedAt(30, 30), RailTileId(1026));
    EXPECT_EQ(RoadAt(30, 30), RailTileId(1030)) << "both bridge pieces at a crossing, on an even row";
    EXPECT_EQ(FlagsAt(24, 30) & HEX_STONE_BRIDGE, HEX_STONE_BRIDGE);
    EXPECT_EQ(PavedAt(24, 30), RailTileId(1026));
    EXPECT_EQ(RoadAt(24, 30), -1);
    for (const auto& at : {std::pair{24, 20}, {30, 40}}) {
        SCOPED_TRACE(std::to_string(at.first) + "," + std::to_string(at.second));
        EXPECT_EQ(FlagsAt(at.first, at.second), HEX_STREAM) << "on the square's edge: no bridge, no street";
        EXPECT_EQ(PavedAt(at.first, at.second), -1);
    }
    EXPECT_EQ(FlagsAt(25, 30) & HEX_PAVED_ROAD, HEX_PAVED_ROAD) << "a dry street";
    EXPECT_EQ(gTownArea[HexIndex(25, 25)], 1);
    EXPECT_EQ(gTownArea[HexIndex(41, 25)], 0);
}

TEST_F(TownTest, OneTownOfTheLargestBuildingsPerMap) {
    // A square of class-0 buildings (ids 27..31: frames 18..22 of page 27) has no other kind.
    MakeClearMap(160, 200);
    gGenBigTown = 1;
    int bigSquares = 0;
    for (int i = 0; i < 12; ++i) {
        const int cx = 20 + 40 * (i % 4), cy = 30 + 60 * (i / 4);
        LayOutTownSquare(static_cast<int16_t>(cx), static_cast<int16_t>(cy), 15);
        int anchors = 0, classZero = 0;
        for (int x = cx - 15; x <= cx + 15; ++x) {
            for (int y = cy - 15; y <= cy + 15; ++y) {
                const int page = PavedAt(x, y) / 250, frame = PavedAt(x, y) % 250;
                if (DensityAt(x, y) != 110 || (page != 26 && page != 27)) continue;
                ++anchors;
                classZero += page == 27 && frame >= 18 && frame <= 22 ? 1 : 0;
            }
        }
        ASSERT_GT(anchors, 0) << i;
        bigSquares += classZero == anchors ? 1 : 0;
    }
    EXPECT_EQ(gGenBigTown, 0);
    EXPECT_EQ(bigSquares, 1);
}

} // namespace
