// Stand-in for the armour hit resolution until it is built: a hit does no harm. Weak, so the real
// rule replaces it without a link clash.
#include "rules/fire/armourhit.h"

__attribute__((weak)) void ResolveArmourHit(int, int, int, int, int, int) {}
