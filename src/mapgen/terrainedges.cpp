// The edge builder and the tile numbering of line pieces.
#include "mapgen/terrainedges.h"
#include "mapgen/mapaccess.h"
#include "mapgen/terraintypes.h"
#include "ui/text.h"

namespace {

// Turns the terrain types of neighbouring hexes into border tiles, and the piece codes of streams,
// rails, hedges and trenches into tile numbers. BuildTerrainEdges visits every hex, and
// BuildHexEdges stores tiles for the sides where a higher-ranked type touches it. It compares type
// ids, not heights, and writes only the hex's own records, so the visiting order does not matter,
// but the types must be final first.
constexpr int kTopHillLevel = 15;

constexpr uint8_t kArcMask[31] = {4,  8, 16, 32, 1,  2,  6,  12, 24, 48, 33, 3,  14, 28, 56, 49,
                                  35, 7, 30, 60, 57, 51, 39, 15, 31, 62, 61, 59, 55, 47, 63};

// Level outranks priority as long as priorities stay below 1000: level 2 with priority 30 gives
// 2030, above level 1 with priority 900 at 1900.
int EdgeKey(const TerrainTypeRec& rec) {
    return rec.edgePriority + rec.level * 1000;
}

// The ground level a type stands for: hills stop at level 15. Type 168 sits at level 35 only so
// that it is drawn over and casts its edges onto every lower type; it is no higher ground.
int SlopeLevel(const TerrainTypeRec& rec) {
    return rec.level < kTopHillLevel ? rec.level : kTopHillLevel;
}

// Codes 133 to 146 give frames 0 to 13; from 147 the count restarts at frame 1, so 159 gives 13.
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
    // Takes the neighbour types from lowest key to highest, so the highest slope neighbour sets
    // the height last. Each round removes one type, which ends the loop.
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
            // Water keeps its negative height; any other hex is put half a level below the
            // neighbour, so level 3 gives 25.
            BlockRec& hex = BlockAt(x, y);
            if (hex.height >= 0) hex.height = static_cast<int16_t>(SlopeLevel(bRec) * 10 - 5);
            hex.flags |= HEX_SLOPE;
        }
        // Longest runs come first, so the fewest arcs cover the sides. Sides 0, 1, 3 and 4 (mask
        // 27) match no longer run and become arcs 11 (mask 3) and 8 (mask 24).
        for (int k = 30; k >= 0 && sides != 0; --k) {
            if ((kArcMask[k] & sides) != kArcMask[k]) continue;
            if (edge.count < 6) edge.tile[edge.count++] = EdgeTileId(e, k);
            sides &= ~kArcMask[k];
        }
        for (int d = 0; d < 6; ++d)
            if (candidate[d] == b) candidate[d] = -1;
    }
}

} // namespace

int EdgeArcMask(int arc) {
    return arc >= 0 && arc <= 30 ? kArcMask[arc] : 0;
}

int16_t EdgeTileId(int t, int arc) {
    const TerrainTypeRec& rec = TerrainType(t);
    int tile = rec.page * kTilesPerPage + arc;
    if (rec.edgeFrameBase > 0) tile += rec.edgeFrameBase;
    return static_cast<int16_t>(tile);
}

void BuildTerrainEdges() {
    for (int x = 0; x < MapCols(); ++x)
        for (int y = 0; y < MapRows(); ++y)
            BuildHexEdges(x, y);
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

// Also sets gTextColour, so asking for a tile number changes the colour of text drawn afterwards.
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
