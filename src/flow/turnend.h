// The turn-end phase of a side: every rule that belongs between turns, in one fixed order, and
// the two bookkeeping passes that prepare the next side's turn.
#pragma once

// Runs the turn end of the side whose turn has just been played.
void RunTurnEndPhase(int side);
// Start-of-turn refresh of the side about to move: movement given back, the last move forgotten
// or kept, digging in, missions counted down.
void RefreshUnitsForTurn(int side);
// Each weapon slot's recent-shot counter at most what the slot can fire, halved; the turn's shot
// counters cleared; every leader's rally points given back.
void DecayShotCounters(int side);

// Called after each pass of the turn end with the pass's name and the side it ran for (-1 when
// it ran for both). Null: nothing happens. Tests record the order of the passes here.
using TurnEndTraceHook = void (*)(const char* pass, int side);
extern TurnEndTraceHook gTurnEndTraceHook;
