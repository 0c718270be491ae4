// Stand-ins for the system layer's clock and message queue, linked only while the real system
// layer is not: the real definitions override these weak ones.
#include <deque>

#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sys.h"

namespace {

struct PostedMessage {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
};

uint32_t gVirtualMs;
std::deque<PostedMessage> gPosted;
WindowProcedure gProcedure;

} // namespace

__attribute__((weak)) uint32_t ClockMs() {
    return gVirtualMs;
}
__attribute__((weak)) void AdvanceVirtualClock(uint32_t ms) {
    gVirtualMs += ms;
}
__attribute__((weak)) void PostWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    gPosted.push_back({message, wparam, lparam});
}
__attribute__((weak)) void SetMainWindowProc(WindowProcedure procedure) {
    gProcedure = procedure;
}
__attribute__((weak)) void PumpMessages() {
    PollSounds();
    while (!gPosted.empty()) {
        PostedMessage posted = gPosted.front();
        gPosted.pop_front();
        if (gProcedure) gProcedure(1, posted.message, posted.wparam, posted.lparam);
    }
}
