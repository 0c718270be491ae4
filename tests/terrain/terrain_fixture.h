// What the terrain art tests share: the generated graphics files, a reader that hands over the
// opaque pixels of a shape frame, and the map view's cell geometry of the six zoom levels.
#pragma once
#include "platform/gfx.h"
#include "platform/shapefile.h"
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace terrain_test {

// Column step, row step, odd-row shift and the frame box of a whole-hex tile at each zoom level.
struct Cell {
    int colStep, rowStep, oddShift, boxW, boxH;
};
inline constexpr Cell kCells[6] = {{11, 7, 6, 12, 11},   {23, 18, 12, 24, 24}, {35, 27, 18, 36, 36},
                                   {47, 36, 24, 48, 48}, {52, 44, 26, 53, 57}, {78, 66, 39, 79, 85}};

inline std::string GraphicsPath(const char* name) {
    return std::string(ZK_TEST_GAME_DIR) + "/game data/graphics/" + name;
}

inline std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<uint8_t> data((size_t)size);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) return {};
    return data;
}

// Shape files are read once per run; a file that is missing or fails the check is empty.
inline const std::vector<uint8_t>& LoadShape(const std::string& name) {
    static std::map<std::string, std::vector<uint8_t>> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    std::vector<uint8_t> data = ReadWholeFile(GraphicsPath(name.c_str()));
    if (!data.empty() && CheckShapeFile(data.data(), data.size()) != 0) data.clear();
    return cache.emplace(name, std::move(data)).first->second;
}

inline const std::vector<uint8_t>& LoadTerrainPage(int page, int zoom) {
    char name[32];
    std::snprintf(name, sizeof name, "ter%2.2dz%1.1d.shp", page, zoom);
    return LoadShape(name);
}

inline int FrameWidth(const std::vector<uint8_t>& shape, int frame) {
    return (int)(ShapeFrameSize(shape.data(), frame) >> 16);
}
inline int FrameHeight(const std::vector<uint8_t>& shape, int frame) {
    return (int)(ShapeFrameSize(shape.data(), frame) & 0xFFFF);
}

// Calls visit(x, y, colour) for every opaque pixel of a frame of a checked shape file.
template <typename Visit> void ForEachOpaquePixel(const std::vector<uint8_t>& shape, int frame, Visit visit) {
    const uint8_t* base = shape.data();
    uint32_t frameOffset;
    std::memcpy(&frameOffset, base + sizeof(ShapeFileHeader) + 4 * (size_t)frame, 4);
    ShapeFrameHeader header;
    std::memcpy(&header, base + frameOffset, sizeof header);
    for (int y = 0; y < header.height; y++) {
        uint32_t rowOffset;
        std::memcpy(&rowOffset, base + frameOffset + sizeof header + 4 * (size_t)y, 4);
        const uint8_t* row = base + frameOffset + rowOffset;
        uint16_t runs;
        std::memcpy(&runs, row, 2);
        row += 2;
        int x = 0;
        for (int r = 0; r < runs; r++) {
            ShapeRunHeader run;
            std::memcpy(&run, row, sizeof run);
            row += sizeof run;
            x += run.skip;
            for (int i = 0; i < run.count; i++)
                visit(x + i, y, (int)row[i]);
            x += run.count;
            row += run.count;
        }
    }
}

// Opaque mask of a frame as width x height bytes.
inline std::vector<uint8_t> OpaqueMask(const std::vector<uint8_t>& shape, int frame, int* width,
                                       int* height) {
    *width = FrameWidth(shape, frame);
    *height = FrameHeight(shape, frame);
    std::vector<uint8_t> mask((size_t)*width * *height, 0);
    const int w = *width;
    ForEachOpaquePixel(shape, frame, [&](int x, int y, int) { mask[(size_t)y * w + x] = 1; });
    return mask;
}

// Top-left pixel of the cell of hex (col, row) on a map drawn from hex (0, 0).
inline void CellOrigin(int zoom, int col, int row, int* px, int* py) {
    *px = col * kCells[zoom].colStep + (row % 2 ? kCells[zoom].oddShift : 0);
    *py = row * kCells[zoom].rowStep;
}

} // namespace terrain_test
