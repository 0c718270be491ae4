// Running the generator again gives the same folder, byte for byte.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include "generated_folder.h"

namespace {

std::map<std::string, std::vector<uint8_t>> ReadTree(const std::string& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::string name = std::filesystem::relative(entry.path(), root).string();
            files[name] = ReadWholeBinary(entry.path().string());
        }
    return files;
}

TEST(GeneratorOutput, TwoRunsAreByteIdentical) {
    const std::string& first = GeneratedGameFolder();
    ASSERT_FALSE(first.empty());
    std::string second = RunGenerator("again");
    ASSERT_FALSE(second.empty());
    std::map<std::string, std::vector<uint8_t>> a = ReadTree(first), b = ReadTree(second);
    std::error_code ec;
    std::filesystem::remove_all(second, ec);
    // Every file of the fresh run stands in the build's folder with the same bytes (the build's
    // folder may also hold files of an older generator; they are not the output of this one).
    EXPECT_GT(b.size(), 700u);
    for (const auto& [name, content] : b) {
        auto other = a.find(name);
        ASSERT_NE(other, a.end()) << name;
        EXPECT_TRUE(content == other->second) << name << " differs";
    }
    // The sample scenarios and maps, bought and generated through the game's own rules, are part
    // of what is compared.
    char name[48];
    for (int slot = 0; slot < 12; ++slot)
        for (const char* ext : {"dat", "cmt", "txt"}) {
            std::snprintf(name, sizeof name, "scenarios/zkscn%3.3d.%s", slot, ext);
            EXPECT_EQ(b.count(name), 1u) << name;
        }
    for (int slot = 0; slot < 6; ++slot)
        for (const char* ext : {"dat", "cmt"}) {
            std::snprintf(name, sizeof name, "maps/zkmap%2.2d.%s", slot, ext);
            EXPECT_EQ(b.count(name), 1u) << name;
        }
}

// The samples live beside the player's own scenarios and maps: running the generator again (a new
// version of the game) refreshes the samples it wrote but never a slot the player has saved over.
TEST(GeneratorOutput, ARunAgainKeepsWhatThePlayerSavedOverASample) {
    std::string folder = RunGenerator("player");
    ASSERT_FALSE(folder.empty());
    const std::string own = folder + "/scenarios/zkscn000.dat", ownNote = folder + "/scenarios/zkscn000.cmt";
    const std::string sample = folder + "/maps/zkmap01.dat";
    const std::vector<uint8_t> sampleBytes = ReadWholeBinary(sample);
    ASSERT_FALSE(sampleBytes.empty());
    std::FILE* f = std::fopen(own.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("the player's own scenario", f);
    std::fclose(f);
    std::error_code ec;
    std::filesystem::remove(sample, ec);
    const std::vector<uint8_t> ownNoteBytes = ReadWholeBinary(ownNote);
    const std::string command =
        std::string("\"") + ZK_TEST_MAKEDATA + "\" \"" + folder + "/game data\" 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<uint8_t> kept = ReadWholeBinary(own);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "the player's own scenario");
    EXPECT_TRUE(ReadWholeBinary(ownNote) == ownNoteBytes);
    EXPECT_TRUE(ReadWholeBinary(sample) == sampleBytes) << "a missing sample is written again";
    // And the slot stays the player's on every later run.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<uint8_t> still = ReadWholeBinary(own);
    EXPECT_EQ(std::string(still.begin(), still.end()), "the player's own scenario");
    std::filesystem::remove_all(folder, ec);
}

TEST(GeneratorOutput, FileNamesAreLowerCase) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GeneratedGameFolder())) {
        std::string name = entry.path().filename().string();
        for (char c : name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << entry.path();
    }
}

} // namespace
