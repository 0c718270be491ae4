// The preference words, zero until the preferences file is read.
#include "shell/preferences.h"

int16_t gPref[PREF_WORDS];
