// Screenshots of the test battlefield drawn by the map view from the real generated game data:
// the program's own resource loading in a game folder, the map painted with the map core, units
// of both sides from the generated order of battle, RedrawMapView at each of the six zoom levels.
// The frames are checked on pixels: the map area has no holes, every unit shows, nothing is drawn
// outside the map pane. With ZK_SHOTS_DIR set the frames are written there as PNG files
// (battlefield_z0.png .. battlefield_z5.png, battlefield_winter_z0.png .., battlefield_desert_z0.png ..)
// to be looked at; summer, winter and the desert each draw their own ground, trees and unit colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "data/arena.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "shell/winmain.h"
#include "support/mapshots.h"
#include "support/testbattlefield.h"
#include "ui/screen.h"

namespace {

namespace fs = std::filesystem;

// The battlefield's features sit in the middle of a larger map, so that the view is full of map
// at every zoom level but the farthest, where the whole map shows.
constexpr int kCols = 44, kRows = 40, kOffsetX = 11, kOffsetY = 12;
constexpr int kBackdrop = 255; // the drawing window's colour before each redraw
constexpr int kSideNation[2] = {12, 11};

struct Placement {
    int side;
    const char* name; // the order-of-battle entry: the first whose name starts so
    int x, y;         // relative to the features' corner
};
// Defenders in and around the village, attackers coming over the hill and along the road.
constexpr Placement kPlacements[] = {
    {0, "Rifle Sqd", 9, 5}, {0, "M1A1 Abrams", 10, 8}, {0, "M109 SP", 8, 9},       {0, "M2 Bradley", 7, 6},
    {1, "T-72B", 16, 6},    {1, "T-80BV", 15, 4},      {1, "Rifle Sqd AK", 14, 8}, {1, "BMP-2", 17, 7},
};
constexpr int kUnits = (int)(sizeof kPlacements / sizeof kPlacements[0]);

class BattlefieldShots : public ::testing::Test {
  protected:
    void SetUp() override { map_shots::EnterShotsFolder(&folder_, &previous_); }
    void TearDown() override {
        ForgetOobFile();
        map_shots::LeaveShotsFolder(folder_, previous_);
    }

    // The first entry of the nation's order of battle whose name starts with the text.
    static int FindEntry(const uint8_t* oob, const char* name) {
        for (int entry = 1; entry < OOB_ENTRIES; ++entry)
            if (std::strncmp((const char*)oob + OobUnitNameAt(entry), name, std::strlen(name)) == 0)
                return entry;
        return -1;
    }

    void PlaceUnits() {
        for (int side = 0; side < 2; ++side)
            gScenario.nation[side] = (uint8_t)kSideNation[side];
        for (int u = 0; u < kUnits; ++u) {
            const Placement& p = kPlacements[u];
            const uint8_t* oob = LoadOobFile(kSideNation[p.side]);
            ASSERT_NE(oob, nullptr) << LastOobLoadError();
            const int entry = FindEntry(oob, p.name);
            ASSERT_GE(entry, 0) << p.name;
            UnitRec& unit = gUnit[u];
            unit = UnitRec{};
            unit.inUse = 1;
            unit.side = (uint8_t)p.side;
            unit.carrier = unit.passenger = unit.leader = -1;
            unit.formation = -1;
            unit.unitType = -1;
            unit.oobNation = (uint8_t)kSideNation[p.side];
            unit.oobEntry = (uint16_t)entry;
            unit.emblemNation = (uint8_t)kSideNation[p.side];
            for (size_t i = 0; i < sizeof unit.weapon / sizeof unit.weapon[0]; ++i)
                unit.weapon[i] = -1;
            if (gUnitCount <= u) gUnitCount = (int16_t)(u + 1);
            ASSERT_GE(InitUnitFromOob(u, 1, 1), 0) << u;
            unit.hullAngle = unit.turretAngle = (int16_t)(p.side == 0 ? 0 : 180);
            SetUnitMapIcon(p.side, u);
            ASSERT_GE((int)gLoc[u].icon, 0) << u;
            gLoc[u].hidden = 0;
            PlaceLoc(u, kOffsetX + p.x, kOffsetY + p.y);
        }
        // An objective in the village held by the defenders.
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            gScenario.vhX[i] = NO_VICTORY_HEX;
        gScenario.vhX[0] = (uint8_t)(kOffsetX + 10);
        gScenario.vhY[0] = (uint8_t)(kOffsetY + 5);
        gScenario.vhOwner[0] = 0;
        gScenario.vhValue[0] = 10;
        gPref[PREF_OBJ_FLAGS] = 1;
        ShowObjectiveFlags(0, 0);
    }

    // Redraws the view centred on the village with every pixel of the window at the backdrop
    // colour first.
    void Draw(int zoom) {
        SetZoomLevel(zoom);
        FillPane(gDrawPane, kBackdrop);
        gViewX = (int16_t)(kOffsetX + 11 - gViewCols / 2);
        gViewY = (int16_t)((kOffsetY + 7 - gViewRows / 2) & ~1);
        ClampViewOrigin();
        RedrawMapView(1, 0);
    }
    uint8_t Pixel(int x, int y) const {
        return GfxWindowPixels(gDrawWindow)[(size_t)y * (size_t)gScreenWidth + (size_t)x];
    }
    std::vector<uint8_t> Frame() const {
        const uint8_t* p = GfxWindowPixels(gDrawWindow);
        return std::vector<uint8_t>(p, p + (size_t)gScreenWidth * (size_t)gScreenHeight);
    }

    std::string folder_, previous_;
};

// Sprites and markers on or off: the units, their ID tags and the objective flags.
void ShowUnits(bool on) {
    for (int u = 0; u < kUnits; ++u)
        gUnit[u].inUse = on ? 1 : 0;
    PlaceUnitIdTags();
    gPref[PREF_ID_TAG] = on ? 1 : 0;
    gPref[PREF_OBJ_FLAGS] = on ? 1 : 0;
}

// In summer, winter and the desert (each with its own ground, trees and unit colours).
TEST_F(BattlefieldShots, EveryZoomLevelCoversTheMapShowsTheUnitsAndKeepsToThePane) {
    const char* shots = std::getenv("ZK_SHOTS_DIR");
    const PaneRec* pane = PaneAt(PANE_MAP);
    ASSERT_NE(pane, nullptr);
    for (int view = 0; view < 3 * ZOOM_LEVELS; ++view) {
        const test_battlefield::Season& season = test_battlefield::kSeasons[view / ZOOM_LEVELS];
        const int z = view % ZOOM_LEVELS;
        SCOPED_TRACE(std::string(season.name) + "zoom " + std::to_string(z));
        if (z == 0) {
            test_battlefield::PaintTestBattlefield(season, kCols, kRows, kOffsetX, kOffsetY);
            PlaceUnits();
        }
        // The ground alone: inside the map's inner hexes as the view shows them, every pixel is
        // drawn and none is the pane's clear colour.
        ShowUnits(false);
        Draw(z);
        const std::vector<uint8_t> ground = Frame();
        int left, top, right, bottom;
        HexToScreen(1 - gViewX, 1 - gViewY, &left, &top);
        HexToScreen(kCols - 1 - gViewX, kRows - 1 - gViewY, &right, &bottom);
        left = std::max(left, 0) + pane->x1;
        top = std::max(top, 0) + pane->y1;
        right = std::min(right + pane->x1, (int)pane->x2);
        bottom = std::min(bottom + pane->y1, (int)pane->y2);
        ASSERT_LT(left, right);
        ASSERT_LT(top, bottom);
        // Where the view starts inside the map, the map reaches the pane's edge.
        if (gViewX >= 1) {
            EXPECT_EQ(left, pane->x1);
        }
        if (gViewY >= 1) {
            EXPECT_EQ(top, pane->y1);
        }
        if (z >= 2) {
            EXPECT_TRUE(gViewX >= 1 && gViewY >= 1);
        }
        int holes = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                holes += Pixel(x, y) == 0 || Pixel(x, y) == kBackdrop;
        EXPECT_EQ(holes, 0);

        // Each unit's sprites change a good part of the pixels around its hex's centre.
        for (int u = 0; u < kUnits; ++u)
            gUnit[u].inUse = 1;
        Draw(z);
        for (int u = 0; u < kUnits; ++u) {
            int cx, cy;
            HexCentreToScreen(gLoc[u].x - gViewX, gLoc[u].y - gViewY, &cx, &cy);
            cx += pane->x1;
            cy += pane->y1;
            const int r = std::max(2, CellColumnStep() / 4);
            int changed = 0, total = 0;
            for (int y = cy - r; y <= cy + r; ++y)
                for (int x = cx - r; x <= cx + r; ++x) {
                    if (x < pane->x1 || x > pane->x2 || y < pane->y1 || y > pane->y2) continue;
                    ++total;
                    changed += Pixel(x, y) != ground[(size_t)y * (size_t)gScreenWidth + (size_t)x];
                }
            EXPECT_GT(total, 0) << "unit " << u << " not in view";
            EXPECT_GE(changed * 4, total) << "unit " << u;
        }

        // Everything, with tags and flags: nothing outside the map pane.
        ShowUnits(true);
        Draw(z);
        EXPECT_EQ(map_shots::CountPixelsOutsideMapPane(kBackdrop), 0);

        if (shots != nullptr) {
            // The map pane as the player sees it.
            char path[1024];
            std::snprintf(path, sizeof path, "%s/battlefield_%sz%d.png", shots, season.name, z);
            EXPECT_EQ(map_shots::WriteMapPanePng(path), 0) << path;
        }
    }
}

} // namespace
