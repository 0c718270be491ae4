// Shared by the gfx sources only: resolving a pane into a clipped drawing target.
#pragma once
#include <cstdint>
#include "platform/gfx.h"

inline bool IsInsideTarget(const GfxTarget& t, int64_t wx, int64_t wy) {
    return wx >= t.clipX1 && wx <= t.clipX2 && wy >= t.clipY1 && wy <= t.clipY2;
}
