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
void RepresentLastFrame();
void MapWindowPointToFrame(int windowX, int windowY, int* frameX, int* frameY);

// cursors.cpp
void ApplyWindowIcon(uint32_t icon);
void ReleaseCursorImages();

// script.cpp: the headless input script, consumed one command per pump.
void StepInputScript();
int TakeScriptAnswer(int* answer); // 1 when the script gives the next box's answer
int InputScriptLoaded();
