// Stand-in for the mine-ban rule until the deployment screens are built: the one rule, the
// battle year and the nations that never signed. Weak.
#include "frontend/mineban.h"
#include "data/gamestate.h"

namespace {

// Nations that may still lay mines after 2000.
const int kNonSignatories[] = {1, 3, 4, 10, 11, 12, 13, 14, 16, 18, 19, 20, 23, 25, 40, 49, 64, 68, 93};

} // namespace

__attribute__((weak)) bool IsMineBanSignatory(int nation) {
    if (gScenario.year <= 100) return false;
    for (int n : kNonSignatories)
        if (n == nation) return false;
    return true;
}
