// Storage of the map builders' shared settings.
#include "mapgen/mapsettings.h"

int16_t gJungle = 0;
int16_t gGenStreams = 0;
uint8_t gRiverFrozen = 0;
uint8_t gAridTerrain = 0;
int16_t gOrchardChoice = 1;
int16_t gTreeChoice = 1;
int16_t gCropChoice = 1;
int16_t gGroundChoice = 1;

int IsRiverFrozen() {
    return gRiverFrozen;
}
