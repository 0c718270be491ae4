// The map view fixture: generated terrain pages and sprites, and the prepared map.
#include "mapviewfixture.h"

#include <cstring>

#include "data/emblems.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "platform/shapefile.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace mapview_test {

// Builds shape files in memory and puts pointers to them in the global shape tables, so the
// drawing code under test works on frames of known plain colours. SetUp resets the globals,
// installs the graphics, lays bare ground and sets the zoom; tests then add PrepareMap or single
// units on top. PrepareGround wipes the map layers, so it has to run before anything is placed in
// them. The fixture's shapes_ owns the bytes while the tables hold raw pointers, which is why
// TearDown empties the tables.
std::vector<uint8_t> MakeTerrainPage(int zoom, const std::vector<uint8_t>& colours, int shape) {
    const int w = gCellTable[zoom][0] + 1, h = gCellTable[zoom][2] + 1;
    const int cx = (gCellTable[zoom][0] + 1) / 2, cy = (gCellTable[zoom][2] + 1) / 2;
    // The frame records keep raw pointers into these buffers, so both lists get their full length
    // here and must live until BuildShapeFile has run.
    std::vector<std::vector<uint8_t>> pixels(colours.size()), opaque(colours.size());
    std::vector<ShapeFrameImage> frames;
    for (size_t f = 0; f < colours.size(); ++f) {
        pixels[f].assign((size_t)w * h, colours[f]);
        opaque[f].assign((size_t)w * h, 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The colour fills the whole frame; only this mask gives the shape. With cx 20,
                // shape 1 keeps columns 19 to 21; a shape number above 3 leaves the mask all zero.
                bool on = shape == 0;
                if (shape == 1) on = x >= cx - 1 && x <= cx + 1;
                if (shape == 2) on = y >= cy - 1 && y <= cy + 1;
                if (shape == 3) on = x >= cx - 2 && x <= cx + 2 && y >= cy - 2 && y <= cy + 2;
                opaque[f][(size_t)y * w + x] = on ? 1 : 0;
            }
        }
        frames.push_back({w, h, cx, cy, pixels[f].data(), opaque[f].data(), -1});
    }
    std::vector<uint8_t> out;
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void; a failed build
    // is reported and the result is still returned.
    EXPECT_EQ(0, BuildShapeFile(frames.data(), (int)frames.size(), out));
    return out;
}

std::vector<uint8_t> MakeSpriteFile(int frameCount, int size, int firstColour) {
    std::vector<std::vector<uint8_t>> pixels(frameCount);
    std::vector<ShapeFrameImage> frames;
    for (int f = 0; f < frameCount; ++f) {
        // The colour must stay within a byte: the 30 emblem frames starting at 100 use 100 to 129.
        pixels[f].assign((size_t)size * size, (uint8_t)(firstColour + f));
        frames.push_back({size, size, size / 2, size / 2, pixels[f].data(), nullptr, -1});
    }
    std::vector<uint8_t> out;
    EXPECT_EQ(0, BuildShapeFile(frames.data(), frameCount, out));
    return out;
}

void MapViewTest::SetUp() {
    ToolkitTest::SetUp();
    ResetGameState();
    // Cells that InstallGraphics does not fill must be null, not pointers left by an earlier test.
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
    std::memset(gIconShape, 0, sizeof gIconShape);
    InstallGraphics();
    // No wait per scroll step, so tests that scroll hundreds of steps stay quick.
    gScrollSpeed = 0;
    gScrollSensitivity = 12;
    gOverviewDisabled = 0;
    gOverviewX = gOverviewY = 0;
    gShowSmoke = 1;
    gShowMapText = 1;
    gShowUnitLabels = 0;
    gHideWrecks = 0;
    gViewSide = 0;
    gOrdersSide = 0;
    gCurrentFormation = -1;
    gFigureStyle[0] = gFigureStyle[1] = 0;
    PrepareGround(24, 20);
    gViewX = gViewY = 0;
    SetZoomLevel(ZOOM_DEFAULT);
    gCursorHidden = 1;
    // A tile number is page times 250 plus the frame, so page 5 gives 1250, its frame 0.
    gCursorTile = kCursorPage * 250;
}

// The buffers in shapes_ are freed with the fixture object, after this method, so the global
// tables must let go of them here.
void MapViewTest::TearDown() {
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
    std::memset(gIconShape, 0, sizeof gIconShape);
    ToolkitTest::TearDown();
}

// The present zoom is applied again as the last step, once the panes have their new size, so that
// SetZoomLevel works from the new layout.
void MapViewTest::Layout(int width, int height) {
    gRequestedWidth = width;
    gRequestedHeight = height;
    LayOutScreen();
    CreateScreenWindows();
    SetZoomLevel(gZoom);
}

void MapViewTest::InstallGraphics() {
    shapes_.clear();
    // Five pages at six zoom levels and two sprite files make 32 buffers.
    shapes_.reserve(6 * 5 + 2);
    for (int z = 0; z < ZOOM_LEVELS; ++z) {
        const struct {
            int page;
            std::vector<uint8_t> colours;
            int shape;
        } pages[] = {{kGroundPage, {kGrass, kForest}, 0},
                     {kRiverPage, {kRiver}, 1},
                     {kRoadPage, {kRoad}, 2},
                     {kSmokePage, {kSmoke}, 3},
                     {kCursorPage, {kCursor}, 3}};
        for (const auto& p : pages) {
            shapes_.push_back(MakeTerrainPage(z, p.colours, p.shape));
            gTerrainShape[z][p.page] = shapes_.back().data();
        }
    }
    shapes_.push_back(MakeSpriteFile(2, 40, kOwnUnit));
    gIconShape[2] = shapes_.back().data();
    shapes_.push_back(MakeSpriteFile(30, 30, kFlagBase));
    gIconShape[kEmblemFile] = shapes_.back().data();
    ForgetMapGraphics(); // new pages may lie where earlier tests' pages lay
}

void MapViewTest::PrepareGround(int width, int height) {
    gMaxX = width;
    gMaxY = height;
    // Covers the whole store and not just width by height, so nothing from a larger map remains
    // beyond the new borders.
    for (int x = 0; x < MAP_STORE_X; ++x) {
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            const int h = HexIndex(x, y);
            gTerrain[h] = (int16_t)(kGroundPage * 250 + (x < kForestFrom ? 0 : 1));
            // Tile 0 would be a real number, so -1 stands for no tile in these layers.
            gRiver[h] = gRoad[h] = gPaved[h] = gField[h] = gSmoke[h] = -1;
            gTerId[h] = 0;
            gEdge[h] = EdgeRec{};
            gBlock[h] = BlockRec{};
        }
    }
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        gScenario.vhX[i] = NO_VICTORY_HEX;
}

// Fills the unit record and the location record of the same index. Speed, status and dugIn are not
// assigned here; tests set them after the call.
void MapViewTest::PlaceUnit(int u, int side, Hex hex, int icon, int hidden) {
    UnitRec& unit = gUnit[u];
    unit.inUse = 1;
    unit.side = (uint8_t)side;
    unit.unitClass = 1; // infantry: a ground unit
    unit.carrier = -1;
    unit.formation = -1;
    unit.hullAngle = 0;
    unit.turretAngle = 0;
    // The count only grows: placing unit 3 first makes it 4, and placing unit 1 later leaves it at
    // 4.
    if (gUnitCount <= u) gUnitCount = (int16_t)(u + 1);
    LocRec& loc = gLoc[u];
    loc.icon = (int16_t)icon;
    loc.icon2 = -1;
    loc.side = (int16_t)side;
    loc.hidden = (uint8_t)hidden;
    loc.facing = 0;
    PlaceLoc(u, hex.x, hex.y);
}

void MapViewTest::PrepareMap() {
    RiverAt(kRiverHex.x, kRiverHex.y) = kRiverPage * 250;
    BlockAt(kRiverHex.x, kRiverHex.y).flags = HEX_STREAM;
    RoadAt(kRoadHex.x, kRoadHex.y) = kRoadPage * 250;
    BlockAt(kRoadHex.x, kRoadHex.y).flags = HEX_SECONDARY_ROAD;
    RoadAt(kUnflaggedRoadHex.x, kUnflaggedRoadHex.y) = kRoadPage * 250; // no road flag: not drawn
    SmokeTileAt(kSmokeHex.x, kSmokeHex.y) = kSmokePage * 250;
    BlockAt(kDarkHex.x, kDarkHex.y).mark = 1;
    PlaceUnit(0, 0, kOwnHex, kOwnIcon, 0);
    PlaceUnit(1, 1, kEnemyHex, kEnemyIcon, 1);
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 11;
    gScenario.vhX[0] = (uint8_t)kObjectiveHex.x;
    gScenario.vhY[0] = (uint8_t)kObjectiveHex.y;
    gScenario.vhOwner[0] = 0;
    gScenario.vhValue[0] = 10;
    // The preference has to be on before the call, which places flags only then; the second
    // argument 0 keeps it from being toggled.
    gPref[PREF_OBJ_FLAGS] = 1;
    ShowObjectiveFlags(0, 0);
}

uint8_t MapViewTest::CentrePixel(Hex hex, int ox, int oy) const {
    int px, py;
    // HexCentreToScreen takes cells relative to the view and gives points relative to the pane, so
    // the view origin is subtracted before and the pane corner added after. Hex (6, 8) in a view
    // at (2, 3) is cell (4, 5).
    HexCentreToScreen(hex.x - gViewX, hex.y - gViewY, &px, &py);
    const PaneRec* pane = PaneAt(PANE_MAP);
    return Pixel(pane->x1 + px + ox, pane->y1 + py + oy);
}

} // namespace mapview_test
