// Pauses for animations and messages: busy waits that keep the window alive and the menus
// polled, a wait for the player's key or click with a time-out, and seeding from the clock.
#include "data/recorder.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"

void SeedRandomFromClock() {
    SeedRandom(ClockMs());
}

void DelayMs(uint32_t ms) {
    if (!gDisplayOn) return;
    uint32_t start = ClockMs();
    for (;;) {
        uint32_t now = ClockMs();
        PumpMessages();
        PollMenus(0);
        if (static_cast<uint32_t>(now - start) >= ms) break;
        SleepMs(1);
    }
    if (gScreenUpdateHook) RecordEvent(EVENT_PAUSE, static_cast<int32_t>(ms));
}

void WaitInputOrTimeout(uint32_t ms) {
    if (!gDisplayOn) return;
    ClearClicks();
    gKey = 0;
    gLeftButton = 0;
    gRightButton = 0;
    uint32_t start = ClockMs();
    while (gKey <= 0 && !gLeftButton && !gRightButton && static_cast<uint32_t>(ClockMs() - start) < ms) {
        PollMenus(0);
        PumpMessages();
        PresentFrame();
        SleepMs(5);
    }
    if (gKey > 0) gKey = 0;
    ClearTypedCharacters(); // a key that ended the wait is no text for a later prompt
}
