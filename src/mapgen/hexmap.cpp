// Clearing the map, its border ring and the check of loaded maps.
#include "mapgen/hexmap.h"
#include "data/mapaccess.h"
#include "data/locations.h"
#include "data/mapsettings.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include <cstring>

// Resets the stored map to one base terrain and frames the map in play with a ring of border
// tiles. Clearing fills every stored hex first and paints the ring last, since each border hex
// takes its terrain id from the hex inside it. The ring can also be repainted alone, which leaves
// the inner hexes' terrain as it is.
int16_t gBaseTerrain = 1;
uint8_t gTownArea[MAP_HEXES];

namespace {

constexpr int kBorderType = 47;

void PaintBorderHex(int x, int y, int innerX, int innerY) {
    RoadAt(x, y) = -1;
    PavedAt(x, y) = -1;
    RiverAt(x, y) = -1;
    FieldAt(x, y) = -1;
    TerrainAt(x, y) = RandomBaseTile(kBorderType);
    // Only the graphic is the border's; the id stays that of the adjoining ground.
    TerIdAt(x, y) = TerIdAt(innerX, innerY);
}

} // namespace

void ClearMap() {
    gOrchardChoice = 1;
    gTreeChoice = 1;
    gCropChoice = 1;
    gGroundChoice = 1;
    for (int slot = LOC_WRECK_BASE; slot <= LOC_LAST; ++slot)
        RemoveLoc(slot);
    // An invalid base type falls back to 1 for this fill only; gBaseTerrain itself keeps its
    // value.
    const int base = IsValidTerrainType(gBaseTerrain) ? gBaseTerrain : 1;
    const TerrainTypeRec& rec = TerrainType(base);
    for (int x = 0; x < MAP_STORE_X; ++x) {
        for (int y = 0; y < MAP_STORE_Y; ++y) {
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

void ClearMapForCampaign() {
    ClearMap();
}

void PaintMapBorder() {
    const int right = MapCols() - 1;
    const int bottom = MapRows() - 1;
    // Below three columns or rows there is no inner hex to copy from.
    if (right < 2 || bottom < 2) return;
    for (int y = 0; y <= bottom; ++y) {
        PaintBorderHex(0, y, 1, y);
        PaintBorderHex(right, y, right - 1, y);
    }
    // Must follow the column loop: corner (0, 0) copies (0, 1), which by then holds the id of (1,
    // 1).
    for (int x = 0; x <= right; ++x) {
        PaintBorderHex(x, 0, x, 1);
        PaintBorderHex(x, bottom, x, bottom - 1);
    }
    BuildTerrainEdges();
    // Cleared after the rebuild, so the ring ends with no edges whatever the rebuild gave it.
    for (int y = 0; y <= bottom; ++y) {
        EdgeAt(0, y).count = 0;
        EdgeAt(right, y).count = 0;
    }
    for (int x = 0; x <= right; ++x) {
        EdgeAt(x, 0).count = 0;
        EdgeAt(x, bottom).count = 0;
    }
}
