// The small unit questions the computer's moves and fire choices keep asking: usable weapon
// slots, passengers, mobility, the hex a unit stands on (its carrier's while it rides), and the
// columns written for a 100-column map scaled to the map in play.
#pragma once
#include <cstdint>

#include "data/gamestate.h"
#include "data/units.h"
#include "rules/movement/unitmove.h"

namespace ai {

inline int ClassOf(int u) {
    return gUnit[u].unitClass;
}
inline int MobilityOf(int u) {
    return gClassMobility[gUnit[u].unitClass];
}
// The slot holds a weapon that is switched on and not knocked out.
inline bool IsUsableSlot(int u, int slot) {
    const UnitRec& r = gUnit[u];
    return IsWeaponSlot(r.weapon[slot]) && r.weaponActive[slot] != 0 && r.weaponOut[slot] == 0;
}
inline bool HasNoWeapons(int u) {
    for (int s = 0; s < 4; ++s)
        if (IsWeaponSlot(gUnit[u].weapon[s])) return false;
    return true;
}
inline bool HasPassenger(int u) {
    return IsUnitSlot(gUnit[u].passenger);
}
inline bool IsCarriedUnit(int u) {
    return IsUnitSlot(gUnit[u].carrier) && gUnit[u].carrier != u;
}
inline bool IsWaitingReinforcement(int u) {
    return gUnit[u].reinforceTurn != 0;
}
inline bool IsCrewUnit(int u) {
    return gUnit[u].oobEntry == 249;
}
// The unit that stands on the map for u: its outermost carrier while it rides.
int StandingUnit(int u);
// The hex of the unit, its carrier's while it rides.
void UnitHex(int u, int* x, int* y);
// The unit stands on a hex of the playable map (its carrier's hex while it rides).
bool IsUnitOnMap(int u);
// The game length in turns, 30 when none is set.
int GameLength();
// A column c of a 100-column map on the map in play: c x gMaxX / 100, inside the interior.
int ScaledColumn(int c);
// The message of an all-computer battle: view on the unit, message panel cleared, the text at
// (x, y) of the message panel, then the message delay. Nothing when a human plays a side.
void ShowComputerMessage(int u, int x, int y, const char* text);

// The unit fires at its target as the computer's commanded fire (gCommandedFire around the
// fire order); gFireOrderFired then tells whether a slot fired.
void FireAsCommanded(int u);
// Turns the unit to face the direction: facing, hull and turret angles, and the turret's facing
// unless it is infantry.
void TurnToFace(int u, int direction);
// The direction from the unit's hex towards the hex.
int DirectionFromUnit(int u, int x, int y);

// Every step of the computer's moves: MoveUnitOneHex unless replaced (tests record the calls).
// nullptr puts MoveUnitOneHex back; the previous rule is returned.
using StepRule = int (*)(int x, int y, int u, int stage, int respot, int overrideHold, int reversing);
StepRule SetStepRule(StepRule rule);
int StepUnit(int x, int y, int u, int stage, int respot, int overrideHold, int reversing);

inline constexpr int kMaxRepeatedSteps = 200;
// Repeats StepUnit(x, y, u, 1, 1, overrideHold, 0) while it moves and keep() allows,
// at most kMaxRepeatedSteps steps; the number of steps that moved.
template <class Keep> int MoveWhileMoving(int x, int y, int u, int overrideHold, Keep keep) {
    int moved = 0;
    while (moved < kMaxRepeatedSteps && keep() && StepUnit(x, y, u, 1, 1, overrideHold, 0) == 1)
        ++moved;
    return moved;
}
inline int MoveWhileMoving(int x, int y, int u, int overrideHold) {
    return MoveWhileMoving(x, y, u, overrideHold, [] { return true; });
}

} // namespace ai
