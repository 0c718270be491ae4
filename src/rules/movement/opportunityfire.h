// Opportunity and reaction fire: whether a unit that sees an enemy opens fire on it (or assaults
// it) without orders, the weapon choices those decisions use, and the reaction of visible enemies
// to a unit that acted.
#pragma once
#include <cstdint>

// 1 when the firer assaulted or fired at the target, 0 when it did not. A firer whose op-fire
// filter is active decides by the filter against anything but aircraft.
int TryOpportunityFire(int firer, int target);
// The same decision by the firer's op-fire filter (never for an aircraft target).
int FilteredOpportunityFire(int firer, int target);
// Visible enemies near the unit may fire at it after it acted.
void TriggerReactionFire(int unit);

// The weapon (gWeapon index) of the unit's usable slot with the best value at the range against
// the target; -1 for none.
int PickBestWeaponAtRange(int unit, int range, int target);
// The slot of that choice among the slots with shots left this turn; -1 for none.
int PickBestSlotAtRange(int unit, int range, int target);
// The usable slot with rounds and shots that reaches farthest; a hidden unit counts a slot against
// a hard target only when its rounds can hurt it. -1 for none.
int PickLongestRangeSlot(int unit, int target);
// The slot that reaches farthest among those that can fire at the aircraft; -1 for none.
int PickAirDefenceSlot(int firer, int target);
// 1 when some slot with shots can get through the target's weakest armour (always for targets
// that are no vehicle, fly or count as soft), else -1.
int CanHurtTarget(int firer, int target);
