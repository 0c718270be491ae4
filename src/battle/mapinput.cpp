// Stand-in for the map input's hit test.
#include "battle/mapinput.h"

bool ScreenToHex(const PaneRec*, int, int, int*, int*, int*) { return false; }
