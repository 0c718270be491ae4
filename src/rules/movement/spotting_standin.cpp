// Stand-in storage of the spotting state until spotting is built. Weak, so the real definition
// replaces it without a link clash.
#include "rules/movement/spotting.h"

__attribute__((weak)) uint8_t gSpottingUpdateActive = 0;
// Stand-in for the spotting update until spotting is built: nothing changes. Weak, so the real
// rule replaces it without a link clash.
__attribute__((weak)) void UpdateSpotting(int, int, int) {}
