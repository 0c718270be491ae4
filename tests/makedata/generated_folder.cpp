// The generated game folder shared by the makedata tests.
#include "generated_folder.h"
#include <cctype>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "platform/profile.h"

std::vector<uint8_t> ReadWholeBinary(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<uint8_t> data((size_t)in.tellg());
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), (std::streamsize)data.size());
    return data;
}

std::string RunGenerator(const char* tag) {
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zkmakedata-" + std::string(tag) + "-" + std::to_string(stamp));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) return "";
    std::string command =
        std::string("\"") + ZK_TEST_MAKEDATA + "\" \"" + (folder / "game data").string() + "\"";
    if (std::system(command.c_str()) != 0) return "";
    return folder.string();
}

// CTest runs every test in a process of its own, so the generated folder is kept under a name
// made from the generator's size and time stamp: the first process generates it, the others
// reuse it, and a rebuilt generator gets a fresh folder (older ones are removed).
static std::string SharedFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto size = fs::file_size(ZK_TEST_MAKEDATA, ec);
    auto stamp = fs::last_write_time(ZK_TEST_MAKEDATA, ec).time_since_epoch().count();
    std::string prefix = "zkmakedata-cache-";
    fs::path cache =
        fs::temp_directory_path() / (prefix + std::to_string(size) + "-" + std::to_string(stamp));
    if (fs::exists(cache / "game data" / "cycle.dat", ec)) return cache.string();
    std::string fresh = RunGenerator("fresh");
    if (fresh.empty()) return "";
    fs::rename(fresh, cache, ec);
    if (ec) { // another process got there first
        fs::remove_all(fresh, ec);
        return fs::exists(cache, ec) ? cache.string() : "";
    }
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.path() != cache) fs::remove_all(entry.path(), ec);
    }
    return cache.string();
}

const std::string& GeneratedGameFolder() {
    static std::string folder = SharedFolder();
    return folder;
}

std::string GeneratedPath(const std::string& relativePath) {
    return GeneratedGameFolder() + "/" + relativePath;
}

std::vector<uint8_t> ReadGenerated(const std::string& relativePath) {
    return ReadWholeBinary(GeneratedPath(relativePath));
}

std::vector<std::string> ReadLines(const std::string& relativePath) {
    std::vector<std::string> lines;
    std::ifstream in(GeneratedPath(relativePath), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Reads through the game's own profile reader, so the generated files are checked exactly as the
// game will read them.
bool ReadIniValue(const std::string& relativePath, const char* section, const char* key, std::string* value) {
    static const char kMissing[] = "\x01missing\x01";
    char buffer[1024];
    ReadProfileString(section, key, kMissing, buffer, sizeof buffer, GeneratedPath(relativePath).c_str());
    if (std::strcmp(buffer, kMissing) == 0) {
        value->clear();
        return false;
    }
    *value = buffer;
    return true;
}
