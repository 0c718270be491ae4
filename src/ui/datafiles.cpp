// Whole-file reads into arena blocks or a caller's bounded buffer.
#include "ui/datafiles.h"

#include <cstdio>

#include "data/arena.h"
#include "platform/files.h"

long FileSizeOf(const char* path) {
    if (path == nullptr) return -1;
    return GameFileSize(path);
}

long GetDataFileSize(const char* path) {
    return FileSizeOf(path);
}

uint8_t* ReadFileToBuffer(const char* path, uint8_t* buffer, size_t capacity, long* sizeOut) {
    // Zeroed first, so every failure below leaves 0 with the caller.
    if (sizeOut != nullptr) *sizeOut = 0;
    long size = FileSizeOf(path);
    // Catches a null path or unopened file (-1) as well as an empty one (0).
    if (size <= 0) return nullptr;
    // A file of 300 bytes for a buffer of 256 is refused, not cut short.
    if (buffer != nullptr && (size_t)size > capacity) return nullptr;
    uint8_t* target = buffer != nullptr ? buffer : AllocFromArena((size_t)size);
    if (target == nullptr) return nullptr;
    if (ReadWholeFile(path, (void*)target, (size_t)size) != size) {
        // Only a block taken here goes back; a caller's buffer stays the caller's.
        if (buffer == nullptr) FreeToArena(target);
        return nullptr;
    }
    if (sizeOut != nullptr) *sizeOut = size;
    return target;
}

uint8_t* ReadWholeFile(const char* path, uint8_t* buffer) {
    if (buffer != nullptr) return nullptr;
    return ReadFileToBuffer(path, nullptr, 0);
}

uint8_t* LoadGraphicsFile(const char* name, long* sizeOut) {
    char path[260];
    // snprintf returns the length it needed, so 260 or more means a cut path. The prefix takes 19
    // characters, which leaves 240 for the name.
    if (snprintf(path, sizeof path, "game data/graphics/%s", name) >= (int)sizeof path) return nullptr;
    return ReadFileToBuffer(path, nullptr, 0, sizeOut);
}
