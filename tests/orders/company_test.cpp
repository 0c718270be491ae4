// The company structure and cross-attachment pages run headless with scripted clicks, checked on
// the chain of command they change and the lines they print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/formations.h"
#include "data/gamestate.h"
#include "flow/orders.h"
#include "orderscreenfixture.h"
#include "platform/sys.h"
#include "data/battlestate.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using orders_test::OrdersScreenTest;
using orders_test::ScreenLine;

// Builds small command trees of formations and replays scripted mouse and key input through
// ShowCompanyStructure, then reads back the printed lines and the higherHq links. AddFormation
// comes first because the page needs formations with a unit in them, and Run then plays one visit
// to the page. Printed() is the shared record: Run empties it at its start, so the checks after a
// Run see that visit alone. ClickOn turns a line printed by one Run into a click for the next, so
// tests often run the page twice.
class CompanyPages : public OrdersScreenTest {
  protected:
    void SetUp() override {
        OrdersScreenTest::SetUp();
        UseScreenSize(640, 480);
        gInEditor = 0;
        // Kept here because TearDown writes it back, so a width changed while the pages run does
        // not reach later tests.
        keptWidth_ = gMinButtonWidth;
    }
    void TearDown() override {
        gInEditor = 0;
        gMinButtonWidth = keptWidth_;
        OrdersScreenTest::TearDown();
    }
    // A formation of side 0 at the level with one unit, core or not, under the HQ unit (-1 none).
    int AddFormation(int level, bool core, int higherHq) {
        // Yields the new formation's index, or -1 when none could be created. higherHq holds a
        // unit index, not a formation index, so callers pass the firstUnit of the company.
        const int f = CreateFormation(0);
        EXPECT_GE(f, 0);
        if (f < 0) return -1;
        gForm[f].inUse = 1;
        gForm[f].level = (uint8_t)level;
        gForm[f].higherHq = (int16_t)higherHq;
        const int kept = formation_[0];
        // AddUnit is given a side but no formation, so the fixture's formation for side 0 is
        // swapped for the new one during the call and put back afterwards. Without the swap the
        // unit would not join f, and gForm[f].firstUnit could not serve as an HQ.
        formation_[0] = f;
        // The hex comes from the formation index, so each formation's unit gets its own: f = 45
        // gives x = 5, y = 3.
        const int u = AddUnit(0, "M113", 0, f % 40, f / 40 + 2);
        formation_[0] = kept;
        if (u >= 0) gUnit[u].isCore = core ? 1 : 0;
        return f;
    }
    void Run(int formation, const std::string& script) {
        Printed().clear();
        // The script must be loaded before the page opens, as the call returns after the input has
        // been played. Three Esc presses follow the caller's steps, enough to back out of a nested
        // page and then the structure page.
        LoadInputScriptText((script + "wait 100\nkey Esc\nwait 100\nkey Esc\nwait 100\nkey Esc\n").c_str());
        ShowCompanyStructure(formation, 0);
    }
    static std::string ClickAt(int x, int y) {
        const PaneRec* pane = PaneAt(PANE_SCREEN);
        // x and y are relative to the screen pane, and its corner is added to get screen
        // coordinates. The closing newline lets steps be joined with +.
        return "wait 100\nclick " + std::to_string(pane->x1 + x) + " " + std::to_string(pane->y1 + y) + "\n";
    }
    std::string ClickOn(const std::string& label) const {
        // Searches what the last Run printed, so it must be called before another Run clears that.
        // The first exact match wins, and the click lands slightly inside the text. A missing
        // label fails the test and adds no step to the script.
        for (const ScreenLine& l : Printed())
            if (l.text == label) return ClickAt(l.x + 10, l.y + 4);
        ADD_FAILURE() << label << " was not printed";
        return "";
    }
    static std::string PlatoonLabel(int f) {
        return std::string(" ") + GetFormationLetters(f) + " Platoon - " + gForm[f].name;
    }
    int16_t keptWidth_ = 0;
};

TEST_F(CompanyPages, APlatoonShowsItsCompanyWithItselfListedAndNoCrossAttachInBattle) {
    const int company = AddFormation(1, true, -1);
    const int hq = gForm[company].firstUnit;
    const int p1 = AddFormation(0, true, hq), p2 = AddFormation(0, true, hq);
    ASSERT_GE(p2, 0);
    // A turn above 0 stands for a battle under way, where Cross-Attach must be absent. Turn 0
    // below brings it back for the same platoon.
    gScenario.turn = 2;
    Run(p2, "");
    EXPECT_TRUE(WasPrinted(std::string("STRUCTURE OF ") + GetFormationLetters(company) + " COMPANY"));
    EXPECT_TRUE(WasPrinted("HQ Platoon"));
    EXPECT_TRUE(WasPrinted(PlatoonLabel(p1)));
    EXPECT_TRUE(WasPrinted(PlatoonLabel(p2)));
    EXPECT_FALSE(WasPrinted("Cross-Attach Platoon"));
    for (const ScreenLine& l : Printed())
        if (l.pane == PANE_SCREEN) {
            // Only the first line of a text is measured. Without a newline, find gives npos and
            // substr keeps the whole text.
            EXPECT_LE(l.x + TextWidth(l.text.substr(0, l.text.find('\n')).c_str()), 640) << l.text;
        }
    gScenario.turn = 0;
    Run(p2, "");
    EXPECT_TRUE(WasPrinted("Cross-Attach Platoon"));
    // A platoon under no company is shown as its own company.
    const int loose = AddFormation(0, true, -1);
    Run(loose, "");
    EXPECT_TRUE(WasPrinted(std::string("STRUCTURE OF ") + GetFormationLetters(loose) + " COMPANY"));
}

TEST_F(CompanyPages, ACorePlatoonIsOfferedOnlyCoreCompaniesAndAssigningMovesIt) {
    const int company = AddFormation(1, true, -1);
    const int hq = gForm[company].firstUnit;
    const int platoon = AddFormation(0, true, hq);
    const int support = AddFormation(1, false, -1);
    const int other = AddFormation(3, true, -1);
    ASSERT_GE(other, 0);
    gScenario.turn = 0;
    // Both clicks hit the same spot. The first opens the cross-attachment page from the structure
    // page, and the second then falls on that page's assign button.
    const std::string crossAttach = ClickAt(350 + 10, 435 + 5), assign = ClickAt(350 + 10, 435 + 5);
    Run(platoon, crossAttach);
    EXPECT_TRUE(WasPrinted(std::string("Cross Attaching Core Platoon ") + GetFormationLetters(platoon)));
    const std::string offered = std::string(" ") + GetFormationLetters(other) + " Co - ";
    EXPECT_TRUE(WasPrinted(offered));
    EXPECT_FALSE(WasPrinted(std::string(" ") + GetFormationLetters(support) + " Co - "));
    // The platoon's present company is left out of the offer, as moving there would change
    // nothing.
    EXPECT_FALSE(WasPrinted(std::string(" ") + GetFormationLetters(company) + " Co - "));
    EXPECT_EQ(gForm[platoon].higherHq, hq) << "leaving with Esc changes nothing";
    Run(platoon, crossAttach + assign);
    // Assigning points the platoon at the HQ unit of the new company, the same kind of link
    // AddFormation sets.
    EXPECT_EQ(gForm[platoon].higherHq, gForm[other].firstUnit);
    char message[64];
    std::snprintf(message, sizeof message, "%s Platoon Assigned To ", GetFormationLetters(platoon));
    const std::string assigned = std::string(message) + GetFormationLetters(other) + " Company";
    EXPECT_TRUE(WasPrinted(assigned)) << assigned;
    // A support platoon is offered the support company too.
    const int loose = AddFormation(0, false, hq);
    // This visit is made just to print the platoon's row, so that ClickOn can find where it
    // stands. The second visit clicks that row before going to cross-attachment.
    Run(loose, "");
    const std::string page = ClickOn(PlatoonLabel(loose));
    Run(loose, page + crossAttach);
    EXPECT_TRUE(WasPrinted(std::string(" ") + GetFormationLetters(support) + " Co - "));
}

TEST_F(CompanyPages, PagingShowsFirstAndNextAndWrapsAfterTheLastPage) {
    const int company = AddFormation(1, true, -1);
    const int hq = gForm[company].firstUnit;
    std::vector<int> platoons;
    for (int k = 0; k < 30; ++k)
        platoons.push_back(AddFormation(0, true, hq));
    ASSERT_GE(platoons.back(), 0);
    gScenario.turn = 2;
    // The labels of the last drawing of the page (after its last title).
    auto lastDrawing = [] {
        std::vector<std::string> texts;
        for (const ScreenLine& l : Printed()) {
            if (l.text.rfind("STRUCTURE OF", 0) == 0) texts.clear();
            texts.push_back(l.text);
        }
        return texts;
    };
    auto shows = [](const std::vector<std::string>& texts, const std::string& label) {
        for (const std::string& t : texts)
            if (t == label) return true;
        return false;
    };
    Run(company, "");
    ASSERT_TRUE(WasPrinted("Next Page"));
    EXPECT_TRUE(WasPrinted("First Page"));
    size_t capacity = 0;
    // Counts the platoons from the front of the list that appear before any paging, which gives
    // the page size without fixing it in the test. It relies on the page listing them in the order
    // they were created.
    while (capacity < platoons.size() && WasPrinted(PlatoonLabel(platoons[capacity])))
        ++capacity;
    ASSERT_GT(capacity, 5u);
    // At least one platoon must be left over, or platoons[capacity] below would be out of range.
    ASSERT_LT(capacity, platoons.size());
    const std::string next = ClickOn("Next Page");
    Run(company, next);
    EXPECT_TRUE(shows(lastDrawing(), PlatoonLabel(platoons[capacity])));
    EXPECT_FALSE(shows(lastDrawing(), PlatoonLabel(platoons[0])));
    // With exactly a full page, Next finds nothing after it and starts again with the first platoon.
    for (size_t k = capacity; k < platoons.size(); ++k)
        gForm[platoons[k]].inUse = 0;
    Run(company, "");
    ASSERT_TRUE(WasPrinted("Next Page"));
    // ClickOn is evaluated before Run starts, so it still reads the lines of the previous visit.
    Run(company, ClickOn("Next Page"));
    EXPECT_TRUE(shows(lastDrawing(), PlatoonLabel(platoons[0])));
    EXPECT_TRUE(shows(lastDrawing(), PlatoonLabel(platoons[capacity - 1])));
}

} // namespace
