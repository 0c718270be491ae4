// Resource loading at start: the injected memory, shape-cache and screen-block failures give
// their exit codes and messages; rank and leader files are read line by line safely.
#include <gtest/gtest.h>

#include <cstring>

#include "data/arena.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "shellfixture.h"
#include "ui/screen.h"

using shell_test::ShellTest;

namespace {

// Runs the resource loader with replaceable steps, so that each failure at start can be produced
// at will. The tests swap the function pointers gArenaInit and gVxrInit or set a failure flag,
// then call Load, which returns the exit code and the printed text. Whatever a load managed to set
// up stays allocated, so it is released before the next load.
size_t gArenaLimit;
// Refuses requests above the limit and really allocates the rest, so loading can go on with a
// smaller arena.
bool LimitedArena(size_t n) {
    return n <= gArenaLimit && InitArena(n);
}
int RefusingCache(int) {
    return 0;
}
// Saved before a test replaces the pointer, so that it can be put back.
const VxrInitFn kRealCache = gVxrInit;

class ResourcesTest : public ShellTest {
  protected:
    // Also runs after tests that have already released everything, so both release calls must bear
    // being repeated.
    void TearDown() override {
        gArenaInit = InitArena;
        gVxrInit = kRealCache;
        gFailScreenBlockForTest = 0;
        ReleaseVxrCache();
        ReleaseArena();
        ShellTest::TearDown();
    }
    int Load(std::string* output) {
        testing::internal::CaptureStdout();
        int code = TryLoadGameResources();
        *output = testing::internal::GetCapturedStdout();
        return code;
    }
};

// Each case lets loading get one step further: arena, shape cache, screen block, then fonts. The
// step that failed before is restored first, or it would hide the next one.
TEST_F(ResourcesTest, InjectedFailuresGiveTheirExitCodesAndMessages) {
    std::string out;
    gArenaInit = [](size_t) { return false; };
    EXPECT_EQ(Load(&out), 1);
    EXPECT_EQ(out, "Not enough memory for game\n");

    gArenaInit = InitArena;
    gVxrInit = RefusingCache;
    EXPECT_EQ(Load(&out), 1);
    EXPECT_EQ(out, "VXR unable to init\n");
    ReleaseArena();

    gVxrInit = kRealCache;
    gFailScreenBlockForTest = 1;
    EXPECT_EQ(Load(&out), 2);
    EXPECT_EQ(out, "");
    ReleaseVxrCache();
    ReleaseArena();

    gFailScreenBlockForTest = 0;
    EXPECT_EQ(Load(&out), 3); // this folder has no fonts
    ReleaseVxrCache();
    ReleaseArena();
    gVxrInit = kRealCache;
}

TEST_F(ResourcesTest, TheRecorderNeedsAnArenaOf7600000Bytes) {
    std::string out;
    gVxrInit = RefusingCache; // stop right after the arena
    gArenaLimit = 7600000;
    gArenaInit = LimitedArena;
    gRecorderAllowed = 1;
    Load(&out);
    EXPECT_EQ(gRecorderAllowed, 1);
    EXPECT_EQ(out, "VXR unable to init\n");
    // The first load left its arena in place, although the cache failed.
    ReleaseArena();
    gArenaLimit = 7500000;
    Load(&out);
    EXPECT_EQ(gRecorderAllowed, 0);
    EXPECT_EQ(out, "INSUFFICIENT memory to use recorder (<7500000)\nVXR unable to init\n");
    gRecorderAllowed = 1;
}

// An empty line still uses up its place, so Sgt lands in entry 3. Ranks past the end of the file
// and nations without a file keep their defaults.
TEST_F(ResourcesTest, RankLinesAreCutAndFiltered) {
    WriteText("game data/ranks/rnk00.dat", "Private1234\r\n\nCo\x7Fporal\nSgt\n");
    LoadRankNames();
    EXPECT_STREQ(gRankNames[0][0], "Private1"); // at most 8 characters
    EXPECT_STREQ(gRankNames[0][1], "Pvt");      // an empty line keeps the default
    EXPECT_STREQ(gRankNames[0][2], "Co");       // stops at a character above 'z'
    EXPECT_STREQ(gRankNames[0][3], "Sgt");
    EXPECT_STREQ(gRankNames[0][10], "Gen");
    EXPECT_STREQ(gRankNames[5][6], "Cpt");
}

// The rest of an overlong line must be skipped; taken as a further name, it would push Baker from
// entry 1 to entry 2.
TEST_F(ResourcesTest, ALongLeaderLineNeverShiftsTheLaterNames) {
    memset(gLeaderSurnames, 0, sizeof gLeaderSurnames);
    WriteText("game data/names/ldr07.dat",
              "Abernathy-Worthington-Smythe-the-Younger-of-Somewhere\r\nBaker\n\nCole\n");
    LoadLeaderSurnames();
    EXPECT_STREQ(gLeaderSurnames[7][0], "Abernathy-Worth"); // 15 characters
    EXPECT_STREQ(gLeaderSurnames[7][1], "Baker");           // no line feed kept
    EXPECT_STREQ(gLeaderSurnames[7][2], "");
    EXPECT_STREQ(gLeaderSurnames[7][3], "Cole");
}

} // namespace
