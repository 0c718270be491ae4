// Stand-in for the location presets until the battle-location tables are built: the map is
// generated with all eight terrain parameters 0.
#include "mapgen/locationpreset.h"
#include "mapgen/mapgen_standins.h"

void GenerateMapFromPreset(int) {
    GenerateRandomMap(0, 0, 0, 0, 0, 0, 0, 0);
}
