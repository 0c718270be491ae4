// The program's entry and exit: settings, windows, system layer, main window, intro, reset,
// main menu and release; the main window procedure that records input and routes the sound
// slots' completion notices.
#pragma once
#include <cstdint>

#include "platform/sys.h"
#include "data/gamestate.h"

enum { IDLE_TIMER_ID = 8 };

// gProgramFolder and gComReady: data/gamestate.h.
extern MainWindowHandle gMainWindow;
extern int gSystemLayerDown;
extern uint32_t gIdleTimer;

constexpr const char* kApplicationTitle = "The Tesk Foundry's WinZKKVL";

int WinMain(uint32_t instance, uint32_t previousInstance, const char* commandLine, int showFlag);
void RunGame(int showFlag);
intptr_t MainWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
void CleanUpAtExit();
void ShutDownSystemLayer();
[[noreturn]] void HandleSystemExit();
int IsTaskbarAutoHide();
void ReleaseAllResources();
void StartIdleTimer();
void IdleTimerProc(MainWindowHandle window, uint32_t message, uintptr_t timerId, uint32_t time);
void StopTimers();
int ActivateW32Sal();
// Takes the working folder as the program folder (done first by WinMain).
void TakeProgramFolder();
// Loads the three cursors (or the system cross as the gunsight).
void LoadCursors();
