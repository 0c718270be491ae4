// Shared between the files of the orders phase: the loop's own state and the steps that the
// command bar, the keys and the map clicks carry out on it.
#pragma once

struct OrdersLoopRec {
    int side = 0;
    int unit = -1;         // the current unit, -1 when the side has none
    bool redraw = true;    // the next frame rebuilds the whole screen
    bool firstDraw = true; // the first redraw also brings the reinforcements
    bool noUnits = false;  // the side has no unit that is not abandoned or worse
    bool scrolled = false; // the view moved: overview and map are drawn again
    bool done = false;     // the phase ends after this frame
};

// A unit slot below gUnitCount in use.
bool IsLoopUnit(int unit);
// The unit stands off the map (its column is off the map's columns).
bool IsUnitOffMap(int unit);
// Makes the unit current (and its formation the current formation); nothing for a unit that is
// not in use.
void MakeCurrentUnit(OrdersLoopRec& loop, int unit);
// The side's first unit that is not abandoned or worse (its carrier when it is carried); -1 and
// the no-units flag when there is none.
void ChooseFirstUnit(OrdersLoopRec& loop);
// The text alone in the cleared message panel at (x, y) in the colour, shown at once.
void ShowPanelLine(int x, int y, const char* text, int colour = 13);
// A refusal in the cleared message panel at (16, 8), held for 1000 ms or until a key.
void ShowRefusal(const char* text);
// The whole screen cleared for the map to be drawn again after a full-screen page: the backdrop
// on a 640-pixel-wide screen, else colour 0.
void RestoreBattleScreen();

// The command of a button id of the command bar.
void RunOrdersCommand(OrdersLoopRec& loop, int id);
// The key table, for a pending key that no button took (lower-cased).
void RunOrdersKey(OrdersLoopRec& loop, int key);
// The map clicks: each runs only when it finds its click; they ask for a redraw as needed.
void HandleRightClick(OrdersLoopRec& loop);
void HandleOverviewClick(OrdersLoopRec& loop);
void HandleLeftClick(OrdersLoopRec& loop);
