// The default text colour that screens set before printing.
#pragma once
#include <cstdint>

extern uint8_t gTextColour;
