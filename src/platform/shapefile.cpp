// Shapes: checking a shape file, drawing frames plain, translated, scaled, rotated and mirrored,
// and building shape files for the data generator. Rows are runs of opaque pixels separated by
// transparent skips, so a plain draw is a memcpy per visible run after clipping the row.
#include "platform/shapefile.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/spans.h"

namespace {

const uint8_t* gTranslationTable;

constexpr struct IdentityTable {
    uint8_t entry[256];
    constexpr IdentityTable() : entry() {
        for (int i = 0; i < 256; ++i)
            entry[i] = uint8_t(i);
    }
} kIdentity;
const uint8_t* const gIdentityTable = kIdentity.entry;

uint32_t ReadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint16_t ReadU16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// The frame header of a checked shape, null for a frame out of range.
const uint8_t* FindFrame(const uint8_t* shape, int frame) {
    if (!shape || frame < 0) return nullptr;
    uint32_t count = ReadU32(shape + 4);
    if (uint32_t(frame) >= count) return nullptr;
    return shape + ReadU32(shape + sizeof(ShapeFileHeader) + size_t(frame) * 4);
}

ShapeFrameHeader FrameHeader(const uint8_t* f) {
    ShapeFrameHeader h;
    std::memcpy(&h, f, sizeof h);
    return h;
}

const uint8_t* FrameRow(const uint8_t* f, int row) {
    return f + ReadU32(f + sizeof(ShapeFrameHeader) + size_t(row) * 4);
}

// Checks one row starting at offset pos of a frame that ends at frameEnd (both file offsets).
bool CheckRow(const uint8_t* data, size_t pos, size_t end, int width) {
    if (pos > end || end - pos < 2) return false;
    uint16_t runs = ReadU16(data + pos);
    pos += 2;
    int64_t used = 0;
    for (int r = 0; r < runs; ++r) {
        if (end - pos < sizeof(ShapeRunHeader)) return false;
        ShapeRunHeader run;
        std::memcpy(&run, data + pos, sizeof run);
        pos += sizeof run;
        used += int64_t(run.skip) + run.count;
        if (used > width || end - pos < run.count) return false;
        pos += run.count;
    }
    return true;
}

// Copies one run. Most runs of terrain tiles and sprites are short, and a library call costs
// more than the copy: runs under 16 bytes are copied with two overlapping fixed-size moves.
inline void CopyRun(uint8_t* dst, const uint8_t* src, size_t n) {
    if (n >= 16) {
        std::memcpy(dst, src, n);
    } else if (n >= 8) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else {
        for (size_t i = 0; i < n; ++i)
            dst[i] = src[i];
    }
}

// Draws one row's runs at window row wy starting at window column left, clipped to the target.
template <bool Translate>
void DrawRow(const GfxTarget& t, const uint8_t* row, int64_t left, int64_t wy, const uint8_t* table) {
    uint16_t runs = ReadU16(row);
    const uint8_t* p = row + 2;
    uint8_t* dstRow = t.pixels + wy * t.stride;
    int64_t x = left;
    for (int r = 0; r < runs; ++r) {
        uint16_t skip = ReadU16(p), count = ReadU16(p + 2);
        const uint8_t* src = p + 4;
        p += 4 + count;
        x += skip;
        int64_t x1 = x, x2 = x + count - 1;
        x += count;
        if (x2 < t.clipX1) continue;
        if (x1 > t.clipX2) break;
        if (x1 < t.clipX1) {
            src += t.clipX1 - x1;
            x1 = t.clipX1;
        }
        if (x2 > t.clipX2) x2 = t.clipX2;
        if (Translate) {
            for (int64_t i = x1; i <= x2; ++i)
                dstRow[i] = table[*src++];
        } else {
            CopyRun(dstRow + x1, src, size_t(x2 - x1 + 1));
        }
    }
}

// The common case of a row wholly inside the clip rectangle: no per-run clipping.
template <bool Translate> void DrawRowUnclipped(uint8_t* dst, const uint8_t* row, const uint8_t* table) {
    uint16_t runs = ReadU16(row);
    const uint8_t* p = row + 2;
    for (int r = 0; r < runs; ++r) {
        uint16_t skip = ReadU16(p), count = ReadU16(p + 2);
        p += 4;
        dst += skip;
        if (Translate) {
            for (int i = 0; i < count; ++i)
                dst[i] = table[p[i]];
        } else {
            CopyRun(dst, p, count);
        }
        dst += count;
        p += count;
    }
}

template <bool Translate>
void DrawFrameOnTarget(const GfxTarget& t, const uint8_t* shape, int frame, int x, int y,
                       const uint8_t* table, bool viaPane) {
    const uint8_t* f = FindFrame(shape, frame);
    if (!f) return;
    ShapeFrameHeader h = FrameHeader(f);
    int64_t left = t.originX + x, top = t.originY + y;
    if (left > t.clipX2 || left + h.width <= t.clipX1) return;
    // A frame drawn on a target is one of the map's tiles: its box is enough for the layout tests.
    if (gGfxCoverHook && h.width > 0 && h.height > 0)
        ReportCover(t, GFX_COVER_SHAPE, left, top, left + h.width - 1, top + h.height - 1, !viaPane,
                    viaPane ? shape : nullptr, frame, left, top);
    int64_t first = t.clipY1 - top, last = t.clipY2 - top;
    if (first < 0) first = 0;
    if (last > int64_t(h.height) - 1) last = int64_t(h.height) - 1;
    if (left >= t.clipX1 && left + h.width - 1 <= t.clipX2) {
        for (int64_t row = first; row <= last; ++row)
            DrawRowUnclipped<Translate>(t.pixels + (top + row) * t.stride + left, FrameRow(f, int(row)),
                                        table);
        return;
    }
    for (int64_t row = first; row <= last; ++row)
        DrawRow<Translate>(t, FrameRow(f, int(row)), left, top + row, table);
}

template <bool Translate>
void DrawFrameRows(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y, const uint8_t* table) {
    GfxTarget t;
    if (ResolvePaneTarget(pane, &t) != 0) return;
    DrawFrameOnTarget<Translate>(t, shape, frame, x, y, table, true);
}

// A frame unpacked for random access: value | 0x100 where opaque, 0 where transparent.
// Calls visit(row, column, pixels, count) for every opaque run of a checked frame, row by row.
template <class Visit> void VisitFrameRuns(const uint8_t* f, const ShapeFrameHeader& h, Visit visit) {
    for (int row = 0; row < h.height; ++row) {
        const uint8_t* p = FrameRow(f, row);
        const uint16_t runs = ReadU16(p);
        p += 2;
        int x = 0;
        for (int r = 0; r < runs; ++r) {
            const uint16_t skip = ReadU16(p), count = ReadU16(p + 2);
            x += skip;
            if (count > 0 && !visit(row, x, p + 4, count)) return;
            x += count;
            p += 4 + count;
        }
    }
}

void UnpackFrameInto(const uint8_t* f, const ShapeFrameHeader& h, uint16_t* out) {
    std::memset(out, 0, size_t(h.width) * h.height * sizeof *out);
    VisitFrameRuns(f, h, [&](int row, int x, const uint8_t* pixels, int count) {
        uint16_t* dst = out + size_t(row) * h.width;
        for (int i = 0; i < count && x + i < h.width; ++i)
            dst[x + i] = uint16_t(0x100 | pixels[i]);
        return true;
    });
}

void UnpackFrame(const uint8_t* f, const ShapeFrameHeader& h, std::vector<uint16_t>& out) {
    out.resize(size_t(h.width) * h.height);
    UnpackFrameInto(f, h, out.data());
}

// One pixel of a checked frame read straight from its runs: value | 0x100 where opaque, else 0.
uint16_t SampleFrame(const uint8_t* f, int row, int column) {
    const uint8_t* p = FrameRow(f, row);
    const uint16_t runs = ReadU16(p);
    p += 2;
    int x = 0;
    for (int r = 0; r < runs; ++r) {
        const uint16_t skip = ReadU16(p), count = ReadU16(p + 2);
        p += 4;
        x += skip;
        if (column < x) return 0;
        if (column < x + count) return uint16_t(0x100 | p[column - x]);
        x += count;
        p += count;
    }
    return 0;
}

} // namespace

int CheckShapeFile(const uint8_t* data, size_t size) {
    if (!data || size < sizeof(ShapeFileHeader) || std::memcmp(data, "ZKSH", 4) != 0) return -1;
    uint32_t count = ReadU32(data + 4);
    if (count > uint32_t(SHAPE_MAX_FRAMES)) return -1;
    size_t tableEnd = sizeof(ShapeFileHeader) + size_t(count) * 4;
    if (tableEnd > size) return -1;
    for (uint32_t i = 0; i < count; ++i) {
        size_t start = ReadU32(data + sizeof(ShapeFileHeader) + size_t(i) * 4);
        if (start < tableEnd || start > size || size - start < sizeof(ShapeFrameHeader)) return -1;
        ShapeFrameHeader h = FrameHeader(data + start);
        if (h.width > SHAPE_MAX_FRAME_SIZE || h.height > SHAPE_MAX_FRAME_SIZE) return -1;
        size_t rowTable = start + sizeof(ShapeFrameHeader);
        if ((size - rowTable) / 4 < h.height) return -1;
        for (int row = 0; row < h.height; ++row) {
            size_t rowStart = start + size_t(ReadU32(data + rowTable + size_t(row) * 4));
            if (rowStart < rowTable + size_t(h.height) * 4) return -1;
            if (!CheckRow(data, rowStart, size, h.width)) return -1;
        }
    }
    return 0;
}

int ShapeFrameCount(const uint8_t* shape) {
    return shape ? int(ReadU32(shape + 4)) : 0;
}

uint32_t ShapeFrameSize(const uint8_t* shape, int frame) {
    const uint8_t* f = FindFrame(shape, frame);
    if (!f) return 0;
    ShapeFrameHeader h = FrameHeader(f);
    return uint32_t(h.width) << 16 | h.height;
}

int ShapeFrameHotX(const uint8_t* shape, int frame) {
    const uint8_t* f = FindFrame(shape, frame);
    return f ? FrameHeader(f).hotX : 0;
}

int ShapeFrameHotY(const uint8_t* shape, int frame) {
    const uint8_t* f = FindFrame(shape, frame);
    return f ? FrameHeader(f).hotY : 0;
}

void DrawShape(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y) {
    DrawFrameRows<false>(pane, shape, frame, x, y, nullptr);
}

void DrawShapeOnTarget(const GfxTarget& target, const uint8_t* shape, int frame, int x, int y,
                       const uint8_t* table) {
    if (table)
        DrawFrameOnTarget<true>(target, shape, frame, x, y, table, false);
    else
        DrawFrameOnTarget<false>(target, shape, frame, x, y, nullptr, false);
}

int CompileShapeFrame(const uint8_t* shape, int frame, int64_t stride, ShapeSpan* spans, int capacity) {
    const uint8_t* f = FindFrame(shape, frame);
    if (!f || !spans || capacity < 0) return -1;
    const ShapeFrameHeader h = FrameHeader(f);
    int n = 0;
    bool fits = true;
    VisitFrameRuns(f, h, [&](int row, int x, const uint8_t* pixels, int count) {
        const int64_t offset = int64_t(row) * stride + x;
        fits = n < capacity && offset <= INT32_MAX;
        if (fits) spans[n++] = {int32_t(offset), uint32_t(pixels - shape), uint16_t(count)};
        return fits;
    });
    if (!fits || n >= capacity) return -1;
    spans[n] = {0, 0, 0};
    // Longest first, so that the draw copies each length class with the same moves one after
    // another instead of choosing the moves span by span (a choice the processor mispredicts).
    std::stable_sort(spans, spans + n, [](const ShapeSpan& a, const ShapeSpan& b) {
        return SpanClass(a.count) < SpanClass(b.count);
    });
    return n;
}

void DrawShapeSpans(const GfxTarget& t, const uint8_t* shape, const ShapeSpan* spans, int count, int x, int y,
                    const uint8_t* table) {
    DrawCompiledSpans(t, shape, spans, count, x, y, table);
}

void ReportSpansCover(const GfxTarget& t, const ShapeSpan* spans, int count, int x, int y) {
    int64_t x1 = INT64_MAX, y1 = INT64_MAX, x2 = INT64_MIN, y2 = INT64_MIN;
    const int64_t base0 = (t.originY + y) * t.stride + t.originX + x;
    for (int i = 0; i < count; ++i) {
        const int64_t at = base0 + spans[i].offset, row = at / t.stride, column = at % t.stride;
        x1 = column < x1 ? column : x1;
        x2 = column + spans[i].count - 1 > x2 ? column + spans[i].count - 1 : x2;
        y1 = row < y1 ? row : y1;
        y2 = row > y2 ? row : y2;
    }
    ReportCover(t, GFX_COVER_SHAPE, x1, y1, x2, y2, true);
}

void SelectTranslationTable(const uint8_t* table) {
    gTranslationTable = table;
}

const uint8_t* SelectedTranslationTable() {
    return gTranslationTable;
}

void DrawShapeTranslated(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y) {
    if (gTranslationTable)
        DrawFrameRows<true>(pane, shape, frame, x, y, gTranslationTable);
    else
        DrawFrameRows<false>(pane, shape, frame, x, y, nullptr);
}

// Maps every target pixel back into the frame: rotation is clockwise on the screen for a positive
// angle (0 faces east, 900 south), about the hot spot, which lands on (x, y).
// A frame given unpacked (UnpackShapeFrame) is read from there; otherwise a target smaller than
// the frame (a sprite drawn scaled down) reads its few pixels straight from the runs, and a larger
// one unpacks the frame once for random access.
namespace {

// The cosine and sine of a turn in tenths of a degree, each computed once: sprites turn to the
// same few hundred bearings over and over.
void TurnCosSin(int angle, double* c, double* s) {
    static double table[2 * 3600 - 1][2];
    static uint8_t known[2 * 3600 - 1];
    const int a = angle % 3600, k = a + 3599;
    if (!known[k]) {
        const double radians = a * (3.14159265358979323846 / 1800.0);
        table[k][0] = std::cos(radians);
        table[k][1] = std::sin(radians);
        known[k] = 1;
    }
    *c = table[k][0];
    *s = table[k][1];
}

// The target pixel for an unpacked value: its colour through map where opaque, else old.
inline uint8_t SelectPixel(uint16_t value, const uint8_t* map, uint8_t old) {
    const uint8_t opaque = uint8_t(0 - (value >> 8));
    return uint8_t((map[uint8_t(value)] & opaque) | (old & ~opaque));
}

// int(std::ceil(x)) and int(std::floor(x)) without the library calls, for x from 0 to INT_MAX.
inline int CeilNonNegative(double x) {
    const int i = int(x);
    return double(i) < x ? i + 1 : i;
}
inline int FloorNonNegative(double x) {
    return int(x);
}

// std::llround without the library call: half away from zero, exact for every |x| below 2^63.
inline int64_t RoundHalfAway(double x) {
    const int64_t t = int64_t(x);
    const double fraction = x - double(t);
    return t + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}

// What the rows of one turned drawing share. Along a row the source moves by (ux, vx) a column,
// from row to row by (uy, vy); 16.16 fixed point moves by (stepX, stepY) a column.
struct TurnRec {
    double rowX, rowY; // the source of a row's column 0 is (rowX + dy * uy + hotX, rowY + dy * vy + hotY)
    double ux, uy, vx, vy, hotX, hotY;
    // An axis with a step bounds the columns between (near - source) / step and (far - source) /
    // step: near and far are 0 and the frame's size in the order the step's sign gives.
    double nearX, farX, nearY, farY, sizeX, sizeY;
    double columns; // the box's last column, counted from its left
    int64_t stepX, stepY, limitX, limitY;
};

// A row's run of columns whose source lies inside the frame, first to last (none when last <
// first), and the 16.16 source of its first column.
struct RowRun {
    int first, last;
    int64_t fx, fy;
};

inline int64_t IsOutside(const TurnRec& u, int64_t sx, int64_t sy) {
    return int64_t((uint64_t(sx) >= uint64_t(u.limitX)) | (uint64_t(sy) >= uint64_t(u.limitY)));
}

// Sets up the row whose pixel centres lie dy below the hot spot. The columns whose source lies
// inside the frame form one run, as the source moves in a straight line: it is first estimated in
// doubles (0 <= source + step * i < size on both axes, widened by a column each way), the source
// of the estimate's first column is rounded to 16.16 fixed point, and the estimate's ends are then
// trimmed to the columns whose fixed-point source lies inside, so the pixel loop tests no bounds.
// Every column's source follows from the rounded source of the estimate's first column, so a
// change of the estimate or of that rounding by the last bit moves pixels: each value here is
// computed with these operations in this order.
inline RowRun SetUpRow(const TurnRec& u, double dy) {
    const double srcX0 = (u.rowX + dy * u.uy) + u.hotX, srcY0 = (u.rowY + dy * u.vy) + u.hotY;
    double lo = 0.0, hi = u.columns;
    if (u.ux != 0.0) {
        const double near = (u.nearX - srcX0) / u.ux - 1.0, far = (u.farX - srcX0) / u.ux + 1.0;
        lo = near > lo ? near : lo;
        hi = far < hi ? far : hi;
    } else if (srcX0 < 0.0 || srcX0 >= u.sizeX) {
        hi = -1.0;
    }
    if (u.vx != 0.0) {
        const double near = (u.nearY - srcY0) / u.vx - 1.0, far = (u.farY - srcY0) / u.vx + 1.0;
        lo = near > lo ? near : lo;
        hi = far < hi ? far : hi;
    } else if (srcY0 < 0.0 || srcY0 >= u.sizeY) {
        hi = -1.0;
    }
    const bool none = !(lo <= hi);
    // A row with none goes on with clamped values only to keep the arithmetic defined; for the
    // others (0 <= lo <= hi <= columns) the clamps change nothing.
    lo = lo < u.columns ? lo : u.columns;
    hi = hi > 0.0 ? hi : 0.0;
    const int i0 = CeilNonNegative(lo), i1 = FloorNonNegative(hi);
    constexpr double kFar = 4611686018427387904.0; // 2^62: no row with a column inside gets near
    double x = (srcX0 + u.ux * i0) * 65536.0, y = (srcY0 + u.vx * i0) * 65536.0;
    x = x > -kFar ? x : -kFar;
    x = x < kFar ? x : kFar;
    y = y > -kFar ? y : -kFar;
    y = y < kFar ? y : kFar;
    const int64_t fx = RoundHalfAway(x), fy = RoundHalfAway(y);
    int64_t kLo = 0, kHi = int64_t(i1) - i0;
    while (kLo <= kHi && IsOutside(u, fx + kLo * u.stepX, fy + kLo * u.stepY))
        ++kLo;
    while (kHi >= kLo && IsOutside(u, fx + kHi * u.stepX, fy + kHi * u.stepY))
        --kHi;
    const int first = i0 + int(kLo);
    return {first, none ? first - 1 : i0 + int(kHi), fx + kLo * u.stepX, fy + kLo * u.stepY};
}

// Draws a row's run from the unpacked values (mapped through map when kMapped). A transparent
// pixel writes back what is there: no branch on the frame's contents.
template <bool kMapped>
inline void DrawRunValues(uint8_t* dst, const RowRun& run, int64_t stepX, int64_t stepY,
                          const uint16_t* values, int64_t width, const uint8_t* map) {
    int64_t fx = run.fx, fy = run.fy;
    for (int i = run.first; i <= run.last; ++i, fx += stepX, fy += stepY) {
        const unsigned value = values[(fy >> 16) * width + (fx >> 16)];
        const uint8_t colour = kMapped ? map[uint8_t(value)] : uint8_t(value);
        const uint8_t keep = uint8_t((value >> 8) - 1); // all ones where transparent
        dst[i] = uint8_t(colour ^ ((colour ^ dst[i]) & keep));
    }
}

// The same from the runs of a frame drawn small, whose few pixels are read where they lie.
inline void DrawRunSampled(uint8_t* dst, const RowRun& run, int64_t stepX, int64_t stepY, const uint8_t* f,
                           const uint8_t* map) {
    int64_t fx = run.fx, fy = run.fy;
    for (int i = run.first; i <= run.last; ++i, fx += stepX, fy += stepY)
        dst[i] = SelectPixel(SampleFrame(f, int(fy >> 16), int(fx >> 16)), map, dst[i]);
}

// The row runs of recent turned drawings. A drawing's runs follow from its turn, its scales,
// the frame's size and hot spot and where its box lies from the hot spot (SetUpRow reads nothing
// else), so a sprite drawn again with the same geometry anywhere (the map redrawn or scrolled)
// takes its runs from here instead of setting up its rows.
constexpr int kKeptTurns = 2048; // a power of two
constexpr int kKeptRows = 40;    // the most rows a kept drawing has
#pragma pack(push, 1)
struct TurnKeyRec {
    int32_t xScale, yScale;
    int16_t angle, hotX, hotY, left, top; // left and top: the box from the hot spot
    uint16_t width, height;
    uint8_t columns, rows; // the box's last column and its row count
};
struct KeptRunRec {
    int32_t fx, fy;      // for a run of columns: its first column's source lies in the frame (below 2^28)
    uint8_t first, last; // none when last < first
};
struct KeptTurnRec {
    TurnKeyRec key; // xScale 0 for an unused entry: no drawing has it
    uint32_t used;  // the use count at its last use
    KeptRunRec run[kKeptRows];
};
#pragma pack(pop)
KeptTurnRec gKeptTurn[kKeptTurns];
uint32_t gKeptTurnUses;

// The kept runs of the drawing with the key; else an entry to keep its runs in (the one of two
// places used least lately), with the key written and *found false.
KeptTurnRec* FindKeptTurn(const TurnKeyRec& key, bool* found) {
    static_assert(sizeof key == 24);
    uint64_t word[3];
    std::memcpy(word, &key, sizeof key);
    const uint64_t mix =
        word[0] * 0x9E3779B97F4A7C15ull ^ word[1] * 0xC2B2AE3D27D4EB4Full ^ word[2] * 0x165667B19E3779F9ull;
    const uint32_t slot = uint32_t(mix >> 40) & (kKeptTurns - 2);
    KeptTurnRec* e = gKeptTurn + slot;
    ++gKeptTurnUses;
    for (int i = 0; i < 2; ++i)
        if (std::memcmp(&e[i].key, &key, sizeof key) == 0) {
            e[i].used = gKeptTurnUses;
            *found = true;
            return e + i;
        }
    KeptTurnRec* spare = gKeptTurnUses - e[0].used >= gKeptTurnUses - e[1].used ? e : e + 1;
    spare->key = key;
    spare->used = gKeptTurnUses;
    *found = false;
    return spare;
}

// The runs of the drawing's rows into run, from the kept entry when there is one.
void FindRowRuns(const TurnRec& u, const TurnKeyRec* key, int rows, double dy, RowRun* run) {
    bool found = false;
    KeptTurnRec* kept = key ? FindKeptTurn(*key, &found) : nullptr;
    if (found) {
        for (int r = 0; r < rows; ++r) {
            const KeptRunRec& k = kept->run[r];
            run[r] = {k.first, k.last, k.fx, k.fy};
        }
        return;
    }
    for (int r = 0; r < rows; ++r, dy += 1.0) {
        run[r] = SetUpRow(u, dy);
        if (run[r].last < run[r].first) run[r] = {1, 0, 0, 0};
        if (kept)
            kept->run[r] = {int32_t(run[r].fx), int32_t(run[r].fy), uint8_t(run[r].first),
                            uint8_t(run[r].last)};
    }
}

void TransformFrame(const PaneRec* pane, const uint8_t* shape, int frame, const uint16_t* given, int x, int y,
                    int angle, int32_t xScale, int32_t yScale, int translated) {
    const uint8_t* f = FindFrame(shape, frame);
    GfxTarget t;
    if (!f || xScale == 0 || yScale == 0 || ResolvePaneTarget(pane, &t) != 0) return;
    ShapeFrameHeader h = FrameHeader(f);
    if (h.width == 0 || h.height == 0) return;
    const uint8_t* table = translated ? gTranslationTable : nullptr;
    const double sx = xScale / 65536.0, sy = yScale / 65536.0;
    double c, s;
    TurnCosSin(angle, &c, &s);
    // Exact quarter turns keep pixel-exact results.
    if (angle % 900 == 0) {
        c = std::round(c);
        s = std::round(s);
    }
    const double cx = double(t.originX) + x, cy = double(t.originY) + y;
    // Bounding box of the transformed frame in window coordinates.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    const double corners[4][2] = {{-double(h.hotX), -double(h.hotY)},
                                  {double(h.width) - h.hotX, -double(h.hotY)},
                                  {-double(h.hotX), double(h.height) - h.hotY},
                                  {double(h.width) - h.hotX, double(h.height) - h.hotY}};
    for (const auto& k : corners) {
        double u = k[0] * sx, v = k[1] * sy;
        double px = cx + u * c - v * s, py = cy + u * s + v * c;
        minX = px < minX ? px : minX;
        maxX = px > maxX ? px : maxX;
        minY = py < minY ? py : minY;
        maxY = py > maxY ? py : maxY;
    }
    if (maxX < t.clipX1 || minX > t.clipX2 + 1.0 || maxY < t.clipY1 || minY > t.clipY2 + 1.0) return;
    int x1 = minX < t.clipX1 ? t.clipX1 : int(std::floor(minX));
    int x2 = maxX > t.clipX2 ? t.clipX2 : int(std::ceil(maxX));
    int y1 = minY < t.clipY1 ? t.clipY1 : int(std::floor(minY));
    int y2 = maxY > t.clipY2 ? t.clipY2 : int(std::ceil(maxY));
    if (gGfxCoverHook) ReportCover(t, GFX_COVER_SHAPE, x1, y1, x2, y2, true);
    const bool direct =
        given == nullptr && int64_t(x2 - x1 + 1) * (y2 - y1 + 1) * 2 < int64_t(h.width) * h.height;
    static std::vector<uint16_t> unpackedHere;
    const uint16_t* unpacked = given;
    if (given == nullptr && !direct) {
        UnpackFrame(f, h, unpackedHere);
        unpacked = unpackedHere.data();
    }
    // Inverse map of a target pixel centre (px, py): u = R(-a) (p - c), source = u / scale + hot.
    const double ux = c / sx, uy = s / sx, vx = -s / sy, vy = c / sy;
    TurnRec u;
    const double dx0 = x1 + 0.5 - cx;
    u.rowX = dx0 * ux;
    u.rowY = dx0 * vx;
    u.ux = ux;
    u.uy = uy;
    u.vx = vx;
    u.vy = vy;
    u.hotX = h.hotX;
    u.hotY = h.hotY;
    u.sizeX = h.width;
    u.sizeY = h.height;
    u.nearX = ux > 0.0 ? 0.0 : u.sizeX;
    u.farX = ux > 0.0 ? u.sizeX : 0.0;
    u.nearY = vx > 0.0 ? 0.0 : u.sizeY;
    u.farY = vx > 0.0 ? u.sizeY : 0.0;
    u.columns = double(x2 - x1);
    u.stepX = RoundHalfAway(ux * 65536.0);
    u.stepY = RoundHalfAway(vx * 65536.0);
    u.limitX = int64_t(h.width) << 16;
    u.limitY = int64_t(h.height) << 16;
    const uint8_t* map = table ? table : gIdentityTable;
    // Rows are set up (or found kept) a batch at a time, then drawn.
    TurnKeyRec key;
    const int64_t left = x1 - int64_t(cx), top = y1 - int64_t(cy);
    const bool keep = y2 - y1 < kKeptRows && x2 - x1 <= 255 && left >= INT16_MIN && left <= INT16_MAX &&
                      top >= INT16_MIN && top <= INT16_MAX;
    if (keep)
        key = {xScale,   yScale,           int16_t(angle % 3600), h.hotX,
               h.hotY,   int16_t(left),    int16_t(top),          h.width,
               h.height, uint8_t(x2 - x1), uint8_t(y2 - y1 + 1)};
    RowRun run[kKeptRows];
    double dy = y1 + 0.5 - cy; // a half, exact: the next row's is one more
    for (int wy = y1; wy <= y2; wy += kKeptRows, dy += kKeptRows) {
        const int rows = y2 - wy + 1 < kKeptRows ? y2 - wy + 1 : kKeptRows;
        FindRowRuns(u, keep ? &key : nullptr, rows, dy, run);
        uint8_t* dst = t.pixels + int64_t(wy) * t.stride + x1;
        // The target's rows are asked for all at once, so that they arrive together rather than
        // one after another as the pixel loop reaches each.
        for (int r = 0; r < rows; ++r)
            __builtin_prefetch(dst + r * t.stride + run[r].first, 1);
        for (int r = 0; r < rows; ++r, dst += t.stride) {
            if (direct)
                DrawRunSampled(dst, run[r], u.stepX, u.stepY, f, map);
            else if (table)
                DrawRunValues<true>(dst, run[r], u.stepX, u.stepY, unpacked, h.width, table);
            else
                DrawRunValues<false>(dst, run[r], u.stepX, u.stepY, unpacked, h.width, nullptr);
        }
    }
}

} // namespace

void DrawShapeTransformed(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y, void*,
                          int angle, int32_t xScale, int32_t yScale, int translated) {
    TransformFrame(pane, shape, frame, nullptr, x, y, angle, xScale, yScale, translated);
}

int UnpackShapeFrame(const uint8_t* shape, int frame, uint16_t* out, int capacity) {
    const uint8_t* f = FindFrame(shape, frame);
    if (!f || !out) return -1;
    const ShapeFrameHeader h = FrameHeader(f);
    const int64_t size = int64_t(h.width) * h.height;
    if (size > capacity) return -1;
    UnpackFrameInto(f, h, out);
    return int(size);
}

void DrawShapeTransformedUnpacked(const PaneRec* pane, const uint8_t* shape, int frame,
                                  const uint16_t* unpacked, int x, int y, int angle, int32_t xScale,
                                  int32_t yScale, int translated) {
    TransformFrame(pane, shape, frame, unpacked, x, y, angle, xScale, yScale, translated);
}

int BuildShapeFile(const ShapeFrameImage* frames, int frameCount, std::vector<uint8_t>& out) {
    out.clear();
    if (frameCount < 0 || frameCount > SHAPE_MAX_FRAMES || (frameCount > 0 && !frames)) return -1;
    for (int i = 0; i < frameCount; ++i) {
        const ShapeFrameImage& fr = frames[i];
        if (fr.width < 0 || fr.height < 0 || fr.width > SHAPE_MAX_FRAME_SIZE ||
            fr.height > SHAPE_MAX_FRAME_SIZE)
            return -1;
        if (fr.hotX < INT16_MIN || fr.hotX > INT16_MAX || fr.hotY < INT16_MIN || fr.hotY > INT16_MAX)
            return -1;
        if (fr.width > 0 && fr.height > 0 && !fr.pixels) return -1;
    }
    auto put16 = [&](uint16_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    auto set32 = [&](size_t at, uint32_t v) { std::memcpy(out.data() + at, &v, 4); };
    out.resize(sizeof(ShapeFileHeader) + size_t(frameCount) * 4);
    std::memcpy(out.data(), "ZKSH", 4);
    set32(4, uint32_t(frameCount));
    for (int i = 0; i < frameCount; ++i) {
        const ShapeFrameImage& fr = frames[i];
        const int w = fr.pixels ? fr.width : 0, hgt = fr.pixels ? fr.height : 0;
        size_t start = out.size();
        set32(sizeof(ShapeFileHeader) + size_t(i) * 4, uint32_t(start));
        ShapeFrameHeader h{uint16_t(fr.width), uint16_t(fr.height), int16_t(fr.hotX), int16_t(fr.hotY)};
        if (w == 0 || hgt == 0) h.width = h.height = 0;
        out.resize(start + sizeof h + size_t(h.height) * 4);
        std::memcpy(out.data() + start, &h, sizeof h);
        for (int row = 0; row < h.height; ++row) {
            set32(start + sizeof h + size_t(row) * 4, uint32_t(out.size() - start));
            const uint8_t* px = fr.pixels + size_t(row) * w;
            const uint8_t* op = fr.opaque ? fr.opaque + size_t(row) * w : nullptr;
            auto isOpaque = [&](int col) {
                if (op) return op[col] != 0;
                return fr.transparentIndex < 0 || fr.transparentIndex > 255 || px[col] != fr.transparentIndex;
            };
            size_t countAt = out.size();
            put16(0);
            uint16_t runs = 0;
            int col = 0;
            while (col < w) {
                int skipStart = col;
                while (col < w && !isOpaque(col))
                    ++col;
                if (col == w) break;
                int runStart = col;
                while (col < w && isOpaque(col))
                    ++col;
                put16(uint16_t(runStart - skipStart));
                put16(uint16_t(col - runStart));
                out.insert(out.end(), px + runStart, px + col);
                ++runs;
            }
            std::memcpy(out.data() + countAt, &runs, 2);
        }
    }
    return 0;
}
