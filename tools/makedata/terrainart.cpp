// Hex cell geometry, seamless hex masks, noise, colour ramps, strokes and the shape writer of
// the battlefield art (terrain pages, object icons and animation sprites).
// The art touches some eighty million pixels; the loops are optimised even in debug builds so
// that the data folder still generates in seconds.
#pragma GCC optimize("O2")
#include "terrainart.h"
#include "makedata.h"
#include "palettedata.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Column step, row step and odd-row shift of the map view's cell table; the corner height is
// the table's, except at zoom 5 where it is cut by one so that the hexagon fits the 85-pixel box.
const ZoomCell kZoomCells[kZoomLevels] = {
    {11, 7, 6, 3, 12, 11, 6, 6, 11.0 / 52.0},     {23, 18, 12, 5, 24, 24, 12, 12, 23.0 / 52.0},
    {35, 27, 18, 8, 36, 36, 18, 18, 35.0 / 52.0}, {47, 36, 24, 11, 48, 48, 24, 24, 47.0 / 52.0},
    {52, 44, 26, 13, 53, 57, 26, 26, 1.0},        {78, 66, 39, 19, 79, 85, 39, 39, 1.5},
};

std::vector<uint8_t> gHexMasks[kZoomLevels];

// The hexagon of a cell with its top and bottom corners at x = apex. Hexagons of even rows
// with apex oddShift and of odd rows with apex colStep - oddShift meet edge to edge and so
// partition the plane. With an even column step the two are the same hexagon; with an odd one
// they differ by a pixel, and a tile (the same in every row) takes the union of both: no pixel
// is left uncovered, and the few shared pixels along the slanted sides go to the tile drawn last.
bool InsideHexagon(int zoom, double apex, double x, double y) {
    const ZoomCell& c = kZoomCells[zoom];
    const double h = c.corner, w = c.colStep, r = c.rowStep;
    if (x <= 0 || x >= w) return false;
    double top = x <= apex ? h - h * x / apex : h * (x - apex) / (w - apex);
    double bottom = x <= apex ? r + h * x / apex : r + h - h * (x - apex) / (w - apex);
    return y > top && y < bottom;
}

bool InsideTile(int zoom, double x, double y) {
    const ZoomCell& c = kZoomCells[zoom];
    return InsideHexagon(zoom, c.oddShift, x, y) || InsideHexagon(zoom, c.colStep - c.oddShift, x, y);
}

float gNoise[4][256 * 256];
bool gNoiseBuilt;

void BuildNoise() {
    // Four tables of smooth value noise with lattice spacing 16, each periodic over 256.
    for (int t = 0; t < 4; t++) {
        float lattice[16][16];
        for (int j = 0; j < 16; j++)
            for (int i = 0; i < 16; i++)
                lattice[j][i] = (float)ArtHashUnit(i, j, 977 + t);
        for (int y = 0; y < 256; y++) {
            for (int x = 0; x < 256; x++) {
                int i = x / 16, j = y / 16;
                float fx = (x % 16) / 16.0f, fy = (y % 16) / 16.0f;
                fx = fx * fx * (3 - 2 * fx);
                fy = fy * fy * (3 - 2 * fy);
                float v00 = lattice[j][i], v10 = lattice[j][(i + 1) % 16];
                float v01 = lattice[(j + 1) % 16][i], v11 = lattice[(j + 1) % 16][(i + 1) % 16];
                float top = v00 + (v10 - v00) * fx, bottom = v01 + (v11 - v01) * fx;
                gNoise[t][y * 256 + x] = top + (bottom - top) * fy;
            }
        }
    }
    gNoiseBuilt = true;
}

} // namespace

const ZoomCell& ZoomCellOf(int zoom) {
    return kZoomCells[zoom < 0 || zoom >= kZoomLevels ? 4 : zoom];
}

void HexCorner(int zoom, int k, double* x, double* y) {
    const ZoomCell& c = ZoomCellOf(zoom);
    // Top and bottom corners halfway between the two hexagons of the tile (see InsideTile).
    const double px[6] = {(double)c.colStep, (double)c.colStep, c.colStep / 2.0, 0, 0, c.colStep / 2.0};
    const double py[6] = {(double)c.corner,  (double)c.rowStep, (double)(c.rowStep + c.corner),
                          (double)c.rowStep, (double)c.corner,  0};
    *x = px[k % 6];
    *y = py[k % 6];
}

void HexSideMidpoint(int zoom, int d, double* x, double* y) {
    double x1, y1, x2, y2;
    HexCorner(zoom, d, &x1, &y1);
    HexCorner(zoom, d + 1, &x2, &y2);
    *x = (x1 + x2) / 2;
    *y = (y1 + y2) / 2;
}

void HexCentre(int zoom, double* x, double* y) {
    const ZoomCell& c = ZoomCellOf(zoom);
    *x = c.colStep / 2.0;
    *y = (c.rowStep + c.corner) / 2.0;
}

const uint8_t* HexMaskOf(int zoom) {
    zoom = zoom < 0 || zoom >= kZoomLevels ? 4 : zoom;
    std::vector<uint8_t>& mask = gHexMasks[zoom];
    if (mask.empty()) {
        const ZoomCell& c = kZoomCells[zoom];
        mask.assign((size_t)c.boxW * c.boxH, 0);
        // Pixel centres nudged by tiny, unequal amounts never fall on an edge, so each pixel
        // lies in exactly one hexagon of the grid.
        for (int y = 0; y < c.boxH; y++)
            for (int x = 0; x < c.boxW; x++)
                mask[(size_t)y * c.boxW + x] = InsideTile(zoom, x + 0.5 + 1e-4, y + 0.5 + 3e-7) ? 1 : 0;
    }
    return mask.data();
}

void HexSideDistance(int zoom, int d, double x, double y, double* distance, double* along) {
    double x1, y1, x2, y2;
    HexCorner(zoom, d, &x1, &y1);
    HexCorner(zoom, d + 1, &x2, &y2);
    double dx = x2 - x1, dy = y2 - y1, length = std::sqrt(dx * dx + dy * dy);
    // Inward normal: the sides run clockwise on screen, so inward is to the right of travel.
    double nx = -dy / length, ny = dx / length;
    *distance = (x - x1) * nx + (y - y1) * ny;
    *along = ((x - x1) * dx + (y - y1) * dy) / (length * length);
}

ArtImage MakeTileImage(int zoom) {
    const ZoomCell& c = ZoomCellOf(zoom);
    return MakeArtImage(c.boxW, c.boxH, -1);
}

void ClipImageToHex(ArtImage* image, int zoom) {
    const ZoomCell& c = ZoomCellOf(zoom);
    const uint8_t* mask = HexMaskOf(zoom);
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++)
            if (x >= c.boxW || y >= c.boxH || !mask[(size_t)y * c.boxW + x]) PutArtPixel(image, x, y, -1);
}

uint32_t ArtHash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double ArtHashUnit(uint32_t a, uint32_t b, uint32_t c) {
    return ArtHash(a, b, c) / 4294967296.0;
}

double SmoothNoise(double x, double y, uint32_t seed) {
    if (!gNoiseBuilt) BuildNoise();
    const float* table = gNoise[seed & 3];
    int ox = (int)((seed >> 2) & 255), oy = (int)((seed >> 10) & 255);
    int ix = ((int)std::floor(x) + ox) & 255, iy = ((int)std::floor(y) + oy) & 255;
    return table[iy * 256 + ix];
}

int CycledWaterEntry(int zoom, double x, double y, double speck) {
    const ZoomCell& c = ZoomCellOf(zoom);
    const double b = y / c.rowStep, a = (x - b * c.oddShift) / c.colStep;
    const double warp = 0.06 * std::sin(6.2832 * (a + 2 * b)) + 0.04 * std::sin(6.2832 * (3 * a - b));
    const int phase = (int)std::floor(8.0 * (2 * a + 3 * b + warp)) + (speck > 0.93 ? 1 : 0);
    return PAL_WATER + ((phase % 8) + 8) % 8;
}

ColourRamp MakeColourRamp(int r0, int g0, int b0, int r1, int g1, int b1, int count, int first, int last) {
    ColourRamp ramp{};
    ramp.count = std::clamp(count, 1, 16);
    for (int i = 0; i < ramp.count; i++) {
        double t = ramp.count == 1 ? 0 : (double)i / (ramp.count - 1);
        ramp.entry[i] = (uint8_t)NearestPaletteColour((int)(r0 + (r1 - r0) * t), (int)(g0 + (g1 - g0) * t),
                                                      (int)(b0 + (b1 - b0) * t), first, last);
    }
    return ramp;
}

int RampEntry(const ColourRamp& ramp, double t) {
    int i = (int)(t * ramp.count);
    return ramp.entry[std::clamp(i, 0, ramp.count - 1)];
}

int PaletteNear(int r, int g, int b) {
    return NearestPaletteColour(r, g, b, 16, 111);
}

StrokePath CurvePath(double ax, double ay, double cx, double cy, double bx, double by) {
    StrokePath path;
    double length = std::hypot(cx - ax, cy - ay) + std::hypot(bx - cx, by - cy);
    int steps = std::max(2, (int)(length * 2));
    for (int i = 0; i <= steps; i++) {
        double t = (double)i / steps, u = 1 - t;
        path.x.push_back(u * u * ax + 2 * u * t * cx + t * t * bx);
        path.y.push_back(u * u * ay + 2 * u * t * cy + t * t * by);
    }
    return path;
}

StrokePath StraightPath(double ax, double ay, double bx, double by) {
    return CurvePath(ax, ay, (ax + bx) / 2, (ay + by) / 2, bx, by);
}

namespace {

// Pixels within radius of the path, each once.
std::vector<uint8_t> PathCoverage(const ArtImage& image, const StrokePath& path, double radius) {
    std::vector<uint8_t> cover((size_t)image.width * image.height, 0);
    const int reach = (int)std::ceil(radius);
    double lastX = -1e9, lastY = -1e9;
    const double spacing = std::max(0.4, std::min(1.0, radius * 0.5));
    for (size_t i = 0; i < path.x.size(); i++) {
        if (i + 1 < path.x.size() && std::hypot(path.x[i] - lastX, path.y[i] - lastY) < spacing) continue;
        lastX = path.x[i];
        lastY = path.y[i];
        const int cx = (int)std::floor(lastX), cy = (int)std::floor(lastY);
        for (int y = std::max(0, cy - reach); y <= std::min(image.height - 1, cy + reach); y++)
            for (int x = std::max(0, cx - reach); x <= std::min(image.width - 1, cx + reach); x++) {
                const double dx = x + 0.5 - lastX, dy = y + 0.5 - lastY;
                if (dx * dx + dy * dy <= radius * radius) cover[(size_t)y * image.width + x] = 1;
            }
    }
    return cover;
}

} // namespace

void StampPath(ArtImage* image, const StrokePath& path, double radius, int colour) {
    const std::vector<uint8_t> cover = PathCoverage(*image, path, radius);
    for (size_t i = 0; i < cover.size(); i++)
        if (cover[i]) {
            image->pixels[i] = (uint8_t)colour;
            image->opaque[i] = 1;
        }
}

double HexInterior(int zoom, double x, double y) {
    struct Sides {
        bool built;
        double cx, cy, nx[6], ny[6], r[6], inner;
    };
    static Sides sides[6];
    Sides& g = sides[zoom];
    if (!g.built) {
        HexCentre(zoom, &g.cx, &g.cy);
        g.inner = 1e9;
        for (int d = 0; d < 6; d++) {
            double mx, my;
            HexSideMidpoint(zoom, d, &mx, &my);
            g.r[d] = std::max(0.5, std::hypot(mx - g.cx, my - g.cy));
            g.nx[d] = (mx - g.cx) / g.r[d];
            g.ny[d] = (my - g.cy) / g.r[d];
            g.inner = std::min(g.inner, g.r[d]);
        }
        g.built = true;
    }
    double nearest = 1e9;
    for (int d = 0; d < 6; d++)
        nearest = std::min(nearest, g.r[d] - ((x - g.cx) * g.nx[d] + (y - g.cy) * g.ny[d]));
    const double t = std::clamp(nearest / (g.inner * 0.34), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void StampPathTextured(ArtImage* image, const StrokePath& path, double radius, const ColourRamp& ramp,
                       double lightT, double darkT, uint32_t seed, double grain, int fadeZoom) {
    const std::vector<uint8_t> cover = PathCoverage(*image, path, radius);
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++) {
            const size_t i = (size_t)y * image->width + x;
            if (!cover[i]) continue;
            double smooth = SmoothNoise(x * grain, y * grain, seed);
            if (fadeZoom >= 0) smooth = 0.5 + (smooth - 0.5) * HexInterior(fadeZoom, x + 0.5, y + 0.5);
            double n = smooth * 0.7 + ArtHashUnit(x, y, seed) * 0.3;
            image->pixels[i] = (uint8_t)RampEntry(ramp, lightT + (darkT - lightT) * n);
            image->opaque[i] = 1;
        }
}

void TerrainPagePath(char* buffer, int size, int page, int zoom) {
    std::snprintf(buffer, (size_t)size, "graphics/ter%2.2dz%1.1d.shp", page, zoom);
}
