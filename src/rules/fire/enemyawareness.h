// Awareness of the enemy: how far the nearest enemy is, how many enemies a unit sees and what
// the enemy carries; asked by the rules, the computer, the orders phase and the unit panel.
#pragma once
#include <cstdint>

extern int16_t gNearestSpotted; // the nearest enemy found by the last CountSpottedEnemies, -1 none

// Hexes to the nearest enemy of the unit's map side in use, Ready or Pinned, of no off-map kind
// and no demolition charge; 999 when there is none.
uint16_t NearestEnemyRange(int unit);
// Hexes to the nearest enemy in use, not hidden, of no off-map kind, Ready or Pinned; the enemy
// goes to *index (-1 and 999 when there is none).
uint16_t FindNearestEnemy(int unit, int16_t* index);
// The units of other sides in use, on the map and not worse than Routed that the unit sees; the
// nearest of them is left in gNearestSpotted.
int16_t CountSpottedEnemies(int unit);
// NearestObstacleAhead: ai/unitobjective.h.
// One of the unit's four slots holds an anti-tank guided weapon (weapon classes 13, 20, 21, 27).
bool HasGuidedWeapon(int unit);
// One of the unit's four slots holds a cluster weapon (weapon class 15).
bool HasClusterWeapon(int unit);
