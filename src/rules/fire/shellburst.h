// Shell bursts and blast: what an explosion does to the ground and the units around it.
#pragma once

// The blast of a warhead on the hex's terrain: buildings and trees may turn to rubble and craters.
// Warhead -1 places rubble without a roll; 99 places rubble at the final stage.
void BlastHexTerrain(int x, int y, int warhead);
// The blast round a hex where a unit's load exploded: every other unit near it may be hit.
void BlastRoundHex(int x, int y, int unit);
