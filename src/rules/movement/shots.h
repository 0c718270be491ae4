// Shots available: how many rounds a weapon slot may still fire this turn, and the turn-end
// trimming of each slot's recent-shot counter.
#pragma once
#include <cstdint>

// Shots the slot (0..3) may still fire this turn, 0 or more; ignoreMovement 1 leaves out the
// penalty for moving (the turn-end bookkeeping uses it).
int16_t ShotsAvailable(int unit, int slot, int ignoreMovement);
// A vehicle armoured against AP rounds on the front, side and rear hull.
bool HasAllRoundArmour(int unit);
// After a side's turn: each slot's recent shots at most half of what it could fire; the turn's
// shot counters cleared. Units under a bombard order keep theirs.
void CapRemainingShots(int side);
