// The overview map: hex colours, the origin clamp, objectives, the view outline, the units the
// side knows of, and nothing drawn outside the box.
#include <gtest/gtest.h>

#include "view/mapview.h"
#include "rules/fire/airstrike.h"
#include "data/battlestate.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "mapviewfixture.h"
#include "data/orderstate.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace {

using namespace mapview_test;

class OverviewTest : public MapViewTest {
  protected:
    // Pixel of the box at (x, y) relative to its top-left corner.
    uint8_t BoxPixel(int x, int y) const {
        const PaneRec* box = PaneAt(PANE_OVERVIEW);
        return Pixel(box->x1 + x, box->y1 + y);
    }
    void SetHex(int x, int y, uint32_t flags, int height, int terrainType = 0) {
        BlockAt(x, y).flags = flags;
        BlockAt(x, y).height = (int16_t)height;
        TerIdAt(x, y) = (int16_t)terrainType;
    }
};

TEST_F(OverviewTest, HexColoursFollowTheTerrain) {
    PrepareGround(40, 40);
    const struct {
        int x, y;
        uint32_t flags;
        int height, type, colour;
    } cases[] = {
        {1, 1, 0, 0, 0, 18},                               // open low ground
        {1, 1, HEX_FIELD, 0, 235, 100},                    // rice paddy
        {1, 1, HEX_FIELD, 0, 55, 96},                      // other field
        {1, 1, HEX_TALL_GRASS, 5, 0, 178},                 // low tall grass
        {1, 1, 0, 15, 0, 19},                              // hill level 1
        {1, 1, 0, 155, 0, 150},                            // the highest hills
        {1, 1, HEX_WATER, -3, 0, 127},                     // deep water
        {1, 1, HEX_WATER, -1, 0, 230},                     // shallow water
        {1, 1, HEX_STREAM, -1, 0, 240},                    // ford
        {1, 1, HEX_BUILDING | HEX_TREES, 0, 0, 4},         // building (odd hex: no tree dots)
        {2, 2, HEX_TREES, 0, 0, 210},                      // trees on an even hex
        {2, 1, HEX_TREES, 0, 0, 18},                       // ... not on an odd one
        {1, 1, HEX_GRASS | HEX_CLEAR, 0, 0, 31},           // grass wins over clear
        {1, 1, HEX_IMPASSABLE, 0, 0, 89},                  // impassable
        {1, 1, HEX_SECONDARY_ROAD | HEX_TREES, 0, 0, 146}, // roads come last
        {1, 1, HEX_RAILWAY | HEX_PAVED_ROAD, 0, 0, 1},     // rail before the paved road
        {1, 1, HEX_PAVED_ROAD, 0, 0, 3},
        {1, 1, HEX_TRENCH, 0, 0, 148},
    };
    for (const auto& c : cases) {
        SetHex(c.x, c.y, c.flags, c.height, c.type);
        EXPECT_EQ(OverviewHexColour(c.x, c.y), c.colour)
            << std::hex << c.flags << std::dec << " h " << c.height;
    }
    gScenario.climate = 2;
    gScenario.month = 1;
    SetHex(1, 1, HEX_WATER, -3, 431);
    EXPECT_EQ(OverviewHexColour(1, 1), 9); // thick ice in winter
}

TEST_F(OverviewTest, TheOriginIsClampedToTheMap) {
    PrepareGround(160, 200);
    gOverviewX = 150;
    gOverviewY = 190;
    DrawOverviewMap(0, 0);
    EXPECT_EQ(gOverviewX, 60);
    EXPECT_EQ(gOverviewY, 120);
    PrepareGround(60, 60);
    gOverviewX = 30;
    gOverviewY = 30;
    gViewX = 200; // keep the outline away
    gViewY = 200;
    DrawOverviewMap(0, 0);
    EXPECT_EQ(gOverviewX, 0);
    EXPECT_EQ(gOverviewY, 0);
    EXPECT_EQ(BoxPixel(59, 59), 18);
    EXPECT_EQ(BoxPixel(60, 10), 0);
    EXPECT_EQ(BoxPixel(10, 60), 0);
}

TEST_F(OverviewTest, ObjectivesOutlineAndUnits) {
    PrepareMap();
    PrepareGround(60, 60);
    gPref[PREF_OBJ_FLAGS] = 1;
    gScenario.vhX[0] = 20;
    gScenario.vhY[0] = 30;
    gViewX = 2;
    gViewY = 3;
    gViewCols = 10;
    gViewRows = 8;
    gUnit[2].formation = 4;
    gCurrentFormation = 4;
    PlaceUnit(2, 0, {40, 40}, kOwnIcon, 0);   // of the selected formation
    PlaceUnit(3, 1, {44, 40}, kEnemyIcon, 0); // a spotted enemy
    PlaceUnit(4, 1, {48, 40}, kEnemyIcon, 1); // a hidden enemy
    PlaceUnit(5, 0, {52, 40}, kOwnIcon, 0);
    gUnit[5].status = UNIT_ABANDONED;
    gUnit[2].formation = 4;
    DrawOverviewMap(0, 0);
    EXPECT_EQ(BoxPixel(20, 30), 13);
    EXPECT_EQ(BoxPixel(21, 31), 13);
    EXPECT_EQ(BoxPixel(2, 3), 15);   // outline corner
    EXPECT_EQ(BoxPixel(12, 11), 15); // opposite corner
    EXPECT_EQ(BoxPixel(7, 7), 18);   // inside the outline the map shows
    EXPECT_EQ(BoxPixel(41, 41), 10); // 2 x 2 of the selected formation
    EXPECT_EQ(BoxPixel(44, 40), 15);
    EXPECT_EQ(BoxPixel(45, 40), 15);
    EXPECT_EQ(BoxPixel(48, 40), 18); // hidden: not shown
    EXPECT_EQ(BoxPixel(52, 40), 18); // abandoned: not shown
    EXPECT_EQ(BoxPixel(kOwnHex.x, kOwnHex.y), 14);
    // While the side's own strike resolves for the computer, the other side's view is shown.
    gComputerSide = 0;
    gStrikeInProgress = 1;
    DrawOverviewMap(0, 0);
    EXPECT_EQ(BoxPixel(48, 40), 14);
    gStrikeInProgress = 0;
    gPref[PREF_OBJ_FLAGS] = 0;
    DrawOverviewMap(0, 0);
    EXPECT_EQ(BoxPixel(20, 30), 18);
}

TEST_F(OverviewTest, NothingIsDrawnOutsideTheBox) {
    PrepareGround(160, 200);
    gPref[PREF_OBJ_FLAGS] = 1;
    gOverviewX = 50;
    gOverviewY = 50;
    // Objectives and units on the box's edges and beyond, a view outline wider than the box.
    const Hex objectives[] = {{149, 129}, {150, 60}, {60, 130}, {49, 49}, {222, 10}};
    for (int i = 0; i < 5; ++i) {
        gScenario.vhX[i] = (uint8_t)objectives[i].x;
        gScenario.vhY[i] = (uint8_t)objectives[i].y;
    }
    PlaceUnit(0, 0, {149, 100}, kOwnIcon, 0);
    PlaceUnit(1, 1, {149, 101}, kEnemyIcon, 0);
    gCurrentFormation = -1;
    gViewX = 40;
    gViewY = 40;
    gViewCols = 140;
    gViewRows = 120;
    for (Hex origin : {Hex{50, 50}, Hex{0, 0}, Hex{60, 120}}) {
        FillPane(gDrawPane, kBackdrop);
        gOverviewX = (int16_t)origin.x;
        gOverviewY = (int16_t)origin.y;
        DrawOverviewMap(0, 0);
        const PaneRec* box = PaneAt(PANE_OVERVIEW);
        int changed = 0;
        for (int y = 0; y < gScreenHeight; ++y)
            for (int x = 0; x < gScreenWidth; ++x) {
                const bool in = x >= box->x1 && x <= box->x2 && y >= box->y1 && y <= box->y2;
                if (!in && Pixel(x, y) != kBackdrop) ++changed;
            }
        EXPECT_EQ(changed, 0) << origin.x << "," << origin.y;
    }
}

TEST_F(OverviewTest, DisabledUntilTheReset) {
    PrepareGround(60, 60);
    FillPane(gDrawPane, kBackdrop);
    gOverviewDisabled = 1;
    DrawOverviewMap(0, 0);
    EXPECT_EQ(BoxPixel(5, 5), kBackdrop);
}

} // namespace
