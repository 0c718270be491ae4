// Destroying a unit with its bookkeeping.
#pragma once

// Destroys the unit (and, with passengers 1, what it carries); killer -1 = no one.
void DestroyUnit(int unit, int passengers, int killer);
