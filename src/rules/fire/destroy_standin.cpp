// Stand-in for the destruction of a unit until the fire effects are built: the unit and, when
// asked, its passenger chain are marked destroyed; no messages, wrecks or kill credits.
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
// Stand-ins for the explosives and markers until the fire effects are built: no charge goes off
// and no marker is placed. Weak, so the real rules replace them without a link clash.
__attribute__((weak)) int DetonateDemolitionCharge(int) {
    return 0;
}
__attribute__((weak)) void PlaceUnitMarker(int, int, int) {}
