// Record reads of the map hover help: the unit under the mouse from the stack of its hex, the
// hex and unit lines of the help line from the block, unit and formation records, and the
// gunsight test from the orders phase's targeting state with the sight, reach and hit-chance
// rules of the fire and movement code.
#include <cstdio>

#include "view/mapinput.h"
#include "rules/movement/overlays.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "data/orderstate.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/ranges.h"
#include "rules/movement/lineofsight.h"
#include "data/battlestate.h"
#include "orders/hovermap.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// The help line's text row: centred in the line like the button help.
int HelpLineRow() {
    const PaneRectRec& r = gPaneRect[PANE_HELP_LINE];
    const int row = (r.y2 - r.y1 - FontCharHeight(gFont)) / 2;
    return row > 0 ? row : 0;
}

// Prints at x, or right after the text printed before it when that reaches further, so that a
// long name or position never runs under the next field.
void PrintFieldAt(int x, const char* text) {
    DrawTextDefault(gTextX > x ? gTextX : x, HelpLineRow(), text);
}

bool IsSelectedUnitUsable() {
    return IsUnitInUse(gOrdersUnit);
}

// The hex is in sight of the selected unit for a hex pick; area fire also needs it in reach.
bool IsPickHexInSight(int hexX, int hexY) {
    if (!IsSelectedUnitUsable()) return false;
    const int range = gPickingAreaTarget ? CheckAreaFireRange(gOrdersUnit, -hexX, hexY)
                                         : LineOfSightRange(gOrdersUnit, -hexX, hexY);
    return range < 99;
}

void PrintHexFields(int hexX, int hexY) {
    if (!IsStoreHex(hexX, hexY)) return;
    char text[64];
    snprintf(text, sizeof text, "Hex %d,%d  ", hexX, hexY);
    PrintFieldAt(277, text);
    const BlockRec& b = BlockAt(hexX, hexY);
    snprintf(text, sizeof text, "Height %d/%d/(%d)  Density %d  ", b.height, b.obstacle,
             b.height + b.obstacle, b.density);
    PrintFieldAt(343, text);
    PrintHexTerrain(hexX, hexY);
}

} // namespace

int FindHoverUnit(int hexX, int hexY, int percent) {
    return FindPickableUnitAt(hexX, hexY, percent);
}

void PrintHoverHexInfo(int hexX, int hexY) {
    gTextX = 0;
    PrintHexFields(hexX, hexY);
}

void PrintHoverUnitInfo(int unit) {
    if (!IsUnitInUse(unit)) return;
    const UnitRec& u = gUnit[unit];
    gTextX = 0;
    char text[96];
    if (u.side == gOrdersSide || gInEditor) {
        snprintf(text, sizeof text, "%s%d>  ", GetFormationLetters(u.formation), u.formPos);
        PrintFieldAt(4, text);
    }
    snprintf(text, sizeof text, "%-15.15s  %s", u.name, FormatUnitStatus(unit, 1));
    PrintFieldAt(35, text);
    PrintHexFields(gLoc[unit].x, gLoc[unit].y);
}

bool HoverHexWantsGunsight(int hexX, int hexY) {
    if (!gHexPickMode) return false;
    return !gHexPickNeedsSight || IsPickHexInSight(hexX, hexY);
}

bool HoverUnitWantsGunsight(int unit) {
    if (!IsUnitInUse(unit)) return false;
    const int selected = gOrdersUnit;
    if (gPickingAreaTarget) return IsSelectedUnitUsable() && CheckAreaFireRange(selected, unit, 999) < 99;
    const UnitRec& target = gUnit[unit];
    if (gCanFire && IsSelectedUnitUsable() && target.side != gOrdersSide && target.status <= UNIT_ROUTED &&
        LineOfSightRange(selected, unit, VisibilityRange(selected)) < 999 &&
        ComputeBestHitChance(selected, unit) > 0)
        return true;
    return gHexPickMode && (!gHexPickNeedsSight || IsPickHexInSight(gLoc[unit].x, gLoc[unit].y));
}

void EndAirAttackRunOnHover() {
    gAirAttackRun = 0;
}

bool HoverScreenToHex(const PaneRec* pane, int x, int y, int* hexX, int* hexY, int* percent) {
    return ScreenToHex(pane, x, y, hexX, hexY, percent);
}
