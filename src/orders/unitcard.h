// The data block of one unit type of the loaded order-of-battle file: name, class, weapons and
// rounds, speed, capacity, men, fire control, size, vision, electronic warfare, cost, the years
// of availability (in the encyclopaedia) and an armour panel. The encyclopaedia, the formation
// purchase list and the hover help over a purchase entry draw it at (gTypeDataX, gTypeDataY) of
// the current pane.
#pragma once
#include <cstdint>

extern int16_t gTypeDataX, gTypeDataY; // origin of the block on the current pane
extern uint8_t gEncyclopaediaOpen;     // 1 while the encyclopaedia runs (its layout)

// entry 0..999 of gOobFile (anything else draws nothing); side prices the unit with its ratings,
// negative shows the file's cost; headerFlag 0 prints the encyclopaedia's ammunition heads in
// colour 13, else 10. Outside the encyclopaedia the aircraft classes get the aircraft block.
void DrawUnitTypeData(int entry, int side, int headerFlag);
// The height of the block outside the encyclopaedia from its top, for a ground or helicopter type
// (the aircraft block stands where it is).
int UnitTypeDataHeight(int entry);
// The shorter block of an aircraft type, with its air armour panel.
void DrawAircraftTypeData(int entry);
// Class groups of the block.
bool IsTypeDataAircraftClass(int unitClass); // 44, 47, 50, 60, 61, 62, 214, 215, 223, 253
bool IsPlainEwClass(int unitClass);          // air and air-defence classes: EW is a plain rating
bool IsForwardObserverClass(int unitClass);  // 57, 63, 204, 229, 243
