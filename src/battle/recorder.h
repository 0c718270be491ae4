// The event recorder's services used by the screen toolkit (stand-in until the recorder is built:
// same names and arguments, nothing is recorded yet).
#pragma once
#include "platform/gfx.h"

// Records one event of the given type with its items in order; always 0.
int RecordEvent(int type, ...);

// Fills the pane with the colour; the fill is recorded for replays when a channel records.
void ClearPane(const PaneRec* pane, int colour);

// Opens the side's recorder channel for the turn it is about to play and stops the other side's.
void StartTurnRecording(int side);
