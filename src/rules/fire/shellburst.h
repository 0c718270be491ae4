// Shell bursts and blast: what an explosion does to the ground and the units around it.
#pragma once

// The burst of one round at (x, y): target is the unit the round was aimed at (a hex order code,
// or a negative value, for a round at a hex), firer the unit that fired, weapon its gWeapon index,
// ammoKind 0 HE, 1 AP, 2 SABOT, 3 HEAT.
void ApplyShellBurst(int x, int y, int target, int firer, int weapon, int ammoKind);
// An impact's effect on the hex: weapon a gWeapon index, 999 a large and 888 a small standard
// explosion; forceBlast 1 always blasts the terrain.
void ApplyImpactToHex(int x, int y, int weapon, int forceBlast);
// The blast of a warhead on the hex's terrain: buildings and trees may turn to rubble and craters.
// Warhead -1 places rubble without a roll; 99 places rubble at the final stage.
void BlastHexTerrain(int x, int y, int warhead);
// The blast round a hex where a unit's load exploded: every other unit near it may be hit.
void BlastRoundHex(int x, int y, int unit);
// A collapse spreads: each building next door may fall with the warhead's chance in 100.
void CollapseNeighbourBuildings(int x, int y, int warhead);
