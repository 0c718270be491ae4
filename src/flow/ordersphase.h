// The orders phase of a human side: one modal loop over the battle map, the command bar on the
// right panel and the message panel, until the player ends the turn or the game.
#pragma once
#include <cstdint>

extern int16_t gCrashStep; // where the orders loop was, for a crash report

// Runs the orders phase of side 0 or 1. Afterwards gCurrentUnit holds the last current unit and
// gOrdersPhaseOver, gTurnEnded, gGameEndedByPlayer, gPbemTurnPaused, the phase and turn bytes and
// gEndBattleCode tell how it ended.
void RunOrdersPhase(int side);
// Moves the formation's able units towards the hex, each to its place by its position in the
// formation and the side's map edge (or onto the hex itself when entering it costs at most 1).
void MoveFormationTo(int formation, int x, int y);
// Sets every orders-phase word, the undo snapshot and the bombardment planning to their state at
// the program reset.
void ResetOrdersState();
