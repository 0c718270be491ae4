// The periods in which the nations exist: a state founded after 1946 or dissolved before 2025
// fields forces only between those dates. Dates are a month 1..12 and a year - 1900.
#pragma once

// Fills the nation's window (1/46 .. 12/125 for a nation without a period of its own, and for
// every code above 90); answers the last month as well.
int GetNationDateWindow(int nation, int* firstMonth, int* firstYear, int* lastMonth, int* lastYear);
// Whether the date lies inside the nation's window, both ends included.
bool IsNationAvailableAt(int nation, int month, int year);
