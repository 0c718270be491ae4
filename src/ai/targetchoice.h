// The computer's direct-fire target choice: every enemy a unit sees is scored by what the unit's
// weapons can do to it, and the best becomes the unit's fire order.
#pragma once
#include <cstdint>

// Scores every enemy the unit sees and sets its fire order (UnitRec.target) to the best, lowest
// slot on ties; the best score (used as its hit chance), or -1 and no target when none scores.
// sweep is the movement sweep that asks (the early sweeps are choosier). Draws.
int ChooseComputerTarget(int unit, int sweep);

// The two fire rules the scores rest on, replaceable so that tests can give fixed hit chances and
// ammunition answers (both draw in play). nullptr puts the fire rules back; the previous is
// returned.
using TargetHitChanceRule = int16_t (*)(int firer, int weapon, int target, int range, int slot);
using TargetAmmoRule = int16_t (*)(int firer, int slot, int target, uint8_t* effective, int location);
TargetHitChanceRule SetTargetHitChanceRule(TargetHitChanceRule rule);
TargetAmmoRule SetTargetAmmoRule(TargetAmmoRule rule);
