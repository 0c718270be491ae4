// The program reset on the generated data: map size from the preferences, the cleared tables
// and switches, the settings read again, and the files it creates.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "data/gamestate.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "rules/movement/unitmove.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "shell/reset.h"
#include "shellfixture.h"
#include "ui/screen.h"

using shell_test::ShellTest;

namespace {

// Spoils the program state on purpose, calls ResetProgramState once and checks what a fresh start
// must look like. Map size and nations have to come from the files on disk, so SetPreference edits
// the preferences text beforehand instead of setting gPref. The data and the screen windows must
// exist before the reset, and TearDown releases them afterwards.
class ResetTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyGameData();
        LayOutScreen();
        CreateScreenWindows();
    }
    void TearDown() override {
        StopPaletteTimer();
        FreeGameResources();
        ReleaseVxrCache();
        FreeScreenWindows();
        gDebugFileOn = 0;
        ShellTest::TearDown();
    }
    // Replaces the value up to the line end and keeps the line break: PREF_MAP_WIDTH=100 becomes
    // PREF_MAP_WIDTH=10. The key must already be in the file. On a last line without a break, the
    // replacement runs to the end of the text.
    void SetPreference(const std::string& key, const std::string& value) {
        std::string text = ReadText("game data/game preferences.ini");
        size_t at = text.find(key + "=");
        ASSERT_NE(at, std::string::npos) << key;
        size_t end = text.find_first_of("\r\n", at);
        text.replace(at, end - at, key + "=" + value);
        WriteText("game data/game preferences.ini", text);
    }
};

TEST_F(ResetTest, StartsEveryTableCleanAndTakesTheMapSizeFromThePreferences) {
    SetPreference("PREF_MAP_WIDTH", "10"); // read as 20, which the reset accepts
    SetPreference("PREF_MAP_HEIGHT", "55");
    // With a PBEM password set, reading the preferences would keep the values in memory and the
    // two edits above would have no effect.
    gEmail.password[1][0] = 0;
    strcpy(gScenario.locationName, "Somewhere");
    gExtraBlock.opFire[3].active = 1;
    gLoc[5].x = 7;
    gBogDivisor = 1;
    gScenario.nation[0] = 99;
    gDebugFileOn = 1;
    ResetProgramState();
    EXPECT_EQ(gMaxX, 20);
    EXPECT_EQ(gMaxY, 55);
    // The clamped value is stored in the preference word too, not just used for the map.
    EXPECT_EQ(gPref[PREF_MAP_WIDTH], 20);
    EXPECT_EQ((int)gScenario.locationName[0], 0);
    EXPECT_EQ((int)gExtraBlock.flag, 1);
    EXPECT_EQ((int)gExtraBlock.opFire[3].active, 0);
    EXPECT_EQ((int)gLoc[5].x, -1);
    EXPECT_EQ(gBogDivisor, 60);
    EXPECT_EQ((int)gScenario.nation[0], 7); // from the configuration file's [game] section
    EXPECT_EQ((int)gScenario.nation[1], 11);
    EXPECT_EQ((int)gScenario.climate, 1);
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/PBEMPaths.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/debug.txt"));
    EXPECT_NE(gRankNames[0][0][0], 0);
    // The last byte of a name stays zero, so the longest name is still terminated.
    EXPECT_EQ(gRankNames[0][0][RANK_SIZE - 1], 0);
    EXPECT_EQ(gDarkTable[16], 128);
    EXPECT_EQ(gDarkTable[200], 200);
    EXPECT_EQ(gShadowTable[0], 83);
    for (int v = 0; v < MAX_VICTORY_HEXES; ++v) {
        EXPECT_EQ(gScenario.vhX[v], NO_VICTORY_HEX) << "objective " << v << " starts unused";
        EXPECT_EQ(gScenario.vhOwner[v], 2) << "owned by nobody";
    }
}

} // namespace
