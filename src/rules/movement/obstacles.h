// Obstacles, mines and demolitions: what minefields, barbed wire and demolition charges do to a
// unit that moves through them, and the engineers' turn-end work of clearing them.
//
// Each obstacle is a byte layer of the map and a map object that carries its strength in
// LocRec.turretFacing: dragon's teeth (slots 2021..2220, the number of teeth), minefields (slots
// 5221..6220, the number of mines, 0..1000) and barbed wire (the same slots, 1000 + strands).
// An object whose strength is out of its range counts as no obstacle.
#pragma once

inline constexpr int MAX_MINEFIELD_STRENGTH = 1000;
inline constexpr int WIRE_STRENGTH_BASE = 1000; // 1001 or more is wire

// The minefield of the hex attacks the unit.
void TriggerMinefield(int x, int y, int unit);
// A foot unit crossing wire may lose men; baseChance steers the chance.
void InflictWireCasualties(int baseChance, int unit);
// 1 when at least one enemy charge on the unit's own hex went off (x and y are not used).
int TriggerDemolitionOnEntry(int x, int y, int unit);
// The chance in percent that the charge goes off under the entering unit.
int DemolitionTriggerChance(int unit, int charge);

// Turn-end passes of the side's engineers and infantry on the obstacles in or in front of their
// hexes.
void ClearDragonTeeth(int side);
void ClearWire(int side);
void ClearMines(int side);

// Shared by the passes: the first obstacle object on the hex in slots first..last whose strength
// lies in lo..hi, -1 when there is none.
int FindObstacleAt(int first, int last, int x, int y, int lo, int hi);
// The picture of a minefield of the strength: 1426 + a stage 0..3 that falls with it.
int MinefieldIcon(int strength);
// The picture of dragon's teeth of the strength (two variants per stage, drawn at random).
int DrawDragonTeethIcon(int strength);
