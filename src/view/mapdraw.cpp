// Drawing the map: the layer passes of RedrawMapView (terrain tiles, edges, rivers, roads,
// shadows, fields, buildings, grid, objects, units, labels, text, smoke, cursor) over the visible
// cells only, clipped to the map pane, with no allocation per frame.
#include "view/mapdraw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "view/animation.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/recorder.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/iconpairs.h"
#include "data/units.h"
#include "ui/colourtables.h"
#include "ui/datafiles.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/spans.h"
#include "data/terraintypes.h"
#include "data/orderstate.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"

uint8_t gShowUnitLabels;
uint8_t gHideWrecks;
uint8_t gShowMapText = 1;
uint8_t gShowSmoke = 1;

namespace {

enum { EDGE_LEVELS = 16, SPRITE_WORK_SIZE = 65536 };

// The hex flags that choose which cells a layer pass draws (the marks that moves leave and the
// like change nothing on the map, and are not kept with the cell).
constexpr uint32_t kPavedShadowHexes = HEX_WATER | HEX_SWAMP | HEX_STONE_BRIDGE | HEX_STREAM;
constexpr uint32_t kRoadShadowHexes = HEX_WATER | HEX_SWAMP | HEX_WOOD_BRIDGE | HEX_STREAM;
constexpr uint32_t kLowRoadHexes = HEX_TRAMLINES | HEX_RAILWAY | HEX_WATER | HEX_SWAMP | HEX_WOOD_BRIDGE |
                                   HEX_SECONDARY_ROAD | HEX_STREAM | HEX_SLOPE;
constexpr uint32_t kLowPavedHexes =
    HEX_WATER | HEX_SWAMP | HEX_STONE_BRIDGE | HEX_PAVED_ROAD | HEX_STREAM | HEX_SLOPE;
constexpr uint32_t kBuildingHexes = HEX_BUILDING | HEX_WOOD_BUILDING;
constexpr uint32_t kDrawnHexFlags =
    kPavedShadowHexes | kRoadShadowHexes | kLowRoadHexes | kLowPavedHexes | HEX_TREES | kBuildingHexes;

// One visible cell on the map: its hex index and the pixel of its top-left corner.
struct CellRec {
    int32_t hex;
    uint32_t flags; // of the hex's block record, those of kDrawnHexFlags
    int16_t px, py;
    int16_t dx, dy;
    uint8_t edgeLevel;
    uint8_t dark; // the block's mark: drawn through the dark table
};
// The tile layers, and for each one the visible cells that have a tile on it, in drawing order.
enum { LAYER_TERRAIN, LAYER_RIVER, LAYER_ROAD, LAYER_PAVED, LAYER_FIELD, LAYER_SMOKE, LAYERS };
struct LayerTileRec {
    int16_t cell;
    int16_t tile; // as the layer holds it
};
static_assert(MAP_HEXES <= INT16_MAX, "a cell's number is kept in 16 bits");
LayerTileRec gLayerTiles[LAYERS][MAP_HEXES];
int gLayerTileCount[LAYERS];
struct EdgeCellRec {
    int16_t px, py;
    uint8_t dark, count;
    int16_t tile[6];
};
EdgeCellRec gEdgeCells[MAP_HEXES];
int gEdgeCellCount;

// Built once per redraw in drawing order (columns outer, rows inner).
CellRec gCells[MAP_HEXES];
int gCellCount;
int16_t gCellOfHex[MAP_STORE_X][MAP_STORE_Y];
uint8_t gTerrainTouched[TERRAIN_SHAPES];
uint8_t gIconTouched[ICON_SHAPES];
const uint8_t* gTerrainRefused[ZOOM_LEVELS][TERRAIN_SHAPES];
const uint8_t* gIconRefused[ICON_SHAPES];
uint8_t gOverviewMapFlag;
alignas(16) uint8_t gSpriteWork[SPRITE_WORK_SIZE];
const PaneRec* gMapPane;
GfxTarget gMapTarget; // the map pane resolved once per redraw
bool gMapTargetOk;

// Tiles compiled into spans for the map's window, kept for one redraw: a tile drawn again finds
// its spans through its tile number. An entry also holds the shape it was compiled from, so a
// page that the cache dropped and read again elsewhere is compiled afresh.
// A tile drawn through a table (shadows, dark blocks) is drawn again and again through the same
// one or two tables: its spans are copied with the pixels already translated, once per table,
// and then drawn plain.
enum { TRANSLATED_COPIES = 2 };
struct TileSpansRec {
    const uint8_t* shape;
    int32_t first, count; // in gTileSpans; count -1: not compilable, drawn the plain way
    uint16_t width, height;
    int32_t insideX1, insideX2, insideY1, insideY2; // the pixels at which the tile lies wholly inside
    const uint8_t* table[TRANSLATED_COPIES];        // null: slot unused
    int32_t translatedFirst[TRANSLATED_COPIES];     // in gTileSpans, sources in gTranslatedPixels
};
constexpr int kTileNumbers = TERRAIN_SHAPES * 250, kTileSpanEntries = 8192, kTileSpanPool = 1 << 17;
uint32_t gTileSpanStamp;                // one per redraw
uint32_t gTileEntryStamp[kTileNumbers]; // the redraw in which the tile's entry was made
int16_t gTileEntry[kTileNumbers];       // its entry in gTileSpanEntry
TileSpansRec gTileSpanEntry[kTileSpanEntries];
int gTileSpanEntriesUsed;
ShapeSpan gTileSpans[kTileSpanPool];
int gTileSpansUsed;
constexpr int kTranslatedPixelPool = 1 << 20;
uint8_t gTranslatedPixels[kTranslatedPixelPool];
int gTranslatedPixelsUsed;

// Sprite frames unpacked on first use and kept from one redraw to the next, found by icon file
// and frame. An entry also holds the shape it was unpacked from, so that a file the cache dropped
// and read again elsewhere is unpacked afresh (a file read again into the same place holds the
// same frames). When the values fill their pool, all are dropped and unpacked again as drawn.
struct SpriteFrameRec {
    uint32_t stamp;
    int16_t file, frame;
    const uint8_t* shape;
    int32_t first; // in gSpritePixels; -1: too large to keep
};
constexpr int kSpriteFrameEntries = 2048, kSpritePixelPool = 1 << 20;
SpriteFrameRec gSpriteFrame[kSpriteFrameEntries];
uint16_t gSpritePixels[kSpritePixelPool];
int gSpritePixelsUsed;
uint32_t gSpriteStamp = 1; // the stamp of the kept entries; entries of other stamps are free

// The ground under the sprites, kept from the last redraw that drew it: the map pane's pixels
// after the tile layers that no sprite is drawn under, with everything they were drawn from (the
// visible cells and their tiles, the two colour tables, the zoom level's pages, the pane and the
// hex grid's setting). A redraw that finds all of that unchanged copies the pixels back instead
// of drawing those layers again: units that move, fire or are picked leave the ground as it was.
// Pages are compared by where they lie: a page's slot always holds the same file, so a page read
// again into the same place holds the same frames (ForgetMapGround serves whoever puts pages
// there by other means).
struct GroundKeyRec {
    GfxTarget target;
    int32_t zoom, cellCount, edgeCellCount, layerCount[LAYER_SMOKE];
    int32_t withGrid, gridShown;
    const uint8_t* pages[TERRAIN_SHAPES];
    uint8_t dark[256], shadow[256];
};
GroundKeyRec gGroundKey, gGroundKeyNow;
bool gGroundKept;
int16_t gGroundPages[TERRAIN_SHAPES]; // the pages the kept ground was drawn from
int gGroundPageCount;
CellRec gGroundCells[MAP_HEXES];
LayerTileRec gGroundTiles[LAYER_SMOKE][MAP_HEXES];
EdgeCellRec gGroundEdges[MAP_HEXES];
GfxWindow gGroundWindow;
PaneRec gGroundPane;

constexpr int8_t kTileShadowDx[ZOOM_LEVELS] = {0, 0, -1, -2, -2, -3};
constexpr int8_t kTileShadowDy[ZOOM_LEVELS] = {1, 2, 4, 7, 8, 12};
constexpr int8_t kUnitShadowDx[ZOOM_LEVELS] = {0, 0, 0, -1, -1, -2};
constexpr int8_t kUnitShadowDy[ZOOM_LEVELS] = {0, 0, 1, 2, 2, 3};
constexpr int8_t kSpriteFrameStep[6] = {1, 2, 2, 1, 0, 0};
constexpr int8_t kSpriteMirror[6] = {1, 1, -1, -1, -1, 1};

int ZoomIndex() {
    return gZoom >= 0 && gZoom < ZOOM_LEVELS ? (int)gZoom : (int)ZOOM_DEFAULT;
}

// The first use in a redraw goes through the cache (load or refresh its use stamp); later uses
// read the cell, and reload only when another load evicted the shape meanwhile. A file the
// cache has just read is checked once before anything draws from it; a malformed one counts as
// missing for as long as the cache holds it.
const uint8_t* FetchShape(uint8_t* touched, const uint8_t** refused, uint8_t** cells, int base, int index) {
    if (cells[index] != nullptr && cells[index] == refused[index]) return nullptr;
    if (!touched[index] || cells[index] == nullptr) {
        touched[index] = 1;
        const bool wasLoaded = cells[index] != nullptr;
        if (LoadVxrSlot(base, index) && !wasLoaded && cells[index] != nullptr) {
            const long size = FileSizeOf(VxrPath());
            if (size <= 0 || CheckShapeFile(cells[index], (size_t)size) != 0) {
                refused[index] = cells[index];
                return nullptr;
            }
        }
    }
    return cells[index];
}

bool IsVisibleTo(const LocRec& loc, int side) {
    return loc.side == side || loc.hidden == 0;
}

bool IsLocOnMap(const LocRec& loc) {
    return loc.x >= 0 && loc.y >= 0 && loc.x < gMaxX && loc.y < gMaxY && loc.x < MAP_STORE_X &&
           loc.y < MAP_STORE_Y;
}

void BuildVisibleCells() {
    std::memset(gCellOfHex, 0xFF, sizeof gCellOfHex);
    int levelCount[EDGE_LEVELS + 1] = {};
    // The cells' hexes and pixels as GetCellPosition gives them, with the zoom level's metrics,
    // the view and the counts held in locals (the stores into the lists could otherwise be
    // taken to change them, and they would be read again for every cell).
    const int columnStep = CellColumnStep(), rowStep = CellRowStep(), oddShift = CellOddRowShift();
    const int viewX = gViewX, viewY = gViewY, maxX = gMaxX, maxY = gMaxY;
    const bool mapFits = maxX <= MAP_STORE_X && maxY <= MAP_STORE_Y;
    const int dyFirst = std::max(-1, -viewY), dyLast = std::min(gViewRows + 1, maxY - 1 - viewY);
    // Every layer's list is written at every cell and counted on only where the layer has a tile.
    int terrains = 0, rivers = 0, roads = 0, paveds = 0, fields = 0, smokes = 0, count = 0;
    const auto put = [](LayerTileRec* list, int& n, int cell, int tile) {
        list[n] = {(int16_t)cell, (int16_t)tile};
        n += tile >= 0 ? 1 : 0;
    };
    for (int dx = -1; mapFits && dx <= gViewCols + 1; ++dx) {
        const int x = dx + viewX;
        if (x < 0 || x >= maxX) continue;
        const int column = HexIndex(x, 0), left = dx * columnStep;
        const int last = std::min(dyLast, dyFirst + (MAP_HEXES - count) - 1);
        for (int dy = dyFirst; dy <= last; ++dy) {
            const int y = dy + viewY, hex = column + y;
            CellRec& c = gCells[count];
            c.hex = hex;
            c.px = (int16_t)(left + (y & 1) * oddShift); // y is 0 or more
            c.py = (int16_t)(dy * rowStep);
            c.dx = (int16_t)dx;
            c.dy = (int16_t)dy;
            const BlockRec& b = gBlock[hex];
            c.flags = b.flags & kDrawnHexFlags;
            c.dark = b.mark != 0 ? 1 : 0;
            put(gLayerTiles[LAYER_TERRAIN], terrains, count, gTerrain[hex]);
            put(gLayerTiles[LAYER_RIVER], rivers, count, gRiver[hex]);
            put(gLayerTiles[LAYER_ROAD], roads, count, gRoad[hex]);
            put(gLayerTiles[LAYER_PAVED], paveds, count, gPaved[hex]);
            put(gLayerTiles[LAYER_FIELD], fields, count, gField[hex]);
            put(gLayerTiles[LAYER_SMOKE], smokes, count, gSmoke[hex]);
            const int level = TerrainType(gTerId[hex]).level;
            c.edgeLevel =
                (uint8_t)(level >= 0 && level < EDGE_LEVELS && gEdge[hex].count != 0 ? level : EDGE_LEVELS);
            ++levelCount[c.edgeLevel];
            gCellOfHex[x][y] = (int16_t)count;
            ++count;
        }
    }
    gCellCount = count;
    const int counts[LAYERS] = {terrains, rivers, roads, paveds, fields, smokes};
    std::memcpy(gLayerTileCount, counts, sizeof counts);
    int start[EDGE_LEVELS + 1];
    int sum = 0;
    for (int s = 0; s <= EDGE_LEVELS; ++s) {
        start[s] = sum;
        sum += levelCount[s];
    }
    gEdgeCellCount = sum - levelCount[EDGE_LEVELS];
    for (int i = 0; i < gCellCount; ++i) {
        const CellRec& c = gCells[i];
        if (c.edgeLevel >= EDGE_LEVELS) continue;
        EdgeCellRec& e = gEdgeCells[start[c.edgeLevel]++];
        const EdgeRec& r = gEdge[c.hex];
        e.px = c.px;
        e.py = c.py;
        e.dark = c.dark;
        e.count = r.count < 6 ? r.count : 6;
        std::memcpy(e.tile, r.tile, sizeof e.tile);
    }
}

// The range lo..hi of a coordinate, as int values (empty: first > last).
void SetInsideRange(int64_t lo, int64_t hi, int32_t* first, int32_t* last) {
    if (lo > hi || lo > INT32_MAX || hi < INT32_MIN) {
        *first = 1;
        *last = 0;
        return;
    }
    *first = (int32_t)std::max<int64_t>(lo, INT32_MIN);
    *last = (int32_t)std::min<int64_t>(hi, INT32_MAX);
}

// The spans of tile t (frame of the shape) for this redraw, compiled on first use; null when the
// tile cannot be kept (no room), and then it is drawn the plain way.
TileSpansRec* CompileTileSpans(int t, const uint8_t* shape, int frame) {
    int entry = gTileEntryStamp[t] == gTileSpanStamp ? gTileEntry[t] : -1;
    if (entry < 0) { // a tile first drawn in this redraw
        if (gTileSpanEntriesUsed == kTileSpanEntries) return nullptr;
        entry = gTileSpanEntriesUsed++;
        gTileEntryStamp[t] = gTileSpanStamp;
        gTileEntry[t] = (int16_t)entry;
    }
    TileSpansRec& e = gTileSpanEntry[entry];
    const uint32_t size = ShapeFrameSize(shape, frame);
    const int count = CompileShapeFrame(shape, frame, gMapTarget.stride, gTileSpans + gTileSpansUsed,
                                        kTileSpanPool - gTileSpansUsed);
    e = {shape, gTileSpansUsed, count, (uint16_t)(size >> 16), (uint16_t)size, 1, 0, 1, 0, {}, {}};
    SetInsideRange(gMapTarget.clipX1 - gMapTarget.originX,
                   gMapTarget.clipX2 - gMapTarget.originX - e.width + 1, &e.insideX1, &e.insideX2);
    SetInsideRange(gMapTarget.clipY1 - gMapTarget.originY,
                   gMapTarget.clipY2 - gMapTarget.originY - e.height + 1, &e.insideY1, &e.insideY2);
    if (count < 0) return nullptr;
    gTileSpansUsed += count + 1;
    return &e;
}

// The spans of the entry with their pixels through the table, made on first use; null when
// there is no room (the tile is then drawn through the table span by span).
const ShapeSpan* FindTranslatedSpans(TileSpansRec& e, const uint8_t* shape, const uint8_t* table) {
    int slot = 0;
    while (slot < TRANSLATED_COPIES && e.table[slot] != nullptr && e.table[slot] != table)
        ++slot;
    if (slot == TRANSLATED_COPIES) return nullptr;
    if (e.table[slot] == table) return gTileSpans + e.translatedFirst[slot];
    int pixels = 0;
    for (int i = 0; i < e.count; ++i)
        pixels += gTileSpans[e.first + i].count;
    if (e.count >= kTileSpanPool - gTileSpansUsed || pixels > kTranslatedPixelPool - gTranslatedPixelsUsed)
        return nullptr;
    ShapeSpan* copy = gTileSpans + gTileSpansUsed;
    for (int i = 0; i < e.count; ++i) {
        const ShapeSpan& span = gTileSpans[e.first + i];
        const uint8_t* src = shape + span.source;
        uint8_t* dst = gTranslatedPixels + gTranslatedPixelsUsed;
        for (int k = 0; k < span.count; ++k)
            dst[k] = table[src[k]];
        copy[i] = {span.offset, (uint32_t)gTranslatedPixelsUsed, span.count};
        gTranslatedPixelsUsed += span.count;
    }
    copy[e.count] = gTileSpans[e.first + e.count]; // the span that ends them
    e.table[slot] = table;
    e.translatedFirst[slot] = gTileSpansUsed;
    gTileSpansUsed += e.count + 1;
    return copy;
}

void ForgetSpriteFrames() {
    ++gSpriteStamp;
    gSpritePixelsUsed = 0;
}

// The unpacked values of a sprite frame, unpacked on first use; null when it cannot be kept (the
// frame is then drawn from its runs).
const uint16_t* FindSpriteFrame(int file, const uint8_t* shape, int frame) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint32_t slot = (uint32_t)(file * 256 + frame) * 2654435761u >> 21;
        for (int probe = 0; probe < 16; ++probe, slot = (slot + 1) & (kSpriteFrameEntries - 1)) {
            SpriteFrameRec& e = gSpriteFrame[slot];
            if (e.stamp == gSpriteStamp && (e.file != file || e.frame != frame)) continue;
            if (e.stamp == gSpriteStamp && e.shape == shape)
                return e.first >= 0 ? gSpritePixels + e.first : nullptr;
            const uint32_t size = ShapeFrameSize(shape, frame);
            const int64_t values = (int64_t)(size >> 16) * (size & 0xFFFF);
            if (values > kSpritePixelPool - gSpritePixelsUsed && values <= kSpritePixelPool) break;
            const int n = UnpackShapeFrame(shape, frame, gSpritePixels + gSpritePixelsUsed,
                                           kSpritePixelPool - gSpritePixelsUsed);
            e = {gSpriteStamp, (int16_t)file, (int16_t)frame, shape, n < 0 ? -1 : gSpritePixelsUsed};
            if (n < 0) return nullptr;
            gSpritePixelsUsed += n;
            return gSpritePixels + e.first;
        }
        ForgetSpriteFrames(); // no room for the values, or no free entry near the frame's own
    }
    return nullptr;
}

void DrawSprite(int file, const uint8_t* shape, int frame, int x, int y, int angle, int32_t xScale,
                int32_t yScale, int translated) {
    const uint16_t* unpacked = FindSpriteFrame(file, shape, frame);
    if (unpacked != nullptr)
        DrawShapeTransformedUnpacked(gMapPane, shape, frame, unpacked, x, y, angle, xScale, yScale,
                                     translated);
    else
        DrawShapeTransformed(gMapPane, shape, frame, x, y, gSpriteWork, angle, xScale, yScale, translated);
}

// Draws tile t at the pixel, plain (table null) or through the table; false when the tile names
// a page or frame that does not exist (the edge lists end there). A tile already drawn in this
// redraw takes its page and spans from its entry while the page is still where it was; pages
// are the zoom level's.
bool DrawTileFully(int t, int px, int py, const uint8_t* table, uint8_t* const* pages) {
    const int page = t / 250, frame = t % 250;
    if (page >= TERRAIN_SHAPES) return false;
    TileSpansRec* spans = nullptr;
    const uint8_t* shape = nullptr;
    if (gMapTargetOk && gTileEntryStamp[t] == gTileSpanStamp) {
        TileSpansRec& e = gTileSpanEntry[gTileEntry[t]];
        if (e.shape == pages[page]) {
            shape = e.shape;
            spans = e.count >= 0 ? &e : nullptr;
        }
    }
    if (shape == nullptr) {
        shape = GetTerrainShape(page);
        if (shape == nullptr || frame >= ShapeFrameCount(shape)) return false;
        if (!gMapTargetOk) return true;
        spans = CompileTileSpans(t, shape, frame);
    }
    if (spans != nullptr && IsFrameInsideTarget(gMapTarget, spans->width, spans->height, px, py)) {
        const ShapeSpan* translated = table != nullptr ? FindTranslatedSpans(*spans, shape, table) : nullptr;
        if (translated != nullptr)
            DrawCompiledSpans(gMapTarget, gTranslatedPixels, translated, spans->count, px, py, nullptr);
        else
            DrawCompiledSpans(gMapTarget, shape, gTileSpans + spans->first, spans->count, px, py, table);
    } else
        DrawShapeOnTarget(gMapTarget, shape, frame, px, py, table);
    return true;
}

// The common case first: a tile met before in this redraw, drawn plain and wholly inside.
inline bool DrawTile(int t, int px, int py, const uint8_t* table, uint8_t* const* pages) {
    if (table == nullptr && t < TERRAIN_SHAPES * 250 && gTileEntryStamp[t] == gTileSpanStamp &&
        gMapTargetOk) {
        const TileSpansRec& e = gTileSpanEntry[gTileEntry[t]];
        if (e.count >= 0 && px >= e.insideX1 && px <= e.insideX2 && py >= e.insideY1 && py <= e.insideY2 &&
            e.shape == pages[t / 250]) {
            DrawCompiledSpans(gMapTarget, e.shape, gTileSpans + e.first, e.count, px, py, nullptr);
            return true;
        }
    }
    return DrawTileFully(t, px, py, table, pages);
}

void DrawTileLayer(int layer, uint32_t filter) {
    const LayerTileRec* tiles = gLayerTiles[layer];
    const uint8_t* dark = SelectedTranslationTable();
    uint8_t* const* pages = gTerrainShape[ZoomIndex()];
    for (int i = 0, n = gLayerTileCount[layer]; i < n; ++i) {
        const CellRec& c = gCells[tiles[i].cell];
        if (filter != 0 && (c.flags & filter) == 0) continue;
        DrawTile(tiles[i].tile, c.px, c.py, c.dark != 0 ? dark : nullptr, pages);
    }
}

void DrawTileShadowLayer(int layer, uint32_t filter) {
    const int z = ZoomIndex();
    uint8_t* const* pages = gTerrainShape[z];
    SelectTranslationTable(gShadowTable);
    const LayerTileRec* tiles = gLayerTiles[layer];
    for (int i = 0, n = gLayerTileCount[layer]; i < n; ++i) {
        const CellRec& c = gCells[tiles[i].cell];
        if ((c.flags & filter) == 0) continue;
        DrawTile(tiles[i].tile, c.px + kTileShadowDx[z], c.py + kTileShadowDy[z], gShadowTable, pages);
    }
    SelectTranslationTable(gDarkTable);
}

void DrawEdgeLayer() {
    const uint8_t* dark = SelectedTranslationTable();
    uint8_t* const* pages = gTerrainShape[ZoomIndex()];
    for (int n = 0; n < gEdgeCellCount; ++n) {
        const EdgeCellRec& c = gEdgeCells[n];
        const uint8_t* table = c.dark ? dark : nullptr;
        const int count = c.count;
        for (int k = 0; k < count; ++k) {
            const int t = c.tile[k];
            if (t < 0) continue;
            if (!DrawTile(t, c.px, c.py, table, pages)) break;
        }
    }
}

void DrawHexGrid() {
    if (gPref[PREF_HEX_SIDE] == 0 || gZoom == 0) return;
    for (int i = 0; i < gCellCount; ++i)
        DrawHexOutline(gCells[i].px, gCells[i].py);
}

// The pixel a sprite of the hex is drawn at: cell left + centre x offset, stacked y. False when
// the hex is outside the drawn cells or off the map.
bool SpritePoint(int x, int y, int index, int count, int* sx, int* sy) {
    const int dx = x - gViewX, dy = y - gViewY;
    if (dx < -1 || dy < -1 || dx >= gViewCols + 2 || dy >= gViewRows + 2) return false;
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY || x >= MAP_STORE_X || y >= MAP_STORE_Y) return false;
    const int cell = gCellOfHex[x][y];
    if (cell < 0) return false;
    if (index < 0) index = 0;
    if (count < 1) count = 1;
    *sx = gCells[cell].px + CellCentreX();
    *sy = gCells[cell].py + (CellByte(2) + 1) * (index + 1) / (count + 1);
    return true;
}

// A unit graphic: frame (icon + 1) % 100 of file (icon + 1) / 100, mirrored when it faces west.
void DrawUnitSprite(int x, int y, int icon, int angle, int index, int count, int offX, int offY,
                    bool translated) {
    if (icon < 0) return;
    int sx, sy;
    if (!SpritePoint(x, y, index, count, &sx, &sy)) return;
    const int file = (icon + 1) / 100, frame = (icon + 1) % 100;
    if (file >= ICON_SHAPES) return;
    const uint8_t* shape = GetIconShape(file);
    if (shape == nullptr || frame >= ShapeFrameCount(shape)) return;
    int32_t xScale = gSpriteScale;
    if (angle > 90 && angle < 270) {
        xScale = -xScale;
        angle += 180;
    }
    DrawSprite(file, shape, frame, sx + offX, sy + offY, angle * 10, xScale, gSpriteScale,
               translated ? 1 : 0);
}

// An object graphic: frame g % 100 + the direction's step of file g / 100, the western
// directions mirrored.
void DrawObjectSprite(int x, int y, int graphic, int direction, int index, int count) {
    if (graphic < 0 || direction < 0 || direction > 5) return;
    int sx, sy;
    if (!SpritePoint(x, y, index, count, &sx, &sy)) return;
    const int file = graphic / 100, frame = graphic % 100 + kSpriteFrameStep[direction];
    if (file >= ICON_SHAPES) return;
    const uint8_t* shape = GetIconShape(file);
    if (shape == nullptr || frame >= ShapeFrameCount(shape)) return;
    DrawSprite(file, shape, frame, sx, sy, 0, kSpriteMirror[direction] * gSpriteScale, gSpriteScale, 0);
}

bool IsUnitDrawn(int u, int side) {
    const UnitRec& unit = gUnit[u];
    const LocRec& loc = gLoc[u];
    if (!unit.inUse || !IsLocOnMap(loc) || !IsVisibleTo(loc, side)) return false;
    return !(unit.status > UNIT_ABANDONED && gHideWrecks == 1);
}

// Drawn only at the zoom levels that give the shadow an offset: one with none falls on exactly
// the pixels of its unit, which DrawGroundUnits paints over later in the same redraw.
void DrawGroundUnitShadows(int side) {
    const int z = ZoomIndex(), count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!IsUnitDrawn(u, side) || gClassMobility[gUnit[u].unitClass] > MOVE_AMPHIBIOUS) continue;
        const LocRec& loc = gLoc[u];
        DrawUnitSprite(loc.x, loc.y, loc.icon, gUnit[u].hullAngle, loc.stackIndex, loc.stackCount,
                       kUnitShadowDx[z], kUnitShadowDy[z], true);
        DrawUnitSprite(loc.x, loc.y, loc.icon2, gUnit[u].turretAngle, loc.stackIndex, loc.stackCount,
                       kUnitShadowDx[z], kUnitShadowDy[z], true);
    }
}

void DrawAirUnitShadows(int side) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        const LocRec& loc = gLoc[u];
        if (!unit.inUse || !IsLocOnMap(loc) || !IsVisibleTo(loc, side)) continue;
        if (gClassMobility[unit.unitClass] != MOVE_AIR || loc.height <= 0 || unit.status >= UNIT_DESTROYED)
            continue;
        const int offX = (-loc.height * gZoom) / 20 - 1;
        const int offY = ((loc.height - BlockAt(loc.x, loc.y).height) * gZoom) / 8 + 1;
        DrawUnitSprite(loc.x, loc.y, loc.icon, unit.hullAngle, 0, 1, offX, offY, true);
        DrawUnitSprite(loc.x, loc.y, loc.icon2, unit.turretAngle, 0, 1, offX, offY, true);
    }
}

void DrawObjectRange(int first, int last, int side, bool always) {
    for (int n = first; n <= last; ++n) {
        const LocRec& loc = gLoc[n];
        if (loc.x < 0 || !IsLocOnMap(loc) || (!always && !IsVisibleTo(loc, side))) continue;
        DrawObjectSprite(loc.x, loc.y, loc.icon, loc.facing, 0, 1);
        DrawObjectSprite(loc.x, loc.y, loc.icon2, loc.turretFacing, 0, 1);
    }
}

void DrawMapObjects(int side) {
    DrawObjectRange(LOC_OBSTACLE_BASE, LOC_LAST, side, gInEditor != 0);
    DrawObjectRange(LOC_DRAGON_BASE, LOC_PLAN_BASE - 1, side, false);
    if (gPref[PREF_OBJ_FLAGS] == 1) DrawObjectRange(LOC_FLAG_BASE, LOC_DRAGON_BASE - 1, side, false);
}

int FormationOfUnit(int u) {
    return IsUnitSlot(u) ? gUnit[u].formation : -1;
}

void DrawUnitLabel(int side, int u) {
    const UnitRec& unit = gUnit[u];
    if (gShowUnitLabels != 1 || !unit.inUse || unit.side != side || unit.offMapNow || unit.isOffMapKind ||
        unit.carrier >= 0)
        return;
    const int f = gCurrentFormation;
    if (!IsFormSlot(f) || !IsFormSlot(unit.formation)) return;
    const int h = (gForm[f].level == 1 || gForm[f].level == 3) ? f : FormationOfUnit(gForm[f].higherHq);
    const LocRec& loc = gLoc[u];
    int lx, ly;
    if (!SpritePoint(loc.x, loc.y, loc.stackIndex, loc.stackCount, &lx, &ly) || lx < 0 || ly < 0) return;
    const FormRec& own = gForm[unit.formation];
    int colour;
    if (unit.formation == f)
        colour = own.firstUnit == u ? 240 : 14;
    else if (unit.formation == h || (h >= 0 && FormationOfUnit(own.higherHq) == h))
        colour = gScenario.climate == 2 ? 13 : 10;
    else
        return;
    const char* suffix = "";
    if (own.firstUnit == u) suffix = own.level == 1 ? "-CO" : (own.level == 3 ? "-BN" : "-PL");
    char text[32];
    std::snprintf(text, sizeof text, "%s%d%s", GetFormationLetters(unit.formation), unit.formPos, suffix);
    const uint8_t* font = gFontFile2 != nullptr ? gFontFile2 : gFont;
    if (font == nullptr) return;
    const uint8_t* oldFont = SelectFont(font);
    const uint8_t oldColour = gTextColour;
    const int16_t oldBackground = gTextBackground;
    gTextColour = (uint8_t)colour;
    gTextBackground = -1;
    DrawTextOnPane(gMapPane, lx - TextWidth(text) / 2, ly - FontCharHeight(font) / 2, gColourTable[0], text);
    gTextColour = oldColour;
    gTextBackground = oldBackground;
    SelectFont(oldFont);
}

void DrawGroundUnits(int side) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!IsUnitDrawn(u, side) || gClassMobility[gUnit[u].unitClass] > MOVE_AMPHIBIOUS) continue;
        const LocRec& loc = gLoc[u];
        DrawUnitSprite(loc.x, loc.y, loc.icon, gUnit[u].hullAngle, loc.stackIndex, loc.stackCount, 0, 0,
                       false);
        DrawUnitSprite(loc.x, loc.y, loc.icon2, gUnit[u].turretAngle, loc.stackIndex, loc.stackCount, 0, 0,
                       false);
        DrawUnitLabel(side, u);
    }
    for (int u = 0; u < count; ++u) {
        const LocRec& wreck = gLoc[LOC_WRECK_BASE + u];
        if (!IsLocOnMap(wreck) || (gUnit[u].status >= UNIT_DESTROYED && gHideWrecks == 1)) continue;
        DrawObjectSprite(wreck.x, wreck.y, wreck.icon, wreck.facing, gLoc[u].stackIndex, gLoc[u].stackCount);
        DrawObjectSprite(wreck.x, wreck.y, wreck.icon2, wreck.turretFacing, gLoc[u].stackIndex,
                         gLoc[u].stackCount);
    }
    for (int n = LOC_PLAN_BASE; n < LOC_TAG_BASE; ++n) {
        const LocRec& loc = gLoc[n];
        if (IsLocOnMap(loc) && IsVisibleTo(loc, side))
            DrawObjectSprite(loc.x, loc.y, loc.icon, loc.facing, 0, 1);
    }
    if (IsSide(side)) {
        for (int k = 0; k < 10; ++k) {
            const PriRec& p = gPri[side][k];
            if (p.used && p.shown) DrawObjectSprite(p.x, p.y, 1805 + k, 0, 0, 1);
        }
    }
    if (gPref[PREF_ID_TAG] != 0) {
        for (int u = 0; u < MAX_UNITS; ++u) {
            const LocRec& tag = gLoc[LOC_TAG_BASE + u];
            if (!IsLocOnMap(tag) || !IsVisibleTo(tag, side) || gUnit[u].status > UNIT_ROUTED) continue;
            DrawObjectSprite(tag.x, tag.y, tag.icon, tag.facing, 0, 1);
        }
    }
}

void DrawAirUnits(int side) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        const LocRec& loc = gLoc[u];
        if (!unit.inUse || !IsLocOnMap(loc) || !IsVisibleTo(loc, side)) continue;
        if (gClassMobility[unit.unitClass] != MOVE_AIR) continue;
        DrawUnitSprite(loc.x, loc.y, loc.icon, unit.hullAngle, 0, 1, 0, 0, false);
        DrawUnitSprite(loc.x, loc.y, loc.icon2, unit.turretAngle, 0, 1, 0, 0, false);
    }
    for (int u = 0; u < count; ++u)
        if (IsHelicopterClass(gUnit[u].unitClass)) DrawUnitLabel(side, u);
}

void DrawMapText() {
    if (gShowMapText != 1) return;
    const uint8_t* font = gFontFile2 != nullptr ? gFontFile2 : gFont;
    if (font == nullptr) return;
    const uint8_t* oldFont = SelectFont(font);
    const uint8_t oldColour = gTextColour, oldEntry0 = gColourTable[0][0];
    gTextColour = gScenario.climate == 2 ? 14 : 10;
    gColourTable[0][0] = 0;
    for (int i = 0; i < gCellCount; ++i) {
        const CellRec& c = gCells[i];
        const int slot = gBlock[c.hex].text;
        if (slot <= 0 || slot >= MAP_TEXT_SLOTS || c.dx < 0 || c.dy < 0) continue;
        char text[MAP_TEXT_LEN + 1];
        std::snprintf(text, sizeof text, "%.*s", (int)MAP_TEXT_LEN, gMapText[slot]);
        const int cx = c.px + CellCentreX(), cy = c.py + CellCentreY();
        DrawTextOnPane(gMapPane, cx - TextWidth(text) / 2, cy - FontCharHeight(font) / 2, gColourTable[0],
                       text);
    }
    gColourTable[0][0] = oldEntry0;
    gTextColour = oldColour;
    SelectFont(oldFont);
}

void DrawCursor() {
    if (gCursorHidden) return;
    const int x = gCursorX, y = gCursorY;
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY || x >= MAP_STORE_X || y >= MAP_STORE_Y) return;
    const int cell = gCellOfHex[x][y];
    if (cell < 0 || gCursorTile < 0) return;
    const int page = gCursorTile / 250, frame = gCursorTile % 250;
    if (page >= TERRAIN_SHAPES) return;
    const uint8_t* shape = GetTerrainShape(page);
    if (shape == nullptr || frame >= ShapeFrameCount(shape)) return;
    DrawShapeTransformed(gMapPane, shape, frame, gCells[cell].px + CellCentreX(),
                         gCells[cell].py + CellCentreY(), gSpriteWork, 0, 65536, 65536, 0);
}

// The key of the ground the cells just built would give (padding and unused entries zero, so
// that whole records compare).
void FillGroundKey(GroundKeyRec& k, bool withGrid) {
    std::memset(&k, 0, sizeof k);
    k.target = gMapTarget;
    k.zoom = ZoomIndex();
    k.cellCount = gCellCount;
    k.edgeCellCount = gEdgeCellCount;
    for (int layer = 0; layer < LAYER_SMOKE; ++layer)
        k.layerCount[layer] = gLayerTileCount[layer];
    k.withGrid = withGrid ? 1 : 0;
    k.gridShown = withGrid && gPref[PREF_HEX_SIDE] != 0 ? 1 : 0;
    std::memcpy(k.pages, gTerrainShape[k.zoom], sizeof k.pages);
    std::memcpy(k.dark, gDarkTable, sizeof k.dark);
    std::memcpy(k.shadow, gShadowTable, sizeof k.shadow);
}

// The pane's position of the ground's top-left pixel.
int GroundLeft() {
    return (int)(gMapTarget.clipX1 - gMapTarget.originX);
}
int GroundTop() {
    return (int)(gMapTarget.clipY1 - gMapTarget.originY);
}

// True when the kept ground is the one these cells would draw; it is then copied into the pane.
bool RestoreMapGround(bool withGrid) {
    if (!gGroundKept || !gMapTargetOk) return false;
    FillGroundKey(gGroundKeyNow, withGrid);
    if (std::memcmp(&gGroundKeyNow, &gGroundKey, sizeof gGroundKey) != 0) return false;
    if (std::memcmp(gGroundCells, gCells, sizeof(CellRec) * (size_t)gCellCount) != 0 ||
        std::memcmp(gGroundEdges, gEdgeCells, sizeof(EdgeCellRec) * (size_t)gEdgeCellCount) != 0)
        return false;
    for (int layer = 0; layer < LAYER_SMOKE; ++layer)
        if (std::memcmp(gGroundTiles[layer], gLayerTiles[layer],
                        sizeof(LayerTileRec) * (size_t)gLayerTileCount[layer]) != 0)
            return false;
    CopyPane(&gGroundPane, 0, 0, gMapPane, GroundLeft(), GroundTop());
    // The pages count as used in this redraw, as if drawn from: the shape cache keeps them
    // before the pages and graphics not used for longest.
    for (int i = 0; i < gGroundPageCount; ++i)
        GetTerrainShape(gGroundPages[i]);
    return true;
}

// Keeps the ground just drawn, with what it was drawn from; nothing is kept when there is no
// room for its pixels.
void KeepMapGround(bool withGrid) {
    gGroundKept = false;
    if (!gMapTargetOk) return;
    const int width = gMapTarget.clipX2 - gMapTarget.clipX1 + 1,
              height = gMapTarget.clipY2 - gMapTarget.clipY1 + 1;
    if (gGroundWindow == 0 || GfxWindowWidth(gGroundWindow) != width ||
        GfxWindowHeight(gGroundWindow) != height) {
        DestroyGfxWindow(gGroundWindow);
        gGroundWindow = CreateGfxWindow(width, height);
        if (gGroundWindow == 0) return;
        gGroundPane = {gGroundWindow, 0, 0, width - 1, height - 1};
    }
    CopyPane(gMapPane, GroundLeft(), GroundTop(), &gGroundPane, 0, 0);
    FillGroundKey(gGroundKey, withGrid);
    gGroundPageCount = 0;
    for (int page = 0; page < TERRAIN_SHAPES; ++page)
        if (gTerrainTouched[page]) gGroundPages[gGroundPageCount++] = (int16_t)page;
    std::memcpy(gGroundCells, gCells, sizeof(CellRec) * (size_t)gCellCount);
    std::memcpy(gGroundEdges, gEdgeCells, sizeof(EdgeCellRec) * (size_t)gEdgeCellCount);
    for (int layer = 0; layer < LAYER_SMOKE; ++layer)
        std::memcpy(gGroundTiles[layer], gLayerTiles[layer],
                    sizeof(LayerTileRec) * (size_t)gLayerTileCount[layer]);
    gGroundKept = true;
}

// The tile layers under the sprites. Where the units cast no shadow of their own (it would fall
// exactly under them), the layers up to the hex grid lie under every sprite; otherwise the unit
// shadows come between the ground shadows and the trees, buildings and roads through trees.
void DrawGroundLayers() {
    DrawTileLayer(LAYER_TERRAIN, 0);
    DrawEdgeLayer();
    DrawTileLayer(LAYER_RIVER, 0);
    DrawTileShadowLayer(LAYER_PAVED, kPavedShadowHexes);
    DrawTileShadowLayer(LAYER_ROAD, kRoadShadowHexes);
    DrawTileLayer(LAYER_ROAD, kLowRoadHexes);
    DrawTileLayer(LAYER_PAVED, kLowPavedHexes);
    DrawTileShadowLayer(LAYER_FIELD, HEX_TREES);
    DrawTileShadowLayer(LAYER_PAVED, kBuildingHexes);
}

void DrawLayersOverShadows() {
    DrawTileLayer(LAYER_FIELD, 0);
    DrawTileLayer(LAYER_ROAD, HEX_TREES);
    DrawTileLayer(LAYER_PAVED, 0);
    DrawHexGrid();
}

} // namespace

const uint8_t* GetTerrainShape(int page) {
    if (page < 0 || page >= TERRAIN_SHAPES) return nullptr;
    const int z = ZoomIndex();
    return FetchShape(gTerrainTouched, gTerrainRefused[z], gTerrainShape[z], gTerrainVxrBase[z], page);
}

const uint8_t* GetIconShape(int file) {
    if (file < 0 || file >= ICON_SHAPES) return nullptr;
    return FetchShape(gIconTouched, gIconRefused, gIconShape, gIconVxrBase, file);
}

void RedrawMapView(int present, int side) {
    if (gDisplayOn == 0) return;
    while (IsAnimationActive())
        RunAnimationLoop();
    if (gScreenUpdateHook != nullptr) RecordEvent(8, (int)gViewX, (int)gViewY);
    gMapPane = PaneAt(PANE_MAP);
    if (gMapPane == nullptr) return;
    gMapTargetOk = ResolvePaneTarget(gMapPane, &gMapTarget) == 0;
    ++gTileSpanStamp;
    gTileSpanEntriesUsed = 0;
    gTileSpansUsed = 0;
    gTranslatedPixelsUsed = 0;
    std::memset(gTerrainTouched, 0, sizeof gTerrainTouched);
    std::memset(gIconTouched, 0, sizeof gIconTouched);
    SelectTranslationTable(gDarkTable);
    BuildVisibleCells();
    const int z = ZoomIndex();
    const bool shadowless = kUnitShadowDx[z] == 0 && kUnitShadowDy[z] == 0;
    if (!RestoreMapGround(shadowless)) {
        FillPane(gMapPane, 0);
        DrawGroundLayers();
        if (shadowless) DrawLayersOverShadows();
        KeepMapGround(shadowless);
    }
    if (!shadowless) {
        SelectTranslationTable(gShadowTable);
        DrawGroundUnitShadows(side);
        SelectTranslationTable(gDarkTable);
        DrawLayersOverShadows();
    }
    DrawMapObjects(side);
    DrawGroundUnits(side);
    SelectTranslationTable(gShadowTable);
    DrawAirUnitShadows(side);
    SelectTranslationTable(gDarkTable);
    DrawAirUnits(side);
    DrawMapText();
    if (gShowSmoke == 1) DrawTileLayer(LAYER_SMOKE, 0);
    DrawCursor();

    if (gOverviewMapFlag) {
        gOverviewMapFlag = 0;
        DrawOverviewMap(side, 0);
    }
    if (present) RefreshScreenForPane(PANE_MAP);
    StartPaletteCycling();
}

void CentreViewOnHex(int x, int y, int present, int side) {
    gViewX = (int16_t)(x - gViewCols / 2);
    gViewY = (int16_t)(y - gViewRows / 2);
    ClampViewOrigin();
    RedrawMapView(present, side);
    gOverviewX = gViewX;
    gOverviewY = gViewY;
    DrawOverviewMap(side, 1);
}

void SetUnitMapIcon(int side, int unit) {
    if (side >= 2 || side < 0 || unit < 0 || unit >= UnitLoopCount()) return;
    const UnitRec& u = gUnit[unit];
    int icon;
    if (gScenario.climate == 2 && gScenario.zone != 3)
        icon = u.iconWinter;
    else if (gScenario.climate == 0 || (gScenario.climate == 1 && gScenario.zone == 0))
        icon = u.iconDesert;
    else
        icon = u.iconNormal;
    if (icon == 0) icon = u.iconNormal;
    const IconPair pair = GetIconPair(icon);
    LocRec& loc = gLoc[unit];
    loc.side = (int16_t)side;
    loc.icon = pair.hull;
    loc.icon2 = pair.turret;
}

void ForgetMapGround() {
    gGroundKept = false;
}

void ForgetMapGraphics() {
    ForgetMapGround();
    ForgetSpriteFrames();
}

void SetOverviewMapFlag() {
    gOverviewMapFlag = 1;
}

void RequestAnimationPause() {}
void RequestAnimationResume() {}

// The resource loading (below the map view) precaches through this hook.
static const bool kPrecacheHooked = (gPrecacheTerrainHook = PrecacheTerrainShapes, true);

void PrecacheTerrainShapes() {
    static constexpr int kLevels[] = {0, 1, 2, 3, 5};
    for (int z : kLevels)
        gZoom = (int16_t)z;
}
