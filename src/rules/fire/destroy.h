// Destroying a unit with its bookkeeping.
#pragma once

// Destroys the unit (and, with passengers 1, what it carries); killer -1 = no one.
void DestroyUnit(int unit, int passengers, int killer);
// 1 when the unit carried an active, intact demolition charge with rounds and set it off.
int DetonateDemolitionCharge(int unit);
// Puts the unit's wreck or immobilised marker (icon base, number of variants) on its hex.
void PlaceUnitMarker(int unit, int icon, int variants);
