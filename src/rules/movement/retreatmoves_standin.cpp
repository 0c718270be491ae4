// Stand-in storage of the move step counter until the retreat moves are built. Weak, so the real
// definition replaces it without a link clash.
#include "rules/movement/retreatmoves.h"

__attribute__((weak)) int16_t gStepsMoved = 0;
