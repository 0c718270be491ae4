// Battle and map-display stand-ins.
#include "battle/battle_standins.h"

__attribute__((weak)) int16_t gCursorX = 0, gCursorY = 0;
__attribute__((weak)) uint8_t gShowUnitLabels = 1;
__attribute__((weak)) uint8_t gOverviewDisabled = 1;
__attribute__((weak)) uint8_t gShowMapText = 1;
__attribute__((weak)) int16_t gOverviewX = 0, gOverviewY = 0;
__attribute__((weak)) void ResetMapView() {}
__attribute__((weak)) void PrecacheTerrainShapes() {}
__attribute__((weak)) void CloseRecChannel(int) {}
