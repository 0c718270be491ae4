// Obstacles, mines and demolitions: what minefields, barbed wire and demolition charges do to a
// unit that moves through them.
#pragma once

// The minefield of the hex attacks the unit.
void TriggerMinefield(int x, int y, int unit);
// A foot unit crossing wire may lose men; baseChance steers the chance.
void InflictWireCasualties(int baseChance, int unit);
// 1 when at least one enemy charge on the unit's own hex went off (x and y are not used).
int TriggerDemolitionOnEntry(int x, int y, int unit);
