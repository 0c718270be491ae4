// The game palette: one 256-colour table that every picture, shape and font of the data folder
// is drawn against. Index roles (the screens and the map rely on them):
//   0 black; 1..9 bevel greys (1 darkest .. 9 lightest; button face 6, pressed face 4);
//   10 default text, 11 button text, 12 prompt fill, 13 pressed text, 14 highlighted text and
//   frames, 15 greyed text and pop-up fill;
//   16..127 art colours in ramps, 128..239 their darker copies entry for entry (dark hexes);
//   112..116 glow and 117..119, 120..127 water: cycled once a second with their dark twins;
//   83 the shadow colour; 240..243 scheme and label colours (kept still by cycle.dat);
//   244..249 fire (cycled); 250..254 extra interface colours (kept still); 255 glyph shadow.
#pragma once
#include <cstdint>

enum : int {
    PAL_BLACK = 0,
    PAL_GREY1 = 1, // darkest bevel grey; PAL_GREY1 + k - 1 is grey k
    PAL_TEXT = 10,
    PAL_BUTTON_TEXT = 11,
    PAL_PROMPT_FILL = 12,
    PAL_PRESSED_TEXT = 13,
    PAL_HIGHLIGHT = 14,
    PAL_GREYED = 15,
    PAL_DARK_OFFSET = 112, // dark copy of i (16..127) is i + 112
    PAL_SHADOW = 83,
    PAL_FIRE_FIRST = 244,
    PAL_PANEL_DEEP = 250, // deep navy panel
    PAL_PANEL_MID = 251,  // navy panel
    PAL_ACCENT_RED = 252,
    PAL_ACCENT_GREEN = 253,
    PAL_WHITE = 254,
    PAL_GLYPH_SHADOW = 255,
    // Ramps of 16..111 (eight entries each, listed light to dark unless noted).
    PAL_GREENS = 16,   // 16..23 grass and foliage
    PAL_OLIVES = 24,   // 24..31
    PAL_EARTH = 32,    // 32..39 earth, slopes, high ground (39 near white)
    PAL_BLUES = 40,    // 40..47 light to dark blue (unit and side colours)
    PAL_REDS = 48,     // 48..55 bright to dark red
    PAL_GOLDS = 56,    // 56..63 (59 hedgerow green)
    PAL_KHAKI = 64,    // 64..71
    PAL_GREYS = 72,    // 72..79 concrete greys dark to light (77 light text, 78 green, 79 volcanic)
    PAL_BRICK = 80,    // 80..87 brick and wood (83 shadow, 84 light text)
    PAL_SANDS = 88,    // 88..95 desert sands and red sand (89 impassable rock)
    PAL_CROPS = 96,    // 96..103 crops, trees, paddies
    PAL_UNIFORM = 104, // 104..111 skin, uniform and drab vehicle colours
    PAL_GLOW = 112,    // 112..116 cycled glow
    PAL_SHALLOW = 117, // 117..119 cycled shallow water
    PAL_WATER = 120,   // 120..127 cycled water
};

const uint8_t* GamePalette(); // 768 bytes R, G, B
// The palette entry in first..last nearest to an RGB colour (squared distance, weighted).
int NearestPaletteColour(int r, int g, int b, int first, int last);
