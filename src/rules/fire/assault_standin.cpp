// Stand-in for the close assault until it is built: nothing happens, the call is noted. Weak, so
// the real rule replaces it without a link clash.
#include "rules/fire/assault.h"

__attribute__((weak)) int gAssaultCallCount = 0;
__attribute__((weak)) AssaultCallRec gAssaultLastCall = {-1, -1, 0};

__attribute__((weak)) void AssaultUnit(int attacker, int target, int fromFireOrder) {
    ++gAssaultCallCount;
    gAssaultLastCall = {static_cast<int16_t>(attacker), static_cast<int16_t>(target),
                        static_cast<int16_t>(fromFireOrder)};
}
