// Pauses that keep the window alive (stand-in until the game-data subsystem builds them: same
// names and arguments; the replay record of a delay is not written yet).
#pragma once
#include <cstdint>

void DelayMs(uint32_t ms);
void WaitInputOrTimeout(uint32_t ms);
