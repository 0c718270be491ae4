// Our shape file: the record layout shared by the reader (gfx.cpp) and the data generator, and
// the writer that builds a shape file from frames of any size. Layout in docs/formats.md.
// Frames are stored as run-length rows with explicit transparent runs, so colour 0 can be drawn
// as black and a row draws as a few memcpy calls.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct ShapeFileHeader {
    char magic[4]; // "ZKSH"
    uint32_t frameCount;
    // then frameCount x uint32_t: offset of each frame from the start of the file
};
struct ShapeFrameHeader {
    uint16_t width;
    uint16_t height; // a frame of width or height 0 is an empty (filler) frame
    int16_t hotX;    // the point the scaled/rotated draw puts at (x, y); plain draw ignores it
    int16_t hotY;
    // then height x uint32_t: offset of each row from the start of this frame header
};
struct ShapeRunHeader {
    uint16_t skip;  // transparent pixels before the run
    uint16_t count; // opaque pixels that follow this header
};
// A row: uint16_t runCount, then runCount x {ShapeRunHeader, count pixel bytes}.
#pragma pack(pop)
static_assert(sizeof(ShapeFileHeader) == 8);
static_assert(sizeof(ShapeFrameHeader) == 8);
static_assert(sizeof(ShapeRunHeader) == 4);

inline constexpr int SHAPE_MAX_FRAMES = 65535;
inline constexpr int SHAPE_MAX_FRAME_SIZE = 4096; // width and height limit

// One frame for the writer: width x height bytes row by row.
// Which pixels are transparent: opaque[i] == 0 when opaque is given; otherwise pixels equal to
// transparentIndex when it is 0..255; otherwise none (every pixel drawn).
struct ShapeFrameImage {
    int width;
    int height;
    int hotX; // usually width / 2, height / 2: the centre for sprites
    int hotY;
    const uint8_t* pixels; // may be null for an empty frame
    const uint8_t* opaque; // null or width x height bytes, 0 = transparent
    int transparentIndex;  // -1 = none
};

// Builds a whole shape file from frames[frameCount] (frameCount may be 0). Returns 0 and fills
// out, or -1 for frames out of range (size above SHAPE_MAX_FRAME_SIZE, null pixels).
int BuildShapeFile(const ShapeFrameImage* frames, int frameCount, std::vector<uint8_t>& out);
