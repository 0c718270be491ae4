// Transport, rush, charge and withdrawal moves of the computer: special moves given to carriers,
// scouts and infantry before or instead of their general move.
#pragma once

// Empty carriers of gOrdersSide far from the enemy drive to the nearest infantry (their own
// formation's first) and take it aboard (for a side on Assault, Advance or Delay).
void CollectInfantry(int side, int mission);
// The infantry carrier c should fetch: of formation f first, then of any formation; -1 none.
int FindInfantryToCarry(int carrier, int formation);
// A carrier and its infantry partner move as a pair: unload near the enemy, drive alone to the
// objective, load up together, or wait for each other.
void MoveTransportGroup(int unit);
// A reconnaissance unit rushes up to three hexes towards its target or objective, then holds.
void RushTowardsTarget(int unit);
// Infantry charges a near enemy that cannot shoot back, then fires at it.
void ChargeNearestEnemy(int unit);
// An empty transport or scout of the computer pulls back towards its own edge when the enemy is
// near (mode 0: the general pull-back; 1: a close enemy makes it reverse instead).
void WithdrawFromEnemy(int unit, int mode);
