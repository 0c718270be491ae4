// Stand-in for the Shift-key option until the preferences code is built: Shift is read straight
// from the keyboard. Weak, so the real one replaces it without a link clash.
#include "platform/sys.h"
#include "shell/preferences.h"

__attribute__((weak)) bool IsShiftHeld() {
    return (AsyncKeyState(0x10) & 0x8000) != 0;
}
