// Artillery orders of the computer: observers call fire on the most valuable enemy or an
// objective area, batteries and aircraft take the bombardment order, running bombardments shift
// onto better targets or stop when they endanger friends, mortars lay early smoke, enemies that
// close on rich objectives draw fire, and enemy actions draw reaction fire.
#pragma once
#include <cstdint>
#include "rules/fire/reactionfire.h"

// An HQ or observer scores the enemy units and calls fire on the best one, or on an objective
// area when none scores. Draws.
void PlanArtilleryFire(int unit);
// The observer's score of the enemy as an artillery target: -1 when the enemy is no candidate
// (outside the border, not in good order, fast, already marked, or hidden and silent). Draws for
// a thinly armoured vehicle.
int ArtilleryTargetScore(int observer, int enemy);
// 20 for every aircraft of the side that has no order and no damage.
int ArtilleryAirBonus(int side);
// The bombardment order on (x, y) with the unit as spotter for one, a few or all suitable
// batteries and aircraft of its side; each one's formation joins on the hexes round it. Draws.
void AssignBombardment(int unit, int x, int y);
// The rest of the firing unit's formation joins its bombardment, each on the hex next to the
// target hex in the direction of its place in the formation.
void BombardWithFormation(int unit);
// A victory hex within 5 hexes of (x, y) that the side does not hold.
bool ObjectiveNearby(int x, int y, int side);
// Moves the side's running bombardments onto better targets nearby, or cancels those whose target
// area holds more friends than twice the enemies (a side the computer plays only).
void ShiftBombardments(int side);
// Early smoke screens by the side's mortars on odd turns 1 to 9, after fire on enemies that close
// on rich objectives from turn 5. Draws.
void PlanMortarSmoke(int side);
// Mortars and field artillery fire on the first enemy found near an objective of value 50 or
// more; true when at least one order was given.
bool FireOnObjectiveThreats(int side);
// The unit is in use, not of the side, not hidden and within r hexes of a victory hex of value
// 50 or more.
bool EnemyNearRichObjective(int side, int unit, int r);
// CallFireOnHex: rules/fire/reactionfire.h (answered by AnswerFireOnHex below).
// The computer's answer to CallFireOnHex.
void AnswerFireOnHex(int16_t x, int16_t y, int16_t chance, int16_t side);

namespace ai {
// The class groups of the computer's artillery (its mortar list is shorter than the bombardment
// phase's).
bool IsMortarClass(int unitClass);
bool IsFieldArtilleryClass(int unitClass);
bool IsOffMapArtilleryClass(int unitClass);
} // namespace ai
