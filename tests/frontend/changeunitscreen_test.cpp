// The CHANGE UNIT MENU run headless on the generated order of battle: what it shows in the
// editor and in a campaign, the pages of candidates, the list buttons, and a click that changes
// the unit.
#include <gtest/gtest.h>

#include <string>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "frontend/changeunit.h"
#include "frontend/unitlistpanel.h"
#include "screenfixture.h"
#include "data/battlestate.h"
#include "support/oobunits.h"
#include "ui/hoverhelp.h"

namespace {

constexpr int kNation = 12;

// Sets up a side with two tanks and runs the real menu from a script of waits, moves and clicks.
// The buttons and texts recorded while it runs are compared with the rules called directly, so no
// list of types is written down here.
class ChangeUnitScreenTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gScenario.nation[0] = kNation;
        gScenario.nation[1] = 11;
        gScenario.year = 90;
        gScenario.month = 6;
        const int f = CreateFormation(0);
        ASSERT_GE(f, 0);
        gForm[f].inUse = 1;
        // The headquarters takes the first unit slot of the side. The tank under test must not be
        // the first unit, because that one may be offered further types.
        hq_ = oob_units::AddOobUnit(0, kNation, f, "M1A1 Abrams", 0, 5, 5);
        tank_ = oob_units::AddOobUnit(0, kNation, f, "M1A1 Abrams", 1, 6, 5);
        ASSERT_GE(tank_, 0);
        // With men aboard a change keeps the unit's ratings, which the check of the experience
        // relies on.
        gUnit[tank_].men = 4;
    }
    void TearDown() override {
        // The flag is global and two of the tests set it without clearing it themselves.
        gInEditor = 0;
        ScreenTest::TearDown();
    }
    // Leaves the menu. Each script ends with this click, so that ChangeUnitMenu returns to the
    // test.
    std::string Exit() const { return ClickAt(80, 410); }
    // Gives the menu time to redraw and parks the pointer in the lower right corner, away from the
    // buttons, before the next step.
    std::string Settle() const { return "wait 30\n" + MoveTo(630, 470); }
    int tank_ = -1, hq_ = -1;
};

TEST_F(ChangeUnitScreenTest, TheEditorListsArmourAndAClickChangesTheUnit) {
    gInEditor = 1;
    // The direct call below reads the loaded file, so the nation's file must be in memory before
    // the menu is even opened.
    LoadOobFile(kNation);
    int16_t candidates[CHANGE_CANDIDATES_MAX];
    const int count = FindChangeCandidates(tank_, 1, candidates, CHANGE_CANDIDATES_MAX);
    ASSERT_GT(count, 1);
    // Taken before the menu runs, because the script's click on the first candidate changes the
    // unit.
    const int experience = gUnit[tank_].experience;
    Script("wait 50\n" + Settle() + "shot SHOT(armour)\n" + ClickAt(60, 94) + Settle() + Exit());
    ChangeUnitMenu(tank_);
    ExpectEverythingOnScreen();
    EXPECT_TRUE(EverPrinted("CHANGE UNIT MENU"));
    EXPECT_TRUE(EverPrinted("   SELECT UNIT TYPE"));
    EXPECT_FALSE(EverPrinted("Spend: 0")) << "no points in the editor";
    ASSERT_GE(allSnaps_.size(), 2u);
    // The first snapshot shows the menu before any click, with the armour list chosen by default.
    const std::vector<screen_test::ButtonSnap>& first = allSnaps_[0];
    int shown = 0;
    bool armourPressed = false, more = false, scope = false;
    for (const screen_test::ButtonSnap& b : first) {
        // Candidates have the ids from 2 up, one for each row of a page; the count below must stop
        // at the page size however many types qualify.
        if (b.id >= 2 && b.id < 2 + CHANGE_PAGE_ROWS) {
            ++shown;
            EXPECT_EQ(b.label.rfind("  ", 0), 0u) << b.label;
            EXPECT_GE(b.x1, 40 + dx_);
            EXPECT_LT(b.y2, 400 + dy_) << "above the command buttons";
        }
        armourPressed = armourPressed || (b.id == 2001 && b.state == 2);
        more = more || b.id == CHANGE_MORE_ID;
        scope = scope || b.id == CHANGE_SCOPE_ID;
    }
    EXPECT_EQ(shown, count < CHANGE_PAGE_ROWS ? count : CHANGE_PAGE_ROWS);
    EXPECT_EQ(more, count > CHANGE_PAGE_ROWS);
    EXPECT_TRUE(armourPressed);
    EXPECT_FALSE(scope) << "Change One / All only in a campaign";
    // The click at (60, 94) falls on the first row, so the unit must now be the first type that
    // the direct call found.
    EXPECT_EQ(+gUnit[tank_].oobEntry, candidates[0]);
    EXPECT_EQ(+gUnit[tank_].experience, experience) << "the editor keeps the experience";
    EXPECT_EQ(gChangeUnitOpen, 0);
    EXPECT_EQ(gHoverCardOn, 0);
}

TEST_F(ChangeUnitScreenTest, ACampaignShowsThePointsAndTheScope) {
    gInEditor = 0;
    gMoney = 5000;
    // Change All works on core units.
    gUnit[tank_].isCore = 1;
    // The click at (180, 410) is on the scope button, which turns Change One into Change All; the
    // first and last snapshots show the two states.
    Script("wait 50\n" + Settle() + ClickAt(180, 410) + Settle() + Exit());
    ChangeUnitMenu(tank_);
    EXPECT_TRUE(EverPrinted("Spend: 5000"));
    std::vector<std::string> scopes;
    for (const std::vector<screen_test::ButtonSnap>& snap : allSnaps_)
        for (const screen_test::ButtonSnap& b : snap)
            if (b.id == CHANGE_SCOPE_ID) scopes.push_back(b.label + "|" + b.tooltip);
    ASSERT_GE(scopes.size(), 2u);
    EXPECT_EQ(scopes.front(), "Change One|Change only the selected unit");
    EXPECT_EQ(scopes.back(), "Change All|Change the selected unit AND all others of its OOB type ");
    EXPECT_EQ(Button(2001), nullptr) << "no list buttons in a campaign";
}

TEST_F(ChangeUnitScreenTest, MoreUnitsShowsTheNextPageWithTheSameIds) {
    gInEditor = 1;
    LoadOobFile(kNation);
    int16_t candidates[CHANGE_CANDIDATES_MAX];
    int list = 0, count = 0;
    // Stops at the first list that has more than one page and leaves its types in candidates,
    // where the check of the second page needs them.
    for (int l = 1; l <= 4 && count <= CHANGE_PAGE_ROWS; ++l) {
        list = l;
        count = FindChangeCandidates(tank_, l, candidates, CHANGE_CANDIDATES_MAX);
    }
    if (count <= CHANGE_PAGE_ROWS) GTEST_SKIP() << "no list of the nation fills two pages";
    // Indexed by list number from 1 to 4; row 0 is just a filler.
    static constexpr int kListButton[5][2] = {{0, 0}, {270, 377}, {270, 410}, {390, 377}, {390, 410}};
    std::string script = "wait 50\n" + ClickAt(kListButton[list][0], kListButton[list][1]) + Settle();
    // The More button follows the twentieth candidate; its place is known only once drawn.
    Script(script + Exit());
    // This first run only opens the list and leaves, to learn where the More button is drawn. It
    // changes no unit, so the candidates found above still hold for the second run.
    ChangeUnitMenu(tank_);
    const screen_test::ButtonSnap* moreButton = Button(CHANGE_MORE_ID);
    ASSERT_NE(moreButton, nullptr);
    // Snapshots hold screen positions while ClickAt takes positions within the menu, so the offset
    // is taken off. The 10 and 3 move the click inside the button's edge.
    const int mx = moreButton->x1 - dx_ + 10, my = moreButton->y1 - dy_ + 3;
    Script(script + ClickAt(mx, my) + Settle() + Exit());
    ChangeUnitMenu(tank_);
    ASSERT_NE(Button(CHANGE_PREVIOUS_ID), nullptr);
    const screen_test::ButtonSnap* firstOfPage = Button(CHANGE_CANDIDATE_ID);
    ASSERT_NE(firstOfPage, nullptr);
    // The first button of the second page must show the candidate right after a full page; the
    // start of its name is enough to tell.
    EXPECT_NE(firstOfPage->tooltip.find(std::string(
                  reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(candidates[CHANGE_PAGE_ROWS])), 5)),
              std::string::npos);
    EXPECT_EQ(Button(CHANGE_CANDIDATE_ID + CHANGE_PAGE_ROWS), nullptr) << "ids stay page-relative";
}

} // namespace
