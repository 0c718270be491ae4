// Victory objectives for the objective editor's tests: all of them in a row along one map row.
#pragma once
#include <cstdint>

#include "data/gamestate.h"

namespace objective_row {

// Objective i at hex (10 + i, 10), of the value given, held by nobody.
inline void PlaceObjectivesInARow(uint8_t value) {
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        gScenario.vhX[i] = static_cast<uint8_t>(10 + i);
        gScenario.vhY[i] = 10;
        gScenario.vhValue[i] = value;
        gScenario.vhOwner[i] = 2;
    }
}

} // namespace objective_row
