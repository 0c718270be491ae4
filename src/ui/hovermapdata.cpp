// Record reads of the map hover help. Stand-ins until the unit, location and block records and
// the orders phase exist: no unit stands anywhere and nothing is a target. Weak, so the versions
// that read the records replace them without a link clash.
#include "ui/hovermap.h"
#include "battle/mapinput.h"

#include "ui/text.h"

__attribute__((weak)) int FindHoverUnit(int, int, int) {
    return -1;
}

__attribute__((weak)) void PrintHoverHexInfo(int hexX, int hexY) {
    PrintTextAt(277, 0, "Hex %d,%d  ", hexX, hexY);
}

__attribute__((weak)) void PrintHoverUnitInfo(int unit) {
    PrintTextAt(35, 0, "Unit %d  ", unit);
}

__attribute__((weak)) bool HoverHexWantsGunsight(int, int) {
    return false;
}

__attribute__((weak)) bool HoverUnitWantsGunsight(int) {
    return false;
}

__attribute__((weak)) void EndAirAttackRunOnHover() {}
__attribute__((weak)) bool HoverScreenToHex(const PaneRec* pane, int x, int y, int* hexX, int* hexY, int* percent) {
    return ScreenToHex(pane, x, y, hexX, hexY, percent);
}
