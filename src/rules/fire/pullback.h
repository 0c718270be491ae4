// Where a hit unit pulls back to: the direction that leads away from the enemy towards its own
// map edge, the score of each neighbouring hex, and the enemies standing in a hex.
#pragma once

// The direction 0..5 the unit falls back in, or 99 when it has no way out.
int ChooseRetreatDirection(int unit);
// The score of the neighbour in the direction as a hex to fall back to; -2 when it is closed.
int ScoreRetreatHex(int unit, int direction);
// Units in use, Ready or Pinned, of a side other than side on the hex.
int CountEnemiesInHex(int x, int y, int side);
