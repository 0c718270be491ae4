// The nations' periods: the windows of states founded or dissolved within 1946..2025, the
// default window, and the inclusive date test at both ends of a window.
#include <gtest/gtest.h>

#include "data/nationdates.h"
#include "data/gamestate.h"

namespace {

// Checks the calendar rules for nations, from one nation's window up to the clamping of a whole
// campaign. Years are counted from 1900, so 46 to 125 stands for 1946 to 2025, and dates compare
// by year first, then month. The windows of 36 (10/49 to 9/90) and 24 (1/48 to 4/75) in the first
// table explain many expected values further down. ClampCampaignDates differs from the other
// functions in taking its nations from the global gCampaignNation.
TEST(NationDates, WindowsOfTheTableAndTheDefault) {
    struct Case {
        int nation, m1, y1, m2, y2;
    } cases[] = {{24, 1, 48, 4, 75},   {36, 10, 49, 9, 90},  {86, 1, 48, 4, 80},    {0, 1, 46, 12, 125},
                 {93, 1, 46, 12, 125}, {11, 1, 46, 12, 125}, {90, 10, 62, 12, 125}, {91, 1, 46, 12, 125},
                 {-1, 1, 46, 12, 125}, {200, 1, 46, 12, 125}};
    for (const Case& c : cases) {
        int m1 = 0, y1 = 0, m2 = 0, y2 = 0;
        // The end month comes back twice, as the return value and through the pointer, and both
        // must agree. The indexes -1 and 200 get the same full window as nation 0.
        EXPECT_EQ(GetNationDateWindow(c.nation, &m1, &y1, &m2, &y2), c.m2) << c.nation;
        EXPECT_EQ(m1, c.m1) << c.nation;
        EXPECT_EQ(y1, c.y1) << c.nation;
        EXPECT_EQ(m2, c.m2) << c.nation;
        EXPECT_EQ(y2, c.y2) << c.nation;
    }
}

TEST(NationDates, AvailabilityIncludesBothEnds) {
    struct Case {
        int nation, month, year;
        bool available;
    } cases[] = {{24, 4, 75, true},  {24, 5, 75, false}, {24, 12, 47, false}, {24, 1, 48, true},
                 {36, 9, 49, false}, {36, 10, 49, true}, {36, 9, 90, true},   {36, 10, 90, false},
                 {36, 1, 91, false}, {12, 1, 46, true},  {12, 12, 125, true}, {51, 12, 92, false}};
    // The case 1/91 for nation 36 has a month below the closing month 9 but a later year, so
    // comparing months alone would wrongly accept it.
    for (const Case& c : cases)
        EXPECT_EQ(IsNationAvailableAt(c.nation, c.month, c.year), c.available)
            << c.nation << " " << c.month << "/" << c.year;
}

TEST(NationDates, AvailabilityLeavesTheBattleDateAlone) {
    // July 1981 lies outside nation 24's window, so a check that read this date instead of its
    // arguments would turn 4/75 down.
    gScenario.month = 7;
    gScenario.year = 81;
    EXPECT_FALSE(IsNationAvailableAt(24, 5, 75));
    EXPECT_TRUE(IsNationAvailableAt(24, 4, 75));
    EXPECT_EQ(+gScenario.month, 7);
    EXPECT_EQ(+gScenario.year, 81);
}

struct WindowRec {
    int m1, y1, m2, y2;
    bool operator==(const WindowRec&) const = default;
};

TEST(NationDates, TheCommonPeriodOfFourNations) {
    struct Case {
        int16_t nations[4];
        WindowRec window;
    } const cases[] = {
        {{36, 24, 0, 0}, {10, 49, 4, 75}},   {{11, 7, 12, 30}, {1, 46, 12, 125}},
        {{72, 11, 11, 11}, {12, 46, 4, 75}}, {{44, 36, 4, 12}, {10, 49, 9, 90}},
        {{19, 4, 20, 0}, {9, 48, 12, 125}},  {{76, 86, 0, 0}, {11, 67, 4, 80}},
        {{51, 36, 0, 0}, {1, 93, 9, 90}}, // never together: empty
        {{93, 91, 92, 0}, {1, 46, 12, 125}},
    };
    for (const Case& c : cases) {
        WindowRec w{};
        // The result is the latest start and the earliest end of the four, so 36 and 24 give 10/49
        // and 4/75. Zero entries have the full window and narrow nothing. An empty period shows as
        // a start after its end.
        GetCommonDateWindow(c.nations, &w.m1, &w.y1, &w.m2, &w.y2);
        EXPECT_EQ(w, c.window) << c.nations[0] << " " << c.nations[1];
    }
}

TEST(NationDates, APeriodInsideAWindow) {
    struct Case {
        WindowRec window, period;
        bool inside;
    } const cases[] = {
        {{1, 46, 12, 125}, {1, 46, 12, 125}, true}, {{1, 46, 12, 125}, {4, 76, 9, 76}, true},
        {{5, 49, 12, 125}, {4, 49, 9, 76}, false},  {{5, 49, 12, 125}, {5, 49, 9, 76}, true},
        {{1, 48, 4, 75}, {4, 76, 9, 76}, false},    {{1, 48, 4, 75}, {1, 60, 4, 75}, true},
        {{1, 48, 4, 75}, {1, 60, 5, 75}, false},    {{10, 49, 9, 90}, {1, 50, 1, 91}, false},
        {{10, 49, 9, 90}, {3, 45, 1, 60}, false},   {{11, 90, 5, 100}, {6, 91, 7, 91}, true},
    };
    // In the last case months 6 and 7 lie outside 11 and 5, yet 1991 falls between 1990 and 2000,
    // so the period is inside.
    for (const Case& c : cases)
        EXPECT_EQ(IsPeriodInside(c.window.m1, c.window.y1, c.window.m2, c.window.y2, c.period.m1, c.period.y1,
                                 c.period.m2, c.period.y2),
                  c.inside)
            << c.period.m1 << "/" << c.period.y1 << ".." << c.period.m2 << "/" << c.period.y2;
}

TEST(NationDates, NationsCoverTheYearsOnOneSide) {
    const int16_t nations[4] = {36, 24, 0, 0};
    struct Case {
        int y1, y2, checkLast, accept;
        bool covered;
    } const cases[] = {
        {50, 60, 0, 0, true},  {48, 60, 0, 0, false}, {60, 49, 0, 0, true},  // both at least 49
        {50, 75, 1, 0, true},  {50, 76, 1, 0, false}, {90, 60, 1, 0, false}, // both at most 75
        {10, 200, 0, 1, true}, {10, 200, 1, 1, true},
    };
    // Whole years are compared: 1/49 passes although the common window opens in 10/49. With accept
    // set, even years 10 and 200 pass.
    for (const Case& c : cases)
        EXPECT_EQ(NationsCoverYears(nations, 12, c.y1, 1, c.y2, c.checkLast, c.accept), c.covered)
            << c.y1 << " " << c.y2 << " " << c.checkLast << " " << c.accept;
}

TEST(NationDates, CampaignDatesArePulledIntoTheCommonPeriod) {
    struct Case {
        int16_t nations[4];
        WindowRec in, out;
    } const cases[] = {
        {{36, 24, 0, 0}, {3, 45, 6, 90}, {10, 49, 4, 75}},
        {{36, 24, 0, 0}, {3, 49, 6, 60}, {10, 49, 6, 60}},  // the first year's month raised
        {{11, 7, 12, 30}, {4, 80, 9, 76}, {4, 80, 4, 80}},  // start after the end year: end = start
        {{11, 7, 12, 30}, {10, 76, 9, 76}, {9, 76, 9, 76}}, // one ordinary year: start lowered
        {{36, 24, 0, 0}, {3, 49, 2, 49}, {10, 49, 10, 49}}, // the first year: both raised
        {{36, 24, 0, 0}, {8, 75, 6, 75}, {4, 75, 4, 75}},   // the last year: both lowered
        {{44, 0, 0, 0}, {7, 49, 6, 49}, {7, 49, 6, 49}},    // inside the first year the months stay unordered
        {{11, 7, 12, 30}, {1, 46, 12, 125}, {1, 46, 12, 125}},
    };
    // The nations are a global shared with other tests, so they are put back at the end; EXPECT_EQ
    // does not return on failure, so the restore is still reached.
    const int16_t kept[4] = {gCampaignNation[0], gCampaignNation[1], gCampaignNation[2], gCampaignNation[3]};
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k)
            gCampaignNation[k] = c.nations[k];
        // The clamp rewrites its arguments in place, so it gets a copy and the failure message can
        // still print the input.
        WindowRec d = c.in;
        ClampCampaignDates(&d.m1, &d.y1, &d.m2, &d.y2);
        EXPECT_EQ(d, c.out) << c.in.m1 << "/" << c.in.y1 << ".." << c.in.m2 << "/" << c.in.y2;
    }
    for (int k = 0; k < 4; ++k)
        gCampaignNation[k] = kept[k];
}

} // namespace
