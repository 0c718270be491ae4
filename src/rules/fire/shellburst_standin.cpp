// Stand-ins for the blast rules until they are built: rounds burst harmlessly and the ground stays
// as it is. Weak, so the real rules replace them without a link clash.
#include "rules/fire/shellburst.h"

__attribute__((weak)) void ApplyShellBurst(int, int, int, int, int, int) {}
__attribute__((weak)) void ApplyImpactToHex(int, int, int, int) {}
__attribute__((weak)) void BlastHexTerrain(int, int, int) {}
__attribute__((weak)) void BlastRoundHex(int, int, int) {}
