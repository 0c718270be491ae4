// The three mouse cursors (gunsight, arrow, hourglass) and the window icon, in the game's
// cursor file format, 32 x 32 RGBA.
#include "makedata.h"
#include "platform/cursorfile.h"
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Draws four small pictures in code and writes them as cursor files. The picture functions each
// return a 32 by 32 pixel buffer by value, starting fully transparent; most shapes come from
// FillOutlined, which fills a polygon and rings it in black, and further details are put on top.
// WriteCursor encodes a buffer with its hot spot and saves it, and GenerateCursors runs the set
// and merges the results.
struct Rgba {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(32 * 32 * 4, 0);
    void Put(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Clips silently, so painters may run over the edge.
        if (x < 0 || y < 0 || x >= 32 || y >= 32) return;
        uint8_t* p = &pixels[(y * 32 + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
};

// Pixels inside a polygon (even-odd), tested at pixel centres.
bool InsidePolygon(const std::vector<double>& p, double x, double y) {
    bool inside = false;
    size_t n = p.size() / 2;
    // j trails i by one point, starting at the last, so the closing edge is tested too. With no
    // points the loop doesn't run and the result is false.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        // The first test holds only when the edge's ends lie on different sides of y, so yj - yi
        // can't be zero in the division. Horizontal edges are skipped this way.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// A white shape with a black outline: every pixel next to the shape becomes black.
void FillOutlined(Rgba* image, const std::vector<double>& polygon, uint8_t r, uint8_t g, uint8_t b) {
    // The whole mask is worked out before painting because the outline test looks at neighbours in
    // rows not yet reached.
    bool mask[32][32] = {};
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++)
            mask[y][x] = InsidePolygon(polygon, x + 0.5, y + 0.5);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            if (mask[y][x]) {
                image->Put(x, y, r, g, b);
                continue;
            }
            // Diagonal neighbours count as well. A shape that touches the border has no room for
            // an outline there, since pixels outside the image don't exist.
            bool edge = false;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < 32 && yy < 32 && mask[yy][xx]) edge = true;
                }
            if (edge) image->Put(x, y, 0, 0, 0);
        }
}

Rgba Arrow() {
    Rgba image;
    FillOutlined(&image, {1, 1, 1, 21, 6, 16, 10, 25, 13, 24, 9, 15, 16, 15}, 255, 255, 255);
    return image;
}

Rgba Gunsight() {
    Rgba image;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            double d = std::hypot(x - 15.5, y - 15.5);
            bool ring = std::fabs(d - 10.5) < 1.0;
            // The centre lies between pixels 15 and 16, so coordinates are doubled to stay whole:
            // |2x - 31| <= 1 picks columns 15 and 16, and <= 3 picks 14 to 17 for the outline. The
            // arms leave rows and columns 12 to 19 open; the outline's gap is one pixel smaller at
            // both ends, which caps the arms in black.
            bool cross = (std::abs(x * 2 - 31) <= 1 && (y < 12 || y > 19)) ||
                         (std::abs(y * 2 - 31) <= 1 && (x < 12 || x > 19));
            bool outline = std::fabs(d - 10.5) < 2.0 || (std::abs(x * 2 - 31) <= 3 && (y < 13 || y > 18)) ||
                           (std::abs(y * 2 - 31) <= 3 && (x < 13 || x > 18));
            if (ring || cross)
                image.Put(x, y, 255, 60, 40);
            else if (outline)
                image.Put(x, y, 0, 0, 0, 200);
        }
    image.Put(15, 15, 255, 60, 40);
    image.Put(16, 16, 255, 60, 40);
    return image;
}

Rgba Hourglass() {
    Rgba image;
    FillOutlined(&image, {7, 2, 25, 2, 25, 5, 17, 16, 25, 27, 25, 30, 7, 30, 7, 27, 15, 16, 7, 5}, 230, 200,
                 120);
    for (int y = 5; y < 28; y++) // sand, above draining into the heap below
        for (int x = 8; x < 25; x++) {
            // The upper sand narrows from 6 pixels either side at row 8 to 1 at row 13. The heap
            // widens from 3 at row 23 to 7 at row 27.
            bool top = y >= 8 && y < 14 && std::abs(x - 16) <= (14 - y);
            bool bottom = y > 22 && std::abs(x - 16) <= (y - 20);
            if (top || bottom) image.Put(x, y, 190, 130, 40);
        }
    return image;
}

Rgba WindowIcon() {
    Rgba image;
    // A green hex with a tank on it.
    std::vector<double> hex = {16, 1, 29, 8.5, 29, 23.5, 16, 31, 3, 23.5, 3, 8.5};
    FillOutlined(&image, hex, 84, 142, 62);
    for (int y = 15; y < 22; y++)
        for (int x = 7; x < 26; x++)
            image.Put(x, y, 60, 64, 54);
    for (int y = 11; y < 15; y++)
        for (int x = 12; x < 20; x++)
            image.Put(x, y, 60, 64, 54);
    for (int x = 19; x < 28; x++)
        image.Put(x, 12, 30, 30, 30);
    // Dark dots at columns 8, 11 and so on to 23, in the row just below the hull.
    for (int x = 8; x < 25; x += 3)
        image.Put(x, 22, 20, 20, 20);
    return image;
}

int WriteCursor(const char* outDir, const char* rel, const Rgba& image, int hotX, int hotY) {
    // Room for the header, the raw pixels and 1024 bytes to spare. The encoder gets this capacity
    // and returns the size used, where 0 means failure.
    std::vector<uint8_t> out(sizeof(CursorFileHeader) + 32 * 32 * 4 + 1024);
    size_t size = EncodeCursorFile(image.pixels.data(), 32, 32, hotX, hotY, out.data(), out.size());
    if (size == 0) return -1;
    return WriteDataFile(outDir, rel, out.data(), size);
}

} // namespace

int GenerateCursors(const char* outDir) {
    // The results are combined with OR, so one failure doesn't stop the remaining files but still
    // makes the function return -1.
    int result = 0;
    result |= WriteCursor(outDir, "pictures/interface/gunsight.cur", Gunsight(), 15, 15);
    result |= WriteCursor(outDir, "pictures/interface/arrow.cur", Arrow(), 1, 1);
    result |= WriteCursor(outDir, "pictures/interface/hourglass.cur", Hourglass(), 16, 16);
    result |= WriteCursor(outDir, "pictures/interface/small.ico", WindowIcon(), 0, 0);
    return result ? -1 : 0;
}
