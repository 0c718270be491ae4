// Stand-in storage of the orders-phase state until the orders phase is built. Weak, so the real
// definitions replace it without a link clash.
#include "orders/orderstate.h"

__attribute__((weak)) int16_t gOrdersSide = 0;
__attribute__((weak)) int16_t gCurrentFormation = -1;
