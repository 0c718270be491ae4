// Stand-in for the battle set-up's purchase mode until the set-up screens are built.
#pragma once
#include <cstdint>

extern int16_t gHumanBuyMode; // 1 as the set-up screens leave it, 2 = side 0 buys by hand
