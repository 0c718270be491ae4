// Pictures of generated battles after both sides deployed automatically: an assault on a defended
// countryside, a river crossing and a beach landing, drawn by the map view from the real generated
// game data at the farthest zoom level (the whole map) and a near one over the defender's front.
// The frames are checked on pixels: nothing is drawn outside the map pane, and in the near view
// every unit shows (at the farthest level some foot figures shrink to nothing). With ZK_SHOTS_DIR set the map
// pane is written there as PNG files (deployment_<name>_z<zoom>.png) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/autodeploy.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "platform/gfx.h"
#include "settings/preferences.h"
#include "support/generatedbattle.h"
#include "support/mapshots.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace {

using generated_battle::BattleDef;

constexpr int kBackdrop = 255;

struct Shot {
    const char* name;
    BattleDef battle;
};

BattleDef Battle(int location, int water, int mission0, int mission1, int edge0, uint32_t seed) {
    BattleDef b;
    b.location = location;
    b.water = water;
    b.mission[0] = mission0;
    b.mission[1] = mission1;
    b.edge0 = edge0;
    b.cols = 80;
    b.rows = 60;
    b.points[0] = 5000;
    b.points[1] = 3500;
    b.seed = seed;
    return b;
}

const Shot kShots[] = {
    {"assault", Battle(0, generated_battle::WATER_NONE, MISSION_ASSAULT, MISSION_DEFEND, 0, 7)},
    {"river", Battle(0, generated_battle::WATER_RIVER, MISSION_DEFEND, MISSION_ASSAULT, 0, 8)},
    {"beach", Battle(62, generated_battle::WATER_BEACH, MISSION_ASSAULT, MISSION_DEFEND, 1, 9)},
};

class DeploymentShots : public ::testing::Test {
  protected:
    void SetUp() override { map_shots::EnterShotsFolder(&folder_, &previous_); }
    void TearDown() override {
        generated_battle::ForgetGeneratedBattle();
        map_shots::LeaveShotsFolder(folder_, previous_);
    }
    // The view at the zoom level centred on the hex.
    static void SetView(int zoom, int cx, int cy) {
        SetZoomLevel(zoom);
        gViewX = static_cast<int16_t>(std::max(0, cx - gViewCols / 2));
        gViewY = static_cast<int16_t>(std::max(0, cy - gViewRows / 2) & ~1);
        ClampViewOrigin();
    }
    // Every pixel of the window at the backdrop colour first; drawn for the side.
    static void Draw(int side) {
        FillPane(gDrawPane, kBackdrop);
        RedrawMapView(1, side);
    }
    std::vector<uint8_t> Frame() const {
        const uint8_t* p = GfxWindowPixels(gDrawWindow);
        return std::vector<uint8_t>(p, p + static_cast<size_t>(gScreenWidth) * gScreenHeight);
    }
    // Units on the map whose hex shows in the view.
    static std::vector<int> UnitsInView() {
        std::vector<int> units;
        for (int u = 0; u < UnitLoopCount(); ++u) {
            if (!gUnit[u].inUse || gUnit[u].carrier >= 0 || gLoc[u].x < 0) continue;
            const int vx = gLoc[u].x - gViewX, vy = gLoc[u].y - gViewY;
            if (vx >= 1 && vy >= 1 && vx < gViewCols - 1 && vy < gViewRows - 1) units.push_back(u);
        }
        return units;
    }

    std::string folder_, previous_;
};

TEST_F(DeploymentShots, DeployedBattlesShowEveryUnitInsideTheMapPane) {
    const char* shots = std::getenv("ZK_SHOTS_DIR");
    const PaneRec* pane = PaneAt(PANE_MAP);
    ASSERT_NE(pane, nullptr);
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.name);
        generated_battle::MakeGeneratedBattle(shot.battle);
        AutoDeploySide(1);
        AutoDeploySide(0);
        const int defender = gScenario.mission[0] >= MISSION_DELAY ? 0 : 1;
        // Drawn for the defender, whose obstacles show, with every unit of both sides in sight.
        gViewSide = static_cast<int16_t>(defender);
        for (int u = 0; u < UnitLoopCount(); ++u)
            gLoc[u].hidden = 0;
        gPref[PREF_ID_TAG] = 1;
        PlaceUnitIdTags();
        const int front = gScenario.mapEdge[defender] == 0 ? gMaxX / 2 - 8 : gMaxX / 2 + 8;
        for (int zoom : {0, 3}) {
            SCOPED_TRACE(zoom);
            SetView(zoom, zoom == 0 ? gMaxX / 2 : front, gMaxY / 2);
            // Each unit in view changes pixels about its hex's centre.
            std::vector<int> units = UnitsInView();
            for (int u : units)
                gUnit[u].inUse = 0;
            Draw(defender);
            const std::vector<uint8_t> ground = Frame();
            for (int u : units)
                gUnit[u].inUse = 1;
            Draw(defender);
            ASSERT_FALSE(units.empty());
            const uint8_t* pixels = GfxWindowPixels(gDrawWindow);
            int unseen = 0;
            for (int u : units) {
                int hx, hy;
                HexCentreToScreen(gLoc[u].x - gViewX, gLoc[u].y - gViewY, &hx, &hy);
                // A unit of a stack is drawn down the hex by its place in the stack.
                const int count = std::max<int>(1, gLoc[u].stackCount);
                const int index = std::clamp<int>(gLoc[u].stackIndex, 0, count - 1);
                hy += (CellByte(2) + 1) * (index + 1) / (count + 1) - CellCentreY();
                hx += pane->x1;
                hy += pane->y1;
                const int r = std::max(1, CellColumnStep() / 4);
                int changed = 0;
                for (int y = hy - r; y <= hy + r; ++y)
                    for (int x = hx - r; x <= hx + r; ++x) {
                        if (x < pane->x1 || x > pane->x2 || y < pane->y1 || y > pane->y2) continue;
                        const size_t i = static_cast<size_t>(y) * gScreenWidth + x;
                        changed += pixels[i] != ground[i];
                    }
                unseen += changed == 0;
            }
            if (zoom == 3) {
                EXPECT_EQ(unseen, 0) << "of " << units.size() << " units in view";
            }
            EXPECT_EQ(map_shots::CountPixelsOutsideMapPane(kBackdrop), 0);
            if (shots == nullptr) continue;
            char path[1024];
            std::snprintf(path, sizeof path, "%s/deployment_%s_z%d.png", shots, shot.name, zoom);
            EXPECT_EQ(map_shots::WriteMapPanePng(path), 0) << path;
        }
    }
}

} // namespace
