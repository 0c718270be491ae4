// Smoke missions of the computer: artillery smoke between its units and the enemy's dangerous
// long-range weapons.
#pragma once

// For an observing unit of a side on Assault or Advance: the seen enemy that most needs
// screening, and a smoke order three quarters of the way towards it.
void PlanUnitSmoke(int unit);
// Gives one suitable artillery or mortar unit of the spotter's side a smoke order on (x, y), with
// the spotter as observer; the spotter keeps the hex in its own record in every case. Draws.
void AssignSmokeMission(int spotter, int x, int y);
