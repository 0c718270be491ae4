// Movement globals that the program reset sets (stand-in until the movement rules are built,
// weak so the real definition replaces it).
#pragma once
#include <cstdint>

extern int16_t gBogDivisor; // divisor of the bogging chance
