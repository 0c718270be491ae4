// Cluster and minelet rounds: bomblet and minelet shots, the minefields minelets seed, and the
// few unexploded submunitions a cluster bombardment leaves behind.
#pragma once
#include <cstdint>

// One cluster shot of weapon slot w of unit u at (x, y): resolved by BombardHex, one round of the
// slot's kind taken, and perhaps a dud minefield on the aim hex.
void FireClusterBombardment(int16_t u, int16_t w, int16_t x, int16_t y);
// Lays or strengthens a minefield on the hex (4..10 points, at most 30); nothing on wire, open
// water or outside the playable map.
void LayMinelets(int x, int y);
// Four times in a hundred, a few unexploded submunitions on the hex become a minefield.
void LayDudMinelets(int x, int y);
