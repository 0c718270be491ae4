// The screen side of the event recorder: the text and pane-refresh hooks that record what is
// drawn, recorded pane fills and battle sounds.
#pragma once
#include "data/recorder.h"
#include <cstdint>

#include "platform/gfx.h"

void HookTextRecording(int on);
void RecordTextHook(const PaneRec* pane, int x, int y, const uint8_t* colourTable, const char* text);
void RecordRefreshHook(int paneIndex);

// Fills the pane with the colour; the fill is recorded for replays when a channel records.
void ClearPane(const PaneRec* pane, int colour);
// A battle sound: played, and recorded as event 13.
void PlayBattleSound(int n);
