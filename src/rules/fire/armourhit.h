// Armour hit resolution: a round that struck an armoured target, by hit location, angle, armour,
// reactive armour and penetration.
#pragma once

// range 99 marks an area hit; roll is the firer's hit roll 0..99, or -1, 33 or 50 from area
// callers; ammoKind 0 HE, 1 AP, 2 SABOT, 3 HEAT.
void ResolveArmourHit(int target, int weapon, int range, int ammoKind, int firer, int roll);
