// Stand-in for the map overlays until they are built. Weak, so the real one replaces it.
#include "battle/overlays.h"

__attribute__((weak)) void PlaceUnitIdTags() {}
