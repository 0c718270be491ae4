// Stand-ins for the destruction of a unit until the fire effects are built: the unit and, when
// asked, its passenger chain are marked destroyed; no messages, wrecks or kill credits; no
// demolition charge goes off.
#include "rules/fire/destroy.h"
#include "data/gamestate.h"

void DestroyUnit(int unit, int passengers, int) {
    if (!IsUnitInUse(unit)) return;
    gUnit[unit].status = UNIT_DESTROYED;
    if (passengers != 1) return;
    int p = gUnit[unit].passenger;
    for (int guard = 0; IsUnitInUse(p) && guard < MAX_UNITS; ++guard) {
        gUnit[p].status = UNIT_DESTROYED;
        p = gUnit[p].passenger;
    }
}

__attribute__((weak)) int DetonateDemolitionCharge(int) {
    return 0;
}
