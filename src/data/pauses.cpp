// Stand-in pauses: both pump messages and serve the menus without taking input while they wait.
#include "data/pauses.h"

#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"

// Holds the program for a time while messages are pumped and menus polled, or returns at once when
// the display is off. DelayMs makes at least one pass even for 0 ms; WaitInputOrTimeout also
// presents frames and ends early on a key or mouse button.
void DelayMs(uint32_t ms) {
    if (!gDisplayOn) return;
    const uint32_t start = ClockMs();
    do {
        PumpMessages();
        PollMenus(0);
        // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 gives 32.
        if ((uint32_t)(ClockMs() - start) >= ms) break;
        SleepMs(1);
    } while ((uint32_t)(ClockMs() - start) < ms);
}

void WaitInputOrTimeout(uint32_t ms) {
    if (!gDisplayOn) return;
    ClearClicks();
    gKey = 0;
    const uint32_t start = ClockMs();
    while (gKey <= 0 && !gLeftButton && !gRightButton && (uint32_t)(ClockMs() - start) < ms) {
        PollMenus(0);
        PumpMessages();
        PresentFrame();
        SleepMs(5);
    }
    // The key that ended the wait is used up here, so the next reader does not see it.
    if (gKey > 0) gKey = 0;
}
