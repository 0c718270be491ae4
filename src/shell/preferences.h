// The preference words of the game (saved with every game) and the keys that name them. Only
// what the screen toolkit reads is declared so far; the preferences file comes with the shell.
#pragma once
#include <cstdint>

enum { PREF_WORDS = 100, PREF_DELAY = 19 };

extern int16_t gPref[PREF_WORDS];
