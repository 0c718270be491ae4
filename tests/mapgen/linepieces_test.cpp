// Line pieces: the drawing tables, the pieces the pickers choose for every combination of
// connected neighbours, bridges, junctions and the road re-fit.
#include "mapgen/linepieces.h"
#include "view/terrainedges.h"
#include "mapfixture.h"
#include <cstring>
#include <memory>
#include <string>

namespace {

using LinePieceTest = MapTest;

// The three road layers of the storage, to set back.
struct MapImageOfLayers {
    int16_t road[MAP_HEXES], paved[MAP_HEXES], field[MAP_HEXES];
    // The arrays are members, so sizeof gives the full layer, including the storage outside the
    // current map. Terrain types, flags and heights are not part of the image.
    void Take() {
        std::memcpy(road, gRoad, sizeof road);
        std::memcpy(paved, gPaved, sizeof paved);
        std::memcpy(field, gField, sizeof field);
    }
    void Put() const {
        std::memcpy(gRoad, road, sizeof road);
        std::memcpy(gPaved, paved, sizeof paved);
        std::memcpy(gField, field, sizeof field);
    }
};

// In the middle of a 20 by 20 map, so all six neighbours are interior hexes and the fixed
// connections of the first and last row play no part.
constexpr int kCx = 10, kCy = 10;

// Lays on each neighbour of the centre named in mask a straight piece along that direction's
// axis, so that it connects towards the centre.
void SurroundWithWater(int mask, int16_t (*tileOf)(int)) {
    // Opposite directions share a piece because a straight piece joins both its ends: 133 serves 0
    // and 3, 134 serves 1 and 4, 160 serves 2 and 5. Mask 5, bits 0 and 2, lays 133 and 160.
    const int straight[6] = {133, 134, 160, 133, 134, 160};
    for (int d = 0; d < 6; ++d) {
        if (!(mask & (1 << d))) continue;
        int nx, ny;
        NeighbourHex(d, kCx, kCy, &nx, &ny);
        RiverAt(nx, ny) = tileOf(straight[d]);
    }
}

void SurroundWithRoads(int mask, int kind) {
    // The same three axes in road codes: 936 for 0 and 3, 952 for 1 and 4, 937 for 2 and 5.
    const int straight[6] = {936, 952, 937, 936, 952, 937};
    for (int d = 0; d < 6; ++d) {
        if (!(mask & (1 << d))) continue;
        int nx, ny;
        NeighbourHex(d, kCx, kCy, &nx, &ny);
        // Paved roads and tramlines use the codes 52 higher, so 936 becomes 988. Only paved pieces
        // go to the paved layer; the other kinds share the road layer.
        const int code = straight[d] + (kind == kRoadPaved || kind == kRoadTramline ? 52 : 0);
        (kind == kRoadPaved ? PavedAt(nx, ny) : RoadAt(nx, ny)) = RoadPieceTile(kind, code);
    }
}

// What the pickers must return for one set of connected neighbours. A piece of -1 means that none
// fits. Roads have none for two directions side by side, as in masks 3 and 48, though water does.
struct PickRow {
    int mask;
    // The join is the connected direction when there is exactly one, and 99 for none or several.
    int water, waterJoin;
    // Railways are checked against this column too, as they pick the same codes from another page.
    int secondary, secondaryJoin;
    // Used when the centre is water ground. The join is the lowest connected direction even with
    // several, and the piece follows its axis: mask 24, bits 3 and 4, gives 974 and 3. Masks 20,
    // 34 and 52 take the column bridges 978 or 979 instead.
    int bridge, bridgeJoin;
    // Not a copy of the secondary column: mask 7, for one, gives 970 here and 942 there.
    int paved; // base code
};
// Worked out from the piece tables, outside this code, for each set of connected directions (bit 1 << d).
const PickRow kPickRows[64] = {
    {0, -1, 99, -1, 99, -1, 99, -1},     {1, 133, 0, 936, 0, 974, 0, 936},
    {2, 134, 1, 952, 1, 976, 1, 952},    {3, 158, 99, -1, 99, 974, 0, -1},
    {4, 160, 2, 937, 2, 975, 2, 937},    {5, 137, 99, 942, 99, 974, 0, 942},
    {6, 142, 99, -1, 99, 976, 1, -1},    {7, 137, 99, 942, 99, 974, 0, 970},
    {8, 133, 3, 936, 3, 974, 3, 936},    {9, 133, 99, 936, 99, 974, 0, 936},
    {10, 138, 99, 941, 99, 976, 1, 941}, {11, 161, 99, 949, 99, 974, 0, 949},
    {12, 159, 99, -1, 99, 975, 2, -1},   {13, 164, 99, 966, 99, 974, 0, 966},
    {14, 138, 99, 941, 99, 976, 1, 973}, {15, 161, 99, 949, 99, 974, 0, 949},
    {16, 134, 4, 952, 4, 976, 4, 952},   {17, 139, 99, 943, 99, 974, 0, 943},
    {18, 134, 99, 952, 99, 976, 1, 952}, {19, 134, 99, 963, 99, 974, 0, 963},
    {20, 136, 99, 955, 99, 979, 2, 955}, {21, 139, 99, 950, 99, 974, 0, 950},
    {22, 165, 99, 985, 99, 976, 1, 985}, {23, 134, 99, 970, 99, 974, 0, 970},
    {24, 157, 99, -1, 99, 974, 3, -1},   {25, 163, 99, 946, 99, 974, 0, 946},
    {26, 134, 99, 965, 99, 976, 1, 965}, {27, 134, 99, 953, 99, 974, 0, 953},
    {28, 136, 99, 945, 99, 975, 2, 955}, {29, 139, 99, 961, 99, 974, 0, 961},
    {30, 165, 99, 965, 99, 976, 1, 965}, {31, 134, 99, 949, 99, 974, 0, 949},
    {32, 160, 5, 937, 5, 975, 5, 937},   {33, 143, 99, -1, 99, 974, 0, -1},
    {34, 135, 99, 954, 99, 978, 1, 954}, {35, 135, 99, 944, 99, 974, 0, 954},
    {36, 160, 99, 937, 99, 975, 2, 937}, {37, 160, 99, 948, 99, 974, 0, 948},
    {38, 166, 99, 969, 99, 976, 1, 969}, {39, 135, 99, 948, 99, 974, 0, 948},
    {40, 140, 99, 940, 99, 974, 3, 940}, {41, 162, 99, 968, 99, 974, 0, 968},
    {42, 140, 99, 951, 99, 976, 1, 951}, {43, 135, 99, 960, 99, 974, 0, 960},
    {44, 160, 99, 964, 99, 975, 2, 964}, {45, 160, 99, 938, 99, 974, 0, 938},
    {46, 166, 99, 973, 99, 976, 1, 973}, {47, 135, 99, 949, 99, 974, 0, 949},
    {48, 141, 99, -1, 99, 976, 4, -1},   {49, 139, 99, 943, 99, 974, 0, 943},
    {50, 168, 99, 967, 99, 976, 1, 967}, {51, 135, 99, 963, 99, 974, 0, 963},
    {52, 167, 99, 947, 99, 979, 2, 947}, {53, 160, 99, 971, 99, 974, 0, 971},
    {54, 166, 99, 939, 99, 976, 1, 939}, {55, 135, 99, 970, 99, 974, 0, 970},
    {56, 140, 99, 940, 99, 974, 3, 940}, {57, 162, 99, 946, 99, 974, 0, 946},
    {58, 140, 99, 972, 99, 976, 1, 972}, {59, 135, 99, 953, 99, 974, 0, 953},
    {60, 160, 99, 947, 99, 975, 2, 947}, {61, 160, 99, 961, 99, 974, 0, 961},
    {62, 166, 99, 965, 99, 976, 1, 965}, {63, 135, 99, 949, 99, 974, 0, 949},
};

TEST_F(LinePieceTest, DrawingTablesJoinTheHexBehindAndTheNextStep) {
    for (int d = 0; d < 6; ++d) {
        for (int turn : {kTurnLeft, kTurnStraight, kTurnRight}) {
            // The 6 keeps the sum from going negative on a turn of -1: from direction 0 it gives
            // (0 + 6 - 1) % 6 = 5.
            const int next = (d + 6 + turn) % 6;
            // A line moving in direction d comes from the opposite side, so its piece must join
            // that side and the next step. Straight on in direction 0 this is bits 3 and 0, or 9.
            const int want = (1 << OppositeDirection(d)) | (1 << next);
            EXPECT_EQ(WaterPieceJoins(WaterLinePiece(d, turn)), want) << d << " " << turn;
            EXPECT_EQ(RoadPieceJoins(RoadLinePiece(kRoadSecondary, d, turn)), want) << d << " " << turn;
            EXPECT_EQ(RoadLinePiece(kRoadPaved, d, turn), RoadLinePiece(kRoadSecondary, d, turn) + 52);
            EXPECT_EQ(RoadLinePiece(kRoadRailway, d, turn), RoadLinePiece(kRoadSecondary, d, turn));
        }
        // A bridge cannot bend, so it joins only the two ends of the axis it is laid along.
        const int axis = (1 << d) | (1 << OppositeDirection(d));
        EXPECT_EQ(RoadPieceJoins(RoadBridgePiece(kRoadSecondary, d)), axis);
        // RoadPieceJoins works on base codes, so the 52 of the paved half is taken off first.
        EXPECT_EQ(RoadPieceJoins(RoadBridgePiece(kRoadPaved, d) - 52), axis);
        // Bridges swap the halves: the railway takes the paved codes and the tramline the
        // secondary ones, the reverse of their ordinary pieces.
        EXPECT_EQ(RoadBridgePiece(kRoadRailway, d), RoadBridgePiece(kRoadPaved, d));
        EXPECT_EQ(RoadBridgePiece(kRoadTramline, d), RoadBridgePiece(kRoadSecondary, d));
    }
    // 4 gives 954, while 5 and 7 give 955; paved roads add 52 to these as well.
    EXPECT_EQ(RoadColumnPiece(kRoadSecondary, 4), 954);
    EXPECT_EQ(RoadColumnPiece(kRoadTramline, 5), 955);
    EXPECT_EQ(RoadColumnPiece(kRoadPaved, 4), 1006);
    EXPECT_EQ(RoadColumnPiece(kRoadPaved, 7), 1007);
    // A direction outside 0 to 5 has no piece.
    EXPECT_EQ(WaterLinePiece(6, 0), -1);
    // The tile is the page times 250 plus the code's distance from 936: 1026 - 936 = 90 and 974 -
    // 936 = 38. Railway and tramline share page 57.
    EXPECT_EQ(RoadPieceTile(kRoadRailway, 1026), 57 * 250 + 90);
    EXPECT_EQ(RoadPieceTile(kRoadTramline, 974), 57 * 250 + 38);
}

TEST_F(LinePieceTest, WaterPickerForEveryNeighbourSet) {
    for (const PickRow& r : kPickRows) {
        // A fresh map for each mask, or neighbours laid for the previous one would still connect.
        MakeClearMap(20, 20);
        SurroundWithWater(r.mask, StreamTileId);
        // No picker returns -5, so the check on the join also proves that it was written, even
        // when no piece fits.
        int join = -5;
        const int tile = PickStreamTile(kCx, kCy, &join);
        EXPECT_EQ(tile, r.water < 0 ? -1 : StreamTileId(r.water)) << "mask " << r.mask;
        EXPECT_EQ(join, r.waterJoin) << "mask " << r.mask;
    }
}

TEST_F(LinePieceTest, RoadPickersForEveryNeighbourSet) {
    for (const PickRow& r : kPickRows) {
        int join = -5;
        MakeClearMap(20, 20);
        SurroundWithRoads(r.mask, kRoadSecondary);
        EXPECT_EQ(PickSecondaryTile(kCx, kCy, &join), r.secondary < 0 ? -1 : RailTileId(r.secondary))
            << "mask " << r.mask;
        EXPECT_EQ(join, r.secondaryJoin) << "mask " << r.mask;
        // A height of -2 turns the centre into water ground while its neighbours stay the same, so
        // only the choice between road and bridge changes.
        BlockAt(kCx, kCy).height = -2;
        EXPECT_EQ(PickSecondaryTile(kCx, kCy, &join), r.bridge < 0 ? -1 : RailTileId(r.bridge))
            << "mask " << r.mask;
        EXPECT_EQ(join, r.bridgeJoin) << "mask " << r.mask;
        // Back to level ground, so that the terrain type alone has to call for the bridge in the
        // next step.
        BlockAt(kCx, kCy).height = 0;
        TerIdAt(kCx, kCy) = 11; // a stream hex is water ground too
        EXPECT_EQ(PickSecondaryTile(kCx, kCy, &join), r.bridge < 0 ? -1 : RailTileId(r.bridge))
            << "mask " << r.mask;

        // Removes the secondary roads and the water ground of the steps above before the paved
        // roads are laid.
        MakeClearMap(20, 20);
        SurroundWithRoads(r.mask, kRoadPaved);
        // The table holds base codes, so for mask 1 the expected code is 936 + 52 = 988.
        EXPECT_EQ(PickPavedTile(kCx, kCy, &join), r.paved < 0 ? -1 : RailTileId(r.paved + 52))
            << "mask " << r.mask;

        MakeClearMap(20, 20);
        SurroundWithRoads(r.mask, kRoadRailway);
        // 8250 is 33 * 250, so the railway tile is the secondary one 33 pages further on.
        EXPECT_EQ(PickRailTile(kCx, kCy, &join), r.secondary < 0 ? -1 : RailTileId(r.secondary) + 8250)
            << "mask " << r.mask;
    }
}

TEST_F(LinePieceTest, PickerEdgeCases) {
    int join;
    // Only the north-east neighbour connects.
    SurroundWithWater(1 << 5, StreamTileId);
    EXPECT_EQ(PickStreamTile(kCx, kCy, &join), StreamTileId(160));
    EXPECT_EQ(join, 5);
    // A piece that does not point at the hex does not connect.
    MakeClearMap(20, 20);
    int nx, ny;
    NeighbourHex(0, kCx, kCy, &nx, &ny);
    // 160 runs along directions 2 and 5, while a neighbour in direction 0 would need a piece on
    // the axis of 0 and 3.
    RiverAt(nx, ny) = StreamTileId(160);
    EXPECT_EQ(PickStreamTile(kCx, kCy, &join), -1);
    EXPECT_EQ(join, 99);
    // Hedgerow pieces are not stream pieces.
    RiverAt(nx, ny) = HedgeTileId(133);
    // The code 133 now lies on the right axis, so it is the tile's layer kind that keeps the
    // stream picker from connecting.
    EXPECT_EQ(PickStreamTile(kCx, kCy, &join), -1);
    EXPECT_EQ(PickHedgeTile(kCx, kCy, &join), HedgeTileId(133));
    EXPECT_EQ(join, 0);
    // Row 0 and the last row take fixed connections.
    MakeClearMap(20, 20);
    EXPECT_EQ(PickPavedTile(5, 0, &join), -1);
    // As water ground the hex gets a bridge without a single road nearby: 1028 is 976 + 52, on the
    // axis of 1 and 4. The join is 1 in the first row and 4 in the last.
    BlockAt(5, 0).height = -2;
    EXPECT_EQ(PickPavedTile(5, 0, &join), RailTileId(1028));
    EXPECT_EQ(join, 1);
    BlockAt(5, 19).height = -2;
    EXPECT_EQ(PickSecondaryTile(5, 19, &join), RailTileId(976));
    EXPECT_EQ(join, 4);
    // Tramline bridges are taken from the railway half of page 57.
    MakeClearMap(20, 20);
    SurroundWithRoads((1 << 0) | (1 << 3), kRoadTramline);
    EXPECT_EQ(PickTramTile(kCx, kCy, &join), RailTileId(936 + 52) + 8250);
    // Type 40 is water ground, so the straight piece 988 gives way to 974, a code from the lower
    // half.
    TerIdAt(kCx, kCy) = 40;
    EXPECT_EQ(PickTramTile(kCx, kCy, &join), RailTileId(974) + 8250);
}

TEST_F(LinePieceTest, ColumnBridgesAndRoadPiecesOfOtherLayers) {
    int join;
    // SE and NE connections on water give the column bridge; the connection may come from any of
    // the three layers.
    int nx, ny;
    NeighbourHex(1, kCx, kCy, &nx, &ny);
    // A field piece in direction 1 and a paved one in direction 5 make mask 34, so the results are
    // those of its table row: 954 on land and 978 on water, with join 1.
    FieldAt(nx, ny) = RailTileId(952);
    NeighbourHex(5, kCx, kCy, &nx, &ny);
    PavedAt(nx, ny) = RailTileId(937);
    EXPECT_EQ(PickSecondaryTile(kCx, kCy, &join), RailTileId(954));
    BlockAt(kCx, kCy).height = -3;
    EXPECT_EQ(PickSecondaryTile(kCx, kCy, &join), RailTileId(978));
    EXPECT_EQ(join, 1);
}

TEST_F(LinePieceTest, PickersAtTheEdgeOfTheStorageReadNothingOutside) {
    // The map fills the whole storage here, so hexes on its rim have neighbours outside the
    // arrays.
    MakeClearMap(160, 200);
    int join;
    EXPECT_EQ(PickSecondaryTile(0, 100, &join), -1);
    EXPECT_EQ(PickPavedTile(159, 101, &join), -1);
    EXPECT_EQ(PickSecondaryTile(0, 199, &join), -1);
    EXPECT_EQ(PickStreamTile(159, 0, &join), -1);
    EXPECT_EQ(PickHedgeTile(0, 0, &join), -1);
    // Hexes outside the storage hold nothing and are never written.
    EXPECT_EQ(PickStreamTile(-1, 5, &join), -1);
    EXPECT_EQ(PickTrenchTile(160, 5, &join), -1);
    EXPECT_EQ(PickRailTile(5, 200, &join), -1);
    // Nothing to compare: the call only has to return without touching a layer.
    MergeRoadPieces(-1, -1);
}

// These two pickers also change the hex they are asked about: even when they return -1, they clear
// its building flags, and the trench picker is seen to clear its obstacle and road as well.
// Callers cannot use them as a plain query.
TEST_F(LinePieceTest, HedgeAndTrenchPickersOnAHexWithoutConnection) {
    int join;
    BlockAt(kCx, kCy).flags = HEX_BUILDING | HEX_WOOD_BUILDING;
    BlockAt(kCx, kCy).obstacle = 20;
    RoadAt(kCx, kCy) = 500;
    EXPECT_EQ(PickTrenchTile(kCx, kCy, &join), -1);
    EXPECT_EQ(+BlockAt(kCx, kCy).flags, 0u);
    EXPECT_EQ(+BlockAt(kCx, kCy).obstacle, 0);
    EXPECT_EQ(RoadAt(kCx, kCy), -1);
    BlockAt(kCx, kCy).flags = HEX_WOOD_BUILDING;
    BlockAt(kCx, kCy).height = -1;
    EXPECT_EQ(PickHedgeTile(kCx, kCy, &join), -1);
    EXPECT_EQ(+BlockAt(kCx, kCy).flags, 0u);
}

TEST_F(LinePieceTest, JunctionsMergeTwoPieces) {
    // 989 and 988 are 937 and 936 in the paved half, and their junction 990 is 938 + 52. It goes
    // into the paved layer and the road layer is emptied.
    PavedAt(5, 5) = RailTileId(989);
    RoadAt(5, 5) = RailTileId(988);
    MergeRoadPieces(5, 5);
    EXPECT_EQ(PavedAt(5, 5), RailTileId(990));
    EXPECT_EQ(RoadAt(5, 5), -1);

    PavedAt(6, 5) = RailTileId(989);
    RoadAt(6, 5) = RailTileId(988);
    // The flag says the hex holds a real secondary road, so its piece may not be merged away.
    BlockAt(6, 5).flags = HEX_SECONDARY_ROAD;
    MergeRoadPieces(6, 5);
    EXPECT_EQ(PavedAt(6, 5), RailTileId(989));
    EXPECT_EQ(RoadAt(6, 5), RailTileId(988));

    // Field and road pieces merge into the road layer: 944 and 936 become 983, and the field layer
    // is emptied.
    FieldAt(7, 5) = RailTileId(944);
    RoadAt(7, 5) = RailTileId(936);
    MergeRoadPieces(7, 5);
    EXPECT_EQ(RoadAt(7, 5), RailTileId(983));
    EXPECT_EQ(FieldAt(7, 5), -1);

    FieldAt(8, 5) = RailTileId(944);
    RoadAt(8, 5) = RailTileId(936);
    // A paved road flag stops the merge of field and road.
    BlockAt(8, 5).flags = HEX_PAVED_ROAD;
    MergeRoadPieces(8, 5);
    EXPECT_EQ(RoadAt(8, 5), RailTileId(936));

    // Equal pieces have no junction, so the road piece stays as it is.
    RoadAt(9, 5) = RailTileId(936);
    PavedAt(9, 5) = RailTileId(936);
    MergeRoadPieces(9, 5);
    EXPECT_EQ(RoadAt(9, 5), RailTileId(936));
}

TEST_F(LinePieceTest, JunctionJoinsEveryDirectionOfItsPair) {
    // Each junction joins what its two pieces join (paved codes are base + 52).
    const int pairs[][3] = {
        {936, 937, 938}, {944, 945, 939}, {936, 944, 983}, {945, 952, 985}, {937, 942, 948}};
    // 936 joins directions 0 and 3, or 9, and 937 joins 2 and 5, or 36. Their junction 938 must
    // give 9 | 36 = 45, which is also the mask it is picked for.
    for (const auto& p : pairs)
        EXPECT_EQ(RoadPieceJoins(p[2]), RoadPieceJoins(p[0]) | RoadPieceJoins(p[1])) << p[2];
}

TEST_F(LinePieceTest, RefitRepicksRoadsIncludingBorderNeighbours) {
    MakeClearMap(20, 20);
    // A secondary road along row 6 from the border at x 0 to x 4, drawn with wrong pieces.
    for (int x = 0; x <= 4; ++x) {
        BlockAt(x, 6).flags |= HEX_SECONDARY_ROAD;
        // The 936 at x 0 starts the repair. 937 does not run along the row, so at first (1, 6)
        // connects only to the border hex; once it is 936, (2, 6) can connect to it, and so on to
        // x 4.
        RoadAt(x, 6) = RailTileId(x == 0 ? 936 : 937);
    }
    RefitLineTiles();
    EXPECT_EQ(RoadAt(1, 6), RailTileId(936));
    EXPECT_EQ(RoadAt(2, 6), RailTileId(936));
    EXPECT_EQ(RoadAt(4, 6), RailTileId(936)); // one connection: runs straight on
    EXPECT_EQ(RoadAt(0, 6), RailTileId(936)); // the border hex is re-picked as a neighbour
    // A railway on a secondary road hex is left to the road.
    BlockAt(8, 8).flags = HEX_RAILWAY | HEX_SECONDARY_ROAD;
    // 77 stands for any old tile, so that an overwrite would be noticed.
    RoadAt(8, 8) = 77;
    BlockAt(8, 12).flags = HEX_RAILWAY;
    RoadAt(8, 12) = 77;
    RefitLineTiles();
    EXPECT_EQ(RoadAt(8, 8), 77); // no piece fits: the old tile stays
    EXPECT_EQ(RoadAt(8, 12), 77);
}

// The re-fit as the pass is defined: every road hex of the interior and each of its road
// neighbours re-picked in scan order, each time, without skipping.
void RefitByTheRule() {
    // One road kind of the pass: a hex qualifies if it has the needed flag and not the refused
    // one. The layer function returns a reference, so the same call reads and writes.
    struct Kind {
        uint32_t need, refuse;
        int16_t (*pick)(int, int, int*);
        int16_t& (*layer)(int, int);
    };
    // The order counts, since each pick reads pieces that earlier picks may have written.
    // Secondary roads and railways share a layer; the refused flag keeps the railway from
    // overwriting a hex that has both.
    const Kind kinds[3] = {{HEX_PAVED_ROAD, 0, PickPavedTile, PavedAt},
                           {HEX_SECONDARY_ROAD, 0, PickSecondaryTile, RoadAt},
                           {HEX_RAILWAY, HEX_SECONDARY_ROAD, PickRailTile, RoadAt}};
    auto qualifies = [](const Kind& k, int x, int y) {
        // The storage check comes first, so the flags are never read outside the arrays.
        return IsStoreHex(x, y) && (BlockAt(x, y).flags & k.need) && !(BlockAt(x, y).flags & k.refuse);
    };
    // The scan starts inside the border; border hexes are reached only as neighbours.
    for (int x = 1; x <= gMaxX - 2; ++x) {
        for (int y = 1; y <= gMaxY - 2; ++y) {
            for (const Kind& k : kinds) {
                if (!qualifies(k, x, y)) continue;
                // -1 stands for the hex itself, which is picked before its neighbours so that they
                // see its new piece.
                for (int d = -1; d < 6; ++d) {
                    int nx = x, ny = y;
                    if (d >= 0) NeighbourHex(d, x, y, &nx, &ny);
                    if (!qualifies(k, nx, ny)) continue;
                    int joinDir;
                    const int16_t tile = k.pick(nx, ny, &joinDir);
                    // Written at once, not gathered for the end, because later picks depend on it.
                    // When nothing fits, the old piece stays.
                    if (tile != -1) k.layer(nx, ny) = tile;
                }
            }
        }
    }
}

// Random road, paved and rail hexes with random pieces of every kind, some on water ground.
void ScatterRoads(int count) {
    for (int n = 0; n < count; ++n) {
        // Covers the border too, and may hit a hex twice: the flags are then replaced, but a piece
        // in another layer stays beside the new one.
        const int x = RandomBelow(static_cast<int16_t>(gMaxX)), y = RandomBelow(static_cast<int16_t>(gMaxY));
        const uint32_t flags[4] = {HEX_PAVED_ROAD, HEX_SECONDARY_ROAD, HEX_RAILWAY,
                                   HEX_RAILWAY | HEX_SECONDARY_ROAD};
        // The last entry is the mixed case in which the railway has to give way to the road.
        BlockAt(x, y).flags = flags[RandomBelow(4)];
        const int kind = RandomBelow(4);
        // 104 is 2 * 52, so both halves of the codes occur, from 936 to 1039. The layer is drawn
        // separately, a third each, and need not match the flags or the kind.
        const int16_t tile = RoadPieceTile(kind, 936 + RandomBelow(104));
        (RandomBelow(3) == 0 ? PavedAt(x, y) : (RandomBelow(2) == 0 ? RoadAt(x, y) : FieldAt(x, y))) = tile;
        // About one hex in eight becomes water ground, so that bridges are picked too.
        if (RandomBelow(8) == 0) BlockAt(x, y).height = -2;
    }
}

TEST_F(LinePieceTest, RefitGivesThePiecesOfThePlainPassRunAfterRun) {
    // Runs on one map with changes between them (the pass keeps what it saw), on a new map size,
    // and on a map whose roads cover everything.
    struct Run {
        int cols, rows, scatter;
    };
    // The first four runs build on one map, down to one with no new roads at all; the fifth
    // changes the size and the sixth builds on it.
    const Run runs[] = {{60, 50, 1500}, {60, 50, 200},  {60, 50, 40},
                        {60, 50, 0},    {41, 70, 2500}, {41, 70, 300}};
    auto map = std::make_unique<MapImageOfLayers>();
    for (const Run& r : runs) {
        SCOPED_TRACE(std::to_string(r.cols) + " x " + std::to_string(r.rows) + ", " +
                     std::to_string(r.scatter));
        // Only a new size clears the map. Otherwise each run starts from the result of the one
        // before.
        if (r.cols != gMaxX || r.rows != gMaxY) MakeClearMap(r.cols, r.rows);
        ScatterRoads(r.scatter);
        // Both passes must start from the same pieces: keep the start, run the plain pass, keep
        // its result, put the start back, then run RefitLineTiles. The flags and heights are not
        // set back, as the plain pass itself writes only pieces.
        map->Take();
        RefitByTheRule();
        MapImageOfLayers expected;
        expected.Take();
        map->Put();
        RefitLineTiles();
        // Compares the full storage, so a write outside the current map would show as well.
        EXPECT_EQ(std::memcmp(expected.road, gRoad, sizeof gRoad), 0);
        EXPECT_EQ(std::memcmp(expected.paved, gPaved, sizeof gPaved), 0);
        // No road kind writes the field layer, yet the pickers read it, so it must come out the
        // same.
        EXPECT_EQ(std::memcmp(expected.field, gField, sizeof gField), 0);
    }
}

} // namespace
