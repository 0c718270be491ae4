// The screen side of the event recorder.
#include "ui/recordscreen.h"

#include "ui/screen.h"
#include "ui/soundfx.h"
#include "ui/text.h"

// Feeds drawing and sound calls to the event recorder. One switch sets or clears the text and
// refresh hooks together, while pane fills and battle sounds are recorded by the functions that
// perform them.
void HookTextRecording(int on) {
    SetTextDrawHook(on ? RecordTextHook : nullptr);
    SetScreenUpdateHook(on ? RecordRefreshHook : nullptr);
}

void RecordTextHook(const PaneRec* pane, int x, int y, const uint8_t* colourTable, const char* text) {
    const int index = FindPaneIndex(pane);
    // Text in pane 0 is left out, as is text in panes FindPaneIndex cannot place (-1).
    if (index > 0 && colourTable != nullptr) RecordEvent(EVENT_TEXT, index, x, y, int(colourTable[9]), text);
}

void RecordRefreshHook(int paneIndex) {
    RecordEvent(EVENT_PANE_REFRESH, paneIndex);
}

void ClearPane(const PaneRec* pane, int colour) {
    if (pane == nullptr) return;
    FillPane(pane, colour);
    const int index = FindPaneIndex(pane);
    // An installed screen-update hook turns fill recording on; unlike text, fills of pane 0 count.
    if (gScreenUpdateHook != nullptr && index >= 0) RecordEvent(EVENT_PANE_FILL, index, colour);
}

void PlayBattleSound(int n) {
    PlaySoundEffect(n);
    RecordEvent(EVENT_SOUND, n);
}
