// Real units for the screen tests: made from the generated order of battle of a nation, put in a
// formation and placed on the map, as the purchase and deployment would leave them.
#pragma once

namespace oob_units {

// The first entry of the nation's order of battle whose name starts so (the file loaded), -1 when
// there is none (a gtest failure).
int FindOobEntry(int nation, const char* name);
// A unit of the side from that entry, at the position of the formation, on the map hex, facing the
// other side and seen; -1 (a gtest failure) when it cannot be made.
int AddOobUnit(int side, int nation, int formation, const char* entry, int position, int x, int y);
// The palette index of the drawing window at the screen point, -1 outside.
int DrawWindowPixel(int x, int y);

} // namespace oob_units
