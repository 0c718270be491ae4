// Stand-ins of the unit screens of the orders phase until they are built: each leaves the game as
// it was (the bombard menu answers that it was left). Weak, so the real screens replace them.
#include "orders/orders_standins.h"

#include "data/gamestate.h"

__attribute__((weak)) int RunUnitInfoScreen(int) {
    return 0;
}
__attribute__((weak)) void RunTargetScreen(int, int) {}
__attribute__((weak)) void ShowWeaponChoice(int) {}
__attribute__((weak)) int RunNlosTargeting(int) {
    return -1;
}
__attribute__((weak)) int RunLoadUnloadScreen(int unit) {
    return unit;
}
__attribute__((weak)) int16_t RunBombardMenu(int, int) {
    return 2000;
}
