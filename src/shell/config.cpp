// Settings globals of the game configuration file, with their values before the file is read.
#include "shell/config.h"

int gBigScreenMode = 0;
uint8_t gFullScreen = 0;
int gWorkAreaWidth = 0, gWorkAreaHeight = 0;
int gFrameWidth = 0;
int gDesktopWidth = -1, gDesktopHeight = -1;
int gDelayAdjust = 0;
uint8_t gUseLargeFont = 0;
