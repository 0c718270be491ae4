// Fuzz target: any bytes through the shape and font checks; a file that passes has every frame
// (or glyph) drawn plain, translated and transformed, which must stay inside every buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(copy, data, size);
    static GfxWindow window = CreateGfxWindow(64, 48);
    PaneRec pane{window, 3, 2, 60, 40};
    static uint8_t table[256];
    SelectTranslationTable(table);
    if (CheckShapeFile(copy, size) == 0) {
        int count = ShapeFrameCount(copy);
        for (int f = 0; f < count && f < 64; ++f) {
            ShapeFrameSize(copy, f);
            DrawShape(&pane, copy, f, -3, 5);
            DrawShapeTranslated(&pane, copy, f, 10, -2);
            DrawShapeTransformed(&pane, copy, f, 30, 20, nullptr, 450, -90000, 70000, 1);
        }
    }
    if (CheckFontFile(copy, size) == 0) {
        FontHeight(copy);
        for (int c = 0; c < 256; ++c) {
            GlyphWidth(copy, c);
            DrawGlyph(&pane, c % 50, c % 30, copy, c, table);
        }
    }
    std::free(copy);
    return 0;
}
