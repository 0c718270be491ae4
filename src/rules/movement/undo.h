// The one-step undo of the last move, reversing a vehicle one hex straight back, and placing a
// unit on a hex with the configured pause.
#pragma once
#include <cstdint>
#include "data/orderstate.h"

// UndoSnapshotRec, gUndoSnapshot: data/orderstate.h.

// Takes the snapshot of the unit (a slot out of range or not in use is ignored), then the unit
// looks round (its own spotting update).
void SaveUndoSnapshot(int unit);
// Puts the snapshot's unit back where it stood, with its status, movement points, hexes moved
// and angles; the snapshot stays, so a second undo gives the same place. A snapshot naming a
// slot out of range or not in use does nothing.
void UndoLastMove();
// Backs a vehicle one hex straight away from its hull facing at three times the cost; with show
// the player reads what happens. Aircraft, foot units, guns, support weapons, off-map kinds,
// fleeing or immobile units never reverse, nor towards the map's outer ring.
void ReverseUnit(int unit, int side, int show);
// Places the unit on the hex, moves the cursor there and waits the unit move delay; always 1.
int PlaceUnitAndPause(int unit, int x, int y);
