// The nation flag grid and the battle-date steppers shared by the set-up screens: 93 flag
// buttons (ids 2..94), the rule between a button id and its nation, and the month, decade and
// year buttons that keep the date inside the periods of both chosen nations.
#pragma once
#include <cstdint>

struct MenuRec;

enum : int {
    FLAG_ID_FIRST = 2,
    FLAG_ID_LAST = 94,
    FLAG_SIDE_BUTTON = 1000, // 1000 side 0, 1001 side 1
    DATE_MONTH_DOWN = 201,
    DATE_MONTH_UP = 202,
    DATE_DECADE_DOWN = 237,
    DATE_DECADE_UP = 238,
    DATE_YEAR_DOWN = 239,
    DATE_YEAR_UP = 240,
    DATE_FIRST_YEAR = 46, // 1946
    DATE_LAST_YEAR = 125, // 2025
    CHECHNYA_BUTTON = 71, // on the new-battle screen it gives Georgia from 5/2000
};

// The button id of a nation 1..93 (nation + 2 below 44, 2 for 44, nation + 1 above); -1 otherwise.
int FlagButtonId(int nation);
// The nation of a button id 2..94 (the same rule backwards); -1 for any other id.
int FlagButtonNation(int id);
// Whether the grid shows the nation's button at the battle date in gScenario (nations without a
// window of their own always; a nation without a button never).
bool IsFlagButtonShown(int nation);
// The country name the grid's tooltip gives the nation's button; "" for a nation without one.
const char* FlagButtonName(int nation);

// The window (month/year - 1900) in which the grid shows the nation's button; false for a
// nation shown at every date and for a nation without a button.
bool GetFlagButtonWindow(int nation, int* firstMonth, int* firstYear, int* lastMonth, int* lastYear);
// Adds the nation's flag button at its place in the grid from the current shape file, without a
// tooltip; false for a nation without a button.
bool AddFlagButton(MenuRec* menu, int nation);

// Adds the buttons of every nation shown at the battle date from the current shape file, and
// sets the tooltips of all ids 2..94, shown or not.
void AddFlagGridButtons(MenuRec* menu);
// The nation a click on a flag button gives; -1 for an id outside 2..94. On the new-battle screen
// (newBattle 1) the Chechnya button gives Georgia (93) from 5/2000 on.
int NationOfFlagClick(int id, int newBattle);

// The six arrow buttons of the date with their tooltips.
void AddDateSteppers(MenuRec* menu);
// Steps the date for one of the six arrow ids and keeps it inside both nations' periods; false
// for any other id. At the ends of 1946..2025 the years stop (wrapYears 0, the new-battle
// screen) or wrap round (1, the scenario editor).
bool StepBattleDate(int id, int wrapYears);

// Direction 0 after the date moved down, 1 after it moved up: when a nation does not serve at
// the date, the month (and for the year clamp the year) moves into the nations' periods.
void ClampMonthToNations(int direction);
void ClampYearToNations(int direction);
