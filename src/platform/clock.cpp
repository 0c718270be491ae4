// The clock: real monotonic time for play, a virtual millisecond counter in headless mode so that
// tests and scripted runs are deterministic and never wait for real time.
#include "platform/clock.h"

#include <ctime>
#include <cerrno>

#include "platform/sys.h"
#include "platform/sysinternal.h"

static uint64_t gVirtualMs;
static int64_t gRealStartNs = -1;
static uint32_t gClockReads, gSleeps;

static int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
}

static int64_t RealElapsedNs() {
    if (gRealStartNs < 0) gRealStartNs = MonotonicNs();
    return MonotonicNs() - gRealStartNs;
}

uint32_t LayerClockMs() {
    if (IsHeadlessMode()) return (uint32_t)gVirtualMs;
    return (uint32_t)(RealElapsedNs() / 1000000);
}

uint32_t ClockMs() {
    ++gClockReads;
    return LayerClockMs();
}

uint32_t ClockReadCount() {
    return gClockReads;
}

uint32_t SleepCount() {
    return gSleeps;
}

int64_t HighResFrequency() {
    return 1000000;
}

int64_t HighResCounter() {
    ++gClockReads;
    if (IsHeadlessMode()) return (int64_t)gVirtualMs * 1000;
    return RealElapsedNs() / 1000;
}

static void SleepRealMs(uint32_t ms) {
    timespec wanted{(time_t)(ms / 1000), (long)(ms % 1000) * 1000000L};
    timespec left{};
    while (nanosleep(&wanted, &left) != 0 && errno == EINTR)
        wanted = left;
}

void SleepMs(uint32_t ms) {
    ++gSleeps;
    if (IsHeadlessMode()) {
        gVirtualMs += ms;
        return;
    }
    // A frame held back for the display's refresh has its turn during the sleep, not after it;
    // the sleep still ends when it was to.
    uint32_t turn = MsUntilPendingFrame();
    if (turn < ms) {
        uint32_t start = LayerClockMs();
        SleepRealMs(turn);
        ShowPendingFrame();
        uint32_t spent = LayerClockMs() - start;
        if (spent >= ms) return;
        ms -= spent;
    }
    SleepRealMs(ms);
}

void AdvanceVirtualClock(uint32_t ms) {
    gVirtualMs += ms;
}
