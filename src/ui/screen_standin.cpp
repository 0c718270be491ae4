// Stand-ins for the screen services until the screen toolkit is built. Weak, so the real ones
// replace them without a link clash.
#include "ui/screen.h"

__attribute__((weak)) uint8_t gDisplayOn = 1;
__attribute__((weak)) ScreenUpdateHook gScreenUpdateHook = nullptr;
__attribute__((weak)) int PresentFrame() {
    return 0;
}
