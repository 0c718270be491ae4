// Destroying a unit with its bookkeeping, and demolition charges going off.
#pragma once

// Destroys the unit (and, with passengers 1, what it carries); killer -1 = no one.
void DestroyUnit(int unit, int passengers, int killer);
// 1 when the unit carried an active, intact demolition charge with rounds and set it off, else 0.
int DetonateDemolitionCharge(int unit);
