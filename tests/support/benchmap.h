// The battle map of the map drawing benchmark, shared with the test that holds its frames: a
// 160 x 200 map with ground, edge overlays, rivers, roads, fields with trees, buildings, smoke
// and 600 units, drawn with synthetic terrain pages and sprites on a 1920 x 1080 screen.
#pragma once

namespace bench_map {

// Sets up everything the map drawing reads (screen, game tables, shapes, view switches), so the
// result is the same whatever ran before. The shapes are built on the first call and kept.
void PrepareBenchMap();

} // namespace bench_map
