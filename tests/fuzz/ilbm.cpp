// Fuzz target: any bytes through the picture check; a picture that passes is drawn and its
// palette read, which must stay inside every buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly size bytes, so any read past the end is caught.
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(copy, data, size);
    if (CheckPictureFile(copy, size) == 0) {
        static GfxWindow window = CreateGfxWindow(64, 48);
        PaneRec pane{window, 3, 2, 60, 40};
        PictureWidth(copy);
        PictureHeight(copy);
        DrawPicture(&pane, copy);
        uint8_t rgb[768];
        ReadPicturePalette(copy, rgb);
    }
    std::free(copy);
    return 0;
}
