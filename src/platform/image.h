// Decoding the JPEG splash picture to 8-bit pixels through the current palette, and writing PNG.
#pragma once
#include <cstdint>

// Decodes a JPEG (or PNG) file into a malloc'd buffer of palette indexes matched against the given
// 768-byte palette (using only the entries first..last). Returns null on failure.
uint8_t* DecodePictureToPalette(const char* gamePath, const uint8_t* palette, int first, int last, int* width,
                                int* height);
int WritePngRgb(const char* path, const uint8_t* rgb, int width, int height); // 0 = written
// JPEG writing for generated pictures (quality 1..100); 0 = written. The stb implementations live in
// the platform library: other code uses these calls and never defines the stb implementation macros.
int WriteJpegRgb(const char* path, const uint8_t* rgb, int width, int height, int quality);
