// The armour panels of a unit in play and of an order-of-battle type: sloped numbers at their
// faces, the reactive view with advanced cells, the open-top colours, the graphics (a missing
// turret repeats the hull smaller) and a graphic that cannot be loaded.
#include <gtest/gtest.h>

#include "view/mapdraw.h"
#include "data/gamestate.h"
#include "data/iconpairs.h"
#include "data/oob.h"
#include "orders/armourpanels.h"
#include "orders/unitcard.h"
#include "platform/gfx.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

class ArmourPanel : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        tank_ = AddUnit(0, "M1A1 Abrams", 0, 5, 5);
        ASSERT_GE(tank_, 0);
        UnitRec& u = gUnit[tank_];
        for (int l = 0; l < 9; ++l) {
            for (int k = 0; k < 4; ++k)
                u.armour[l][k] = 20;
            u.era[l] = 0;
        }
        for (int s = 0; s < 6; ++s)
            u.slope[s] = 0;
        gCurrentPane = PANE_SCREEN;
        FillPane(PaneAt(PANE_SCREEN), 0);
        ClearLines();
    }
    // The lines printed at the panel's face position.
    std::vector<ScreenLine> At(int x, int y) const {
        std::vector<ScreenLine> out;
        for (const ScreenLine& l : Lines(""))
            if (l.x == x && l.y == y) out.push_back(l);
        return out;
    }
    std::string TextAt(int x, int y) const {
        const auto v = At(x, y);
        return v.empty() ? std::string("<none>") : v.back().text;
    }
    // Drawn pixels (not colour 0) of the box around a graphic position of pane 5.
    int Ink(int cx, int cy) const {
        const PaneRec* p = PaneAt(PANE_SCREEN);
        return CountPixelsNot(p->x1 + cx - 40, p->y1 + cy - 30, p->x1 + cx + 40, p->y1 + cy + 30, 0);
    }
    int tank_ = -1;
};

constexpr int kX = 100, kY = 200;

TEST_F(ArmourPanel, SteelAndHeatNumbersAreSlopedAtTheirFaces) {
    struct Case {
        int view, location, slopeIndex, thickness, slope, dx, dy;
        const char* shown;
    } const cases[] = {
        {ARMOUR_VIEW_STEEL, 0, 0, 100, 60, 85, 20, "200"}, {ARMOUR_VIEW_STEEL, 0, 0, 100, 0, 85, 20, "100"},
        {ARMOUR_VIEW_STEEL, 2, 1, 30, 0, 41, 0, "30"},     {ARMOUR_VIEW_STEEL, 1, 1, 40, 60, 41, 39, "80"},
        {ARMOUR_VIEW_STEEL, 3, 2, 15, 0, 0, 20, "15"},     {ARMOUR_VIEW_STEEL, 4, 3, 50, 60, 195, 20, "100"},
        {ARMOUR_VIEW_STEEL, 7, 5, 12, 0, 125, 20, "12"},   {ARMOUR_VIEW_HEAT, 0, 0, 70, 60, 85, 20, "140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        UnitRec& u = gUnit[tank_];
        u.armour[c.location][c.view == ARMOUR_VIEW_HEAT ? AMMO_HEAT : AMMO_AP] = (uint8_t)c.thickness;
        u.slope[c.slopeIndex] = (uint8_t)c.slope;
        ClearLines();
        DrawUnitArmourPanel(kX, kY, tank_, 0, c.view);
        EXPECT_EQ(TextAt(kX + c.dx, kY + c.dy), c.shown);
        u.armour[c.location][c.view == ARMOUR_VIEW_HEAT ? AMMO_HEAT : AMMO_AP] = 20;
        u.slope[c.slopeIndex] = 0;
    }
    // The top is never sloped.
    gUnit[tank_].armour[8][AMMO_AP] = 25;
    ClearLines();
    DrawUnitArmourPanel(kX, kY, tank_, 0, ARMOUR_VIEW_STEEL);
    EXPECT_EQ(TextAt(kX + 174, kY + 49), "Top 25");
    EXPECT_FALSE(WasPrinted("ADVANCED"));
}

TEST_F(ArmourPanel, ReactiveViewPrintsAdvancedCellsAndTheLegend) {
    UnitRec& u = gUnit[tank_];
    u.era[0] = 13;
    u.era[4] = 10;
    u.era[3] = 11;
    u.era[8] = 12;
    u.slope[2] = 60;
    DrawUnitArmourPanel(kX, kY, tank_, 0, ARMOUR_VIEW_REACTIVE);
    EXPECT_EQ(TextAt(kX + 85, kY + 20), "A 3");
    EXPECT_EQ(TextAt(kX + 195, kY + 20), "10");
    EXPECT_EQ(TextAt(kX + 0, kY + 20), "A 2"); // advanced 1, sloped at 60 degrees
    EXPECT_EQ(TextAt(kX + 174, kY + 49), "Top A 2");
    EXPECT_EQ(TextAt(kX, kY + 49), "A = ADVANCED ERA");
    // The legend stands in the reactive view even without any reactive armour.
    for (uint8_t& e : u.era)
        e = 0;
    ClearLines();
    DrawUnitArmourPanel(kX, kY, tank_, 0, ARMOUR_VIEW_REACTIVE);
    EXPECT_EQ(TextAt(kX, kY + 49), "A = ADVANCED ERA");
    EXPECT_EQ(TextAt(kX + 174, kY + 49), "Top 0");
}

TEST_F(ArmourPanel, AnOpenTopShowsTheTurretInTableThree) {
    for (int top : {0, 10}) {
        SCOPED_TRACE(top);
        gUnit[tank_].armour[8][AMMO_AP] = (uint8_t)top;
        ClearLines();
        DrawUnitArmourPanel(kX, kY, tank_, 0, ARMOUR_VIEW_STEEL);
        const int turret = top == 0 ? gColourTable[3][9] : gColourTable[0][9];
        ASSERT_FALSE(At(kX + 195, kY + 20).empty());
        EXPECT_EQ(At(kX + 195, kY + 20).back().colour, turret);
        EXPECT_EQ(At(kX + 154, kY + 0).back().colour, turret);
        EXPECT_EQ(At(kX + 174, kY + 49).back().colour, turret);
        EXPECT_EQ(At(kX + 85, kY + 20).back().colour, gColourTable[0][9]); // the hull keeps the default
    }
}

TEST_F(ArmourPanel, WithoutATurretTheHullIsDrawnTwiceTheSecondSmaller) {
    // A look without a turret graphic.
    int look = -1;
    for (int l = 0; l < kUnitLooks && look < 0; ++l)
        if (!UnitLookHasTurret(l) && !UnitLookIsFigure(l)) look = l;
    ASSERT_GE(look, 0);
    gUnit[tank_].iconNormal = (int16_t)UnitIconNumber(look, 0);
    ASSERT_LT(GetIconPair(gUnit[tank_].iconNormal).turret, 0);
    SetTextDrawHook(nullptr);
    DrawUnitArmourPanel(kX, kY, tank_, 0, ARMOUR_VIEW_STEEL);
    const int hull = Ink(kX + 45, kY + 24), second = Ink(kX + 155, kY + 24);
    EXPECT_GT(hull, 20);
    EXPECT_GT(second, 0);
    EXPECT_LT(second * 10, hull * 6); // 0.625 in each direction: about 0.39 of the pixels
}

TEST_F(ArmourPanel, AGraphicThatCannotBeLoadedShowsNoNumbers) {
    // From the map record: a file number no shape exists for, then a frame past the file's end.
    for (int code : {29899, (UnitHullGraphic(0, 0) / 100) * 100 + 98}) {
        SCOPED_TRACE(code);
        gLoc[tank_].icon = (int16_t)code;
        ClearLines();
        DrawUnitArmourPanel(kX, kY, tank_, 1, ARMOUR_VIEW_STEEL);
        EXPECT_TRUE(Lines("").empty());
    }
    // The map record's own graphics draw the numbers.
    SetUnitMapIcon(0, tank_);
    ClearLines();
    DrawUnitArmourPanel(kX, kY, tank_, 1, ARMOUR_VIEW_STEEL);
    EXPECT_EQ(TextAt(kX + 85, kY + 20), "20");
    // A slot not in use draws nothing.
    gUnit[tank_].inUse = 0;
    ClearLines();
    DrawUnitArmourPanel(kX, kY, tank_, 0, ARMOUR_VIEW_STEEL);
    DrawUnitArmourPanel(kX, kY, -1, 0, ARMOUR_VIEW_STEEL);
    DrawUnitArmourPanel(kX, kY, 1000, 0, ARMOUR_VIEW_STEEL);
    EXPECT_TRUE(Lines("").empty());
    gUnit[tank_].inUse = 1;
}

TEST_F(ArmourPanel, TheIconFollowsTheClimate) {
    struct Case {
        int climate, zone, winter, desert, expected;
    } const cases[] = {
        {2, 1, 7, 8, 7}, {2, 3, 7, 8, 5}, // winter, but not in the jungle
        {0, 2, 7, 8, 8}, {1, 0, 7, 8, 8}, // desert, and summer in zone 0
        {1, 1, 7, 8, 5}, {2, 1, 0, 8, 5}, // a normal summer; no winter icon
        {0, 1, 7, 0, 5},
    };
    for (const Case& c : cases) {
        gScenario.climate = (uint8_t)c.climate;
        gScenario.zone = (uint8_t)c.zone;
        EXPECT_EQ(ClimateIcon(5, c.winter, c.desert), c.expected) << c.climate << " " << c.zone;
    }
}

} // namespace
} // namespace unitscreens_test
