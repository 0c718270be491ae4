// Runs order-of-battle tests inside the generated game folder (build/game), with the game
// tables reset before each test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "campaign/nationdates.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "oob_catalogue.h"

class GeneratedGameFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(ZK_TEST_GAME_DIR);
        ResetGameState();
        ForgetOobFile();
    }
    void TearDown() override {
        ForgetOobFile();
        ResetGameState();
        std::filesystem::current_path(old_);
    }
    std::filesystem::path old_;
};

constexpr int kNations = 94;

// Whether a nation fields forces in a year: inside its date window, from the year its armed forces
// were raised.
inline bool NationFieldsForcesIn(int nation, int year) {
    int m1, y1, m2, y2;
    GetNationDateWindow(nation, &m1, &y1, &m2, &y2);
    return year >= y1 && year >= NationOf(nation).forcesFrom && year <= y2;
}
