// Stand-in storage of the retreat-phase flag until the retreat phase is built. Weak, so the real
// definition replaces it without a link clash.
#include "rules/movement/retreatphase.h"

__attribute__((weak)) uint8_t gRetreatPhase = 0;
