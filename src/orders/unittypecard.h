// The unit-type data card: a full-screen sheet of one order-of-battle type as the loaded file
// defines it (weapons, rounds, armour, sensors, carrying values, cost), with its picture and
// descriptive text. Opened from the encyclopaedia, the purchase list and the unit screens.
#pragma once

// Draws the card of entry 0..999 of gOobFile; nation 0..99 names the type's text file. An entry
// outside 0..999 draws nothing. Text stays fixed pitch afterwards (ShowUnitTypeCard ends it).
void DrawUnitTypeCard(int entry, int nation);
// Draws the card and keeps presenting it every 50 ms until a key is pending or the mouse is
// clicked; the pending key is left for the caller.
void ShowUnitTypeCard(int entry, int nation);
// The note the ammunition table appends for a weapon class ("ATGM", "SAM" ...), null for none.
const char* AmmoNoteOfWeaponClass(int weaponClass);
