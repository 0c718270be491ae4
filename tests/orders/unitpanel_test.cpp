// The unit panel, turn header, spotting row pruning and unit messages, checked on the lines they
// print (text, place and colour in the message panel).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "orderscreenfixture.h"
#include "rules/movement/shots.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "support/rulesfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using rules_test::MakeUnit;
using rules_test::PrintedLine;
using rules_test::UnitSpec;

// Tests place units with MakeUnit, set the fields or switches that matter, call one drawing
// function and look up the captured lines by their opening words. The switches are globals that
// outlive a test, so they are cleared both before and after. The parameterised class below runs
// one draw against a table of cases, and later tests cover situations that need several units or
// several draws.
class UnitPanel : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        // These three change the text: the range code picks the unit of the range figure,
        // formation move replaces the position with "-ALL>", and the editor shows foreign units in
        // full.
        gRangeCode = 0;
        gFormationMoveOn = 0;
        gInEditor = 0;
    }
    void TearDown() override {
        gRangeCode = 0;
        gFormationMoveOn = 0;
        gInEditor = 0;
        gExtraBlock.opFire[0].active = 0;
        RulesTest::TearDown();
    }
    // The printed line that starts with the words, in the message panel.
    static const PrintedLine* Line(const std::string& words) {
        // The match is on the beginning and counts leading spaces, and the first hit wins. The
        // pointer leads into the list of printed lines, so it must not be used after that list is
        // cleared or grows.
        for (const PrintedLine& l : Printed())
            if (l.pane == PANE_MESSAGE && l.text.compare(0, words.size(), words) == 0) return &l;
        return nullptr;
    }
    // Joining the texts with a bar lets one comparison check content, order and number of lines.
    // An empty result means nothing was printed.
    static std::string Texts() {
        std::string all;
        for (const PrintedLine& l : Printed())
            all += l.text + "|";
        return all;
    }
    // The sighting table is flat, with one row of MAX_UNITS entries for each observer. Observer 2
    // and target 5 therefore meet at 2 * MAX_UNITS + 5.
    void Sees(int observer, int target) { gLosList[observer * MAX_UNITS + target] = 1; }
};

// One row of the table below. The arrange step is a plain function pointer, so its lambdas cannot
// capture and get both unit numbers as arguments.
struct PanelCase {
    const char* what;
    void (*arrange)(int own, int enemy);
    const char* line;   // a line that starts so is printed ("" none)
    int x, y, colour;   // where and in which colour (colour -1: any)
    const char* absent; // no line starts so ("" none)
};

// Kept apart from UnitPanel so that the single tests on that class do not run once for each case.
class UnitPanelCases : public UnitPanel, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(UnitPanelCases, PrintsItsLines) {
    const PanelCase& c = GetParam();
    // The two units are four columns apart on one row. The case that lowers visibility to 2
    // depends on this distance.
    const int own = MakeUnit({.side = 0, .x = 5, .y = 5, .name = "Leopard"});
    const int enemy = MakeUnit({.side = 1, .x = 9, .y = 5, .name = "T-62"});
    // A range of 12 is what the cases expect to read as 600 yards, 600 metres or 12 hexes, so the
    // first two count 50 to a hex.
    gUnit[own].fireRange = 12;
    // Runs after the defaults, so a case can override anything set above, and before the single
    // draw that is checked.
    c.arrange(own, enemy);
    DrawUnitPanel(own, 0);
    if (c.line[0] != 0) {
        const PrintedLine* l = Line(c.line);
        // Stops here when the line is missing, as the checks below read through the pointer. The
        // message lists everything that was printed.
        ASSERT_NE(l, nullptr) << c.what << ": " << Texts();
        EXPECT_EQ(l->x, c.x) << c.what;
        EXPECT_EQ(l->y, c.y) << c.what;
        if (c.colour >= 0) {
            EXPECT_EQ(l->colour, c.colour) << c.what;
        }
    }
    if (c.absent[0] != 0) {
        EXPECT_EQ(Line(c.absent), nullptr) << c.what << ": " << Texts();
    }
}

// Most rows change one thing from the default pair and name the line it affects. Where one text
// should replace another, the last field names the text that must be gone, as with "SHOTS" before
// the battle or "RANGE: 600" under a filter.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitPanelCases,
    ::testing::Values(
        PanelCase{"the name after the position", [](int, int) {}, "0>  Leopard ", 2, 4, 13, "-ALL>"},
        PanelCase{"formation move replaces the position", [](int, int) { gFormationMoveOn = 1; }, "-ALL> Leopard",
                  2, 4, 13, ""},
        PanelCase{"out of contact", [](int, int) {}, "  Out of Contact", 116, 4, 15, ""},
        PanelCase{"radio contact", [](int own, int) { gUnit[own].chqLink = 1; }, "  Radio Contact", 116, 4, 14,
                  ""},
        PanelCase{"a link above 2 shows as in contact", [](int own, int) { gUnit[own].chqLink = 7; },
                  "  In Contact", 116, 4, 11, ""},
        PanelCase{"a pinned unit's state in colour 14", [](int own, int) { gUnit[own].status = UNIT_PINNED; },
                  "Buttoned", 2, 14, 14, ""},
        PanelCase{"before the battle only identity and state", [](int, int) { gScenario.turn = 0; }, "Ready", 2,
                  14, 13, "SHOTS"},
        PanelCase{"no target: the enemies seen", [](int own, int enemy) { gLosList[own * 1000 + enemy] = 1; },
                  "ENEMY SEEN: 1", 2, 24, 13, ""},
        PanelCase{"a target in sight", [](int own, int enemy) { gUnit[own].target = (int16_t)enemy; },
                  "TARGET: T-62", 2, 24, 13, "ENEMY SEEN"},
        PanelCase{"a destroyed target is dropped",
                  [](int own, int enemy) {
                      // When a target is dropped the panel falls back to the count of enemies
                      // seen. It reads 0 here because no sighting was entered for this unit.
                      gUnit[own].target = (int16_t)enemy;
                      gUnit[enemy].status = UNIT_DESTROYED;
                  },
                  "ENEMY SEEN: 0", 2, 24, 13, "TARGET"},
        PanelCase{"a hidden target is dropped",
                  [](int own, int enemy) {
                      gUnit[own].target = (int16_t)enemy;
                      gLoc[enemy].hidden = 1;
                  },
                  "ENEMY SEEN: 0", 2, 24, 13, "TARGET"},
        PanelCase{"a target out of sight is dropped",
                  [](int own, int enemy) {
                      gUnit[own].target = (int16_t)enemy;
                      // The enemy is four hexes off, beyond a visibility of 2, so the target no
                      // longer counts as in sight.
                      gScenario.visibility = 2;
                  },
                  "ENEMY SEEN: 0", 2, 24, 13, "TARGET"},
        PanelCase{"a target slot not in use is dropped", [](int own, int) { gUnit[own].target = 600; },
                  "ENEMY SEEN: 0", 2, 24, 13, "TARGET"},
        PanelCase{"a bombardment", [](int own, int) {
                      // The target field holds either a unit number or an order code. With an
                      // order code the aim is the hex in targetX and targetY, which is what the
                      // line prints.
                      gUnit[own].target = ORDER_BOMBARD;
                      gUnit[own].targetX = 14;
                      gUnit[own].targetY = 3;
                  },
                  "BOMBARD: 14,3", 2, 24, 13, ""},
        PanelCase{"direct smoke", [](int own, int) {
                      gUnit[own].target = ORDER_DIRECT_SMOKE;
                      gUnit[own].targetX = 6;
                      gUnit[own].targetY = 7;
                  },
                  "SMOKE HEX: 6,7", 2, 24, 13, ""},
        PanelCase{"empty slots", [](int, int) {}, "SHOTS: -:-:-:-", 200, 4, 13, ""},
        PanelCase{"the range in yards", [](int, int) {}, "RANGE: 600 yards", 300, 4, 13, ""},
        PanelCase{"the range in metres", [](int, int) { gRangeCode = 1; }, "RANGE: 600 metres", 300, 4, 13, ""},
        PanelCase{"the range in hexes", [](int, int) { gRangeCode = 7; }, "RANGE: 12 hexes", 300, 4, 13, ""},
        PanelCase{"an active filter", [](int own, int) { gExtraBlock.opFire[own].active = 1; },
                  "RANGE: - Filtered", 300, 4, 14, "RANGE: 600"},
        PanelCase{"moves left", [](int own, int) { gUnit[own].movesUsed = 5; }, "MOVES: 7 :", 200, 14, 13, ""},
        PanelCase{"moves overspent show 0", [](int own, int) { gUnit[own].movesUsed = 20; }, "MOVES: 0 :", 200,
                  14, 13, ""},
        PanelCase{"a pinned tank still moves", [](int own, int) { gUnit[own].status = UNIT_PINNED; },
                  "MOVES: 12 :", 200, 14, 13, ""},
        PanelCase{"a pinned foot unit does not",
                  [](int own, int) {
                      // Pinning takes the moves from a foot unit, shown as a dash, but not from
                      // the tank above, which keeps its 12.
                      gUnit[own].unitClass = rules_test::kInfantryClass;
                      gUnit[own].status = UNIT_PINNED;
                  },
                  "MOVES: - :", 200, 14, 13, ""},
        PanelCase{"a pinned motorcycle does",
                  [](int own, int) {
                      // With 4 moves used the line shows 12 - 4 = 8, so this class keeps its moves
                      // when pinned. Overspending stops at 0: 20 used of 12 shows 0, not -8.
                      gUnit[own].unitClass = 49;
                      gUnit[own].status = UNIT_PINNED;
                      gUnit[own].movesUsed = 4;
                  },
                  "MOVES: 8 :", 200, 14, 13, ""},
        PanelCase{"a retreating tank does not", [](int own, int) { gUnit[own].status = UNIT_RETREATING; },
                  "MOVES: - :", 200, 14, 13, ""},
        PanelCase{"water moves", [](int own, int) {
                      // Moves used count against water speed too, 6 - 2 = 4, and the figure is a
                      // text of its own at x 265 in its own colour.
                      gUnit[own].waterSpeed = 6;
                      gUnit[own].movesUsed = 2;
                  },
                  "4", 265, 14, 100, ""},
        PanelCase{"suppression in colour 14", [](int own, int) { gUnit[own].suppression = 9; },
                  "SUPPRESSION: 9 ", 300, 14, 14, ""},
        PanelCase{"suppression of a fleeing unit in colour 15",
                  [](int own, int) {
                      // The state decides the colour here: a suppression of 1 on a routed unit is
                      // drawn in 15, while 9 on a steady unit is drawn in 14.
                      gUnit[own].suppression = 1;
                      gUnit[own].status = UNIT_ROUTED;
                  },
                  "SUPPRESSION: 1 ", 300, 14, 15, ""},
        PanelCase{"damage in colour 15", [](int own, int) { gUnit[own].damage = 3; }, "DAMAGE: 3", 401, 14, 15,
                  ""}));

TEST_F(UnitPanel, ACarriedUnitNamesItsOutermostCarrierAndALoopingChainEnds) {
    const int rider = MakeUnit({.x = 5, .y = 5, .unitClass = rules_test::kInfantryClass, .name = "Rifles"});
    const int inner = MakeUnit({.x = 5, .y = 5, .name = "Jeep"});
    const int outer = MakeUnit({.x = 5, .y = 5, .name = "Ferry"});
    // The chain runs from rider to inner to outer, with carrier and passenger set at both ends of
    // each link. The panel has to follow it to the end and name the Ferry, not the Jeep.
    gUnit[rider].carrier = (int16_t)inner;
    gUnit[inner].passenger = (int16_t)rider;
    gUnit[inner].carrier = (int16_t)outer;
    gUnit[outer].passenger = (int16_t)inner;
    // Carried units have no place of their own on the map, so both are taken off it.
    RemoveLoc(rider);
    RemoveLoc(inner);
    DrawUnitPanel(rider, 0);
    const PrintedLine* l = Line("CARRIED BY: ");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text, "CARRIED BY: Ferry ");
    EXPECT_EQ(l->y, 24);
    EXPECT_EQ(Line("SHOTS"), nullptr);
    ClearPrinted();
    // Now inner and outer carry each other and the chain has no end. The draw has to give up
    // following it and still print a carrier. Coming back from the call at all is half of what is
    // tested.
    gUnit[outer].carrier = (int16_t)inner; // a damaged file's loop
    // The loop leaves the carrier and passenger fields disagreeing on purpose, so the fixture's
    // check of the tables is turned off for this test.
    SkipTableCheck();
    DrawUnitPanel(rider, 0);
    EXPECT_NE(Line("CARRIED BY: "), nullptr);
}

TEST_F(UnitPanel, AForeignUnitShowsOnlyItsNameAndStateAndNothingWhenHidden) {
    const int enemy = MakeUnit({.side = 1, .x = 9, .y = 5, .name = "T-62"});
    DrawUnitPanel(enemy, 0);
    // The whole output is compared, so any extra line, such as shots or range, would fail. The
    // line breaks belong to the printed texts.
    EXPECT_EQ(Texts(), "T-62\n|Ready\n|");
    ClearPrinted();
    gLoc[enemy].hidden = 1;
    DrawUnitPanel(enemy, 0);
    EXPECT_EQ(Texts(), "");
    // Unit numbers below and beyond the table draw nothing. The list needs no clearing in between,
    // as it is still empty.
    DrawUnitPanel(-1, 0);
    DrawUnitPanel(3000, 0);
    EXPECT_EQ(Texts(), "");
    // The enemy is still hidden at this point, so the editor switch overrides both the hiding and
    // the foreign side.
    gInEditor = 1; // the editor shows every unit in full
    DrawUnitPanel(enemy, 0);
    EXPECT_NE(Line("0>  T-62"), nullptr);
}

TEST_F(UnitPanel, ShotsShowEmptyKnockedOutInactiveAndBarredSlots) {
    const int tank = MakeUnit({.x = 5, .y = 5});
    const int gun = rules_test::MakeWeapon({});
    // Slots 0 to 2 get the same weapon and slot 3 stays empty. One is then knocked out and one
    // made inactive, so the four slots show four different situations.
    for (int slot = 0; slot < 3; ++slot)
        rules_test::GiveWeapon(tank, slot, gun);
    gUnit[tank].weaponOut[1] = 1;
    gUnit[tank].weaponActive[2] = 0;
    DrawUnitPanel(tank, 0);
    const PrintedLine* l = Line("SHOTS: ");
    ASSERT_NE(l, nullptr);
    // The count for slot 0 comes from ShotsAvailable, so the test does not depend on the weapon's
    // own figures. Knocked out and empty slots both show a dash, an inactive one a star.
    EXPECT_EQ(l->text, "SHOTS: " + std::to_string(ShotsAvailable(tank, 0, 0)) + ":-:*:-");
    // Each of these order codes bars firing. The X takes the place of the count in slot 0 and of
    // the star in slot 2, but the knocked out and empty slots keep their dash, so that test comes
    // first.
    for (int order : {1001, 1002, 1005, 1006, 1100}) {
        ClearPrinted();
        gUnit[tank].target = (int16_t)order;
        DrawUnitPanel(tank, 0);
        ASSERT_NE(Line("SHOTS: "), nullptr);
        EXPECT_EQ(Line("SHOTS: ")->text, "SHOTS: X:-:X:-") << order; // barred before active or not
    }
}

TEST_F(UnitPanel, TheHelicoptersAltitudeAndTheLoadAreShownOnTheThirdLine) {
    const int heli = MakeUnit({.x = 5, .y = 5, .unitClass = 53, .name = "Huey"});
    // Without a load the altitude is a text of its own at x 200.
    gUnit[heli].altitude = 1;
    DrawUnitPanel(heli, 0);
    ASSERT_NE(Line("LOW ALTITUDE"), nullptr);
    EXPECT_EQ(Line("LOW ALTITUDE")->x, 200);
    EXPECT_EQ(Line("LOW ALTITUDE")->y, 24);
    ClearPrinted();
    const int rider = MakeUnit({.x = 5, .y = 5, .unitClass = rules_test::kInfantryClass});
    // Both ends of the link are set and the rider leaves the map, as for any carried unit.
    gUnit[heli].passenger = (int16_t)rider;
    gUnit[rider].carrier = (int16_t)heli;
    RemoveLoc(rider);
    gUnit[heli].altitude = 2;
    DrawUnitPanel(heli, 0);
    const PrintedLine* l = Line("LOADED: ");
    ASSERT_NE(l, nullptr);
    // With a load on board the altitude is joined to the end of the load's text. The tail
    // compared, ", HIGH ALTITUDE", is 15 characters long.
    EXPECT_EQ(l->text.substr(l->text.size() - 15), ", HIGH ALTITUDE");
}

TEST_F(UnitPanel, TheTurnHeaderShowsTurnVisibilityAndLengthAndTheEditorTheLocation) {
    gScenario.turn = 7;
    gScenario.visibility = 12;
    gScenario.length = 18;
    DrawTurnHeader();
    EXPECT_EQ(Texts(), " Turn 7 | Visibility 12 | Length 18 |");
    // The three texts share pane, column and colour and are stacked one below the other.
    for (const PrintedLine& l : Printed()) {
        EXPECT_EQ(l.pane, PANE_MESSAGE);
        EXPECT_EQ(l.x, 468);
        EXPECT_EQ(l.colour, 13);
    }
    // The text colour is a global that later printing uses, so the header must leave it at 10 and
    // not at its own 13.
    EXPECT_EQ(gTextColour, 10);
    ClearPrinted();
    // In the editor the location replaces the turn line, where play shows the turn, visibility and
    // length.
    gInEditor = 1;
    std::snprintf(gScenario.locationName, sizeof gScenario.locationName, "Fulda Gap");
    DrawTurnHeader();
    ASSERT_NE(Line("Location: Fulda Gap"), nullptr);
    EXPECT_EQ(Line("Location: Fulda Gap")->y, 24);
    EXPECT_EQ(Line(" Turn"), nullptr);
}

TEST_F(UnitPanel, PruningForgetsUnitsNoLongerWorthSeeing) {
    // Each of the four units to be forgotten fails for one reason: abandoned, hidden, slot not in
    // use, or too far. The last is 27 - 5 = 22 columns away against a visibility of 10, while the
    // kept one is 3 away.
    const int own = MakeUnit({.x = 5, .y = 5});
    const int kept = MakeUnit({.side = 1, .x = 8, .y = 5});
    const int dead = MakeUnit({.side = 1, .x = 8, .y = 6, .status = UNIT_ABANDONED});
    const int hidden = MakeUnit({.side = 1, .x = 8, .y = 7, .hidden = 1});
    const int gone = MakeUnit({.side = 1, .x = 8, .y = 8});
    const int far = MakeUnit({.side = 1, .x = 27, .y = 5});
    // Cleared afterwards, because the unit has to be made first to have a number to sight.
    gUnit[gone].inUse = 0;
    gScenario.visibility = 10;
    // All five start as seen, so a 0 after the call can only come from the pruning.
    for (int e : {kept, dead, hidden, gone, far})
        Sees(own, e);
    PruneSpottingRow(own);
    EXPECT_EQ(gLosList[own * 1000 + kept], 1);
    for (int e : {dead, hidden, gone, far})
        EXPECT_EQ(gLosList[own * 1000 + e], 0) << e;
}

TEST_F(UnitPanel, AUnitMessageIsShownThenThePanelComesBack) {
    const int tank = MakeUnit({.x = 5, .y = 5, .name = "Leopard"});
    // The text is a format with arguments, and %.15s takes at most 15 characters of the name.
    ShowUnitMessage(tank, "<<< %.15s IS FLEEING>>>", gUnit[tank].name);
    ASSERT_FALSE(Printed().empty());
    // The message must be the first line printed. The panel's own lines follow it, which shows
    // that the redraw comes after the message and not before.
    EXPECT_EQ(Printed()[0].text, "<<< Leopard IS FLEEING>>>");
    EXPECT_EQ(Printed()[0].x, 16);
    EXPECT_EQ(Printed()[0].y, 12);
    EXPECT_NE(Line("0>  Leopard"), nullptr) << "the panel is drawn again afterwards";
}

} // namespace

namespace {

// Uses the orders screen fixture because its captured lines carry a width, which is needed to find
// texts that touch.
class UnitPanelOnScreen : public orders_test::OrdersScreenTest {
  protected:
    void SetUp() override {
        OrdersScreenTest::SetUp();
        UseScreenSize(640, 480);
        // The unit drawn below is of side 0, so it counts as the player's own and gets the full
        // panel, not the two texts of a foreign one.
        gOrdersSide = 0;
        gInEditor = 0;
    }
};

// The texts of each line of the panel, left to right, keep a pixel apart for every contact word.
TEST_F(UnitPanelOnScreen, ALongNameKeepsClearOfTheContactWord) {
    const int u = AddUnit(0, "M113", 0, 3, 3);
    ASSERT_GE(u, 0);
    std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "%s", "WWWWWWWWWWWWWWW");
    // The link values 0, 1 and 2 give the three contact words, which differ in length and so leave
    // different room beside the name.
    for (int link = 0; link < 3; ++link) {
        gUnit[u].chqLink = (uint8_t)link;
        // Emptied for each link, or the lines of the previous draw would lie on top of the new
        // ones and be taken for overlaps.
        Printed().clear();
        DrawUnitPanel(u, 0);
        std::vector<orders_test::ScreenLine> lines;
        for (const orders_test::ScreenLine& l : Printed())
            if (l.pane == PANE_MESSAGE && l.width > 0) lines.push_back(l);
        // With nothing printed the loop below would have no pairs and would pass without checking
        // anything.
        ASSERT_FALSE(lines.empty());
        // Sorting by y and then x puts texts that stand side by side next to each other in the
        // list, whatever order they were printed in.
        std::sort(lines.begin(), lines.end(),
                  [](const auto& a, const auto& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        // Just neighbours with the same y are compared, as the end of one line and the start of
        // the next cannot collide. The strict comparison asks for one empty column between them.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].y == lines[i + 1].y) {
                EXPECT_LT(lines[i].x + lines[i].width, lines[i + 1].x)
                    << "\"" << lines[i].text << "\" " << lines[i].x << "+" << lines[i].width << " touches \""
                    << lines[i + 1].text << "\" at " << lines[i + 1].x << " (link " << link << ")";
            }
    }
}

} // namespace
