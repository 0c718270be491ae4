// Stand-in for the graphics settings of the game configuration file (and the two preference
// words the animations read) until the shell's configuration is merged; defaults of the file.
#pragma once
#include <cstdint>

enum { PREF_SOUND = 2, PREF_ANIMATION = 6 };

extern int gGraphDelay;             // frame period of the sprite animation loop, ms
extern int16_t gShellExpDelayMulti; // explosion frame delay in ticks
extern int16_t gDefaultSpeed, gDefaultShotDelay, gMissilesSpeed, gMGSpeed, gMGShotDelay;
