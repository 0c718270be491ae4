// The steps of presenting an 8-bit frame, open to tests and benchmarks: the palette lookup, the
// conversion to 32-bit pixels, and the letterbox that fits the frame into a window of any size.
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
