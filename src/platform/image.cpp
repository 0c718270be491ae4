// Pictures from outside the game's own formats: the JPEG (or PNG) splash decoded with stb_image and
// matched to the palette, and PNG writing with stb_image_write for saved frames.
#include "platform/image.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/files.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

// Turns a picture file into palette indexes, and writes RGB pixels out as PNG or JPEG. Decoding
// checks the size in the picture's header against these limits, expands it to three bytes a pixel,
// then swaps each colour for its nearest palette entry. The functions share no state.
enum { MAX_PICTURE_FILE = 64 << 20, MAX_PICTURE_SIDE = 8192 };

// On a tie the lower index wins, as a later entry must be strictly closer. The largest distance is
// 255 * 255 * 9 = 585225, so the first entry tried beats the starting 1 << 30.
static int NearestEntry(const uint8_t* palette, int first, int last, int r, int g, int b) {
    int best = first;
    int bestDistance = 1 << 30;
    for (int i = first; i <= last; ++i) {
        int dr = palette[i * 3] - r, dg = palette[i * 3 + 1] - g, db = palette[i * 3 + 2] - b;
        int distance = dr * dr * 3 + dg * dg * 4 + db * db * 2; // weighted toward how the eye sees it
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// The caller owns the returned buffer and releases it with free. width and height may be null, and
// are written only on success.
uint8_t* DecodePictureToPalette(const char* gamePath, const uint8_t* palette, int first, int last, int* width,
                                int* height) {
    if (!gamePath || !palette || first < 0 || last > 255 || first > last) return nullptr;
    size_t size = 0;
    uint8_t* data = LoadWholeFile(gamePath, MAX_PICTURE_FILE, &size);
    if (!data) return nullptr;
    int w = 0, h = 0, channels = 0;
    // The header is read first so that an oversized picture is refused before its pixels are
    // allocated. stb takes the length as an int, hence the first test.
    if (size > (size_t)0x7FFFFFFF || !stbi_info_from_memory(data, (int)size, &w, &h, &channels) || w < 1 ||
        h < 1 || w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE) {
        FreeFileData(data);
        return nullptr;
    }
    uint8_t* rgb = stbi_load_from_memory(data, (int)size, &w, &h, &channels, 3);
    FreeFileData(data);
    if (!rgb) return nullptr;
    size_t count = (size_t)w * (size_t)h;
    uint8_t* indexes = (uint8_t*)malloc(count);
    if (!indexes) {
        stbi_image_free(rgb);
        return nullptr;
    }
    // Remembers the entry found for each colour, so the palette is scanned once per distinct
    // colour, not per pixel. The key packs the three bytes: 255, 128, 0 becomes 0xFF8000.
    std::unordered_map<uint32_t, uint8_t> matched;
    matched.reserve(1 << 16);
    for (size_t i = 0; i < count; ++i) {
        uint32_t key = (uint32_t)rgb[i * 3] << 16 | (uint32_t)rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
        auto found = matched.find(key);
        if (found == matched.end())
            found = matched
                        .emplace(key, (uint8_t)NearestEntry(palette, first, last, rgb[i * 3], rgb[i * 3 + 1],
                                                            rgb[i * 3 + 2]))
                        .first;
        indexes[i] = found->second;
    }
    stbi_image_free(rgb);
    if (width) *width = w;
    if (height) *height = h;
    return indexes;
}

int WritePngRgb(const char* path, const uint8_t* rgb, int width, int height) {
    if (!path || !rgb || width < 1 || height < 1) return -1;
    return stbi_write_png(path, width, height, 3, rgb, width * 3) ? 0 : -1;
}

int WriteJpegRgb(const char* path, const uint8_t* rgb, int width, int height, int quality) {
    if (!path || !rgb || width < 1 || height < 1 || quality < 1 || quality > 100) return -1;
    return stbi_write_jpg(path, width, height, 3, rgb, quality) ? 0 : -1;
}
