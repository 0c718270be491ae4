// The formation roster, the status word, the leader repair and the unit list screen, run headless
// with scripted clicks and checked on the unit picked, the lines printed and the frame's pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/units.h"
#include "orderscreenfixture.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using orders_test::OrdersScreenTest;

// Tests here work in two ways. Some fill the game tables through AddUnit and call a roster, status
// or leader function directly. The others hand Run a script of waits, clicks and keys, which plays
// the list to its end, and then read Printed() for the text, place and colour of what was drawn.
// Click positions are worked out from the screen pane, so the screen size has to be set before a
// script is built.
class UnitList : public OrdersScreenTest {
  protected:
    void SetUp() override {
        OrdersScreenTest::SetUp();
        // The pixel and column figures in these tests are measured on this size, and the pane
        // corners that the click helpers read depend on it.
        UseScreenSize(640, 480);
    }
    // Units of side 0 at positions 0..n-1, one per hex.
    void AddUnits(int n) {
        // Unit k stands at column k % 10 of row k / 10, so unit 23 goes to hex (3, 2) and no two
        // share a hex. A failed ASSERT leaves this helper, not the test that called it.
        for (int k = 0; k < n; ++k)
            ASSERT_GE(AddUnit(0, k == 0 ? "M1 Abrams" : "M113", k, k % 10, k / 10), 0);
    }
    // The screen point in the middle of row r's ID button.
    static void RowPoint(int row, int* x, int* y) {
        // Row 0 is printed at y 68 of the pane and rows are 14 apart, so row 1 gives y1 + 68 + 14
        // + 4 = y1 + 86, four pixels into its text. The 60 is the x of the ID column.
        const PaneRec* pane = PaneAt(PANE_SCREEN);
        *x = pane->x1 + 60;
        *y = pane->y1 + 68 + 14 * row + 4;
    }
    int Run(int side, int selectable, const std::string& script) {
        // Printed() goes on growing across draws, so it is emptied here to let later checks see
        // this run alone. Anything a test needs from the previous run must be taken before this
        // call.
        Printed().clear();
        // The Esc presses at the end close the list when the script itself picks nothing, which
        // comes back as -1. Without them a run that picks no unit would have no scripted way out.
        LoadInputScriptText((script + "wait 20\nkey Esc\nwait 20\nkey Esc\n").c_str());
        return RunUnitListScreen(side, selectable);
    }
    static std::string ClickRow(int row) {
        // The point is fixed when the string is built, from the pane as it stands then, not when
        // the click is played.
        int x = 0, y = 0;
        RowPoint(row, &x, &y);
        return "wait 200\nclick " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
};

TEST_F(UnitList, TheRosterListsTheSidesFormationsAndUnitsAndLeavesTheOthersUnused) {
    AddUnits(3);
    ASSERT_GE(AddUnit(1, "T-72", 0, 20, 5), 0);
    std::memcpy(gForm[formation_[0]].name, "Alpha Company XX", 16); // no NUL: the roster adds one
    gForm[formation_[0]].level = 3;
    BuildFormationRoster(0);
    // The roster's formation arrays are indexed by formation number and are not packed. The other
    // side's formation therefore keeps its own slot, which reads as unused, while formationCount
    // counts side 0 alone and comes to 1.
    const int f0 = formation_[0], f1 = formation_[1];
    EXPECT_EQ(gRoster.formationCount, 1);
    EXPECT_EQ(gRoster.lineCount, 3);
    EXPECT_EQ(gRoster.unitsIn[f0], 3);
    EXPECT_EQ(gRoster.level[f0], 3);
    EXPECT_STREQ(gRoster.name[f0], "Alpha Company X"); // 15 characters and a NUL
    EXPECT_EQ(gRoster.firstUnit[f0], gForm[f0].firstUnit);
    EXPECT_STREQ(gRoster.name[f1], "Unused");
    EXPECT_EQ(gRoster.level[f1], -1);
    EXPECT_EQ(gRoster.higherHq[f1], -1);
    EXPECT_EQ(gRoster.firstUnit[f1], -1);
    EXPECT_EQ(gRoster.unitsIn[f1], 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(gRoster.line[k].formation, f0);
        EXPECT_EQ(gUnit[gRoster.line[k].unit].side, 0);
        EXPECT_STREQ(gRoster.line[k].name, gUnit[gRoster.line[k].unit].name);
    }
    // The line after the last one filled holds -1 in both fields, so a reader that runs past
    // lineCount meets no stale unit.
    EXPECT_EQ(gRoster.line[3].formation, -1);
    EXPECT_EQ(gRoster.line[3].unit, -1);
    // These raw reads pin the byte layout of the roster: a 16-bit line count at byte 2, and names
    // from byte 3204 at 16 bytes a formation, so formation 1 would start at 3220. Comparing 7
    // bytes takes in the NUL after "Unused". Moving or resizing a field ahead of the names breaks
    // this check.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&gRoster);
    int16_t count = 0;
    std::memcpy(&count, bytes + 2, 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::memcmp(bytes + 3204 + 16 * f1, "Unused", 7), 0);
}

TEST_F(UnitList, AFullTableFillsTheThousandLinesOfTheRoster) {
    AddUnits(1);
    const int f = formation_[0];
    // Copying slot 0 gives the whole table the same side and in-use state, so all MAX_UNITS slots
    // qualify for the one formation.
    for (int u = 0; u < MAX_UNITS; ++u) {
        gUnit[u] = gUnit[0];
        gUnit[u].formation = (int16_t)f;
    }
    // The slots were filled without AddUnit, so the count has to be raised by hand to cover them.
    gUnitCount = MAX_UNITS;
    gForm[f].inUse = 1;
    // A second formation without units is there when the lines are already used up. It must come
    // out with 0 units and leave the last line, which belongs to unit MAX_UNITS - 1, as it was.
    const int extra = CreateFormation(0);
    ASSERT_GE(extra, 0);
    gForm[extra].inUse = 1;
    BuildFormationRoster(0);
    EXPECT_EQ(gRoster.lineCount, ROSTER_LINES);
    EXPECT_EQ(gRoster.line[ROSTER_LINES - 1].unit, MAX_UNITS - 1);
    EXPECT_EQ(gRoster.unitsIn[f], MAX_UNITS);
    EXPECT_EQ(gRoster.unitsIn[extra], 0);
}

TEST_F(UnitList, TheStatusWordNamesTheStateAndImmobilisesAStoppedVehicle) {
    const int tank = AddUnit(0, "M1 Abrams", 0, 0, 0);
    const int carried = AddUnit(0, "M113", 1, 1, 0);
    ASSERT_GE(carried, 0);
    // The last column matters because FormatStatusWord also writes to the unit: "Immobilised" sets
    // hexesMoved to 0, the other words leave it at 3. Speed 0 gives that word to a ready vehicle
    // but not to a retreating one. The suffix R[07] needs both a reinforcement turn and the flag
    // asking for it, so turn 0 with the flag set still gives plain "Ready".
    const struct {
        const char* what;
        int status, speed, carrier, reinforce, withReinforcement;
        const char* word;
        int hexesMoved;
    } cases[] = {
        {"ready", UNIT_READY, 8, -1, 0, 1, "Ready", 3},
        {"pinned vehicle", UNIT_PINNED, 8, -1, 0, 0, "Buttoned", 3},
        {"stopped vehicle", UNIT_READY, 0, -1, 0, 0, "Immobilised", 0},
        {"stopped but retreating", UNIT_RETREATING, 0, -1, 0, 0, "Retreating", 3},
        {"carried", UNIT_READY, 8, carried, 0, 0, "Passenger", 3},
        {"reinforcement shown", UNIT_ROUTED, 8, -1, 7, 1, "Routed,R[07]", 3},
        {"reinforcement not asked for", UNIT_READY, 8, -1, 7, 0, "Ready", 3},
        {"burning", UNIT_BURNING, 8, -1, 0, 0, "Destroyed-Burning", 3},
    };
    for (const auto& c : cases) {
        UnitRec& u = gUnit[tank];
        u.status = (uint8_t)c.status;
        u.speed = (uint8_t)c.speed;
        u.waterSpeed = 0;
        u.carrier = (int16_t)c.carrier;
        u.reinforceTurn = (uint8_t)c.reinforce;
        // Set again for each case, since the stopped vehicle's call has cleared it on the same
        // record.
        u.hexesMoved = 3;
        EXPECT_STREQ(FormatStatusWord(tank, c.withReinforcement), c.word) << c.what;
        EXPECT_EQ(u.hexesMoved, c.hexesMoved) << c.what;
    }
    // A unit number just outside either end of the table gives an empty string, not a null
    // pointer.
    EXPECT_STREQ(FormatStatusWord(-1, 0), "");
    EXPECT_STREQ(FormatStatusWord(MAX_UNITS, 0), "");
}

TEST_F(UnitList, FixingTheLeaderMakesTheLowestPositionZeroUnitWithMenTheFirst) {
    const int a = AddUnit(0, "M113", 2, 0, 0);
    const int b = AddUnit(0, "M113", 0, 1, 0); // no men: passed over
    const int c = AddUnit(0, "M113", 0, 2, 0);
    ASSERT_GE(c, 0);
    const int f = formation_[0];
    // b shares position 0 with c and comes before it, so without this line b would be the
    // candidate.
    gUnit[b].men = 0;
    gUnit[a].leader = 11;
    gUnit[c].leader = 22;
    gForm[f].firstUnit = (int16_t)a;
    // The new first unit and the old one exchange their leader values: c had 22 and takes 11, a
    // had 11 and takes 22. Calling again must not swap them back, which the repeat below checks.
    EXPECT_EQ(FixFormationLeader(f), c);
    EXPECT_EQ(gForm[f].firstUnit, c);
    EXPECT_EQ(gUnit[c].leader, 11);
    EXPECT_EQ(gUnit[a].leader, 22);
    // Already at position 0: nothing changes.
    EXPECT_EQ(FixFormationLeader(f), c);
    EXPECT_EQ(gUnit[c].leader, 11);
    // No candidate: nothing changes; a -1 first unit and bad formations are refused.
    gForm[f].firstUnit = (int16_t)a;
    // With c moved to position 3 the one unit left at position 0 is b, which has no men, so the
    // call returns the present first unit.
    gUnit[c].formPos = 3;
    EXPECT_EQ(FixFormationLeader(f), a);
    EXPECT_EQ(gForm[f].firstUnit, a);
    // An empty first unit does not stop the search: with c back at position 0 the call returns c.
    // Formation numbers outside the table give -1.
    gForm[f].firstUnit = -1;
    gUnit[c].formPos = 0;
    EXPECT_EQ(FixFormationLeader(f), c);
    EXPECT_EQ(FixFormationLeader(-1), -1);
    EXPECT_EQ(FixFormationLeader(MAX_FORMS), -1);
}

// Setup and teardown together add a check to each test of this class: the button width set
// beforehand must still be there once the list has closed.
class UnitListScreenTest : public UnitList {
  protected:
    // The main menu leaves its wide buttons' minimum behind; the list must lay its own out.
    void SetUp() override {
        UnitList::SetUp();
        gMinButtonWidth = 120;
    }
    void TearDown() override {
        // Checked before the reset below, which would otherwise hide a width the list had left
        // changed.
        EXPECT_EQ(gMinButtonWidth, 120) << "the list puts the width back";
        gMinButtonWidth = 0;
        UnitList::TearDown();
    }
    // n units of side 0 named "Unit 00", "Unit 01" .. in roster order.
    std::vector<int> Named(int n) {
        std::vector<int> units;
        for (int k = 0; k < n; ++k) {
            const int u = AddUnit(0, "M113", k, k % 10, k / 10);
            EXPECT_GE(u, 0);
            // This helper returns a value, so it cannot use ASSERT. It stops at the first failure
            // and hands back a shorter vector, which is why callers compare the size.
            if (u < 0) break;
            std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Unit %02d", k);
            units.push_back(u);
        }
        return units;
    }
    // Printed lines carry coordinates relative to the pane, while script clicks are in screen
    // coordinates, so the pane's corner is added here.
    static std::string ClickAt(int x, int y) {
        const PaneRec* pane = PaneAt(PANE_SCREEN);
        return "wait 200\nclick " + std::to_string(pane->x1 + x) + " " + std::to_string(pane->y1 + y) + "\n";
    }
    // A click on the middle of the label as the last run printed it.
    std::string ClickOn(const char* label) const {
        // The first matching line of the last run gives the place, so that run must have drawn the
        // label. If it did not, the test is marked failed and the empty string adds no click.
        for (const orders_test::ScreenLine& l : Printed())
            if (l.text == label) return ClickAt(l.x + TextWidth(label) / 2, l.y + 4);
        ADD_FAILURE() << label << " was not printed";
        return "";
    }
    // The rows' names as drawn last, top to bottom.
    std::vector<std::string> RowNames() const {
        // Names from all pages drawn since the last Run are collected in drawing order. With full
        // pages, indices 0 to 24 are the first page, 25 is the top of the second and 50 the top of
        // the third.
        std::vector<std::string> names;
        for (const orders_test::ScreenLine& l : Printed())
            if (l.x == 118 && l.text.rfind("Unit ", 0) == 0) names.push_back(l.text);
        return names;
    }
};

TEST_F(UnitListScreenTest, ThePageShowsTheHeadsAndTwentyFiveRowsInsideTheScreen) {
    const std::vector<int> units = Named(30);
    ASSERT_EQ(units.size(), 30u);
    gUnit[units[1]].offMapNow = 1;
    gUnit[units[2]].status = UNIT_PINNED;
    gUnit[units[3]].status = UNIT_RETREATING;
    // The list changes this entry while it runs. Keeping the old value lets the test tell a
    // restored table from one left at 79.
    const uint8_t main5 = gColourTable[5][9];
    EXPECT_EQ(Run(0, 1, ""), -1);
    EXPECT_EQ(gColourTable[5][9], main5) << "colour table 5 is put back";
    // The status column's colours by state: off the map in table 5, lit as 79 while the list runs.
    const struct {
        int row, colour;
    } states[] = {{0, gColourTable[0][9]}, {1, 79}, {2, gColourTable[2][9]}, {3, gColourTable[3][9]}};
    for (const auto& st : states) {
        // The flag makes a missing line fail. Without it the loop would pass when no status was
        // printed at that spot.
        bool found = false;
        for (const orders_test::ScreenLine& l : Printed())
            if (l.x == 233 && l.y == 68 + 14 * st.row) {
                found = true;
                EXPECT_EQ(l.colour, st.colour) << "row " << st.row << " " << l.text;
            }
        EXPECT_TRUE(found) << st.row;
    }
    const struct {
        const char* head;
        int x;
    } heads[] = {{"ID", 60},  {"Name", 118}, {"Status", 233}, {"Move", 323}, {"Shots", 358}, {"Sup", 403},
                 {"HE", 433}, {"AP", 465},   {"Dam", 482},    {"Exp", 510},  {"Mor", 540}};
    const PaneRec* pane = PaneAt(PANE_SCREEN);
    for (const auto& h : heads) {
        bool found = false;
        for (const orders_test::ScreenLine& l : Lines(h.head))
            if (l.text == h.head && l.y == 55 && l.x == h.x) {
                found = true;
                EXPECT_EQ(l.colour, gColourTable[4][9]) << h.head;
            }
        EXPECT_TRUE(found) << h.head;
        // A printed line proves just that the text was asked for. Counting pixels of the head's
        // colour in an 8 by 10 box at its start shows it was not painted over afterwards.
        int lit = 0;
        for (int y = 55; y < 55 + 10; ++y)
            for (int x = h.x; x < h.x + 8; ++x)
                lit += Pixel(pane->x1 + x, pane->y1 + y) == gColourTable[4][9];
        EXPECT_GT(lit, 0) << h.head << " is on the frame";
    }
    // Rows 0..24 from y 68, 14 apart; the last row ends above the buttons at y 430.
    int rows = 0;
    // Row 24 falls at 68 + 14 * 24 = 404 and so ends near 414, clear of 430.
    for (const orders_test::ScreenLine& l : Printed()) {
        if (l.x != 118 || l.text.rfind("Unit ", 0) != 0) continue;
        EXPECT_EQ(l.y, 68 + 14 * rows) << l.text;
        ++rows;
    }
    EXPECT_EQ(rows, 25);
    for (const orders_test::ScreenLine& l : Printed())
        if (l.pane == PANE_SCREEN && l.y >= 55 && l.y < 430) {
            EXPECT_LE(l.x + TextWidth(l.text.c_str()), pane->x2 - pane->x1)
                << l.text << " runs off the screen";
            EXPECT_LT(l.y + 10, 430) << l.text;
        }
    EXPECT_TRUE(WasPrinted("NEXT"));
    EXPECT_FALSE(WasPrinted("FIRST"));
    EXPECT_TRUE(WasPrinted("EXIT"));
}

TEST_F(UnitListScreenTest, TheHeadsAndTheWidestFiguresKeepApart) {
    const std::vector<int> units = Named(1);
    ASSERT_EQ(units.size(), 1u);
    UnitRec& u = gUnit[units[0]];
    // 255 is the top of a byte and three digits wide, and fifteen W's make about the widest name
    // the field is tested with, so each column is pushed towards its neighbour.
    u.suppression = 255;
    u.ammo[0][0] = u.ammo[0][1] = 255;
    u.damage = 255;
    u.experience = u.morale = 255;
    std::snprintf(u.name, sizeof u.name, "%s", "WWWWWWWWWWWWWWW");
    Run(0, 1, "");
    // Every text of the head line, and of the row, wholly left of the next one with a pixel
    // between.
    for (const int y : {55, 68}) {
        std::vector<orders_test::ScreenLine> line;
        for (const orders_test::ScreenLine& l : Printed())
            if (l.pane == PANE_SCREEN && l.y == y && l.x >= 118) line.push_back(l);
        // Texts may be printed in another order than they stand, so they are sorted by x before
        // neighbours are compared.
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        ASSERT_GE(line.size(), 11u) << y;
        // The comparison is strict to leave a gap: a text at 118 that is 20 wide covers 118 to
        // 137, so the next must start at 139 or later, with 138 empty.
        for (size_t i = 0; i + 1 < line.size(); ++i)
            EXPECT_LT(line[i].x + line[i].width, line[i + 1].x)
                << "\"" << line[i].text << "\" " << line[i].x << "+" << line[i].width << " touches \""
                << line[i + 1].text << "\" at " << line[i + 1].x;
    }
}

TEST_F(UnitListScreenTest, NextPutsTheLastRowOnTopButNeverPastTheCountLessTwentyFive) {
    // The new top is the smaller of the old top + 24 and the count - 25. For 60 units that is
    // min(24, 35) = 24, for 30 it is min(24, 5) = 5 and for 26 it is 1.
    const struct {
        int units;
        const char* top; // the first row after NEXT
        bool nextAgain;
    } cases[] = {{60, "Unit 24", true}, {30, "Unit 05", false}, {26, "Unit 01", false}};
    for (const auto& c : cases) {
        // Units and map places of the previous case are cleared, so that Named can fill the same
        // hexes and the count is exact.
        for (int u = 0; u < UnitLoopCount(); ++u) {
            RemoveUnit(u);
            RemoveLoc(u);
        }
        Named(c.units);
        Run(0, 1, "");
        // The run before this one serves to find out where NEXT is drawn. The FIRST click below is
        // likewise built from the lines of the NEXT run, before Run empties them.
        const std::string next = ClickOn("NEXT");
        Run(0, 1, next);
        const std::vector<std::string> names = RowNames();
        ASSERT_GE(names.size(), 26u) << c.units;
        EXPECT_EQ(names[25], c.top) << c.units; // the 26th row drawn is the next page's top row
        // The last row drawn is the side's last unit exactly when no further page remains. With 60
        // units the second page ends at 24 + 24 = 48, short of 59.
        EXPECT_EQ(names.back() == "Unit " + std::to_string(c.units - 1), !c.nextAgain) << c.units;
        EXPECT_TRUE(WasPrinted("FIRST")) << c.units;
        // FIRST goes back to line 0.
        Run(0, 1, next + ClickOn("FIRST"));
        const std::vector<std::string> back = RowNames();
        ASSERT_GE(back.size(), 51u) << c.units;
        EXPECT_EQ(back[50], "Unit 00") << c.units;
    }
}

TEST_F(UnitListScreenTest, ClickingAnIdPicksOnlyAUsableUnitOnTheMapOfASelectableList) {
    const std::vector<int> units = Named(3);
    ASSERT_EQ(units.size(), 3u);
    const struct {
        const char* what;
        void (*arrange)(int u);
        int selectable;
        bool picked;
    } cases[] = {
        {"ready", [](int) {}, 1, true},
        {"routed", [](int u) { gUnit[u].status = UNIT_ROUTED; }, 1, true},
        {"abandoned", [](int u) { gUnit[u].status = UNIT_ABANDONED; }, 1, false},
        {"display only", [](int) {}, 0, false},
        {"off the map", [](int u) { gUnit[u].offMapNow = 1; }, 1, false},
    };
    for (const auto& c : cases) {
        const int u = units[1];
        // All cases use the same unit, so the status and map flag left by the previous case are
        // undone before the next change.
        gUnit[u].status = UNIT_READY;
        gUnit[u].offMapNow = 0;
        c.arrange(u);
        // The Goto text checked below depends on the list being selectable. It is printed for the
        // abandoned and off-map cases too, although their clicks return -1.
        EXPECT_EQ(Run(0, c.selectable, ClickRow(1)), c.picked ? u : -1) << c.what;
        // The row's help line names the unit only where a click would pick it.
        EXPECT_EQ(WasPrinted("Goto Unit 01"), c.selectable == 1) << c.what;
    }
    // Outside a campaign every ID ends in "s".
    Run(0, 0, "");
    // Collecting the trimmed tags in a set shows that the three units have three different IDs,
    // since equal ones would merge.
    std::set<std::string> tags;
    for (const orders_test::ScreenLine& l : Printed())
        if (l.y >= 68 && l.x < 118 && l.text.find(GetFormationLetters(formation_[0])) != std::string::npos) {
            const std::string tag = l.text.substr(0, l.text.find_last_not_of(' ') + 1);
            EXPECT_EQ(tag.back(), 's') << l.text;
            tags.insert(tag);
        }
    EXPECT_EQ(tags.size(), 3u);
}

TEST_F(UnitListScreenTest, UnitNineHundredNinetyNineCanBePicked) {
    const std::vector<int> units = Named(2);
    ASSERT_EQ(units.size(), 2u);
    // The second unit's record moves to the last slot and its old slot is freed. The count must
    // then reach MAX_UNITS for the roster to get that far. Its row is still the second, so a click
    // on row 1 has to return the highest unit number whole.
    gUnit[MAX_UNITS - 1] = gUnit[units[1]];
    gUnit[units[1]].inUse = 0;
    gUnitCount = MAX_UNITS;
    EXPECT_EQ(Run(0, 1, ClickRow(1)), MAX_UNITS - 1);
}

} // namespace
