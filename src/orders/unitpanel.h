// The message panel under the map while orders are given: the current unit's lines of state,
// the battle header at its right end, the framed card of an enemy unit over the map, and the
// short messages about a unit.
#pragma once

// Turn, visibility and game length at the right end of the message panel (the location name
// in the scenario editor).
void DrawTurnHeader();
// The unit's lines in the message panel: for a unit of the other side only its name and state
// when it is seen; for an own unit its formation, contact, carrier or load, order, shots, fire
// range, moves, suppression and damage. Drops a fire order at a target that is lost. unit -1:
// the panel is cleared. present 1 shows the panel at once.
void DrawUnitPanel(int unit, int present);
// Forgets, in the unit's row of the spotting matrix, every unit no longer worth seeing.
void PruneSpottingRow(int unit);
// What can be seen of an enemy unit, in a framed box over the map, until a key or a click; key
// i shows the card of its unit type.
void ShowEnemyUnitCard(int unit);
// The formatted text in the message panel for the message delay, then the unit's panel again.
void ShowUnitMessage(int unit, const char* format, ...) __attribute__((format(printf, 2, 3)));
