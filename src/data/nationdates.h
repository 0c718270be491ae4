// The periods in which the nations exist: a state founded after 1946 or dissolved before 2025
// fields forces only between those dates. Dates are a month 1..12 and a year - 1900.
#pragma once
#include <cstdint>

// Fills the nation's window (1/46 .. 12/125 for a nation without a period of its own, and for
// every code above 90); answers the last month as well.
int GetNationDateWindow(int nation, int* firstMonth, int* firstYear, int* lastMonth, int* lastYear);
// Whether the date lies inside the nation's window, both ends included.
bool IsNationAvailableAt(int nation, int month, int year);

// The nations of players 1..4 chosen on a campaign set-up screen; ClampCampaignDates reads them.
extern int16_t gCampaignNation[4];

// The period in which all four nations exist: the latest first date and the earliest last date.
// It is empty (first after last) when the nations never exist together.
void GetCommonDateWindow(const int16_t nations[4], int* firstMonth, int* firstYear, int* lastMonth,
                         int* lastYear);
// Whether the period (first to last month and year) lies wholly inside the window.
bool IsPeriodInside(int windowFirstMonth, int windowFirstYear, int windowLastMonth, int windowLastYear,
                    int firstMonth, int firstYear, int lastMonth, int lastYear);
// Whether both years lie inside every nation's window on one side: at most each nation's last
// year (checkLast set) or at least its first year (checkLast clear); months play no part. True at
// once when accept is set.
bool NationsCoverYears(const int16_t nations[4], int firstMonth, int firstYear, int lastMonth, int lastYear,
                       int checkLast, int accept);
// Pulls a campaign's start and end dates into the common period of the nations of
// gCampaignNation. Within that period's first or last year the two months are not put in order.
void ClampCampaignDates(int* startMonth, int* startYear, int* endMonth, int* endYear);
