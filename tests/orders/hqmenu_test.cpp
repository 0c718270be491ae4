// The Headquarters menu run headless with scripted clicks and keys, checked on the formation it
// answers, the control and leader state it changes, the lines it prints and the frame's pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/mapdraw.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "frontend/unitcost.h"
#include "orders/orders.h"
#include "orders/orderstate.h"
#include "orderscreenfixture.h"
#include "platform/sys.h"
#include "shell/mainmenu.h"
#include "support/typedkeys.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using orders_test::OrdersScreenTest;
using orders_test::ScreenLine;

// Runs the Headquarters menu from entry to exit without a player and compares what it leaves
// behind with fixed positions, colours and state. As a rule a test fills the tables through
// AddFormation, sets the turn and the editor flag, then calls Run, which loads a script, enters
// the menu and returns its answer. Lines drawn on the way collect in Printed() and are looked up
// with Line in pane coordinates; ClickAt goes the other way and adds the pane's origin. Tables and
// globals keep their values from one Run to the next within a test, while the lines are cleared.
class HqMenu : public OrdersScreenTest {
  protected:
    // The base set-up comes first, since the values here are laid over it. A zero in gFormCon
    // means human control, so every formation starts under the player. The button width is saved
    // for TearDown to put back.
    void SetUp() override {
        OrdersScreenTest::SetUp();
        UseScreenSize(640, 480);
        gOrdersSide = 0;
        gInEditor = 0;
        std::memset(gFormCon, 0, sizeof gFormCon);
        keptWidth_ = gMinButtonWidth;
    }
    // Resets the globals a test may have switched while the base fixture is still up, so that the
    // editor flag or a control switch does not carry over into the next test of the process.
    void TearDown() override {
        gInEditor = 0;
        gShowUnitLabels = 0;
        std::memset(gFormCon, 0, sizeof gFormCon);
        gMinButtonWidth = keptWidth_;
        OrdersScreenTest::TearDown();
    }
    // A new formation of side 0 at the level with n units in a row of hexes; its index.
    int AddFormation(int level, int n, const char* entry = "M113") {
        const int f = CreateFormation(0);
        EXPECT_GE(f, 0);
        // ASSERT macros need a void function, so a failed creation is recorded with EXPECT_GE and
        // answered with -1; a test that adds several formations can then stop on the last index it
        // got.
        if (f < 0) return -1;
        gForm[f].inUse = 1;
        gForm[f].level = (uint8_t)level;
        // AddUnit is given a side but no formation, so the new one is swapped into formation_[0]
        // for the loop. It must be put back afterwards, or later units of side 0 would join this
        // formation too.
        const int kept = formation_[0];
        formation_[0] = f;
        // Three hexes are set aside per formation index, so formations of up to three units do not
        // overlap. Index 13 with k = 1 gives 40, which is column 0 of row 3; index 20 with k = 1
        // gives 61, column 21 of row 3.
        for (int k = 0; k < n; ++k)
            AddUnit(0, entry, k, (f * 3 + k) % 40, (f * 3 + k) / 40 + 2);
        formation_[0] = kept;
        return f;
    }
    // Every script gets two closing Escs, so an empty one just opens the menu and leaves it.
    // Clearing the lines first limits later checks to this run, and also ends the life of pointers
    // that Line returned earlier.
    int Run(int formation, const std::string& script) {
        Printed().clear();
        LoadInputScriptText((script + "wait 50\nkey Esc\nwait 50\nkey Esc\n").c_str());
        return RunHeadquartersMenu(formation);
    }
    // Gives a script fragment that can be joined to others with +. The pane's origin is read when
    // the fragment is built, not when it is played, so the screen size must already be set.
    static std::string ClickAt(int x, int y) {
        const PaneRec* pane = PaneAt(PANE_SCREEN);
        return "wait 100\nclick " + std::to_string(pane->x1 + x) + " " + std::to_string(pane->y1 + y) + "\n";
    }
    // Finds the first line whose whole text matches; a negative x accepts any column. The pointer
    // leads into Printed() and holds only until the lines change.
    const ScreenLine* Line(const std::string& text, int x = -1) const {
        for (const ScreenLine& l : Printed())
            if (l.text == text && (x < 0 || l.x == x)) return &l;
        return nullptr;
    }
    int16_t keptWidth_ = 0;
};

TEST_F(HqMenu, TheColumnsShowLevelMarkersRowMarksAndEachFormationWithinTheScreen) {
    // One formation for each level from 0 to 3, which the marker column shows as P, C, B and H.
    // The platoon gets a second unit so that a row without a level marker appears as well.
    const int p = AddFormation(0, 2), c = AddFormation(1, 1), b = AddFormation(2, 1), h = AddFormation(3, 1);
    ASSERT_GE(h, 0);
    gScenario.turn = 2;
    EXPECT_EQ(Run(p, ""), p);
    const struct {
        const char* mark;
        int colour;
    } marks[] = {{"P", 118}, {"C", 14}, {"B", 243}, {"H", 15}};
    int lastY = 0;
    for (const auto& mk : marks) {
        const ScreenLine* l = Line(mk.mark, 455);
        ASSERT_NE(l, nullptr) << mk.mark;
        EXPECT_EQ(l->colour, mk.colour) << mk.mark;
        EXPECT_GT(l->y, lastY) << mk.mark << " follows in formation order";
        lastY = l->y;
    }
    // Platoon rows: the HQ row at y 35, its second unit 9 below with "-" (the capitals' 8 rows and a
    // clear one); the next formation 3 more.
    EXPECT_EQ(Line("P", 455)->y, 35);
    ASSERT_NE(Line("-", 475), nullptr);
    EXPECT_EQ(Line("-", 475)->y, 44);
    // Two platoon rows of 9 and the gap of 3 lie above it: 35 + 18 + 3 = 56.
    EXPECT_EQ(Line("C", 455)->y, 56);
    // Every unit is fresh, so the damage column must hold one "--" per unit: 2 + 1 + 1 + 1 = 5.
    int undamaged = 0;
    for (const ScreenLine& l : Printed())
        undamaged += l.x == 485 && l.text == "--";
    EXPECT_EQ(undamaged, 5);
    // The formation column: 20 pixels a row from y 40, the letters 6 below in the level's colour,
    // clear of the leader's button at x 96.
    const struct {
        int f;
        const char* text;
        int colour;
    } rows[] = {{p, ">", 118}, {c, ">", 14}, {b, ">", 243}, {h, ">", 15}};
    for (int k = 0; k < 4; ++k) {
        const std::string want = std::string(GetFormationLetters(rows[k].f)) + rows[k].text;
        const ScreenLine* l = Line(want, 80);
        ASSERT_NE(l, nullptr) << want;
        EXPECT_EQ(l->y, 40 + 20 * k + 6) << want;
        EXPECT_EQ(l->colour, rows[k].colour) << want;
        EXPECT_LE(l->x + l->width, 96) << want;
    }
    // The long form with the headquarters' title must not appear in this column, where it would
    // run across the leader's button.
    EXPECT_EQ(Line(std::string(GetFormationLetters(b)) + ">     Batallion HQ", 80), nullptr);
    // Everything printed stays inside the 640 x 480 area; the marks are on the frame.
    const PaneRec* pane = PaneAt(PANE_SCREEN);
    for (const ScreenLine& l : Printed())
        if (l.pane == PANE_SCREEN) {
            // A text may hold line breaks, and only its first line is sure to start at l.x, so
            // only that part is measured.
            const std::string firstLine = l.text.substr(0, l.text.find('\n'));
            EXPECT_LE(l.x + TextWidth(firstLine.c_str()), 640) << l.text;
            EXPECT_LT(l.y, 480) << l.text;
        }
    // The printed lines only tell what was asked for; counting pixels of the marker's colour in
    // its box of 8 by 10 shows that it reached the frame.
    int lit = 0;
    for (int y = 35; y < 45; ++y)
        for (int x = 455; x < 463; ++x)
            lit += Pixel(pane->x1 + x, pane->y1 + y) == 118;
    EXPECT_GT(lit, 0) << "the P marker is drawn";
    // In battle: no totals, no Fix Formation Leader, no editor buttons.
    EXPECT_FALSE(WasPrinted("FORCE VALUE"));
    EXPECT_FALSE(WasPrinted("Units :"));
    EXPECT_FALSE(WasPrinted("Fix Formation Leader"));
    EXPECT_FALSE(WasPrinted("REACTION"));
    EXPECT_TRUE(WasPrinted("Show Company Details"));
}

TEST_F(HqMenu, BeforeTheBattleTheTotalsAndTheLeaderFixAreShownAndTheEditorAddsItsButtons) {
    const int p = AddFormation(0, 2);
    gScenario.turn = 0;
    Run(p, "");
    ASSERT_NE(Line("Units : 2"), nullptr);
    EXPECT_EQ(Line("Units : 2")->x, 225);
    EXPECT_EQ(Line("Units : 2")->y, 445);
    EXPECT_TRUE(WasPrinted("Formations : "));
    EXPECT_TRUE(WasPrinted("FORCE VALUE " + std::to_string(ComputeForceValue(0, 0))));
    EXPECT_TRUE(WasPrinted("Fix Formation Leader"));
    EXPECT_FALSE(WasPrinted("FIX CMD"));
    // The second run clears the lines of the first, so the buttons found below can only come from
    // the editor's version of the menu.
    gInEditor = 1;
    Run(p, "");
    EXPECT_TRUE(WasPrinted("REACTION"));
    EXPECT_TRUE(WasPrinted("FIX CMD"));
}

TEST_F(HqMenu, TheRowMarksShowDamageWreckStateImmobilisationAndRadio) {
    const int p = AddFormation(0, 1, "M1 Abrams");
    const int u = gForm[p].firstUnit;
    ASSERT_GE(u, 0);
    // A wreck state wins over the other marks: damage 3 still shows "AB" or "KO", and "KO" also
    // beats speed 0. A single digit is filled up with a dash, as in "-7", while 12 takes both
    // places.
    const struct {
        int damage, status, speed;
        const char* mark;
    } cases[] = {{0, UNIT_READY, 5, "--"}, {7, UNIT_READY, 5, "-7"},     {12, UNIT_READY, 5, "12"},
                 {0, UNIT_READY, 0, "IM"}, {3, UNIT_ABANDONED, 5, "AB"}, {3, UNIT_DESTROYED, 0, "KO"}};
    for (const auto& c : cases) {
        gUnit[u].damage = (uint16_t)c.damage;
        gUnit[u].status = (uint8_t)c.status;
        gUnit[u].speed = (uint8_t)c.speed;
        gUnit[u].radio = 1;
        gUnit[u].chqLink = 7; // above 2: taken as 2
        Printed().clear();
        // The row is drawn directly, without the menu, at the height held in gTextY, so it has to
        // be set before the call.
        gTextY = 100;
        DrawUnitRowStatus(u);
        const ScreenLine* mark = Line(c.mark, 485);
        ASSERT_NE(mark, nullptr) << c.mark;
        EXPECT_EQ(mark->y, 100);
        const ScreenLine* radio = Line("R", 465);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->colour, 11);
    }
    // The unit is still the wreck of the last case, which does not matter here as only the radio
    // column is read.
    gUnit[u].radio = 0;
    gUnit[u].chqLink = 0;
    Printed().clear();
    DrawUnitRowStatus(u);
    ASSERT_NE(Line("*", 465), nullptr);
    EXPECT_EQ(Line("*", 465)->colour, 15);
}

TEST_F(HqMenu, MoreThanNineteenFormationsGiveNextWhichStartsAtTheTwentieth) {
    std::vector<int> forms;
    for (int k = 0; k < 21; ++k)
        forms.push_back(AddFormation(0, 1));
    ASSERT_GE(forms.back(), 0);
    gScenario.turn = 2;
    Run(forms[0], "");
    ASSERT_NE(Line("Next\n"), nullptr);
    EXPECT_EQ(Line("First\n"), nullptr);
    int marks = 0;
    for (const ScreenLine& l : Printed())
        marks += l.x == 455 && l.text == "P";
    EXPECT_EQ(marks, 19);
    // The script must be built before the next Run, which clears the lines that Line points into.
    const std::string next = ClickAt(Line("Next\n")->x + 8, Line("Next\n")->y + 4);
    Run(forms[0], next);
    // The second page's first row is the 20th formation's HQ; First goes back.
    std::vector<const ScreenLine*> tops;
    for (const ScreenLine& l : Printed())
        if (l.x == 455 && l.y == 35) tops.push_back(&l);
    // Both pages are in the lines of this run: the first drawn on entry and the second after the
    // click, each with one P mark at the top row.
    ASSERT_EQ(tops.size(), 2u);
    // Index 19 is the twentieth formation, the first left over after indices 0 to 18 filled a
    // page. The unit's name follows the letters, so the text is compared by its beginning only.
    const std::string twentieth = std::string(GetFormationLetters(forms[19])) + "> ";
    int hits = 0;
    for (const ScreenLine& l : Printed())
        hits += l.x == 505 && l.y == 35 && l.text.rfind(twentieth, 0) == 0;
    EXPECT_GE(hits, 1) << twentieth;
    EXPECT_NE(Line("First\n"), nullptr);
}

TEST_F(HqMenu, ControlToggleWayPointsAndLeaderButtonsActOnTheFormationUnlessExcluded) {
    const int p = AddFormation(0, 1);
    const int arty = AddFormation(0, 1);
    ASSERT_GE(arty, 0);
    gScenario.turn = 2;
    // The control switch of the first row: to computer control, then the button reads back.
    EXPECT_EQ(Run(p, ClickAt(57 + 5, 40 + 5)), p);
    EXPECT_EQ(gFormCon[p], 1);
    // The tooltip's number is an offset plus the formation: 3000 while the computer has control,
    // 2000 for the other state of the switch. Finding one and not the other shows that the button
    // was exchanged.
    ASSERT_NE(FindTooltip(3000 + p), nullptr);
    EXPECT_STREQ(FindTooltip(3000 + p), "Toggle to Human Control\n");
    EXPECT_EQ(FindTooltip(2000 + p), nullptr);
    EXPECT_TRUE(WasPrinted("Computer Controlled"));
    // gFormCon is still 1 from the run before, so the same click now leads back to 0.
    Run(p, ClickAt(57 + 5, 40 + 5));
    EXPECT_EQ(gFormCon[p], 0);
    // The leader button makes the first unit current.
    Run(p, ClickAt(96 + 10, 40 + 3 + 5));
    EXPECT_EQ(gCurrentUnit, gForm[p].firstUnit);
    // Off-map artillery: "not available", and neither the way-point nor the control button acts.
    gUnit[gForm[arty].firstUnit].unitClass = 10;
    // The second row lies at 40 + 20 = 60. Its three buttons are clicked in one script that starts
    // from p; the answer still becomes arty, but no unit is made current.
    EXPECT_EQ(Run(p, ClickAt(35 + 5, 60 + 5) + ClickAt(57 + 5, 60 + 5) + ClickAt(96 + 10, 60 + 8)), arty);
    EXPECT_FALSE(WasPrinted("WAY-POINTS"));
    EXPECT_EQ(gFormCon[arty], 0);
    EXPECT_EQ(gCurrentUnit, -1);
    ASSERT_NE(FindTooltip(1000 + arty), nullptr);
    EXPECT_STREQ(FindTooltip(1000 + arty), "not available");
    EXPECT_STREQ(FindTooltip(2000 + arty), "not available");
    // The way-point button of an ordinary formation opens the way-point screen.
    Run(p, ClickAt(35 + 5, 40 + 5) + "wait 100\nkey q\n");
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO WAY-POINT 1"));
}

TEST_F(HqMenu, AFormationOutsideTheTableAnswersTheLowestSlotsFormationWithoutAScreen) {
    const int p = AddFormation(0, 1);
    const int q = AddFormation(0, 1);
    ASSERT_GE(q, 0);
    for (int bad : {400, -1, 1000}) {
        Printed().clear();
        // An arbitrary value that differs from the expected slot, so that the check below proves
        // the call sets the current unit.
        gCurrentUnit = 77;
        // Called without Run because no screen opens and no input is read, so no script is needed.
        EXPECT_EQ(RunHeadquartersMenu(bad), gUnit[FirstSideUnit(0)].formation) << bad;
        EXPECT_EQ(gCurrentUnit, FirstSideUnit(0));
        EXPECT_TRUE(Printed().empty());
    }
    // p was created first and holds the lowest slot, which makes it the answer in each round
    // above.
    EXPECT_EQ(gUnit[FirstSideUnit(0)].formation, p);
}

TEST_F(HqMenu, EditorPromptsKeepTheFieldOnEscAndClampOrRefuseOtherAnswers) {
    const int p = AddFormation(1, 1);
    gInEditor = 1;
    gScenario.turn = 0;
    const std::string reaction = ClickAt(268 + 10, 400 + 5), fixCmd = ClickAt(268 + 10, 380 + 5);
    // The wait before the keys gives the prompt time to open. 300 has to stop at 255, where a
    // plain cast to a byte would leave 44; level 2 is refused and the old 1 stays, while 3 is
    // taken.
    const struct {
        const char* what;
        std::string script;
        int reactionTurn, level;
    } cases[] = {
        {"Esc at REACTION", reaction + "wait 100\nkey Esc\n", 5, 1},
        {"REACTION 12", reaction + "wait 100\n" + TypedKeysScript("12<Enter>"), 12, 1},
        {"REACTION 300", reaction + "wait 100\n" + TypedKeysScript("300<Enter>"), 255, 1},
        {"FIX CMD 3", fixCmd + "wait 100\n" + TypedKeysScript("3<Enter>"), 5, 3},
        {"FIX CMD 2", fixCmd + "wait 100\n" + TypedKeysScript("2<Enter>"), 5, 1},
        {"Esc at FIX CMD", fixCmd + "wait 100\nkey Esc\n", 5, 1},
    };
    for (const auto& c : cases) {
        // Both fields are set anew for each case, since an accepted answer would otherwise become
        // the next case's starting value.
        gForm[p].reactionTurn = 5;
        gForm[p].level = 1;
        Run(p, c.script);
        EXPECT_EQ(gForm[p].reactionTurn, c.reactionTurn) << c.what;
        EXPECT_EQ(gForm[p].level, c.level) << c.what;
    }
}

TEST_F(HqMenu, NamesOfFifteenWideLettersStayOnTheScreenAndClearOfEachOther) {
    const int p = AddFormation(0, 2);
    ASSERT_GE(p, 0);
    gScenario.turn = 2;
    std::snprintf(gForm[p].name, sizeof gForm[p].name, "%s", "WWWWWWWWWWWWWWW");
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && gUnit[u].formation == p)
            std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "%s", "WWWWWWWWWWWWWWW");
    // Leaders are indexed by the slot of the headquarters unit, so the slot is checked before it
    // is used as an index.
    if (IsUnitSlot(gForm[p].hqUnit))
        std::snprintf(gLeader[gForm[p].hqUnit].name, sizeof gLeader[0].name, "%s", "WWWWWWWWWWWWWWW");
    Run(p, "");
    std::vector<ScreenLine> shown;
    for (const ScreenLine& l : Printed()) {
        if (l.pane != PANE_SCREEN || l.width == 0) continue;
        EXPECT_LT(l.x + l.width, 640)
            << "\"" << l.text << "\" at " << l.x << "," << l.y << " width " << l.width;
        // A redraw prints the same text at the same place again; kept twice, it would count as
        // overlapping itself in the pair check.
        bool again = false;
        for (const ScreenLine& s : shown)
            again = again || (s.text == l.text && s.x == l.x && s.y == l.y);
        if (!again) shown.push_back(l);
    }
    // Texts on one row keep a pixel apart.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ScreenLine &a = shown[i], &b = shown[j];
            if (a.y != b.y) continue;
            // x + width is the first column after a text, and the strict comparison keeps that
            // column free: a text at 100 with width 20 allows the next one from 121 on.
            EXPECT_TRUE(a.x + a.width < b.x || b.x + b.width < a.x)
                << "\"" << a.text << "\" at " << a.x << "+" << a.width << " and \"" << b.text << "\" at "
                << b.x << "+" << b.width << " on row " << a.y;
        }
}

TEST_F(HqMenu, AUnitRowMakesItsUnitCurrentAndItsFormationTheAnswer) {
    const int p = AddFormation(0, 3);
    const int q = AddFormation(0, 2);
    ASSERT_GE(q, 0);
    gScenario.turn = 2;
    // Rows: p's three units from y 35, 9 apart; q's first 3 more below.
    int second = -1;
    // Positions count from 0, so formPos 1 is the formation's second unit. Its slot is searched
    // for rather than assumed.
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && gUnit[u].formation == q && gUnit[u].formPos == 1) second = u;
    ASSERT_GE(second, 0);
    const int top = 35 + 9 * 3 + 3 + 9; // the row of q's second unit
    // The row starts at 35 + 27 + 3 + 9 = 74 and is 9 high, so offsets 0 and 8 try its first and
    // last pixel lines, 74 and 82.
    for (int dy : {0, 1, 4, 8}) {
        EXPECT_EQ(Run(p, ClickAt(520, top + dy)), q) << dy;
        EXPECT_EQ(gCurrentUnit, second) << "a click " << dy << " pixels into the row";
        EXPECT_EQ(gCurrentFormation, q);
    }
}

} // namespace
