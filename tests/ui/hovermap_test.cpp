// The map part of the hover help over a small map with units on it: which unit of a stack the
// mouse is over, the hex and unit lines on the help line, and the arrow or gunsight cursor from
// the orders phase's targeting state.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "rules/fire/fireorder.h"
#include "settings/cursors.h"
#include "data/battlestate.h"
#include "support/rulesfixture.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"
#include "orders/hovermap.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace toolkit_test;

// Puts units on a small map, places the mouse on screen points and checks what ShowHoverHelp
// prints on the help line, which unit it picks and which cursor it leaves. SetUp finds the hex at
// screen point (100, 100), and the map tests place their units on or near it. Look runs one pass,
// and the text draw hook stores each help line string with its position and width in gPrinted,
// where Printed finds it by its beginning. The inputs are globals, so SetUp gives them known
// values before each test.
struct PrintedRec {
    std::string text;
    int x, width;
};
std::vector<PrintedRec> gPrinted;
// Text drawn on other panes is left out. The width is taken at draw time, so that a test can check
// later that two fields do not overlap.
void RememberText(const PaneRec* pane, int x, int, const uint8_t*, const char* text) {
    if (pane == PaneAt(PANE_HELP_LINE) && text != nullptr) gPrinted.push_back({text, x, TextWidth(text)});
}

class HoverMapTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ResetGameState();
        gMaxX = 40;
        gMaxY = 40;
        ResetMapView();
        SetZoomLevel(4);
        // Two arbitrary but different numbers, so that CurrentCursorShape tells the arrow from the
        // gunsight.
        gArrowCursor = 11;
        gGunsightCursor = 22;
        gMapInfoOn = 1;
        gOrdersSide = 0;
        gOrdersUnit = -1;
        gCanFire = gHexPickMode = gHexPickNeedsSight = gPickingAreaTarget = 0;
        gInEditor = 0;
        gAirAttackRun = 0;
        gScenario.visibility = 50;
        gPrinted.clear();
        SetTextDrawHook(RememberText);
        // The hex under the look point, and two points on it: in the upper and the lower half.
        ASSERT_TRUE(ScreenToHex(PaneAt(PANE_MAP), 100, 100, &hexX_, &hexY_, &percent_));
        // Walks down the screen column x = 100 and keeps only rows that fall on the same hex.
        // upperY_ takes the first row with a percentage below 40, lowerY_ the last one from 60 up.
        // The band between is left out, which keeps both points away from the middle of the hex.
        for (int y = 60; y < 140; ++y) {
            int hx, hy, p;
            if (!ScreenToHex(PaneAt(PANE_MAP), 100, y, &hx, &hy, &p) || hx != hexX_ || hy != hexY_) continue;
            if (p >= 0 && p < 40 && upperY_ < 0) upperY_ = y;
            if (p >= 60 && p < 100) lowerY_ = y;
        }
        // Both start at -1, so a scan that found no row stops the test here instead of sending the
        // mouse to a row off the screen.
        ASSERT_GE(upperY_, 0);
        ASSERT_GE(lowerY_, 0);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gMapInfoOn = 0;
        gOrdersUnit = -1;
        gCanFire = gHexPickMode = gHexPickNeedsSight = gPickingAreaTarget = 0;
        ResetGameState();
        ToolkitTest::TearDown();
    }
    int AddUnit(int side, int x, int y, const char* name, int formation = -1,
                int unitClass = rules_test::kTankClass) {
        const int u =
            rules_test::MakeUnit({.side = side, .x = x, .y = y, .unitClass = unitClass, .name = name});
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_GE(u, 0);
        gUnit[u].side = static_cast<uint8_t>(side);
        gUnit[u].formation = static_cast<int16_t>(formation);
        // The position inside the formation; it is the 2 in the "2>" that the formation test looks
        // for.
        gUnit[u].formPos = 2;
        gUnit[u].carrier = -1;
        return u;
    }
    // A unit of side 0 with a gun that reaches 20 hexes, three columns from the look hex.
    int AddArmedUnit() {
        // Goes left when there is room and right otherwise, so the unit stays on the map. It keeps
        // the row of the look hex, which lets a test put a hill on the row between them.
        const int u = AddUnit(0, hexX_ > 5 ? hexX_ - 3 : hexX_ + 3, hexY_, "Mortar");
        rules_test::GiveWeapon(u, 0, rules_test::MakeWeapon({}));
        return u;
    }
    void Look(int x, int y) {
        // Without this, a second look at the same point would count as a mouse standing still and
        // show nothing new.
        gHoverMouseX = -1; // a fresh look
        gMouseX = x;
        gMouseY = y;
        ShowHoverHelp(0, 1);
    }
    // Gives the first text that begins with start, or null. The pointer leads into gPrinted, so it
    // must not be used after a clear or another look.
    const PrintedRec* Printed(const std::string& start) const {
        for (const PrintedRec& p : gPrinted)
            if (p.text.rfind(start, 0) == 0) return &p;
        return nullptr;
    }
    int hexX_ = -1, hexY_ = -1, percent_ = 0, upperY_ = -1, lowerY_ = -1;
};

TEST_F(HoverMapTest, AnEmptyHexShowsItsPositionHeightsDensityAndTerrain) {
    BlockRec& b = BlockAt(hexX_, hexY_);
    // Small figures leave the toolkit font's help line room for the terrain word.
    b.height = 2;
    b.obstacle = 1;
    b.density = 3;
    b.flags |= HEX_TREES;
    b.treeKind = 8;
    Look(100, 100);
    EXPECT_EQ(gMouseOverMap, 1);
    EXPECT_EQ(gHoverUnit, -1);
    char hex[32];
    std::snprintf(hex, sizeof hex, "Hex %d,%d  ", hexX_, hexY_);
    ASSERT_NE(Printed(hex), nullptr);
    EXPECT_EQ(Printed(hex)->x, 277);
    ASSERT_NE(Printed("Height 2/1/(3)  Density 3  "), nullptr);
    EXPECT_EQ(Printed("Height")->x, 343);
    EXPECT_NE(Printed("Pines "), nullptr);
    EXPECT_EQ(CurrentCursorShape(), 11u);
    // Leaving the map clears the line and gives the arrow back.
    FillPane(PaneAt(PANE_HELP_LINE), 5);
    Look(600, 300);
    EXPECT_EQ(gMouseOverMap, 0);
    EXPECT_EQ(Pixel(100, 8), 0);
}

TEST_F(HoverMapTest, TheUnitWhoseShareOfTheStackHoldsTheMouseIsShownWithItsFormation) {
    const int f = CreateFormation(0);
    ASSERT_GE(f, 0);
    gForm[f].inUse = 1;
    // The order of creation matters: the first unit of the stack gets the upper share of the hex,
    // the second the lower.
    const int first = AddUnit(0, hexX_, hexY_, "Leopard", f);
    const int second = AddUnit(1, hexX_, hexY_, "Centurion");
    Look(100, upperY_);
    EXPECT_EQ(gHoverUnit, first);
    char own[32];
    std::snprintf(own, sizeof own, "%s2>  ", GetFormationLetters(f));
    ASSERT_NE(Printed(own), nullptr) << "an own unit shows its formation";
    EXPECT_EQ(Printed(own)->x, 4);
    ASSERT_NE(Printed("Leopard          "), nullptr);
    const PrintedRec name = *Printed("Leopard");
    // The name starts at 35 or further right, and also not before the end of the formation field,
    // however wide the letters come out.
    EXPECT_GE(name.x, 35);
    EXPECT_GE(name.x, Printed(own)->x + Printed(own)->width) << "never under the formation field";
    EXPECT_NE(Printed("Hex "), nullptr) << "the hex line follows";
    gPrinted.clear();
    Look(100, lowerY_);
    EXPECT_EQ(gHoverUnit, second);
    EXPECT_NE(Printed("Centurion"), nullptr);
    EXPECT_EQ(Printed(">"), nullptr) << "an enemy shows no formation";
    gPrinted.clear();
    gInEditor = 1;
    // The same unit is under the mouse as in the look before, so it is forgotten here to have it
    // handled as newly found.
    gHoverUnit = -1;
    Look(100, lowerY_);
    gInEditor = 0;
    // Centurion has no formation (-1), yet the first text printed still stands at x 4, where the
    // formation field begins.
    EXPECT_EQ(gPrinted.front().x, 4) << "in the editor every unit shows its formation";
}

TEST_F(HoverMapTest, AHiddenEnemyIsNotThereButAHiddenOwnUnitIs) {
    const int enemy = AddUnit(1, hexX_, hexY_, "Scout");
    gLoc[enemy].hidden = 1;
    Look(100, 100);
    EXPECT_EQ(gHoverUnit, -1);
    EXPECT_EQ(Printed("Scout"), nullptr);
    // The unit stays hidden and in place; only the side giving orders changes, which turns it from
    // an enemy into an own unit.
    gOrdersSide = 1;
    Look(100, 100);
    EXPECT_EQ(gHoverUnit, enemy);
}

TEST_F(HoverMapTest, HexPickingShowsTheGunsightWhereTheSelectedUnitSees) {
    const int own = AddArmedUnit();
    // No unit stands on the look hex, so each row tests the picking rules alone. The first three
    // values go into the picking globals, selected into gOrdersUnit.
    struct Case {
        uint8_t picking, needsSight, areaFire;
        int selected;
        uint32_t cursor;
    } const cases[] = {
        {0, 0, 0, own, 11}, // no picking: the arrow
        {1, 0, 0, -1, 22},  // no sight needed: the gunsight whoever picks
        {1, 1, 0, own, 22}, // in sight of the selected unit
        {1, 1, 0, -1, 11},  // sight needed but nobody selected
        {1, 1, 1, own, 22}, // area fire: in reach and sight
        {1, 1, 1, -1, 11},  // area fire without a firer
    };
    for (const Case& c : cases) {
        gHexPickMode = c.picking;
        gHexPickNeedsSight = c.needsSight;
        gPickingAreaTarget = c.areaFire;
        gOrdersUnit = static_cast<int16_t>(c.selected);
        Look(100, 100);
        // The unary plus turns each uint8_t into an int, so that the message shows digits and not
        // control characters.
        EXPECT_EQ(CurrentCursorShape(), c.cursor) << +c.picking << +c.needsSight << +c.areaFire << c.selected;
    }
    // A hill between the unit and the hex blocks the sight line.
    gPickingAreaTarget = 0;
    gOrdersUnit = static_cast<int16_t>(own);
    // With the look hex in column 10 the unit stands in column 7, and the hill goes to (7 + 10) /
    // 2 = 8.
    const int between = (gLoc[own].x + hexX_) / 2;
    BlockAt(between, hexY_).height = 90;
    Look(100, 100);
    EXPECT_EQ(CurrentCursorShape(), 11u) << "out of sight";
}

TEST_F(HoverMapTest, AnEnemyTakesTheGunsightWhenTheSelectedUnitCanFireAtIt) {
    const int own = AddArmedUnit();
    const int enemy = AddUnit(1, hexX_, hexY_, "Truck", -1, rules_test::kTruckClass);
    gOrdersUnit = static_cast<int16_t>(own);
    gAirAttackRun = 1;
    Look(100, 100);
    EXPECT_EQ(gHoverUnit, enemy);
    EXPECT_EQ(gAirAttackRun, 0) << "a unit under the mouse ends an air attack run";
    EXPECT_EQ(CurrentCursorShape(), 11u) << "the selected unit cannot fire now";
    gCanFire = 1;
    gHoverUnit = -1;
    Look(100, 100);
    EXPECT_EQ(CurrentCursorShape(), 22u) << "in sight, in range, with a hit chance";
    // gCanFire is still 1, so the change back to the arrow comes from the status alone.
    gUnit[enemy].status = UNIT_ABANDONED;
    gHoverUnit = -1;
    Look(100, 100);
    EXPECT_EQ(CurrentCursorShape(), 11u) << "no target once abandoned";
    // Firing is switched off so that hex picking alone gives the gunsight, even over the abandoned
    // unit.
    gCanFire = 0;
    gHexPickMode = 1;
    gHoverUnit = -1;
    Look(100, 100);
    EXPECT_EQ(CurrentCursorShape(), 22u);
    gHexPickMode = 0;
    gPickingAreaTarget = 1;
    gHoverUnit = -1;
    Look(100, 100);
    EXPECT_EQ(CurrentCursorShape(), 22u) << "area fire reaches the unit";
}

// The mouse is still noted as being over the map, but the unit under it is neither printed nor
// kept as hovered.
TEST_F(HoverMapTest, WithMapInfoOffNothingIsPrinted) {
    gMapInfoOn = 0;
    AddUnit(0, hexX_, hexY_, "Leopard");
    Look(100, 100);
    EXPECT_EQ(gMouseOverMap, 1);
    EXPECT_TRUE(gPrinted.empty());
    EXPECT_EQ(gHoverUnit, -1);
}

TEST_F(HoverMapTest, RepaintMessagesRaiseTheRepaintRequest) {
    // Cleared first, so that the 1 can only come from the posted message.
    gRepaintRequest = 0;
    PostWindowMessage(MSG_PAINT, 0, 0);
    PumpMessages();
    EXPECT_EQ(gRepaintRequest, 1);
}

} // namespace
