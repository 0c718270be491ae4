// Stand-in for the target kinds until the fire rules are built: a hex order or a unit without
// side armour against AP is soft. Weak, so the real rule replaces it.
#include "rules/fire/eligibility.h"
#include "data/gamestate.h"

__attribute__((weak)) bool IsSoftTarget(int16_t t) {
    if (t > 1000) return true;
    if (!IsUnitSlot(t)) return true;
    return gUnit[t].armour[LOC_SIDE_HULL][AMMO_AP] == 0;
}
