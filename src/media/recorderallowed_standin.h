// Stand-in for the program reset's recorder switch until the shell's resources are merged.
#pragma once
#include <cstdint>

extern uint8_t gRecorderAllowed; // 0 when the memory arena is too small for the channels
