// The start-up splash (any picture the platform can show).
#pragma once
#include <cstdint>

enum : uint32_t { INTRO_TIME_LIMIT_MS = 9999 };

extern uint8_t gIntroPlaying;

// Shows the file full screen for at most ten seconds or until Enter, Esc or Space; 1 when it
// was shown to the end of the loop, 0 when it could not be shown.
int PlayIntroVideo(uint32_t instance, const char* file);
void StopVideo();
