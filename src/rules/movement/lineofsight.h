// Line of sight and visibility.
#pragma once

// Sets the LocRec.height of a helicopter from its altitude; takeOff 1 lifts a landed helicopter.
void SetHelicopterAltitude(int unit, int takeOff);

// Range in hexes at which the observer sees the target, 0 for the same hex, 999 when not seen.
// A target of 0 or more is a unit (y unused); a negative target means the hex (-target, y).
int LineOfSightRange(int observer, int target, int y);
// The unit's visibility range in hexes: the larger of the battle's visibility and its own vision.
int VisibilityRange(int unit);
