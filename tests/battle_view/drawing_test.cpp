// Drawing the map headless on the prepared map: frame pixels at chosen hexes per zoom level,
// dark hexes, hidden enemies, layer filters, sprites, and nothing drawn outside the map pane.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <vector>

#include "view/mapdraw.h"
#include "data/recorder.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "ui/colourtables.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "mapviewfixture.h"
#include "platform/shapefile.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace {

using namespace mapview_test;

// Every pixel of the drawing window outside the rectangle still has the backdrop colour.
int CountChangedOutside(const PaneRec* inside, int width, int height) {
    const uint8_t* pixels = GfxWindowPixels(gDrawWindow);
    int changed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool in = x >= inside->x1 && x <= inside->x2 && y >= inside->y1 && y <= inside->y2;
            if (!in && pixels[(size_t)y * width + x] != kBackdrop) ++changed;
        }
    return changed;
}

TEST_F(MapViewTest, PixelsOfThePreparedMapAtEveryZoomLevel) {
    PrepareMap();
    for (int z = 0; z < ZOOM_LEVELS; ++z) {
        SCOPED_TRACE(z);
        SetZoomLevel(z);
        CentreViewOnHex(8, 8, 0, 0);
        EXPECT_EQ(CentrePixel({6, 10}), kGrass);
        EXPECT_EQ(CentrePixel({10, 7}), kForest);
        EXPECT_EQ(CentrePixel(kDarkHex), gDarkTable[kGrass]);
        EXPECT_EQ(CentrePixel(kRiverHex), kRiver);
        EXPECT_EQ(CentrePixel(kRoadHex), kRoad);
        EXPECT_EQ(CentrePixel(kUnflaggedRoadHex), kGrass); // a road tile without road flags
        EXPECT_EQ(CentrePixel(kSmokeHex), kSmoke);
        EXPECT_EQ(CentrePixel(kOwnHex), kOwnUnit);
        EXPECT_EQ(CentrePixel(kEnemyHex), kGrass); // hidden from side 0
        // The objective flag of nation 12 (U.S.Army): emblem frame 12 of file 95.
        EXPECT_EQ(CentrePixel(kObjectiveHex), kFlagBase + 12);
        if (z >= 1) {
            // River and road tiles are transparent away from their bars.
            EXPECT_EQ(CentrePixel(kRiverHex, -5, 0), kGrass);
            EXPECT_EQ(CentrePixel(kRoadHex, 0, -5), kGrass);
        }
    }
}

TEST_F(MapViewTest, TheOtherSideSeesItsOwnHiddenUnit) {
    PrepareMap();
    CentreViewOnHex(8, 8, 0, 1);
    EXPECT_EQ(CentrePixel(kEnemyHex), kEnemyUnit);
    EXPECT_EQ(CentrePixel(kOwnHex), kOwnUnit); // not hidden: both sides see it
    gLoc[0].hidden = 1;
    RedrawMapView(0, 2); // a viewer of neither side sees only unhidden things
    EXPECT_EQ(CentrePixel(kOwnHex), kGrass);
    EXPECT_EQ(CentrePixel(kEnemyHex), kGrass);
}

TEST_F(MapViewTest, SwitchesTurnLayersOff) {
    PrepareMap();
    CentreViewOnHex(8, 8, 0, 0);
    gShowSmoke = 0;
    gPref[PREF_OBJ_FLAGS] = 0;
    RedrawMapView(0, 0);
    EXPECT_EQ(CentrePixel(kSmokeHex), kForest);
    EXPECT_EQ(CentrePixel(kObjectiveHex), kGrass);
    gUnit[0].status = UNIT_DESTROYED;
    gHideWrecks = 1;
    RedrawMapView(0, 0);
    EXPECT_EQ(CentrePixel(kOwnHex), kGrass);
    gUnit[0].status = UNIT_ABANDONED; // an abandoned vehicle stays
    RedrawMapView(0, 0);
    EXPECT_EQ(CentrePixel(kOwnHex), kOwnUnit);
    // With the display off nothing is drawn at all.
    FillPane(PaneAt(PANE_MAP), kBackdrop);
    gDisplayOn = 0;
    RedrawMapView(0, 0);
    gDisplayOn = 1;
    EXPECT_EQ(CentrePixel(kOwnHex), kBackdrop);
}

TEST_F(MapViewTest, NegativeAndMissingGraphicsAreNotDrawn) {
    PrepareMap();
    gLoc[0].icon = -5;
    TerrainAt(3, 12) = -250;
    TerrainAt(2, 12) = 120 * 250;             // a page with no shape
    TerrainAt(1, 12) = kGroundPage * 250 + 7; // a frame past the page's count
    CentreViewOnHex(8, 8, 0, 0);
    SetZoomLevel(4);
    CentreViewOnHex(4, 10, 0, 0);
    EXPECT_EQ(CentrePixel(kOwnHex), kGrass);
    EXPECT_EQ(CentrePixel({3, 12}), 0);
    EXPECT_EQ(CentrePixel({2, 12}), 0);
    EXPECT_EQ(CentrePixel({1, 12}), 0);
}

TEST_F(MapViewTest, StackedUnitsShareTheCell) {
    PrepareMap();
    SetZoomLevel(4);
    PlaceUnit(2, 0, kOwnHex, kEnemyIcon, 0);
    PlaceUnit(3, 0, kOwnHex, kOwnIcon, 0);
    EXPECT_EQ((int)gLoc[2].stackIndex, 1);
    EXPECT_EQ((int)gLoc[3].stackCount, 3);
    CentreViewOnHex(8, 8, 0, 0);
    // Three units at zoom 4 stand 53 * k / 4 below the cell top: 13, 26 and 39.
    int px, py;
    HexToScreen(kOwnHex.x - gViewX, kOwnHex.y - gViewY, &px, &py);
    const PaneRec* pane = PaneAt(PANE_MAP);
    const int cx = pane->x1 + px + CellCentreX();
    // The 40-pixel sprites overlap: each lower one is drawn over the one above it.
    EXPECT_EQ(Pixel(cx, pane->y1 + py + 13 - 16), kOwnUnit);   // unit 0 above the others
    EXPECT_EQ(Pixel(cx, pane->y1 + py + 26 - 16), kEnemyUnit); // unit 2 in the middle
    EXPECT_EQ(Pixel(cx, pane->y1 + py + 39 + 16), kOwnUnit);   // unit 3 at the bottom
}

TEST_F(MapViewTest, WestFacingUnitsAreMirroredNotUpsideDown) {
    // A sprite whose top half is the own colour and bottom half the enemy colour.
    std::vector<uint8_t> pixels(40 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            pixels[y * 40 + x] = y < 20 ? kOwnUnit : kEnemyUnit;
    ShapeFrameImage frame = {40, 40, 20, 20, pixels.data(), nullptr, -1};
    std::vector<uint8_t> file;
    ASSERT_EQ(0, BuildShapeFile(&frame, 1, file));
    gIconShape[2] = file.data();
    PrepareMap();
    SetZoomLevel(4);
    const PaneRec* pane = PaneAt(PANE_MAP);
    const struct {
        int angle;
        uint8_t above;
    } cases[] = {{0, kOwnUnit}, {200, kOwnUnit}, {180, kOwnUnit}, {90, kOwnUnit}, {3600, kOwnUnit}};
    for (const auto& c : cases) {
        gUnit[0].hullAngle = (int16_t)c.angle;
        CentreViewOnHex(8, 8, 0, 0);
        int px, py;
        HexCentreToScreen(kOwnHex.x - gViewX, kOwnHex.y - gViewY, &px, &py);
        // 90 degrees turns the top half to the right; the mirrored west-facing turns keep it up.
        if (c.angle == 90)
            EXPECT_EQ(Pixel(pane->x1 + px - 10, pane->y1 + py), kEnemyUnit) << c.angle;
        else
            EXPECT_EQ(Pixel(pane->x1 + px, pane->y1 + py - 10), c.above) << c.angle;
    }
    gIconShape[2] = nullptr;
}

TEST_F(MapViewTest, NothingIsDrawnOutsideTheMapPane) {
    PrepareMap();
    // Sprites and tiles on every edge of the map and the cursor at a corner.
    PlaceUnit(4, 0, {1, 1}, kOwnIcon, 0);
    PlaceUnit(5, 0, {22, 18}, kOwnIcon, 0);
    SmokeTileAt(0, 0) = kSmokePage * 250;
    SmokeTileAt(23, 19) = kSmokePage * 250;
    gCursorHidden = 0;
    gCursorX = 23;
    gCursorY = 0;
    gPref[PREF_HEX_SIDE] = 1;
    gShowUnitLabels = 1;
    struct Screen {
        int w, h;
    };
    for (Screen s : {Screen{640, 480}, Screen{1024, 768}}) {
        Layout(s.w, s.h);
        for (int z = 0; z < ZOOM_LEVELS; ++z) {
            SetZoomLevel(z);
            for (Hex centre : {Hex{0, 0}, Hex{23, 19}, Hex{12, 10}}) {
                FillPane(gDrawPane, kBackdrop);
                gViewX = (int16_t)(centre.x - gViewCols / 2);
                gViewY = (int16_t)(centre.y - gViewRows / 2);
                ClampViewOrigin();
                RedrawMapView(0, 0);
                EXPECT_EQ(CountChangedOutside(PaneAt(PANE_MAP), gScreenWidth, gScreenHeight), 0)
                    << s.w << " zoom " << z << " centre " << centre.x << "," << centre.y;
            }
        }
    }
}

TEST_F(MapViewTest, CursorAndHexGrid) {
    PrepareMap();
    SetZoomLevel(3);
    gCursorHidden = 0;
    gCursorX = 3;
    gCursorY = 5;
    CentreViewOnHex(8, 8, 0, 0);
    EXPECT_EQ(CentrePixel({3, 5}), kCursor);
    gCursorHidden = 1;
    RedrawMapView(0, 0);
    EXPECT_EQ(CentrePixel({3, 5}), kGrass);
    // The grid draws the left edge of each cell in colour 0, but never at zoom 0.
    gPref[PREF_HEX_SIDE] = 1;
    RedrawMapView(0, 0);
    int px, py;
    HexToScreen(3 - gViewX, 5 - gViewY, &px, &py);
    const PaneRec* pane = PaneAt(PANE_MAP);
    EXPECT_EQ(Pixel(pane->x1 + px, pane->y1 + py + 20), 0);
    EXPECT_EQ(Pixel(pane->x1 + px + 5, pane->y1 + py + 20), kGrass);
    SetZoomLevel(0);
    CentreViewOnHex(8, 8, 0, 0);
    HexToScreen(3 - gViewX, 4 - gViewY, &px, &py);
    EXPECT_EQ(Pixel(pane->x1 + px, pane->y1 + py + 5), kGrass);
}

TEST_F(MapViewTest, EdgeOverlaysByTerrainLevelAndEndOfList) {
    PrepareMap();
    SetZoomLevel(4);
    // The list stops at an entry naming a frame its page does not have: only its first tile shows.
    EdgeRec& e = EdgeAt(3, 4);
    e.count = 3;
    e.tile[0] = kSmokePage * 250;
    e.tile[1] = kRoadPage * 250 + 9;
    e.tile[2] = kRiverPage * 250;
    EdgeRec& f = EdgeAt(4, 4);
    f.count = 2;
    f.tile[0] = -1; // skipped, the list goes on
    f.tile[1] = kRiverPage * 250;
    CentreViewOnHex(5, 6, 0, 0);
    EXPECT_EQ(CentrePixel({3, 4}), kSmoke);
    EXPECT_EQ(CentrePixel({3, 4}, 0, -5), kGrass); // no river bar above the smoke square
    EXPECT_EQ(CentrePixel({4, 4}, 0, -5), kRiver);
}

// The real shape cache over the game folder's graphics files, then the fixture graphics and the
// prepared map.
class ShapeCacheTest : public MapViewTest {
  protected:
    bool StartShapeCacheWithPreparedMap() {
        if (InitVxrCache(ICON_SHAPES + TERRAIN_ZOOMS * TERRAIN_SHAPES + 8, AllocFromArena, FreeToArena,
                         GetDataFileSize, BuildShapePath, ReadWholeFile) < 0)
            return false;
        RegisterShapeCaches();
        InstallGraphics();
        PrepareMap();
        return true;
    }
};

TEST_F(ShapeCacheTest, TerrainPagesLoadLazilyThroughTheShapeCache) {
    // Page 6 of zoom 2 exists only as a file in the game folder.
    toolkit_test::WriteFile("game data/graphics/ter06z2.shp", MakeTerrainPage(2, {33}, 0));
    ASSERT_TRUE(StartShapeCacheWithPreparedMap());
    TerrainAt(5, 5) = 6 * 250;
    SetZoomLevel(2);
    ASSERT_EQ(gTerrainShape[2][6], nullptr);
    CentreViewOnHex(8, 8, 0, 0);
    EXPECT_NE(gTerrainShape[2][6], nullptr);
    EXPECT_EQ(CentrePixel({5, 5}), 33);
    EXPECT_EQ(gTerrainShape[3][6], nullptr); // other levels stay unloaded
}

// A redraw over a kept ground draws none of its tiles, but its pages still count as just used:
// the cache evicts the pages and graphics not used for longest first.
TEST_F(ShapeCacheTest, ARedrawOverAKeptGroundStillUsesItsPages) {
    toolkit_test::WriteFile("game data/graphics/ter06z2.shp", MakeTerrainPage(2, {33}, 0));
    ASSERT_TRUE(StartShapeCacheWithPreparedMap());
    TerrainAt(5, 5) = 6 * 250;
    SetZoomLevel(2);
    CentreViewOnHex(8, 8, 0, 0);
    VxrSlotRec before{}, after{};
    ASSERT_TRUE(GetVxrSlot(gTerrainVxrBase[2] + 6, &before));
    RedrawMapView(0, 0);
    ASSERT_TRUE(GetVxrSlot(gTerrainVxrBase[2] + 6, &after));
    EXPECT_GT(after.stamp, before.stamp);
    EXPECT_EQ(CentrePixel({5, 5}), 33);
}

TEST_F(ShapeCacheTest, AMalformedShapeFileIsNotDrawnFrom) {
    std::vector<uint8_t> bad = MakeTerrainPage(2, {33}, 0);
    bad.resize(bad.size() / 2); // cut short: the row table points past the end
    toolkit_test::WriteFile("game data/graphics/ter07z2.shp", bad);
    ASSERT_TRUE(StartShapeCacheWithPreparedMap());
    TerrainAt(5, 5) = 7 * 250;
    SetZoomLevel(2);
    CentreViewOnHex(8, 8, 0, 0);
    EXPECT_EQ(CentrePixel({5, 5}), 0);
    EXPECT_EQ(GetTerrainShape(7), nullptr);
    EXPECT_EQ(CentrePixel({6, 5}), kGrass);
}

} // namespace

namespace {

void CountPaneUpdates(int) {}

using namespace mapview_test;

TEST_F(MapViewTest, RedrawsAreRecordedWhileTheRecorderHookIsInstalled) {
    PrepareGround(24, 20);
    gViewX = 2;
    gViewY = 3;
    ASSERT_TRUE(OpenRecChannel(1000, 0, 1));
    RedrawMapView(0, 0);
    EXPECT_EQ(gRecChannel[0].write, 0);
    gScreenUpdateHook = CountPaneUpdates;
    RedrawMapView(0, 0);
    gScreenUpdateHook = nullptr;
    // Event 8 with the view origin: type word, then x and y as 16-bit words.
    const uint8_t expected[8] = {8, 0, 0, 0, 2, 0, 3, 0};
    ASSERT_EQ(gRecChannel[0].write, 8);
    EXPECT_EQ(0, std::memcmp(RecChannelBuffer(0), expected, sizeof expected));
    CloseRecChannel(0);
}

TEST_F(MapViewTest, TheOverviewFlagRedrawsTheOverviewOnce) {
    PrepareGround(24, 20);
    const PaneRec* box = PaneAt(PANE_OVERVIEW);
    FillPane(box, kBackdrop);
    RedrawMapView(0, 0);
    EXPECT_EQ(Pixel(box->x1 + 5, box->y1 + 5), kBackdrop);
    SetOverviewMapFlag();
    RedrawMapView(0, 0);
    EXPECT_EQ(Pixel(box->x1 + 5, box->y1 + 5), 18);
    FillPane(box, kBackdrop);
    RedrawMapView(0, 0);
    EXPECT_EQ(Pixel(box->x1 + 5, box->y1 + 5), kBackdrop);
}

} // namespace
