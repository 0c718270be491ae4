// A fresh temporary folder as the working folder of each test, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// The working folder belongs to the whole process, so tests using this fixture can't run in
// parallel threads. A derived fixture that overrides SetUp or TearDown must call these too.
class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("zkio-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // Step out of the folder before deleting it. The error code overload keeps a failed
        // removal from throwing out of the teardown.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    static void WriteText(const std::string& path, const std::string& text) {
        std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps line ends exactly as given, which the INI tests compare byte for byte.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};
