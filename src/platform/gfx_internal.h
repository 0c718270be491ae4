// Shared by the gfx sources only: resolving a pane into a clipped drawing target.
#pragma once
#include <cstdint>
#include "platform/gfx.h"

// A pane resolved against its window: the visible rectangle in window coordinates (inclusive,
// already inside both the pane and the window) and the pane's origin.
struct GfxTarget {
    uint8_t* pixels;
    int64_t stride;
    int64_t originX, originY; // window coordinates of the pane's (0, 0)
    int clipX1, clipY1, clipX2, clipY2;
};

// 0 = something visible; -1 = null pane, bad window or an empty intersection.
int ResolvePaneTarget(const PaneRec* pane, GfxTarget* target);

inline bool IsInsideTarget(const GfxTarget& t, int64_t wx, int64_t wy) {
    return wx >= t.clipX1 && wx <= t.clipX2 && wy >= t.clipY1 && wy <= t.clipY2;
}
