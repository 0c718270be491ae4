// Suppression and morale: the one rule by which fire changes a unit's will to fight, and the
// end of a badly hurt soft unit that disperses or surrenders.
#pragma once

// Adds (or, negative, takes) suppression and recomputes the morale state from scratch.
void ApplySuppression(int unit, int amount);
// ApplySuppression for a Ready unit that is not a waiting reinforcement; others are left alone.
void SuppressIfReady(int unit, int amount);
// 1 when the hit unit dispersed or surrendered (and was removed), else 0. Only a unit that
// cannot retreat can surrender, and only to a Ready or Pinned enemy within 1 hex.
int DisperseOrSurrender(int unit, int attacker, int cannotRetreat);
