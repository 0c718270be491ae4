// Shape drawing speed: 10,000 frames of 32 x 32 into a pane (the target is under 5 ms).
#include <benchmark/benchmark.h>
#include <vector>
#include "platform/gfx.h"
#include "platform/shapefile.h"

namespace {

// A 32 x 32 sprite-like frame: a filled disc with transparent corners and a few holes.
std::vector<uint8_t> BuildSprite() {
    std::vector<uint8_t> pixels(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int dx = x - 16, dy = y - 16;
            bool inside = dx * dx + dy * dy < 15 * 15 && (x + y) % 11 != 0;
            pixels[size_t(y * 32 + x)] = inside ? uint8_t(16 + (x ^ y) % 100) : uint8_t(255);
        }
    ShapeFrameImage frame{32, 32, 16, 16, pixels.data(), nullptr, 255};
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

} // namespace

BENCHMARK(BM_DrawShape10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawShapeTranslated10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawShapeRotated10000)->Unit(benchmark::kMillisecond);
