// Stand-in storage of the two scrolling settings until the configuration reader defines them,
// with the file's defaults. Weak, so the real definitions replace them without a link clash.
#include "shell/config.h"

__attribute__((weak)) int gScrollSensitivity = 12;
__attribute__((weak)) int gScrollSpeed = 500;
