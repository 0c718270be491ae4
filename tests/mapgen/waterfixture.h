// Helpers of the water and line tests: laying stream pieces and water by hand, the pieces a hex
// shows, and images of the map to compare before and after a call.
#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include "mapfixture.h"
#include "mapgen/linepieces.h"
#include "view/terrainedges.h"

namespace water_test {

// A stream bed hex with the piece of code, as a drawn stream leaves it.
// Values of the packed hex record, for the test macros (which bind references).
inline uint32_t FlagsAt(int x, int y) {
    return BlockAt(x, y).flags;
}
inline int HeightAt(int x, int y) {
    return BlockAt(x, y).height;
}
inline int ObstacleAt(int x, int y) {
    return BlockAt(x, y).obstacle;
}
inline int DensityAt(int x, int y) {
    return BlockAt(x, y).density;
}

inline void LayStream(int x, int y, int code) {
    RiverAt(x, y) = StreamTileId(code);
    BlockAt(x, y).flags = HEX_STREAM;
    BlockAt(x, y).height = -2;
    TerIdAt(x, y) = 432;
}

inline void LayWater(int x, int y, int height = -3) {
    BlockAt(x, y).flags = HEX_WATER;
    BlockAt(x, y).height = static_cast<int16_t>(height);
    TerIdAt(x, y) = 40;
    TerrainAt(x, y) = RandomBaseTile(40);
}

// The water piece code whose tile is in gRiver, by the tile routine of the feature; 0 for none.
inline int PieceCodeAt(int x, int y, int16_t (*tileOf)(int)) {
    const int16_t tile = RiverAt(x, y);
    for (int code = 133; code <= 168; ++code)
        if (WaterPieceJoins(code) != 0 && tileOf(code) == tile) return code;
    return 0;
}

// The directions (bit 1 << d) the hex's stream piece joins; 0 for no piece.
inline int StreamJoinsAt(int x, int y) {
    return WaterPieceJoins(PieceCodeAt(x, y, StreamTileId));
}

inline int CountMapHexes(const std::function<bool(int, int)>& pick) {
    int n = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            n += pick(x, y) ? 1 : 0;
    return n;
}

// The layers and hex records of the whole storage.
struct MapImage {
    int16_t terrain[MAP_HEXES], river[MAP_HEXES], road[MAP_HEXES], paved[MAP_HEXES], field[MAP_HEXES],
        terId[MAP_HEXES];
    BlockRec block[MAP_HEXES];
    uint8_t townGrid[kSectorCols * kSectorRows];

    void Take() {
        std::memcpy(terrain, gTerrain, sizeof terrain);
        std::memcpy(river, gRiver, sizeof river);
        std::memcpy(road, gRoad, sizeof road);
        std::memcpy(paved, gPaved, sizeof paved);
        std::memcpy(field, gField, sizeof field);
        std::memcpy(terId, gTerId, sizeof terId);
        std::memcpy(block, gBlock, sizeof block);
        std::memcpy(townGrid, gTownGrid, sizeof townGrid);
    }
    bool SameHex(int x, int y) const {
        const int i = x * MAP_STORE_Y + y;
        return terrain[i] == gTerrain[i] && river[i] == gRiver[i] && road[i] == gRoad[i] &&
               paved[i] == gPaved[i] && field[i] == gField[i] && terId[i] == gTerId[i] &&
               std::memcmp(&block[i], &gBlock[i], sizeof(BlockRec)) == 0;
    }
    // The hexes of the storage, among those picked, that differ from the map now.
    int CountChanged(const std::function<bool(int, int)>& pick) const {
        int n = 0;
        for (int x = 0; x < MAP_STORE_X; ++x)
            for (int y = 0; y < MAP_STORE_Y; ++y)
                n += pick(x, y) && !SameHex(x, y) ? 1 : 0;
        return n;
    }
    int CountChanged() const {
        return CountChanged([](int, int) { return true; }) +
               (std::memcmp(townGrid, gTownGrid, sizeof townGrid) != 0 ? 1 : 0);
    }
};

inline std::unique_ptr<MapImage> TakeImage() {
    auto image = std::make_unique<MapImage>();
    image->Take();
    return image;
}

} // namespace water_test
