// Fuzz target for cursor and icon files: any bytes through the decoder, and as a file through the
// layer's cursor loader. A file that decodes must encode back to the same picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzzsupport.h"
#include "platform/cursorfile.h"
#include "platform/sys.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterFolder(false);
    fuzz::StartHeadless();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> copy(data, data + size); // exactly size bytes: a read past them is caught
    static uint8_t rgba[CURSOR_MAX_SIDE * CURSOR_MAX_SIDE * 4];
    int width = 0, height = 0, hotX = 0, hotY = 0;
    if (DecodeCursorFile(copy.data(), copy.size(), rgba, CURSOR_MAX_SIDE * CURSOR_MAX_SIDE, &width, &height,
                         &hotX, &hotY) == 0) {
        if (width < 1 || width > CURSOR_MAX_SIDE || height < 1 || height > CURSOR_MAX_SIDE) std::abort();
        if (hotX < 0 || hotX >= width || hotY < 0 || hotY >= height) std::abort();
        static uint8_t encoded[16 + CURSOR_MAX_SIDE * CURSOR_MAX_SIDE * 4];
        const size_t n = EncodeCursorFile(rgba, width, height, hotX, hotY, encoded, sizeof encoded);
        if (n == 0) std::abort();
        static uint8_t again[CURSOR_MAX_SIDE * CURSOR_MAX_SIDE * 4];
        int w2, h2, x2, y2;
        if (DecodeCursorFile(encoded, n, again, CURSOR_MAX_SIDE * CURSOR_MAX_SIDE, &w2, &h2, &x2, &y2) != 0)
            std::abort();
        if (w2 != width || h2 != height || x2 != hotX || y2 != hotY) std::abort();
        if (std::memcmp(again, rgba, static_cast<size_t>(width) * height * 4) != 0) std::abort();
    }
    // The same bytes through the loader, as the game reads its cursors; the layer forgets them when
    // it shuts down.
    fuzz::PutFile("cursor.cur", data, size);
    if (!StartSystemLayer("fuzz", nullptr)) return 0;
    const uint32_t cursor = LoadCursorFile("cursor.cur");
    const uint32_t icon = LoadIconFile("cursor.cur");
    if (cursor != 0) SetCursorShape(cursor);
    if ((cursor == 0) != (icon == 0)) std::abort();
    SetCursorShape(0);
    ShutDownLayer();
    return 0;
}
