// Reactions to fire: what a unit does at once when it is fired on. A vehicle may turn hull and
// turret towards the firer and fire its smoke dischargers; a foot unit fired on by a firer it
// cannot see may turn towards it; a unit with an active op-fire filter widens it so that it will
// answer fire of that kind.
#pragma once

void ReactToFireOnVehicle(int target, int firer);
void TurnTowardHiddenFirer(int target, int firer);
// unit: the unit fired on; weapon: the firer's gWeapon index; range in hexes.
void WidenOpFireFilter(int unit, int firer, int range, int weapon);
