// Stand-in for the graphics settings of the game configuration file: the file's defaults.
#include "shell/animconfig_standin.h"

int gGraphDelay = 20;
int16_t gShellExpDelayMulti = 3;
int16_t gDefaultSpeed = 30, gDefaultShotDelay = 5, gMissilesSpeed = 7, gMGSpeed = 45, gMGShotDelay = 2;
