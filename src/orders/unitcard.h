// The data block of one unit type of the loaded order-of-battle file: name, class, weapons and
// rounds, speed, capacity, men, fire control, size, vision, electronic warfare, cost, the years
// of availability (in the encyclopaedia) and an armour panel. The encyclopaedia, the formation
// purchase list and the hover help over a purchase entry draw it at (gTypeDataX, gTypeDataY) of
// the current pane.
#pragma once
#include <cstdint>

extern int16_t gTypeDataX, gTypeDataY; // origin of the block on the current pane
extern uint8_t gEncyclopaediaOpen;     // 1 while the encyclopaedia runs (its layout)
// How a block outside the encyclopaedia is drawn where the room is short: in its own fonts, with
// the small font's lines in the smallest font and no blank lines, or so and without the armour
// panel.
enum : uint8_t { TYPE_DATA_FULL, TYPE_DATA_SMALL_FONT, TYPE_DATA_NO_PANEL };
extern uint8_t gTypeDataForm;

// entry 0..999 of gOobFile (anything else draws nothing); side prices the unit with its ratings,
// negative shows the file's cost; headerFlag 0 prints the encyclopaedia's ammunition heads in
// colour 13, else 10. Outside the encyclopaedia the aircraft classes get the aircraft block.
void DrawUnitTypeData(int entry, int side, int headerFlag);
// The height of the block outside the encyclopaedia in its current form, from its top at
// gTypeDataY to the row below its last (the aircraft block's air panel stands at a row of the pane).
int UnitTypeDataHeight(int entry);
// The shorter block of an aircraft type, with its air armour panel.
void DrawAircraftTypeData(int entry);
// Class groups of the block.
bool IsTypeDataAircraftClass(int unitClass); // 44, 47, 50, 60, 61, 62, 214, 215, 223, 253
bool IsPlainEwClass(int unitClass);          // air and air-defence classes: EW is a plain rating
bool IsForwardObserverClass(int unitClass);  // 57, 63, 204, 229, 243
