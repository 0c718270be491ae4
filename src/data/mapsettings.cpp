// Storage of the map builders' shared settings.
#include "data/mapsettings.h"

// Keeps the settings and working grids that separate map passes hand to one another as plain
// globals, so a value stays in force until some pass overwrites it. The grids are flat byte
// arrays, read and marked through helpers that check column and row.
uint8_t gRiverRandomCourse = 0;

int16_t gJungle = 0;
int16_t gGenStreams = 0;
uint8_t gRiverFrozen = 0;
uint8_t gAridTerrain = 0;
int16_t gRoadCode = 0;
int16_t gTerrainMod = 0;
int16_t gFieldLevel = 0;
int16_t gRiverTrees = 0;
int16_t gRiverMarsh = 0;
int16_t gRiverMud = 0;
int16_t gRiverRough = 0;
int16_t gMudLevel = 0;
int16_t gOrchardLevel = 0;
int16_t gLakeLevel = 0;
int16_t gMarshLevel = 0;
int16_t gRiverWidthPreset = -1;
uint8_t gRiverAsStreams = 0;
int16_t gGenHills = 0;
int16_t gGenUrban = 0;
int16_t gGenTrees = 0;
int16_t gGenRough = 0;
int16_t gGenBigTown = 0;
int16_t gCityMap = 0;
int16_t gPavementType = 47;
int16_t gBuildingSize = 0;
uint8_t gBroadRiver = 0;
uint8_t gSectorGrid[kSectorCols * kSectorRows];
uint8_t gTownGrid[kSectorCols * kSectorRows];
int16_t gOrchardChoice = 1;
int16_t gTreeChoice = 1;
int16_t gCropChoice = 1;
int16_t gGroundChoice = 1;

int IsRiverFrozen() {
    return gRiverFrozen;
}

namespace {
bool IsSectorCell(int xs, int ys) {
    return xs >= 0 && xs < kSectorCols && ys >= 0 && ys < kSectorRows;
}
} // namespace

int SectorCell(const uint8_t* grid, int xs, int ys) {
    // Rows run within a column: sector (3, 2) is byte 3 * 8 + 2 = 26. Both coordinates need
    // checking, since (0, 8) would land on (1, 0).
    return IsSectorCell(xs, ys) ? grid[xs * kSectorRows + ys] : 0;
}

void MarkSectorCell(uint8_t* grid, int xs, int ys, int value) {
    if (IsSectorCell(xs, ys)) grid[xs * kSectorRows + ys] = static_cast<uint8_t>(value);
}
