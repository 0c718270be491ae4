// Shared by the gfx sources only: resolving a pane into a clipped drawing target.
#pragma once
#include <cstdint>
#include "platform/gfx.h"

inline bool IsInsideTarget(const GfxTarget& t, int64_t wx, int64_t wy) {
    return wx >= t.clipX1 && wx <= t.clipX2 && wy >= t.clipY1 && wy <= t.clipY2;
}

// Hands a painted box to the cover hook (when set) with the box clipped to the target's clip.
void ReportCover(const GfxTarget& t, int kind, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool sparse,
                 const uint8_t* shape = nullptr, int frame = 0, int64_t left = 0, int64_t top = 0);
