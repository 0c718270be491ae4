// Fuzz target for the profile (INI) reader and writer: any file content reads without fault, and
// a key written into it reads back as written while the other keys keep their values.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzzsupport.h"
#include "platform/files.h"
#include "platform/profile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterFolder(false); // the file is written in a folder of the run's own, not where it started
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = "zk-profile-fuzz.ini";
    if (WriteWholeFileAtomic(path, data, size) != 0) return 0;
    char before[128], after[128], value[128];
    ReadProfileString("game", "other", "none", before, sizeof before, path);
    ReadProfileInt("Game", "ScreenWidth", 640, path);
    if (WriteProfileString("GAME", "Key", "written value", path) == 1) {
        ReadProfileString("game", "KEY", "", value, sizeof value, path);
        if (strcmp(value, "written value") != 0) abort();
        ReadProfileString("game", "other", "none", after, sizeof after, path);
        if (strcmp(before, after) != 0) abort();
    }
    RemoveGameFile(path);
    return 0;
}
