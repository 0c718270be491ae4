// The unit tests that every phase of the computer's turn shares: which units the computer
// controls, which of them act in a phase, and what counts as a unit target.
#pragma once
#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "data/gamestate.h"
#include "rules/movement/movementcosts.h"

namespace ai {

inline bool IsUnitTarget(int t) {
    return t >= 0 && t < MAX_UNITS;
}
// Fighter-bombers, COIN fighters, SEAD aircraft and gunships.
inline bool IsCombatAircraftClass(int c) {
    return deploy::InClasses(c, {44, 223, 214, 215});
}
// The unit's formation is in the computer's hands (gFormCon 1).
inline bool IsComputerControlled(int u) {
    const int f = gUnit[u].formation;
    return IsFormSlot(f) && gFormCon[f] == 1;
}
// In use, of the side, computer controlled, no fixed-wing combat aircraft, no waiting
// reinforcement, on the map and not carried: the units the sweeps and the support fire act for.
inline bool IsActingUnit(int u, int side) {
    const UnitRec& r = gUnit[u];
    if (r.inUse == 0 || r.side != side || !IsComputerControlled(u)) return false;
    if (IsCombatAircraftClass(r.unitClass) || IsWaitingReinforcement(u)) return false;
    return r.offMapNow == 0 && !IsCarriedUnit(u) && IsUnitOnMap(u);
}

} // namespace ai
