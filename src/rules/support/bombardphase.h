// The bombardment phase of a side at the end of its turn, and the response delay of a fire
// mission: orders from fire programmes, air strikes sent on their runs, and the volleys of every
// battery whose mission is due.
#pragma once
#include <cstdint>

// Turns this turn's fire programme entries into orders, flies the due air strikes and fires the
// due artillery missions of the side.
void RunBombardmentPhase(int side);
// The delay, in sixths of a turn, before firer f's mission called by spotter s lands; mode 1 a
// re-aimed mission that continues, any other a new one. 0 for a unit outside 0..999 or not in use.
uint16_t ArtilleryResponseDelay(int f, int s, int mode);

// Air runs of the strike aircraft (their missions' own rules).
void FlyAirAttackRun(int unit);
void FlyBombRun(int unit);

// Class groups of the phase.
bool IsMortarClass(int unitClass);
