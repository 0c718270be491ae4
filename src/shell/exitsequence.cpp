// The exit sequence shown after EXIT on the main menu.
#include "ui/pauses.h"
#include "shell/exitsequence.h"

#include <cstdio>

#include "ui/pauses.h"
#include "data/random.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Draws one randomly chosen quotation five times, with one more dot after "Closing Down" each
// time, then holds the last picture for two seconds.
void RunExitSequence() {
    SeedRandomFromClock();
    int n = RollDie(100);
    for (int k = 0; k <= 4; ++k)
        ShowEndQuote(n, k);
    DelayMs(2000);
}

void ShowEndQuote(int n, int k) {
    gCurrentPane = PANE_MAP;
    char file[64];
    snprintf(file, sizeof file, "game data/text/endquote%d.txt", n);
    char status[32];
    // The precision cuts the run of eight dots to k, held within 0..8: a k of 3 prints three dots.
    // The longest text has 21 characters and fits the buffer.
    snprintf(status, sizeof status, "Closing Down %.*s", k < 0 ? 0 : k > 8 ? 8 : k, "........");
    PumpMessages();
    SleepMs(5);
    DrawBackground(0);
    SelectFont(gZkFont7);
    gTextColour = 13;
    ShowTextFilePage(file, 20, 20, (int16_t)(gScreenWidth - 120), 400, 0, 0);
    SelectFont(gZkFont8);
    gTextColour = 11;
    gCurrentPane = PANE_MAP;
    PrintTextAt(20, gScreenHeight - 100, "%s", status);
    PresentFrame();
    DelayMs(500);
}
