// Clearing the map, its border ring and the check of loaded maps.
#include "mapgen/hexmap.h"
#include "mapgen/mapaccess.h"
#include "mapgen/mapsettings.h"
#include "mapgen/terrainedges.h"
#include "mapgen/terraintypes.h"
#include <cstring>

int16_t gBaseTerrain = 1;
uint8_t gTownArea[160 * 200];

namespace {

constexpr int kFirstObjectSlot = 1000;
constexpr int kLastLocSlot = 31999;
constexpr int kBorderType = 47;

void PaintBorderHex(int x, int y, int innerX, int innerY) {
    RoadTile(x, y) = -1;
    PavedTile(x, y) = -1;
    RiverTile(x, y) = -1;
    FieldTile(x, y) = -1;
    TerrainTile(x, y) = RandomBaseTile(kBorderType);
    TerId(x, y) = TerId(innerX, innerY);
}

} // namespace

void ClearMap() {
    gOrchardChoice = 1;
    gTreeChoice = 1;
    gCropChoice = 1;
    gGroundChoice = 1;
    for (int slot = kFirstObjectSlot; slot <= kLastLocSlot; ++slot) RemoveLoc(slot);
    const int base = IsValidTerrainType(gBaseTerrain) ? gBaseTerrain : 1;
    const TerrainTypeRec& rec = TerrainType(base);
    for (int x = 0; x < kMapCols; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            const int i = HexIndex(x, y);
            gTerrain[i] = static_cast<int16_t>(rec.page * kTilesPerPage + 31 + RandomBelow(rec.variantCount));
            gTerId[i] = static_cast<int16_t>(base);
            gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
            gTownArea[i] = 0;
            gMine[i] = gWire[i] = gMineDetect[i] = gDragon[i] = 0;
            BlockRec& b = gBlock[i];
            b.height = b.obstacle = b.density = 0;
            b.mark = 0;
            b.flags = 0;
            b.smoke = 0;
            b.text = 0;
        }
    }
    PaintMapBorder();
}

void ClearMapForCampaign() { ClearMap(); }

void PaintMapBorder() {
    const int right = gMaxX - 1;
    const int bottom = gMaxY - 1;
    for (int y = 0; y <= bottom; ++y) {
        PaintBorderHex(0, y, 1, y);
        PaintBorderHex(right, y, right - 1, y);
    }
    for (int x = 0; x <= right; ++x) {
        PaintBorderHex(x, 0, x, 1);
        PaintBorderHex(x, bottom, x, bottom - 1);
    }
    BuildTerrainEdges();
    for (int y = 0; y <= bottom; ++y) {
        HexEdge(0, y).count = 0;
        HexEdge(right, y).count = 0;
    }
    for (int x = 0; x <= right; ++x) {
        HexEdge(x, 0).count = 0;
        HexEdge(x, bottom).count = 0;
    }
}

bool IsMapSizeAllowed(int32_t maxX, int32_t maxY) {
    return maxX >= kMinMapCols && maxX <= kMapCols && maxY >= kMinMapRows && maxY <= kMapRows;
}

void RepairMapBlocks() {
    if (!IsValidTerrainType(gBaseTerrain)) gBaseTerrain = 1;
    for (int i = 0; i < kMapHexes; ++i) {
        if (gBlock[i].text > 99) gBlock[i].text = 0;
        if (!IsValidTerrainType(gTerId[i])) gTerId[i] = gBaseTerrain;
        if (gEdge[i].count > 6) gEdge[i].count = 0;
    }
    for (auto& text : gMapText) text[sizeof(text) - 1] = '\0';
}

int CheckLoadedMap() {
    if (!IsMapSizeAllowed(gMaxX, gMaxY)) return 0;
    RepairMapBlocks();
    return 1;
}
