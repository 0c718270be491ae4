// Software 8-bit graphics: the window table, panes, copy, fill, lines, ellipses, pixels, the
// palette and the display mode. Every write goes through a clip rectangle that lies inside both
// the pane and its window, whatever the coordinates passed in.
#include "platform/gfx.h"
#include <cstdlib>
#include <cstring>
#include "platform/gfx_internal.h"

namespace {

// Draws into 8-bit pixel buffers held in a fixed table of windows, through panes that name a
// window and a rectangle in it. A drawing call first has ResolvePaneTarget turn the pane into a
// GfxTarget with the buffer, origin and clip rectangle, and does nothing if that fails.
// Coordinates are then moved from pane to window and clipped before pixels are touched. When a
// cover hook is set, ReportCover tells it the affected area before the drawing starts. Palette and
// display mode are plain stored values that the drawing code does not read.
constexpr int kMaxWindows = 256;
constexpr int kMaxPanes = 4096;
constexpr int kMaxWindowSide = 16384;
constexpr int64_t kMaxWindowArea = int64_t(1) << 26;

// A null pixels pointer marks the slot as free; rows are stored without padding, so width is also
// the stride.
struct WindowSlot {
    uint8_t* pixels;
    int width;
    int height;
};

WindowSlot gWindows[kMaxWindows]; // slot 0 is never used: handle 0 means "no window"
PaneRec gPanes[kMaxPanes];
bool gPaneInUse[kMaxPanes];

uint8_t gPalette[768];
int gDisplayWidth = 640;
int gDisplayHeight = 480;
int gDisplayWindowed = 1;

// Turns a handle into its slot; zero, negative, too large and destroyed handles all give null.
WindowSlot* FindWindow(GfxWindow window) {
    if (window <= 0 || window >= kMaxWindows || !gWindows[window].pixels) return nullptr;
    return &gWindows[window];
}

int64_t Clamp64(int64_t v, int64_t lo, int64_t hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

void PutPixel(const GfxTarget& t, int64_t wx, int64_t wy, uint8_t colour) {
    if (IsInsideTarget(t, wx, wy)) t.pixels[wy * t.stride + wx] = colour;
}

// Both ends are included and may come in either order. Clipping happens before the memset, so a
// span from -5 to 3 with clipX1 = 0 fills 4 pixels.
void FillSpan(const GfxTarget& t, int64_t wy, int64_t wx1, int64_t wx2, uint8_t colour) {
    if (wy < t.clipY1 || wy > t.clipY2) return;
    if (wx1 > wx2) {
        int64_t s = wx1;
        wx1 = wx2;
        wx2 = s;
    }
    wx1 = wx1 < t.clipX1 ? t.clipX1 : wx1;
    wx2 = wx2 > t.clipX2 ? t.clipX2 : wx2;
    if (wx1 > wx2) return;
    std::memset(t.pixels + wy * t.stride + wx1, colour, size_t(wx2 - wx1 + 1));
}

// Clips the segment to the rectangle grown by a margin (Liang-Barsky in doubles). Only used for
// segments too long to walk; the pixels stay on the original line to within rounding.
bool ClipLongSegment(const GfxTarget& t, int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) {
    // The margin puts the new ends just outside the clip rectangle, so rounding them cannot cost a
    // visible pixel.
    const double margin = 2.0;
    double ax = double(x1), ay = double(y1), dx = double(x2 - x1), dy = double(y2 - y1);
    double lo = 0.0, hi = 1.0;
    // Each p and q pair stands for one edge: p tells whether the line enters (negative) or leaves
    // (positive), and q / p is the fraction of the line where it crosses. lo collects the latest
    // entry and hi the earliest exit.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - (t.clipX1 - margin), (t.clipX2 + margin) - ax, ay - (t.clipY1 - margin),
                         (t.clipY2 + margin) - ay};
    for (int i = 0; i < 4; ++i) {
        // A line parallel to this edge never crosses it, so it is either wholly outside, or the
        // edge sets no limit.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        // For x from -100000 to 100000 with columns 0 to 99 visible, the left edge gives 99998 /
        // 200000 = 0.49999, which is x = -2, and the right edge gives 0.500505, which is x = 101.
        double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > hi) return false;
            if (r > lo) lo = r;
        } else {
            if (r < lo) return false;
            if (r < hi) hi = r;
        }
    }
    x2 = int64_t(ax + dx * hi + (dx * hi >= 0 ? 0.5 : -0.5));
    y2 = int64_t(ay + dy * hi + (dy * hi >= 0 ? 0.5 : -0.5));
    x1 = int64_t(ax + dx * lo + (dx * lo >= 0 ? 0.5 : -0.5));
    y1 = int64_t(ay + dy * lo + (dy * lo >= 0 ? 0.5 : -0.5));
    return true;
}

} // namespace

GfxCoverHook gGfxCoverHook;

void ReportCover(const GfxTarget& t, int kind, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool sparse,
                 const uint8_t* shape, int frame, int64_t left, int64_t top) {
    if (!gGfxCoverHook) return;
    x1 = x1 > t.clipX1 ? x1 : t.clipX1;
    y1 = y1 > t.clipY1 ? y1 : t.clipY1;
    x2 = x2 < t.clipX2 ? x2 : t.clipX2;
    y2 = y2 < t.clipY2 ? y2 : t.clipY2;
    if (x1 > x2 || y1 > y2) return;
    // The window whose pixels the target draws on; most reports in a row are for the same one.
    static GfxWindow last = 0;
    // The last window found is tried first, but only while its buffer is still the target's, since
    // the slot may have been destroyed or reused since.
    GfxWindow window = last > 0 && last < kMaxWindows && gWindows[last].pixels == t.pixels ? last : 0;
    for (int i = 1; i < kMaxWindows && window == 0; ++i)
        if (gWindows[i].pixels == t.pixels) window = i;
    if (window == 0) return;
    last = window;
    // The rectangle is clipped by now, while left and top are passed on unclipped.
    const GfxCover c{kind,  window, int(x1),   int(y1),  int(x2), int(y2),
                     shape, frame,  int(left), int(top), sparse};
    gGfxCoverHook(c);
}

int ResolvePaneTarget(const PaneRec* pane, GfxTarget* target) {
    if (!pane || !target) return -1;
    WindowSlot* w = FindWindow(pane->window);
    if (!w) return -1;
    // The bounds are chosen so that a pane wholly outside ends up empty: in a 640 wide window,
    // 700..800 becomes 640..639 and -50..-10 becomes 0..-1, and both fail the next test.
    int64_t x1 = Clamp64(pane->x1, 0, w->width), x2 = Clamp64(pane->x2, -1, w->width - 1);
    int64_t y1 = Clamp64(pane->y1, 0, w->height), y2 = Clamp64(pane->y2, -1, w->height - 1);
    if (x1 > x2 || y1 > y2) return -1;
    target->pixels = w->pixels;
    target->stride = w->width;
    // The origin stays unclipped, so drawing in a pane that starts left of its window keeps its
    // position and merely loses the hidden part.
    target->originX = pane->x1;
    target->originY = pane->y1;
    target->clipX1 = int(x1);
    target->clipY1 = int(y1);
    target->clipX2 = int(x2);
    target->clipY2 = int(y2);
    return 0;
}

GfxWindow CreateGfxWindow(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxWindowSide || height > kMaxWindowSide) return 0;
    // The area has its own limit: 8192 x 8192 is just allowed, while 16384 x 16384 passes the side
    // check but fails here.
    if (int64_t(width) * height > kMaxWindowArea) return 0;
    for (int i = 1; i < kMaxWindows; ++i) {
        if (gWindows[i].pixels) continue;
        // calloc makes a new window start with colour 0 everywhere.
        auto* pixels = static_cast<uint8_t*>(std::calloc(size_t(width) * size_t(height), 1));
        if (!pixels) return 0;
        gWindows[i] = {pixels, width, height};
        return i;
    }
    return 0;
}

// Clearing the slot frees the handle for reuse. Panes that name it are not released; they stop
// resolving until CreateGfxWindow gives the same handle out again.
void DestroyGfxWindow(GfxWindow window) {
    WindowSlot* w = FindWindow(window);
    if (!w) return;
    std::free(w->pixels);
    *w = {nullptr, 0, 0};
}

void AssignWindowBuffer(GfxWindow) {}
void LockGfxWindow(GfxWindow, int) {}
void UnlockGfxWindow(GfxWindow, int) {}

int GfxWindowWidth(GfxWindow window) {
    WindowSlot* w = FindWindow(window);
    return w ? w->width : 0;
}

int GfxWindowHeight(GfxWindow window) {
    WindowSlot* w = FindWindow(window);
    return w ? w->height : 0;
}

uint8_t* GfxWindowPixels(GfxWindow window) {
    WindowSlot* w = FindWindow(window);
    return w ? w->pixels : nullptr;
}

PaneRec* CreatePane(GfxWindow window, int x1, int y1, int x2, int y2) {
    for (int i = 0; i < kMaxPanes; ++i) {
        if (gPaneInUse[i]) continue;
        gPaneInUse[i] = true;
        // Callers pass x2 and y2 as the first column and row outside the pane, but the record
        // holds the last ones inside: 0, 0, 640, 480 is stored as 0, 0, 639, 479.
        gPanes[i] = {window, x1, y1, int32_t(int64_t(x2) - 1), int32_t(int64_t(y2) - 1)};
        // Subtracting 1 from INT32_MIN would wrap to a huge positive edge and make an empty pane
        // enormous, so the value is kept.
        if (x2 == INT32_MIN) gPanes[i].x2 = INT32_MIN;
        if (y2 == INT32_MIN) gPanes[i].y2 = INT32_MIN;
        return &gPanes[i];
    }
    return nullptr;
}

// Only records handed out by CreatePane are released; any other pointer is ignored.
void DestroyPane(PaneRec* pane) {
    if (!pane || pane < gPanes || pane >= gPanes + kMaxPanes) return;
    auto offset = reinterpret_cast<const uint8_t*>(pane) - reinterpret_cast<const uint8_t*>(gPanes);
    // A pointer into the middle of a record is refused, as it would otherwise be taken for the
    // record around it.
    if (offset % sizeof(PaneRec) != 0) return;
    gPaneInUse[pane - gPanes] = false;
}

// Copies everything from (sx, sy) to the source pane's lower right corner, as far as it fits in
// the target pane.
void CopyPane(const PaneRec* source, int sx, int sy, const PaneRec* target, int tx, int ty) {
    GfxTarget s, t;
    if (ResolvePaneTarget(source, &s) != 0 || ResolvePaneTarget(target, &t) != 0) return;
    // Source rectangle in source window coordinates, then moved to the target.
    int64_t srcX1 = s.originX + sx, srcY1 = s.originY + sy;
    // dx and dy lead from a source pixel to its target pixel, so target limits can be applied to
    // the source rectangle. With both panes at the window's origin, sx = 10, tx = 50 and target
    // columns up to 79, dx is 40, x2 drops to 39 and 30 columns are copied.
    int64_t dx = (t.originX + tx) - srcX1, dy = (t.originY + ty) - srcY1;
    int64_t x1 = srcX1 > s.clipX1 ? srcX1 : s.clipX1;
    int64_t y1 = srcY1 > s.clipY1 ? srcY1 : s.clipY1;
    int64_t x2 = s.clipX2, y2 = s.clipY2;
    if (x1 + dx < t.clipX1) x1 = t.clipX1 - dx;
    if (y1 + dy < t.clipY1) y1 = t.clipY1 - dy;
    if (x2 + dx > t.clipX2) x2 = t.clipX2 - dx;
    if (y2 + dy > t.clipY2) y2 = t.clipY2 - dy;
    if (x1 > x2 || y1 > y2) return;
    ReportCover(t, GFX_COVER_COPY, x1 + dx, y1 + dy, x2 + dx, y2 + dy, false);
    size_t n = size_t(x2 - x1 + 1);
    bool sameBuffer = s.pixels == t.pixels;
    // When moving down within one buffer, the rows go bottom up so that none is overwritten before
    // it is read. memmove handles overlap within a row.
    if (sameBuffer && dy > 0) {
        for (int64_t y = y2; y >= y1; --y)
            std::memmove(t.pixels + (y + dy) * t.stride + x1 + dx, s.pixels + y * s.stride + x1, n);
    } else {
        for (int64_t y = y1; y <= y2; ++y)
            std::memmove(t.pixels + (y + dy) * t.stride + x1 + dx, s.pixels + y * s.stride + x1, n);
    }
}

void FillPane(const PaneRec* pane, int colour) {
    GfxTarget t;
    if (ResolvePaneTarget(pane, &t) != 0) return;
    ReportCover(t, GFX_COVER_FILL, t.clipX1, t.clipY1, t.clipX2, t.clipY2, false);
    for (int y = t.clipY1; y <= t.clipY2; ++y)
        FillSpan(t, y, t.clipX1, t.clipX2, uint8_t(colour));
}

void DrawLine(const PaneRec* pane, int x1, int y1, int x2, int y2, int colour) {
    GfxTarget t;
    if (ResolvePaneTarget(pane, &t) != 0) return;
    int64_t ax = t.originX + x1, ay = t.originY + y1, bx = t.originX + x2, by = t.originY + y2;
    const uint8_t c = uint8_t(colour);
    // The box needs ordered corners, whatever the line's direction. A slanted line is marked
    // sparse because it covers only part of its box.
    if (gGfxCoverHook)
        ReportCover(t, GFX_COVER_LINE, ax < bx ? ax : bx, ay < by ? ay : by, ax > bx ? ax : bx,
                    ay > by ? ay : by, ax != bx && ay != by);
    if (ay == by) {
        FillSpan(t, ay, ax, bx, c);
        return;
    }
    // Walking is exact and cheap while the segment stays within reach of the clip rectangle.
    const int64_t reach = 1 << 16;
    // Walking takes one step per pixel, so an end more than 65536 pixels beyond the clip rectangle
    // is first cut back by ClipLongSegment.
    auto far = [&](int64_t v, int lo, int hi) { return v < lo - reach || v > hi + reach; };
    if (far(ax, t.clipX1, t.clipX2) || far(bx, t.clipX1, t.clipX2) || far(ay, t.clipY1, t.clipY2) ||
        far(by, t.clipY1, t.clipY2)) {
        if (!ClipLongSegment(t, ax, ay, bx, by)) return;
    }
    int64_t dx = bx > ax ? bx - ax : ax - bx, dy = by > ay ? by - ay : ay - by;
    int64_t stepX = ax < bx ? 1 : -1, stepY = ay < by ? 1 : -1;
    // err weighs the steps in x against those in y. From (0,0) to (3,1) it starts at 2 and the
    // loop plots (0,0), (1,0), (2,1) and (3,1).
    int64_t err = dx - dy;
    for (;;) {
        PutPixel(t, ax, ay, c);
        // The test follows the plot, so both ends are drawn and a segment of one point still gives
        // one pixel.
        if (ax == bx && ay == by) break;
        // e2 is taken once, so both tests see the same error and a single pass can step in x and y
        // together.
        int64_t e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            ax += stepX;
        }
        if (e2 < dx) {
            err += dx;
            ay += stepY;
        }
    }
}

void DrawEllipse(const PaneRec* pane, int cx, int cy, int rx, int ry, int colour) {
    GfxTarget t;
    if (ResolvePaneTarget(pane, &t) != 0) return;
    int64_t a = rx < 0 ? -int64_t(rx) : rx, b = ry < 0 ? -int64_t(ry) : ry;
    int64_t x0 = t.originX + cx, y0 = t.originY + cy;
    const uint8_t c = uint8_t(colour);
    // Nothing of an ellipse whose box misses the clip rectangle can show.
    if (x0 + a < t.clipX1 || x0 - a > t.clipX2 || y0 + b < t.clipY1 || y0 - b > t.clipY2) return;
    // With radii up to 32767, the products of squared terms below stay within 64 bits.
    if (a > 32767 || b > 32767) return;
    if (gGfxCoverHook) ReportCover(t, GFX_COVER_LINE, x0 - a, y0 - b, x0 + a, y0 + b, a > 0 && b > 0);
    // A zero radius gives a straight line, or a single point if both are zero.
    if (a == 0 || b == 0) {
        if (b == 0)
            FillSpan(t, y0, x0 - a, x0 + a, c);
        else
            for (int64_t y = y0 - b; y <= y0 + b; ++y)
                PutPixel(t, x0, y, c);
        return;
    }
    // The curve is computed for one quarter and mirrored about the centre into the other three.
    auto plot4 = [&](int64_t x, int64_t y) {
        PutPixel(t, x0 + x, y0 + y, c);
        PutPixel(t, x0 - x, y0 + y, c);
        PutPixel(t, x0 + x, y0 - y, c);
        PutPixel(t, x0 - x, y0 - y, c);
    };
    // Midpoint ellipse, region 1 (slope above -1) then region 2.
    int64_t a2 = a * a, b2 = b * b;
    int64_t x = 0, y = b;
    int64_t px = 0, py = 2 * a2 * y;
    int64_t p = b2 - a2 * b + a2 / 4;
    // While px < py the curve is flatter than 45 degrees, so x moves on each pass and y only when
    // p says the midpoint is outside. For a = 3, b = 2 this plots (0,2), (1,2) and (2,1).
    while (px < py) {
        plot4(x, y);
        ++x;
        px += 2 * b2;
        if (p < 0) {
            p += b2 + px;
        } else {
            --y;
            py -= 2 * a2;
            p += b2 + px - py;
        }
    }
    // In the steep part y moves on each pass, so p is set up anew for the midpoint half a column
    // to the right and one row on. In the example y is already 0, and only (3,0) is left.
    p = b2 * (2 * x + 1) * (2 * x + 1) / 4 + a2 * (y - 1) * (y - 1) - a2 * b2;
    while (y >= 0) {
        plot4(x, y);
        --y;
        py -= 2 * a2;
        if (p > 0) {
            p += a2 - py;
        } else {
            ++x;
            px += 2 * b2;
            p += a2 - py + px;
        }
    }
}

// Returns 0 to 255, so -1 cannot be mistaken for a colour; it means the point is hidden or the
// pane does not resolve.
int ReadPixel(const PaneRec* pane, int x, int y) {
    GfxTarget t;
    if (ResolvePaneTarget(pane, &t) != 0) return -1;
    int64_t wx = t.originX + x, wy = t.originY + y;
    if (!IsInsideTarget(t, wx, wy)) return -1;
    return t.pixels[wy * t.stride + wx];
}

void WritePixel(const PaneRec* pane, int x, int y, int colour) {
    GfxTarget t;
    if (ResolvePaneTarget(pane, &t) != 0) return;
    if (gGfxCoverHook)
        ReportCover(t, GFX_COVER_LINE, t.originX + x, t.originY + y, t.originX + x, t.originY + y, false);
    PutPixel(t, t.originX + x, t.originY + y, uint8_t(colour));
}

// Only records the mode. A width or height that is not positive leaves the stored size alone, but
// the windowed flag is still updated.
void SetDisplayMode(int width, int height, int, int windowed, int) {
    if (width > 0 && height > 0) {
        gDisplayWidth = width;
        gDisplayHeight = height;
    }
    gDisplayWindowed = windowed ? 1 : 0;
}

void SetPaletteEntry(int index, const uint8_t rgb[3]) {
    if (index < 0 || index > 255 || !rgb) return;
    std::memcpy(gPalette + index * 3, rgb, 3);
}

void GetPaletteEntry(int index, uint8_t rgb[3]) {
    if (!rgb) return;
    // An index out of range gives black, so rgb is filled whenever it is not null.
    if (index < 0 || index > 255) {
        rgb[0] = rgb[1] = rgb[2] = 0;
        return;
    }
    std::memcpy(rgb, gPalette + index * 3, 3);
}

// Gives the live table of 256 entries of 3 bytes, not a copy, so later SetPaletteEntry calls show
// through the pointer.
const uint8_t* CurrentPalette() {
    return gPalette;
}
int DisplayWidth() {
    return gDisplayWidth;
}
int DisplayHeight() {
    return gDisplayHeight;
}
int DisplayWindowed() {
    return gDisplayWindowed;
}
