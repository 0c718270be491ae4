// Waiting for the player: a key or a mouse click ends the wait, with the window kept alive.
#pragma once
#include <cstdint>

// Waits for a key or a mouse button; the key stays pending for the caller.
void WaitForKeyOrClick();

extern uint8_t gKeyInterrupt; // a key was pressed: an all-computer battle stops at the next turn screen
// Serves the window messages once; a pending key is consumed and sets gKeyInterrupt.
void PumpAndCatchKey();
