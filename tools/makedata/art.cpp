// Drawing primitives of the generator's palette-indexed images, and text in the game fonts.
// The drawing loops touch millions of pixels: optimise them even in debug builds.
#pragma GCC optimize("O2")
#include "art.h"
#include "fonts.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

// A negative fill leaves both planes at zero, so all pixels are transparent; fill 0 gives opaque
// pixels of palette index 0. Widening to size_t before multiplying keeps the product out of int
// arithmetic.
ArtImage MakeArtImage(int width, int height, int fill) {
    ArtImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign((size_t)width * height, (uint8_t)(fill < 0 ? 0 : fill));
    image.opaque.assign((size_t)width * height, (uint8_t)(fill < 0 ? 0 : 1));
    return image;
}

// Bounds are checked here, so the blits and shape routines may pass coordinates off the image. A
// cleared pixel also has its index reset to 0, matching a freshly made transparent one.
void PutArtPixel(ArtImage* image, int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= image->width || y >= image->height) return;
    size_t at = (size_t)y * image->width + x;
    if (colour < 0) {
        image->opaque[at] = 0;
        image->pixels[at] = 0;
    } else {
        image->opaque[at] = 1;
        image->pixels[at] = (uint8_t)colour;
    }
}

int GetArtPixel(const ArtImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return -1;
    size_t at = (size_t)y * image.width + x;
    // The result is an int, so index 255 stays distinct from the -1 of a transparent pixel.
    return image.opaque[at] ? image.pixels[at] : -1;
}

void FillArtRect(ArtImage* image, int x, int y, int w, int h, int colour) {
    // Intersecting with the image first keeps the loops from walking outside it. For x = -3 and w
    // = 5 only columns 0 and 1 are visited; a zero or negative size visits none.
    int x1 = std::max(x, 0), y1 = std::max(y, 0);
    int x2 = std::min(x + w, image->width), y2 = std::min(y + h, image->height);
    for (int yy = y1; yy < y2; yy++)
        for (int xx = x1; xx < x2; xx++)
            PutArtPixel(image, xx, yy, colour);
}

void DrawArtRect(ArtImage* image, int x, int y, int w, int h, int colour) {
    // Without this return, a width of 0 would still paint the right-hand column at x - 1, because
    // the edges are one-pixel rectangles of their own.
    if (w <= 0 || h <= 0) return;
    FillArtRect(image, x, y, w, 1, colour);
    FillArtRect(image, x, y + h - 1, w, 1, colour);
    FillArtRect(image, x, y, 1, h, colour);
    FillArtRect(image, x + w - 1, y, 1, h, colour);
}

void DrawArtLine(ArtImage* image, int x1, int y1, int x2, int y2, int colour) {
    // Integer Bresenham: dy is kept negative, so one error term serves both axes and all
    // directions. From (0,0) to (4,2) it plots (0,0), (1,1), (2,1), (3,2), (4,2). Both ends are
    // drawn, and equal ends give one pixel.
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        PutArtPixel(image, x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        // Both tests must use the error from before either step, so it is saved once; a diagonal
        // move is then both branches taken in one pass.
        int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void DrawArtThickLine(ArtImage* image, int x1, int y1, int x2, int y2, int thickness, int colour) {
    if (thickness <= 1) {
        DrawArtLine(image, x1, y1, x2, y2, colour);
        return;
    }
    // A square brush is stamped once per unit of the longer axis, so neighbouring stamps leave no
    // gaps. When both ends coincide, steps is 0 and the conditionals below avoid dividing by it.
    int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; i++) {
        int x = steps ? x1 + (x2 - x1) * i / steps : x1;
        int y = steps ? y1 + (y2 - y1) * i / steps : y1;
        // An even thickness cannot be centred: 4 covers x - 2 to x + 1, while 3 covers x - 1 to x
        // + 1.
        int r = thickness / 2;
        FillArtRect(image, x - r, y - r, thickness, thickness, colour);
    }
}

void FillArtEllipse(ArtImage* image, int cx, int cy, int rx, int ry, int colour) {
    if (rx <= 0 || ry <= 0) {
        PutArtPixel(image, cx, cy, colour);
        return;
    }
    for (int y = -ry; y <= ry; y++)
        for (int x = -rx; x <= rx; x++) {
            // The ellipse equation multiplied through by rx² · ry² to stay in integers, with rx ·
            // ry / 2 added as rounding slack. For rx = 4 and ry = 2 the limit is 64 + 4 = 68:
            // offset (4,0) gives 64 and is filled, (4,1) gives 80 and is not.
            long v = (long)x * x * ry * ry + (long)y * y * rx * rx;
            if (v <= (long)rx * rx * ry * ry + (long)(rx * ry) / 2)
                PutArtPixel(image, cx + x, cy + y, colour);
        }
}

void FillArtCircle(ArtImage* image, int cx, int cy, int radius, int colour) {
    FillArtEllipse(image, cx, cy, radius, radius, colour);
}

void DrawArtCircle(ArtImage* image, int cx, int cy, int radius, int colour) {
    // Midpoint circle: one eighth is walked from (radius, 0) until x meets y, and each step is
    // mirrored into the other seven. The sign of error tells whether the next point stays in
    // column x or moves one inwards.
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (auto& p : pts)
            PutArtPixel(image, cx + p[0], cy + p[1], colour);
        y++;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            x--;
            error += 2 * (y - x) + 1;
        }
    }
}

void FillArtPolygon(ArtImage* image, const std::vector<int>& points, int colour) {
    int n = (int)points.size() / 2;
    if (n < 3) return;
    int minY = points[1], maxY = points[1];
    for (int i = 0; i < n; i++) {
        minY = std::min(minY, points[2 * i + 1]);
        maxY = std::max(maxY, points[2 * i + 1]);
    }
    std::vector<double> crossings;
    for (int y = minY; y <= maxY; y++) {
        // Sampling at pixel centres means a scan line never hits an integer vertex exactly, so
        // crossings come in pairs. Horizontal edges never straddle it, which also keeps yb - ya
        // from being zero below.
        double scan = y + 0.5;
        crossings.clear();
        for (int i = 0; i < n; i++) {
            double xa = points[2 * i], ya = points[2 * i + 1];
            // The modulo joins the last point back to the first, so callers need not repeat the
            // starting point.
            double xb = points[(2 * i + 2) % (2 * n)], yb = points[(2 * i + 3) % (2 * n)];
            if ((ya <= scan && yb > scan) || (yb <= scan && ya > scan))
                crossings.push_back(xa + (scan - ya) * (xb - xa) / (yb - ya));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre lies between the two crossings. Crossings at 2.0
            // and 5.0 give columns 2 to 4, so shapes sharing an edge do not both claim a column.
            int xs = (int)(crossings[i] + 0.5), xe = (int)(crossings[i + 1] - 0.5);
            for (int x = xs; x <= xe; x++)
                PutArtPixel(image, x, y, colour);
        }
    }
}

void DrawArtBevel(ArtImage* image, int x, int y, int w, int h, int face, int top, int left, int bottom,
                  int right, int depth) {
    // A negative face draws only the edges and leaves the interior as it was.
    if (face >= 0) FillArtRect(image, x, y, w, h, face);
    // Each ring sits one pixel further in and is two pixels smaller. Drawing order decides the
    // corners: left wins the top left, bottom the bottom left, and right both corners on its side.
    for (int d = 0; d < depth; d++) {
        FillArtRect(image, x + d, y + d, w - 2 * d, 1, top);
        FillArtRect(image, x + d, y + d, 1, h - 2 * d, left);
        FillArtRect(image, x + d, y + h - 1 - d, w - 2 * d, 1, bottom);
        FillArtRect(image, x + w - 1 - d, y + d, 1, h - 2 * d, right);
    }
}

void FillArtGradient(ArtImage* image, int x, int y, int w, int h, int firstColour, int lastColour) {
    int count = std::abs(lastColour - firstColour) + 1;
    int step = lastColour >= firstColour ? 1 : -1;
    for (int row = 0; row < h; row++) {
        // Rows are shared out evenly over the colours: 10 rows over indexes 10 to 14 give two rows
        // each. With fewer rows than colours some are skipped: 3 rows over 5 colours use offsets
        // 0, 1 and 3.
        int k = h > 1 ? row * count / h : 0;
        FillArtRect(image, x, y + row, w, 1, firstColour + step * k);
    }
}

void BlitArt(ArtImage* target, const ArtImage& source, int x, int y) {
    for (int yy = 0; yy < source.height; yy++)
        for (int xx = 0; xx < source.width; xx++) {
            int c = GetArtPixel(source, xx, yy);
            if (c >= 0) PutArtPixel(target, x + xx, y + yy, c);
        }
}

// Only the source's opacity matters, not its colours. A colour of -1 would cut the shape out of
// the target, since PutArtPixel then clears.
void BlitArtOpaqueAs(ArtImage* target, const ArtImage& source, int x, int y, int colour) {
    for (int yy = 0; yy < source.height; yy++)
        for (int xx = 0; xx < source.width; xx++)
            if (GetArtPixel(source, xx, yy) >= 0) PutArtPixel(target, x + xx, y + yy, colour);
}

// Parts of the rectangle outside the source read as -1 and so become transparent padding. The
// drawing origin is not carried over; it stays at 0,0.
ArtImage CropArt(const ArtImage& source, int x, int y, int w, int h) {
    ArtImage image = MakeArtImage(w, h, -1);
    for (int yy = 0; yy < h; yy++)
        for (int xx = 0; xx < w; xx++)
            PutArtPixel(&image, xx, yy, GetArtPixel(source, x + xx, y + yy));
    return image;
}

void ReplaceArtColour(ArtImage* image, int from, int to) {
    // The opacity test matters when replacing index 0, because transparent pixels store that index
    // too.
    for (size_t i = 0; i < image->pixels.size(); i++)
        if (image->opaque[i] && image->pixels[i] == from) image->pixels[i] = (uint8_t)to;
}

int ArtFontHeight(int fontId) {
    const DataFont* font = GetDataFont(fontId);
    return font ? font->height : 0;
}

int ArtTextWidth(int fontId, const char* text) {
    const DataFont* font = GetDataFont(fontId);
    if (!font || !text) return 0;
    int width = 0;
    for (const char* p = text; *p; p++) {
        // The unsigned cast keeps bytes above 127 from turning negative where char is signed.
        // Characters outside the font add nothing, just as DrawArtText skips them.
        int c = (unsigned char)*p;
        if (c >= FONT_FIRST_CHAR && c < FONT_FIRST_CHAR + FONT_CHAR_COUNT)
            width += font->widths[c - FONT_FIRST_CHAR];
    }
    return width;
}

void DrawArtText(ArtImage* image, int fontId, int x, int y, const char* text, int colour, int shadowColour) {
    const DataFont* font = GetDataFont(fontId);
    if (!font || !text) return;
    int left = x;
    for (const char* p = text; *p; p++) {
        int c = (unsigned char)*p;
        // Line breaks are handled before the range test and return to the starting x, not to the
        // image edge.
        if (c == '\n') {
            x = left;
            y += font->height;
            continue;
        }
        if (c < FONT_FIRST_CHAR || c >= FONT_FIRST_CHAR + FONT_CHAR_COUNT) continue;
        int i = c - FONT_FIRST_CHAR;
        int w = font->widths[i];
        const std::vector<uint8_t>& cells = font->glyphs[i];
        for (int yy = 0; yy < font->height; yy++)
            for (int xx = 0; xx < w; xx++) {
                // Glyph cells are row-major with the glyph's own width as stride, so w must be the
                // width belonging to this same character.
                uint8_t v = cells[(size_t)yy * w + xx];
                if (v == GLYPH_INK)
                    PutArtPixel(image, x + xx, y + yy, colour);
                else if (v == GLYPH_SHADOW && shadowColour >= 0)
                    PutArtPixel(image, x + xx, y + yy, shadowColour);
            }
        x += w;
    }
}

void DrawArtTextCentred(ArtImage* image, int fontId, int x, int y, int w, int h, const char* text, int colour,
                        int shadowColour) {
    int tw = ArtTextWidth(fontId, text);
    int th = ArtFontHeight(fontId);
    // Text larger than the box gets a negative offset and spills over both sides: 30 pixels in a
    // width of 20 start at x - 5.
    DrawArtText(image, fontId, x + (w - tw) / 2, y + (h - th) / 2, text, colour, shadowColour);
}
