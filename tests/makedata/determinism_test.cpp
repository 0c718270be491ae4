// Running the generator again gives the same folder, byte for byte.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include "generated_folder.h"

namespace {

std::map<std::string, std::vector<uint8_t>> ReadTree(const std::string& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] =
                ReadWholeBinary(entry.path().string());
    return files;
}

TEST(GeneratorOutput, TwoRunsAreByteIdentical) {
    const std::string& first = GeneratedGameFolder();
    ASSERT_FALSE(first.empty());
    std::string second = RunGenerator("again");
    ASSERT_FALSE(second.empty());
    std::map<std::string, std::vector<uint8_t>> a = ReadTree(first), b = ReadTree(second);
    EXPECT_GT(a.size(), 700u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, content] : a) {
        auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(content == other->second) << name << " differs";
    }
    std::error_code ec;
    std::filesystem::remove_all(second, ec);
}

TEST(GeneratorOutput, FileNamesAreLowerCase) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GeneratedGameFolder())) {
        std::string name = entry.path().filename().string();
        for (char c : name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << entry.path();
    }
}

} // namespace
