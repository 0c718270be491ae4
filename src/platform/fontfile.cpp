// Bitmap fonts: checking a font file, drawing a glyph through a colour table, glyph widths, and
// building font files for the data generator.
#include "platform/fontfile.h"
#include <cstring>
#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace {

// Reads fonts directly from the file's bytes in memory and also builds such files. CheckFontFile
// tests the header, the glyph table and each glyph's pixel range; it should accept the data before
// the other readers use it, since they follow the stored offsets without knowing the file's size.
// FindGlyph turns a character code into its table entry for both GlyphWidth and DrawGlyph.
// BuildFontFile writes the same layout and applies the same limits.
const FontFileHeader* Header(const uint8_t* font) {
    return reinterpret_cast<const FontFileHeader*>(font);
}

// The glyph table entry of a character, null when the font has no such character.
const FontGlyphEntry* FindGlyph(const uint8_t* font, int character) {
    if (!font) return nullptr;
    const FontFileHeader* h = Header(font);
    // With firstCharacter 32, code 65 is entry 33; codes outside the table give null, which
    // callers treat as width 0 or nothing to draw.
    int index = character - int(h->firstCharacter);
    if (index < 0 || index >= int(h->characterCount)) return nullptr;
    return reinterpret_cast<const FontGlyphEntry*>(font + sizeof(FontFileHeader)) + index;
}

} // namespace

int CheckFontFile(const uint8_t* data, size_t size) {
    if (!data || size < sizeof(FontFileHeader)) return -1;
    FontFileHeader h;
    std::memcpy(&h, data, sizeof h);
    if (std::memcmp(h.magic, "ZKFT", 4) != 0) return -1;
    if (h.height < 1 || h.height > FONT_MAX_HEIGHT) return -1;
    // This value must fit in one pixel byte and differ from both the transparent 0 and the ink
    // value, or the glyph's pixels could not be told apart.
    if (h.glyphPixelValue == 0 || h.glyphPixelValue == FONT_INK_VALUE || h.glyphPixelValue > 255) return -1;
    if (int(h.firstCharacter) + int(h.characterCount) > 256) return -1;
    // The 16-byte header is followed by 6 bytes per glyph, so 224 glyphs put the table's end at
    // 1360.
    size_t tableEnd = sizeof(FontFileHeader) + size_t(h.characterCount) * sizeof(FontGlyphEntry);
    if (tableEnd > size) return -1;
    for (int i = 0; i < h.characterCount; ++i) {
        FontGlyphEntry g;
        std::memcpy(&g, data + sizeof(FontFileHeader) + size_t(i) * sizeof g, sizeof g);
        if (g.width > FONT_MAX_GLYPH_WIDTH) return -1;
        if (g.width == 0) continue;
        size_t bytes = size_t(g.width) * h.height;
        // Pixels may not overlap the header or table. Testing the offset against size first keeps
        // the unsigned subtraction from wrapping, and comparing bytes with what remains avoids a
        // sum that could overflow.
        if (g.offset < tableEnd || g.offset > size || bytes > size - g.offset) return -1;
    }
    return 0;
}

int FontHeight(const uint8_t* font) {
    return font ? Header(font)->height : 0;
}

int GlyphWidth(const uint8_t* font, int character) {
    const FontGlyphEntry* g = FindGlyph(font, character);
    return g ? g->width : 0;
}

// Draws nothing when the character is absent or the pane has no visible area. Pixel values index
// colourTable, so the table must cover each value used in the font; with a null table the values
// are written as they are.
void DrawGlyph(const PaneRec* pane, int x, int y, const uint8_t* font, int character,
               const uint8_t* colourTable) {
    const FontGlyphEntry* g = FindGlyph(font, character);
    GfxTarget t;
    if (!g || g->width == 0 || ResolvePaneTarget(pane, &t) != 0) return;
    const int w = g->width, h = Header(font)->height;
    const uint8_t* src = font + g->offset;
    const int64_t left = t.originX + x, top = t.originY + y;
    for (int row = 0; row < h; ++row) {
        int64_t wy = top + row;
        // Rows above the clip rectangle are skipped, but the first row below it ends the drawing,
        // as later rows lie lower still.
        if (wy < t.clipY1) continue;
        if (wy > t.clipY2) break;
        uint8_t* dst = t.pixels + wy * t.stride;
        const uint8_t* s = src + size_t(row) * w;
        for (int col = 0; col < w; ++col) {
            uint8_t v = s[col];
            int64_t wx = left + col;
            if (v == 0 || wx < t.clipX1 || wx > t.clipX2) continue;
            dst[wx] = colourTable ? colourTable[v] : v;
        }
    }
}

int BuildFontFile(int firstCharacter, int characterCount, int height, int baseline, uint32_t glyphPixelValue,
                  const FontGlyphBitmap* glyphs, std::vector<uint8_t>& out) {
    // All checks come before out is filled, so it is empty after a failure.
    out.clear();
    if (firstCharacter < 0 || characterCount < 0 || firstCharacter + characterCount > 256) return -1;
    if (height < 1 || height > FONT_MAX_HEIGHT || baseline < 0 || baseline > height) return -1;
    if (glyphPixelValue == 0 || glyphPixelValue == FONT_INK_VALUE || glyphPixelValue > 255) return -1;
    if (characterCount > 0 && !glyphs) return -1;
    for (int i = 0; i < characterCount; ++i) {
        if (glyphs[i].width < 0 || glyphs[i].width > FONT_MAX_GLYPH_WIDTH) return -1;
        if (glyphs[i].width > 0 && !glyphs[i].pixels) return -1;
    }
    FontFileHeader h{};
    std::memcpy(h.magic, "ZKFT", 4);
    h.firstCharacter = uint16_t(firstCharacter);
    h.characterCount = uint16_t(characterCount);
    h.height = uint16_t(height);
    h.baseline = uint16_t(baseline);
    h.glyphPixelValue = glyphPixelValue;
    size_t tableEnd = sizeof h + size_t(characterCount) * sizeof(FontGlyphEntry);
    out.resize(tableEnd);
    std::memcpy(out.data(), &h, sizeof h);
    for (int i = 0; i < characterCount; ++i) {
        // Pixels are appended in glyph order, so the current size is this glyph's offset. Two
        // glyphs of height 10 and widths 5 and 8 start at 28 and 78, and the file ends at 158.
        FontGlyphEntry g{uint16_t(glyphs[i].width), glyphs[i].width ? uint32_t(out.size()) : 0u};
        // The entry is written through out.data() afresh each time, because the insert below may
        // move the vector's storage.
        std::memcpy(out.data() + sizeof h + size_t(i) * sizeof g, &g, sizeof g);
        size_t bytes = size_t(glyphs[i].width) * size_t(height);
        out.insert(out.end(), glyphs[i].pixels, glyphs[i].pixels + bytes);
    }
    return 0;
}
