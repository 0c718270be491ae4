// The shared tables around a battle: a battle just read from a file made playable, stray wire
// marks pruned, one side's force cleared before a new one is bought, and a campaign's core force
// made ready for its next battle.
#pragma once

// Map passes, unit armour and icons, object icons, ID tags, dig-in marks, the wire layer and the
// artillery-share points of both sides.
void PrepareLoadedBattle();
// Clears every wire mark of the map that no wire obstacle stands on.
void PruneWireLayer();
// Removes the side's units and takes their dig-in markers off the map.
void RemoveSideUnits(int side);
void RemoveSideFormations(int side);
// Between two campaign battles: the core force stays with everything battle-specific reset, its
// dead bailed-out crews go, and the formations of the last battle are cleared.
void ResetUnitsForNextBattle();
