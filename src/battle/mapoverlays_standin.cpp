// Stand-ins for the map overlays until they are built: units are marked dug in without map
// markers, flags and shading draw nothing, clearing the dark hexes clears the hex marks.
#include "battle/overlays.h"
#include "data/gamestate.h"

void DigInUnits(int side) {
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && gUnit[u].side == side && gUnit[u].offMapNow == 0) gUnit[u].dugIn = 1;
}
void ShowObjectiveFlags(int, int) {}
void ClearDarkHexes() {
    for (BlockRec& b : gBlock) b.mark = 0;
}
void ShadeHexesOutsideArc(int) {}
