// Stand-in for smoke until the smoke rules are built: no smoke appears. Weak, so the real rule
// replaces it without a link clash.
#include "rules/fire/smoke.h"

__attribute__((weak)) void AddSmokeToHex(int, int, int) {}

__attribute__((weak)) int gSmokeTowardsCallCount = 0;
__attribute__((weak)) void FireSmokeTowardsEnemy(int, int) {
    ++gSmokeTowardsCallCount;
}
__attribute__((weak)) void FireSmokeDischargers(int) {}
