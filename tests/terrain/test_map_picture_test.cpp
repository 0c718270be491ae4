// A small battlefield painted with the map core (a village, woods, a hill, fields, a stream with
// a bridge, roads and a hedgerow, a lake), in summer, winter and the desert, and drawn from the generated
// pages layer by layer in the map view's order at every zoom level. Every tile the map holds must be
// drawable, the ground must leave no pixel of the map uncovered. With ZK_TERRAIN_PICTURES set in the
// environment the pictures are written beside the tests (terrain_z0.png .. terrain_z5.png) to
// be looked at; writing them is left out of ordinary runs because it takes seconds.
#include "terrain_fixture.h"
#include "mapgen/hexmap.h"
#include "mapgen/linepieces.h"
#include "mapgen/mapaccess.h"
#include "mapgen/mapsettings.h"
#include "mapgen/terrainedges.h"
#include "mapgen/terraintypes.h"
#include "platform/ilbm.h"
#include "platform/image.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <utility>

using namespace terrain_test;

namespace {

constexpr int kCols = 22, kRows = 18;
using Hex = std::pair<int, int>;

int DirectionTo(Hex from, Hex to) {
    for (int d = 0; d < 6; d++) {
        int x, y;
        NeighbourHex(d, from.first, from.second, &x, &y);
        if (x == to.first && y == to.second) return d;
    }
    return -1;
}

// Joins of each hex of a path: towards the hexes before and after it, straight on at the ends.
std::vector<int> PathJoins(const std::vector<Hex>& path) {
    std::vector<int> joins;
    for (size_t i = 0; i < path.size(); i++) {
        int mask = 0;
        if (i > 0) mask |= 1 << DirectionTo(path[i], path[i - 1]);
        if (i + 1 < path.size()) mask |= 1 << DirectionTo(path[i], path[i + 1]);
        if (i == 0 || i + 1 == path.size()) {
            const int d = i == 0 ? DirectionTo(path[0], path[1]) : DirectionTo(path[i], path[i - 1]);
            mask = (1 << d) | (1 << OppositeDirection(d));
        }
        joins.push_back(mask);
    }
    return joins;
}

int WaterCode(int joins) {
    for (int code = 133; code <= 168; code++)
        if (WaterPieceJoins(code) == joins) return code;
    return 133;
}

// A road piece of the path: a road straight down a column takes the column pieces, others
// the ordinary pieces; bridges where the path crosses water.
int RoadCode(int joins, bool bridge) {
    const int bridges[5] = {974, 975, 976, 978, 979};
    for (int code : {954, 955})
        if (!bridge && RoadPieceJoins(code) == joins) return code;
    for (int code = 936; code <= 985; code++) {
        bool isBridge = false;
        for (int b : bridges)
            isBridge |= code == b;
        if (isBridge == bridge && RoadPieceJoins(code) == joins) return code;
    }
    return 936;
}

void SetGround(int x, int y, int type, int height) {
    TerIdAt(x, y) = (int16_t)type;
    TerrainAt(x, y) = RandomBaseTile(type);
    BlockAt(x, y).height = (int16_t)height;
}

// The hexes of a path from start, one step in each of the directions in turn.
std::vector<Hex> WalkPath(Hex start, std::initializer_list<int> steps) {
    std::vector<Hex> path = {start};
    for (int d : steps) {
        int x, y;
        NeighbourHex(d, path.back().first, path.back().second, &x, &y);
        path.push_back({x, y});
    }
    return path;
}

std::vector<Hex> Around(int cx, int cy, int radius) {
    std::vector<Hex> out;
    for (int x = 1; x < kCols - 1; x++)
        for (int y = 1; y < kRows - 1; y++)
            if (HexDistance(x, y, cx, cy) <= radius) out.push_back({x, y});
    return out;
}

// The grounds and objects of one season of battle.
struct Season {
    const char* name; // picture name part, empty for the summer pictures
    int climate, month, base, crops[3], rough, trees, pines, orchards;
};
const Season kSeasons[3] = {
    {"", kClimateSummer, 6, 1, {9, 55, 301}, 5, 17, 17, 517},
    {"winter_", kClimateWinter, 1, 18, {31, 317, 415}, 22, 52, 52, 263},
    {"desert_", kClimateDesert, 7, 36, {26, 301, 415}, 32, 53, 17, 262},
};

void PaintTestMap(const Season& season) {
    ResetGameState();
    SeedRandom(2024);
    ResetTerrainTypeTable();
    gScenario.climate = (uint8_t)season.climate;
    gScenario.month = (uint8_t)season.month;
    gScenario.zone = 1;
    gBeach = 0;
    gWideRiver = 0;
    gMaxX = kCols;
    gMaxY = kRows;
    gBaseTerrain = (int16_t)season.base;
    ClearMap();
    // A hill of two levels in the north-east.
    for (Hex h : Around(17, 4, 3))
        SetGround(h.first, h.second, TerrainFamilyMember(season.base, 1), 12);
    for (Hex h : Around(17, 4, 1))
        SetGround(h.first, h.second, TerrainFamilyMember(season.base, 2), 22);
    // Fields in the south-west: crops, wheat and ploughland.
    const int* crops = season.crops;
    for (int x = 2; x <= 7; x++)
        for (int y = 11; y <= 15; y++) {
            SetGround(x, y, crops[(x / 2 + y / 3) % 3], 0);
            BlockAt(x, y).flags |= HEX_FIELD;
        }
    // Rough ground and a lake in the south-east.
    for (Hex h : Around(13, 14, 1))
        SetGround(h.first, h.second, season.rough, 0);
    for (Hex h : Around(19, 14, 2)) {
        SetGround(h.first, h.second, 40, -3);
        BlockAt(h.first, h.second).flags |= HEX_WATER;
    }
    // Woods in the north-west, pines at their heart.
    for (Hex h : Around(5, 4, 2)) {
        FieldAt(h.first, h.second) =
            HexDistance(h.first, h.second, 5, 4) == 0
                ? (int16_t)(TerrainType(season.pines).page * kTilesPerPage + 81 + RandomBelow(24))
                : RandomObjectTile(season.trees);
        BlockAt(h.first, h.second).flags |= HEX_TREES;
    }
    FieldAt(9, 14) =
        (int16_t)(TerrainType(season.orchards).page * kTilesPerPage + 0); // an orchard by the fields
    FieldAt(9, 15) = (int16_t)(TerrainType(season.orchards).page * kTilesPerPage + 1); // and a vineyard
    BuildTerrainEdges();
    // A stream from the west edge into the lake.
    const std::vector<Hex> stream = WalkPath({1, 7}, {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0});
    std::vector<int> joins = PathJoins(stream);
    for (size_t i = 0; i < stream.size(); i++) {
        auto [x, y] = stream[i];
        RiverAt(x, y) = StreamTileId((int16_t)WaterCode(joins[i]));
        BlockAt(x, y).flags |= HEX_STREAM;
        BlockAt(x, y).height = -2;
    }
    // A secondary road along row 6, and a paved lane from it through the village that crosses
    // the stream on a stone bridge.
    std::vector<Hex> road;
    for (int x = 1; x <= 20; x++)
        road.push_back({x, 6});
    joins = PathJoins(road);
    for (size_t i = 0; i < road.size(); i++) {
        auto [x, y] = road[i];
        RoadAt(x, y) = RoadPieceTile(kRoadSecondary, RoadCode(joins[i], false));
        BlockAt(x, y).flags |= HEX_SECONDARY_ROAD;
    }
    const std::vector<Hex> lane = WalkPath({10, 7}, {2, 1, 2, 1, 2, 1, 2, 1, 2});
    // The road meets the lane in a junction piece.
    RoadAt(10, 6) = RoadPieceTile(
        kRoadSecondary, RoadCode((1 << 0) | (1 << 3) | (1 << DirectionTo({10, 6}, lane[0])), false));
    joins = PathJoins(lane);
    joins[0] = (1 << DirectionTo(lane[0], {10, 6})) | (1 << DirectionTo(lane[0], lane[1]));
    for (size_t i = 0; i < lane.size(); i++) {
        auto [x, y] = lane[i];
        const bool bridge = HasFlag(x, y, HEX_STREAM);
        int code = RoadCode(joins[i], bridge);
        if (!RoadPieceJoins(code) || RoadPieceJoins(code) != joins[i]) code = RoadCode(joins[i], false);
        PavedAt(x, y) = RoadPieceTile(kRoadPaved, code + 52);
        BlockAt(x, y).flags |= HEX_PAVED_ROAD | (bridge ? (uint32_t)HEX_STONE_BRIDGE : 0u);
    }
    // The village: houses along the road and one large stone building.
    const Hex houses[10] = {{8, 5},  {9, 5},  {11, 5}, {12, 5}, {9, 7},
                            {11, 7}, {12, 7}, {8, 7},  {13, 5}, {11, 8}};
    for (int i = 0; i < 10; i++) {
        auto [x, y] = houses[i];
        PavedAt(x, y) = (int16_t)(29 * kTilesPerPage + (i % 3 ? 30 + i * 7 : i * 3));
        BlockAt(x, y).flags |= i % 3 ? (uint32_t)HEX_WOOD_BUILDING : (uint32_t)HEX_BUILDING;
    }
    PavedAt(11, 3) = (int16_t)(27 * kTilesPerPage + 12);
    BlockAt(11, 3).flags |= HEX_BUILDING;
    // A hedgerow along the fields.
    std::vector<Hex> hedge;
    for (int x = 2; x <= 8; x++)
        if (!HasFlag(x, 10, HEX_STREAM)) hedge.push_back({x, 10});
    joins = PathJoins(hedge);
    for (size_t i = 0; i < hedge.size(); i++)
        RiverAt(hedge[i].first, hedge[i].second) = HedgeTileId((int16_t)WaterCode(joins[i]));
}

struct Canvas {
    int zoom, width, height;
    std::vector<int> pixels; // palette index, -1 never drawn
    int missing = 0;
};

void DrawTile(Canvas* canvas, int x, int y, int16_t tile, int dx = 0, int dy = 0, bool shadow = false) {
    if (tile < 0) return;
    const int page = tile / kTilesPerPage, frame = tile % kTilesPerPage;
    const std::vector<uint8_t>& shape = LoadTerrainPage(page, canvas->zoom);
    if (shape.empty() || frame >= ShapeFrameCount(shape.data())) {
        canvas->missing++;
        return;
    }
    int px, py;
    CellOrigin(canvas->zoom, x, y, &px, &py);
    ForEachOpaquePixel(shape, frame, [&](int fx, int fy, int colour) {
        const int cx = px + fx + dx, cy = py + fy + dy;
        if (cx >= 0 && cy >= 0 && cx < canvas->width && cy < canvas->height)
            canvas->pixels[(size_t)cy * canvas->width + cx] = shadow ? 83 : colour;
    });
}

template <typename Pass> void EachHex(Pass pass) {
    for (int x = 0; x < kCols; x++)
        for (int y = 0; y < kRows; y++)
            pass(x, y);
}

bool IsBuildingTile(int16_t tile) {
    const int page = tile / kTilesPerPage;
    return tile >= 0 && (page == 25 || page == 26 || page == 27 || page == 29);
}

Canvas DrawTestMap(int zoom) {
    const Cell& c = kCells[zoom];
    Canvas canvas{zoom, kCols * c.colStep + c.oddShift + c.boxW, (kRows - 1) * c.rowStep + c.boxH, {}};
    canvas.pixels.assign((size_t)canvas.width * canvas.height, -1);
    const int shadowX[6] = {0, 0, -1, -2, -2, -3}, shadowY[6] = {1, 2, 4, 7, 8, 12};
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, TerrainAt(x, y)); });
    for (int level = 0; level < 16; level++)
        EachHex([&](int x, int y) {
            if (TerrainType(TerIdAt(x, y)).level != level) return;
            const EdgeRec& edge = EdgeAt(x, y);
            for (int i = 0; i < edge.count && i < 6; i++)
                DrawTile(&canvas, x, y, edge.tile[i]);
        });
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, RiverAt(x, y)); });
    EachHex([&](int x, int y) {
        if (HasFlag(x, y, HEX_STREAM | HEX_WATER))
            DrawTile(&canvas, x, y, PavedAt(x, y), shadowX[zoom], shadowY[zoom], true);
    });
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, RoadAt(x, y)); });
    EachHex([&](int x, int y) {
        if (!IsBuildingTile(PavedAt(x, y))) DrawTile(&canvas, x, y, PavedAt(x, y));
    });
    EachHex([&](int x, int y) {
        if (HasFlag(x, y, HEX_TREES))
            DrawTile(&canvas, x, y, FieldAt(x, y), shadowX[zoom], shadowY[zoom], true);
        if (IsBuildingTile(PavedAt(x, y)))
            DrawTile(&canvas, x, y, PavedAt(x, y), shadowX[zoom], shadowY[zoom], true);
    });
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, FieldAt(x, y)); });
    EachHex([&](int x, int y) {
        if (IsBuildingTile(PavedAt(x, y))) DrawTile(&canvas, x, y, PavedAt(x, y));
    });
    return canvas;
}

} // namespace

TEST(TestMapPicture, PaintedBattlefieldDrawsWithoutMissingTilesOrGaps) {
    for (const Season& season : kSeasons) {
        PaintTestMap(season);
        std::vector<uint8_t> lbm =
            ReadWholeFile(std::string(ZK_TEST_GAME_DIR) + "/game data/pictures/interface/palette.lbm");
        ASSERT_FALSE(lbm.empty());
        ASSERT_EQ(CheckPictureFile(lbm.data(), lbm.size()), 0);
        uint8_t palette[768];
        ASSERT_EQ(ReadPicturePalette(lbm.data(), palette), 0);
        for (int zoom = 0; zoom < 6; zoom++) {
            const Canvas canvas = DrawTestMap(zoom);
            EXPECT_EQ(canvas.missing, 0) << season.name << "zoom " << zoom;
            // Inside the map's outer cells every pixel shows ground.
            const Cell& c = kCells[zoom];
            int gaps = 0;
            for (int y = c.boxH; y < (kRows - 1) * c.rowStep; y++)
                for (int x = c.oddShift + c.colStep; x < (kCols - 1) * c.colStep; x++)
                    gaps += canvas.pixels[(size_t)y * canvas.width + x] < 0;
            EXPECT_EQ(gaps, 0) << season.name << "zoom " << zoom;
            if (!std::getenv("ZK_TERRAIN_PICTURES")) continue;
            std::vector<uint8_t> rgb((size_t)canvas.width * canvas.height * 3, 0);
            for (size_t i = 0; i < canvas.pixels.size(); i++)
                if (canvas.pixels[i] >= 0)
                    for (int k = 0; k < 3; k++)
                        rgb[i * 3 + k] = palette[canvas.pixels[i] * 3 + k];
            char path[512];
            std::snprintf(path, sizeof path, "%s/terrain_%sz%d.png", ZK_TEST_BIN_DIR, season.name, zoom);
            EXPECT_EQ(WritePngRgb(path, rgb.data(), canvas.width, canvas.height), 0);
            if (zoom != 4 || season.name[0]) continue;
            // A closer look at the village, the bridge and the fields at the default zoom level.
            const int cropX = 360, cropY = 200, cropW = 480, cropH = 360;
            std::vector<uint8_t> crop((size_t)cropW * cropH * 3);
            for (int y = 0; y < cropH; y++)
                std::memcpy(&crop[(size_t)y * cropW * 3],
                            &rgb[((size_t)(cropY + y) * canvas.width + cropX) * 3], (size_t)cropW * 3);
            std::snprintf(path, sizeof path, "%s/terrain_z4_detail.png", ZK_TEST_BIN_DIR);
            EXPECT_EQ(WritePngRgb(path, crop.data(), cropW, cropH), 0);
        }
    }
}
