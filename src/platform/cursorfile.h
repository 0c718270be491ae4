// The cursor and icon file layout (docs/cursors.md), shared by the reader and the data generator:
// a 16-byte header, then either a palette of R, G, B, A entries and one index per pixel, or plain
// R, G, B, A pixels, row by row from the top.
#pragma once
#include <cstddef>
#include <cstdint>

enum { CURSOR_FORMAT_INDEXED = 1, CURSOR_FORMAT_RGBA = 2, CURSOR_MAX_SIDE = 64 };

#pragma pack(push, 1)
struct CursorFileHeader {
    char magic[4];          // "ZCUR"
    uint16_t width, height; // 1..64 (cursors are normally 32 x 32)
    uint16_t hotX, hotY;    // the hot spot, inside the image
    uint8_t format;         // CURSOR_FORMAT_*
    uint8_t reserved;       // 0
    uint16_t paletteCount;  // indexed: 1..256 palette entries; RGBA: 0
};
#pragma pack(pop)
static_assert(sizeof(CursorFileHeader) == 16);

// Decodes a whole cursor file into rgba (room for capacityPixels pixels of 4 bytes).
// 0 = decoded, -1 = malformed or too large.
int DecodeCursorFile(const uint8_t* data, size_t size, uint8_t* rgba, int capacityPixels, int* width,
                     int* height, int* hotX, int* hotY);
// Writes an RGBA cursor file into out; returns the bytes written, 0 when it does not fit or is invalid.
size_t EncodeCursorFile(const uint8_t* rgba, int width, int height, int hotX, int hotY, uint8_t* out,
                        size_t capacity);
