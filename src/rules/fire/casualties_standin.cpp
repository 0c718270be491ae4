// Stand-in for the morale shock until the casualty rules are built: no neighbour is shaken.
// Weak, so the real rule replaces it without a link clash.
#include "rules/fire/casualties.h"

__attribute__((weak)) void SpreadMoraleShock(int) {}
// Stand-in for the hex casualties until the casualty rules are built: nobody is hurt. Weak.
__attribute__((weak)) void InflictHexCasualties(int, int, int) {}
// Stand-in for the casualties of a soft hit until the casualty rules are built: nobody falls.
// Weak.
__attribute__((weak)) void ApplySoftHit(int, int, int, int, int) {}
