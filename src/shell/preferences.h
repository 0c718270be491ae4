// The preference words of the game (saved with every game) and the keys that name them. Only
// what the screen toolkit reads is declared so far; the preferences file comes with the shell.
#pragma once
#include <cstdint>

enum {
    PREF_WORDS = 100,
    PREF_OBJ_FLAGS = 1,
    PREF_ID_TAG = 3,
    PREF_HEX_SIDE = 4,
    PREF_MOVE_RADIUS = 7,
    PREF_DELAY = 19,
};

extern int16_t gPref[PREF_WORDS];

// True while the Shift key is down, once the Shift option was enabled at start.
bool IsShiftHeld();
