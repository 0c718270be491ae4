// Pictures of generated maps drawn by the map view from the real generated game data: maps of
// several location presets (a temperate town, temperate farmland, bocage, winter Russia, the desert, the
// jungle, Finnish forest and lakes, mountains, river crossings narrow and wide, beach landings) built by the
// generator and painted at the two farthest and two near zoom levels. The frames are checked on pixels: the
// map pane is covered and nothing is drawn outside it. With ZK_SHOTS_DIR set the map pane is written there as
// PNG files (mapgen_<location>[_river|_beach]_z<zoom>.png) to be looked at.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include "platform/gfx.h"
#include "support/mapshots.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace {

constexpr int kBackdrop = 255;

enum Water { kStreams, kCrossing, kBeach };
struct Shot {
    int location;
    int climate, month, zone;
    int cols, rows;
    Water water = kStreams;
    int widthPreset = 3; // river width - 1 of a crossing
};
// A map of each kind of country the presets make.
constexpr Shot kShots[] = {
    {131, 1, 6, 2, 80, 60},              // a town on the plains in summer
    {0, 1, 6, 2, 80, 60},                // Northern Europe in summer
    {62, 1, 7, 2, 80, 60},               // Normandy
    {36, 2, 1, 2, 80, 60},               // Russia in January
    {143, 0, 6, 0, 80, 60},              // the Western Desert
    {129, 1, 6, 3, 80, 60},              // jungle
    {15, 1, 8, 2, 80, 60},               // Finland in August
    {239, 1, 5, 2, 80, 60},              // Cassino's mountains
    {183, 2, 12, 2, 80, 60},             // the Kalach steppe in December
    {0, 1, 6, 2, 80, 60, kCrossing, 1},  // a narrow river crossing
    {36, 2, 7, 2, 80, 60, kCrossing, 6}, // a wide river in Russia in July
    {62, 1, 6, 2, 80, 60, kBeach},       // a landing in Normandy
    {129, 1, 6, 3, 80, 60, kBeach},      // a landing in the jungle
};

class GeneratedMapShots : public ::testing::Test {
  protected:
    void SetUp() override { map_shots::EnterShotsFolder(&folder_, &previous_); }
    void TearDown() override {
        map_shots::LeaveShotsFolder(folder_, previous_);
        ResetLocationSettings();
        ResetLocationTables();
        gRiverWidthPreset = -1;
        gRiverCrossingRequest = gBeachRequest = 0;
    }

    static void Generate(const Shot& shot) {
        ResetGameState();
        ResetLocationSettings();
        gRiverWidthPreset = static_cast<int16_t>(shot.widthPreset);
        gRiverCrossingRequest = shot.water == kCrossing ? 1 : 0;
        gBeachRequest = shot.water == kBeach ? 1 : 0;
        gMaxX = shot.cols;
        gMaxY = shot.rows;
        gScenario.location = static_cast<uint16_t>(shot.location);
        gScenario.climate = static_cast<uint8_t>(shot.climate);
        gScenario.month = static_cast<uint8_t>(shot.month);
        gScenario.zone = static_cast<uint8_t>(shot.zone);
        gScenario.mission[0] = 0;
        gScenario.mission[1] = 3;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        SeedRandom(static_cast<uint32_t>(1000 + shot.location + 100 * shot.water));
        GenerateMapFromPreset(shot.location);
    }
    // The view centred on the map, every pixel of the window at the backdrop colour first.
    void Draw(int zoom) {
        SetZoomLevel(zoom);
        FillPane(gDrawPane, kBackdrop);
        gViewX = static_cast<int16_t>(std::max(0, gMaxX / 2 - gViewCols / 2));
        gViewY = static_cast<int16_t>(std::max(0, gMaxY / 2 - gViewRows / 2) & ~1);
        ClampViewOrigin();
        RedrawMapView(1, 0);
    }
    uint8_t Pixel(int x, int y) const {
        return GfxWindowPixels(gDrawWindow)[static_cast<size_t>(y) * gScreenWidth + x];
    }

    std::string folder_, previous_;
};

TEST_F(GeneratedMapShots, GeneratedMapsCoverTheMapPane) {
    const char* shots = std::getenv("ZK_SHOTS_DIR");
    const PaneRec* pane = PaneAt(PANE_MAP);
    ASSERT_NE(pane, nullptr);
    for (const Shot& shot : kShots) {
        Generate(shot);
        for (int zoom : {0, 1, 3, 4}) {
            SCOPED_TRACE(std::string(gLocationName[shot.location]) + " zoom " + std::to_string(zoom));
            Draw(zoom);
            // Inside the map's inner hexes as the view shows them every pixel is drawn.
            int left, top, right, bottom;
            HexToScreen(1 - gViewX, 1 - gViewY, &left, &top);
            HexToScreen(gMaxX - 1 - gViewX, gMaxY - 1 - gViewY, &right, &bottom);
            left = std::max(left, 0) + pane->x1;
            top = std::max(top, 0) + pane->y1;
            right = std::min(right + pane->x1, static_cast<int>(pane->x2));
            bottom = std::min(bottom + pane->y1, static_cast<int>(pane->y2));
            ASSERT_LT(left, right);
            ASSERT_LT(top, bottom);
            int holes = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    holes += Pixel(x, y) == 0 || Pixel(x, y) == kBackdrop;
            EXPECT_EQ(holes, 0);
            EXPECT_EQ(map_shots::CountPixelsOutsideMapPane(kBackdrop), 0);
            if (shots == nullptr) continue;
            char path[1024];
            const char* kind[] = {"", "_river", "_beach"};
            std::snprintf(path, sizeof path, "%s/mapgen_%d%s_z%d.png", shots, shot.location, kind[shot.water],
                          zoom);
            EXPECT_EQ(map_shots::WriteMapPanePng(path), 0) << path;
        }
    }
}

} // namespace
