// Stand-in for the map input's hit test (weak: the map view's own definition replaces it).
#include "battle/mapinput.h"

__attribute__((weak)) bool ScreenToHex(const PaneRec*, int, int, int*, int*, int*) {
    return false;
}
