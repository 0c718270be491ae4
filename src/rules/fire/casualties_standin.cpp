// Stand-ins for the casualty rules until they are built: nobody falls and no neighbour is
// shaken. Weak, so the real rules replace them without a link clash.
#include "rules/fire/casualties.h"

__attribute__((weak)) void ApplySoftHit(int, int, int, int, int) {}
__attribute__((weak)) void SpreadMoraleShock(int) {}
__attribute__((weak)) void InflictHexCasualties(int, int, int) {}
