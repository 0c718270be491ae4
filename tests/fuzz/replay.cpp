// Fuzz target: any bytes as a recorder stream from the other player, replayed on the turn
// channel and on the link channel. Whatever the stream holds, the replay must stay inside every
// table and buffer and end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "data/recorder.h"
#include "flow/replay.h"
#include "data/gamestate.h"
#include "fuzz/fuzzsupport.h"
#include "data/arena.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        fuzz::StartHeadless();
        if (!InitArena(8000000)) return 0;
        gRequestedWidth = 640;
        gRequestedHeight = 480;
        LayOutScreen();
        CreateScreenWindows();
        ResetGameState();
        gMaxX = 60;
        gMaxY = 60;
        gDisplayOn = 0; // no pauses
        gPref[PREF_ANIMATION] = 0;
        ready = true;
    }
    const int32_t n = size < 1000000 ? static_cast<int32_t>(size) : 1000000;
    for (int channel : {int(REC_CHANNEL_SIDE0), int(REC_CHANNEL_LINK_RECEIVE)}) {
        if (!OpenRecChannel(1000000 + REC_END_RESERVE, channel, 0)) return 0;
        std::memcpy(RecChannelBuffer(channel), data, static_cast<size_t>(n));
        SetRecChannelPos(channel, n, 0);
        ReplayEvents(channel, 100000);
        CloseRecChannel(channel);
    }
    return 0;
}
