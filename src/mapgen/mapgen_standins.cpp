// Map-generation stand-ins: the map is cleared to bare ground, nothing is generated.
#include "mapgen/mapgen_standins.h"
#include <cstring>
#include "data/gamestate.h"

__attribute__((weak)) int16_t gBaseTerrain = 1;
__attribute__((weak)) void ClearMap() {
    for (int i = 0; i < MAP_HEXES; ++i) {
        gTerrain[i] = gBaseTerrain;
        gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
        gTerId[i] = gBaseTerrain;
        gMine[i] = gDragon[i] = gWire[i] = gMineDetect[i] = 0;
    }
    memset(gBlock, 0, sizeof gBlock);
    for (int n = MAX_UNITS; n < MAX_LOCS; ++n)
        gLoc[n].x = gLoc[n].y = -1;
}
__attribute__((weak)) void GenerateRandomMap(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                                             int16_t) {}
__attribute__((weak)) void GenerateMapForRegion(int) {}
__attribute__((weak)) int RailTileId(int code) {
    return code - 936;
}
__attribute__((weak)) void ResetTerrainTypeTable() {}
