// Small pieces shared by the screens that keep the battle map live beside their own panel
// (the OP FIRE FILTER and SET RALLY POINT screens).
#pragma once

// One zoom level in (+1, up to 5) or out (-1, down to 0), re-centred on the cursor hex and presented.
void StepMapZoom(int step);
// True for a hex inside the map's border: columns 1..gMaxX - 2 and rows 1..gMaxY - 2.
bool IsInsideMapBorder(int x, int y);
// The unit, or its carrier when it rides in one.
int CarrierOrSelf(int unit);
// Prints the text at (2, 10) of the cleared message panel, presents it and holds it 1000 ms.
void ShowHeldMessage(const char* text);
