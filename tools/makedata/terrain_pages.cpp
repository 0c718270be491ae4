// The terrain pages 0..97: what each page shows, how many frames it holds (every frame the
// terrain type table, the line pieces and the map view can select), and the writing of each
// page at the six zoom levels.
// The art touches some eighty million pixels; the loops are optimised even in debug builds so
// that the data folder still generates in seconds.
#pragma GCC optimize("O2")
#include "terrain.h"
#include "terrain_internal.h"
#include "art.h"
#include "makedata.h"
#include "palettedata.h"
#include "data/terraintypes.h"
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

enum PageKind : int {
    kPageNone,
    kPageGround,
    kPageWaterLine,
    kPageMouth,
    kPageRoad,
    kPageRail,
    kPageTrees,
    kPageOrchard,
    kPageHouses,
    kPageBuildings,
    kPageSmoke,
    kPageCursor
};

struct PageDef {
    int kind;
    int look; // ground look, line look, tree or orchard look; 1 = Middle-East houses, stone buildings, frozen
              // mouths
    int look2; // ground look of frames 80 on (the types whose edges lie in frames 80..110), -1 none
    bool hill; // the page of hill levels 1..15 of a family
};

constexpr PageDef G(int look, bool hill = false, int look2 = -1) {
    return {kPageGround, look, look2, hill};
}

const PageDef kPages[kTerrainPagesInUse] = {
    /* 0 */ G(kLookGrass),
    G(kLookGrass, true),
    G(kLookRough),
    G(kLookRough, true),
    /* 4 */ G(kLookField, false, kLookYoungCrop),
    G(kLookSwamp),
    {kPageWaterLine, kLineStream, -1, false},
    G(kLookSteppe),
    /* 8 */ G(kLookSteppe, true),
    {kPageTrees, kTreesSummer, -1, false},
    G(kLookSnow),
    G(kLookSnow, true),
    /* 12 */ G(kLookSnowRough),
    G(kLookSnowRough, true),
    G(kLookSoftSand),
    G(kLookSoftSand, true),
    /* 16 */ G(kLookMarsh),
    G(kLookFieldSnow),
    G(kLookDesertRough),
    G(kLookDesertRough, true),
    /* 20 */ G(kLookDesert),
    G(kLookDesert, true),
    G(kLookWater),
    {kPageCursor, 0, -1, false},
    /* 24 */ {kPageRoad, 0, -1, false},
    {kPageHouses, 1, -1, false},
    {kPageBuildings, 0, -1, false},
    /* 27 */ {kPageBuildings, 1, -1, false},
    /* 28 */ G(kLookBorder),
    {kPageHouses, 0, -1, false},
    {kPageTrees, kTreesWinter, -1, false},
    /* 31 */ {kPageTrees, kTreesDesert, -1, false},
    /* 32 */ {kPageSmoke, 0, -1, false},
    G(kLookWheat),
    {kPageMouth, 0, kLookShallow, false},
    /* 35 */ G(kLookMeadow, false, kLookLightSnow),
    /* 36 */ G(kLookMeadow, true, kLookLightSnow),
    G(kLookHeath),
    G(kLookHeath, true),
    G(kLookField, true, kLookYoungCrop),
    /* 40 */ G(kLookWheat, true),
    G(kLookFieldSnow, true),
    G(kLookPaddy),
    G(kLookPaddy, true),
    /* 44 */ G(kLookMud),
    G(kLookMud, true),
    {kPageOrchard, kOrchardDry, -1, false},
    /* 47 */ {kPageOrchard, kOrchardCold, -1, false},
    /* 48 */ G(kLookWetGround),
    G(kLookWetGround, true),
    {kPageWaterLine, kLineHedge, -1, false},
    /* 51 */ {kPageWaterLine, kLineHedgeWinter, -1, false},
    /* 52 */ {kPageWaterLine, kLineTrench, -1, false},
    {kPageWaterLine, kLineTrenchWinter, -1, false},
    /* 54 */ {kPageWaterLine, kLineTrenchDesert, -1, false},
    G(kLookGrass),
    G(kLookGrass, true),
    /* 57 */ {kPageRail, 0, -1, false},
    /* 58 */ G(kLookTilled),
    G(kLookTilled, true),
    G(kLookSnowField),
    G(kLookSnowField, true),
    /* 62 */ G(kLookDriedSwamp),
    G(kLookRedDesert),
    G(kLookRedDesert, true),
    G(kLookGravelDesert),
    /* 66 */ G(kLookGravelDesert, true),
    G(kLookGreyRough),
    G(kLookGreyRough, true),
    /* 69 */ {kPageTrees, kTreesCold, -1, false},
    /* 70 */ G(kLookDormant, false, kLookScrub),
    G(kLookDormant, true, kLookScrub),
    G(kLookDryGrass),
    /* 73 */ G(kLookDryGrass, true),
    G(kLookStubble),
    G(kLookStubble, true),
    G(kLookIce),
    /* 77 */ {kPageWaterLine, kLineFrozenStream, -1, false},
    {kPageMouth, 1, kLookFrozenShallow, false},
    /* 79 */ G(kLookRedRough),
    G(kLookRedRough, true),
    G(kLookEarth),
    G(kLookEarth, true),
    /* 83 */ G(kLookSand),
    G(kLookSand, true),
    G(kLookBrick),
    G(kLookCobbles),
    /* 87 */ G(kLookGrass),
    G(kLookGrass, true),
    G(kLookMeadow),
    G(kLookMeadow, true),
    /* 91 */ {kPageTrees, kTreesAutumn, -1, false},
    {kPageOrchard, kOrchardSummer, -1, false},
    /* 93 */ G(kLookSavannah),
    G(kLookSavannah, true),
    G(kLookDarkEarth),
    G(kLookDarkEarth, true),
    /* 97 */ G(kLookOpenWater),
};

int gFrameCounts[kTerrainPagesInUse];
bool gFrameUsed[kTerrainPagesInUse][kTilesPerPage];
bool gFrameCountsBuilt;

void MarkFrames(int page, int first, int last) {
    for (int f = std::max(first, 0); f <= last && f < kTilesPerPage; f++)
        gFrameUsed[page][f] = true;
    gFrameCounts[page] = std::max(gFrameCounts[page], last + 1);
}

// Frame counts and the frames in use: every frame a terrain type selects (edges and whole-hex variants of
// ground, object variants), and the fixed frame sets of line, road, cursor, smoke and pine frames.
void BuildFrameCounts() {
    ResetTerrainTypeTable();
    for (int t = 0; t <= kLastFilledTerrainType; t++) {
        const TerrainTypeRec& rec = TerrainType(t);
        if (rec.page < 0 || rec.page >= kTerrainPagesInUse) continue;
        const int base = rec.edgeFrameBase > 0 ? rec.edgeFrameBase : 0;
        if (kPages[rec.page].kind == kPageGround || kPages[rec.page].kind == kPageMouth)
            MarkFrames(rec.page, base, base + 30 + rec.variantCount);
        else if (rec.variantCount > 0)
            MarkFrames(rec.page, 0, rec.variantCount - 1);
    }
    for (int page = 0; page < kTerrainPagesInUse; page++) {
        switch (kPages[page].kind) {
        case kPageWaterLine:
            MarkFrames(page, 0, 22);
            break;
        case kPageMouth:
            MarkFrames(page, 0, 22);
            break;
        case kPageRoad:
        case kPageRail:
            MarkFrames(page, 0, 103);
            break;
        case kPageHouses:
            MarkFrames(page, 0, 99);
            break;
        case kPageBuildings:
            MarkFrames(page, 0, kPages[page].look ? 46 : 8);
            break;
        case kPageSmoke:
            MarkFrames(page, 0, 55);
            break;
        case kPageCursor:
            MarkFrames(page, 0, 1);
            break;
        case kPageTrees:
            if (page == 9 || page == 30) MarkFrames(page, 81, 104); // pines
            break;
        default:
            break;
        }
    }
    gFrameCountsBuilt = true;
}

ArtImage DrawGroundPageFrame(const PageDef& def, int zoom, int frame) {
    int look = def.look, local = frame;
    if (def.look2 >= 0 && frame >= 80) {
        look = def.look2;
        local = frame - 80;
    }
    if (local <= 30) return DrawGroundEdge(look, zoom, local, def.hill);
    return DrawGroundVariant(look, zoom, local - 31 + (frame >= 80 ? 100 : 0), def.hill);
}

ArtImage DrawPageFrame(int page, int zoom, int frame) {
    const PageDef& def = kPages[page];
    switch (def.kind) {
    case kPageGround:
        return DrawGroundPageFrame(def, zoom, frame);
    case kPageWaterLine:
        return DrawWaterPiece(def.look, zoom, frame);
    case kPageMouth:
        if (frame < 23) return DrawStreamMouth(def.look == 1, zoom, frame);
        return DrawGroundPageFrame(def, zoom, frame);
    case kPageRoad:
        return DrawRoadFrame(false, zoom, frame);
    case kPageRail:
        return DrawRoadFrame(true, zoom, frame);
    case kPageTrees:
        return DrawTreeFrame(def.look, zoom, frame);
    case kPageOrchard:
        return DrawOrchardFrame(def.look, zoom, frame);
    case kPageHouses:
        return DrawHouseFrame(def.look == 1, zoom, frame);
    case kPageBuildings:
        return DrawBuildingFrame(def.look == 1, zoom, frame);
    case kPageSmoke:
        return DrawSmokeFrame(zoom, frame);
    case kPageCursor:
        return DrawCursorFrame(zoom, frame);
    default:
        return MakeArtImage(1, 1, -1);
    }
}

} // namespace

int TerrainPageFrameCount(int page) {
    if (page < 0 || page >= kTerrainPagesInUse) return 0;
    if (!gFrameCountsBuilt) BuildFrameCounts();
    return gFrameCounts[page];
}

namespace {

int WriteTerrainPage(const char* outDir, int page) {
    const int count = TerrainPageFrameCount(page);
    if (count <= 0) return 0;
    int failed = 0;
    for (int zoom = 0; zoom < kZoomLevels; zoom++) {
        std::vector<ArtImage> frames;
        frames.reserve((size_t)count);
        // Frames no tile can name are one transparent pixel.
        for (int frame = 0; frame < count; frame++)
            frames.push_back(gFrameUsed[page][frame] ? DrawPageFrame(page, zoom, frame)
                                                     : MakeArtImage(1, 1, -1));
        char path[64];
        TerrainPagePath(path, sizeof path, page, zoom);
        failed |= WriteShapeFrames(outDir, path, frames);
    }
    return failed;
}

} // namespace

int GenerateTerrainPages(const char* outDir) {
    // Every table drawn on first use is built here, before the pages are shared out among a few
    // workers; each page is drawn from those tables alone and written to its own files, so the
    // output is the same whatever the order the workers take the pages in.
    GamePalette();
    SmoothNoise(0, 0, 0);
    for (int zoom = 0; zoom < kZoomLevels; zoom++)
        HexMaskOf(zoom);
    TerrainPageFrameCount(0);
    WaterFrameJoins(0);
    PrepareGroundArt();
    if (MakeDataFolder(outDir, "graphics") != 0) return -1;
    std::atomic<int> nextPage{0}, failed{0};
    auto work = [&]() {
        for (int page = nextPage++; page < kTerrainPagesInUse; page = nextPage++)
            if (WriteTerrainPage(outDir, page) != 0) failed = 1;
    };
    const int workers = (int)std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; i++)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return failed ? -1 : 0;
}
