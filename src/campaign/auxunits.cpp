// Side 0's auxiliary units before a user campaign battle, and the clearing of a side's crews and
// wrecks before the next battle.
#include "campaign/usercamp.h"

#include "data/gamestate.h"
#include "data/locations.h"

namespace {

constexpr int kCrewClass = 54;
constexpr uint8_t kFixedAuxiliary = 2;

} // namespace

// Units without an auxMark, and marked ones still due in a later turn, are left as they are. Of
// the rest, a mark of 2 on an uncarried unit gives a map position from reinforceX and reinforceY;
// the others get -1, -1.
void PlaceAuxiliaryUnits(uint8_t visible) {
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (unit.auxMark == 0 || unit.reinforceTurn != 0) continue;
        if (unit.auxMark != kFixedAuxiliary || unit.carrier >= 0) {
            PlaceLoc(u, -1, -1);
            continue;
        }
        PlaceLoc(u, unit.reinforceX, unit.reinforceY);
        gLoc[u].hidden = visible == 1 ? 0 : 1;
    }
}

// A unit of the crew class goes whatever its status, other classes only when destroyed or burning.
// The record stays in use: it is taken off the map and its links are reset.
void RemoveCrewsAndWrecks(int side) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side) continue;
        if (unit.unitClass != kCrewClass && unit.status != UNIT_DESTROYED && unit.status != UNIT_BURNING)
            continue;
        RemoveLoc(u);
        gLoc[u].x = -1;
        gLoc[u].y = -1;
        unit.offMapNow = 1;
        unit.passenger = -1;
        unit.carrier = -1;
        unit.target = -1;
        unit.targetX = 0;
        unit.targetY = 0;
        unit.reinforceTurn = 0;
        unit.dugIn = 0;
        unit.suppression = 0;
        // A status above UNIT_ROUTED is kept.
        if (unit.status <= UNIT_ROUTED) unit.status = UNIT_READY;
    }
}
