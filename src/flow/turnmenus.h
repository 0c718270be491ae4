// The full-screen menus that open each side's turn and each side's deployment: they name the
// side, ask its PBEM password, and lead into the orders phase or the deployment screen.
#pragma once
#include <cstdint>

// 0 when the side's password was entered wrongly three times, else 1.
uint8_t RunOrdersPhaseMenu(int side);
// No result: the caller tests the turn above 98 for EXIT GAME.
void RunDeployPhaseMenu(int side);
