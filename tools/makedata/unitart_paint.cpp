// The paints of the colour schemes and the drawing steps shared by the unit graphics.
#include "unitart_paint.h"

#include <algorithm>
#include <cmath>

#include "palettedata.h"

namespace {

// Base colour and camouflage colour of schemes 0..5.
const int kSchemeRgb[6][2][3] = {
    {{82, 100, 56}, {62, 56, 40}},      // green, with brown patches
    {{104, 98, 58}, {74, 80, 44}},      // olive, with darker green
    {{190, 164, 112}, {150, 112, 72}},  // sand, with brown
    {{116, 120, 116}, {84, 88, 88}},    // grey
    {{226, 228, 224}, {150, 152, 144}}, // winter white over the summer colour
    {{58, 80, 46}, {36, 50, 30}},       // jungle green
};

// Multiplies before dividing to keep precision, then clamps, since bright colours overshoot: 226 *
// 5 / 4 + 14 gives 296 and becomes 255, while 82 gives 116.
int Scale(int c, int num, int den, int add) {
    return std::clamp(c * num / den + add, 0, 255);
}

} // namespace

// Clamps each channel first, so callers may pass computed values outside 0..255. The result is a
// palette index, not an RGB value, and two close colours can end up with the same index.
int ArtColour(int r, int g, int b) {
    return NearestPaletteColour(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), 16, 111);
}

// Derives the shades from the scheme's base colour, while rim, track, metal and glass are the same
// in all schemes. A scheme outside 0..5 takes the nearest end of the table, so 9 is painted as 5.
Paint SchemePaint(int scheme) {
    const int* c = kSchemeRgb[std::clamp(scheme, 0, 5)][0];
    const int* k = kSchemeRgb[std::clamp(scheme, 0, 5)][1];
    Paint p;
    p.base = ArtColour(c[0], c[1], c[2]);
    p.light = ArtColour(Scale(c[0], 5, 4, 14), Scale(c[1], 5, 4, 14), Scale(c[2], 5, 4, 14));
    // Shrinking cannot leave 0..255, so no Scale is needed here: a red of 82 becomes 61 for dark
    // and 41 for deep.
    p.dark = ArtColour(c[0] * 3 / 4, c[1] * 3 / 4, c[2] * 3 / 4);
    p.deep = ArtColour(c[0] / 2, c[1] / 2, c[2] / 2);
    p.rim = ArtColour(22, 24, 20);
    p.track = ArtColour(48, 46, 42);
    p.metal = ArtColour(84, 84, 80);
    p.glass = ArtColour(110, 140, 160);
    p.camo = ArtColour(k[0], k[1], k[2]);
    return p;
}

ArtImage MakeSprite(int size) {
    ArtImage a = MakeArtImage(size, size, -1);
    a.hotX = size / 2;
    a.hotY = size / 2;
    return a;
}

// Colours the unset pixels that touch the shape on one of four sides, so the rim lies outside the
// shape and makes it one pixel larger all round. A shape that reaches the image border gets no rim
// there.
void AddRim(ArtImage* image, int colour) {
    // The test needs the mask as it was before the rim; reading the live one would let fresh rim
    // pixels count as shape and spread the rim to the right and downwards.
    std::vector<uint8_t> was = image->opaque;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            if (was[(size_t)y * image->width + x]) continue;
            bool next = false;
            for (int d = 0; d < 4 && !next; ++d) {
                int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                if (nx >= 0 && ny >= 0 && nx < image->width && ny < image->height)
                    next = was[(size_t)ny * image->width + nx] != 0;
            }
            if (next) PutArtPixel(image, x, y, colour);
        }
}

void TopBox(ArtImage* a, int cx, int cy, int len, int wid, const Paint& p) {
    int x = cx - len / 2, y = cy - wid / 2;
    FillArtRect(a, x, y, len, wid, p.base);
    DrawArtLine(a, x, y, x + len - 1, y, p.light);
    DrawArtLine(a, x, y + wid - 1, x + len - 1, y + wid - 1, p.dark);
}

// The width is measured over both tracks, which lie inside it. The metal ticks stand on every
// third pixel of the outer rows, leaving out the end columns.
void TopTracks(ArtImage* a, int cx, int cy, int len, int wid, int trackWidth, const Paint& p) {
    int x = cx - len / 2, y = cy - wid / 2;
    FillArtRect(a, x, y, len, trackWidth, p.track);
    FillArtRect(a, x, y + wid - trackWidth, len, trackWidth, p.track);
    for (int i = x + 1; i < x + len - 1; i += 3) {
        PutArtPixel(a, i, y, p.metal);
        PutArtPixel(a, i, y + wid - 1, p.metal);
    }
}

void TopWheels(ArtImage* a, int cx, int cy, int len, int wid, int axles, const Paint& p) {
    int x = cx - len / 2, y = cy - wid / 2;
    for (int i = 0; i < axles; ++i) {
        // A single axle is centred, which also avoids dividing by zero. With length 30 and 3 axles
        // the wheels stand at offsets 3, 14 and 26, so the five-pixel tyres stay inside the hull's
        // length.
        int wx = axles == 1 ? cx : x + 3 + i * (len - 7) / (axles - 1);
        FillArtRect(a, wx - 2, y - 1, 5, 3, p.track);
        FillArtRect(a, wx - 2, y + wid - 2, 5, 3, p.track);
    }
}

// The barrel runs to the right from x, and the brake covers its last three pixels, one pixel wider
// on either side.
void TopBarrel(ArtImage* a, int x, int y, int len, int thick, const Paint& p, bool muzzleBrake) {
    int top = y - thick / 2;
    FillArtRect(a, x, top, len, thick, p.metal);
    DrawArtLine(a, x, top, x + len - 1, top, p.light);
    if (muzzleBrake) FillArtRect(a, x + len - 3, top - 1, 3, thick + 2, p.track);
}

void TopRotor(ArtImage* a, int cx, int cy, int radius, int blades, const Paint& p) {
    for (int k = 0; k < blades; ++k) {
        // The starting angle of 0.4 radians keeps the first blade off the horizontal. The division
        // is only reached with at least one blade.
        double t = 0.4 + k * 3.14159265 * 2 / blades;
        int ex = cx + (int)std::lround(radius * std::cos(t)),
            ey = cy + (int)std::lround(radius * std::sin(t));
        DrawArtLine(a, cx, cy, ex, ey, p.rim);
    }
    FillArtCircle(a, cx, cy, 1, p.track);
}

// Points are x, y pairs, so their number must be even. A negative edge leaves the outline out.
void TopPolygon(ArtImage* a, const std::vector<int>& points, int colour, int edge) {
    FillArtPolygon(a, points, colour);
    if (edge < 0) return;
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        size_t j = (i + 2) % points.size();
        DrawArtLine(a, points[i], points[i + 1], points[j], points[j + 1], edge);
    }
}

// Here y is the ground line and the belt rises 2 * radius + 4 above it, 14 pixels for radius 5.
void SideTrackRun(ArtImage* a, int x, int y, int len, int wheels, int radius, int rollers, const Paint& p) {
    int h = 2 * radius + 4;
    // The track belt round the wheels, with the idler behind and the drive sprocket in front.
    FillArtRect(a, x + h / 2, y - h, len - h, h, p.track);
    FillArtCircle(a, x + h / 2, y - h / 2, h / 2, p.track);
    FillArtCircle(a, x + len - h / 2, y - h / 2, h / 2, p.track);
    int end = std::max(2, h / 2 - 3);
    for (int ex : {x + h / 2, x + len - h / 2}) {
        FillArtCircle(a, ex, y - h / 2, end, p.metal);
        FillArtCircle(a, ex, y - h / 2, std::max(1, end / 2), p.deep);
    }
    // The road wheels on the lower run, as large as their spacing allows.
    int first = x + h / 2 + radius, span = len - h - 2 * radius;
    int step = wheels > 1 ? span / (wheels - 1) : 0;
    // Neighbouring wheels must not overlap: with length 80, 7 wheels and radius 6 the step is 8,
    // so the wheels shrink to radius 4. The floor of 2 keeps them visible when space is very
    // short.
    int r = wheels > 1 ? std::max(2, std::min(radius, step / 2)) : radius;
    for (int i = 0; i < wheels; ++i) {
        int wx = wheels > 1 ? first + i * step : x + len / 2;
        FillArtCircle(a, wx, y - r - 2, r, p.metal);
        FillArtCircle(a, wx, y - r - 2, std::max(1, r / 2), p.deep);
    }
    for (int i = 0; i < rollers; ++i) {
        // The rollers spread over the middle half of the run; a single one sits at its first
        // quarter.
        int rx = x + len / 4 + i * (len / 2) / std::max(1, rollers - 1);
        FillArtCircle(a, rx, y - h + 2, 1, p.metal);
    }
}

void SideWheelSet(ArtImage* a, int x, int y, int len, int wheels, int radius, const Paint& p) {
    for (int i = 0; i < wheels; ++i) {
        // The outer wheels end flush with the given length: 60 long with 3 wheels of radius 6 puts
        // them at 6, 30 and 54.
        int wx = wheels == 1 ? x + len / 2 : x + radius + i * (len - 2 * radius) / (wheels - 1);
        FillArtCircle(a, wx, y - radius, radius, p.track);
        FillArtCircle(a, wx, y - radius, std::max(1, radius / 2), p.metal);
    }
}

void SidePolygon(ArtImage* a, const std::vector<int>& points, const Paint& p) {
    FillArtPolygon(a, points, p.base);
    // Light on edges that face up, dark on those that face down.
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        size_t j = (i + 2) % points.size();
        int x1 = points[i], y1 = points[i + 1], x2 = points[j], y2 = points[j + 1];
        // Vertical edges count as dark too. Points listed anticlockwise would swap light and
        // shadow.
        bool top = x2 > x1; // the outline runs clockwise: rightward edges are the upper ones
        DrawArtLine(a, x1, y1, x2, y2, top ? p.light : p.deep);
    }
}

// The muzzle lies rise pixels above the breech at x, y.
void SideBarrel(ArtImage* a, int x, int y, int len, int thick, int rise, const Paint& p, bool muzzleBrake) {
    // Painted like the vehicle, lit along its top, the muzzle brake darker.
    DrawArtThickLine(a, x, y, x + len, y - rise, thick, p.dark);
    DrawArtLine(a, x, y - thick / 2, x + len, y - rise - thick / 2, p.base);
    if (muzzleBrake) FillArtRect(a, x + len - 3, y - rise - thick / 2 - 1, 4, thick + 2, p.deep);
}

// Draw this before the vehicle, because it paints over what is already there.
void SideShadow(ArtImage* a, int x, int y, int len) {
    int shade = ArtColour(44, 46, 34);
    FillArtEllipse(a, x + len / 2, y, len / 2 + 4, 3, shade);
}

// Call this after the shapes are drawn: only pixels still in the base colour are repainted, so lit
// edges, tracks and glass keep their paint unless they share its palette index. The same seed and
// image size give the same patches each time.
void Camouflage(ArtImage* a, const Paint& p, int seed) {
    uint32_t s = 2166136261u ^ (uint32_t)seed;
    auto next = [&s]() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    };
    int blobs = a->width * a->height / 300 + 2;
    for (int b = 0; b < blobs; ++b) {
        int cx = (int)(next() % (uint32_t)a->width), cy = (int)(next() % (uint32_t)a->height);
        // Neither radius can be 0, which the divisions below rely on: rx is 2..6 and ry is 1..3.
        int rx = 2 + (int)(next() % 5), ry = 1 + (int)(next() % 3);
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                double dx = (double)(x - cx) / rx, dy = (double)(y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0 && GetArtPixel(*a, x, y) == p.base) PutArtPixel(a, x, y, p.camo);
            }
    }
}
