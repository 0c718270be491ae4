// Pauses that keep the window alive: busy waits that pump messages and serve the menus
// without taking input, recorded for replays.
#pragma once
#include <cstdint>

// Busy wait of ms milliseconds; nothing while the display is off.
void DelayMs(uint32_t ms);
// Waits for a key, a click or the time-out; a pending key is consumed, a click kept.
void WaitInputOrTimeout(uint32_t ms);
