// Path search and the per-hex unit counts it keeps.
#pragma once

// Rebuilds gUnitsInHex with the live units on the map.
void CountUnitsPerHex(int side);
