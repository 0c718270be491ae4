// Output files and folders of the generator and its seeded random source.
#include "makedata.h"
#include <cstdio>
#include <filesystem>

// Joins output paths, creates folders, writes whole files and supplies repeatable random numbers.
// The writers go through DataPath, which adds a slash only where a non-empty folder name lacks
// one, and they report failure on stderr and as -1. The random functions keep their state in the
// caller's DataRandom, so the same seed and the same order of calls give the same data.
std::string DataPath(const char* outDir, const char* relPath) {
    std::string path = outDir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += relPath;
    return path;
}

int MakeDataFolder(const char* outDir, const char* relPath) {
    std::error_code ec;
    // An existing folder is not an error here, so repeated runs succeed.
    std::filesystem::create_directories(DataPath(outDir, relPath), ec);
    if (ec) {
        std::fprintf(stderr, "makedata: cannot create folder %s/%s\n", outDir, relPath);
        return -1;
    }
    return 0;
}

int WriteDataFile(const char* outDir, const char* relPath, const void* data, size_t size) {
    std::string path = DataPath(outDir, relPath);
    std::error_code ec;
    // The error code is not checked: if the folder can't be made, fopen below fails and reports
    // it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "makedata: cannot write %s\n", path.c_str());
        return -1;
    }
    // An empty file skips fwrite, so data may be null when size is 0.
    size_t written = size ? std::fwrite(data, 1, size, file) : 0;
    // Buffered bytes may reach the disk only at fclose, so its result counts as part of the write.
    int closed = std::fclose(file);
    if (written != size || closed != 0) {
        std::fprintf(stderr, "makedata: short write on %s\n", path.c_str());
        return -1;
    }
    return 0;
}

int WriteDataText(const char* outDir, const char* relPath, const std::string& text) {
    return WriteDataFile(outDir, relPath, text.data(), text.size());
}

void SeedDataRandom(DataRandom* random, uint64_t seed) {
    random->state = seed * 2862933555777941757ull + 3037000493ull;
}

uint32_t NextDataRandom(DataRandom* random) {
    random->state = random->state * 6364136223846793005ull + 1442695040888963407ull;
    // Takes the high half because the low bits of a generator modulo 2^64 repeat after short
    // periods.
    return (uint32_t)(random->state >> 32);
}

int DataRandomBelow(DataRandom* random, int n) {
    // Returns before drawing a number, so such a call leaves the sequence unchanged.
    if (n <= 0) return 0;
    return (int)(NextDataRandom(random) % (uint32_t)n);
}

double DataRandomUnit(DataRandom* random) {
    // Dividing by 2^32 gives a value from 0 up to, but not including, 1.
    return NextDataRandom(random) / 4294967296.0;
}
