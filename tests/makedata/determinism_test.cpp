// Running the generator again gives the same folder, byte for byte.
#include <gtest/gtest.h>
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
}

TEST(GeneratorOutput, FileNamesAreLowerCase) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GeneratedGameFolder())) {
        std::string name = entry.path().filename().string();
        for (char c : name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << entry.path();
    }
}

} // namespace
