// The map frames at every zoom level, held as checksums of the whole drawing window: the
// benchmark's battle map (synthetic pages and sprites, dark and shadowed tiles, overlays, units
// turned every way) and a generated battle drawn from the generated game data. The drawing is
// tuned for speed again and again; these frames were recorded from the straightforward drawing
// and must not change by a single pixel. A frame drawn twice in a row must also come out the
// same (nothing kept from one redraw may leak into the next).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "ui/colourtables.h"
#include "ui/resources.h"
#include "data/locations.h"
#include "settings/preferences.h"
#include "platform/gfx.h"
#include "support/benchmap.h"
#include "support/generatedbattle.h"
#include "support/mapshots.h"
#include "ui/screen.h"

namespace {

uint64_t HashDrawWindow() {
    const uint8_t* p = GfxWindowPixels(gDrawWindow);
    const size_t n = (size_t)GfxWindowWidth(gDrawWindow) * (size_t)GfxWindowHeight(gDrawWindow);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The frame of the view with its origin at (x, y) (clamped as the game clamps it).
uint64_t DrawAt(int zoom, int x, int y, int side) {
    SetZoomLevel(zoom);
    gViewX = (int16_t)x;
    gViewY = (int16_t)y;
    ClampViewOrigin();
    FillPane(gDrawPane, 255);
    RedrawMapView(0, side);
    const uint64_t first = HashDrawWindow();
    RedrawMapView(0, side);
    EXPECT_EQ(HashDrawWindow(), first) << "the second redraw differs";
    return first;
}

struct View {
    int x, y;
};

TEST(MapFrames, TheBenchmarkMapAtEveryZoomLevel) {
    // The benchmark's view, the map's top-left corner and its bottom-right corner (tiles cut by
    // the pane's edges on every side).
    constexpr View kViews[] = {{40, 50}, {0, 0}, {160, 200}};
    constexpr uint64_t kFrames[ZOOM_LEVELS][3] = {
        {9759086996805348910ull, 4422597854106957189ull, 9922840603971160791ull},
        {11129168524797045512ull, 18396035776698924428ull, 9851292073914215998ull},
        {9757503741454980126ull, 14500107334175113592ull, 9755578607851073047ull},
        {5557068594232583305ull, 13262497594858371557ull, 12505059091785029305ull},
        {6595420672891011107ull, 1984974910921551494ull, 13458193695938430291ull},
        {1117379089184527006ull, 5235306117047187361ull, 4696471888525264491ull},
    };
    bench_map::PrepareBenchMap();
    for (int z = 0; z < ZOOM_LEVELS; ++z)
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE("zoom " + std::to_string(z) + " view " + std::to_string(v));
            EXPECT_EQ(DrawAt(z, kViews[v].x, kViews[v].y, 0), kFrames[z][v]);
        }
    // The map's pages and sprites live here, not in the shape cache: the next test must not
    // draw with them.
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
    std::memset(gIconShape, 0, sizeof gIconShape);
    FreeScreenWindows();
    ResetGameState();
}

// The ground kept from one redraw serves the next only while everything it was drawn from is
// the same: after each change the frame is the one a redraw with nothing kept draws, and after
// the change is undone it is the original frame again.
TEST(MapFrames, TheKeptGroundFollowsEveryChangeUnderIt) {
    bench_map::PrepareBenchMap();
    const int h = HexIndex(60, 70), g = HexIndex(61, 70); // g: a field and no building
    gField[g] = 750;
    gPaved[g] = -1;
    gBlock[g].flags = HEX_TREES;
    uint8_t* page = nullptr;
    struct Change {
        const char* what;
        int zoom;
        std::function<void()> make, undo;
    };
    int16_t saved = 0;
    uint8_t savedByte = 0;
    uint32_t savedFlags = 0;
    const Change kChanges[] = {
        {"ground tile", 0,
         [&] {
             saved = gTerrain[h];
             gTerrain[h] = 501;
         },
         [&] { gTerrain[h] = saved; }},
        {"edge tile", 1,
         [&] {
             saved = gEdge[h].tile[0];
             gEdge[h].count = 2;
             gEdge[h].tile[0] = 501;
         },
         [&] { gEdge[h].tile[0] = saved; }},
        {"field tile", 0,
         [&] {
             saved = gField[g];
             gField[g] = 755;
         },
         [&] { gField[g] = saved; }},
        {"hex flags", 2,
         [&] {
             savedFlags = gBlock[g].flags;
             gBlock[g].flags ^= HEX_TREES;
         },
         [&] { gBlock[g].flags = savedFlags; }},
        {"dark mark", 0,
         [&] {
             savedByte = gBlock[h].mark;
             gBlock[h].mark = savedByte ? 0 : 1;
         },
         [&] { gBlock[h].mark = savedByte; }},
        {"dark table", 0,
         [&] {
             savedByte = gDarkTable[20];
             gDarkTable[20] = 7;
         },
         [&] { gDarkTable[20] = savedByte; }},
        {"shadow table", 1,
         [&] {
             savedByte = gShadowTable[70];
             gShadowTable[70] = 9;
         },
         [&] { gShadowTable[70] = savedByte; }},
        {"hex grid", 1, [&] { gPref[PREF_HEX_SIDE] = 1; }, [&] { gPref[PREF_HEX_SIDE] = 0; }},
        {"another page in the slot", 0,
         [&] {
             page = gTerrainShape[0][2];
             gTerrainShape[0][2] = gTerrainShape[0][3];
         },
         [&] { gTerrainShape[0][2] = page; }},
        {"view scrolled", 1, [&] { gViewY = (int16_t)(gViewY + 1); },
         [&] { gViewY = (int16_t)(gViewY - 1); }},
    };
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.what);
        const uint64_t before = DrawAt(c.zoom, 40, 50, 0);
        c.make();
        RedrawMapView(0, 0);
        const uint64_t changed = HashDrawWindow();
        ForgetMapGround();
        RedrawMapView(0, 0);
        EXPECT_EQ(changed, HashDrawWindow());
        EXPECT_NE(changed, before) << "the change shows nowhere: the case proves nothing";
        c.undo();
        RedrawMapView(0, 0);
        EXPECT_EQ(HashDrawWindow(), before);
    }
    // A mark that a move leaves in a hex changes nothing drawn: the ground is copied back whole,
    // and only the sprites, the smoke and the cursor are drawn over it.
    static int copies, shapes;
    const auto countDraws = [](const GfxCover& c) {
        copies += c.kind == GFX_COVER_COPY ? 1 : 0;
        shapes += c.kind == GFX_COVER_SHAPE ? 1 : 0;
    };
    DrawAt(0, 40, 50, 0);
    gBlock[h].flags |= HEX_WAKE_MARK | HEX_DUST_MARK;
    copies = shapes = 0;
    gGfxCoverHook = countDraws;
    RedrawMapView(0, 0);
    const int keptCopies = copies, keptShapes = shapes;
    copies = shapes = 0;
    ForgetMapGround();
    RedrawMapView(0, 0);
    gGfxCoverHook = nullptr;
    EXPECT_EQ(keptCopies, 1);
    EXPECT_EQ(copies, 1) << "the fresh ground is kept";
    EXPECT_LT(keptShapes * 10, shapes);
    gBlock[h].flags &= ~(uint32_t)(HEX_WAKE_MARK | HEX_DUST_MARK);
    // Units moving over a kept ground: the frame a fresh redraw draws.
    for (int z : {0, 3}) {
        DrawAt(z, 40, 50, 0);
        PlaceLoc(0, 62, 72);
        PlaceLoc(1, 63, 72);
        RedrawMapView(0, 0);
        const uint64_t moved = HashDrawWindow();
        ForgetMapGround();
        RedrawMapView(0, 0);
        EXPECT_EQ(moved, HashDrawWindow()) << "zoom " << z;
    }
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
    std::memset(gIconShape, 0, sizeof gIconShape);
    FreeScreenWindows();
    ResetGameState();
}

class GeneratedMapFrames : public ::testing::Test {
  protected:
    void SetUp() override { map_shots::EnterShotsFolder(&folder_, &previous_); }
    void TearDown() override {
        generated_battle::ForgetGeneratedBattle();
        map_shots::LeaveShotsFolder(folder_, previous_);
    }
    std::string folder_, previous_;
};

// The frames depend on the generated game data and on the map generator as well as on the
// drawing: when either of those changes on purpose, record the frames again.
TEST_F(GeneratedMapFrames, AGeneratedBattleAtEveryZoomLevel) {
    generated_battle::BattleDef battle;
    battle.location = 62; // bocage: fields, hedges, roads, buildings and trees
    generated_battle::MakeGeneratedBattle(battle);
    gViewSide = 0;
    for (int u = 0; u < UnitLoopCount(); ++u)
        gLoc[u].hidden = 0;
    // The forces stand along the west and east edges.
    constexpr View kViews[] = {{0, 40}, {100, 40}};
    constexpr uint64_t kFrames[ZOOM_LEVELS][2] = {
        {3230622715941238412ull, 3154782785170380411ull},
        {17392386267488016107ull, 4491512287003287967ull},
        {10668564546091236502ull, 11513167536254121747ull},
        {11545196790559202601ull, 13460965050947171283ull},
        {113653272685718717ull, 10817162038741297140ull},
        {7160170365106293050ull, 2238576424442855437ull},
    };
    for (int z = 0; z < ZOOM_LEVELS; ++z)
        for (int v = 0; v < 2; ++v) {
            SCOPED_TRACE("zoom " + std::to_string(z) + " view " + std::to_string(v));
            EXPECT_EQ(DrawAt(z, kViews[v].x, kViews[v].y, 0), kFrames[z][v]);
        }
}

} // namespace
