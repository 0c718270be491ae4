// Taking cover: the fire order is dropped, two movement points are spent when the unit has them,
// and a unit that found cover is hidden from every unit that saw or aimed at it.
#include "rules/movement/takecover.h"

#include "data/gamestate.h"

void ApplyTakeCover(int unit, int success) {
    if (!IsUnitSlot(unit)) return;
    UnitRec& u = gUnit[unit];
    u.targetX = 0;
    u.targetY = 0;
    u.spotter = 0;
    u.shotsAtTarget = 0;
    u.target = -1;
    if (u.speed - u.movesUsed >= 2) u.movesUsed = static_cast<uint8_t>(u.movesUsed + 2);
    if (!success) return;
    gLoc[unit].hidden = 1;
    for (int j = 0; j < MAX_UNITS; ++j) {
        if (gUnit[j].target == unit) {
            gUnit[j].target = -1;
            gUnit[j].shotsAtTarget = 0;
        }
        if (LosAt(j, unit) == 1) LosAt(j, unit) = 0;
    }
}
