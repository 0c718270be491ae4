// A generated battle built from the generated game data as a single battle builds it: the map of
// a location preset (plain, with a north-to-south river crossing, or a beach landing), both forces
// bought by the computer's purchase and lined up on their edges by the start placement. The
// working folder must be the game folder (ZK_TEST_GAME_DIR) while it runs.
#pragma once
#include <cstdint>

namespace generated_battle {

enum Water : int { WATER_NONE = 0, WATER_RIVER = 1, WATER_BEACH = 2 };

struct BattleDef {
    int nation[2] = {12, 44};
    int mission[2] = {0, 3};
    int edge0 = 0; // side 0's map edge; side 1 takes the other
    int month = 6, year = 85;
    int location = 0;
    int cols = 100, rows = 100;
    int water = WATER_NONE;
    int points[2] = {4000, 3000};
    int computerSide = 3;
    uint32_t seed = 1;
};

// Resets the game tables and builds the battle; the objectives are those of the map generator.
void MakeGeneratedBattle(const BattleDef& b);
// Puts back the purchase and map generator settings the battle changed.
void ForgetGeneratedBattle();

} // namespace generated_battle
