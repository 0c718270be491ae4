// Stand-ins of the unit screens of the orders phase until they are built: each leaves the game as
// it was (the bombard menu answers that it was left). Weak, so the real screens replace them.
#include "orders/orders_standins.h"

#include "data/gamestate.h"

__attribute__((weak)) int16_t RunBombardMenu(int, int) {
    return 2000;
}
