// Stand-in storage of the battle driver's view side until the driver is built. Weak, so the real
// definition replaces it without a link clash.
#include "battle/battlestate.h"

__attribute__((weak)) int16_t gViewSide = 0;
