// The table of the nations' periods and the date test built on it.
#include "campaign/nationdates.h"

#include "data/random.h"

namespace {

// A nation's availability is decided by finding its row of first and last dates, or the default
// span when it has none, and passing those bounds to the shared date test. IsNationAvailableAt
// gets its bounds from GetNationDateWindow, so a changed row affects both.
struct NationWindow {
    int nation, firstMonth, firstYear, lastMonth, lastYear;
};

// Row {24, 1, 48, 4, 75} runs from January 1948 to April 1975. The first match wins, so a second
// row for a nation would be ignored; the order is otherwise free.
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
    int m1 = 1, y1 = 46, m2 = 12, y2 = 125;
    if (nation >= 0 && nation <= 90)
        for (const NationWindow& w : kWindows)
            if (w.nation == nation) {
                m1 = w.firstMonth;
                y1 = w.firstYear;
                m2 = w.lastMonth;
                y2 = w.lastYear;
                break;
            }
    // A caller may pass null for any bound it does not need.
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
