// The edge builder and the tile numbering of line pieces.
#include "view/terrainedges.h"
#include "data/mapaccess.h"
#include "data/terraintypes.h"
#include "ui/text.h"
#include <cstring>

namespace {

constexpr int kTopHillLevel = 15;

constexpr uint8_t kArcMask[31] = {4,  8, 16, 32, 1,  2,  6,  12, 24, 48, 33, 3,  14, 28, 56, 49,
                                  35, 7, 30, 60, 57, 51, 39, 15, 31, 62, 61, 59, 55, 47, 63};

int EdgeKey(const TerrainTypeRec& rec) {
    return rec.edgePriority + rec.level * 1000;
}

// The ground level a type stands for: hills stop at level 15. Type 168 sits at level 35 only so
// that it is drawn over and casts its edges onto every lower type; it is no higher ground.
int SlopeLevel(const TerrainTypeRec& rec) {
    return rec.level < kTopHillLevel ? rec.level : kTopHillLevel;
}

int WaterPieceFrame(int code) {
    int frame = code - 133;
    if (frame > 13) frame = code - 146;
    return frame;
}

int16_t PageTile(int type, int frame) {
    return static_cast<int16_t>(TerrainType(type).page * kTilesPerPage + frame);
}

void BuildHexEdges(int x, int y) {
    EdgeRec& edge = EdgeAt(x, y);
    edge.count = 0;
    for (int i = 0; i < 6; ++i)
        edge.tile[i] = -1;
    const TerrainTypeRec& own = TerrainType(TerIdAt(x, y));
    if (own.edgePriority < 0) return;
    const int ownKey = EdgeKey(own);

    int candidate[6];
    int candidateKey[6];
    for (int d = 0; d < 6; ++d) {
        candidate[d] = -1;
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsOffMapHex(nx, ny)) continue;
        const int t = TerIdAt(nx, ny);
        const TerrainTypeRec& rec = TerrainType(t);
        if (rec.edgePriority < 0 || EdgeKey(rec) <= ownKey) continue;
        candidate[d] = t;
        candidateKey[d] = EdgeKey(rec);
    }
    for (;;) {
        int best = -1;
        for (int d = 0; d < 6; ++d) {
            if (candidate[d] < 0) continue;
            if (best < 0 || candidateKey[d] < candidateKey[best]) best = d;
        }
        if (best < 0) break;
        const int b = candidate[best];
        int sides = 0;
        for (int d = 0; d < 6; ++d)
            if (candidate[d] == b) sides |= 1 << d;
        const TerrainTypeRec& bRec = TerrainType(b);
        int e = b;
        if (own.level == bRec.level) {
            e = bRec.family >= 0 ? bRec.family : b;
        } else if (SlopeLevel(own) < SlopeLevel(bRec)) {
            BlockRec& hex = BlockAt(x, y);
            if (hex.height >= 0) hex.height = static_cast<int16_t>(SlopeLevel(bRec) * 10 - 5);
            hex.flags |= HEX_SLOPE;
        }
        for (int k = 30; k >= 0 && sides != 0; --k) {
            if ((kArcMask[k] & sides) != kArcMask[k]) continue;
            if (edge.count < 6) edge.tile[edge.count++] = EdgeTileId(e, k);
            sides &= ~kArcMask[k];
        }
        for (int d = 0; d < 6; ++d)
            if (candidate[d] == b) candidate[d] = -1;
    }
}

// What the edge builder read and wrote at its last run, to rebuild only the hexes where the map
// has changed since: a hex's edges, slope height and slope flag follow from its own ground type
// and height and the ground types of its neighbours, and the builder run again on a hex it built
// writes the same. A changed ground type rebuilds the hex and its neighbours; a changed edge
// record, height or slope flag the hex itself. A new map size or terrain type table rebuilds all.
struct EdgeImage {
    int16_t terId[MAP_HEXES];
    EdgeRec edge[MAP_HEXES];
    BlockRec block[MAP_HEXES];
    TerrainTypeRec types[kTerrainTypeCount];
    uint8_t rebuild[MAP_HEXES];
    int cols = -1, rows = -1;
};
EdgeImage gEdgeImage;

bool IsEdgeColumnUnchanged(int x) {
    const size_t at = static_cast<size_t>(x) * MAP_STORE_Y;
    return std::memcmp(gEdgeImage.terId + at, gTerId + at, MAP_STORE_Y * sizeof(int16_t)) == 0 &&
           std::memcmp(gEdgeImage.edge + at, gEdge + at, MAP_STORE_Y * sizeof(EdgeRec)) == 0 &&
           std::memcmp(gEdgeImage.block + at, gBlock + at, MAP_STORE_Y * sizeof(BlockRec)) == 0;
}

void TakeEdgeColumn(int x) {
    const size_t at = static_cast<size_t>(x) * MAP_STORE_Y;
    std::memcpy(gEdgeImage.terId + at, gTerId + at, MAP_STORE_Y * sizeof(int16_t));
    std::memcpy(gEdgeImage.edge + at, gEdge + at, MAP_STORE_Y * sizeof(EdgeRec));
    std::memcpy(gEdgeImage.block + at, gBlock + at, MAP_STORE_Y * sizeof(BlockRec));
}

void MarkEdgeRebuild(int x, int y, bool withNeighbours) {
    gEdgeImage.rebuild[HexIndex(x, y)] = 1;
    if (!withNeighbours) return;
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsStoreHex(nx, ny)) gEdgeImage.rebuild[HexIndex(nx, ny)] = 1;
    }
}

} // namespace

void RebuildAllTerrainEdges() {
    std::memset(gEdgeImage.rebuild, 0, sizeof gEdgeImage.rebuild);
    for (int x = 0; x < MapCols(); ++x)
        for (int y = 0; y < MapRows(); ++y)
            BuildHexEdges(x, y);
    gEdgeImage.cols = MapCols();
    gEdgeImage.rows = MapRows();
    std::memcpy(gEdgeImage.types, gTerrainType, sizeof gEdgeImage.types);
    for (int x = 0; x < MAP_STORE_X; ++x)
        TakeEdgeColumn(x);
}

void BuildTerrainEdges() {
    if (gEdgeImage.cols != MapCols() || gEdgeImage.rows != MapRows() ||
        std::memcmp(gEdgeImage.types, gTerrainType, sizeof gEdgeImage.types) != 0) {
        RebuildAllTerrainEdges();
        return;
    }
    bool changed[MAP_STORE_X] = {};
    for (int x = 0; x < MAP_STORE_X; ++x) {
        if (IsEdgeColumnUnchanged(x)) continue;
        changed[x] = true;
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            const int i = x * MAP_STORE_Y + y;
            const BlockRec& was = gEdgeImage.block[i];
            const BlockRec& is = gBlock[i];
            if (gEdgeImage.terId[i] != gTerId[i])
                MarkEdgeRebuild(x, y, true);
            else if (std::memcmp(&gEdgeImage.edge[i], &gEdge[i], sizeof(EdgeRec)) != 0 ||
                     was.height != is.height || ((was.flags ^ is.flags) & HEX_SLOPE) != 0)
                MarkEdgeRebuild(x, y, false);
        }
    }
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            uint8_t& r = gEdgeImage.rebuild[x * MAP_STORE_Y + y];
            if (r == 0) continue;
            r = 0;
            BuildHexEdges(x, y);
            changed[x] = true;
        }
    }
    // Marks past the map are dropped: the builder leaves those hexes alone.
    for (int x = 0; x < MAP_STORE_X; ++x) {
        if (!changed[x]) continue;
        std::memset(gEdgeImage.rebuild + static_cast<size_t>(x) * MAP_STORE_Y, 0, MAP_STORE_Y);
        TakeEdgeColumn(x);
    }
}

int EdgeArcMask(int arc) {
    return arc >= 0 && arc <= 30 ? kArcMask[arc] : 0;
}

int16_t EdgeTileId(int t, int arc) {
    const TerrainTypeRec& rec = TerrainType(t);
    int tile = rec.page * kTilesPerPage + arc;
    if (rec.edgeFrameBase > 0) tile += rec.edgeFrameBase;
    return static_cast<int16_t>(tile);
}

int16_t StreamTileId(int code) {
    const int month = BattleMonth();
    const bool frozen = BattleClimate() == kClimateWinter && BattleZone() != kZoneJungle && gBeach == 0 &&
                        gWideRiver == 0 && (month == 1 || month == 2);
    return PageTile(frozen ? 432 : 11, WaterPieceFrame(code));
}

int16_t RailTileId(int code) {
    return PageTile(16, code - 936);
}

int16_t HedgeTileId(int code) {
    return PageTile(BattleClimate() == kClimateWinter ? 281 : 280, WaterPieceFrame(code));
}

int16_t TrenchTileId(int code) {
    int type = 282;
    gTextColour = 10;
    if (BattleClimate() == kClimateDesert) {
        type = 283;
    } else if (BattleClimate() == kClimateWinter) {
        type = 284;
        gTextColour = 14;
    }
    return PageTile(type, WaterPieceFrame(code));
}
