// Benchmark of the whole-map fix-ups on a full 160 x 200 map with lakes, streams, roads and
// buildings: the water pass, the building pass, the edge builder, and all three in the order a
// loaded battle runs them (target: under 20 ms for the set).
#include <benchmark/benchmark.h>
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "data/mapaccess.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"

namespace {

// Fills a map with random terrain from a fixed seed and times the fix-up passes over it, singly
// and in sequence. Each benchmark goes through RunFixUp, which builds the map once and then
// repeats the pass on it, so from the second iteration on a pass works on hexes it has already
// treated. The passes take no arguments and leave their results in the global map tables.
void BuildBusyMap() {
    ResetGameState();
    SeedRandom(4242);
    gMaxX = MAP_STORE_X;
    gMaxY = MAP_STORE_Y;
    gScenario.climate = 1;
    gScenario.month = 6;
    gBaseTerrain = 1;
    ClearMap();
    for (int x = 1; x < gMaxX - 1; ++x) {
        for (int y = 1; y < gMaxY - 1; ++y) {
            BlockRec& h = BlockAt(x, y);
            const int r = RandomBelow(100);
            h.height = static_cast<int16_t>(RandomBelow(60));
            // The height picks the member of the terrain family in steps of ten: 0 to 59 gives 0
            // to 5, so height 37 gives 3.
            TerIdAt(x, y) = static_cast<int16_t>(TerrainFamilyMember(1, h.height / 10));
            // One roll per hex: 12 in a hundred become water, 8 stream, 8 and 2 the two ranges of
            // paved tiles, 6 secondary road, and 64 stay plain. Water also replaces the terrain
            // and height set above.
            if (r < 12) {
                TerIdAt(x, y) = 40;
                h.height = -3;
                h.flags = HEX_WATER;
            } else if (r < 20) {
                h.flags = HEX_STREAM;
                RiverAt(x, y) = StreamTileId(133);
            } else if (r < 28) {
                PavedAt(x, y) = static_cast<int16_t>(29 * 250 + RandomBelow(100));
            } else if (r < 30) {
                PavedAt(x, y) = static_cast<int16_t>(27 * 250 + RandomBelow(47));
            } else if (r < 36) {
                h.flags = HEX_SECONDARY_ROAD;
                RoadAt(x, y) = RailTileId(936);
            }
        }
    }
    // The loops skip the outermost ring of hexes, and the border is painted once the inside is
    // complete.
    PaintMapBorder();
}

void RunFixUp(benchmark::State& state, void (*pass)()) {
    BuildBusyMap();
    for (auto _ : state) {
        pass();
        // The pass returns nothing, so this makes the compiler treat its writes to the map as
        // used.
        benchmark::ClobberMemory();
    }
    state.SetLabel("160 x 200 hexes");
}

void BM_NormaliseMapHexes(benchmark::State& state) {
    RunFixUp(state, NormaliseMapHexes);
}
void BM_SyncBuildingHexes(benchmark::State& state) {
    RunFixUp(state, SyncBuildingHexes);
}
void BM_BuildTerrainEdges(benchmark::State& state) {
    RunFixUp(state, BuildTerrainEdges);
}
void BM_FullMapFixUp(benchmark::State& state) {
    // A lambda without captures converts to the plain function pointer that RunFixUp takes.
    RunFixUp(state, [] {
        NormaliseMapHexes();
        BuildTerrainEdges();
        SyncBuildingHexes();
    });
}

} // namespace

BENCHMARK(BM_NormaliseMapHexes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncBuildingHexes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTerrainEdges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullMapFixUp)->Unit(benchmark::kMillisecond);
