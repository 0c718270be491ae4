// The full-screen battle screens and their modal loop, with the battle-wide words and the PBEM
// test that those screens read.
#pragma once
#include <cstdint>
#include "data/battlestate.h"

// The PBEM tests (IsPbemGame, IsPasswordSet) of the password code.
#include "data/passwords.h"

// The full-screen battle screens (report, help): the backdrop shape over the whole screen,
// "battle.shp" for the buttons, the help line at the top and gMenu opened at (110, 330).
void OpenFullScreenMenu(const char* backdrop);
// One pass of a battle screen's modal loop: pump, 5 ms pause, redraw through the callback when
// asked or when the window needs it, poll the menus and the hover help, present. The button id
// or -1.
int RunScreenFrame(bool& redraw, void (*draw)(void* context), void* context, int hoverColour = 0,
                   uint8_t mapInfo = 0);

