// Stand-ins for the after-battle formation services until they are built. Weak, so the real
// ones replace them without a link clash.
#include "battle/promotions.h"

__attribute__((weak)) void ShowLeaderChange(int, int, int, int) {}
__attribute__((weak)) void RenumberFormations() {}
