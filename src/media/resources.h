// Resources held for the whole run: fonts, interface shapes, and the icon and terrain shape
// caches with their cache blocks. The fonts are loaded here; the rest of the loading at start
// belongs to the program reset.
#pragma once
#include <cstdint>

enum { ICON_SHAPES = 300, TERRAIN_ZOOMS = 6, TERRAIN_SHAPES = 700, FONT_FAILURE_EXIT = 3 };

extern uint8_t* gFontFile1;
extern uint8_t* gFontFile2;
extern uint8_t* gTextFont;
extern uint8_t* gDefaultFont;
extern uint8_t* gZkFont6;
extern uint8_t* gZkFont1;
extern uint8_t* gZkFont7;
extern uint8_t* gZkFont8;
extern uint8_t* gZkFont9;
extern uint8_t* gMouseShape;
extern uint8_t* gMbmuzShape;
extern uint8_t* gPzbutShape;
extern uint8_t* gMenuButtonShape1;
extern uint8_t* gMenuButtonShape2;
extern uint8_t* gMenuButtonShape3;
extern uint8_t* gActionMenuShape;

extern uint8_t* gIconShape[ICON_SHAPES];
extern uint8_t* gTerrainShape[TERRAIN_ZOOMS][TERRAIN_SHAPES];
extern int gIconVxrBase;
extern int gTerrainVxrBase[TERRAIN_ZOOMS];

// Loads the eight font files in their fixed order and sets up the colour tables from font1.dat.
// A missing or malformed font, a font1.dat under 16 bytes, or a value outside 0..255 at its
// offset 12 is a font failure: the result is FONT_FAILURE_EXIT (the caller ends the process
// with it); 0 when every font is loaded.
int LoadGameFonts();
uint8_t* LoadFontFile(const char* path);   // arena block of a checked font file, or null
void RegisterShapeCaches();
void BuildShapePath(char* path, int base, int index);
