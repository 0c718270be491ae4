// Smoke and fire on the map: smoke levels of the hexes, burning hexes and their graphics.
#pragma once

// Adds smoke to the hex (0 only refreshes its graphic); nothing on the first or last column.
void AddSmokeToHex(int x, int y, int amount);
// A vehicle that has spotted an enemy far off lays smoke three quarters of the way towards it.
void FireSmokeTowardsEnemy(int unit, int enemy);

// Until smoke fire is built its stand-in lays none and counts its calls here.
extern int gSmokeTowardsCallCount;
// The vehicle fires its smoke dischargers into the three hexes ahead of its facing, using one
// discharge.
void FireSmokeDischargers(int unit);
