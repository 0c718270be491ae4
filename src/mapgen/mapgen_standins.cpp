// Stand-ins of the map generator's passes not built yet: each leaves the map as it is.
#include "mapgen/mapgen_standins.h"

__attribute__((weak)) void BuildPavedRoadNetwork(int16_t) {}
__attribute__((weak)) void BuildSecondaryRoadNetwork(int16_t) {}
__attribute__((weak)) void PlaceRailway(int16_t) {}
__attribute__((weak)) void PlaceTowns(int16_t) {}
__attribute__((weak)) void PlaceVillages(int16_t) {}
__attribute__((weak)) void LayOutTownSquare(int16_t, int16_t, int16_t) {}
__attribute__((weak)) void LayOutFields(int16_t) {}
__attribute__((weak)) void PlantWoods(int16_t) {}
__attribute__((weak)) void PlantOrchards(int16_t) {}
__attribute__((weak)) void ApplyTerrainModifier() {}
__attribute__((weak)) void FinishStreamsAndBuildings() {}
