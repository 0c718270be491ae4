// What may shoot at what: soft and hard targets, whether a weapon slot can engage a target at all,
// and whether the slot holds rounds of a kind the target or hex order calls for.
#pragma once
#include "data/units.h"

// IsSoftTarget: data/units.h.
// Whether the firer's weapon slot can engage the target unit or hex order.
bool CanWeaponEngage(int firer, int target, int slot);
// Whether the slot holds rounds the target or hex order calls for. Reacting units and the
// computer are reluctant to spend anti-tank rounds on infantry: those rules draw random numbers,
// so repeated calls may answer differently.
bool HasAmmoForTarget(int firer, int target, int slot);
