// Shape drawing speed: 10,000 frames of 32 x 32 into a pane (the target is under 5 ms), and
// 10,000 unit-sized frames turned to scattered bearings and scaled down as the map draws them.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/gfx.h"
#include "platform/shapefile.h"

namespace {

// A 32 x 32 sprite-like frame: a filled disc with transparent corners and a few holes.
std::vector<uint8_t> BuildSprite(int side = 32) {
    const int half = side / 2;
    std::vector<uint8_t> pixels(size_t(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int dx = x - half, dy = y - half;
            bool inside = dx * dx + dy * dy < (half - 1) * (half - 1) && (x + y) % 11 != 0;
            pixels[size_t(y * side + x)] = inside ? uint8_t(16 + (x ^ y) % 100) : uint8_t(255);
        }
    ShapeFrameImage frame{side, side, half, half, pixels.data(), nullptr, 255};
    std::vector<uint8_t> file;
    BuildShapeFile(&frame, 1, file);
    return file;
}

void DrawTenThousandFrames(benchmark::State& state, int mode) {
    std::vector<uint8_t> shape = BuildSprite();
    GfxWindow window = CreateGfxWindow(1024, 768);
    PaneRec* pane = CreatePane(window, 0, 18, 1000, 700);
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(i < 128 ? i + 112 : i);
    SelectTranslationTable(table);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Positions spread over the pane, some partly outside it so clipping is exercised.
            int x = (i * 37) % 1040 - 20, y = (i * 53) % 720 - 20;
            if (mode == 0)
                DrawShape(pane, shape.data(), 0, x, y);
            else if (mode == 1)
                DrawShapeTranslated(pane, shape.data(), 0, x, y);
            else
                DrawShapeTransformed(pane, shape.data(), 0, x, y, nullptr, (i * 10) % 3600, 65536, 65536, 0);
        }
        benchmark::DoNotOptimize(GfxWindowPixels(window));
    }
    DestroyPane(pane);
    DestroyGfxWindow(window);
}

void BM_DrawShape10000(benchmark::State& state) {
    DrawTenThousandFrames(state, 0);
}
void BM_DrawShapeTranslated10000(benchmark::State& state) {
    DrawTenThousandFrames(state, 1);
}
void BM_DrawShapeRotated10000(benchmark::State& state) {
    DrawTenThousandFrames(state, 2);
}

// 48 x 48 frames read from their unpacked values, turned to pseudo-random bearings and scaled by
// the argument (15000: the map's closest zoom, 30000: the next), some crossing the pane's edges.
void BM_DrawShapeRotatedSmall10000(benchmark::State& state) {
    std::vector<uint8_t> shape = BuildSprite(48);
    std::vector<uint16_t> unpacked(48 * 48);
    UnpackShapeFrame(shape.data(), 0, unpacked.data(), int(unpacked.size()));
    GfxWindow window = CreateGfxWindow(1024, 768);
    PaneRec* pane = CreatePane(window, 0, 18, 1000, 700);
    const int32_t scale = int32_t(state.range(0));
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(255 - i);
    SelectTranslationTable(table);
    for (auto _ : state) {
        uint32_t seed = 12345;
        for (int i = 0; i < 10000; ++i) {
            seed = seed * 1103515245u + 12345u;
            int x = (i * 37) % 1040 - 20, y = (i * 53) % 720 - 20;
            DrawShapeTransformedUnpacked(pane, shape.data(), 0, unpacked.data(), x, y, int(seed >> 8) % 3600,
                                         scale, scale, i & 1);
        }
        benchmark::DoNotOptimize(GfxWindowPixels(window));
    }
    state.SetLabel("scale " + std::to_string(scale));
    SelectTranslationTable(nullptr);
    DestroyPane(pane);
    DestroyGfxWindow(window);
}

} // namespace

BENCHMARK(BM_DrawShape10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawShapeTranslated10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawShapeRotated10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawShapeRotatedSmall10000)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);
