// The unit list panel of the purchase screens: every unit the side has bought, one line per unit,
// grouped by formation, with the deletion of a whole formation and its refund, and the page
// stack the screens keep for the panel's Previous, Next and First Unit buttons.
#pragma once
#include <cstdint>

enum : int {
    UNIT_LIST_UNIT_ID = 5000, // + unit slot
    UNIT_LIST_PREVIOUS_ID = 6000,
    UNIT_LIST_NEXT_ID = 6001,
    UNIT_LIST_FIRST_ID = 6002,
    UNIT_LIST_PAGE_STACK = 20,
};

extern uint8_t gUnitListOnly;   // 1 while the formation purchase list draws the panel
extern uint8_t gChangeUnitOpen; // 1 while the CHANGE UNIT MENU draws the panel

// The start of every drawing of a screen with the panel: the standard regions, the help line at
// the top, the screen pane, an open menu without tooltips yet, and gOrdersSide the side.
void BeginUnitPanelPage(int side);
// Lists gOrdersSide's units from firstUnit on, in the unit navigation order. asButtons 1 makes
// each line a button 5000 + unit; selectedUnit -1 is delete mode (formation 0 stays plain text),
// another unit is select mode with that unit pressed. The last unit listed, -1 when none.
int DrawUnitListPanel(int drawBackground, int firstUnit, int asButtons, int withPaging, int selectedUnit);
// The first unit of the side in the panel's order, -1 when it has none.
int FirstListedUnit(int side);
// Deletes the formation of unit u with its refund; refusals (an auxiliary formation, the
// battle-group headquarters, formation 0, a protected core formation, a bad index) delete nothing.
void DeleteLastFormation(int u);
// The new first unit of the page after unit u's formation is deleted (a = first unit of the
// page, b = last unit listed), or -1 when the caller should go back one page. Call it before the
// deletion: it reads the formations of the units as they stand.
int AdjustUnitListPage(int a, int b, int u);

// The page starts of the panel as a purchase screen keeps them.
struct UnitListPager {
    int first = -1;     // the unit the panel starts with
    int lastShown = -1; // the last unit of the last drawing
    int stack[UNIT_LIST_PAGE_STACK];
    int depth = 0;
};
void ResetUnitListPager(UnitListPager& pager, int side);
// Acts on 6000..6002 and 5000 + unit (the deletion and the page fix); false for any other id.
bool ApplyUnitListButton(UnitListPager& pager, int side, int id);
