// Building the benchmark battle map (see benchmap.h).
#include "support/benchmap.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/terraintypes.h"
#include "ui/colourtables.h"
#include "ui/resources.h"
#include "platform/shapefile.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace bench_map {

namespace {

// Builds shape files in memory, points the game's shape tables at them and fills the map and unit
// tables from a fixed seed. MakeShapes appends to gBenchShapes in a set order, three pages for
// each zoom level and then four sprite files, and InstallShapes finds them again by that order, so
// the two must change together. The game tables hold bare pointers into these vectors, so the
// contents must stay in place for as long as the map is drawn.
std::vector<std::vector<uint8_t>> gBenchShapes;

// A page of hex-shaped frames of the zoom level's cell, or partial overlays (a band or a blob).
void MakePage(int zoom, int frames, int kind, int firstColour) {
    const int w = gCellTable[zoom][0] + 1, h = gCellTable[zoom][2] + 1;
    const int slant = gCellTable[zoom][1];
    // Sized before the loop and kept until BuildShapeFile has run, because each entry of images
    // points into these buffers.
    std::vector<std::vector<uint8_t>> pixels(frames), opaque(frames);
    std::vector<ShapeFrameImage> images;
    for (int f = 0; f < frames; ++f) {
        pixels[f].resize((size_t)w * h);
        opaque[f].resize((size_t)w * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The number of blank columns on either side of the row, which gives the slanted
                // top and bottom of the hex. With w 33 and slant 8, row 0 has 8 * 33 / 17 = 15,
                // leaving columns 15 to 17; row 7 has 1, and from row 8 the full width is used
                // until the last 8 rows mirror the top.
                const int edge = y < slant
                                     ? (slant - y) * w / (2 * slant + 1)
                                     : (y > h - 1 - slant ? (y - (h - 1 - slant)) * w / (2 * slant + 1) : 0);
                bool on = x >= edge && x < w - edge;
                // A third of the width is on in each row, moving left by 1, 2 or 3 columns a row
                // depending on the frame, and wrapping round.
                if (kind == 1)
                    on = on && (x + y * (1 + f % 3)) % w < w / 3; // a band: edge blend or line piece
                // Comparing nine times the squared distance with w * w keeps the pixels nearer
                // than w / 3 to the middle without a square root.
                if (kind == 2)
                    on = on && ((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)) * 9 < w * w; // a blob
                pixels[f][(size_t)y * w + x] = (uint8_t)(firstColour + (x * 3 + y + f) % 8);
                opaque[f][(size_t)y * w + x] = on ? 1 : 0;
            }
        }
        images.push_back({w, h, w / 2, h / 2, pixels[f].data(), opaque[f].data(), -1});
    }
    gBenchShapes.emplace_back();
    BuildShapeFile(images.data(), frames, gBenchShapes.back());
}

// Each frame is a block of one colour, cycling through 16: with firstColour 96, frames use 96 to
// 111. At size 48 the opaque part is rows 12 to 35 and columns 2 to 45.
void MakeSprites(int frames, int size, int firstColour) {
    std::vector<std::vector<uint8_t>> pixels(frames), opaque(frames);
    std::vector<ShapeFrameImage> images;
    for (int f = 0; f < frames; ++f) {
        pixels[f].assign((size_t)size * size, (uint8_t)(firstColour + f % 16));
        opaque[f].assign((size_t)size * size, 0);
        for (int y = size / 4; y < size * 3 / 4; ++y)
            for (int x = 2; x < size - 2; ++x)
                opaque[f][(size_t)y * size + x] = 1;
        images.push_back({size, size, size / 2, size / 2, pixels[f].data(), opaque[f].data(), -1});
    }
    gBenchShapes.emplace_back();
    BuildShapeFile(images.data(), frames, gBenchShapes.back());
}

// Ground, overlays and objects of each zoom level, then four unit sprite files.
void MakeShapes() {
    gBenchShapes.reserve(ZOOM_LEVELS * 3 + 4);
    for (int z = 0; z < ZOOM_LEVELS; ++z) {
        MakePage(z, 40, 0, 16); // ground
        MakePage(z, 20, 1, 40); // edges, rivers, roads
        MakePage(z, 20, 2, 64); // trees, buildings, smoke
    }
    for (int file = 10; file < 14; ++file)
        MakeSprites(100, 48, 96);
}

void InstallShapes() {
    for (int z = 0; z < ZOOM_LEVELS; ++z)
        for (int k = 0; k < 3; ++k)
            gTerrainShape[z][1 + k] = gBenchShapes[(size_t)(z * 3 + k)].data();
    for (int file = 10; file < 14; ++file)
        gIconShape[file] = gBenchShapes[(size_t)(ZOOM_LEVELS * 3 + file - 10)].data();
}

} // namespace

void PrepareBenchMap() {
    if (gBenchShapes.empty()) MakeShapes();
    SetHeadlessMode(1);
    gBigScreenMode = 0;
    gFullScreen = 1;
    gRequestedWidth = 1920;
    gRequestedHeight = 1080;
    LayOutScreen();
    CreateScreenWindows();
    // The resets come before any table is filled, so they cannot undo the shapes, map and units
    // set up below.
    ResetGameState();
    ResetTerrainTypeTable();
    InstallShapes();
    ForgetMapGraphics();
    // Colours 16 to 127 move up by 112, so 20 becomes 132, and the rest map to themselves.
    for (int i = 0; i < 256; ++i) // the game's dark and shadow tables
        gDarkTable[i] = (uint8_t)(i >= 16 && i <= 127 ? i + 112 : i);
    std::memset(gShadowTable, 83, sizeof gShadowTable);
    gDisplayOn = 1;
    gScreenUpdateHook = nullptr;
    gInEditor = 0;
    gShowUnitLabels = 0;
    gHideWrecks = 0;
    gShowMapText = 1;
    gShowSmoke = 1;
    gCursorHidden = 0;
    gCursorX = 1;
    gCursorY = 1;
    gCursorTile = 0;
    gPref[PREF_HEX_SIDE] = 0;
    gPref[PREF_OBJ_FLAGS] = 0;
    gPref[PREF_ID_TAG] = 0;
    gMaxX = 160;
    gMaxY = 200;
    uint32_t seed = 99;
    // Returns 0 to n - 1 from the upper half of the seed, as the low bits of such a generator
    // repeat quickly. The first call gives 28592 % 40 = 32, so the first ground tile is 282. Every
    // call moves the seed on, so adding, dropping or reordering one changes all that is drawn
    // after it.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 16) % (uint32_t)n);
    };
    for (int x = 0; x < 160; ++x) {
        for (int y = 0; y < 200; ++y) {
            const int h = HexIndex(x, y);
            // The random ranges for the tiles match the frame counts given to MakePage: 40 for
            // ground, 20 for the overlays.
            gTerrain[h] = (int16_t)(250 + next(40));
            gRiver[h] = gRoad[h] = gPaved[h] = gField[h] = gSmoke[h] = -1;
            gTerId[h] = (int16_t)next(600);
            BlockRec& b = gBlock[h];
            b = BlockRec{};
            if (next(3) == 0) {
                gEdge[h].count = 2;
                gEdge[h].tile[0] = (int16_t)(500 + next(20));
                gEdge[h].tile[1] = (int16_t)(500 + next(20));
            }
            if (x == 80 || y == 100) {
                gRiver[h] = (int16_t)(500 + next(20));
                b.flags |= HEX_STREAM;
            }
            // Roads run along columns 5, 25 up to 145 and rows 7, 32 up to 182.
            if (x % 20 == 5 || y % 25 == 7) {
                gRoad[h] = (int16_t)(500 + next(20));
                b.flags |= HEX_SECONDARY_ROAD;
            }
            // One number decides both cases, so a hex never gets trees and a building together: 0
            // to 2 trees, 3 a building, 4 to 9 neither.
            const int r = next(10);
            if (r < 3) {
                gField[h] = (int16_t)(750 + next(20));
                b.flags |= HEX_TREES;
            } else if (r == 3) {
                gPaved[h] = (int16_t)(750 + next(20));
                b.flags |= HEX_BUILDING;
            }
            if (next(40) == 0) gSmoke[h] = (int16_t)(750 + next(20));
            if (next(25) == 0) b.mark = 1;
        }
    }
    for (int u = 0; u < 600; ++u) {
        UnitRec& unit = gUnit[u];
        unit.inUse = 1;
        unit.side = (uint8_t)(u % 2);
        unit.unitClass = 1;
        unit.carrier = -1;
        unit.formation = -1;
        unit.hullAngle = (int16_t)next(360);
        unit.turretAngle = (int16_t)next(360);
        LocRec& loc = gLoc[u];
        loc.icon = (int16_t)(999 + next(48)); // a few dozen unit types, as in a battle
        // Every third unit gets a second icon; -1 stands for none.
        loc.icon2 = (int16_t)(u % 3 == 0 ? 1099 + next(16) : -1);
        loc.side = (int16_t)unit.side;
        loc.hidden = 0;
        gUnitCount = (int16_t)(u + 1);
    }
    for (int u = 0; u < 600; ++u)
        PlaceLoc(u, 1 + next(158), 1 + next(198));
    gOverviewDisabled = 0;
}

} // namespace bench_map
