// Shared services of the battlefield art: the hex cell of each of the six zoom levels and the
// exact pixel mask that tiles the map without seams, smooth noise, colour ramps against the
// game palette, curved strokes for line pieces, and the file names of the terrain pages.
#pragma once
#include "art.h"
#include <cstdint>
#include <vector>

constexpr int kZoomLevels = 6;

// The cell of one zoom level. Cells of a row lie colStep apart, rows rowStep apart, odd rows
// shifted by oddShift; the hexagon has vertical east and west sides and top and bottom
// triangles of height corner. boxW x boxH is the frame size of a whole-hex tile.
// centreX, centreY is the map view's centre offset of a cell, where it centres sprites and the
// cursor.
struct ZoomCell {
    int colStep, rowStep, oddShift, corner, boxW, boxH;
    int centreX, centreY;
    double scale; // feature size relative to zoom level 4
};
const ZoomCell& ZoomCellOf(int zoom);

// Corners P0..P5 (upper right, lower right, bottom, lower left, upper left, top); side d
// (0 east, 1 south-east, 2 south-west, 3 west, 4 north-west, 5 north-east) runs from Pd to Pd+1.
void HexCorner(int zoom, int k, double* x, double* y);
void HexSideMidpoint(int zoom, int d, double* x, double* y);
void HexCentre(int zoom, double* x, double* y);
// 1 where the pixel belongs to the cell: boxW x boxH bytes. The masks of all cells of the grid
// cover every pixel once; with an odd column step a few pixels along the slanted sides twice.
const uint8_t* HexMaskOf(int zoom);
// Distance of a point inside the hex from side d, and its position 0..1 along the side.
void HexSideDistance(int zoom, int d, double x, double y, double* distance, double* along);

ArtImage MakeTileImage(int zoom);               // box-sized, transparent
void ClipImageToHex(ArtImage* image, int zoom); // clears every pixel outside the mask

// Smooth noise 0..1 from a fixed table; period 256 in both directions.
double SmoothNoise(double x, double y, uint32_t seed);
uint32_t ArtHash(uint32_t a, uint32_t b, uint32_t c);
double ArtHashUnit(uint32_t a, uint32_t b, uint32_t c); // 0 <= x < 1

// A run of palette entries from light to dark between two colours (art entries 16..111 unless
// first/last say otherwise).
struct ColourRamp {
    int count;
    uint8_t entry[16];
};
ColourRamp MakeColourRamp(int r0, int g0, int b0, int r1, int g1, int b1, int count, int first = 16,
                          int last = 111);
int RampEntry(const ColourRamp& ramp, double t);
// Deep water entry (cycled range) at a cell pixel: ripples laid out on the hex grid itself
// (columns and rows), so they run on unbroken from one water hex or stream piece into the next
// and the rotation of the range moves them.
int CycledWaterEntry(int zoom, double x, double y, double speck); // t 0 (light) .. 1 (dark), clamped
int PaletteNear(int r, int g, int b);                             // nearest art entry 16..111

// A path through points for line pieces: quadratic curve from a through control c to b.
struct StrokePath {
    std::vector<double> x, y; // samples about half a pixel apart
};
StrokePath CurvePath(double ax, double ay, double cx, double cy, double bx, double by);
StrokePath StraightPath(double ax, double ay, double bx, double by);
void StampPath(ArtImage* image, const StrokePath& path, double radius, int colour);
// 1 in the middle of the zoom level's hex, falling smoothly to 0 over the outer third towards
// its sides. Broad patches of texture scaled by it fade out there, so that tiles of different
// variants, and line pieces, meet on the same mid shade and show no seam along a common side.
double HexInterior(int zoom, double x, double y);
// Colour picked per stamped pixel by a callback-free rule: ramp shaded by noise. With fadeZoom
// set (0..5) the broad part of the noise fades out towards the sides of that zoom level's hex.
void StampPathTextured(ArtImage* image, const StrokePath& path, double radius, const ColourRamp& ramp,
                       double lightT, double darkT, uint32_t seed, double grain, int fadeZoom = -1);

// "graphics/ter%2.2dz%1.1d.shp"
void TerrainPagePath(char* buffer, int size, int page, int zoom);
