// The game configuration file "\game data\TESKGAME.INI": machine and taste settings read at
// start ([graphics], [screen], [debug]) and the [game] section, which is read again by the
// program reset, the scenario editor and the set-up and campaign screens. Never written.
#pragma once
#include <cstdint>

enum { INI_PATH_SIZE = 260 };

// Shared path buffer of the configuration and preferences files.
extern char gIniPath[INI_PATH_SIZE];

// [graphics]
extern uint16_t gUnitMoveDelay;     // ms after each hex step of a moving unit, at least 5
extern int gGraphDelay;             // frame period of the sprite animation loop
extern int16_t gShellExpDelay;      // read, not used
extern int16_t gShellExpDelayMulti; // repeat count of impact explosion frames
extern int16_t gDefaultSpeed, gDefaultShotDelay, gMissilesSpeed, gMGSpeed, gMGShotDelay;
extern int gBattleSoundsLevel; // base music volume, hundredths of a decibel
extern uint8_t gUseCrossHairIcon;

// [screen]
extern int gCheckForTaskbar;
extern int gBigScreenMode; // 2 = use the whole desktop size, 0 = the requested size
extern uint8_t gUseDXInWindows;
extern uint8_t gFullScreen; // full-screen mode
extern uint8_t gShowIntro;
extern uint8_t gUseLargeFont; // the default text font is zkfont9 instead of zkfont4

// [debug]
extern uint8_t gBuildAllTer, gDebugFileOn, gCheatOn;

// [game]
extern int16_t gAIAdjustPercent;
extern uint8_t gShowBlastCircles;
extern int gScrollSensitivity, gScrollSpeed;
extern int16_t gShotgunPercent;
extern uint8_t gShowIdNumbers;
extern int16_t gInterfaceClick;
extern int gDelayAdjust; // milliseconds added to the message delay
extern int16_t gRangeCode;

// Screen metrics taken at start.
extern int gWorkAreaWidth, gWorkAreaHeight;
extern int gFrameWidth;
extern int gDesktopWidth, gDesktopHeight; // -1 until taken in big-screen mode

// Fills gIniPath with gProgramFolder + name (name starts with a backslash).
void BuildIniPath(const char* name);
// Reads [graphics], [screen] and [debug], then the [game] section.
void ReadStartupSettings();
void ReadGameSettings();

// The frame size the configuration chose (640 x 480 until it is read).
extern int gScreenWidth, gScreenHeight;
