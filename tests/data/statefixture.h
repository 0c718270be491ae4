// Fixture of the game-state tests: every table back to its program-start state, a 160 x 200
// map and a seeded generator.
#pragma once
#include <gtest/gtest.h>
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"

class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameState();
        ForgetOobFile();
        gMaxX = 160;
        gMaxY = 200;
        SeedRandom(1);
    }
};

// Puts a unit in use on a side at a hex (no PlaceLoc, so nothing is recorded or renumbered).
inline int MakeTestUnit(int side, int x = -1, int y = -1) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        if (gUnit[u].inUse) continue;
        gUnit[u] = UnitRec{};
        gUnit[u].inUse = 1;
        gUnit[u].side = static_cast<uint8_t>(side);
        gUnit[u].carrier = -1;
        gUnit[u].passenger = -1;
        gUnit[u].leader = -1;
        gUnit[u].unitType = -1;
        gLoc[u].x = static_cast<int16_t>(x);
        gLoc[u].y = static_cast<int16_t>(y);
        if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
        return u;
    }
    return -1;
}
