// Ranges of fire: the distance in hexes between two hexes as fire and sight count it.
#pragma once

int HexRange(int x1, int y1, int x2, int y2);
