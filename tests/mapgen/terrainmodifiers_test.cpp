// Road verges, field edges, raised roads, the road and field hedgerow networks: what the road
// code, the road-verge switch and the terrain modifier turn on, the cover of each field-edge
// style, the hexes verges and hedges keep off, and the remaking of existing hedgerows.
#include "mapgen/terrainmodifiers.h"
#include "mapgen/hedgerownetworks.h"
#include "mapgen/locationsettings.h"
#include "view/terrainedges.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::CountMapHexes;
using water_test::FlagsAt;
using water_test::HeightAt;
using water_test::LayWater;

// These tests lay a small map, call one planting or raising routine, and count flags, heights and
// ground types over the map afterwards. The routines draw random numbers, so the checks set bounds
// or forbid certain hexes instead of naming exact places.
class ModifierTest : public MapTest {
  protected:
    // A secondary road along row 20 and a paved road down column 30 of a 60 x 40 map.
    static void LayRoads() {
        // The roads stop one hex short of each edge, at x 1 to 58 and y 1 to 38, so the border
        // stays bare and the verge test can demand that it does not change.
        MakeClearMap(60, 40);
        for (int x = 1; x < 59; ++x) {
            BlockAt(x, 20).flags = HEX_SECONDARY_ROAD;
            RoadAt(x, 20) = RailTileId(936);
        }
        for (int y = 1; y < 39; ++y) {
            // The flag is added, not assigned, so the crossing at 30,20 is both a secondary and a
            // paved road. This loop has to follow the first one, whose plain assignment would wipe
            // the paved flag there.
            BlockAt(30, y).flags |= HEX_PAVED_ROAD;
            PavedAt(30, y) = RailTileId(1006 + y % 2);
        }
    }
    // With several bits in the mask a hex counts once if it has at least one of them, so rough and
    // trees together ask for either kind of verge.
    static int Count(uint32_t bit) {
        return CountMapHexes([bit](int x, int y) { return (FlagsAt(x, y) & bit) != 0; });
    }
};

TEST_F(ModifierTest, TheRoadCodeAndTheVergeSwitchChooseTheVerges) {
    struct Case {
        int roadCode, roadside;
        bool verges, hedges;
    };
    // Verges come from switch 1 with code 0, or from code 3 or 255 with the switch at 0. Switch
    // 255 silences what the code would bring: code 1 loses its hedges and code 3 its verges.
    const Case cases[] = {
        {0, 0, false, false}, {0, -1, false, false},  {0, 1, true, false},    {3, 0, true, false},
        {1, 0, false, true},  {1, 255, false, false}, {3, 255, false, false}, {255, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("road code " + std::to_string(c.roadCode) + ", verges " + std::to_string(c.roadside));
        LayRoads();
        gRoadCode = static_cast<int16_t>(c.roadCode);
        gRoadsideCode = static_cast<int16_t>(c.roadside);
        gTerrainMod = 0;
        // Taken after the roads are laid, so that only what the modifier does counts as a change.
        const auto image = water_test::TakeImage();
        ApplyTerrainModifier();
        EXPECT_EQ(Count(HEX_ROUGH | HEX_TREES) > 0, c.verges);
        EXPECT_EQ(Count(HEX_HEDGEROW) > 0, c.hedges);
        if (!c.verges && !c.hedges) {
            EXPECT_EQ(image->CountChanged(), 0);
        }
    }
}

TEST_F(ModifierTest, VergesKeepOffWaterLinesAndTheBorder) {
    for (int roadCode : {0, 2, 3}) {
        SCOPED_TRACE(roadCode);
        LayRoads();
        // Four hexes touching the road on row 20, each barred for a different reason: water, a
        // stream flag, a swamp flag, and at 16,19 a river tile with no flag at all.
        LayWater(10, 21);
        BlockAt(12, 19).flags = HEX_STREAM;
        BlockAt(14, 21).flags = HEX_SWAMP;
        RiverAt(16, 19) = 100;
        const auto image = water_test::TakeImage();
        gRoadCode = static_cast<int16_t>(roadCode);
        gRoadsideCode = 1;
        PlantRoadVerges();
        for (const auto& at : {std::pair{10, 21}, {12, 19}, {14, 21}, {16, 19}})
            EXPECT_TRUE(image->SameHex(at.first, at.second)) << at.first << "," << at.second;
        EXPECT_EQ(image->CountChanged([](int x, int y) { return x == 0 || y == 0 || x == 59 || y == 39; }),
                  0);
        EXPECT_EQ(image->CountChanged([](int x, int y) { return y == 20 || x == 30; }), 0) << "the roads";
        // Code 2 lays trees only; the others rough nearly everywhere along the road.
        const int rough = Count(HEX_ROUGH);
        // Rows 19 and 21 offer 2 x 58 = 116 hexes inside the border, so a verge one hex deep
        // passes 150 only if the paved column is dressed too.
        if (roadCode == 2)
            EXPECT_EQ(rough, 0);
        else
            EXPECT_GT(rough, 150);
    }
}

TEST_F(ModifierTest, FieldEdgeStyles) {
    // A block of field hexes; its neighbours are dressed by the style.
    struct Case {
        int style;
        bool rises, rough, trees;
    };
    for (const Case& c : {Case{1, true, true, true}, Case{2, true, true, true}, Case{3, false, true, true},
                          Case{4, true, false, false}}) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        MakeClearMap(60, 60);
        // Seven strips one hex wide, at x 10, 16 and so on to 46, with five clear columns between
        // them, so there are edges to dress on both sides of each.
        for (int x = 10; x < 50; x += 6)
            for (int y = 10; y < 50; ++y)
                TerIdAt(x, y) = 9;
        PlantFieldEdges(c.style);
        // Clear ground has type 1 and height 0, so a raised edge shows by its new height and new
        // type together.
        const int rises =
            CountMapHexes([](int x, int y) { return HeightAt(x, y) == 10 && TerIdAt(x, y) == 2; });
        EXPECT_EQ(rises > 0, c.rises);
        EXPECT_EQ(Count(HEX_ROUGH) > 0, c.rough);
        EXPECT_EQ(Count(HEX_TREES) > 0, c.trees);
        EXPECT_EQ(CountMapHexes([](int x, int y) { return TerIdAt(x, y) == 9 && HeightAt(x, y) != 0; }), 0)
            << "the fields themselves stay";
    }
}

TEST_F(ModifierTest, RaisedRoadsOnLowGroundOnly) {
    for (int pavedOnly : {0, 1}) {
        SCOPED_TRACE(pavedOnly);
        LayRoads();
        // Heights on both sides of the limit: 12 and -1 must stay, while 9 comes down to 5.
        // Raising therefore sets the height to 5 and does not add to it. The hex at 30,5 is paved,
        // so it changes in both passes.
        BlockAt(10, 20).height = 12;
        BlockAt(12, 20).height = -1;
        BlockAt(30, 5).height = 9;
        RaiseRoadHexes(pavedOnly);
        EXPECT_EQ(HeightAt(10, 20), 12);
        EXPECT_EQ(HeightAt(12, 20), -1);
        EXPECT_EQ(HeightAt(30, 5), 5);
        EXPECT_EQ(TerIdAt(30, 5), 2) << "level-1 ground";
        EXPECT_EQ(HeightAt(20, 20), pavedOnly ? 0 : 5);
        EXPECT_EQ(FlagsAt(20, 20), HEX_SECONDARY_ROAD) << "flags stay";
        EXPECT_EQ(HeightAt(20, 10), 0) << "no road";
    }
}

TEST_F(ModifierTest, RoadHedgerowsFollowTheRoadsAndKeepOffTowns) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SeedRandom(seed);
        LayRoads();
        // A settlement square over the west end of the road and water by the east end.
        for (int x = 1; x < 12; ++x)
            for (int y = 15; y < 26; ++y)
                gTownArea[HexIndex(x, y)] = 1;
        // Row 21 lies between the road on row 20 and this water on row 22, so a hedge planted
        // along the road there would touch the water. The last check below covers that strip.
        for (int x = 45; x < 55; ++x)
            LayWater(x, 22);
        PlantRoadHedgerows(1, 1);
        EXPECT_GT(Count(HEX_HEDGEROW), 40);
        EXPECT_EQ(CountMapHexes([](int x, int y) {
                      return HasFlag(x, y, HEX_HEDGEROW) &&
                             (gTownArea[HexIndex(x, y)] != 0 || HeightAt(x, y) < 0);
                  }),
                  0);
        EXPECT_EQ(CountMapHexes([](int x, int y) {
                      return HasFlag(x, y, HEX_HEDGEROW) &&
                             (BlockAt(x, y).density != 20 || BlockAt(x, y).obstacle < 4);
                  }),
                  0)
            << "every hedgerow hex has its bank";
        // No hedge next to the water or in the hexes beside the square.
        EXPECT_EQ(CountMapHexes([](int x, int y) {
                      return HasFlag(x, y, HEX_HEDGEROW) && x >= 44 && x <= 54 && y >= 21 && y <= 23;
                  }),
                  0);
    }
}

TEST_F(ModifierTest, WithoutSeedsNoNewHedgesButOldOnesAreRemade) {
    MakeClearMap(40, 40);
    // An old hedgerow with trees, a field tile and a road tile, but no field or road flag anywhere
    // on the map. Remaking must strip all three extras and keep the height.
    BlockAt(20, 20).flags = HEX_HEDGEROW | HEX_TREES;
    BlockAt(20, 20).height = 7;
    FieldAt(20, 20) = 2260;
    RoadAt(20, 20) = 5;
    PlantFieldHedgerows();
    PlantRoadHedgerows(1, 1);
    EXPECT_EQ(Count(HEX_HEDGEROW), 1);
    EXPECT_EQ(FlagsAt(20, 20), HEX_HEDGEROW);
    EXPECT_EQ(FieldAt(20, 20), -1);
    EXPECT_EQ(RoadAt(20, 20), -1);
    EXPECT_EQ(BlockAt(20, 20).density, 20);
    // The bounds 11 and 12 are 4 and 5 above the height 7 set here, in line with the minimum of 4
    // asked in the road hedgerow test.
    EXPECT_GE(BlockAt(20, 20).obstacle, 11);
    EXPECT_LE(BlockAt(20, 20).obstacle, 12);
    EXPECT_EQ(HeightAt(20, 20), 7);
}

TEST_F(ModifierTest, FieldHedgerowsRunRoundTheFields) {
    MakeClearMap(60, 60);
    for (int x = 20; x < 40; ++x)
        for (int y = 20; y < 40; ++y)
            BlockAt(x, y).flags = HEX_FIELD;
    PlantFieldHedgerows();
    EXPECT_GT(Count(HEX_HEDGEROW), 40);
    // The field spans 20 to 39 both ways. Hedges may stand on its two outermost rings, and the 16
    // x 16 hexes from 22 to 37 must have none.
    EXPECT_EQ(CountMapHexes([](int x, int y) {
                  return HasFlag(x, y, HEX_HEDGEROW) && x > 21 && x < 38 && y > 21 && y < 38;
              }),
              0)
        << "none inside the field";
}

} // namespace
