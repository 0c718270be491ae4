// The eight game fonts, rasterised once from the DejaVu faces and kept for the art generators.
#pragma once
#include <cstdint>
#include <vector>

enum : int {
    FONT_SMALL = 0,      // font1.dat: small data font (7-px rows)
    FONT_PANEL = 1,      // font2.dat: map labels and the message panel
    FONT_TEXT = 2,       // zkfont4.dat: default text, list and template-name font
    FONT_LARGE_TEXT = 3, // zkfont9.dat: large default text
    FONT_TITLE = 4,      // zkfont1.dat: titles, main-menu buttons, paging, briefings
    FONT_HEADING = 5,    // zkfont6.dat: headings (preferences, data block)
    FONT_QUOTE = 6,      // zkfont7.dat: closing quotations
    FONT_CLOSING = 7,    // zkfont8.dat: the "Closing Down" line
    FONT_COUNT = 8
};

// Glyph pixel values: 0 transparent, 9 ink, GLYPH_SHADOW drop shadow (drawn in colour 255).
enum : int { GLYPH_INK = 9, GLYPH_SHADOW = 2 };
enum : int { FONT_FIRST_CHAR = 32, FONT_CHAR_COUNT = 96 };

struct DataFont {
    int height = 0;   // line advance and cell height
    int baseline = 0; // rows above the baseline
    int widths[FONT_CHAR_COUNT] = {};
    std::vector<uint8_t> glyphs[FONT_CHAR_COUNT]; // width x height values each
};

// The font, rasterised on first use; null when the DejaVu faces cannot be read.
const DataFont* GetDataFont(int fontId);
const char* DataFontFileName(int fontId);
