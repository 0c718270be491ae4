// Waiting for the player: a key or a mouse click ends the wait, with the window kept alive.
#include "ui/keywait.h"

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/soundfx.h"

void WaitForKeyOrClick() {
    gKey = 0;
    gLeftButton = 0;
    gRightButton = 0;
    while (gKey <= 0 && !gLeftButton && !gRightButton) {
        PumpMessages();
        SleepMs(10);
        PresentFrame();
    }
    ClearClicks();
    ClearTypedCharacters(); // the key was an answer, not text for a later prompt
    PlayClickSound();
}

uint8_t gKeyInterrupt = 0;

void PumpAndCatchKey() {
    PumpMessages();
    if (gKey > 0) {
        gKey = 0;
        gKeyInterrupt = 1;
    }
}
