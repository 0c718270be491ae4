// Cursors and the window icon: files in our own cursor layout (cursorfile.h) decoded to RGBA and
// turned into SDL colour cursors; handles are indexes into a small table (0 = none).
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/cursorfile.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"

// Decodes and encodes cursor images and keeps the loaded ones in a table of 32 slots, where a
// handle is the slot's index plus one. Loading a file fills a slot with RGBA pixels;
// SetCursorShape turns them into an SDL cursor on first showing and keeps it in the slot.
// ApplyWindowIcon builds a surface from the same pixels for each call. ReleaseCursorImages empties
// the whole table, so handles must be loaded anew after it.
int DecodeCursorFile(const uint8_t* data, size_t size, uint8_t* rgba, int capacityPixels, int* width,
                     int* height, int* hotX, int* hotY) {
    CursorFileHeader header;
    if (!data || size < sizeof header) return -1;
    memcpy(&header, data, sizeof header);
    if (memcmp(header.magic, "ZCUR", 4) != 0) return -1;
    int w = header.width, h = header.height;
    // The side limits are tested before the product, which is therefore at most 64 * 64 = 4096.
    if (w < 1 || h < 1 || w > CURSOR_MAX_SIDE || h > CURSOR_MAX_SIDE || w * h > capacityPixels) return -1;
    if (header.hotX >= w || header.hotY >= h) return -1;
    size_t pixels = (size_t)w * (size_t)h;
    const uint8_t* body = data + sizeof header;
    size_t bodySize = size - sizeof header;
    if (header.format == CURSOR_FORMAT_RGBA) {
        if (bodySize < pixels * 4) return -1;
        memcpy(rgba, body, pixels * 4);
    } else if (header.format == CURSOR_FORMAT_INDEXED) {
        size_t entries = header.paletteCount;
        // A 32 x 32 image with 16 entries needs 64 + 1024 = 1088 bytes after the header; extra
        // bytes are accepted.
        if (entries < 1 || entries > 256 || bodySize < entries * 4 + pixels) return -1;
        const uint8_t* indexes = body + entries * 4;
        for (size_t i = 0; i < pixels; ++i) {
            // A bad index can turn up after some pixels are written, so rgba holds nothing usable
            // when the answer is -1. The size and hot spot are set on success only.
            if (indexes[i] >= entries) return -1;
            memcpy(rgba + i * 4, body + (size_t)indexes[i] * 4, 4);
        }
    } else {
        return -1;
    }
    *width = w;
    *height = h;
    *hotX = header.hotX;
    *hotY = header.hotY;
    return 0;
}

size_t EncodeCursorFile(const uint8_t* rgba, int width, int height, int hotX, int hotY, uint8_t* out,
                        size_t capacity) {
    if (!rgba || !out || width < 1 || height < 1 || width > CURSOR_MAX_SIDE || height > CURSOR_MAX_SIDE ||
        hotX < 0 || hotY < 0 || hotX >= width || hotY >= height)
        return 0;
    // A 32 x 32 image takes 16 + 4096 = 4112 bytes; nothing is written unless all of it fits.
    size_t total = sizeof(CursorFileHeader) + (size_t)width * (size_t)height * 4;
    if (total > capacity) return 0;
    CursorFileHeader header{{'Z', 'C', 'U', 'R'},
                            (uint16_t)width,
                            (uint16_t)height,
                            (uint16_t)hotX,
                            (uint16_t)hotY,
                            CURSOR_FORMAT_RGBA,
                            0,
                            0};
    memcpy(out, &header, sizeof header);
    memcpy(out + sizeof header, rgba, total - sizeof header);
    return total;
}

struct CursorImage {
    int used;
    int width, height, hotX, hotY;
    // Marks a slot without pixels, for which SdlCursorForImage asks SDL for its crosshair.
    int systemCross;
    std::vector<uint8_t> rgba;
    SDL_Cursor* cursor; // made when first shown: cursors are loaded before the window exists
};
enum { CURSOR_SLOTS = 32 };
static CursorImage gImages[CURSOR_SLOTS];
static uint32_t gCrossCursor;
static uint32_t gCurrentCursor;

// Answers null for 0, for handles above 32 and for free slots, so callers need just one test.
static CursorImage* ImageForHandle(uint32_t handle) {
    if (handle < 1 || handle > CURSOR_SLOTS || !gImages[handle - 1].used) return nullptr;
    return &gImages[handle - 1];
}

// Takes the lowest free slot and resets it; 0 means the table is full. Slots are given back only
// all together, by ReleaseCursorImages.
static uint32_t TakeImageSlot() {
    for (uint32_t i = 0; i < CURSOR_SLOTS; ++i)
        if (!gImages[i].used) {
            gImages[i] = CursorImage{};
            gImages[i].used = 1;
            return i + 1;
        }
    return 0;
}

// The surface borrows the image's pixels, so free it before rgba changes or the slot is reset.
static SDL_Surface* SurfaceForImage(CursorImage* image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                              image->width * 4, SDL_PIXELFORMAT_RGBA32);
}

static uint32_t LoadImageFile(const char* path) {
    size_t size = 0;
    uint8_t* data = path ? LoadWholeFile(path, 1 << 20, &size) : nullptr;
    if (!data) return 0;
    uint8_t rgba[CURSOR_MAX_SIDE * CURSOR_MAX_SIDE * 4];
    int width, height, hotX, hotY;
    int decoded =
        DecodeCursorFile(data, size, rgba, CURSOR_MAX_SIDE * CURSOR_MAX_SIDE, &width, &height, &hotX, &hotY);
    // Freed before the result is tested, so both outcomes release the file's data.
    FreeFileData(data);
    if (decoded != 0) {
        fprintf(stderr, "%s is not a cursor file\n", path);
        return 0;
    }
    // The slot is taken only after decoding succeeded, so a bad file does not use one up.
    uint32_t handle = TakeImageSlot();
    if (!handle) return 0;
    CursorImage* image = &gImages[handle - 1];
    image->width = width;
    image->height = height;
    image->hotX = hotX;
    image->hotY = hotY;
    image->rgba.assign(rgba, rgba + (size_t)width * height * 4);
    return handle;
}

uint32_t LoadCursorFile(const char* path) {
    return LoadImageFile(path);
}

uint32_t LoadIconFile(const char* path) {
    return LoadImageFile(path);
}

uint32_t SystemCrossCursor() {
    // Repeated calls share one slot; a new one is taken only when the stored handle no longer
    // names a used slot.
    if (ImageForHandle(gCrossCursor)) return gCrossCursor;
    gCrossCursor = TakeImageSlot();
    if (gCrossCursor) gImages[gCrossCursor - 1].systemCross = 1;
    return gCrossCursor;
}

static SDL_Cursor* SdlCursorForImage(CursorImage* image) {
    // Made once per slot. If SDL fails, the pointer stays null and the next showing tries again.
    if (image->cursor) return image->cursor;
    if (image->systemCross) {
        image->cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    } else if (!image->rgba.empty()) {
        SDL_Surface* surface = SurfaceForImage(image);
        if (surface) {
            image->cursor = SDL_CreateColorCursor(surface, image->hotX, image->hotY);
            SDL_FreeSurface(surface);
        }
    }
    return image->cursor;
}

// A handle without a cursor (a file that could not be read) shows the system arrow rather than
// leaving the player without a pointer.
void SetCursorShape(uint32_t cursor) {
    // Stored before the window test, so CurrentCursorShape reports the wanted handle even when
    // nothing can be shown yet.
    gCurrentCursor = cursor;
    if (DisplayWindowHandle() == nullptr) return;
    CursorImage* image = ImageForHandle(cursor);
    SDL_Cursor* shape = image ? SdlCursorForImage(image) : nullptr;
    SDL_SetCursor(shape ? shape : SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
}

uint32_t CurrentCursorShape() {
    return gCurrentCursor;
}

void ApplyWindowIcon(uint32_t icon) {
    CursorImage* image = ImageForHandle(icon);
    if (!image || DisplayWindowHandle() == nullptr) return;
    SDL_Surface* surface = SurfaceForImage(image);
    if (!surface) return;
    SDL_SetWindowIcon(DisplayWindowHandle(), surface);
    SDL_FreeSurface(surface);
}

void ReleaseCursorImages() {
    // The default cursor goes up first, so the loop does not free the one on display.
    if (DisplayWindowHandle() != nullptr) SDL_SetCursor(SDL_GetDefaultCursor());
    for (CursorImage& image : gImages) {
        if (image.cursor) SDL_FreeCursor(image.cursor);
        image = CursorImage{};
    }
    // Left as it was, this handle could match a slot later refilled from a file, and
    // SystemCrossCursor would hand out that image.
    gCrossCursor = 0;
    gCurrentCursor = 0;
}
