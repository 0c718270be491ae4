// The battle location chooser: from the battle date and the two sides' nations it picks a row of
// the location tables, a place name, a settlement level and the one-shot generator settings of
// the location settings block (mapgen/locationsettings.h).
#pragma once

// Where a generated battle of (year - 1900, month) between the nations of side 0 and side 1 takes
// place: a location id 0..349, or -1 when no rule covers the pair (the caller keeps its own
// choice). The date tests read the battle date of gScenario; a nation outside 0..93 or a date
// outside 1946-2025 matches no rule.
int ChooseBattleLocation(int year, int month, int nation0, int nation1);

// A desert location with Middle-East buildings and no pine woods; keepGreen 0 also asks for arid
// ground.
int PickMiddleEastLocation(int keepGreen);

// Region pickers, called by the nation rules and by each other. The German and French ones take
// the year as year - 1900 and hand battles against Russia from 1992 on to the Russian picker; the
// month arguments are not used (month tests read gScenario).
int PickGermanyLocation(int year, int month, int nation0, int nation1);
int PickNorthGermanyLocation(int year, int month, int nation0, int nation1);
int PickSouthGermanyLocation(int year, int month, int nation0, int nation1);
int PickAlsaceLocation(int year, int month, int nation0, int nation1);
int PickRussiaLocation(int year, int month, int nation0, int nation1);
int PickBalkansLocation();
// The month-by-month calendar of the Iran-Iraq war; 0 outside September 1980 - July 1988.
int PickIranIraqWarLocation();
// The calendar of the Tanzania-Uganda war: id 77, 78, 93 or 200.
int PickEastAfricaLocation();
