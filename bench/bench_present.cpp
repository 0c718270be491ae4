// Presenting a 1920 x 1080 8-bit frame: the palette conversion that every shown frame goes through
// (target under 2 ms), the headless present of a frame that changed (kept, not converted), and the
// present of an unchanged frame, which a waiting screen makes on every pass of its loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/present.h"
#include "platform/sys.h"

static std::vector<uint8_t> MakeFrame(int width, int height) {
    std::vector<uint8_t> frame((size_t)width * height);
    uint32_t seed = 12345;
    for (uint8_t& pixel : frame) {
        seed = seed * 1103515245u + 12345u;
        pixel = (uint8_t)(seed >> 16);
    }
    return frame;
}

static void BM_ConvertFrame1920x1080(benchmark::State& state) {
    std::vector<uint8_t> frame = MakeFrame(1920, 1080);
    std::vector<uint32_t> out(frame.size());
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i)
        palette[i] = (uint8_t)(i * 7);
    uint32_t lookup[256];
    for (auto _ : state) {
        BuildPaletteLookup(palette, lookup);
        ConvertFrameToRgb32(frame.data(), frame.size(), lookup, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)frame.size());
}
BENCHMARK(BM_ConvertFrame1920x1080)->Unit(benchmark::kMillisecond);

static void BM_PresentHeadless1920x1080(benchmark::State& state) {
    SetHeadlessMode(1);
    std::vector<uint8_t> frames[2] = {MakeFrame(1920, 1080), MakeFrame(1920, 1080)};
    frames[1][frames[1].size() - 1] ^= 1; // the two differ in their last pixel only
    int which = 0;
    for (auto _ : state) {
        PresentPixels(frames[which].data(), 1920, 1080);
        which ^= 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentHeadless1920x1080)->Unit(benchmark::kMillisecond);

static void BM_PresentUnchanged1920x1080(benchmark::State& state) {
    SetHeadlessMode(1);
    std::vector<uint8_t> frame = MakeFrame(1920, 1080);
    PresentPixels(frame.data(), 1920, 1080);
    for (auto _ : state) {
        PresentPixels(frame.data(), 1920, 1080);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentUnchanged1920x1080)->Unit(benchmark::kMillisecond);
