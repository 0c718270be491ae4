// Reading the game configuration file into its globals, with the file's defaults and clamps.
#include "settings/config.h"

#include <cstdio>

#include "data/gamestate.h"
#include "platform/profile.h"
#include "platform/sys.h"

// Fills settings globals from the game configuration file; until then they hold the initial values
// given here. ReadStartupSettings is the full read and ends by calling ReadGameSettings, which can
// also be called alone to take up the [game] section again. Both first rebuild the path in
// gIniPath, because the small read helpers take the file from that shared buffer and not as an
// argument. gProgramFolder must therefore be set before either runs. Several values are clamped or
// replaced on the way in.
int gScreenWidth = 640, gScreenHeight = 480;

char gIniPath[INI_PATH_SIZE];

uint16_t gUnitMoveDelay = 50;
int gGraphDelay = 20;
int16_t gShellExpDelay = 25;
int16_t gShellExpDelayMulti = 3;
int16_t gDefaultSpeed = 30, gDefaultShotDelay = 5, gMissilesSpeed = 7, gMGSpeed = 45, gMGShotDelay = 2;
int gBattleSoundsLevel = -500;
uint8_t gUseCrossHairIcon = 0;

int gCheckForTaskbar = 1;
int gBigScreenMode = 0;
uint8_t gUseDXInWindows = 0;
uint8_t gFullScreen = 0;
uint8_t gShowIntro = 0;
uint8_t gUseLargeFont = 0;

uint8_t gBuildAllTer = 0, gDebugFileOn = 0, gCheatOn = 0;

int16_t gAIAdjustPercent = 0;
uint8_t gShowBlastCircles = 0;
int gScrollSensitivity = 12, gScrollSpeed = 500;
int16_t gShotgunPercent = 50;
uint8_t gShowIdNumbers = 0;
int16_t gInterfaceClick = 1;
int gDelayAdjust = 0;
int16_t gRangeCode = 0;

int gWorkAreaWidth = 0, gWorkAreaHeight = 0;
int gFrameWidth = 0;
int gDesktopWidth = -1, gDesktopHeight = -1;

namespace {

int ReadKey(const char* section, const char* key, int defaultValue) {
    return ReadProfileInt(section, key, defaultValue, gIniPath);
}

// Only the number 1 turns a switch on. A missing key, 0, 2 or -1 gives 0, so these globals hold
// nothing but 0 or 1.
uint8_t ReadSwitch(const char* section, const char* key) {
    return ReadKey(section, key, 0) == 1 ? 1 : 0;
}

// Projectile speeds divide distances in the fire animation; zero or less would stall it.
int16_t ReadSpeed(const char* key, int defaultValue) {
    int v = ReadKey("graphics", key, defaultValue);
    return (int16_t)(v < 1 ? 1 : v);
}

} // namespace

// Nothing is put between folder and name, and a result too long for the buffer is cut to fit with
// its terminator.
void BuildIniPath(const char* name) {
    snprintf(gIniPath, sizeof gIniPath, "%s%s", gProgramFolder, name);
}

void ReadStartupSettings() {
    BuildIniPath("\\game data\\TESKGAME.INI");
    gUnitMoveDelay = (uint16_t)ReadKey("graphics", "UnitMoveDelay", 50);
    if (gUnitMoveDelay < 5) gUnitMoveDelay = 5;
    gCheckForTaskbar = ReadKey("screen", "CheckForTaskbar", 1);
    gGraphDelay = ReadKey("graphics", "Graphdelay", 20);
    gShellExpDelay = (int16_t)ReadKey("graphics", "ShellExpDelay", 25);
    gShellExpDelayMulti = (int16_t)ReadKey("graphics", "ShellExpDelayMulti", 3);
    gDefaultSpeed = ReadSpeed("Defaultspeed", 30);
    gDefaultShotDelay = (int16_t)ReadKey("graphics", "DefaultshotDelay", 5);
    gMissilesSpeed = ReadSpeed("MissilesSpeed", 7);
    gMGSpeed = ReadSpeed("MGspeed", 45);
    gMGShotDelay = (int16_t)ReadKey("graphics", "MGshotDelay", 2);
    gBattleSoundsLevel = ReadKey("graphics", "BattleSoundsLevel", -600);
    // The file names the width only; the height is the one that goes with it (800 x 600,
    // 1024 x 768, 1280 x 1024 ...), and the screen-size choice fits both to the desktop.
    gScreenWidth = ReadKey("screen", "ScreenWidth", 640);
    gScreenHeight = OfferedScreenHeight(gScreenWidth);
    // A width above 9000 is not taken as a real width but asks for the whole desktop: 9001 gives
    // mode 2, 1280 gives 0.
    gBigScreenMode = gScreenWidth > 9000 ? 2 : 0;
    gUseCrossHairIcon = ReadSwitch("graphics", "UseWindowsCrossHairIcon");
    gUseDXInWindows = ReadSwitch("screen", "UseDXInWindows");
    gFullScreen = ReadSwitch("screen", "LaunchInFullScreen");
    gShowIntro = ReadSwitch("screen", "ShowIntro");
    gBuildAllTer = ReadSwitch("debug", "FLAGBuildAllTer");
    gDebugFileOn = ReadSwitch("debug", "FLAGDebugFileOn");
    gCheatOn = ReadSwitch("debug", "FLAGCheatOn");
    gUseLargeFont = ReadSwitch("screen", "UseLargeFont");
    ReadGameSettings();
}

void ReadGameSettings() {
    // The preferences code builds its own path in the same buffer; without this line a later call
    // could look for the [game] keys in the wrong file.
    BuildIniPath("\\game data\\TESKGAME.INI");
    int v = ReadKey("game", "AIAdjustPercent", 0);
    // A negative percentage counts as 0; there is no upper limit here.
    gAIAdjustPercent = (int16_t)(v < 0 ? 0 : v);
    gShowBlastCircles = ReadSwitch("game", "ShowBlastCircles");
    gScrollSensitivity = ReadKey("game", "ScrollSensitivity", 12);
    gScrollSpeed = ReadKey("game", "ScrollSpeed", 500);
    gShotgunPercent = (int16_t)ReadKey("game", "ZKCShotgunpercent", 50);
    gShowIdNumbers = ReadSwitch("game", "ZKCShowIDNos");
    gInterfaceClick = (int16_t)ReadKey("game", "ZKCInterfaceClick", 1);
    gDelayAdjust = ReadKey("game", "DelayAdjust", 0);
    gRangeCode = (int16_t)ReadKey("game", "ZKCRangeCode", 0);
    // Nation codes index per-nation tables; a code outside 0..99 keeps the default.
    int n0 = ReadKey("game", "ZKCPlayer0", 7), n1 = ReadKey("game", "ZKCPlayer1", 11);
    gScenario.nation[0] = (uint8_t)(n0 >= 0 && n0 <= 99 ? n0 : 7);
    gScenario.nation[1] = (uint8_t)(n1 >= 0 && n1 <= 99 ? n1 : 11);
    int month = ReadKey("game", "ZKCScenarioMonth", 5);
    // Clamped while still an int, because narrowing first would wrap: a month of 257 gives 12
    // here, where the bare byte would be 1. The year below is treated likewise, 300 giving 125 and
    // not 44.
    gScenario.month = (uint8_t)(month < 1 ? 1 : month > 12 ? 12 : month);
    int year = ReadKey("game", "ZKCScenarioYear", 70);
    gScenario.year = (uint8_t)(year < 46 ? 46 : year > 125 ? 125 : year);
}
