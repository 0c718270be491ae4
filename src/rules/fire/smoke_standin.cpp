// Stand-in for smoke fire towards an enemy until it is built: no smoke is laid, the call is
// counted. Weak, so the real rule replaces it without a link clash.
#include "rules/fire/smoke.h"

__attribute__((weak)) int gSmokeTowardsCallCount = 0;
__attribute__((weak)) void FireSmokeTowardsEnemy(int, int) {
    ++gSmokeTowardsCallCount;
}
