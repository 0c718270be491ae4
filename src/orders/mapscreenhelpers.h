// Small pieces shared by the screens that keep the battle map live beside their own panel
// (the OP FIRE FILTER, SET RALLY POINT, NLOS TARGETING screens and the Bombard menu).
#pragma once

// One zoom level in (+1, up to 5) or out (-1, down to 0), re-centred on the cursor hex and presented.
void StepMapZoom(int step);
// True for a hex inside the map's border: columns 1..gMaxX - 2 and rows 1..gMaxY - 2.
bool IsInsideMapBorder(int x, int y);
// The unit, or its carrier when it rides in one.
int CarrierOrSelf(int unit);
// Prints the text at (2, 10) of the cleared message panel, presents it and holds it 1000 ms.
void ShowHeldMessage(const char* text);
// The map pane narrowed and the right panel widened by the pixels, the view sized again.
void WidenRightPanel(int pixels);
// The layout of the orders screens again, the map pane included, the view sized again.
void RestoreMapPane();
// The common close of a map screen that picked hexes: key and clicks forgotten, dark hexes
// cleared, the screen cleared, no hex picking, the arrow cursor, the menu closed, the cursor
// marker shown.
void LeaveHexPickScreen();
