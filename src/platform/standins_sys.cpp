// Weak stand-ins for the few services of the graphics, sound and file parts that the system layer
// calls; the real definitions replace them at link time once those files are in the build.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/sound.h"

#define WEAK __attribute__((weak))

static uint8_t gStandInPalette[768];

WEAK void PollSounds() {}

WEAK const uint8_t* CurrentPalette() {
    return gStandInPalette;
}
WEAK void SetPaletteEntry(int index, const uint8_t rgb[3]) {
    if (index >= 0 && index < 256) memcpy(gStandInPalette + index * 3, rgb, 3);
}
WEAK uint8_t* GfxWindowPixels(GfxWindow) {
    return nullptr;
}
WEAK int GfxWindowWidth(GfxWindow) {
    return 0;
}
WEAK int GfxWindowHeight(GfxWindow) {
    return 0;
}
WEAK int DisplayWidth() {
    return 0;
}
WEAK int DisplayHeight() {
    return 0;
}
WEAK int DisplayWindowed() {
    return 1;
}

// Backslashes to slashes only; the real resolver also matches names without regard to case.
WEAK uint8_t* LoadWholeFile(const char* gamePath, size_t maxSize, size_t* sizeOut) {
    char path[1024];
    if (snprintf(path, sizeof path, "%s", gamePath) >= (int)sizeof path) return nullptr;
    for (char* p = path; *p; ++p)
        if (*p == '\\') *p = '/';
    FILE* file = fopen(path, "rb");
    if (!file) return nullptr;
    uint8_t* data = nullptr;
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
    if (size >= 0 && (size_t)size <= maxSize && fseek(file, 0, SEEK_SET) == 0) {
        data = (uint8_t*)malloc((size_t)size + 1);
        if (data && fread(data, 1, (size_t)size, file) != (size_t)size) {
            free(data);
            data = nullptr;
        }
    }
    fclose(file);
    if (data && sizeOut) *sizeOut = (size_t)size;
    return data;
}
WEAK void FreeFileData(void* data) {
    free(data);
}
