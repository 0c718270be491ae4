// Full redraw of the tactical map view: a 160 x 200 battle map with terrain, edge overlays,
// rivers, roads, fields with trees, buildings, smoke and a few hundred units, drawn at
// 1920 x 1080 at each zoom level (target: within 4 times BM_ConvertFrame1920x1080 of the same
// run at every zoom level). BM_RedrawMapView redraws an unchanged ground (units moving, firing or
// picked: the ground kept from the redraw before is reused); BM_RedrawMapViewNewGround draws
// the ground afresh every time, as after a scroll or a change on the ground.
#include <benchmark/benchmark.h>

#include <string>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "support/benchmap.h"

namespace {

void ShowBenchView(int zoom) {
    bench_map::PrepareBenchMap();
    SetZoomLevel(zoom);
    gViewX = 40;
    gViewY = 50;
    ClampViewOrigin();
}

void BM_RedrawMapView1920x1080(benchmark::State& state) {
    ShowBenchView((int)state.range(0));
    for (auto _ : state) {
        RedrawMapView(0, 0);
        benchmark::ClobberMemory();
    }
    state.SetLabel("zoom " + std::to_string(state.range(0)));
}
BENCHMARK(BM_RedrawMapView1920x1080)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_RedrawMapViewNewGround1920x1080(benchmark::State& state) {
    ShowBenchView((int)state.range(0));
    for (auto _ : state) {
        ForgetMapGround();
        RedrawMapView(0, 0);
        benchmark::ClobberMemory();
    }
    state.SetLabel("zoom " + std::to_string(state.range(0)));
}
BENCHMARK(BM_RedrawMapViewNewGround1920x1080)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_DrawOverviewMap(benchmark::State& state) {
    bench_map::PrepareBenchMap();
    for (auto _ : state) {
        DrawOverviewMap(0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawOverviewMap)->Unit(benchmark::kMillisecond);

} // namespace
