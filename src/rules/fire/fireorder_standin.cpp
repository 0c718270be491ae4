// Stand-in for the fire order until it is built: nothing fires, the call is noted. Weak, so the
// real order replaces it without a link clash.
#include "rules/fire/fireorder.h"

#include "data/gamestate.h"
#include "rules/fire/fire_standins.h"

__attribute__((weak)) int gFireOrderCallCount = 0;
__attribute__((weak)) FireOrderCallRec gFireOrderLastCall = {-1, -1, 0};

__attribute__((weak)) int16_t ExecuteFireOrder(int unit, int shotsPerSlot) {
    ++gFireOrderCallCount;
    gFireOrderLastCall.unit = static_cast<int16_t>(unit);
    gFireOrderLastCall.target = IsUnitSlot(unit) ? gUnit[unit].target : -1;
    gFireOrderLastCall.shotsPerSlot = static_cast<int16_t>(shotsPerSlot);
    gFireOrderFired = 0;
    return 0;
}
