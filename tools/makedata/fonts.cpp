// The eight game fonts: DejaVu faces rasterised through FreeType in hinted monochrome, so every
// glyph pixel is ink or nothing, with a one-pixel drop shadow in the shared shadow value.
#include "fonts.h"
#include "makedata.h"
#include "fontwrite.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstdio>
#include <string>

#ifndef ZK_DEJAVU_DIR
#define ZK_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

struct FontPlan {
    const char* fileName; // in game data/fonts
    const char* face;     // DejaVu face file
    int pixelSize;        // FreeType pixel size
    int height;           // cell height (line advance)
    int descent;          // rows kept below the baseline
};

// Role of each font (the roles the screens name without a file): title = zkfont1,
// heading = zkfont6, list and template name = zkfont4, mission panel = font2.
const FontPlan kPlans[FONT_COUNT] = {
    {"font1.dat", "DejaVuSansCondensed.ttf", 8, 8, 2},
    {"font2.dat", "DejaVuSansCondensed.ttf", 9, 9, 2},
    {"zkfont4.dat", "DejaVuSans.ttf", 10, 11, 2},
    {"zkfont9.dat", "DejaVuSans.ttf", 12, 13, 3},
    {"zkfont1.dat", "DejaVuSans-Bold.ttf", 13, 14, 3},
    {"zkfont6.dat", "DejaVuSansCondensed-Bold.ttf", 12, 13, 3},
    {"zkfont7.dat", "DejaVuSerif.ttf", 14, 16, 4},
    {"zkfont8.dat", "DejaVuSerif-Bold.ttf", 15, 17, 4},
};

DataFont gFonts[FONT_COUNT];
bool gTried[FONT_COUNT];
bool gGood[FONT_COUNT];
FT_Library gLibrary;
bool gLibraryReady;

bool RasteriseFont(const FontPlan& plan, DataFont* font) {
    if (!gLibraryReady) {
        if (FT_Init_FreeType(&gLibrary) != 0) return false;
        gLibraryReady = true;
    }
    std::string path = std::string(ZK_DEJAVU_DIR) + "/" + plan.face;
    FT_Face face;
    if (FT_New_Face(gLibrary, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "makedata: cannot open font %s\n", path.c_str());
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, (FT_UInt)plan.pixelSize);
    font->height = plan.height;
    font->baseline = plan.height - plan.descent;
    bool good = true;
    for (int i = 0; i < FONT_CHAR_COUNT; i++) {
        int character = FONT_FIRST_CHAR + i;
        if (FT_Load_Char(face, (FT_ULong)character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
            good = false;
            continue;
        }
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        int advance = (int)((slot->advance.x + 32) >> 6);
        int left = slot->bitmap_left < 0 ? 0 : slot->bitmap_left;
        int inkRight = left + (int)bitmap.width;
        int width = advance > inkRight + 1 ? advance : inkRight + 1; // room for the shadow column
        if (character == 127) width = advance + 1;
        font->widths[i] = width;
        std::vector<uint8_t>& cells = font->glyphs[i];
        cells.assign((size_t)width * font->height, 0);
        if (character == 127) continue; // DEL draws as a blank of its width
        // A mark that would fall mostly below the cell (the underscore) moves up into it;
        // descenders that reach a little further are cut instead, so letters keep their shape.
        int top = font->baseline - slot->bitmap_top;
        int overflow = top + (int)bitmap.rows - font->height;
        if (overflow > 0 && 2 * overflow >= (int)bitmap.rows)
            top -= overflow < top ? overflow : (top > 0 ? top : 0);
        for (int row = 0; row < (int)bitmap.rows; row++) {
            int y = top + row;
            if (y < 0 || y >= font->height) continue;
            const unsigned char* bits = bitmap.buffer + row * bitmap.pitch;
            for (int col = 0; col < (int)bitmap.width; col++) {
                if (!(bits[col >> 3] & (0x80 >> (col & 7)))) continue;
                int x = left + col;
                if (x >= 0 && x < width) cells[(size_t)y * width + x] = GLYPH_INK;
            }
        }
        for (int y = font->height - 1; y >= 1; y--)
            for (int x = width - 1; x >= 1; x--) {
                size_t at = (size_t)y * width + x;
                if (cells[at] == 0 && cells[(size_t)(y - 1) * width + x - 1] == GLYPH_INK)
                    cells[at] = GLYPH_SHADOW;
            }
    }
    FT_Done_Face(face);
    return good;
}

} // namespace

const DataFont* GetDataFont(int fontId) {
    if (fontId < 0 || fontId >= FONT_COUNT) return nullptr;
    if (!gTried[fontId]) {
        gTried[fontId] = true;
        gGood[fontId] = RasteriseFont(kPlans[fontId], &gFonts[fontId]);
    }
    return gGood[fontId] ? &gFonts[fontId] : nullptr;
}

const char* DataFontFileName(int fontId) {
    return fontId >= 0 && fontId < FONT_COUNT ? kPlans[fontId].fileName : "";
}

int GenerateFonts(const char* outDir) {
    int result = 0;
    for (int id = 0; id < FONT_COUNT; id++) {
        const DataFont* font = GetDataFont(id);
        std::string rel = std::string("fonts/") + kPlans[id].fileName;
        if (!font || WriteDataFontFile(outDir, rel.c_str(), *font) != 0) result = -1;
    }
    return result;
}
