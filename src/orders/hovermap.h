// The map part of the hover help: the hex and unit under the mouse on the help line and the
// choice of arrow or gunsight cursor. The reads of the unit, location and block records and of
// the orders phase's targeting state go through the small functions below.
#pragma once

// Called by ShowHoverHelp when the mouse moved; true when the help line must be cleared.
bool ShowMapHoverInfo(int colour);

// Record reads (hovermapdata.cpp).
struct PaneRec;
// The map's hex hit test, read through here so that the hover help can be tested alone.
bool HoverScreenToHex(const PaneRec* pane, int x, int y, int* hexX, int* hexY, int* percent);
int FindHoverUnit(int hexX, int hexY,
                  int percent);             // the unit whose share of the hex stack holds the point, -1 none
void PrintHoverHexInfo(int hexX, int hexY); // "Hex", "Height ... Density" and the terrain
void PrintHoverUnitInfo(int unit);          // formation, name and status, then the hex lines
bool HoverHexWantsGunsight(int hexX, int hexY);
bool HoverUnitWantsGunsight(int unit);
void EndAirAttackRunOnHover();
