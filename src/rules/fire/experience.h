// Battle experience: points for the unit that fired, hit or destroyed something and for its
// leaders, gathered in the pools gUnitExp and gLeadExp that the campaign turns into experience
// levels and leader skills after the battle. Pools and counters saturate.
#pragma once

// The killer earns unit points by its experience and the victim type's cost; its own leader
// record and its formation's headquarters earn leader points; the kill is counted.
void CreditKill(int killer, int victim);
// Points for a hit: more for a green unit than for a veteran, shared with its leader.
void AddHitExperience(int unit);
// Points for opening fire, as for a hit but fewer.
void AddFireExperience(int unit);
// Leader points: rally points and the command skill of the unit's kind in full, the other two
// skills at half. amount is at most 255 (larger amounts count as 255).
void AddLeaderExperience(int leader, int amount, int unit);
