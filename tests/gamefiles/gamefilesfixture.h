// Fixture of the game-file tests: a fresh temporary game folder as the working folder, every
// game table back to its program-start state, and helpers that fill, fingerprint and compare
// the stored blocks.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#include <sodium.h>
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/recorder.h"
#include "data/loadrepair.h"
#include "data/arena.h"
#include "data/oob.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "data/scramble.h"
#include "mapgen/hexmap.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "ui/input.h"

namespace fs = std::filesystem;

inline bool IsFixedBlock(const ChunkRec& c) {
    return c.id != 49 && c.id != 50 && c.address && c.size > 0;
}

// Every fixed block, by id, as bytes.
inline std::vector<uint8_t> BlockBytes(int32_t id) {
    const ChunkRec& c = gChunkTable[FindChunk(id)];
    const uint8_t* p = static_cast<const uint8_t*>(c.address);
    return std::vector<uint8_t>(p, p + c.size);
}

// A digest of every fixed block and the recorder buffers' presence.
inline std::string StateChecksum() {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, 16);
    for (const ChunkRec& c : gChunkTable) {
        if (c.id == 0) break;
        if (!IsFixedBlock(c)) continue;
        crypto_generichash_update(&state, static_cast<const uint8_t*>(c.address),
                                  static_cast<size_t>(c.size));
    }
    for (int k = 0; k < REC_CHANNELS; ++k) {
        uint8_t present = gRecBuffer[k] != nullptr;
        crypto_generichash_update(&state, &present, 1);
    }
    uint8_t out[16];
    crypto_generichash_final(&state, out, sizeof out);
    return std::string(reinterpret_cast<char*>(out), sizeof out);
}

// Fills every fixed block with a mix of runs and noise, then makes it a state that a load's
// repairs leave as it is: a valid map size, no passwords, no recorder channels.
inline void FillValidState(uint32_t seed) {
    std::mt19937 rng(seed);
    uint32_t noise = seed * 2654435761u + 1u;
    for (const ChunkRec& c : gChunkTable) {
        if (c.id == 0) break;
        if (!IsFixedBlock(c)) continue;
        uint8_t* p = static_cast<uint8_t*>(c.address);
        for (int32_t i = 0; i < c.size;) {
            int32_t n = static_cast<int32_t>(rng() % 300) + 1;
            if (n > c.size - i) n = c.size - i;
            if (rng() % 2) {
                std::memset(p + i, static_cast<int>(rng() % 4), static_cast<size_t>(n));
            } else {
                for (int32_t k = 0; k < n; ++k) {
                    noise = noise * 1664525u + 1013904223u;
                    p[i + k] = static_cast<uint8_t>(noise >> 24);
                }
            }
            i += n;
        }
    }
    gMaxX = 120;
    gMaxY = 150;
    std::memset(&gEmail, 0, sizeof gEmail);
    std::memset(gRecChannel, 0, sizeof gRecChannel);
    OldgAllowed = 0;
    OldgSpent = 0;
    for (auto& b : gRecBuffer)
        b = nullptr;
    // A kind of game and a phase that a driver has: a load refuses any other.
    gCampNum = 1;
    gScenario.phase = static_cast<uint8_t>(gScenario.phase % 6);
    LoadedBlocks all;
    for (int id = 0; id < 64; ++id)
        all.Mark(id);
    RepairLoadedState(all);
}

inline std::vector<uint8_t> FileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return bytes;
    bytes.resize(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void PutFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string GamePath(int type, int slot, int battle = 0) {
    char path[128] = "";
    GameFileName(path, sizeof path, type, slot, battle);
    return path;
}

// Marks a side's password field as set without hashing (enough for the tests of the container).
inline void MarkPasswordSet(int side) {
    std::memset(gEmail.password[side], 0, 10);
    gEmail.password[side][0] = 1;
    gEmail.password[side][1] = 0x55;
}

class GameFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        previous_ = fs::current_path();
        folder_ = fs::temp_directory_path() / ("zkfiles-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(folder_);
        fs::current_path(folder_);
        ResetGameState();
        ForgetOobFile();
        gMaxX = 160;
        gMaxY = 200;
        gPbemSlot = -1;
        SeedRandom(1);
        // The recorder takes the channel buffers of a loaded game from the arena.
        ASSERT_TRUE(InitArena(16000000));
        // The file messages wait for a key: a steady supply of Space presses answers them.
        std::string keys;
        for (int i = 0; i < 200; ++i)
            keys += "wait 20\nkey Space\n";
        SetMainWindowProc(RecordKeysProc);
        LoadInputScriptText(keys.c_str());
    }
    static intptr_t RecordKeysProc(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                   intptr_t lparam) {
        RecordInputMessage(message, wparam, lparam);
        return DefaultWindowProc(window, message, wparam, lparam);
    }
    void TearDown() override {
        LoadInputScriptText("");
        SetMainWindowProc(nullptr);
        for (int c = 0; c < REC_ALL_CHANNELS; ++c)
            CloseRecChannel(c);
        for (auto& b : gRecBuffer)
            b = nullptr;
        ReleaseArena();
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
    fs::path previous_;
};
