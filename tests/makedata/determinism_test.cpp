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

TEST(GeneratorOutput, FileNamesAreLowerCase) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GeneratedGameFolder())) {
        std::string name = entry.path().filename().string();
        for (char c : name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << entry.path();
    }
}

} // namespace
