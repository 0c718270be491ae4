// Units per hex as a side sees them (gUnitsInHex), for the path search and the map labels.
#pragma once

// Recounts gUnitsInHex for the side's view; answers the number of unit slots scanned.
int CountUnitsPerHex(int side);
