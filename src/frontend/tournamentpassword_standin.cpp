// Stand-in for player 2's initial tournament password screen until the front end is built:
// answers true when side 1's password is already set. Weak.
#include "frontend/tournamentpassword.h"
#include "data/gamestate.h"

__attribute__((weak)) bool P2InitialPasswordScreen(int) {
    return gEmail.password[1][0] != 0;
}
