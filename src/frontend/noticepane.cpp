// The notice pane of the set-up and purchase screens.
#include "frontend/noticepane.h"

#include <cctype>

#include "battle/recorder.h"
#include "data/pauses.h"
#include "platform/gfx.h"
#include "shell/intro.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

int OpenNoticePane() {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    return OpenPopupPane(dx + 190, dy + 41, dx + 450, dy + 55);
}

void WriteNoticePane(int slot, bool centred, const char* text) {
    const PaneRec* pane = PaneAt(slot);
    if (pane == nullptr) return;
    FillPane(pane, 15);
    DrawLine(pane, 0, 0, 259, 0, 14);
    DrawLine(pane, 259, 0, 259, 13, 14);
    DrawLine(pane, 259, 13, 0, 13, 14);
    DrawLine(pane, 0, 13, 0, 0, 14);
    const int keptPane = gCurrentPane;
    const uint8_t keptColour = gTextColour;
    gCurrentPane = slot;
    gTextColour = 12;
    if (centred)
        PrintTextCentred(1, 1, 259, 13, "%s", text);
    else
        PrintTextAt(3, 1, "%s", text);
    gTextColour = keptColour;
    gCurrentPane = keptPane;
    RefreshScreen();
}

void ShowNoticePane(const char* text, uint32_t ms) {
    const int slot = OpenNoticePane();
    if (slot < 0) return;
    WriteNoticePane(slot, true, text);
    DelayMs(ms);
    ClosePopupPane(slot);
}

int AskNoticePane(const char* text) {
    const int slot = OpenNoticePane();
    if (slot >= 0) WriteNoticePane(slot, true, text);
    WaitForKeyOrClick();
    const int key = gKey;
    gKey = 0;
    ClearClicks();
    if (slot >= 0) ClosePopupPane(slot);
    return key > 0 && std::tolower(key & 0xFF) == 'y' ? 1 : 0;
}

int AskOnPane(int pane, int colour, int x, int y, const char* text) {
    gCurrentPane = pane;
    ClearPane(PaneAt(pane), colour);
    PrintTextAt(x, y, "%s", text);
    RefreshScreen();
    gKey = 0;
    WaitForKeyOrClick();
    const int key = gKey & 0xFF;
    gKey = 0;
    gCurrentPane = PANE_SCREEN;
    return key == 'y' || key == 'Y' ? 1 : 0;
}
