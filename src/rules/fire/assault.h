// Close assault: infantry closing in on an adjacent vehicle instead of firing at it.
#pragma once

// The attacker assaults the target; fromFireOrder 1 when the fire order calls it (the attacker
// then never fires instead).
void AssaultUnit(int attacker, int target, int fromFireOrder);
// A unit that turned back from an assault on the enemy: it may take a casualty, then falls back a
// hex in panic, or disperses or surrenders when it has no way back. a above 1 keeps a dug-in unit
// in place.
void FallBackFromAssault(int unit, int a, int enemy);
