// Our bitmap font file: the record layout shared by the reader (gfx.cpp) and the data generator,
// and the writer that builds a font file from per-glyph bitmaps. Layout in docs/formats.md.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct FontFileHeader {
    char magic[4];            // "ZKFT"
    uint16_t firstCharacter;  // code of glyph 0
    uint16_t characterCount;  // glyphs in the table
    uint16_t height;          // offset 8: character height (rows of every glyph)
    uint16_t baseline;        // rows from the top to the baseline
    uint32_t glyphPixelValue; // offset 12: the secondary glyph pixel value (shadow); below 256, not 0 or 9
};
struct FontGlyphEntry {
    uint16_t width;  // pixels; 0 = no glyph
    uint32_t offset; // from the start of the file to width x height pixel bytes, row by row
};
#pragma pack(pop)
static_assert(sizeof(FontFileHeader) == 16);
static_assert(sizeof(FontGlyphEntry) == 6);

inline constexpr int FONT_MAX_HEIGHT = 256;
inline constexpr int FONT_MAX_GLYPH_WIDTH = 256;
inline constexpr int FONT_INK_VALUE = 9; // glyph pixel drawn in the colour table's main colour

// One glyph bitmap for the writer: width x height bytes row by row (height is the font's).
// Pixel values: 0 transparent, FONT_INK_VALUE ink, the font's glyphPixelValue shadow.
struct FontGlyphBitmap {
    int width;
    const uint8_t* pixels; // may be null when width is 0
};

// Builds a whole font file for characters firstCharacter .. firstCharacter + characterCount - 1
// from glyphs[characterCount]. Returns 0 and fills out, or -1 for arguments that make no valid
// font (height or widths out of range, glyphPixelValue 0, 9 or above 255, null pixels).
int BuildFontFile(int firstCharacter, int characterCount, int height, int baseline, uint32_t glyphPixelValue,
                  const FontGlyphBitmap* glyphs, std::vector<uint8_t>& out);
