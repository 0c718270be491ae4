// Weak fallbacks of platform and input services used by the game-state tests, for builds in
// which the platform layer and the screen toolkit have not landed yet. The real definitions
// replace them at link time. The clock is virtual: it moves only when SleepMs is called.
#include <cstdio>
#include <cstring>
#include <string>
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "ui/input.h"

__attribute__((weak)) int16_t gKey = 0;
__attribute__((weak)) int gArrowKeys[4] = {0, 0, 0, 0};
__attribute__((weak)) int gMouseX = 0;
__attribute__((weak)) int gMouseY = 0;
__attribute__((weak)) int gLeftButton = 0;
__attribute__((weak)) int gRightButton = 0;
__attribute__((weak)) int gMiddleButton = 0;

static uint32_t sFallbackClock;

__attribute__((weak)) uint32_t ClockMs() {
    return sFallbackClock;
}
__attribute__((weak)) void SleepMs(uint32_t ms) {
    sFallbackClock += ms;
}
__attribute__((weak)) void AdvanceVirtualClock(uint32_t ms) {
    sFallbackClock += ms;
}
__attribute__((weak)) void PumpMessages() {}

__attribute__((weak)) long ReadWholeFile(const char* gamePath, void* buffer, size_t capacity) {
    std::string path(gamePath);
    for (char& c : path)
        if (c == '\\') c = '/';
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    if (size < 0 || static_cast<size_t>(size) > capacity) {
        std::fclose(f);
        return size < 0 ? -1 : -2;
    }
    size_t got = std::fread(buffer, 1, static_cast<size_t>(size), f);
    std::fclose(f);
    return got == static_cast<size_t>(size) ? size : -1;
}

// Called by the game-state fixture so that this file is always linked into its tests.
void LinkStateFallbacks() {}
