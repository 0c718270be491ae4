// The road and field hedgerow networks.
#include "mapgen/hedgerownetworks.h"
#include "mapgen/hedgetrenchlines.h"
#include "mapgen/hexmap.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "mapgen/streamlines.h"
#include <cstring>

// Each network run rebuilds these marks from the hedgerows already on the map and from the hexes
// beside its seeds, thins them, and then reads them to decide which hexes are joined by lines. The
// marks are only a plan: the hedges themselves live in HEX_HEDGEROW and gRiver, so clearing a mark
// does not remove a hedge.
uint8_t gHedgeMark[MAP_HEXES];

namespace {

constexpr uint32_t kRoadBits = HEX_PAVED_ROAD | HEX_SECONDARY_ROAD;
// Hexes with these flags cannot carry a new hedge themselves.
constexpr uint32_t kNoHedgeBits = HEX_SECONDARY_ROAD | HEX_BUILDING | HEX_WOOD_BUILDING | HEX_PAVED_ROAD |
                                  HEX_PAVED_GROUND | HEX_RAILWAY | HEX_TRAMLINES;
// Hexes with these flags also keep hedges off their neighbours. Roads and railways are missing on
// purpose: with them here, the roads would wipe the marks they seed.
constexpr uint32_t kHedgeBlockBits = HEX_WOOD_BUILDING | HEX_BUILDING | HEX_PAVED_GROUND | HEX_WATER;

uint8_t& MarkAt(int x, int y) {
    return gHedgeMark[HexIndex(x, y)];
}
// Neighbours may lie outside the storage, and MarkAt does no range check of its own.
bool IsMarked(int x, int y) {
    return IsStoreHex(x, y) && MarkAt(x, y) != 0;
}
bool InTownArea(int x, int y) {
    return gTownArea[HexIndex(x, y)] != 0;
}

bool IsHedgeCandidate(int x, int y, bool fieldNetwork) {
    if (IsOffMapHex(x, y)) return false;
    const BlockRec& hex = BlockAt(x, y);
    if (hex.height < 0 || (hex.flags & kNoHedgeBits) || InTownArea(x, y)) return false;
    // Field hexes are refused in the field network, so its hedges run round a field and not
    // through it.
    return !(fieldNetwork && (hex.flags & HEX_FIELD));
}

bool BlocksHedges(int x, int y) {
    const BlockRec& hex = BlockAt(x, y);
    return (hex.flags & kHedgeBlockBits) || InTownArea(x, y) || hex.height < 0;
}

bool HasRoadNeighbour(int x, int y) {
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsStoreHex(nx, ny) && HasFlag(nx, ny, kRoadBits)) return true;
    }
    return false;
}

void RepickHedge(int x, int y) {
    int joinDir;
    RiverAt(x, y) = PickHedgeTile(x, y, &joinDir);
}

// The marks from the existing hedgerows and from the neighbours of the seed hexes; true when a
// hex was marked that was not before.
bool MarkCandidates(uint32_t seedBits, bool fieldNetwork) {
    // The whole storage is reset, not just the map in play, so no mark of an earlier run or larger
    // map survives. Existing hedgerows count as marked, which lets new lines join them.
    for (int x = 0; x < MAP_STORE_X; ++x)
        for (int y = 0; y < MAP_STORE_Y; ++y)
            MarkAt(x, y) = HasFlag(x, y, HEX_HEDGEROW) ? 1 : 0;
    bool newMark = false;
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            if (!HasFlag(x, y, seedBits)) continue;
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                NeighbourHex(d, x, y, &nx, &ny);
                if (!IsHedgeCandidate(nx, ny, fieldNetwork)) continue;
                // A hex that already had a hedge does not count as new. When nothing is new no
                // lines are drawn, and the old banks are not raised again.
                if (MarkAt(nx, ny) == 0) newMark = true;
                MarkAt(nx, ny) = 1;
            }
        }
    }
    return newMark;
}

// The first marked neighbour in direction order, or -1.
int FirstMarkedNeighbour(int x, int y) {
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsMarked(nx, ny)) return d;
    }
    return -1;
}

void JoinMarkedHexes() {
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            if (MarkAt(x, y) == 0) continue;
            const int d = FirstMarkedNeighbour(x, y);
            // A mark with no marked neighbour gets no line, so single hexes of hedge do not arise
            // here.
            if (d < 0) continue;
            int nx, ny;
            NeighbourHex(d, x, y, &nx, &ny);
            DrawHedgerow(x, y, nx, ny, -1);
            // DrawHedgerow lays its first piece for a straight run. Both ends are picked again so
            // that they also fit the hedges around them.
            if (IsLineHex(nx, ny)) RepickHedge(nx, ny);
            RepickHedge(x, y);
        }
    }
}

void RunHedgeNetwork(uint32_t seedBits, bool fieldNetwork, bool joinNorthEast) {
    const bool newMark = MarkCandidates(seedBits, fieldNetwork);
    // Thinning has to come before the joining, which reads the marks. The fitting comes after it
    // and runs even without new marks, so old hedgerows are refreshed too.
    ThinHedgeMarks();
    if (newMark) JoinMarkedHexes();
    FitHedgeTiles();
    // JoinMarkedHexes links a hex to its first marked neighbour only; this pass can add the links
    // to the north-east that were left out.
    if (!(joinNorthEast && newMark)) return;
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            int nx, ny;
            NeighbourHex(DIR_NORTH_EAST, x, y, &nx, &ny);
            if (MarkAt(x, y) != 0 && IsMarked(nx, ny)) DrawHedgerow(x, y, nx, ny, -1);
        }
    }
}

} // namespace

void ThinHedgeMarks() {
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            // A blocking hex clears the marks of its six neighbours, including those the loop has
            // already passed. Its own mark is not touched here.
            if (BlocksHedges(x, y)) {
                for (int d = 0; d < 6; ++d) {
                    int nx, ny;
                    NeighbourHex(d, x, y, &nx, &ny);
                    if (!IsOffMapHex(nx, ny)) MarkAt(nx, ny) = 0;
                }
            } else if (MarkAt(x, y) != 0 && RandomBelow(99) < (HasRoadNeighbour(x, y) ? 3 : 1)) {
                // Roughly 3 marks in 100 go beside a road and 1 in 100 elsewhere, which leaves
                // small gaps.
                MarkAt(x, y) = 0;
            }
        }
    }
}

void MakeHedgeHex(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    if (hex.height < 0) return;
    if (hex.flags & HEX_TREES) {
        hex.flags &= ~HEX_TREES;
        RoadAt(x, y) = -1;
        FieldAt(x, y) = -1;
        hex.obstacle = 0;
        hex.density = 0;
    }
    RiverAt(x, y) = RoadAt(x, y) = PavedAt(x, y) = FieldAt(x, y) = SmokeTileAt(x, y) = -1;
    hex.smoke = 0;
    hex.flags = HEX_HEDGEROW;
    // The height is read but not changed, so making the hex again does not raise the bank: at
    // height 10 the obstacle is 14 or 15 every time.
    hex.obstacle = static_cast<int16_t>(hex.height + RollDie(2) + 3);
    hex.density = 20;
}

void FitHedgeTiles() {
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            if (!HasFlag(x, y, HEX_HEDGEROW)) continue;
            MakeHedgeHex(x, y);
            int joinDir;
            const int16_t tile = PickHedgeTile(x, y, &joinDir);
            // MakeHedgeHex has just taken the piece off ground at 0 or above, so a negative answer
            // leaves such a hex without one.
            if (tile >= 0) RiverAt(x, y) = tile;
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                NeighbourHex(d, x, y, &nx, &ny);
                if (!IsLineHex(nx, ny) || !HasFlag(nx, ny, HEX_HEDGEROW)) continue;
                // Neighbours passed earlier in the loop were fitted before this hex was remade, so
                // they are fitted again now.
                const int16_t near = PickHedgeTile(nx, ny, &joinDir);
                if (near >= 0) RiverAt(nx, ny) = near;
            }
        }
    }
}

void PlantRoadHedgerows(int paved, int secondary) {
    // A road kind whose switch is not 1 adds no seed bit.
    const uint32_t seeds = (paved == 1 ? HEX_PAVED_ROAD : 0u) | (secondary == 1 ? HEX_SECONDARY_ROAD : 0u);
    RunHedgeNetwork(seeds, false, true);
}

void PlantFieldHedgerows() {
    RunHedgeNetwork(HEX_FIELD, true, false);
}
