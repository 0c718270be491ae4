// The rebuild screen headless: the award on opening, two pages for a page and one more core units, and the
// Fix, Review, Change, Expand Core and timed-objective buttons acting on the units; every button on the 640 x
// 480 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "battle/flowstate.h"
#include "battle_flow/flowfixture.h"
#include "campaign/rebuildscreen.h"
#include "data/gamestate.h"
#include "frontend/purchasestate.h"
#include "ui/menus.h"

namespace flow_test {
namespace {

// Plays one scripted session on the rebuild screen and checks what each button did to the units,
// the points and the purchase flags. The fixture supplies side 0's formations and core units, and
// the test's onCall_ hook drives the session: for each button the screen reports, it records the
// id, looks at the open menu where needed and scripts the next click. The steps form a chain, so a
// click that misses leaves the later ones unscripted. Values that last only while a screen is open
// are caught in the hook; the rest is compared after RunRebuildScreen returns.
class RebuildScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        gCampNum = 1;
        gCamp = 1;
        gMoney = 0;
        gSpecialBattle = 0;
        gScenario.results[0] = 0;
        gScenario.timedObjValue = 0;
        for (int f = 0; f < 2; ++f) {
            gForm[f].inUse = 1;
            gForm[f].side = 0;
            std::snprintf(gForm[f].name, sizeof gForm[f].name, "Form %d", f);
        }
    }
    void TearDown() override {
        gCampNum = 0;
        gCamp = 0;
        gMoney = 0;
        FlowTest::TearDown();
    }
    // Adds a core unit to side 0 and returns its index in gUnit. The remainder by 20 keeps the
    // last coordinate between 3 and 22 for any position from 0 up.
    int Core(int formation, int position) {
        const int u = AddUnit(0, 3, 3 + position % 20);
        gUnit[u].isCore = 1;
        gUnit[u].formation = static_cast<int16_t>(formation);
        gUnit[u].formPos = static_cast<uint8_t>(position);
        gUnit[u].unitType = -1;
        std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Core %d", u);
        return u;
    }
    // The centre of a button of the open screen, as a click line.
    static std::string ClickOn(int id) {
        // The place is read from gMenu at the moment of the call, so the button has to be on the
        // menu that is open then.
        const ButtonRec* b = FindButton(&gMenu, id);
        EXPECT_NE(b, nullptr) << "button " << id;
        // EXPECT_NE does not end the function, so a missing button must return here before b is
        // read.
        if (b == nullptr) return "";
        return "wait 30\nclick " + std::to_string((b->x1 + b->x2) / 2) + " " +
               std::to_string((b->y1 + b->y2) / 2) + "\n";
    }
    static void ExpectAllButtonsOnScreen() {
        for (const ButtonRec* b = gMenu.first; b != nullptr; b = b->next) {
            EXPECT_GE(b->x1, 0) << b->id;
            EXPECT_LE(b->x2, 640) << "button " << b->id << " runs off the screen";
            EXPECT_LE(b->y2, 480) << "button " << b->id << " runs off the screen";
        }
    }
};

TEST_F(RebuildScreen, TwoPagesAndEveryButtonActs) {
    constexpr int kUnits = REBUILD_PAGE_LINES + 1, kLast = kUnits - 1;
    int units[kUnits];
    // Thirteen units to a formation fill positions 0 to 12, which leaves 14 and 15 of formation 1
    // free for the two units below. The fixture sets up only formations 0 and 1, so kUnits must
    // not go above 26.
    for (int k = 0; k < kUnits; ++k)
        units[k] = Core(k / 13, k % 13);
    // This unit counts in the force value but gets no line on the pages: page 2 is expected to
    // have a button 1 and no button 2.
    const int crew = Core(1, 14);
    gUnit[crew].oobEntry = 249;
    const int leaving = Core(1, 15);
    gUnit[leaving].unitClass = 54;
    gUnit[units[0]].damage = 10; // fix cost 5
    gUnit[units[kLast]].damage = 10;
    AddUnit(1, 30, 5); // the enemy's unit is no part of side 0's force value
    // Force value (kUnits + 2) x 100 (the class-54 unit leaves after the award): that plus 100,
    // times 0.2, plus 100.
    const int award = ((kUnits + 2) * 100 + 100) / 5 + 100;

    std::vector<std::string> steps;
    // The -1 stays if the hook never reaches the step that sets the value, so a screen that did
    // not open fails the checks below.
    int money = -1, expandAllowed = -1, expandMode = -1, expandHidden = -1;
    bool page1 = false, page2 = false;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "SelectFormationScreen") {
            // Both flags are back at 0 when RunRebuildScreen returns, so they can be seen only
            // from here.
            expandMode = gExpandingCore;
            expandHidden = gHidePurchaseExit;
            expandAllowed = gAllowed;
            Script("wait 30\nclick 110 446\n"); // the timed objectives once the screen is back
        }
        if (c.name != "RebuildScreen") return;
        steps.push_back(std::to_string(c.arg));
        switch (c.arg) {
        case REBUILD_FIX_ID: // page 1 as first drawn
            page1 = FindButton(&gMenu, REBUILD_PAGE_LINES) != nullptr &&
                    FindButton(&gMenu, REBUILD_PAGE_LINES + 1) == nullptr &&
                    FindButton(&gMenu, REBUILD_NEXT_UNIT_ID) != nullptr &&
                    FindButton(&gMenu, REBUILD_FIRST_UNIT_ID) == nullptr;
            ExpectAllButtonsOnScreen();
            money = gMoney;
            Script(ClickOn(1).c_str());
            break;
        // Line button 1 is pressed three times, and the number of steps so far tells the mode: 2
        // is Fix, 5 Review, 7 Change. The click on the next mode's button is worked out now, while
        // gMenu still holds the rebuild screen, and placed behind the input that leaves the screen
        // about to open.
        case 1:
            if (steps.size() == 2) Script(ClickOn(REBUILD_NEXT_UNIT_ID).c_str());
            // The reviewed unit's screen opens now: Esc leaves it.
            if (steps.size() == 5) Script(("wait 100\nkey Esc\n" + ClickOn(REBUILD_CHANGE_ID)).c_str());
            // The change-unit menu opens now: its Exit leaves it.
            if (steps.size() == 7) Script(("wait 60\nclick 100 410\n" + ClickOn(REBUILD_EXPAND_ID)).c_str());
            break;
        case REBUILD_NEXT_UNIT_ID:
            Script("wait 30\nclick 130 186\n"); // Review
            break;
        case REBUILD_REVIEW_ID: // page 2
            // Line ids start again at 1 on each page, so button 1 here is units[kLast].
            page2 = FindButton(&gMenu, 1) != nullptr && FindButton(&gMenu, 2) == nullptr &&
                    FindButton(&gMenu, REBUILD_FIRST_UNIT_ID) != nullptr &&
                    FindButton(&gMenu, REBUILD_NEXT_UNIT_ID) == nullptr;
            ExpectAllButtonsOnScreen();
            Script(ClickOn(1).c_str());
            break;
        case REBUILD_CHANGE_ID:
            Script(ClickOn(1).c_str());
            break;
        case REBUILD_EXPAND_ID:
            Script("wait 30\nclick 380 230\nwait 30\n"); // DONE at once
            break;
        case REBUILD_TIMED_ID:
            Script(ClickOn(REBUILD_CONTINUE_ID).c_str());
            break;
        default:
            break;
        }
    };
    Script("wait 30\nclick 130 126\n"); // Fix
    RunRebuildScreen(0);

    const std::vector<std::string> expected{"200", "1", "300", "202", "1", "201", "1", "205", "1404", "102"};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(page1) << "a full page and Next Unit on the first page";
    EXPECT_TRUE(page2) << "the last unit and First Unit on the second";
    // With 21 listed units, for example, the force value is 2300 and the award (2300 + 100) / 5 +
    // 100 = 580.
    EXPECT_EQ(money, award);
    EXPECT_EQ(gMoney, award - 5) << "one repair of 5";
    EXPECT_EQ(+gUnit[units[0]].damage, 0);
    EXPECT_EQ(+gUnit[units[kLast]].damage, 10) << "reviewed and changed, not repaired";
    EXPECT_EQ(IndexOf("ChangeUnitMenu(" + std::to_string(units[kLast]) + ")") >= 0, true);
    EXPECT_EQ(expandMode, 1);
    EXPECT_EQ(expandHidden, 1) << "no EXIT on the Expand Core purchase";
    // The class-54 unit no longer counts, but the unlisted one does: with 21 listed units, 2200 +
    // 580 - 5 = 2775.
    EXPECT_EQ(expandAllowed, (kUnits + 1) * 100 + award - 5) << "the force value and the points";
    EXPECT_EQ(+gExpandingCore, 0);
    EXPECT_EQ(+gHidePurchaseExit, 0);
    EXPECT_EQ(gCamp, 1);
    EXPECT_EQ(+gScenario.timedObjValue, 3);
    EXPECT_EQ(+gUnit[leaving].inUse, 0) << "class 54 leaves the force";
    EXPECT_EQ(gLoc[leaving].x + 0, -1) << "and the map";
    EXPECT_EQ(+gCoreRefitOpen, 0);
    EXPECT_TRUE(std::count(printed_.begin(), printed_.end(),
                           "SELECT UNIT TO REBUILD   Points:" + std::to_string(award) + "\n"));
}

} // namespace
} // namespace flow_test
