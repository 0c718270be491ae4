// Shared set-up of the fuzz targets: a working folder of their own below the system's temporary
// folder (with the generated game data linked in as "game data" when ZK_FUZZ_GAME_DATA names that
// folder), the headless screen, and writing the fuzzer's bytes as a file of the game folder.
// A target that makes seeds of its own writes them into ZK_FUZZ_SEED_DIR when that is set.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/arena.h"
#include "platform/sys.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace fuzz {

inline std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// The folder the run was started in: the paths of the environment variables are taken from there.
inline const std::filesystem::path& StartFolder() {
    static const std::filesystem::path start = std::filesystem::current_path();
    return start;
}

inline std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == 0) return std::filesystem::path();
    const std::filesystem::path p(value);
    return p.is_absolute() ? p : StartFolder() / p;
}

// The generated game data folder, or an empty path when ZK_FUZZ_GAME_DATA is not set.
inline std::filesystem::path GameData() {
    return FromEnvironment("ZK_FUZZ_GAME_DATA");
}

inline void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::current_path(StartFolder(), ignored);
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ignored);
}

// Enters a fresh folder once per process. With gameData the generated game data appear in it as
// "game data" (read only by the targets that ask for it; the others write their own files there).
// The corpus folders and the artifact prefix given to the fuzzer must be absolute paths.
inline void EnterFolder(bool gameData) {
    if (!Folder().empty()) return;
    namespace fs = std::filesystem;
    StartFolder();
    Folder() = fs::temp_directory_path() / ("zkfuzz-" + std::to_string(getpid()));
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    fs::create_directories(Folder());
    if (gameData && !GameData().empty())
        fs::create_directory_symlink(GameData(), Folder() / "game data", ignored);
    fs::current_path(Folder());
    std::atexit(RemoveFolder);
}

inline void PutFile(const std::string& path, const uint8_t* data, size_t size) {
    const std::filesystem::path p(path);
    std::error_code ignored;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ignored);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

inline std::vector<uint8_t> GetFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

// Writes a seed file into ZK_FUZZ_SEED_DIR (nothing when it is not set).
inline void PutSeed(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path dir = FromEnvironment("ZK_FUZZ_SEED_DIR");
    if (dir.empty()) return;
    PutFile((dir / name).string(), bytes.data(), bytes.size());
}

inline intptr_t InputWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                intptr_t lparam) {
    RecordInputMessage(message, wparam, lparam);
    return DefaultWindowProc(window, message, wparam, lparam);
}

// Headless mode without the layer's idle limit: a target pumps with no input script between its
// inputs for as long as the run goes on, and a hang is caught by the fuzzer's own -timeout.
inline void StartHeadless() {
    SetHeadlessMode(1);
    SetHeadlessIdleLimit(0);
}

// The headless layer and a 640 x 480 screen with its windows and panes, once per process; keys
// reach the input globals as in the game.
inline bool StartScreen() {
    static int ready = -1;
    if (ready >= 0) return ready == 1;
    StartHeadless();
    ready = 0;
    if (!InitArena(16000000)) return false;
    if (!StartSystemLayer("fuzz", nullptr)) return false;
    WindowClassRec windowClass{};
    windowClass.size = sizeof windowClass;
    CreateMainWindow(&windowClass);
    SetMainWindowProc(InputWindowProc);
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    LayOutScreen();
    CreateScreenWindows();
    ready = 1;
    return true;
}

// The usual start of a target: its folder, and the screen when it draws; a set-up that fails ends
// the run at once.
inline void Begin(bool gameData, bool screen) {
    EnterFolder(gameData);
    if (screen && !StartScreen()) std::abort();
}

// Enough key presses for every message that waits for one in a single run.
inline void SupplyKeys() {
    LoadInputScriptText("key Space\nkey Space\nkey Space\nkey Space\nkey Space\nkey Space\nkey Space\n"
                        "key Space\nkey Space\nkey Space\nkey Space\nkey Space\n");
}

} // namespace fuzz
