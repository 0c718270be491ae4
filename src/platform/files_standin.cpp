// Weak stand-ins for the layer's file services until the full version lands: the path resolver and
// whole-file reads that the data readers need.
#include "platform/files.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Gives simple versions of the path resolver and whole-file reads, built on std::filesystem and
// stdio. Each public function is a weak symbol, so a normal definition of the same name in the
// program replaces it at link time. Calls build on each other: LoadWholeFile uses ReadWholeFile
// and GameFileSize, and these use ResolveGamePath. Because each function can be replaced on its
// own, callers should depend only on what the header promises.
#define WEAK __attribute__((weak))

namespace {

// Compares byte by byte; the cast to unsigned char is needed because tolower is undefined for
// negative values other than EOF.
bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

}  // namespace

WEAK int ResolveGamePath(const char* gamePath, char* out, size_t outSize) {
    std::string path(gamePath ? gamePath : "");
    // A leading backslash ("\\game data\\...") is relative to the game folder; a leading slash
    // is an absolute path of the host.
    bool absolute = !path.empty() && path[0] == '/';
    for (char& c : path)
        if (c == '\\') c = '/';
    while (!path.empty() && path[0] == '/') path.erase(0, 1);
    fs::path result = absolute ? "/" : ".";
    size_t start = 0;
    bool matching = true;
    // The last part sets start to size + 1, which ends the loop. "a//b" yields "a", "" and "b",
    // and the empty part is skipped.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() + 1 : slash + 1;
        if (part.empty()) continue;
        fs::path next = result / part;
        std::error_code ec;
        // Spellings are tried from cheap to costly: as written, then all lower case, then a scan
        // of the folder that takes the first match found.
        if (matching && !fs::exists(next, ec)) {
            std::string lower = part;
            for (char& c : lower) c = (char)std::tolower((unsigned char)c);
            if (fs::exists(result / lower, ec)) {
                result = result / lower;
                continue;
            }
            bool found = false;
            for (const auto& entry : fs::directory_iterator(result, ec)) {
                if (SameNoCase(entry.path().filename().string(), part)) {
                    next = entry.path();
                    found = true;
                    break;
                }
            }
            // Later parts are now added as written, which lets the path of a new file resolve.
            if (!found) matching = false;
        }
        result = next;
    }
    std::string text = result.string();
    // When the result does not fit, -1 is returned and out is left untouched.
    if (text.size() + 1 > outSize) return -1;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 0;
}

WEAK long GameFileSize(const char* gamePath) {
    char real[1024];
    if (ResolveGamePath(gamePath, real, sizeof real) != 0) return -1;
    std::error_code ec;
    if (!fs::is_regular_file(real, ec)) return -1;
    auto size = fs::file_size(real, ec);
    return ec ? -1 : (long)size;
}

// Only regular files count, so a folder gives 0.
WEAK int GameFileExists(const char* gamePath) { return GameFileSize(gamePath) >= 0; }

WEAK long ReadWholeFile(const char* gamePath, void* buffer, size_t capacity) {
    long size = GameFileSize(gamePath);
    if (size < 0) return -1;
    // The limit is checked before the file is opened, so buffer stays unchanged on -2.
    if ((size_t)size > capacity) return -2;
    char real[1024];
    ResolveGamePath(gamePath, real, sizeof real);
    FILE* f = std::fopen(real, "rb");
    if (!f) return -1;
    size_t got = std::fread(buffer, 1, (size_t)size, f);
    std::fclose(f);
    // A short read counts as a failure, so a caller never gets part of a file as a success.
    return got == (size_t)size ? size : -1;
}

WEAK uint8_t* LoadWholeFile(const char* gamePath, size_t maxSize, size_t* sizeOut) {
    long size = GameFileSize(gamePath);
    if (size < 0 || (size_t)size > maxSize) return nullptr;
    // The extra byte holds a zero after the data, so text can be used as a C string; sizeOut does
    // not count it.
    uint8_t* data = (uint8_t*)std::malloc((size_t)size + 1);
    if (!data) return nullptr;
    // The capacity is the size measured before, so a file that grew meanwhile gives -2 here and
    // the load fails.
    if (ReadWholeFile(gamePath, data, (size_t)size) != size) {
        std::free(data);
        return nullptr;
    }
    data[size] = 0;
    if (sizeOut) *sizeOut = (size_t)size;
    return data;
}

WEAK void FreeFileData(void* data) { std::free(data); }
