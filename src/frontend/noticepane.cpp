// The notice pane of the set-up and purchase screens.
#include "frontend/noticepane.h"

#include <cctype>
#include <cstdio>

#include "ui/recordscreen.h"
#include "ui/pauses.h"
#include "platform/gfx.h"
#include "ui/keywait.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Shows short notices and yes/no questions and puts back the pane state they disturb.
// OpenNoticePane takes a pop-up slot, WriteNoticePane fills it, and ShowNoticePane and
// AskNoticePane wrap both and close the slot again. AskOnPane needs no pop-up and prints in an
// existing pane.
constexpr int kNoticeMargin = 3; // pixels between the frame and a text from the left edge

} // namespace

int OpenNoticePane(const char* widest, const char* other) {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    // A text longer than the 260-pixel pane widens it; a text wider still is cut when written.
    int left = 190, right = 450;
    WidenSpanForText(widest, kNoticeMargin, &left, &right);
    WidenSpanForText(other, kNoticeMargin, &left, &right);
    return OpenPopupPane(dx + left, dy + 41, dx + right, dy + 55);
}

void WriteNoticePane(int slot, bool centred, const char* text) {
    const PaneRec* pane = PaneAt(slot);
    if (pane == nullptr) return;
    const int right = pane->x2 - pane->x1;
    // The fill comes first because it would wipe the frame and text.
    FillPane(pane, 15);
    DrawLine(pane, 0, 0, right, 0, 14);
    DrawLine(pane, right, 0, right, 13, 14);
    DrawLine(pane, right, 13, 0, 13, 14);
    DrawLine(pane, 0, 13, 0, 0, 14);
    const int keptPane = gCurrentPane;
    const uint8_t keptColour = gTextColour;
    gCurrentPane = slot;
    gTextColour = 12;
    char line[PRINT_BUFFER_SIZE];
    std::snprintf(line, sizeof line, "%s", text != nullptr ? text : "");
    // Cut in a local copy, leaving the caller's text whole. The 260-pixel span has 261 columns, so
    // 261 - 6 = 255 pixels remain for text.
    CutTextToWidth(line, right + 1 - 2 * kNoticeMargin);
    if (centred)
        PrintTextCentred(1, 1, right, 13, "%s", line);
    else
        PrintTextAt(kNoticeMargin, 1, "%s", line);
    gTextColour = keptColour;
    gCurrentPane = keptPane;
    RefreshScreen();
}

void ShowNoticePane(const char* text, uint32_t ms) {
    const int slot = OpenNoticePane(text);
    if (slot < 0) return;
    WriteNoticePane(slot, true, text);
    DelayMs(ms);
    ClosePopupPane(slot);
}

// Without a free slot the question is not shown, yet the answer is still awaited. Key and clicks
// are cleared afterwards so the screen below does not act on them.
int AskNoticePane(const char* text) {
    const int slot = OpenNoticePane(text);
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
    // Drops a key pressed before the question appeared, which could otherwise answer it.
    gKey = 0;
    WaitForKeyOrClick();
    const int key = gKey & 0xFF;
    gKey = 0;
    gCurrentPane = PANE_SCREEN;
    return key == 'y' || key == 'Y' ? 1 : 0;
}
