// Record reads of the map hover help. Stand-ins until the unit, location and block records and
// the orders phase exist: no unit stands anywhere and nothing is a target.
#include "ui/hovermap.h"

#include "ui/text.h"

int FindHoverUnit(int, int, int) { return -1; }

void PrintHoverHexInfo(int hexX, int hexY) { PrintTextAt(277, 0, "Hex %d,%d  ", hexX, hexY); }

void PrintHoverUnitInfo(int unit) { PrintTextAt(35, 0, "Unit %d  ", unit); }

bool HoverHexWantsGunsight(int, int) { return false; }

bool HoverUnitWantsGunsight(int) { return false; }

void EndAirAttackRunOnHover() {}
