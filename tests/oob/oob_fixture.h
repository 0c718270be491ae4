// Runs order-of-battle tests inside the generated game folder (build/game), with the game
// tables reset before each test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "data/gamestate.h"
#include "data/oob.h"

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
