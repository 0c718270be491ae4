// Smoke and fire on the map: smoke levels of the hexes, burning hexes and their graphics, a
// vehicle's smoke dischargers, rounds that stray from their aim, and the small services of the
// fire code (the water test, the count of visible enemies on a hex, the short message pause).
#pragma once

// Adds smoke to the hex (0 only refreshes its graphic); nothing on the first or last column.
void AddSmokeToHex(int x, int y, int amount);
// The vehicle's smoke dischargers lay smoke on the three hexes ahead of its turret (its hull when
// it has none) and one discharge is used; nothing for a unit without discharges.
void FireSmokeDischargers(int unit);
// The same screen without using a discharge (an active defence answering a missile).
void FireSmokeScreen(int unit);
// A vehicle that has spotted an enemy far off lays smoke three quarters of the way towards it.
void FireSmokeTowardsEnemy(int unit, int enemy);
// The turn end's pass over the map: smoke thins out from turn 3 on and drifts with the wind;
// burning hexes keep smoking downwind.
void DriftAndDecaySmoke();
// The point n random hex steps from (x, y), brought back onto the map; a point outside the
// playable map is given back unchanged.
void ScatterHex(int n, int x, int y, int* outX, int* outY);
// 1 when the hex has water, else 0 (also for a hex outside the map storage).
int IsWaterHex(int x, int y);
// Units in use on the hex that the enemy of the side can see (not hidden) and are not of the side.
int CountVisibleEnemiesInHex(int x, int y, int side);
// The short pause after a fire announcement: a sixth of the message delay.
void WaitShortMessageDelay();
