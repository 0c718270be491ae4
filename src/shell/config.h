// Settings of the game configuration file that the screen toolkit reads (screen size and mode,
// work-area metrics, message delay adjustment, font choice). Only the globals live here so far;
// the reading of the file comes with the application shell.
#pragma once
#include <cstdint>

extern int gBigScreenMode;      // 2 = use the whole desktop size, 0 = the requested size
extern uint8_t gFullScreen;     // full-screen mode
extern int gWorkAreaWidth, gWorkAreaHeight;
extern int gFrameWidth;
extern int gDesktopWidth, gDesktopHeight;   // -1 until taken in big-screen mode
extern int gDelayAdjust;        // milliseconds added to the message delay
extern uint8_t gUseLargeFont;   // the default text font is zkfont9 instead of zkfont4
