// Stand-in for the battle set-up's purchase mode until the set-up screens are built.
#include "frontend/buymode_standin.h"

int16_t gHumanBuyMode = 1;
