// IFF pictures: writing "FORM PBM " (chunky 8-bit) and "FORM ILBM" (planar) files with a BMHD,
// a 256-colour CMAP and a BODY, uncompressed or ByteRun1. The reader is in gfx.h
// (CheckPictureFile, DrawPicture, ReadPicturePalette).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// The BMHD chunk body; every field is big-endian in the file.
struct IlbmBitmapHeader {
    uint16_t width;
    uint16_t height;
    int16_t x;
    int16_t y;
    uint8_t planes;      // 1..8 (PBM: 8)
    uint8_t masking;     // 0 none, 1 mask plane after the colour planes (ILBM), 2 transparent colour, 3 lasso
    uint8_t compression; // 0 none, 1 ByteRun1
    uint8_t pad;
    uint16_t transparentColour;
    uint8_t xRatio;
    uint8_t yRatio;
    int16_t pageWidth;
    int16_t pageHeight;
};
#pragma pack(pop)
static_assert(sizeof(IlbmBitmapHeader) == 20);

inline constexpr int PICTURE_MAX_SIZE = 4096; // width and height limit of a picture

enum : int { PICTURE_PBM = 0, PICTURE_ILBM = 1 };

// Builds a picture file of width x height palette indexes (row by row) with the 768-byte palette
// (null: no CMAP chunk). kind PICTURE_PBM writes 8-bit chunky rows, PICTURE_ILBM 8 bit planes;
// compress = 1 packs the rows with ByteRun1. Returns 0 and fills out, -1 for bad arguments.
int BuildPictureFile(const uint8_t* pixels, int width, int height, const uint8_t* rgb768, int kind,
                     int compress, std::vector<uint8_t>& out);
// Packs n bytes with ByteRun1, appending to out.
void PackByteRun1(const uint8_t* data, size_t n, std::vector<uint8_t>& out);
