// Waiting for the player: a key or a mouse click ends the wait, with the window kept alive.
#pragma once

// Waits for a key or a mouse button; the key stays pending for the caller.
void WaitForKeyOrClick();
