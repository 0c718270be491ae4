// Player 2's initial password of a tournament scenario that is being saved.
#pragma once

// True when player 2 set the initial password; false when that was abandoned.
bool P2InitialPasswordScreen(int mode);
