// Clearing the map, its border ring, and the check of loaded maps.
#include "mapgen/hexmap.h"
#include "data/locations.h"
#include "mapfixture.h"
#include <cstring>

namespace {

using HexMapTest = MapTest;

// Fills the whole storage, also beyond the map size a test picks later, with values that differ
// from the cleared ones, so a layer that clearing skips shows up. The tree kind of 8 is the one
// field expected to come through.
void ScribbleOverMap() {
    for (int i = 0; i < MAP_HEXES; ++i) {
        gTerrain[i] = 1234;
        gTerId[i] = 5;
        gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = 77;
        gTownArea[i] = gMine[i] = gWire[i] = gMineDetect[i] = gDragon[i] = 1;
        gBlock[i] = BlockRec{-3, 9, 9, 1, 0xFFFFFFFFu, 8, 50, 7};
    }
}

// The last argument of MakeClearMap becomes the terrain type of every storage hex, not just of the
// 30 by 25 map.
TEST_F(HexMapTest, ClearMapLeavesEveryHexOfTheStorageBare) {
    ScribbleOverMap();
    gOrchardChoice = gTreeChoice = gCropChoice = gGroundChoice = 4;
    std::strcpy(gMapText[3], "Hill 112");
    MakeClearMap(30, 25, 18);
    EXPECT_EQ(gOrchardChoice, 1);
    EXPECT_EQ(gTreeChoice, 1);
    EXPECT_EQ(gCropChoice, 1);
    EXPECT_EQ(gGroundChoice, 1);
    for (int x = 0; x < MAP_STORE_X; ++x) {
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            const int i = HexIndex(x, y);
            ASSERT_EQ(gTerId[i], 18) << x << "," << y;
            // True also for storage hexes such as (0, 100), beyond the 25 rows. Those carry no
            // border picture, so the check below excludes a hex only when it is both on a border
            // line and inside the map.
            const bool border = x == 0 || y == 0 || x == gMaxX - 1 || y == gMaxY - 1;
            const bool inMap = x < gMaxX && y < gMaxY;
            if (!(border && inMap)) {
                ASSERT_EQ(PageOf(gTerrain[i]), 10);
                ASSERT_GE(FrameOf(gTerrain[i]), 31);
                ASSERT_LE(FrameOf(gTerrain[i]), 50);
                ASSERT_EQ(gRoad[i], -1);
                ASSERT_EQ(gPaved[i], -1);
                ASSERT_EQ(gRiver[i], -1);
                ASSERT_EQ(gField[i], -1);
            }
            ASSERT_EQ(gSmoke[i], -1);
            // The OR is 0 only if each of the layers is 0, so one comparison covers them all.
            ASSERT_EQ(gTownArea[i] | gMine[i] | gWire[i] | gMineDetect[i] | gDragon[i], 0);
            const BlockRec& b = gBlock[i];
            ASSERT_EQ(+b.height | b.obstacle | b.density | b.mark | b.smoke | b.text, 0);
            ASSERT_EQ(+b.flags, 0u);
            ASSERT_EQ(+b.treeKind, 8); // means nothing without trees, so it is left alone
        }
    }
    // Clearing leaves the map texts alone.
    EXPECT_STREQ(gMapText[3], "Hill 112");
    EXPECT_EQ(gMaxX, 30);
    EXPECT_EQ(gMaxY, 25);
}

// The slots lie on both sides of the limit: 999 is still a unit and stays, 1000 is the first map
// object and is taken off the map with -1 in both coordinates.
TEST_F(HexMapTest, ClearMapRemovesMapObjectsButKeepsUnits) {
    PlaceLoc(0, 5, 6);
    PlaceLoc(999, 7, 8);
    PlaceLoc(1000, 5, 6);  // wreck
    PlaceLoc(2003, 9, 9);  // objective flag
    PlaceLoc(5300, 4, 4);  // minefield
    PlaceLoc(31999, 3, 3); // crater
    ClearMap();
    EXPECT_EQ(+gLoc[0].x, 5);
    EXPECT_EQ(+gLoc[0].y, 6);
    EXPECT_EQ(+gLoc[999].x, 7);
    for (int slot : {1000, 2003, 5300, 31999}) {
        EXPECT_EQ(+gLoc[slot].x, -1) << slot;
        EXPECT_EQ(+gLoc[slot].y, -1) << slot;
    }
}

TEST_F(HexMapTest, BorderRingOfASmallMap) {
    MakeClearMap(20, 20);
    int border = 0, interior = 0;
    for (int x = 0; x < gMaxX; ++x) {
        for (int y = 0; y < gMaxY; ++y) {
            // Page 28 marks a border picture; the picture and IsOffMapHex must agree on each hex,
            // in both directions.
            const bool isBorder = PageOf(TerrainAt(x, y)) == 28;
            EXPECT_EQ(isBorder, IsOffMapHex(x, y) == 1) << x << "," << y;
            if (isBorder) {
                EXPECT_GE(FrameOf(TerrainAt(x, y)), 31);
                EXPECT_LE(FrameOf(TerrainAt(x, y)), 35);
            }
            (isBorder ? border : interior)++;
        }
    }
    // 20 * 20 = 400 hexes less the 18 * 18 = 324 inside the one-hex ring leaves 76.
    EXPECT_EQ(border, 76);
    EXPECT_EQ(interior, 18 * 18);
}

TEST_F(HexMapTest, BorderTakesTheTypeOfItsInnerNeighbourAndCarriesNoEdges) {
    MakeClearMap(20, 20);
    // Two corners and two sides: (0, 0) looks at (1, 1), (19, 19) at (18, 18), (0, 7) at (1, 7)
    // and (7, 0) at (7, 1).
    TerIdAt(1, 1) = 5;
    TerIdAt(18, 18) = 12;
    TerIdAt(1, 7) = 22;
    TerIdAt(7, 1) = 36;
    // A hill next to the border would cast edges over it.
    for (int y = 1; y < 19; ++y)
        TerIdAt(1, y) = TerIdAt(1, y) == 1 ? 2 : TerIdAt(1, y);
    // The border was painted for plain ground, so it has to be painted again after the types
    // changed. Column 1 now holds type 2 except at (1, 1) and (1, 7), which kept 5 and 22.
    PaintMapBorder();
    EXPECT_EQ(TerIdAt(0, 0), 5);
    EXPECT_EQ(TerIdAt(19, 19), 12);
    EXPECT_EQ(TerIdAt(0, 7), 22);
    EXPECT_EQ(TerIdAt(7, 0), 36);
    EXPECT_EQ(TerIdAt(19, 5), TerIdAt(18, 5));
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            if (!IsOffMapHex(x, y)) continue;
            EXPECT_EQ(+EdgeAt(x, y).count, 0) << x << "," << y;
            EXPECT_EQ(RoadAt(x, y), -1);
            EXPECT_EQ(PavedAt(x, y), -1);
            EXPECT_EQ(RiverAt(x, y), -1);
            EXPECT_EQ(FieldAt(x, y), -1);
        }
    }
    EXPECT_GT(+EdgeAt(2, 5).count, 0); // the inner ground does get edges from the hill column
}

TEST_F(HexMapTest, NeighbourReadsOutsideTheStorageHoldNothing) {
    // A stored value other than -1 shows that the last read really reaches the layer, while the
    // reads before it get -1 from the range check.
    RiverAt(0, 0) = 5;
    EXPECT_EQ(RiverAtOr(-1, 0), -1);
    EXPECT_EQ(RoadAtOr(160, 5), -1);
    EXPECT_EQ(PavedAtOr(5, 200), -1);
    EXPECT_EQ(FieldAtOr(5, -1), -1);
    EXPECT_EQ(RiverAtOr(0, 0), 5);
}

} // namespace
