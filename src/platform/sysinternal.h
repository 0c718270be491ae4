// Declarations shared by the files of the system layer only (display, keys, cursors, script, pump).
#pragma once
#include <cstddef>
#include <cstdint>

struct SDL_Window;

// sys.cpp: the message queue and input state.
void QueueWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);
void DeliverKeyDown(int virtualKey, int character); // key-down, then the character when it has one
void DeliverKeyUp(int virtualKey);
void DeliverCharacter(int character);
void DeliverMouseMove(int x, int y);
void DeliverMouseButton(uint32_t message, int x, int y);
void HoldKeyUntilNextPump(int virtualKey); // a scripted key goes up at the next pump
void RequestWindowClose();
uint32_t SystemExitRequested();
int HasSystemExitCallback();

// keys.cpp: the key table.
int VirtualKeyForSdlKey(int32_t keycode);
int CharacterForSdlKey(int32_t keycode); // control characters and plain printable keys; 0 = none
// Decodes one UTF-8 character from text; returns the bytes used (0 at the end) and the code point.
int DecodeUtf8Character(const char* text, uint32_t* codePoint);

// display.cpp: the window on screen and the last frame.
int CreateDisplayWindow(const char* title, int width, int height); // 0 = created
void DestroyDisplayWindow();
SDL_Window* DisplayWindowHandle();
void DisplayWindowSize(int* width, int* height); // 0 x 0 with no window
void RepresentLastFrame();                       // shows the last frame again (window exposed or resized)
void ShowPendingFrame();        // shows a frame that waits for its turn, once its turn has come
void ShowPendingFrameNow();     // before the program stops drawing (a message box)
uint32_t MsUntilPendingFrame(); // UINT32_MAX when no frame waits
uint32_t FrameChangeCount();    // counts the presents that changed the frame
void MapWindowPointToFrame(int windowX, int windowY, int* frameX, int* frameY);

// clock.cpp: what the game did with the clock, for the pump to tell a screen waiting for input.
uint32_t LayerClockMs(); // ClockMs, not counted as the game's read
uint32_t ClockReadCount();
uint32_t SleepCount();

// cursors.cpp
void ApplyWindowIcon(uint32_t icon);
void ReleaseCursorImages();

// script.cpp: the headless input script, consumed one command per pump.
void StepInputScript();
int TakeScriptAnswer(int* answer); // 1 when the script gives the next box's answer
int InputScriptLoaded();
