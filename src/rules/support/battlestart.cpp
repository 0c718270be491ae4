// Battle-start preparation of units and aircraft.
#include "rules/support/battlestart.h"

#include <cstring>

#include "data/gamestate.h"
#include "data/locations.h"
#include "data/weaponclasses.h"

namespace {

// At battle start the sighting list is cleared, units in use with a hidden value of 0 get 1, and
// on-map aircraft of four classes are taken off the map with their passengers. Passengers are
// linked by unit number, each record naming the next, so lifting a carrier means walking that
// chain.
inline constexpr int kFurtherPassengerLinks = 12;

bool IsPassengerLink(int p) {
    return p >= 0 && p < MAX_UNITS;
}

void TakeOffMap(UnitRec& unit) {
    unit.offMapNow = 1;
    unit.dugIn = 0;
}

} // namespace

void LiftPassengersOffMap(int u) {
    if (u < 0 || u >= MAX_UNITS) return;
    int p = gUnit[u].passenger;
    if (!IsPassengerLink(p)) return;
    TakeOffMap(gUnit[p]);
    // The fixed bound ends the walk even if the passenger links form a loop.
    for (int link = 0; link < kFurtherPassengerLinks; ++link) {
        p = gUnit[p].passenger;
        if (!IsPassengerLink(p)) break;
        TakeOffMap(gUnit[p]);
    }
}

int PrepareUnitsForBattle() {
    memset(gLosList, 0, sizeof gLosList);
    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& unit = gUnit[u];
        if (unit.inUse && gLoc[u].hidden == 0) gLoc[u].hidden = 1;
        if (unit.inUse && unit.isAir != 0 && unit.offMapNow == 0 &&
            IsClassIn(unit.unitClass, {60, 50, 61, 47})) {
            unit.canIndirect = 1;
            RemoveLoc(u);
            unit.isOffMapKind = 1;
            unit.offMapNow = 1;
            unit.dugIn = 0;
            gLoc[u].hidden = 1;
            LiftPassengersOffMap(u);
        }
    }
    return 0;
}
