// One pass of the modal loop that the set-up screens run: window messages pumped, a pause of
// 5 ms, the screen drawn again when it asked for it or the window needs it, the menu polled with
// its hover help, and the pending key dropped (these screens take no keys but Esc).
#pragma once
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"

// Returns the polled button id (9999 for Esc, -1 for nothing); redraw is cleared once drawn.
template <typename Draw> int RunScreenPass(bool& redraw, Draw&& draw) {
    PumpMessages();
    SleepMs(5);
    if (redraw || gRepaintRequest) {
        draw();
        redraw = false;
        gRepaintRequest = 0;
    }
    const int id = PollMenus(1);
    ShowHoverHelp(0, 0);
    gKey = 0;
    return id;
}
