// Colour translation tables of the map drawing: dark hexes and shadows.
#pragma once
#include <cstdint>

extern uint8_t gDarkTable[256];   // entry i is i + 112 for i in 16..127, else i
extern uint8_t gShadowTable[256]; // every entry 83
