// Stand-ins for the menu services until the screen toolkit is built. Weak, so the real ones
// replace them without a link clash.
#include "ui/menus.h"
#include "ui/input.h"

__attribute__((weak)) int PollMenus(uint8_t) {
    return -1;
}
__attribute__((weak)) int ClearClicks() {
    gLeftButton = 0;
    gRightButton = 0;
    gMiddleButton = 0;
    return 0;
}
