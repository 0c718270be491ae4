// PBEM passwords: the SECURITY MENU on which a player of a two-human game sets a password and
// the security mode, the password prompt at the start of a side's turn or deployment, and the
// save of the PBEM game after a side's step. A password is only ever kept as its salted hash
// (data/passwords.h); the typed text is masked on screen and wiped once hashed.
#pragma once
#include <cstdint>

#include "frontend/tournamentpassword.h"
#include "data/campaignfields.h" // PBEM_CAMPAIGN

extern uint8_t gPbemGame;   // 1 while a scenario started by two humans is being set up for PBEM
extern uint8_t gQuitToMenu; // 1 when the player 2 password screen was abandoned

enum : int {
    SECURITY_ID_CONTINUE = 2,
    SECURITY_ID_MODE = 3,
    SECURITY_ID_PASSWORD = 4,
    SECURITY_ID_MAIN_MENU = 5,
    PBEM_BASIC_SECURITY = 333,
    TOURNAMENT_P2_MARK = 9788,
};

// The side's password is emptied first; the menu itself is shown only while both sides are
// human. Player 2 of a tournament scenario first proves the initial password. Leaving through
// "Main Menu" sets the turn to 99 and gGameQuit.
void SecurityMenu(int side);
// Asks the side's player for the password: 1 when the typed text matches, else 0 (after the
// "wrong password" notice).
int AskPlayerPassword(int side);
// Writes the PBEM game into slot gPbemSlot after a side's step when either password is set or
// force is non-zero: 1 written, 0 not (no PBEM game, a slot outside 0..249, a failed write).
int AutoSavePbemGame(int side, int force);
