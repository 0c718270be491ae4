// Stand-in for the broad-river flag until the map generator sets it: no river is broad. Weak.
#include "mapgen/mapsettings.h"

__attribute__((weak)) uint8_t gBroadRiver = 0;
