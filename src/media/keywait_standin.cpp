// Stand-in for the key-or-click wait until the media code builds it. Weak.
#include "media/keywait.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/input.h"

__attribute__((weak)) void WaitForKeyOrClick() {
    gAnyButtonPressed = 0;
    for (;;) {
        PumpMessages();
        SleepMs(5);
        if (gKey != 0 || gAnyButtonPressed) break;
    }
    gAnyButtonPressed = 0;
}
