// Whole-map terrain tools.
#include "mapgen/terraintools.h"
#include "mapgen/mapaccess.h"

namespace {
constexpr int kThickIceType = 431;
constexpr uint32_t kBridgeBits = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
} // namespace

void RemoveAllBridges() {
    for (int x = 1; x <= MapCols() - 1; ++x) {
        for (int y = 1; y <= MapRows() - 1; ++y) {
            BlockRec& hex = BlockAt(x, y);
            if (!(hex.flags & kBridgeBits)) continue;
            if (hex.flags & HEX_WATER) {
                hex.flags = HEX_WATER;
            } else if (TerIdAt(x, y) == kThickIceType) {
                hex.flags = 0;
            } else {
                continue;
            }
            RoadAt(x, y) = -1;
            PavedAt(x, y) = -1;
        }
    }
}
