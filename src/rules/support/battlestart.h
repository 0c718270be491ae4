// Battle-start preparation: nothing seen, every unit on the map hidden, and the transport and
// observation aircraft (with what they carry) held beyond the map edge until their missions fly.
#pragma once

// Called once when the first turn of a battle begins. The result is not used (always 0).
int PrepareUnitsForBattle();
// Marks the carrier's passenger chain (the first and up to 12 further links) as off the map.
void LiftPassengersOffMap(int u);
