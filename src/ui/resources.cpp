// Fonts, interface shapes and the shape-cache blocks of unit icons and terrain tiles.
#include "ui/resources.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "data/recorder.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/arena.h"
#include "ui/palette.h"
#include "ui/soundfx.h"
#include "platform/files.h"
#include "settings/cursors.h"
#include "settings/preferences.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/datafiles.h"
#include "data/shapecache.h"
#include "platform/gfx.h"
#include "settings/config.h"
#include "ui/text.h"

// Brings up the resources held for the whole run and offers them to the program through globals.
// TryLoadGameResources sets the order: the arena first, since the loaded blocks live in it, then
// the shape cache, screen block, fonts, interface shapes, palette and pane bounds, with the name
// lists last. Fonts, shapes and the palette picture must pass a format check before they are used,
// and a failing step returns an exit code that LoadGameResources hands to exit. Icons and terrain
// tiles come through the cache, which calls back BuildShapePath for the name and LoadCheckedShape
// for the data.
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
// -1 stands for a block not registered yet; BuildShapePath ignores negative bases, so such a block
// can never match a request.
int gIconVxrBase = -1;
int gTerrainVxrBase[TERRAIN_ZOOMS] = {-1, -1, -1, -1, -1, -1};

uint8_t* LoadFontFile(const char* path) {
    long size = 0;
    uint8_t* data = ReadFileToBuffer(path, nullptr, 0, &size);
    if (data == nullptr) return nullptr;
    // The 16-byte minimum is what lets LoadGameFonts read the four bytes at offset 12 without a
    // length test of its own.
    if (size < 16 || CheckFontFile(data, (size_t)size) != 0) return FreeToArena(data);
    return data;
}

int LoadGameFonts() {
    gFontFile1 = LoadFontFile("game data/fonts/font1.dat");
    if (gFontFile1 == nullptr) return FONT_FAILURE_EXIT;
    // The value at offset 12 names the glyph value that shows as colour 255; it indexes a
    // 256-entry table, so anything outside 0..255 makes the font unusable.
    uint32_t value = (uint32_t)gFontFile1[12] | (uint32_t)gFontFile1[13] << 8 |
                     (uint32_t)gFontFile1[14] << 16 | (uint32_t)gFontFile1[15] << 24;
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
    // Loading stops at the first failure; fonts loaded before it stay in their globals, and those
    // after it are not touched.
    for (const auto& f : fonts) {
        *f.font = LoadFontFile(f.path);
        if (*f.font == nullptr) return FONT_FAILURE_EXIT;
    }
    // An alias of gTextFont's block, so it follows the large-font choice and must not be freed on
    // its own.
    gDefaultFont = gTextFont;
    return 0;
}

// Gives the icons one cache block and each terrain zoom its own. The bases returned are kept
// because BuildShapePath recognises a request by comparing against them.
void RegisterShapeCaches() {
    gIconVxrBase = RegisterVxrBlock(ICON_SHAPES, -1, gIconShape, 1);
    for (int z = 0; z < TERRAIN_ZOOMS; ++z)
        gTerrainVxrBase[z] = RegisterVxrBlock(TERRAIN_SHAPES, -1, gTerrainShape[z], 1);
}

// Turns a block base and a shape index into a file name. With the icon base, index 7 gives
// icon0007.shp; with the base of zoom 2, index 45 gives ter45z2.shp. A base that matches no block
// leaves path unchanged. The buffer must hold VXR_PATH_SIZE bytes.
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

uint8_t* LoadCheckedShape(const char* path, uint8_t* buffer) {
    if (buffer != nullptr) return nullptr;
    long size = 0;
    uint8_t* data = ReadFileToBuffer(path, nullptr, 0, &size);
    if (data != nullptr && CheckShapeFile(data, (size_t)size) != 0) data = FreeToArena(data);
    return data;
}

// ---- Loading at start ----

int gStartupMode = 0;
uint8_t gDarkTable[256];
uint8_t gShadowTable[256];
uint8_t* gScreenBlock;
uint8_t* gCurrentShape;
char gCurrentShapeName[SHAPE_NAME_SIZE];
uint8_t gFailScreenBlockForTest = 0;

namespace {

// Ties the cache to the arena and to the naming and loading callbacks above, so cached shapes
// compete for the same memory as the fonts and interface shapes.
int InitShapeCache(int n) {
    return InitVxrCache(n, AllocFromArena, FreeToArena, GetDataFileSize, BuildShapePath, LoadCheckedShape);
}

enum : size_t {
    ARENA_FIRST_TRY = 40000000,
    ARENA_STEP = 100000,
    ARENA_LAST_TRY = 4000000,
    RECORDER_ARENA = 7600000
};

// Takes the largest arena on offer, 100,000 bytes less each time; 0 when none of 4 MB or more.
size_t TakeArena() {
    // The size is tried before the limit is tested, so 4,000,000 itself still gets its chance: at
    // most 361 attempts. Returning at the limit also keeps the unsigned size from wrapping below
    // zero.
    for (size_t n = ARENA_FIRST_TRY;; n -= ARENA_STEP) {
        if (gArenaInit(n)) return n;
        if (n <= ARENA_LAST_TRY) return 0;
    }
}

uint8_t* LoadInterfaceShape(const char* path) {
    long size = 0;
    uint8_t* data = ReadFileToBuffer(path, nullptr, 0, &size);
    if (data != nullptr && CheckShapeFile(data, (size_t)size) != 0) return FreeToArena(data);
    return data;
}

int LoadInterfaceShapes() {
    struct {
        uint8_t** shape;
        const char* path;
    } const shapes[] = {
        {&gMouseShape, "Game Data\\Graphics\\mouse.shp"},
        {&gMbmuzShape, "Game Data\\Graphics\\mbmuz.shp"},
        {&gPzbutShape, "Game Data\\Graphics\\pzbut.shp"},
        {&gMenuButtonShape1, "game data/graphics/menubut1.shp"},
        {&gMenuButtonShape2, "game data/graphics/menubut2.shp"},
        {&gMenuButtonShape3, "game data/graphics/menubut3.shp"},
        {&gActionMenuShape, "game data/graphics/actmenu.shp"},
    };
    bool first = true;
    for (const auto& s : shapes) {
        *s.shape = LoadInterfaceShape(s.path);
        if (*s.shape == nullptr) return SHAPE_FAILURE_EXIT;
        // The terrain pointers are cleared once, after the mouse shape has loaded and well before
        // the precache hook runs.
        if (first) {
            for (auto& zoom : gTerrainShape)
                for (uint8_t*& p : zoom)
                    p = nullptr;
            first = false;
        }
    }
    return 0;
}

// Only the colours are kept, in gPalette; the picture block is given back on success and failure
// alike. ApplyGamePalette puts the colours to use later in the start-up.
int LoadGamePalette() {
    long size = 0;
    uint8_t* picture = ReadFileToBuffer("Game Data/Pictures/Interface/palette.lbm", nullptr, 0, &size);
    // The order of the tests matters: the palette is read only from a picture that was found and
    // passed its check.
    if (picture == nullptr || CheckPictureFile(picture, (size_t)size) != 0 ||
        ReadPicturePalette(picture, gPalette) != 0) {
        FreeToArena(picture);
        ShowErrorBox("Fatal Error", "palette.lbm not loaded\n");
        return PALETTE_FAILURE_EXIT;
    }
    CheckArenaGuards();
    FreeToArena(picture);
    return 0;
}

// Reads one line whole; false at the end of the file. CR and LF are stripped, so a long line
// is one name cut to its field and never spills into the next.
bool ReadWholeLine(FILE* f, char* out, size_t outSize) {
    size_t n = 0;
    int c;
    // Tells an empty line from the end of the file: both leave out empty, but only the line
    // returns true. A last line without a newline counts as a line too.
    bool any = false;
    while ((c = fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (c == '\r') continue;
        // Keeps one byte for the terminator, so an outSize of 8 stores 7 characters while the rest
        // of the line is read and dropped. outSize must be at least 1.
        if (n + 1 < outSize) out[n++] = (char)c;
    }
    out[n] = '\0';
    return any;
}

} // namespace

ArenaInitFn gArenaInit = InitArena;
VxrInitFn gVxrInit = InitShapeCache;

FILE* OpenDataFile(const char* format, ...) {
    char path[260];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(path, sizeof path, format, args);
    va_end(args);
    // A cut path could name a different file, so one that does not fit counts as a failure to
    // open.
    if (n < 0 || n >= (int)sizeof path) return nullptr;
    char real[1024];
    if (ResolveGamePath(path, real, sizeof real) != 0) return nullptr;
    return fopen(real, "rb");
}

void LoadLeaderSurnames() {
    for (int j = 0; j < SURNAME_ROWS; ++j) {
        FILE* f = OpenDataFile("game data\\names\\ldr%2.2d.dat", j);
        if (f == nullptr) continue;
        char line[SURNAME_SIZE];
        // The line number is the place in the row. A blank line uses up its place but leaves the
        // surname already there, and a missing or short file leaves the remaining places as they
        // were.
        for (int k = 0; k < SURNAMES_PER_ROW && ReadWholeLine(f, line, sizeof line); ++k)
            if (line[0] != '\0') snprintf(gLeaderSurnames[j][k], SURNAME_SIZE, "%s", line);
        fclose(f);
    }
}

void LoadRankNames() {
    static const char* const kRanks[RANKS_PER_ROW] = {"Rec", "Pvt", "Cpl", "Sgt", "2Lt", "1Lt",
                                                      "Cpt", "Maj", "LtC", "Col", "Gen"};
    // Every row starts with the built-in ranks, so a missing file, a short file or a blank line
    // falls back on them.
    for (auto& row : gRankNames)
        for (int k = 0; k < RANKS_PER_ROW; ++k)
            snprintf(row[k], RANK_SIZE, "%s", kRanks[k]);
    for (int j = 0; j < RANK_ROWS; ++j) {
        FILE* f = OpenDataFile("game data\\ranks\\rnk%2.2d.dat", j);
        if (f == nullptr) continue;
        char line[64];
        for (int k = 0; k < RANKS_PER_ROW && ReadWholeLine(f, line, sizeof line); ++k) {
            if (line[0] == '\0') continue;
            char rank[RANK_SIZE] = {};
            // Copies at most RANK_SIZE - 1 characters and stops at the first one outside the range
            // from space to 'z'. A line that begins with such a character therefore gives an empty
            // rank, not the built-in one. The zeroed array supplies the terminator.
            for (int i = 0; i < RANK_SIZE - 1 && line[i] != '\0'; ++i) {
                char c = line[i];
                if (c < ' ' || c > 'z') break;
                rank[i] = c;
            }
            memcpy(gRankNames[j][k], rank, RANK_SIZE);
        }
        fclose(f);
    }
}

void (*gPrecacheTerrainHook)() = nullptr;

int TryLoadGameResources() {
    size_t arena = TakeArena();
    if (arena == 0) {
        printf("Not enough memory for game\n");
        fflush(stdout);
        return MEMORY_FAILURE_EXIT;
    }
    // A small arena only switches the recorder off; loading goes on.
    if (arena < RECORDER_ARENA) {
        gRecorderAllowed = 0;
        printf("INSUFFICIENT memory to use recorder (<%d)\n", 7500000);
    }
    if (gVxrInit(4550) < 1) {
        printf("VXR unable to init\n");
        fflush(stdout);
        return MEMORY_FAILURE_EXIT;
    }
    // Has to follow the start of the cache and come before the first request for an icon or tile,
    // since without the bases no file name can be built.
    RegisterShapeCaches();
    SetArenaOutOfMemoryHook(HandleArenaOutOfMemory);
    gStartupMode = 4;
    EnableShiftOption();
    // One byte per pixel at the size set now, so the screen layout must be settled first; a later
    // change of size does not resize this block.
    gScreenBlock =
        gFailScreenBlockForTest ? nullptr : AllocFromArena((size_t)gScreenWidth * (size_t)gScreenHeight);
    if (gScreenBlock == nullptr) return SCREEN_BLOCK_FAILURE_EXIT;
    if (LoadGameFonts() != 0) return FONT_FAILURE_EXIT;
    gAfterDrawHook = SetDefaultColours;
    gButtonPressHook = PlayClickSound;
    // Needs gDefaultFont, which is null until LoadGameFonts has succeeded.
    SelectFont(gDefaultFont);
    if (LoadInterfaceShapes() != 0) return SHAPE_FAILURE_EXIT;
    if (LoadGamePalette() != 0) return PALETTE_FAILURE_EXIT;
    // Bounds are inclusive while gPaneRect is exclusive on the right and bottom: a rectangle from
    // 0 to 640 becomes 0 to 639. The window handle is copied, so gDrawWindow must already exist.
    for (int k = 0; k < PANE_COUNT; ++k)
        gPaneBounds[k] = PaneRec{gDrawWindow, gPaneRect[k].x1, gPaneRect[k].y1,
                                 (int16_t)(gPaneRect[k].x2 - 1), (int16_t)(gPaneRect[k].y2 - 1)};
    // Colours 16 to 127 move up by 112 into 128 to 239, and the rest stay as they are: 20 becomes
    // 132, while 200 stays 200.
    for (int i = 0; i < 256; ++i)
        gDarkTable[i] = (uint8_t)(i >= 16 && i <= 127 ? i + 112 : i);
    SelectTranslationTable(gDarkTable);
    memset(gShadowTable, 83, sizeof gShadowTable);
    SetMouseCursor(nullptr, CURSOR_ARROW);
    ReadPreferences();
    WritePreferences();
    ApplyGamePalette();
    SetMouseCursor(nullptr, CURSOR_ARROW);
    for (LocRec& loc : gLoc) {
        loc.x = -1;
        loc.stackIndex = 0;
        loc.stackCount = 1;
    }
    if (gPrecacheTerrainHook != nullptr) gPrecacheTerrainHook();
    LoadLeaderSurnames();
    LoadRankNames();
    return 0;
}

void LoadGameResources() {
    int code = TryLoadGameResources();
    if (code != 0) {
        fflush(stdout);
        exit(code);
    }
}

// The current shape is only forgotten, not freed, because its block goes with the arena. Fonts and
// the other shapes keep their old pointers, which must not be used after this call.
void FreeGameResources() {
    if (gDebugFileOn) CloseRecChannel(0);
    gMouseShape = FreeToArena(gMouseShape);
    gScreenBlock = FreeToArena(gScreenBlock);
    gCurrentShape = nullptr;
    gCurrentShapeName[0] = '\0';
    ReleaseArena();
}

bool SelectShapeFile(const char* name) {
    if (name == nullptr) return false;
    // The same name in any letter case reuses the loaded block. After a failed load the pointer is
    // null, so asking again for that name tries the file again.
    if (gCurrentShape != nullptr && strcasecmp(name, gCurrentShapeName) == 0) return true;
    // Pointers into the previous shape file end here; callers must not hold them across a change
    // of file.
    gCurrentShape = FreeToArena(gCurrentShape);
    snprintf(gCurrentShapeName, sizeof gCurrentShapeName, "%s", name);
    long size = 0;
    gCurrentShape = LoadGraphicsFile(name, &size);
    if (gCurrentShape != nullptr && CheckShapeFile(gCurrentShape, (size_t)size) != 0)
        gCurrentShape = FreeToArena(gCurrentShape);
    return gCurrentShape != nullptr;
}

int16_t PickRandomMediaNumber(uint8_t) {
    return RandomBelow(73);
}

void DoNothing(uint8_t) {}
