// The end-of-battle test after each side's half of a turn and at the end of each game turn,
// and whether a side's force commander is out of action.
#pragma once
#include <cstdint>

// 1 the battle goes on, 0 it is over. Sets gBrokenSide; may change the turn (debug end) and the
// game length (the extra turn of a generated battle).
uint8_t CheckBattleContinues();
// True when the side's commander (its lowest unit in use) is out of action; true for a side
// without units.
bool IsForceCommanderLost(int side);
