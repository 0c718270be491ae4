// Fonts, interface shapes and the shape-cache blocks of unit icons and terrain tiles.
#include "media/resources.h"

#include <cstdio>

#include "media/arena.h"
#include "media/datafiles.h"
#include "media/shapecache.h"
#include "platform/gfx.h"
#include "shell/config.h"
#include "ui/text.h"

// Loads the fonts into arena blocks and manages the shape-cache numbering of unit icons and
// terrain tiles. LoadGameFonts fills the font pointers and sets up the colour tables from the
// first font. RegisterShapeCaches must run before BuildShapePath, which recognises a cache block
// by the base number stored at registration.
uint8_t* gFontFile1;
uint8_t* gFontFile2;
uint8_t* gTextFont;
uint8_t* gDefaultFont;
uint8_t* gZkFont6;
uint8_t* gZkFont1;
uint8_t* gZkFont7;
uint8_t* gZkFont8;
uint8_t* gZkFont9;
uint8_t* gMouseShape;
uint8_t* gMbmuzShape;
uint8_t* gPzbutShape;
uint8_t* gMenuButtonShape1;
uint8_t* gMenuButtonShape2;
uint8_t* gMenuButtonShape3;
uint8_t* gActionMenuShape;

uint8_t* gIconShape[ICON_SHAPES];
uint8_t* gTerrainShape[TERRAIN_ZOOMS][TERRAIN_SHAPES];
// -1 stands for a block not registered yet; BuildShapePath rejects negative bases, so it cannot
// match by accident.
int gIconVxrBase = -1;
int gTerrainVxrBase[TERRAIN_ZOOMS] = {-1, -1, -1, -1, -1, -1};

uint8_t* LoadFontFile(const char* path) {
    long size = 0;
    uint8_t* data = ReadFileToBuffer(path, nullptr, 0, &size);
    if (data == nullptr) return nullptr;
    // The 16-byte minimum lets LoadGameFonts read bytes 12 to 15 without a check of its own.
    if (size < 16 || CheckFontFile(data, (size_t)size) != 0) return FreeToArena(data);
    return data;
}

int LoadGameFonts() {
    gFontFile1 = LoadFontFile("game data/fonts/font1.dat");
    if (gFontFile1 == nullptr) return FONT_FAILURE_EXIT;
    // The value at offset 12 names the glyph value that shows as colour 255; it indexes a
    // 256-entry table, so anything outside 0..255 makes the font unusable.
    uint32_t value = (uint32_t)gFontFile1[12] | (uint32_t)gFontFile1[13] << 8 | (uint32_t)gFontFile1[14] << 16 |
                     (uint32_t)gFontFile1[15] << 24;
    // The four bytes are read lowest first: 5, 1, 0, 0 make 261, which is refused.
    if (value > 255) return FONT_FAILURE_EXIT;
    SetUpColourTables((int)value);
    struct {
        uint8_t** font;
        const char* path;
    } const fonts[] = {
        {&gFontFile2, "game data/fonts/font2.dat"},
        {&gTextFont, gUseLargeFont ? "game data/fonts/zkfont9.dat" : "game data/fonts/zkfont4.dat"},
        {&gZkFont6, "game data/fonts/zkfont6.dat"},
        {&gZkFont1, "game data/fonts/zkfont1.dat"},
        {&gZkFont7, "game data/fonts/zkfont7.dat"},
        {&gZkFont8, "game data/fonts/zkfont8.dat"},
        {&gZkFont9, "game data/fonts/zkfont9.dat"},
    };
    // Stops at the first failure and leaves the fonts already loaded in place. With the large
    // font, zkfont9 is loaded twice, into separate blocks.
    for (const auto& f : fonts) {
        *f.font = LoadFontFile(f.path);
        if (*f.font == nullptr) return FONT_FAILURE_EXIT;
    }
    // Shares the block of gTextFont, so the two must not both be freed.
    gDefaultFont = gTextFont;
    return 0;
}

void RegisterShapeCaches() {
    gIconVxrBase = RegisterVxrBlock(ICON_SHAPES, -1, gIconShape, 1);
    for (int z = 0; z < TERRAIN_ZOOMS; ++z) gTerrainVxrBase[z] = RegisterVxrBlock(TERRAIN_SHAPES, -1, gTerrainShape[z], 1);
}

// Icon 7 gives icon0007.shp, and terrain shape 45 at zoom 2 gives ter45z2.shp. The buffer must
// hold VXR_PATH_SIZE characters; an unknown base leaves it unchanged.
void BuildShapePath(char* path, int base, int index) {
    if (path == nullptr) return;
    if (base >= 0 && base == gIconVxrBase) {
        snprintf(path, VXR_PATH_SIZE, "Game Data\\Graphics\\icon%4.4d.shp", index);
        return;
    }
    for (int z = 0; z < TERRAIN_ZOOMS; ++z) {
        if (base >= 0 && base == gTerrainVxrBase[z]) {
            snprintf(path, VXR_PATH_SIZE, "Game Data\\Graphics\\ter%2.2dz%1.1d.shp", index, z);
            return;
        }
    }
}
