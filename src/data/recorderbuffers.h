// The byte buffers of the event recorder's channels 0 and 1, which saved games carry (chunks 49
// and 50). A buffer is taken when a file brings a channel's bytes back.
#pragma once
#include <cstdint>

// 1 when the recorder could take its memory at start-up.
int IsRecorderAvailable();
// A zero-filled buffer of REC_BUFFER_BYTES for channel 0 or 1, or null when none can be had.
uint8_t* TakeRecorderBuffer(int channel);
