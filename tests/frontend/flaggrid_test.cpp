// The flag grid's ids and windows, the date steppers at the ends of the years, and the two date
// clamps with the nations' periods.
#include <gtest/gtest.h>

#include "data/gamestate.h"
#include "frontend/flaggrid.h"

namespace {

// The functions under test read and write the battle's date and nations in gScenario. The state is
// reset before and after each test so that nothing leaks either way.
class FlagGridTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
    // Years count from 1900, so 48 is 1948 and 125 is 2025. Nothing is checked here, which lets a
    // test set months such as 0 or 13.
    static void Date(int month, int year) {
        gScenario.month = static_cast<uint8_t>(month);
        gScenario.year = static_cast<uint8_t>(year);
    }
    static void Nations(int a, int b) {
        gScenario.nation[0] = static_cast<uint8_t>(a);
        gScenario.nation[1] = static_cast<uint8_t>(b);
    }
};

TEST_F(FlagGridTest, ButtonIdsAndNationsFollowOneRuleBothWays) {
    struct Case {
        int id, nation;
    } const cases[] = {{2, 44}, {3, 1}, {45, 43}, {46, 45}, {71, 70}, {94, 93}};
    // The pairs follow one pattern: nation 44 comes first at id 2, nations before it sit at their
    // number plus 2, and those after it at their number plus 1. Hence 43 is at 45 and 45 is at 46.
    for (const Case& c : cases) {
        EXPECT_EQ(FlagButtonNation(c.id), c.nation) << c.id;
        EXPECT_EQ(FlagButtonId(c.nation), c.id) << c.nation;
    }
    // The round trip over all 93 nations would show two nations sharing an id, which the sample
    // pairs could miss.
    for (int nation = 1; nation <= 93; ++nation) {
        EXPECT_EQ(FlagButtonNation(FlagButtonId(nation)), nation);
        EXPECT_STRNE(FlagButtonName(nation), "") << nation;
    }
    for (int id : {-1, 0, 1, 95, 1000})
        EXPECT_EQ(FlagButtonNation(id), -1) << id;
    for (int nation : {-1, 0, 94, 99})
        EXPECT_EQ(FlagButtonId(nation), -1) << nation;
    EXPECT_FALSE(IsFlagButtonShown(0)) << "nation 0 cannot be chosen from the grid";
}

TEST_F(FlagGridTest, TheSharedSlotShowsRhodesiaThenNothingThenGeorgia) {
    struct Case {
        int month, year;
        bool rhodesia, georgia;
    } const cases[] = {{4, 80, true, false}, {5, 80, false, false}, {4, 91, false, false},
                       {5, 91, false, true}, {1, 48, true, false},  {12, 47, false, false}};
    // The dates stand on both sides of each change: Rhodesia is shown in 4/1980 and gone in
    // 5/1980, and Georgia is missing in 4/1991 and shown in 5/1991. At no date may both be shown,
    // as they share one place.
    for (const Case& c : cases) {
        Date(c.month, c.year);
        EXPECT_EQ(IsFlagButtonShown(86), c.rhodesia) << c.month << "/" << c.year;
        EXPECT_EQ(IsFlagButtonShown(93), c.georgia) << c.month << "/" << c.year;
    }
    EXPECT_STREQ(FlagButtonName(86), "Rhodesia");
    EXPECT_STREQ(FlagButtonName(93), "Georgia");
}

TEST_F(FlagGridTest, ChechnyaGivesGeorgiaFromMay2000OnTheNewBattleScreenOnly) {
    struct Case {
        int month, year, id, newBattle, nation;
    } const cases[] = {{5, 100, 71, 1, 93},  {4, 100, 71, 1, 70}, {5, 100, 71, 0, 70},
                       {12, 125, 71, 1, 93}, {5, 100, 72, 1, 71}, {5, 100, 95, 1, -1}};
    // Button 71 normally gives nation 70. It gives 93 only when the date and the new battle screen
    // both allow it, so a case fails each condition in turn. Button 72 shows that its neighbour is
    // unaffected, and 95 lies past the last id.
    for (const Case& c : cases) {
        Date(c.month, c.year);
        EXPECT_EQ(NationOfFlagClick(c.id, c.newBattle), c.nation)
            << c.id << " at " << c.month << "/" << c.year;
    }
}

TEST_F(FlagGridTest, PreviousMonthOutsideIsraelsFirstYearGoesToItsLastMonthOfThatYear) {
    Nations(4, 12); // Israel from 5/1948 and the USA
    Date(5, 48);
    // One month back is 4/1948, before Israel's start. The date goes to December of that year and
    // not back to May, so the button does not get stuck on the first month.
    ASSERT_TRUE(StepBattleDate(DATE_MONTH_DOWN, 0));
    EXPECT_EQ(gScenario.month, 12);
    EXPECT_EQ(gScenario.year, 48);
    // Next Month from December wraps to January, which Israel does not serve in 1948: May.
    ASSERT_TRUE(StepBattleDate(DATE_MONTH_UP, 0));
    EXPECT_EQ(gScenario.month, 5);
    EXPECT_EQ(gScenario.year, 48);
}

TEST_F(FlagGridTest, MonthsWrapWithinTheYearWhileBothNationsServe) {
    Nations(7, 11);
    struct Case {
        int id, month, expected;
    } const cases[] = {{DATE_MONTH_DOWN, 1, 12},
                       {DATE_MONTH_UP, 12, 1},
                       {DATE_MONTH_DOWN, 7, 6},
                       {DATE_MONTH_UP, 0, 1},
                       {DATE_MONTH_DOWN, 13, 12}};
    // The year must stay 70 even when January steps back to December. The months 0 and 13 are out
    // of range, and one step brings them back to 1 and 12.
    for (const Case& c : cases) {
        Date(c.month, 70);
        ASSERT_TRUE(StepBattleDate(c.id, 0));
        EXPECT_EQ(gScenario.month, c.expected) << c.id << " from " << c.month;
        EXPECT_EQ(gScenario.year, 70);
    }
}

TEST_F(FlagGridTest, YearClampsJumpToTheEarlierEndOrTheLaterStart) {
    Nations(44, 18); // Germany from 5/1949, India from 8/1947, both open-ended
    Date(5, 49);
    // Stepping down out of the nations' period jumps to its far end, which for two open-ended
    // nations is 12/2025. Stepping up from too early a date, as below, goes to the later of the
    // two starts.
    StepBattleDate(DATE_YEAR_DOWN, 0); // 5/1948: Germany does not serve yet
    EXPECT_EQ(gScenario.month, 12);
    EXPECT_EQ(gScenario.year, 125);
    Date(6, 47);
    StepBattleDate(DATE_YEAR_UP, 0); // 6/1948: still before Germany
    EXPECT_EQ(gScenario.month, 5);
    EXPECT_EQ(gScenario.year, 49);

    // Two ends in the same year: the smaller month; two starts in the same year: the larger.
    Nations(36, 76); // East Germany to 9/1990, South Yemen to 4/1990
    Date(10, 90);
    // The argument 0 picks the end of the common period and 1, used further down, its start.
    // 10/1990 is past both ends, so the earlier one, 4/1990, wins.
    ClampYearToNations(0);
    EXPECT_EQ(gScenario.month, 4);
    EXPECT_EQ(gScenario.year, 90);
    Nations(19, 20); // North Korea from 2/48, South Korea from 9/48
    Date(3, 47);
    ClampYearToNations(1);
    EXPECT_EQ(gScenario.month, 9);
    EXPECT_EQ(gScenario.year, 48);
}

TEST_F(FlagGridTest, ClampsLeaveADateBothNationsServe) {
    Nations(44, 18);
    Date(7, 60);
    // A date inside both periods must survive either clamp, whichever direction is passed.
    ClampMonthToNations(0);
    ClampYearToNations(1);
    EXPECT_EQ(gScenario.month, 7);
    EXPECT_EQ(gScenario.year, 60);
}

TEST_F(FlagGridTest, YearStepsStopAtTheEndsOnTheNewBattleScreenAndWrapInTheEditor) {
    Nations(7, 11);
    struct Case {
        int id, year, wrap, expected;
    } const cases[] = {
        {DATE_DECADE_UP, 120, 0, 125}, {DATE_YEAR_UP, 125, 0, 125},   {DATE_YEAR_DOWN, 46, 0, 46},
        {DATE_DECADE_DOWN, 50, 0, 46}, {DATE_DECADE_UP, 120, 1, 46},  {DATE_YEAR_UP, 125, 1, 46},
        {DATE_YEAR_DOWN, 46, 1, 125},  {DATE_DECADE_DOWN, 70, 1, 60},
    };
    // The years run from 46 to 125. Without wrapping, 120 plus 10 stops at 125 and 50 minus 10 at
    // 46. With wrapping, 130 goes to 46 exactly, and the years left over are not carried on. 70
    // minus 10 stays in range and is plain 60.
    for (const Case& c : cases) {
        Date(3, c.year);
        ASSERT_TRUE(StepBattleDate(c.id, c.wrap));
        EXPECT_EQ(gScenario.year, c.expected) << c.id << " from " << c.year << (c.wrap ? " wrapping" : "");
        EXPECT_EQ(gScenario.month, 3);
    }
    // An id that is not one of the date buttons must return false, so the caller can tell that the
    // click was not a date step.
    EXPECT_FALSE(StepBattleDate(203, 0));
}

} // namespace
