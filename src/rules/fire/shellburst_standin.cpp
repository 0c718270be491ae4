// Stand-in for the blast on terrain until the blast rules are built: the ground stays as it is.
// Weak, so the real rule replaces it without a link clash.
#include "rules/fire/shellburst.h"

__attribute__((weak)) void BlastHexTerrain(int, int, int) {}
__attribute__((weak)) void BlastRoundHex(int, int, int) {}
