// Reaction fire, answered through the hook of the computer's artillery planner.
#include "rules/fire/reactionfire.h"

void (*gReactionFireHook)(int16_t x, int16_t y, int16_t chance, int16_t side) = nullptr;

void CallFireOnHex(int16_t x, int16_t y, int16_t chance, int16_t side) {
    if (gReactionFireHook != nullptr) gReactionFireHook(x, y, chance, side);
}
