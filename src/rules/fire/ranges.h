// Ranges of fire: distances between hexes and units, the reach of area fire, the rounds of a
// bombardment call, and the case-blind name search of the fire order.
#pragma once
#include <cstdint>

// The distance in hexes between two hexes as fire and sight count it.
uint16_t HexRange(int x1, int y1, int x2, int y2);
// Hexes between two units, a carried unit measured from its carrier; 100 when both are off the
// map, 0 for a unit number outside 0..999.
uint16_t UnitDistance(int a, int b);
// Rounds the unit delivers in one bombardment call; a light aircraft without a rate gets 9.
int16_t ArtilleryRateOfFire(int unit);
// The range at which the unit can put area fire on a unit (target 0 or more) or on the hex
// (|target|, |y|): 0 on its own hex, 999 out of reach or out of sight.
int16_t CheckAreaFireRange(int unit, int target, int y);
// Whether b occurs in a, letters compared in lower case; texts of any length.
bool TextContainsNoCase(const char* a, const char* b);
