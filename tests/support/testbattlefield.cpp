// The shared test battlefield, painted through the map core.
#include "support/testbattlefield.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/hexmap.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"

namespace test_battlefield {

const Season kSeasons[3] = {
    {"", kClimateSummer, 6, 1, {9, 55, 301}, 5, 17, 17, 517},
    {"winter_", kClimateWinter, 1, 18, {31, 317, 415}, 22, 52, 52, 263},
    {"desert_", kClimateDesert, 7, 36, {26, 301, 415}, 32, 53, 17, 262},
};

namespace {

using Hex = std::pair<int, int>;

int gCols, gRows;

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
    for (int x = 1; x < gCols - 1; x++)
        for (int y = 1; y < gRows - 1; y++)
            if (HexDistance(x, y, cx, cy) <= radius) out.push_back({x, y});
    return out;
}

} // namespace

void PaintTestBattlefield(const Season& season, int cols, int rows, int ox, int oy) {
    gCols = cols;
    gRows = rows;
    ResetGameState();
    SeedRandom(2024);
    ResetTerrainTypeTable();
    gScenario.climate = (uint8_t)season.climate;
    gScenario.month = (uint8_t)season.month;
    gScenario.zone = 1;
    gBeach = 0;
    gWideRiver = 0;
    gMaxX = (int16_t)cols;
    gMaxY = (int16_t)rows;
    gBaseTerrain = (int16_t)season.base;
    ClearMap();
    // A hill of two levels in the north-east.
    for (Hex h : Around(ox + 17, oy + 4, 3))
        SetGround(h.first, h.second, TerrainFamilyMember(season.base, 1), 12);
    for (Hex h : Around(ox + 17, oy + 4, 1))
        SetGround(h.first, h.second, TerrainFamilyMember(season.base, 2), 22);
    // Fields in the south-west: crops, wheat and ploughland.
    const int* crops = season.crops;
    for (int x = 2; x <= 7; x++)
        for (int y = 11; y <= 15; y++) {
            SetGround(ox + x, oy + y, crops[(x / 2 + y / 3) % 3], 0);
            BlockAt(ox + x, oy + y).flags |= HEX_FIELD;
        }
    // Rough ground and a lake in the south-east.
    for (Hex h : Around(ox + 13, oy + 14, 1))
        SetGround(h.first, h.second, season.rough, 0);
    for (Hex h : Around(ox + 19, oy + 14, 2)) {
        SetGround(h.first, h.second, 40, -3);
        BlockAt(h.first, h.second).flags |= HEX_WATER;
    }
    // Woods in the north-west, pines at their heart.
    for (Hex h : Around(ox + 5, oy + 4, 2)) {
        FieldAt(h.first, h.second) =
            HexDistance(h.first, h.second, ox + 5, oy + 4) == 0
                ? (int16_t)(TerrainType(season.pines).page * kTilesPerPage + 81 + RandomBelow(24))
                : RandomObjectTile(season.trees);
        BlockAt(h.first, h.second).flags |= HEX_TREES;
    }
    // An orchard and a vineyard by the fields.
    FieldAt(ox + 9, oy + 14) = (int16_t)(TerrainType(season.orchards).page * kTilesPerPage + 0);
    FieldAt(ox + 9, oy + 15) = (int16_t)(TerrainType(season.orchards).page * kTilesPerPage + 1);
    BuildTerrainEdges();
    // A stream from the west into the lake.
    const std::vector<Hex> stream =
        WalkPath({ox + 1, oy + 7}, {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0});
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
        road.push_back({ox + x, oy + 6});
    joins = PathJoins(road);
    for (size_t i = 0; i < road.size(); i++) {
        auto [x, y] = road[i];
        RoadAt(x, y) = RoadPieceTile(kRoadSecondary, RoadCode(joins[i], false));
        BlockAt(x, y).flags |= HEX_SECONDARY_ROAD;
    }
    const std::vector<Hex> lane = WalkPath({ox + 10, oy + 7}, {2, 1, 2, 1, 2, 1, 2, 1, 2});
    const Hex junction = {ox + 10, oy + 6};
    // The road meets the lane in a junction piece.
    RoadAt(junction.first, junction.second) = RoadPieceTile(
        kRoadSecondary, RoadCode((1 << 0) | (1 << 3) | (1 << DirectionTo(junction, lane[0])), false));
    joins = PathJoins(lane);
    joins[0] = (1 << DirectionTo(lane[0], junction)) | (1 << DirectionTo(lane[0], lane[1]));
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
        const int x = ox + houses[i].first, y = oy + houses[i].second;
        PavedAt(x, y) = (int16_t)(29 * kTilesPerPage + (i % 3 ? 30 + i * 7 : i * 3));
        BlockAt(x, y).flags |= i % 3 ? (uint32_t)HEX_WOOD_BUILDING : (uint32_t)HEX_BUILDING;
    }
    PavedAt(ox + 11, oy + 3) = (int16_t)(27 * kTilesPerPage + 12);
    BlockAt(ox + 11, oy + 3).flags |= HEX_BUILDING;
    // A hedgerow along the fields.
    std::vector<Hex> hedge;
    for (int x = 2; x <= 8; x++)
        if (!HasFlag(ox + x, oy + 10, HEX_STREAM)) hedge.push_back({ox + x, oy + 10});
    joins = PathJoins(hedge);
    for (size_t i = 0; i < hedge.size(); i++)
        RiverAt(hedge[i].first, hedge[i].second) = HedgeTileId((int16_t)WaterCode(joins[i]));
}

} // namespace test_battlefield
