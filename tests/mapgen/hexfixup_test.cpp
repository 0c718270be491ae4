// The whole-map fix-ups on hand-made maps, one case each, and a second run changing nothing.
#include "mapgen/hexfixup.h"
#include "mapgen/linepieces.h"
#include "view/terrainedges.h"
#include "mapfixture.h"
#include <cstring>
#include <random>
#include <vector>

namespace {

// The tests build small situations by hand, run NormaliseMapHexes or SyncBuildingHexes over the
// whole map and check the hexes concerned. Many then run the pass again through
// ExpectSecondRunChangesNothing, because a fix-up must leave a map it has already settled as it
// is.
class FixUpTest : public MapTest {
  protected:
    // The default of -3 is the depth that the pass gives deep water. The ice tests pass -1 to get
    // shallow water, which is treated differently in the cold months.
    static void Lake(int x, int y, int height = -3) {
        SetGround(x, y, 40, height);
        BlockAt(x, y).flags = HEX_WATER;
    }
    // The seven hexes of (x, y) and its neighbours.
    static void Pond(int x, int y) {
        // The centre ends up with water on all six sides, which is what turns it into open water,
        // id 550, while the ring stays 40.
        Lake(x, y);
        for (int d = 0; d < 6; ++d) {
            int nx, ny;
            NeighbourHex(d, x, y, &nx, &ny);
            Lake(nx, ny);
        }
    }
    // The list follows the direction numbers 0 to 5 and is not clipped to the map, so callers pick
    // a hex away from the edge.
    static std::vector<std::pair<int, int>> Neighbours(int x, int y) {
        std::vector<std::pair<int, int>> out;
        for (int d = 0; d < 6; ++d) {
            int nx, ny;
            NeighbourHex(d, x, y, &nx, &ny);
            out.emplace_back(nx, ny);
        }
        return out;
    }
};

// Holds flags, height and terrain id for the whole storage. Obstacle, density and the graphic
// layers are left out, so a comparison of two snapshots says nothing about them; tests that care
// check those directly.
struct MapSnapshot {
    std::vector<uint32_t> flags;
    std::vector<int16_t> heights, terIds;
    static MapSnapshot Take() {
        MapSnapshot s;
        for (int i = 0; i < MAP_HEXES; ++i) {
            // The unary plus yields a plain value, so push_back does not bind a reference to the
            // record's own field.
            s.flags.push_back(+gBlock[i].flags);
            s.heights.push_back(+gBlock[i].height);
            s.terIds.push_back(gTerId[i]);
        }
        return s;
    }
};

void ExpectSameMap(const MapSnapshot& a, const MapSnapshot& b) {
    int differences = 0;
    // Stops after ten differences, so that a pass that goes wrong everywhere does not flood the
    // log.
    for (int i = 0; i < MAP_HEXES && differences < 10; ++i) {
        if (a.flags[i] == b.flags[i] && a.heights[i] == b.heights[i] && a.terIds[i] == b.terIds[i]) continue;
        ++differences;
        // The storage runs column by column: index i is x * MAP_STORE_Y + y, so the division gives
        // x and the remainder gives y.
        ADD_FAILURE() << "hex " << i / MAP_STORE_Y << "," << i % MAP_STORE_Y << ": flags " << std::hex
                      << a.flags[i] << " -> " << b.flags[i] << std::dec << ", height " << a.heights[i]
                      << " -> " << b.heights[i] << ", type " << a.terIds[i] << " -> " << b.terIds[i];
    }
}

// Runs the pass once more and expects no flag, height or terrain id to change.
void ExpectSecondRunChangesNothing(void (*pass)()) {
    // The pass must have run at least once before, since this snapshot is taken as the settled
    // state.
    const MapSnapshot first = MapSnapshot::Take();
    pass();
    ExpectSameMap(first, MapSnapshot::Take());
}

// ---- NormaliseMapHexes ----

TEST_F(FixUpTest, StreamBedSinksAndLosesItsSlope) {
    BlockRec& h = BlockAt(5, 5);
    h.flags = HEX_STREAM | HEX_SLOPE;
    h.height = 5;
    h.obstacle = 3;
    h.density = 12;
    NormaliseMapHexes();
    // A stream bed is set to -1 whatever its height was, here 5, and loses its obstacle and
    // density as well as the slope.
    EXPECT_EQ(+h.height, -1);
    EXPECT_EQ(+h.obstacle, 0);
    EXPECT_EQ(+h.density, 0);
    EXPECT_EQ(+h.flags, HEX_STREAM);
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, SlopesVanishFromWaterOnly) {
    BlockAt(5, 5).flags = HEX_WATER | HEX_SLOPE;
    BlockAt(5, 5).height = -1;
    // This hex has no water flag and lies at height 0, yet its terrain id 431 is enough to lose
    // the slope. The swamp of id 10 loses it too and keeps its swamp flag. Only the dry hex at
    // height 15 stays a slope.
    SetGround(6, 5, 431, 0);
    BlockAt(6, 5).flags = HEX_SLOPE;
    SetGround(7, 5, 10, -2);
    BlockAt(7, 5).flags = HEX_SLOPE | HEX_SWAMP;
    BlockAt(8, 5).flags = HEX_SLOPE;
    BlockAt(8, 5).height = 15;
    NormaliseMapHexes();
    EXPECT_EQ(+BlockAt(5, 5).flags, HEX_WATER);
    EXPECT_EQ(+BlockAt(6, 5).flags, 0u);
    EXPECT_EQ(+BlockAt(7, 5).flags, HEX_SWAMP);
    EXPECT_EQ(+BlockAt(8, 5).flags, HEX_SLOPE);
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, BuildingCover) {
    BlockAt(5, 5).flags = HEX_WOOD_BUILDING;
    BlockAt(5, 5).density = 150;
    BlockAt(6, 5).flags = HEX_WOOD_BUILDING;
    BlockAt(7, 5).flags = HEX_BUILDING;
    BlockAt(8, 5).flags = HEX_BUILDING | HEX_WOOD_BUILDING;
    // The obstacle is drawn at random, so the ranges are checked over twenty passes. The repeats
    // also show that a density of 150 is kept, while the hex that had none stays at 100.
    for (int i = 0; i < 20; ++i) {
        NormaliseMapHexes();
        EXPECT_EQ(+BlockAt(5, 5).density, 150);
        EXPECT_EQ(+BlockAt(6, 5).density, 100);
        EXPECT_GE(+BlockAt(6, 5).obstacle, 14);
        EXPECT_LE(+BlockAt(6, 5).obstacle, 18);
        EXPECT_GE(+BlockAt(7, 5).obstacle, 19);
        EXPECT_LE(+BlockAt(7, 5).obstacle, 23);
        // With both flags set the wooden limit of 18 applies, below the 19 at which stone starts.
        EXPECT_LE(+BlockAt(8, 5).obstacle, 18);
    }
}

TEST_F(FixUpTest, DeepWaterKeepsOnlyWaterAndItsBridges) {
    struct Row {
        uint32_t flags;
        // Whether the road layer and the paved layer hold a graphic; a bridge flag survives only
        // if a fitting graphic lies there.
        bool road, paved;
        uint32_t want;
    };
    // A wooden bridge needs the road graphic and a stone one the paved graphic, or the road
    // graphic together with a railway. If both bridges qualify, the wooden one wins. Tramlines on
    // a bridge turn into a railway, and rails or roads without a bridge are dropped.
    const Row rows[] = {
        {HEX_STREAM | HEX_TREES | HEX_STONE_BRIDGE, false, false, HEX_WATER},
        {HEX_STONE_BRIDGE, false, true, HEX_WATER | HEX_STONE_BRIDGE},
        {HEX_STONE_BRIDGE, true, false, HEX_WATER},
        {HEX_WOOD_BRIDGE, true, false, HEX_WATER | HEX_WOOD_BRIDGE},
        {HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE, true, true, HEX_WATER | HEX_WOOD_BRIDGE},
        {HEX_WOOD_BRIDGE | HEX_TRAMLINES, true, false, HEX_WATER | HEX_WOOD_BRIDGE | HEX_RAILWAY},
        {HEX_STONE_BRIDGE | HEX_RAILWAY, true, false, HEX_WATER | HEX_STONE_BRIDGE | HEX_RAILWAY},
        {HEX_RAILWAY | HEX_PAVED_ROAD, true, true, HEX_WATER},
    };
    for (const Row& r : rows) {
        MakeClearMap(20, 20);
        // The hex starts at -7, below the limit, so each row also tests that it is raised to -3.
        SetGround(8, 8, 40, -7);
        BlockAt(8, 8).flags = r.flags;
        BlockAt(8, 8).obstacle = 5;
        BlockAt(8, 8).density = 5;
        // The value -1 marks an empty layer.
        RoadAt(8, 8) = r.road ? RailTileId(974) : -1;
        PavedAt(8, 8) = r.paved ? RailTileId(1026) : -1;
        NormaliseMapHexes();
        EXPECT_EQ(+BlockAt(8, 8).height, -3);
        EXPECT_EQ(+BlockAt(8, 8).flags, r.want) << std::hex << r.flags;
        EXPECT_EQ(+BlockAt(8, 8).obstacle, 0);
        EXPECT_EQ(+BlockAt(8, 8).density, 0);
        EXPECT_EQ(TerIdAt(8, 8), 40);
        EXPECT_EQ(PageOf(TerrainAt(8, 8)), 22);
    }
    // Deep ground of another type becomes water of type 40, never below -3.
    MakeClearMap(20, 20);
    // Type 12 at -4 has neither the water id nor the water flag, so its depth alone must make it
    // water.
    SetGround(8, 8, 12, -4);
    NormaliseMapHexes();
    EXPECT_EQ(TerIdAt(8, 8), 40);
    EXPECT_EQ(+BlockAt(8, 8).height, -3);
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, ShoreRoundDeepWater) {
    Lake(8, 8);
    SetGround(9, 8, 12, 25); // dry, east
    BlockAt(9, 8).flags = HEX_SLOPE;
    SetGround(7, 8, 10, -2); // swamp, west: stays as it is but gets water
    BlockAt(7, 8).flags = HEX_SWAMP;
    NormaliseMapHexes();
    // The dry neighbour is rebuilt completely: from height 25 down to -1, with a new id and
    // graphic, the slope gone and the water flag set.
    EXPECT_EQ(TerIdAt(9, 8), 466);
    EXPECT_EQ(+BlockAt(9, 8).height, -1);
    EXPECT_EQ(+BlockAt(9, 8).flags, HEX_WATER);
    EXPECT_EQ(PageOf(TerrainAt(9, 8)), 83);
    // Swamp is already low and wet, so it keeps its id and its height of -2 and only gains the
    // water flag.
    EXPECT_EQ(TerIdAt(7, 8), 10);
    EXPECT_EQ(+BlockAt(7, 8).height, -2);
    EXPECT_EQ(+BlockAt(7, 8).flags, HEX_SWAMP | HEX_WATER);
    for (auto [nx, ny] : Neighbours(8, 8))
        EXPECT_TRUE(HasFlag(nx, ny, HEX_WATER));
    // Two hexes from the lake the ground stays dry. The shore lies at -1 and does not count as
    // deep water, so it does not grow a further ring on the next run.
    EXPECT_FALSE(HasFlag(10, 8, HEX_WATER));
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, ShoreTypeBySettings) {
    struct Row {
        int climate, month, location, jungle, shore;
    };
    // The same location can give different shores: 148 gives 434 in the desert but 466 in summer.
    // The jungle value matters too: it changes the winter shore of January from 431 to 466, and at
    // location 100 in summer it changes 466 to 285.
    const Row rows[] = {
        {kClimateSummer, 6, 0, 0, 466},   {kClimateWinter, 1, 0, 0, 431},   {kClimateWinter, 1, 0, 1, 466},
        {kClimateWinter, 3, 84, 0, 366},  {kClimateSummer, 6, 100, 1, 285}, {kClimateSummer, 6, 100, 0, 466},
        {kClimateDesert, 6, 148, 0, 434}, {kClimateDesert, 6, 151, 0, 366}, {kClimateDesert, 6, 161, 0, 350},
        {kClimateDesert, 6, 84, 0, 366},  {kClimateSummer, 6, 148, 0, 466},
    };
    for (const Row& r : rows) {
        MakeClearMap(20, 20);
        ResetBattleSettings(r.climate, r.month);
        // Location and jungle are set after the reset, so that the values of the row are the ones
        // the pass sees.
        gScenario.location = static_cast<int16_t>(r.location);
        gJungle = static_cast<int16_t>(r.jungle);
        Lake(8, 8);
        NormaliseMapHexes();
        EXPECT_EQ(TerIdAt(9, 8), r.shore) << r.climate << "/" << r.month << "/" << r.location;
    }
}

TEST_F(FixUpTest, IceInTheColdMonths) {
    // January, ordinary map: the lake stays open, the shore is thick ice without water.
    ResetBattleSettings(kClimateWinter, 1);
    Pond(8, 8);
    NormaliseMapHexes();
    EXPECT_EQ(TerIdAt(8, 8), 550);
    int nx, ny;
    NeighbourHex(0, 8, 8, &nx, &ny);
    // Direction 0 stands for the ring of the pond: these hexes are deep but not enclosed, so they
    // keep id 40 and height -3 and do not freeze.
    EXPECT_EQ(TerIdAt(nx, ny), 40);
    EXPECT_EQ(+BlockAt(nx, ny).height, -3);
    EXPECT_EQ(TerIdAt(10, 8), 431);
    EXPECT_EQ(+BlockAt(10, 8).height, -1);
    EXPECT_FALSE(HasFlag(10, 8, HEX_WATER));

    // Shallower water freezes.
    MakeClearMap(20, 20);
    // At -1 instead of -3 the water freezes: the id becomes 431, the height drops to -2 and the
    // water flag goes. The bridge stays.
    Lake(8, 8, -1);
    BlockAt(8, 8).flags = HEX_WATER | HEX_STONE_BRIDGE;
    NormaliseMapHexes();
    EXPECT_EQ(TerIdAt(8, 8), 431);
    EXPECT_EQ(+BlockAt(8, 8).height, -2);
    EXPECT_EQ(+BlockAt(8, 8).flags, HEX_STONE_BRIDGE);

    // A river-crossing map whose river is frozen: the lake becomes ice.
    MakeClearMap(20, 20);
    gWideRiver = 1;
    gRiverFrozen = 1;
    Lake(8, 8);
    NormaliseMapHexes();
    // This lake is as deep as the one that stayed open in the January case, so it is the frozen
    // river and not the depth that decides here.
    EXPECT_EQ(TerIdAt(8, 8), 431);
    EXPECT_EQ(+BlockAt(8, 8).height, -2);
    EXPECT_FALSE(HasFlag(8, 8, HEX_WATER));

    // Not frozen: nothing freezes, but the shore is ice with water.
    MakeClearMap(20, 20);
    gRiverFrozen = 0;
    Lake(8, 8);
    NormaliseMapHexes();
    EXPECT_EQ(TerIdAt(8, 8), 40);
    EXPECT_EQ(+BlockAt(8, 8).flags, HEX_WATER);
    // The shore has the same id 431 as in the first case but keeps its water flag, as the river
    // beside it is open.
    EXPECT_EQ(TerIdAt(9, 8), 431);
    EXPECT_TRUE(HasFlag(9, 8, HEX_WATER));

    // Jungle zone, or March: nothing freezes.
    for (int variant = 0; variant < 2; ++variant) {
        MakeClearMap(20, 20);
        // Variant 0 is January with the jungle zone set after the reset, variant 1 is March
        // without it. Either is enough to keep the shallow lake at id 40 and height -1.
        ResetBattleSettings(kClimateWinter, variant == 0 ? 1 : 3);
        if (variant == 0) gScenario.zone = kZoneJungle;
        Lake(8, 8, -1);
        NormaliseMapHexes();
        EXPECT_EQ(TerIdAt(8, 8), 40) << variant;
        EXPECT_EQ(+BlockAt(8, 8).height, -1) << variant;
    }
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, StreamMouths) {
    Lake(8, 8);
    // A stream running east into the lake from (9, 8), with a dry hex and an older mouth beside it.
    BlockAt(9, 8).flags = HEX_STREAM;
    BlockAt(9, 8).height = -1;
    RiverAt(9, 8) = StreamTileId(133);
    BlockAt(10, 8).height = 12;
    SetGround(9, 7, 56, -1);
    BlockAt(11, 8).height = 20; // not next to the mouth
    NormaliseMapHexes();
    // The mouth moves from the river layer to the terrain layer: the stream piece becomes the
    // water piece with the same cell number on page 34, and the river layer is emptied.
    EXPECT_EQ(TerrainAt(9, 8), 34 * 250 + 0);
    EXPECT_EQ(RiverAt(9, 8), -1);
    EXPECT_EQ(TerIdAt(9, 8), 56);
    EXPECT_EQ(+BlockAt(9, 8).height, -1);
    EXPECT_TRUE(HasFlag(9, 8, HEX_WATER));
    for (auto [mx, my] : Neighbours(9, 8)) {
        // The lake itself is one of the mouth's neighbours and must stay deep water.
        if (mx == 8 && my == 8) continue;
        // The mouth gets a shore of its own. That takes in (10, 8), two hexes from the lake and 12
        // high before, and also the older mouth at (9, 7), whose id 56 is replaced. (11, 8) is one
        // hex too far and keeps its height of 20.
        EXPECT_EQ(TerIdAt(mx, my), 466) << mx << "," << my;
        EXPECT_EQ(+BlockAt(mx, my).height, -1) << mx << "," << my;
    }
    EXPECT_EQ(TerIdAt(8, 8), 40);
    EXPECT_EQ(+BlockAt(11, 8).height, 20);
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, WinterMouthsAndPiecesThatAreNoStream) {
    ResetBattleSettings(kClimateWinter, 12);
    Lake(8, 8);
    // A frozen piece keeps its cell when it moves to the matching water page: 77 * 250 + 14 =
    // 19264 becomes 78 * 250 + 14 = 19514. The open piece beside it goes to page 34 instead, but
    // in December both mouths get id 433 where a summer mouth gets 56.
    RiverAt(9, 8) = static_cast<int16_t>(77 * 250 + 14); // a frozen stream piece
    RiverAt(7, 8) = StreamTileId(133);                   // December: an open stream piece
    RiverAt(8, 7) = HedgeTileId(133);                    // a hedgerow piece
    BlockAt(8, 7).height = 10;
    NormaliseMapHexes();
    EXPECT_EQ(TerrainAt(9, 8), 78 * 250 + 14);
    EXPECT_EQ(TerIdAt(9, 8), 433);
    EXPECT_EQ(TerrainAt(7, 8), 34 * 250 + 0);
    EXPECT_EQ(TerIdAt(7, 8), 433);
    // A hedgerow is no mouth: it keeps its piece, and its hex becomes shore like dry ground.
    EXPECT_EQ(RiverAt(8, 7), HedgeTileId(133));
    EXPECT_EQ(TerIdAt(8, 7), 466);
    EXPECT_EQ(+BlockAt(8, 7).height, -1);
    EXPECT_EQ(StreamTileToWaterTile(static_cast<int16_t>(6 * 250 + 7)), 34 * 250 + 7);
    EXPECT_EQ(StreamTileToWaterTile(static_cast<int16_t>(77 * 250 + 7)), 78 * 250 + 7);
    // An empty layer stays empty; without this case -1 would be turned into a graphic.
    EXPECT_EQ(StreamTileToWaterTile(-1), -1);
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, OpenWaterOnlyInTheMiddleOfLargeWater) {
    Lake(4, 4);
    Pond(10, 10);
    NormaliseMapHexes();
    // A lake of one hex has shore on every side, so it remains ordinary water.
    EXPECT_EQ(TerIdAt(4, 4), 40);
    EXPECT_EQ(TerIdAt(10, 10), 550);
    EXPECT_EQ(PageOf(TerrainAt(10, 10)), 97);
    EXPECT_EQ(+BlockAt(10, 10).height, -3);
    for (auto [nx, ny] : Neighbours(10, 10))
        EXPECT_EQ(TerIdAt(nx, ny), 40);
    // Next to the border: the border does not count against it.
    Pond(2, 2);
    Lake(1, 1);
    // The map has already been through the pass once, so this also shows that water added later is
    // picked up by the next run.
    NormaliseMapHexes();
    EXPECT_EQ(TerIdAt(2, 2), 550);
    ExpectSecondRunChangesNothing(NormaliseMapHexes);
}

TEST_F(FixUpTest, FieldsLoseTheirTreeKind) {
    BlockAt(5, 5).flags = HEX_FIELD;
    BlockAt(5, 5).treeKind = 2;
    BlockAt(6, 5).flags = HEX_TREES;
    BlockAt(6, 5).treeKind = 2;
    NormaliseMapHexes();
    // The same tree kind is set on a field and on a wood; only the field, which has no tree flag,
    // is cleared to 0.
    EXPECT_EQ(+BlockAt(5, 5).treeKind, 0);
    EXPECT_EQ(+BlockAt(6, 5).treeKind, 2);
}

TEST_F(FixUpTest, FreeMapTextSlot) {
    for (auto& t : gMapText)
        t[0] = '\0';
    EXPECT_EQ(FindFreeMapTextSlot(), 1);
    for (int s = 0; s < 100; ++s)
        std::strcpy(gMapText[s], "x");
    // Slot 0 is empty here and the other slots are filled, yet the answer is -1: the search starts
    // at 1, which is also why an empty table gives 1.
    gMapText[0][0] = '\0';
    EXPECT_EQ(FindFreeMapTextSlot(), -1);
    gMapText[57][0] = '\0';
    EXPECT_EQ(FindFreeMapTextSlot(), 57);
}

// ---- SyncBuildingHexes ----

TEST_F(FixUpTest, MultiHexGraphicClaimsItsFootprint) {
    // The number is page * 250 + cell, so this is cell 3 of page 27. It is laid on an even and on
    // an odd row because the footprint is shifted differently for each.
    PavedAt(8, 8) = 27 * 250 + 3; // footprint row 12: middle row, cells 5 and 6
    PavedAt(8, 9) = 27 * 250 + 3;
    SyncBuildingHexes();
    // Even anchor row: the middle row shifts one column west.
    EXPECT_TRUE(HasFlag(8, 9, HEX_BUILDING));
    EXPECT_TRUE(HasFlag(9, 9, HEX_BUILDING));
    // Odd anchor row (8, 9): cells at (9, 10) and (10, 10).
    EXPECT_TRUE(HasFlag(9, 10, HEX_BUILDING));
    EXPECT_TRUE(HasFlag(10, 10, HEX_BUILDING));
    EXPECT_EQ(+BlockAt(9, 10).obstacle, 20);
    EXPECT_EQ(+BlockAt(9, 10).density, 110);
    // The hex that holds the graphic is not part of this footprint. (8, 9) is claimed, but by the
    // graphic at (8, 8) and not by its own.
    EXPECT_FALSE(HasFlag(8, 8, HEX_BUILDING));
    EXPECT_FALSE(HasFlag(8, 10, HEX_BUILDING));
    int claimed = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            claimed += HasFlag(x, y, HEX_BUILDING | HEX_WOOD_BUILDING);
    // Two graphics with two hexes each. The total catches a claimed hex anywhere else on the map.
    EXPECT_EQ(claimed, 4);
    ExpectSecondRunChangesNothing(SyncBuildingHexes);
}

TEST_F(FixUpTest, BuildingKindsFromTheGraphicPage) {
    struct Row {
        int tile;
        uint32_t flag;
        int obstacleLow, obstacleHigh;
    };
    // On page 25 the change from stone to wood falls between cells 29 and 30, and the two rows sit
    // on either side of it. The last three rows have graphics that claim no hex.
    const Row rows[] = {
        {29 * 250 + 10, HEX_BUILDING, 20, 20},
        {29 * 250 + 40, HEX_WOOD_BUILDING, 14, 18},
        {25 * 250 + 29, HEX_BUILDING, 20, 20},
        {25 * 250 + 30, HEX_WOOD_BUILDING, 14, 18},
        {26 * 250 + 3, HEX_WOOD_BUILDING, 14, 18},
        {24 * 250 + 3, 0, 0, 0},
        {26 * 250 + 60, 0, 0, 0},
        {27 * 250 + 51, 0, 0, 0},
    };
    for (const Row& r : rows) {
        MakeClearMap(20, 20);
        PavedAt(8, 8) = static_cast<int16_t>(r.tile);
        SyncBuildingHexes();
        // A footprint need not cover (8, 8), so the flags of all changed hexes are merged and the
        // obstacle is taken from the last one found. A graphic that claims nothing leaves 0.
        uint32_t got = 0;
        int obstacle = -1;
        for (int x = 0; x < gMaxX; ++x) {
            for (int y = 0; y < gMaxY; ++y) {
                if (BlockAt(x, y).flags == 0) continue;
                got |= BlockAt(x, y).flags;
                obstacle = BlockAt(x, y).obstacle;
            }
        }
        EXPECT_EQ(got, r.flag) << r.tile;
        if (r.flag) {
            EXPECT_GE(obstacle, r.obstacleLow) << r.tile;
            EXPECT_LE(obstacle, r.obstacleHigh) << r.tile;
        }
    }
}

TEST_F(FixUpTest, ExistingFlagsStayAndStaleOnesGo) {
    PavedAt(8, 8) = 29 * 250 + 40;      // wooden single house
    // One flag that disagrees with the graphic is respected, and the obstacle of 22 and density of
    // 130 laid with it are kept.
    BlockAt(8, 8).flags = HEX_BUILDING; // laid as stone: kept
    BlockAt(8, 8).obstacle = 22;
    BlockAt(8, 8).density = 130;
    PavedAt(12, 8) = 29 * 250 + 5;
    // With both flags set the graphic decides: cell 5 of page 29 is stone, so the wooden flag
    // goes.
    BlockAt(12, 8).flags = HEX_BUILDING | HEX_WOOD_BUILDING;
    // Without a graphic the building flag is stale. Its obstacle and density are cleared with it,
    // while the tree flag stays.
    BlockAt(4, 4).flags = HEX_WOOD_BUILDING | HEX_TREES; // no graphic
    BlockAt(4, 4).obstacle = 16;
    BlockAt(4, 4).density = 100;
    PavedAt(15, 15) = 29 * 250 + 5; // a graphic on rough ground
    // Rough ground rules out a building: a flag already there is removed and, at (15, 10), none is
    // added. The graphic itself is left in place.
    BlockAt(15, 15).flags = HEX_BUILDING | HEX_ROUGH;
    PavedAt(15, 10) = 29 * 250 + 5;
    BlockAt(15, 10).flags = HEX_ROUGH;
    SyncBuildingHexes();
    EXPECT_EQ(+BlockAt(8, 8).flags, HEX_BUILDING);
    EXPECT_EQ(+BlockAt(8, 8).obstacle, 22);
    EXPECT_EQ(+BlockAt(8, 8).density, 130);
    EXPECT_EQ(+BlockAt(12, 8).flags, HEX_BUILDING);
    EXPECT_EQ(+BlockAt(4, 4).flags, HEX_TREES);
    EXPECT_EQ(+BlockAt(4, 4).obstacle, 0);
    EXPECT_EQ(+BlockAt(4, 4).density, 0);
    EXPECT_EQ(+BlockAt(15, 15).flags, HEX_ROUGH);
    EXPECT_EQ(PavedAt(15, 15), 29 * 250 + 5);
    EXPECT_EQ(+BlockAt(15, 10).flags, HEX_ROUGH);
    ExpectSecondRunChangesNothing(SyncBuildingHexes);
}

TEST_F(FixUpTest, BuildingsAreLevelledToTheOpenGroundRoundThem) {
    // A single house on a hill top, surrounded by ground of heights 10..15.
    PavedAt(8, 8) = 29 * 250 + 5;
    BlockAt(8, 8).height = 40;
    const int heights[6] = {10, 11, 12, 13, 14, 15};
    int d = 0;
    for (auto [nx, ny] : Neighbours(8, 8))
        BlockAt(nx, ny).height = static_cast<int16_t>(heights[d++]);
    // Two houses side by side: the first levelled counts as open ground for the second.
    PavedAt(4, 12) = 29 * 250 + 5;
    PavedAt(5, 12) = 29 * 250 + 5;
    for (auto [nx, ny] : Neighbours(4, 12))
        BlockAt(nx, ny).height = 6;
    for (auto [nx, ny] : Neighbours(5, 12))
        BlockAt(nx, ny).height = 6;
    // The house heights must be set after the two loops, because each house is a neighbour of the
    // other and would be overwritten with 6.
    BlockAt(4, 12).height = 30;
    BlockAt(5, 12).height = 60;
    // A stale flag next to the first house is settled before the house is levelled.
    BlockAt(4, 11).flags = HEX_WOOD_BUILDING;
    BlockAt(4, 11).height = 36;
    SyncBuildingHexes();
    EXPECT_EQ(+BlockAt(8, 8).height, 12); // 75 / 6, truncated
    // The stale hex: open neighbours 6, 6, 0, 0; the houses are not open ground yet.
    EXPECT_FALSE(HasFlag(4, 11, HEX_WOOD_BUILDING));
    // (6 + 6 + 0 + 0) / 4 = 3. Had the houses counted, their 30 and 60 would have pulled the
    // result far up.
    EXPECT_EQ(+BlockAt(4, 11).height, 3);
    // (4, 12): 6, 6, 6, 6 and the settled 3; its eastern neighbour is a house still to level.
    EXPECT_EQ(+BlockAt(4, 12).height, 5);
    // (5, 12): 6, 6, 6, 6, the settled 3 and the levelled house at 5.
    EXPECT_EQ(+BlockAt(5, 12).height, 5);
    // On a second run the first house may count its levelled neighbour too, but 32 / 6 also gives
    // 5, so the heights hold still.
    ExpectSecondRunChangesNothing(SyncBuildingHexes);
}

TEST_F(FixUpTest, SecondRunChangesNothingOnHandMadeMaps) {
    // Every case above on one map, in several battles.
    struct Battle {
        int climate, month, wideRiver, frozen, location;
    };
    const Battle battles[] = {{kClimateSummer, 6, 0, 0, 0},  {kClimateWinter, 1, 0, 0, 0},
                              {kClimateWinter, 1, 1, 1, 0},  {kClimateWinter, 2, 1, 0, 0},
                              {kClimateWinter, 12, 0, 0, 0}, {kClimateDesert, 6, 0, 0, 148}};
    for (const Battle& b : battles) {
        SeedRandom(99);
        MakeClearMap(60, 50);
        ResetBattleSettings(b.climate, b.month);
        gWideRiver = static_cast<uint8_t>(b.wideRiver);
        gRiverFrozen = static_cast<uint8_t>(b.frozen);
        gScenario.location = static_cast<int16_t>(b.location);
        // The generator is made anew with the same seed for each battle, so every battle gets the
        // same map and only the settings differ.
        std::mt19937 rng(7);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // Thirteen entries, matching pick(13) below. Type 40 is listed three times to get more
        // water, with neighbouring water hexes among it.
        const int types[] = {1, 2, 3, 12, 5, 10, 40, 40, 40, 431, 56, 26, 168};
        const uint32_t bits[] = {HEX_STREAM,        HEX_WATER,       HEX_SLOPE,        HEX_BUILDING,
                                 HEX_WOOD_BUILDING, HEX_WOOD_BRIDGE, HEX_STONE_BRIDGE, HEX_RAILWAY,
                                 HEX_TRAMLINES,     HEX_FIELD,       HEX_ROUGH,        HEX_TREES,
                                 HEX_SWAMP};
        for (int x = 0; x < gMaxX; ++x) {
            for (int y = 0; y < gMaxY; ++y) {
                BlockRec& h = BlockAt(x, y);
                TerIdAt(x, y) = static_cast<int16_t>(types[pick(13)]);
                // One hex in four lies at -1 to -5, the others at 0 to 59, independent of the
                // type, so deep dry ground and high water both turn up.
                h.height = static_cast<int16_t>(pick(4) == 0 ? -1 - pick(5) : pick(60));
                h.flags = 0;
                // Each flag is set with a chance of one in six on its own, which gives
                // combinations no generator step would need to make, such as a building on a
                // stream.
                for (uint32_t bit : bits)
                    if (pick(6) == 0) h.flags |= bit;
                const int river = pick(8);
                // Three of the eight draws lay a piece: an open stream, a frozen stream or a
                // hedgerow. The rest leave the layer empty.
                RiverAt(x, y) = river == 0   ? StreamTileId(133 + pick(10))
                                : river == 1 ? static_cast<int16_t>(77 * 250 + pick(23))
                                : river == 2 ? HedgeTileId(133)
                                             : int16_t(-1);
                RoadAt(x, y) = pick(5) == 0 ? RailTileId(974) : -1;
                const int paved = pick(12);
                // Four of the twelve draws lay a graphic: three kinds of building and the rail
                // piece that a stone bridge can need.
                PavedAt(x, y) = paved == 0   ? static_cast<int16_t>(27 * 250 + pick(47))
                                : paved == 1 ? static_cast<int16_t>(29 * 250 + pick(100))
                                : paved == 2 ? static_cast<int16_t>(26 * 250 + pick(9))
                                : paved == 3 ? RailTileId(1026)
                                             : int16_t(-1);
            }
        }
        // Laid after the random fill, which would overwrite them, so that enclosed water is
        // certain to be on the map.
        Pond(20, 20);
        Pond(22, 21);
        NormaliseMapHexes();
        const MapSnapshot water = MapSnapshot::Take();
        NormaliseMapHexes();
        {
            SCOPED_TRACE("water fix-up, battle month " + std::to_string(b.month));
            ExpectSameMap(water, MapSnapshot::Take());
        }
        // The building pass starts from the settled water map, and its own first result is the new
        // reference. Each pass is compared with itself only; the water pass is not run again after
        // the buildings.
        SyncBuildingHexes();
        const MapSnapshot buildings = MapSnapshot::Take();
        SyncBuildingHexes();
        {
            SCOPED_TRACE("building fix-up, battle month " + std::to_string(b.month));
            ExpectSameMap(buildings, MapSnapshot::Take());
        }
    }
}

} // namespace
