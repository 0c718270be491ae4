// Resources held for the whole run: the memory arena, the shape cache, fonts, interface shapes,
// the palette, the leader surnames and rank names, and the icon and terrain shape caches with
// their cache blocks. A missing resource at start ends the program with its exit code.
#pragma once
#include "data/recorder.h" // gRecorderAllowed
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include "data/leadernames.h"

enum {
    ICON_SHAPES = 300,
    TERRAIN_ZOOMS = 6,
    TERRAIN_SHAPES = 700,
    MEMORY_FAILURE_EXIT = 1,
    SCREEN_BLOCK_FAILURE_EXIT = 2,
    FONT_FAILURE_EXIT = 3,
    SHAPE_FAILURE_EXIT = 4,
    PALETTE_FAILURE_EXIT = 5,
    SHAPE_NAME_SIZE = 260,
};

// gLeaderSurnames, gRankNames: data/leadernames.h.
extern int gStartupMode;
// gRecorderAllowed: data/recorder.h.
extern uint8_t gDarkTable[256];
extern uint8_t gShadowTable[256];
extern uint8_t* gScreenBlock;  // screen width x height bytes held until exit
extern uint8_t* gCurrentShape; // the shape file chosen by SelectShapeFile
extern char gCurrentShapeName[SHAPE_NAME_SIZE];

// The arena and shape-cache start-up calls, replaceable by tests that make them fail.
using ArenaInitFn = bool (*)(size_t n);
using VxrInitFn = int (*)(int n);
extern ArenaInitFn gArenaInit;
extern VxrInitFn gVxrInit;
extern uint8_t gFailScreenBlockForTest; // 1: the screen-sized block is refused

// Called by the loading for the map view's terrain shapes; set by the map view (view/mapdraw.cpp)
// when the program is linked, so that the resources need not include the view above them.
extern void (*gPrecacheTerrainHook)();
// Loads everything in its order; 0, or the exit code of the first failure after its message.
int TryLoadGameResources();
// TryLoadGameResources, ending the process with the exit code of a failure.
void LoadGameResources();
void FreeGameResources();
bool SelectShapeFile(const char* name);
void LoadLeaderSurnames();
void LoadRankNames();
int16_t PickRandomMediaNumber(uint8_t unused);
void DoNothing(uint8_t unused);
// printf-formats a path (260 bytes) and opens it for reading; null when it cannot be opened.
FILE* OpenDataFile(const char* format, ...) __attribute__((format(printf, 1, 2)));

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
uint8_t* LoadFontFile(const char* path); // arena block of a checked font file, or null
void RegisterShapeCaches();
void BuildShapePath(char* path, int base, int index);
// The shape cache's loader: the file read whole into a new arena block and checked as a shape
// file, so that nothing the cache hands out is drawn unchecked. Null for a missing, unreadable or
// malformed file (the block is given back), and when a buffer is given.
uint8_t* LoadCheckedShape(const char* path, uint8_t* buffer);
