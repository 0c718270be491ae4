// The generated campaign's after-battle update that the user campaign runner calls (a stand-in
// until it is built, weak so the real one replaces it). The refit and the rebuild screen come
// through campaign/pbemcamp_standins.h.
#pragma once

// Turns the last battle into lasting change for side 0's core force.
void UpdateCoreForceAfterBattle();
