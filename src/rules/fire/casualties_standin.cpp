// Stand-in for the morale shock until the casualty rules are built: no neighbour is shaken.
// Weak, so the real rule replaces it without a link clash.
#include "rules/fire/casualties.h"

__attribute__((weak)) void SpreadMoraleShock(int) {}
