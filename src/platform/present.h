// The steps of presenting an 8-bit frame, open to tests and benchmarks: the palette lookup, the
// conversion to 32-bit pixels, the letterbox that fits the frame into a window of any size, the
// window's size on the desktop, and the count of the work done.
#pragma once
#include <cstddef>
#include <cstdint>

// 256 entries 0xFFRRGGBB from a 768-byte R, G, B palette.
void BuildPaletteLookup(const uint8_t* palette, uint32_t lookup[256]);
void ConvertFrameToRgb32(const uint8_t* pixels, size_t count, const uint32_t lookup[256], uint32_t* out);

// Where a frame of frameWidth x frameHeight lands inside an output of outWidth x outHeight: as large
// as fits with the aspect kept, centred.
struct LetterboxRect {
    int x, y, width, height;
};
LetterboxRect ComputeLetterbox(int outWidth, int outHeight, int frameWidth, int frameHeight);
// A point of the output (window) back to frame pixels, clamped to the frame.
void UnscalePoint(int outX, int outY, int outWidth, int outHeight, int frameWidth, int frameHeight,
                  int* frameX, int* frameY);

// The largest whole multiple of the frame that fits an area (at least 1).
int LargestWholeScale(int frameWidth, int frameHeight, int areaWidth, int areaHeight);

// Work done since the program started: frames shown on the display, and frames converted through
// the palette (for the display, or for a reader of the last frame).
struct PresentCountsRec {
    uint32_t shown;
    uint32_t conversions;
};
PresentCountsRec PresentCounts();
