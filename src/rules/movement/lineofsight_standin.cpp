// Stand-in for the helicopter height rule until line of sight is built. Weak, so the real one
// replaces it without a link clash.
#include "rules/movement/lineofsight.h"

__attribute__((weak)) void SetHelicopterAltitude(int, int) {}
