// Stand-in storage for the main menu's editor switch until the main menu is built. Weak, so
// the real definition replaces it without a link clash.
#include "shell/mainmenu.h"

__attribute__((weak)) uint8_t gInEditor = 0;
