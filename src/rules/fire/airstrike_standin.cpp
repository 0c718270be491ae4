// Stand-in storage for the air-strike state until the air strikes are built. Weak, so the
// real definition replaces it without a link clash.
#include "rules/fire/airstrike.h"

__attribute__((weak)) uint8_t gStrikeInProgress = 0;
