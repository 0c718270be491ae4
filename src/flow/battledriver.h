// The battle driver: one battle from its set-up to its end, resumable at every hand-over from
// the phase byte of the battle header.
#pragma once
#include <cstdint>

void RunNewBattle();

// Side 0's purchase points of a new battle (gAllowed), before the computer floor.
int32_t ComputeSide0Points();
// The computer's floor for side 0's points: 300 when side 0 attacks or advances, else 150.
int32_t ApplyComputerPointFloor(int32_t allowed);
// Side 1's purchase points from what side 0 spent and side 1's mission (gAllowed; gSpent := 0).
int32_t ComputeSide1Points();
