// Stand-in for the helicopter height rule until line of sight is built. Weak, so the real one
// replaces it without a link clash.
#include "rules/movement/lineofsight.h"

#include "data/gamestate.h"
#include "data/hexgeometry.h"

__attribute__((weak)) void SetHelicopterAltitude(int, int) {}

// Until sight is built every hex and unit counts as seen, at its hex distance.
__attribute__((weak)) int LineOfSightRange(int observer, int target, int y) {
    if (!IsUnitSlot(observer)) return 999;
    const LocRec& from = gLoc[observer];
    int tx = -target, ty = y;
    if (target >= 0) {
        if (!IsLocSlot(target)) return 999;
        tx = gLoc[target].x;
        ty = gLoc[target].y;
    }
    if (from.x < 0 || tx < 0) return 999;
    return HexDistance(from.x, from.y, tx, ty);
}

__attribute__((weak)) int VisibilityRange(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const int vision = gUnit[unit].vision;
    return vision > gScenario.visibility ? vision : gScenario.visibility;
}
