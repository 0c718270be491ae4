// The start-up sequence, the main window procedure, the idle timer and the release at exit.
#include "shell/winmain.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "ui/palette.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "ui/soundfx.h"
#include "platform/files.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "settings/config.h"
#include "settings/cursors.h"
#include "shell/intro.h"
#include "shell/mainmenu.h"
#include "shell/reset.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/screen.h"

MainWindowHandle gMainWindow = 0;
int gSystemLayerDown = 0;
uint32_t gIdleTimer = 0;

namespace {

// The name must begin with a backslash, because it is joined straight onto the folder. The 64
// extra bytes hold the longest name used here, 43 characters, and its terminator.
uint32_t LoadProgramCursor(const char* name) {
    char path[PROGRAM_FOLDER_SIZE + 64];
    snprintf(path, sizeof path, "%s%s", gProgramFolder, name);
    return LoadCursorFile(path);
}

} // namespace

void TakeProgramFolder() {
    // A failed query leaves an empty string, so the path builders still get a terminated one.
    if (CurrentFolder(gProgramFolder, sizeof gProgramFolder) != 0) gProgramFolder[0] = '\0';
}

void LoadCursors() {
    // With the cross chosen, only the gunsight cursor is set; the arrow and hourglass variables
    // keep what they held.
    if (gUseCrossHairIcon) {
        gGunsightCursor = SystemCrossCursor();
        return;
    }
    gGunsightCursor = LoadProgramCursor("\\game data\\pictures\\interface\\Gunsight.cur");
    gArrowCursor = LoadProgramCursor("\\game data\\pictures\\interface\\arrow.cur");
    gHourglassCursor = LoadProgramCursor("\\game data\\pictures\\interface\\hourglass.cur");
}

int WinMain(uint32_t instance, uint32_t, const char*, int showFlag) {
    // A negative result does not stop the start: the game runs on with gComReady at 0, and
    // CleanUpAtExit then skips CloseAudio.
    gComReady = OpenAudio() >= 0 ? 1 : 0;
    // Must come before LoadCursors and the icon path below, which are both built from
    // gProgramFolder.
    TakeProgramFolder();
    ReadStartupSettings();
    gWorkAreaWidth = ScreenMetric(METRIC_FULLSCREEN_WIDTH);
    gWorkAreaHeight = ScreenMetric(METRIC_FULLSCREEN_HEIGHT);
    gFrameWidth = ScreenMetric(METRIC_FRAME_WIDTH);
    if (gBigScreenMode == 2) {
        gDesktopWidth = ScreenMetric(METRIC_SCREEN_WIDTH);
        gDesktopHeight = ScreenMetric(METRIC_SCREEN_HEIGHT);
    }
    LoadCursors();
    SetScreenSizes(&gScreenWidth, &gScreenHeight, &gExtraWidth, &gExtraHeight);
    // Copied before the layout step, so these hold the size SetScreenSizes gave.
    gRequestedWidth = gScreenWidth;
    gRequestedHeight = gScreenHeight;
    LayOutScreen();
    CreateScreenWindows();
    if (!StartSystemLayer(kApplicationTitle, HandleSystemExit)) return 0;
    WindowClassRec windowClass{};
    windowClass.size = sizeof windowClass;
    windowClass.style = 0x203;
    windowClass.instance = instance;
    {
        char path[PROGRAM_FOLDER_SIZE + 64];
        snprintf(path, sizeof path, "%s\\game data\\pictures\\interface\\small.ico", gProgramFolder);
        windowClass.icon = LoadIconFile(path);
    }
    gMainWindow = CreateMainWindow(&windowClass);
    // The system layer is already running at this point, so it is shut down before leaving.
    if (gMainWindow == 0) {
        ShutDownSystemLayer();
        return 0;
    }
    if (gShowIntro) PlayIntroVideo(0, "game data\\pictures\\interface\\splash.jpg");
    SetMainWindowProc(MainWindowProc);
    ResetSoundSlots();
    RunGame(showFlag);
    CleanUpAtExit();
    return 0;
}

// Runs from the screen mode to the release of resources. Declining the taskbar warning ends it
// early, before the reset and the menu, and WinMain goes on to CleanUpAtExit in either case.
void RunGame(int) {
    SetSystemOption(3, 0);
    if (gFullScreen) {
        SetScreenMode(1);
    } else {
        if (IsTaskbarAutoHide() == 1) {
            int answer = ShowMessageBox("The Windows Taskbar is set to Auto-Hide!\n \n This may cause screen "
                                        "corruption\n\n Do you wish to proceed "
                                        "with the game or cancel and switch it off?",
                                        "Auto-Hide Detected!", BOX_ICONWARNING | BOX_OKCANCEL);
            if (answer == ANSWER_CANCEL) {
                // The idle timer has not been started yet, so gIdleTimer is still 0 and this call
                // stops nothing.
                StopTimers();
                ReleaseAllResources();
                return;
            }
        }
        SetScreenMode(0);
    }
    SetSystemOption(7, gUseDXInWindows ? 1 : 0);
    ActivateSystemLayer();
    // Activates the system layer a second time through ActivateW32Sal, so that call has to bear
    // repeating.
    ResetProgramState();
    PumpMessages();
    SleepMs(5);
    StartIdleTimer();
    try {
        RunMainMenu();
    } catch (...) {
        // The one catch-all: a fault inside a screen ends the main menu, and shutdown goes on.
    }
    StopTimers();
    ReleaseAllResources();
}

// Key messages are recorded and end here with 0, without default handling. Everything else also
// goes on to DefaultWindowProc, including the sound notices, which are not recorded as input.
intptr_t MainWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (message == MSG_KEYDOWN || message == MSG_CHAR) {
        RecordInputMessage(message, wparam, lparam);
        return 0;
    }
    // Each sound slot has its own message number, and the offset from MSG_SOUND_FIRST is the slot:
    // MSG_SOUND_FIRST + 2 reports slot 2.
    if (message >= MSG_SOUND_FIRST && message < MSG_SOUND_FIRST + (uint32_t)SOUND_SLOT_COUNT)
        HandleSoundEvents((int)(message - MSG_SOUND_FIRST));
    else
        RecordInputMessage(message, wparam, lparam);
    return DefaultWindowProc(window, message, wparam, lparam);
}

// Sounds stop before the audio is closed. Clearing gComReady keeps a second call from closing it
// again.
void CleanUpAtExit() {
    StopAllSounds();
    if (gComReady) CloseAudio();
    gComReady = 0;
    ShutDownSystemLayer();
}

void ShutDownSystemLayer() {
    if (gSystemLayerDown) return;
    // Raised before the call, so a nested or later request returns at once and ShutDownLayer runs
    // once at most.
    gSystemLayerDown = 1;
    ShutDownLayer();
}

// Ends the process from wherever the layer calls it, so control does not come back to RunGame.
void HandleSystemExit() {
    ShutDownSystemLayer();
    fflush(stdout);
    exit(0);
}

int IsTaskbarAutoHide() {
    if (gCheckForTaskbar == 0) return 0;
    // Keeps the lowest bit alone, to match the comparison with 1 in RunGame: an answer of 3 counts
    // as 1.
    return IsTaskbarAutoHidden() & 1;
}

// Also runs when the player cancels at the taskbar warning, before ResetProgramState has loaded
// anything, so each step here must cope with nothing to release.
void ReleaseAllResources() {
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    StopPaletteTimer();
    FreeGameResources();
    ReleaseVxrCache();
    FreeScreenWindows();
}

void StartIdleTimer() {
    gIdleTimer = StartTimer(gMainWindow, IDLE_TIMER_ID, 1000, IdleTimerProc);
}

void IdleTimerProc(MainWindowHandle, uint32_t, uintptr_t, uint32_t) {}

void StopTimers() {
    // The stored value only tells whether a timer runs; the timer is stopped by window and id.
    // Zeroing it makes a repeated call harmless.
    if (gIdleTimer != 0) StopTimer(gMainWindow, IDLE_TIMER_ID);
    gIdleTimer = 0;
}

int ActivateW32Sal() {
    return ActivateSystemLayer();
}
