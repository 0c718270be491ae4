// Stand-in for the recorder's channel buffers until the event recorder is built: one heap block
// per channel, taken on first use and kept. Weak, so the real recorder replaces it.
#include "battle/recorderbuffers.h"
#include <cstdlib>
#include <cstring>
#include "data/gamefiles.h"

static uint8_t* sChannelBuffer[2];

__attribute__((weak)) int IsRecorderAvailable() {
    return 1;
}

__attribute__((weak)) uint8_t* TakeRecorderBuffer(int channel) {
    if (channel < 0 || channel > 1) return nullptr;
    if (sChannelBuffer[channel] == nullptr)
        sChannelBuffer[channel] = static_cast<uint8_t*>(std::calloc(REC_BUFFER_BYTES, 1));
    else
        std::memset(sChannelBuffer[channel], 0, REC_BUFFER_BYTES);
    return sChannelBuffer[channel];
}
