// Player 2's initial password of a tournament scenario: set when the scenario is saved, proved
// by player 2 when it is loaded (then player 2 sets a new one on the security menu).
#pragma once

// Stage 0 (saving): true when player 2 set the password. Stage 1 (loaded): true once player 2
// typed it right. False when the player abandoned it; at stage 1 the turn is then 99 and
// gGameQuit 1, so that the game returns to the main menu unsaved.
bool P2InitialPasswordScreen(int stage);
