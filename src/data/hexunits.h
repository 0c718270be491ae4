// Hex occupancy: counting or finding the units that stand on a hex.
#pragma once

// The units in use standing on the hex, wrecks included.
int CountUnitsAtHex(int x, int y);
// The same, counting only units not hidden.
int CountVisibleUnitsAtHex(int x, int y);
// The first unit slot in use standing on the hex (wrecks included); -1 for none or a hex off the map.
int UnitAtHex(int x, int y);
