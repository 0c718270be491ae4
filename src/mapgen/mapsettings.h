// Settings and working values of the map builders that several map passes share: the generator's
// flags read by the fix-ups and painters, the location's ground options and the map editor's
// brush choices.
#pragma once
#include <cstdint>

extern int16_t gJungle;      // the generated map is jungle
extern int16_t gGenStreams;  // generator's stream level, read by the bank scatter
extern uint8_t gRiverFrozen; // the river of a river-crossing map freezes to thick ice
extern uint8_t gAridTerrain; // the location asks for arid ground

// Map editor brush choices, reset to 1 with the map.
extern int16_t gOrchardChoice;
extern int16_t gTreeChoice;
extern int16_t gCropChoice;
extern int16_t gGroundChoice;

int IsRiverFrozen();
extern uint8_t gBroadRiver; // the generated river is 5 or more hexes wide; never stored
