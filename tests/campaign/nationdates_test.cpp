// The nations' periods: the windows of states founded or dissolved within 1946..2025, the
// default window, and the inclusive date test at both ends of a window.
#include <gtest/gtest.h>

#include "campaign/nationdates.h"

namespace {

TEST(NationDates, WindowsOfTheTableAndTheDefault) {
    struct Case {
        int nation, m1, y1, m2, y2;
    } cases[] = {{24, 1, 48, 4, 75},   {36, 10, 49, 9, 90},  {86, 1, 48, 4, 80},    {0, 1, 46, 12, 125},
                 {93, 1, 46, 12, 125}, {11, 1, 46, 12, 125}, {90, 10, 62, 12, 125}, {91, 1, 46, 12, 125},
                 {-1, 1, 46, 12, 125}, {200, 1, 46, 12, 125}};
    for (const Case& c : cases) {
        int m1 = 0, y1 = 0, m2 = 0, y2 = 0;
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
    for (const Case& c : cases)
        EXPECT_EQ(IsNationAvailableAt(c.nation, c.month, c.year), c.available)
            << c.nation << " " << c.month << "/" << c.year;
}

} // namespace
