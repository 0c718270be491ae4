// Reaction fire: the rules ask for it where a unit just acted; the computer's artillery planner
// (ai/artilleryorders.cpp), above the rules, answers through the hook it sets when the program is
// linked.
#pragma once
#include <cstdint>

// Reaction fire on a hex where a unit of the side just acted: the enemy's mortars, field and
// off-map artillery may answer, when the computer plays the enemy. Draws.
void CallFireOnHex(int16_t x, int16_t y, int16_t chance, int16_t side);
extern void (*gReactionFireHook)(int16_t x, int16_t y, int16_t chance, int16_t side);
