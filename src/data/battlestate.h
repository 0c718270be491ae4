// Battle-wide state of the battle driver that the map view reads.
#pragma once
#include <cstdint>

extern int16_t gViewSide; // the side whose view of the battle the map shows
