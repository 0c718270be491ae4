// Arena speed: best-fit allocation and merging frees with a few thousand live blocks, the
// situation of a battle with many icon and terrain shapes loaded.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/arena.h"

namespace {

void AllocateAndFreeAmongLiveBlocks(benchmark::State& state) {
    const int live = (int)state.range(0);
    InitArena(40000000);
    std::vector<uint8_t*> blocks;
    for (int i = 0; i < live; ++i)
        blocks.push_back(AllocFromArena(2000 + (size_t)(i * 37 % 3000)));
    // Free every third block so the free list holds holes of many sizes.
    for (int i = 0; i < live; i += 3)
        blocks[(size_t)i] = FreeToArena(blocks[(size_t)i]);
    size_t n = 0;
    for (auto _ : state) {
        uint8_t* p = AllocFromArena(1500 + (n++ * 53) % 2500);
        benchmark::DoNotOptimize(p);
        FreeToArena(p);
    }
    for (uint8_t* p : blocks)
        FreeToArena(p);
    ReleaseArena();
}
BENCHMARK(AllocateAndFreeAmongLiveBlocks)->Arg(500)->Arg(4550);

} // namespace
