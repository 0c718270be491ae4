// The game palette (see palettedata.h for the roles of the indexes) and palette.lbm.
#include "palettedata.h"
#include "art.h"
#include "makedata.h"
#include <cstring>

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Art colours 16..127; 128..239 are computed from them.
const Rgb kBaseColours[112] = {
    // 16..23 greens. 16 and 17 are also battle-report loss lines, so they stay bright.
    {104, 184, 80},
    {156, 196, 84},
    {84, 142, 62},
    {60, 112, 48},
    {214, 196, 140},
    {74, 128, 54},
    {94, 148, 62},
    {40, 84, 34},
    // 24..31 olives. 27 is a loss line; 28 mud (its dark copy is the overview's mud); 31 grass.
    {126, 162, 72},
    {110, 148, 70},
    {96, 120, 60},
    {206, 186, 96},
    {132, 100, 64},
    {168, 152, 94},
    {152, 152, 92},
    {90, 162, 66},
    // 32..39 earth and high ground. 34 slope (dark copy: secondary road), 35..38 high bands.
    {106, 86, 58},
    {186, 162, 114},
    {124, 98, 66},
    {142, 110, 72},
    {152, 138, 122},
    {178, 172, 162},
    {212, 208, 202},
    {232, 230, 226},
    // 40..47 blues, light to dark. 40 is a loss line and a scheme colour.
    {138, 186, 255},
    {108, 160, 240},
    {84, 136, 220},
    {64, 112, 196},
    {48, 90, 168},
    {36, 70, 140},
    {26, 52, 110},
    {18, 36, 80},
    // 48..55 reds.
    {240, 72, 56},
    {214, 56, 44},
    {186, 44, 36},
    {156, 34, 30},
    {126, 26, 24},
    {98, 20, 20},
    {255, 120, 100},
    {255, 170, 150},
    // 56..63 golds; 58 the main menu title, 59 hedgerow green.
    {255, 240, 160},
    {250, 226, 112},
    {255, 212, 84},
    {52, 98, 42},
    {222, 172, 52},
    {192, 142, 40},
    {152, 110, 30},
    {112, 80, 22},
    // 64..71 khaki. 66 tall grass (dark copy on the overview), 67 loss line, 68 and 69 height bands.
    {204, 194, 152},
    {172, 162, 122},
    {152, 172, 82},
    {255, 172, 92},
    {162, 126, 82},
    {178, 148, 98},
    {122, 112, 82},
    {92, 82, 62},
    // 72..79 concrete greys; 77 file-list text, 78 overview clear ground, 79 volcanic sand.
    {62, 62, 66},
    {86, 86, 90},
    {112, 112, 116},
    {142, 142, 144},
    {172, 172, 172},
    {224, 232, 240},
    {112, 172, 82},
    {98, 90, 90},
    // 80..87 brick and wood; 83 the shadow colour, 84 scenario text.
    {152, 72, 52},
    {182, 92, 62},
    {122, 58, 42},
    {44, 48, 40},
    {242, 232, 204},
    {202, 122, 82},
    {92, 62, 42},
    {134, 92, 62},
    // 88..95 sands; 89 impassable rock, 93..95 red sand.
    {232, 212, 162},
    {76, 66, 62},
    {212, 182, 132},
    {192, 162, 112},
    {172, 142, 92},
    {204, 122, 72},
    {172, 102, 62},
    {142, 82, 52},
    // 96..103 crops and trees; 96 fields, 98 trees (dark copy on the overview), 99 scheme colour,
    // 100 paddies and the water-speed figure (dark copy: swamp).
    {204, 192, 92},
    {182, 172, 82},
    {62, 122, 52},
    {128, 212, 128},
    {124, 176, 156},
    {92, 142, 122},
    {72, 112, 92},
    {232, 222, 122},
    // 104..111 skin, uniforms, drab.
    {222, 182, 142},
    {182, 142, 102},
    {112, 122, 72},
    {92, 102, 62},
    {142, 132, 92},
    {72, 82, 52},
    {102, 82, 62},
    {162, 162, 122},
    // 112..116 glow (cycled): a flicker of orange.
    {255, 222, 122},
    {255, 184, 64},
    {242, 134, 44},
    {222, 94, 32},
    {255, 162, 52},
    // 117..119 shallow water (cycled): near-identical light blues, since 118 is also a text colour.
    {112, 176, 206},
    {122, 186, 216},
    {116, 182, 212},
    // 120..127 water (cycled): a shimmer of one blue.
    {36, 80, 150},
    {40, 86, 156},
    {44, 92, 162},
    {50, 100, 170},
    {56, 108, 178},
    {50, 100, 170},
    {44, 92, 162},
    {40, 86, 156},
};

const Rgb kInterfaceColours[16] = {
    {0, 0, 0},                                                                        // 0
    {22, 24, 30},    {36, 38, 46},    {50, 54, 62},    {66, 70, 80},    {82, 86, 98}, // 1..5
    {100, 106, 118}, {126, 132, 144}, {158, 164, 176}, {198, 204, 214},               // 6..9
    {238, 238, 226},                                                                  // 10 text
    {255, 234, 150},                                                                  // 11 button text
    {20, 32, 72},                                                                     // 12 prompt fill
    {255, 255, 206},                                                                  // 13 pressed text
    {255, 200, 64},                                                                   // 14 highlight
    {44, 52, 78}, // 15 greyed text, pop-up fill
};

const Rgb kTopColours[16] = {
    {120, 220, 255}, {140, 232, 120}, {255, 162, 60}, {255, 112, 112}, // 240..243 still
    {255, 240, 140}, {255, 202, 80},  {255, 152, 40}, {232, 92, 20},   {255, 122, 30},
    {255, 182, 60},                                                                     // 244..249 fire
    {14, 22, 44},    {28, 42, 76},    {206, 40, 40},  {60, 206, 84},   {255, 255, 255}, // 250..254
    {8, 8, 12},                                                                         // 255 glyph shadow
};

uint8_t gPalette[768];
bool gPaletteBuilt;

void SetEntry(int i, Rgb c) {
    gPalette[i * 3] = c.r;
    gPalette[i * 3 + 1] = c.g;
    gPalette[i * 3 + 2] = c.b;
}

// Dark hexes read as out of sight: darker and a little cooler.
Rgb DarkCopy(Rgb c) {
    return Rgb{(uint8_t)(c.r * 50 / 100), (uint8_t)(c.g * 54 / 100), (uint8_t)(c.b * 62 / 100)};
}

void BuildPalette() {
    for (int i = 0; i < 16; i++)
        SetEntry(i, kInterfaceColours[i]);
    for (int i = 0; i < 112; i++) {
        SetEntry(16 + i, kBaseColours[i]);
        SetEntry(128 + i, DarkCopy(kBaseColours[i]));
    }
    for (int i = 0; i < 16; i++)
        SetEntry(240 + i, kTopColours[i]);
    gPaletteBuilt = true;
}

} // namespace

const uint8_t* GamePalette() {
    if (!gPaletteBuilt) BuildPalette();
    return gPalette;
}

int NearestPaletteColour(int r, int g, int b, int first, int last) {
    const uint8_t* pal = GamePalette();
    int best = first;
    long bestDistance = -1;
    for (int i = first; i <= last; i++) {
        long dr = r - pal[i * 3], dg = g - pal[i * 3 + 1], db = b - pal[i * 3 + 2];
        long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int GeneratePalette(const char* outDir) {
    // A small swatch picture of every entry, so the file is also a useful picture to look at.
    ArtImage swatch = MakeArtImage(128, 128, 0);
    for (int i = 0; i < 256; i++)
        FillArtRect(&swatch, (i % 16) * 8, (i / 16) * 8, 8, 8, i);
    return WriteArtPicture(outDir, "pictures/interface/palette.lbm", swatch);
}
