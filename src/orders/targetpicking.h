// Pieces shared by the TARGET and the NLOS TARGETING screens: their button tables, the sorted
// target list, the range line of the message panel, the map click on a listed unit, zooming and
// leaving the screen.
#pragma once
#include <cstdint>

struct TargetButtonRec {
    int16_t id, x, y, firstFrame;
    char key;
    const char* tooltip; // null: none
};

// Opens gMenu on the right panel (left margin 4, buttons at least 94 wide) with the title and
// the shape buttons of "newbut.shp".
void OpenTargetMenu(int x, int y, const char* title, const TargetButtonRec* buttons, int count);
void SetTargetTooltips(const TargetButtonRec* buttons, int count);
// Units with a key of 0 or more, smallest key first (the lowest slot on ties), into out: at
// most 999 of them, then -1; every other entry of out is -1 too.
void SortUnitsByKey(const int32_t* key, int count, int16_t* out);
// The entries before the list's -1.
int CountListed(const int16_t* list);
// "Range to Target " and the range by the range code in the message panel (colour 13); a range
// of 999 or more shows "OFF MAP" when offMapText is set.
void PrintTargetRange(int range, bool offMapText);
// A refusal of a list screen: the message panel holds the text while the view centres on the
// unit, for 1000 ms and the message delay.
void ShowListRefusal(int unit, const char* text);
// The start of a pass of a target screen's loop: messages pumped, 5 ms waited, the screen drawn
// again through draw(context) when asked or when the window needs it, the tooltips set, the
// menus polled and the hover help shown; the button id of the pass.
int PollTargetScreen(bool* redraw, void (*draw)(const void*), const void* context,
                     const TargetButtonRec* buttons, int count);
// The commands both target screens share: 3 next and 2 previous entry of the n listed (both
// wrapping), 6 zoom in and 7 out. True when the id was one of them.
bool StepTargetScreen(int id, int* selection, int n);
// Zooms in (below 5) or out (above 0) and centres the view on the cursor hex again.
void ZoomAndRecentre(bool in);
// A left click on the map that picks a unit of the list makes it the selection; true then.
bool PickListedUnit(const int16_t* list, int n, int* selection);
// The menu closed, clicks forgotten, no active menus, the cursor back on the unit's hex and the
// view centred there.
void LeaveTargetScreen(int unit);
