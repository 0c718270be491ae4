// Drawing compiled spans (CompileShapeFrame) inline, for the loops that draw many small frames
// one after another (the map's tiles): the same pixels and cover reports as DrawShapeSpans,
// without a call per frame.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/gfx.h"

// Spans by length: 0 for 16 pixels or more, 1 for 8..15, 2 for 4..7, 3 for 1..3.
inline int SpanClass(int count) {
    return count >= 16 ? 0 : (count >= 8 ? 1 : (count >= 4 ? 2 : 3));
}

// Moves n pixels (Size <= n <= 2 * Size) as two possibly overlapping blocks of Size.
template <bool Translate, int Size>
inline void MoveTwoBlocks(uint8_t* dst, const uint8_t* src, size_t n, const uint8_t* table) {
    if (Translate) { // byte by byte from the source: the overlap is written twice alike
        for (int k = 0; k < Size; ++k)
            dst[k] = table[src[k]];
        for (int k = 0; k < Size; ++k)
            dst[n - Size + k] = table[src[n - Size + k]];
        return;
    }
    uint8_t head[Size], tail[Size];
    std::memcpy(head, src, Size);
    std::memcpy(tail, src + n - Size, Size);
    std::memcpy(dst, head, Size);
    std::memcpy(dst + n - Size, tail, Size);
}

// Draws spans sorted by SpanClass: each class with one fixed sequence of moves.
template <bool Translate>
inline void DrawSpanClasses(uint8_t* base, const uint8_t* shape, const ShapeSpan* spans,
                            const uint8_t* table) {
    int i = 0; // the classes' ends found by the terminating span's count of 0
    for (; spans[i].count >= 16; ++i) {
        uint8_t* dst = base + spans[i].offset;
        const uint8_t* src = shape + spans[i].source;
        if (Translate) {
            for (int k = 0; k < spans[i].count; ++k)
                dst[k] = table[src[k]];
        } else {
            std::memcpy(dst, src, spans[i].count);
        }
    }
    for (; spans[i].count >= 8; ++i)
        MoveTwoBlocks<Translate, 8>(base + spans[i].offset, shape + spans[i].source, spans[i].count, table);
    for (; spans[i].count >= 4; ++i)
        MoveTwoBlocks<Translate, 4>(base + spans[i].offset, shape + spans[i].source, spans[i].count, table);
    for (; spans[i].count != 0; ++i) { // 1..3 pixels: the first, the middle and the last
        uint8_t* dst = base + spans[i].offset;
        const uint8_t* src = shape + spans[i].source;
        const size_t n = spans[i].count;
        const uint8_t a = src[0], b = src[n / 2], c = src[n - 1];
        dst[0] = Translate ? table[a] : a;
        dst[n / 2] = Translate ? table[b] : b;
        dst[n - 1] = Translate ? table[c] : c;
    }
}

// The cover report of DrawShapeSpans (out of line: only tests set the hook).
void ReportSpansCover(const GfxTarget& target, const ShapeSpan* spans, int count, int x, int y);

// DrawShapeSpans itself: the frame's compiled spans at (x, y), wholly inside the target's clip.
inline void DrawCompiledSpans(const GfxTarget& t, const uint8_t* shape, const ShapeSpan* spans, int count,
                              int x, int y, const uint8_t* table) {
    if (count <= 0) return;
    if (gGfxCoverHook) ReportSpansCover(t, spans, count, x, y);
    uint8_t* base = t.pixels + (t.originY + y) * t.stride + t.originX + x;
    if (table)
        DrawSpanClasses<true>(base, shape, spans, table);
    else
        DrawSpanClasses<false>(base, shape, spans, nullptr);
}
