// Scaled and turned frames: the drawing's row set-up (the columns of a row whose source lies in
// the frame, and the fixed-point source of the first of them) is compared pixel by pixel with a
// plain per-row computation kept here, over random frames, every tenth of a degree, quarter turns,
// small, large, mirrored and extreme scales, and positions across the pane's edges.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>
#include "platform/shapefile.h"
#include "platform_gfx/gfx_fixture.h"

namespace {

// The row set-up computed the plain way: per row, the bounds of the columns that sample inside
// the frame by division in doubles, widened by a column each way, the fixed-point source of the
// first such column rounded from doubles, and the ends trimmed to the fixed-point samples.
void DrawTransformedPlainly(const PaneRec* pane, const uint8_t* shape, int x, int y, int angle,
                            int32_t xScale, int32_t yScale, int translated) {
    const uint32_t size = ShapeFrameSize(shape, 0);
    GfxTarget t;
    if (size == 0 || xScale == 0 || yScale == 0 || ResolvePaneTarget(pane, &t) != 0) return;
    const int width = int(size >> 16), height = int(size & 0xFFFF);
    const int hotX = ShapeFrameHotX(shape, 0), hotY = ShapeFrameHotY(shape, 0);
    std::vector<uint16_t> unpacked(size_t(width) * height);
    UnpackShapeFrame(shape, 0, unpacked.data(), int(unpacked.size()));
    const uint8_t* table = translated ? SelectedTranslationTable() : nullptr;
    const double sx = xScale / 65536.0, sy = yScale / 65536.0;
    const double radians = (angle % 3600) * (3.14159265358979323846 / 1800.0);
    double c = std::cos(radians), s = std::sin(radians);
    if (angle % 900 == 0) {
        c = std::round(c);
        s = std::round(s);
    }
    const double cx = double(t.originX) + x, cy = double(t.originY) + y;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    const double corners[4][2] = {{-double(hotX), -double(hotY)},
                                  {double(width) - hotX, -double(hotY)},
                                  {-double(hotX), double(height) - hotY},
                                  {double(width) - hotX, double(height) - hotY}};
    for (const auto& k : corners) {
        const double u = k[0] * sx, v = k[1] * sy;
        const double px = cx + u * c - v * s, py = cy + u * s + v * c;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    if (maxX < t.clipX1 || minX > t.clipX2 + 1.0 || maxY < t.clipY1 || minY > t.clipY2 + 1.0) return;
    const int x1 = minX < t.clipX1 ? t.clipX1 : int(std::floor(minX));
    const int x2 = maxX > t.clipX2 ? t.clipX2 : int(std::ceil(maxX));
    const int y1 = minY < t.clipY1 ? t.clipY1 : int(std::floor(minY));
    const int y2 = maxY > t.clipY2 ? t.clipY2 : int(std::ceil(maxY));
    const double ux = c / sx, uy = s / sx, vx = -s / sy, vy = c / sy;
    const int64_t stepX = std::llround(ux * 65536.0), stepY = std::llround(vx * 65536.0);
    const int64_t limitX = int64_t(width) << 16, limitY = int64_t(height) << 16;
    for (int wy = y1; wy <= y2; ++wy) {
        const double dy = wy + 0.5 - cy, dx0 = x1 + 0.5 - cx;
        const double srcX0 = (dx0 * ux + dy * uy) + hotX, srcY0 = (dx0 * vx + dy * vy) + hotY;
        double lo = 0.0, hi = double(x2 - x1);
        auto narrow = [&](double start, double step, double extent) {
            if (step == 0.0) {
                if (start < 0.0 || start >= extent) hi = -1.0;
                return;
            }
            double a = (0.0 - start) / step, b = (extent - start) / step;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a - 1.0);
            hi = std::min(hi, b + 1.0);
        };
        narrow(srcX0, ux, width);
        narrow(srcY0, vx, height);
        if (lo > hi) continue;
        const int i0 = int(std::ceil(lo)), i1 = int(std::floor(hi));
        int64_t fx = std::llround((srcX0 + ux * i0) * 65536.0),
                fy = std::llround((srcY0 + vx * i0) * 65536.0);
        for (int i = i0; i <= i1; ++i, fx += stepX, fy += stepY) {
            if (fx < 0 || fy < 0 || fx >= limitX || fy >= limitY) continue;
            const uint16_t value = unpacked[size_t(fy >> 16) * width + size_t(fx >> 16)];
            if (value & 0x100)
                t.pixels[int64_t(wy) * t.stride + x1 + i] = table ? table[uint8_t(value)] : uint8_t(value);
        }
    }
}

struct Random {
    uint32_t state;
    uint32_t Next() {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
    int Between(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
};

// A frame of random size, hot spot (inside or outside it) and pixels, about a fifth transparent.
std::vector<uint8_t> BuildRandomFrame(Random& r, int maxSide) {
    const int w = r.Between(1, maxSide), h = r.Between(1, maxSide);
    std::vector<uint8_t> pixels(size_t(w) * h), opaque(size_t(w) * h);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = uint8_t(r.Next());
        opaque[i] = r.Next() % 5 != 0;
    }
    ShapeFrameImage frame{
        w, h, r.Between(-w / 2, w + w / 2), r.Between(-h / 2, h + h / 2), pixels.data(), opaque.data(), -1};
    std::vector<uint8_t> file;
    EXPECT_EQ(BuildShapeFile(&frame, 1, file), 0);
    return file;
}

struct Draw {
    int angle, xScale, yScale, x, y, translated;
};

class TransformCompare {
  public:
    TransformCompare() : plain_(kW, kH, 6, 5, kW - 7, kH - 6), drawn_(kW, kH, 6, 5, kW - 7, kH - 6) {
        for (int i = 0; i < 256; ++i)
            table_[i] = uint8_t(i * 7 + 3);
        SelectTranslationTable(table_);
    }
    ~TransformCompare() { SelectTranslationTable(nullptr); }

    // Draws the frame the plain way and through both entries (runs and unpacked values); the
    // windows must match to the pixel, outside the pane too. False (and a failure) on a mismatch.
    bool Check(const std::vector<uint8_t>& shape, const Draw& d) {
        const uint32_t size = ShapeFrameSize(shape.data(), 0);
        std::vector<uint16_t> unpacked(size_t(size >> 16) * (size & 0xFFFF));
        UnpackShapeFrame(shape.data(), 0, unpacked.data(), int(unpacked.size()));
        const uint8_t fill = uint8_t(d.x * 31 + d.y);
        plain_.Clear(fill);
        DrawTransformedPlainly(plain_.pane, shape.data(), d.x, d.y, d.angle, d.xScale, d.yScale,
                               d.translated);
        for (int entry = 0; entry < 2; ++entry) {
            drawn_.Clear(fill);
            if (entry == 0)
                DrawShapeTransformed(drawn_.pane, shape.data(), 0, d.x, d.y, nullptr, d.angle, d.xScale,
                                     d.yScale, d.translated);
            else
                DrawShapeTransformedUnpacked(drawn_.pane, shape.data(), 0, unpacked.data(), d.x, d.y, d.angle,
                                             d.xScale, d.yScale, d.translated);
            if (std::memcmp(GfxWindowPixels(plain_.window), GfxWindowPixels(drawn_.window), kW * kH) != 0) {
                ADD_FAILURE() << "angle " << d.angle << " scale " << d.xScale << " x " << d.yScale << " at "
                              << d.x << "," << d.y << " translated " << d.translated << " frame "
                              << (size >> 16) << " x " << (size & 0xFFFF) << " hot "
                              << ShapeFrameHotX(shape.data(), 0) << "," << ShapeFrameHotY(shape.data(), 0)
                              << (entry ? " (unpacked)" : " (runs)");
                return false;
            }
        }
        return true;
    }

    static constexpr int kW = 120, kH = 96;

  private:
    GfxCanvas plain_, drawn_;
    uint8_t table_[256];
};

// A position that puts the hot spot anywhere from well outside the pane to inside it.
Draw PlaceRandomly(Random& r, int angle, int xScale, int yScale) {
    return {angle,
            xScale,
            yScale,
            r.Between(-40, TransformCompare::kW + 30),
            r.Between(-40, TransformCompare::kH + 30),
            int(r.Next() & 1)};
}

int RandomSign(Random& r) {
    return (r.Next() & 1) ? 1 : -1;
}

TEST(GfxTransform, EveryTenthOfADegreeDrawsThePlainRowSetUpsPixels) {
    TransformCompare compare;
    Random r{2026};
    std::vector<std::vector<uint8_t>> frames;
    for (int i = 0; i < 24; ++i)
        frames.push_back(BuildRandomFrame(r, 52));
    int failures = 0;
    for (int angle = 0; angle < 3600 && failures < 5; ++angle) {
        const std::vector<uint8_t>& frame = frames[r.Next() % frames.size()];
        // Unit sizes at the map's zooms, sometimes mirrored or flipped, then a wide scale.
        const int small = r.Between(6000, 40000);
        failures += !compare.Check(frame, PlaceRandomly(r, angle, small * RandomSign(r), small));
        failures += !compare.Check(frame, PlaceRandomly(r, angle, 15000, 15000 * RandomSign(r)));
        const int wide = r.Between(2000, angle % 4 == 0 ? 300000 : 90000);
        failures +=
            !compare.Check(frame, PlaceRandomly(r, angle, wide * RandomSign(r), r.Between(2000, 120000)));
    }
    EXPECT_EQ(failures, 0);
}

TEST(GfxTransform, QuarterTurnsAndOutOfRangeAnglesDrawThePlainRowSetUpsPixels) {
    TransformCompare compare;
    Random r{61};
    const int angles[] = {0,    900,   1800, 2700, 3600,  -900, -1800, -2700,
                          7200, -3600, 4500, -1,   -1234, 3601, 9999};
    const int scales[] = {65536, -65536, 32768, 15000, -15000, 30000, 98304, 131072, 21845, 1000, 200000};
    int failures = 0;
    for (int angle : angles)
        for (int xs : scales)
            for (int ys : scales)
                for (int n = 0; n < 3 && failures < 5; ++n) {
                    const std::vector<uint8_t> frame = BuildRandomFrame(r, 30);
                    failures += !compare.Check(frame, PlaceRandomly(r, angle, xs, ys));
                }
    EXPECT_EQ(failures, 0);
}

// Scales at the ends of the range: a frame shrunk below a pixel, and one grown far past the
// pane (its source steps are then tiny and its column bounds huge before clipping).
TEST(GfxTransform, ExtremeScalesDrawThePlainRowSetUpsPixels) {
    TransformCompare compare;
    Random r{99};
    const int scales[] = {1, 7, 300, 1 << 22, 1 << 26, INT32_MAX, -INT32_MAX, INT32_MIN + 1};
    int failures = 0;
    for (int xs : scales)
        for (int ys : scales)
            for (int n = 0; n < 6 && failures < 5; ++n) {
                const std::vector<uint8_t> frame = BuildRandomFrame(r, 40);
                const int angle = n < 2 ? 900 * r.Between(0, 3) : r.Between(0, 3599);
                failures += !compare.Check(frame, PlaceRandomly(r, angle, xs, ys));
            }
    EXPECT_EQ(failures, 0);
}

// The same frame, turn and scales drawn at places all over the pane and across each of its
// edges: a drawing that repeats the geometry of an earlier one must still clip to its own place.
TEST(GfxTransform, OneTurnDrawnAtManyPlacesDrawsThePlainRowSetUpsPixels) {
    TransformCompare compare;
    Random r{4096};
    const int scales[] = {15000, 30000, -15000, 65536, 100000};
    int failures = 0;
    for (int n = 0; n < 16 && failures < 5; ++n) {
        const std::vector<uint8_t> frame = BuildRandomFrame(r, 48);
        const int angle = n < 4 ? n * 900 : r.Between(0, 3599);
        for (int scale : scales)
            for (int y = -30; y < TransformCompare::kH + 30; y += 13)
                for (int x = -30; x < TransformCompare::kW + 30; x += 17)
                    failures += !compare.Check(frame, {angle, scale, scale, x, y, (x + y) & 1});
    }
    EXPECT_EQ(failures, 0);
}

// Drawings one after another at the same place that differ in a single part of their geometry:
// the turn by quarter turns or whole turns, the scales swapped or mirrored, the frame's hot spot
// or size. Each must be drawn as its own geometry gives.
TEST(GfxTransform, DrawingsDifferingInOnePartOfTheirGeometryDrawThePlainRowSetUpsPixels) {
    TransformCompare compare;
    Random r{1105};
    int failures = 0;
    for (int n = 0; n < 200 && failures < 5; ++n) {
        const int w = r.Between(4, 40), h = r.Between(4, 40), hotX = r.Between(0, w), hotY = r.Between(0, h);
        auto frameWith = [&](int fw, int fh, int hx, int hy) {
            std::vector<uint8_t> pixels(size_t(fw) * fh);
            for (size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = uint8_t(i * 37 % 251);
            ShapeFrameImage image{fw, fh, hx, hy, pixels.data(), nullptr, 0};
            std::vector<uint8_t> file;
            EXPECT_EQ(BuildShapeFile(&image, 1, file), 0);
            return file;
        };
        const std::vector<uint8_t> frames[] = {
            frameWith(w, h, hotX, hotY), frameWith(w, h, hotX + 1, hotY), frameWith(w, h, hotX, hotY - 1),
            frameWith(w + 1, h, hotX, hotY), frameWith(w, h + 1, hotX, hotY)};
        const int angle = r.Between(1, 899), xs = r.Between(8000, 50000), ys = r.Between(8000, 50000);
        const Draw place = PlaceRandomly(r, angle, xs, ys);
        auto drawAs = [&](int a, int xScale, int yScale) {
            Draw d = place;
            d.angle = a;
            d.xScale = xScale;
            d.yScale = yScale;
            return d;
        };
        const Draw variants[] = {drawAs(angle, xs, ys),        drawAs(angle + 900, xs, ys),
                                 drawAs(angle + 1800, xs, ys), drawAs(angle + 2700, xs, ys),
                                 drawAs(angle - 3600, xs, ys), drawAs(angle - 1800, xs, ys),
                                 drawAs(angle, ys, xs),        drawAs(angle, -xs, ys),
                                 drawAs(angle, xs, -ys),       drawAs(angle, xs + 1, ys)};
        for (const Draw& d : variants)
            failures += !compare.Check(frames[0], d);
        for (const std::vector<uint8_t>& frame : frames)
            failures += !compare.Check(frame, place);
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
