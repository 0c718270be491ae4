// Unit initialisation from the order of battle: makes a unit record agree with its unit type.
#pragma once

// With ammunition set the weapon loads are refilled and smoke rounds drawn; with hardware set
// ratings, name, armour and icons are copied from the type; the class, movement class and
// per-class flags are set on every call. Returns the unit's gOobUnit slot, -1 when the unit
// has no usable type (the record is then left as it was, apart from unitType -1, no weapons and
// the movement class of its unit class).
int InitUnitFromOob(int u, int ammunition, int hardware);
