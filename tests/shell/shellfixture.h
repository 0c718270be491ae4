// Fixture of the shell tests: a temporary game folder (the working folder while a test runs),
// optionally filled with the generated game data, and a runner that starts the program headless.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace shell_test {

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Copies the generated "game data" folder into the temporary folder.
    void CopyGameData();
    void WriteText(const std::string& relativePath, const std::string& text);
    std::string ReadText(const std::string& relativePath) const;
    std::string folder_;
    std::string previous_;
};

struct ProgramRun {
    int exitCode;       // -1 when it did not end normally
    std::string output; // standard output and error
};

// Starts the game program headless in the folder with the script; waits for it to end.
ProgramRun RunProgram(const std::string& folder, const std::string& script);
// The generated game folder (ZK_TEST_GAME_DIR), "" when not set.
std::string GameDataSource();

} // namespace shell_test
