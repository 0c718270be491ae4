// Stand-in for the base terrain type of the current map until the map code is linked in: the
// map code's own definition replaces this weak one.
#include <cstdint>

__attribute__((weak)) int16_t gBaseTerrain = 0;
