// Time: milliseconds since start, a high-resolution counter and sleeping. In headless mode the
// clock is virtual: it moves only when the game sleeps or the input script waits.
#pragma once
#include <cstdint>

uint32_t ClockMs();                 // milliseconds since the layer started
int64_t HighResCounter();
int64_t HighResFrequency();         // counts per second
void SleepMs(uint32_t ms);          // headless: advances the virtual clock
void AdvanceVirtualClock(uint32_t ms);
