// Line of sight and visibility.
#pragma once

// Sets the LocRec.height of a helicopter from its altitude; takeOff 1 lifts a landed helicopter.
void SetHelicopterAltitude(int unit, int takeOff);
