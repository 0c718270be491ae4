// Waiting for the player: a key or a mouse click ends the wait, with the window kept alive.
#pragma once

void WaitForKeyOrClick();
