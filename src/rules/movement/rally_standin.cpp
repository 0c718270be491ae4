// Stand-ins for rallying and taking cover until the turn-end rules are built: nothing changes.
// Weak, so the real rules replace them without a link clash.
#include "rules/movement/rally.h"

__attribute__((weak)) uint8_t AttemptRally(int, int) {
    return 0;
}
__attribute__((weak)) void OrderTakeCover(int, int) {}
