// Input state written by the main window procedure and read by the menus, prompts and screens:
// one pending key for the screens' commands, the typed characters in order for the prompts,
// arrow-key counters, the mouse position, and the latched mouse buttons.
#pragma once
#include <cstdint>

enum { ARROW_RIGHT = 0, ARROW_LEFT = 1, ARROW_UP = 2, ARROW_DOWN = 3 };

extern int16_t gKey;
extern uint8_t gKeyTyped; // the pending key came as a character, not as a key without one
extern int gArrowKeys[4];
// Set by the map scrolling each time it reads the arrow counters, cleared by every PollMenus:
// while it is clear no screen takes the counters, and PollMenus drops them so that Esc and the
// hotkeys work again after an arrow key.
extern uint8_t gArrowKeysToMap;
extern int gMouseX, gMouseY;
// Set by the first mouse message: until then the pointer has not been over the window and
// gMouseX, gMouseY say nothing about where it is (they are not at the screen edge).
extern uint8_t gMouseInWindow;
extern int gLeftButton, gRightButton, gMiddleButton;
extern uint8_t gAnyButtonPressed; // set by every press, cleared by the screens that wait for one
extern uint8_t gClickPending;     // a left click is latched at gClickX, gClickY
extern int gClickX, gClickY;
extern uint8_t gRepaintRequest; // the window was exposed or resized: screens redraw and clear it

using MouseButtonHook = void (*)();
extern MouseButtonHook gMouseButtonHook;

// Every character typed (MSG_CHAR, the control characters of Enter, Esc and Backspace
// included) waits here in order until a prompt takes it: several may come in one pump.
int TakeTypedCharacter(); // the oldest waiting character, 0 when none waits
void ClearTypedCharacters();

void RecordMouseButton(int left, int right, int middle);
int ClearClicks();
// Records one window message into the input globals the way the main window procedure does
// (key-downs with the arrow counters, characters, mouse moves, button presses and repaints).
// Returns 1 when the message was an input message.
int RecordInputMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);
