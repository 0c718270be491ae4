// The preference words, zero until the preferences file is read. Weak: the named data blocks of
// the game state hold the same array and replace this definition.
#include "shell/preferences.h"

__attribute__((weak)) int16_t gPref[PREF_WORDS];
