// The table of the nations' periods and the date test built on it.
#include "data/nationdates.h"

#include "data/random.h"

namespace {

// Answers when nations can take the field, starting from one table of exceptions to a default
// window. GetNationDateWindow is the base lookup; the single-nation test, the common window of
// four nations and the campaign clamp build on it. Years compare first, and a month matters only
// when its year equals the year at that end of the window.
constexpr int DATE_WINDOW_FIRST_YEAR = 46; // 1946
constexpr int DATE_WINDOW_LAST_YEAR = 125; // 2025

struct NationWindow {
    int nation, firstMonth, firstYear, lastMonth, lastYear;
};

// Each row is nation, first month and year, last month and year: {24, 1, 48, 4, 75} runs from
// January 1948 to April 1975. The search stops at the first match, so a second row for a nation
// would have no effect.
constexpr NationWindow kWindows[] = {
    {4, 5, 48, 12, 125},   {5, 7, 54, 12, 125},   {18, 8, 47, 12, 125},  {19, 2, 48, 12, 125},
    {20, 9, 48, 12, 125},  {23, 1, 48, 12, 125},  {24, 1, 48, 4, 75},    {25, 8, 47, 12, 125},
    {36, 10, 49, 9, 90},   {44, 5, 49, 12, 125},  {47, 8, 60, 12, 125},  {50, 11, 54, 12, 125},
    {51, 1, 93, 12, 125},  {56, 11, 75, 12, 125}, {57, 3, 92, 12, 125},  {61, 10, 60, 12, 125},
    {62, 8, 60, 12, 125},  {67, 1, 56, 12, 125},  {70, 11, 90, 12, 125}, {72, 12, 46, 4, 75},
    {75, 5, 80, 12, 125},  {76, 11, 67, 4, 90},   {78, 1, 63, 12, 125},  {79, 8, 91, 12, 125},
    {81, 9, 74, 12, 125},  {86, 1, 48, 4, 80},    {88, 7, 60, 12, 125},  {89, 4, 64, 12, 125},
    {90, 10, 62, 12, 125},
};

} // namespace

int GetNationDateWindow(int nation, int* firstMonth, int* firstYear, int* lastMonth, int* lastYear) {
    int m1 = 1, y1 = DATE_WINDOW_FIRST_YEAR, m2 = 12, y2 = DATE_WINDOW_LAST_YEAR;
    // A table row with a code above 90 would not be found here.
    if (nation >= 0 && nation <= 90)
        for (const NationWindow& w : kWindows)
            if (w.nation == nation) {
                m1 = w.firstMonth;
                y1 = w.firstYear;
                m2 = w.lastMonth;
                y2 = w.lastYear;
                break;
            }
    if (firstMonth) *firstMonth = m1;
    if (firstYear) *firstYear = y1;
    if (lastMonth) *lastMonth = m2;
    if (lastYear) *lastYear = y2;
    return m2;
}

bool IsNationAvailableAt(int nation, int month, int year) {
    int m1, y1, m2, y2;
    GetNationDateWindow(nation, &m1, &y1, &m2, &y2);
    return IsDateInWindowAt(month, year, m1, y1, m2, y2) != 0;
}

int16_t gCampaignNation[4] = {11, 7, 12, 30};

void GetCommonDateWindow(const int16_t nations[4], int* firstMonth, int* firstYear, int* lastMonth,
                         int* lastYear) {
    int m1[4], y1[4], m2[4], y2[4];
    int firstY = DATE_WINDOW_FIRST_YEAR, lastY = DATE_WINDOW_LAST_YEAR;
    for (int k = 0; k < 4; ++k) {
        GetNationDateWindow(nations[k], &m1[k], &y1[k], &m2[k], &y2[k]);
        if (y1[k] > firstY) firstY = y1[k];
        if (y2[k] < lastY) lastY = y2[k];
    }
    int firstM = 1, lastM = 12;
    for (int k = 0; k < 4; ++k) {
        // The years must be settled first, because only windows opening in the latest first year
        // may raise the month. Openings 5/48, 9/48 and 10/47 give 9/48, not 10/48. The last month
        // works the same way in reverse.
        if (y1[k] == firstY && m1[k] > firstM) firstM = m1[k];
        if (y2[k] == lastY && m2[k] < lastM) lastM = m2[k];
    }
    if (firstMonth) *firstMonth = firstM;
    if (firstYear) *firstYear = firstY;
    if (lastMonth) *lastMonth = lastM;
    if (lastYear) *lastYear = lastY;
}

bool IsPeriodInside(int windowFirstMonth, int windowFirstYear, int windowLastMonth, int windowLastYear,
                    int firstMonth, int firstYear, int lastMonth, int lastYear) {
    if (firstYear < windowFirstYear || lastYear > windowLastYear) return false;
    if (firstYear == windowFirstYear && firstMonth < windowFirstMonth) return false;
    if (lastYear == windowLastYear && lastMonth > windowLastMonth) return false;
    return true;
}

bool NationsCoverYears(const int16_t nations[4], int /*firstMonth*/, int firstYear, int /*lastMonth*/,
                       int lastYear, int checkLast, int accept) {
    if (accept) return true;
    for (int k = 0; k < 4; ++k) {
        int m1, y1, m2, y2;
        GetNationDateWindow(nations[k], &m1, &y1, &m2, &y2);
        // Nation 24 ends in 75, so a period from 74 to 76 fails with checkLast set but passes with
        // it clear.
        if (checkLast ? firstYear > y2 || lastYear > y2 : firstYear < y1 || lastYear < y1) return false;
    }
    return true;
}

void ClampCampaignDates(int* startMonth, int* startYear, int* endMonth, int* endYear) {
    int wm1, wy1, wm2, wy2;
    GetCommonDateWindow(gCampaignNation, &wm1, &wy1, &wm2, &wy2);
    int& sm = *startMonth;
    int& sy = *startYear;
    int& em = *endMonth;
    int& ey = *endYear;
    if (sy < wy1) {
        sm = wm1;
        sy = wy1;
    } else if (sy == wy1 && sm < wm1) {
        sm = wm1;
    }
    // Raising the start may have carried it past the end, so the end follows: with a window from
    // 1/48, a period 3/46 to 12/46 becomes 1/48 to 1/48.
    if (sy > ey) {
        em = sm;
        ey = sy;
    }
    if (ey > wy2) {
        em = wm2;
        ey = wy2;
    } else if (ey == wy2 && em > wm2) {
        em = wm2;
    }
    // From here on both dates share a year, the one case where the months alone can be out of
    // order.
    if (sy != ey) return;
    if (sy == wy1) {
        if (sm < wm1) sm = wm1;
        if (em < wm1) em = wm1;
    } else if (sy == wy2) {
        if (sm > wm2) sm = wm2;
        if (em > wm2) em = wm2;
    } else if (sm > em) {
        // Strictly between the window's end years the start gives way: 9/60 to 3/60 becomes 3/60
        // to 3/60.
        sm = em;
    }
}
