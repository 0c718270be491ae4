// The shell tests' temporary game folder and program runner.
#include "shellfixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/winmain.h"

namespace shell_test {

// Gives each test a fresh folder under /tmp as its working folder and runs the game program in a
// child process. SetUp saves the old working folder in previous_ and the new one in folder_, which
// the copy, write and read helpers put in front of their paths; TearDown goes back and deletes.
// RunProgram does not use the fixture: it gets its folder as an argument and leaves script.txt and
// output.txt there. For both the data folder and the program, the environment variable wins over
// the path compiled in.
std::string GameDataSource() {
    const char* dir = getenv("ZK_TEST_GAME_DIR");
    if (dir != nullptr) return dir;
#ifdef ZK_TEST_GAME_DIR
    return ZK_TEST_GAME_DIR;
#else
    return "";
#endif
}

void ShellTest::SetUp() {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previous_ = cwd;
    char pattern[] = "/tmp/zkshellXXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ASSERT_EQ(0, chdir(folder_.c_str()));
    TakeProgramFolder();
}

void ShellTest::TearDown() {
    // TearDown runs even when SetUp stopped at a failed ASSERT, so previous_ may still be empty
    // here.
    if (!previous_.empty()) {
        EXPECT_EQ(0, chdir(previous_.c_str()));
    }
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void ShellTest::CopyGameData() {
    const std::string source = GameDataSource();
    if (source.empty()) {
        FAIL() << "ZK_TEST_GAME_DIR is not set";
    }
    std::filesystem::copy(std::filesystem::path(source) / "game data",
                          std::filesystem::path(folder_) / "game data",
                          std::filesystem::copy_options::recursive);
}

void ShellTest::WriteText(const std::string& relativePath, const std::string& text) {
    std::filesystem::path p = std::filesystem::path(folder_) / relativePath;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string ShellTest::ReadText(const std::string& relativePath) const {
    std::ifstream in(std::filesystem::path(folder_) / relativePath, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ProgramRun RunProgram(const std::string& folder, const std::string& script) {
    const char* program = getenv("ZK_TEST_PROGRAM");
#ifdef ZK_TEST_PROGRAM
    if (program == nullptr) program = ZK_TEST_PROGRAM;
#endif
    if (program == nullptr) return {-1, "ZK_TEST_PROGRAM is not set"};
    const std::string scriptPath = folder + "/script.txt", outPath = folder + "/output.txt";
    std::ofstream(scriptPath) << script;
    pid_t pid = fork();
    if (pid == 0) {
        // The child leaves through _exit, which skips the exit handlers and unflushed stdio
        // buffers copied from the test process. Code 125 means the folder or the output could not
        // be set up, 126 that the program could not be started.
        if (chdir(folder.c_str()) != 0) _exit(125);
        FILE* out = freopen(outPath.c_str(), "w", stdout);
        if (out == nullptr || dup2(fileno(stdout), 2) < 0) {
            _exit(125);
        }
        setenv("ZKKVL_HEADLESS", "1", 1);
        setenv("ZKKVL_SCRIPT", scriptPath.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        execl(program, program, (char*)nullptr);
        _exit(126);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(outPath);
    std::stringstream s;
    s << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, s.str()};
}

} // namespace shell_test
