// The preferences file: defaults, the clamps on reading, the write-read round trip and the
// PBEM guard.
#include <gtest/gtest.h>

#include <cstring>

#include "data/gamestate.h"
#include "platform/files.h"
#include "settings/preferences.h"
#include "shellfixture.h"

using shell_test::ShellTest;

namespace {

class PreferencesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        memset(gPref, 0, sizeof gPref);
        memset(&gEmail, 0, sizeof gEmail);
        WriteText("game data/placeholder", "");
    }
    void TearDown() override {
        memset(&gEmail, 0, sizeof gEmail);
        ShellTest::TearDown();
    }
    void ReadFile(const std::string& lines) {
        WriteText("game data/Game Preferences.ini", "[PREFERENCES]\n" + lines);
        ReadPreferences();
    }
};

TEST_F(PreferencesTest, MissingFileGivesTheDefaults) {
    ReadPreferences();
    for (const PrefKeyRec& key : gPrefKeys)
        EXPECT_EQ(gPref[key.word], key.defaultValue) << key.key;
    EXPECT_EQ(gPref[PREF_POINT0], 10000);
    EXPECT_EQ(gPref[PREF_MAP_WIDTH], 100);
    EXPECT_EQ(gPref[PREF_MAP_HEIGHT], 80);
    EXPECT_EQ(gPref[PREF_AIR0], -1);
}

TEST_F(PreferencesTest, ValuesOutsideTheirRangesAreClamped) {
    struct Case {
        const char* line;
        int word;
        int expected;
    } const cases[] = {
        {"PREF_DELAY=9", PREF_DELAY, 4},
        {"PREF_DELAY=-3", PREF_DELAY, 0},
        {"PREF_HIT0=0", PREF_HIT0, 1},
        {"PREF_HIT0=250", PREF_HIT0, 250},
        {"PREF_POINT0=70000", PREF_POINT0, 65000},
        {"PREF_POINT1=65535", PREF_POINT1, 65000},
        {"PREF_AIR0=99", PREF_AIR0, 50},
        {"PREF_AIR0=-5", PREF_AIR0, -1},
        {"PREF_SOUND=2", PREF_SOUND, 0},
        {"PREF_MUSIC=1", PREF_MUSIC, 1},
        {"PREF_SOUND_VOL=-2", PREF_SOUND_VOL, 0},
        {"PREF_MAP_WIDTH=10", PREF_MAP_WIDTH, 20},
        {"PREF_MAP_HEIGHT=500", PREF_MAP_HEIGHT, 200},
        {"PREF_TROOP_QUAL1=-7", PREF_TROOP_QUAL1, 1},
        // Large values saturate before they are narrowed to 16 bits.
        {"PREF_HIT0=40000", PREF_HIT0, 32767},
        {"PREF_SPOT1=2147483647", PREF_SPOT1, 32767},
        {"PREF_ANIM_LEVEL=99999999999", PREF_ANIM_LEVEL, 32767},
        {"PREF_SPOT0=-40000", PREF_SPOT0, 1},
        {"PREF_MAP_WIDTH=4294967456", PREF_MAP_WIDTH, 160},
        {"PREF_POINT0=-5", PREF_POINT0, 0},
        {"PREF_POINT1=-65536", PREF_POINT1, 0},
    };
    for (const Case& c : cases) {
        ReadFile(std::string(c.line) + "\n");
        const int value =
            c.word == PREF_POINT0 || c.word == PREF_POINT1 ? (uint16_t)gPref[c.word] : gPref[c.word];
        EXPECT_EQ(value, c.expected) << c.line;
    }
}

TEST_F(PreferencesTest, WrittenPreferencesReadBackTheSame) {
    ReadPreferences();
    gPref[PREF_MUSIC] = 0;
    gPref[PREF_DELAY] = 3;
    gPref[PREF_POINT0] = (int16_t)(uint16_t)60000;
    gPref[PREF_AIR1] = 7;
    gPref[PREF_MAP_WIDTH] = 120;
    gPref[PREF_SPOT1] = 150;
    int16_t written[PREF_WORDS];
    memcpy(written, gPref, sizeof gPref);
    WritePreferences();
    std::string text = ReadText("game data/Game Preferences.ini");
    EXPECT_NE(text.find("PREF_POINT0=60000"), std::string::npos);
    int keys = 0;
    for (const PrefKeyRec& key : gPrefKeys)
        keys += text.find(std::string(key.key) + "=") != std::string::npos;
    EXPECT_EQ(keys, PREF_KEY_COUNT);
    memset(gPref, 0, sizeof gPref);
    ReadPreferences();
    for (const PrefKeyRec& key : gPrefKeys)
        EXPECT_EQ(gPref[key.word], written[key.word]) << key.key;
}

// The preferences are written as one change, and only when a value changed: reading and writing
// them again at every start leaves the file alone.
TEST_F(PreferencesTest, PreferencesAreWrittenOnceAndOnlyWhenChanged) {
    ReadPreferences();
    WritePreferences();
    const std::string first = ReadText("game data/Game Preferences.ini");
    ASSERT_NE(first.find("PREF_MAP_HEIGHT=80"), std::string::npos);
    // A start: read, then write. Nothing changed, so nothing is written (the armed failure is
    // met by the next real write only).
    FailNextAtomicWrites(1);
    ReadPreferences();
    WritePreferences();
    EXPECT_EQ(ReadText("game data/Game Preferences.ini"), first);
    // A change meets the failure: the whole write fails and the file keeps every old value.
    gPref[PREF_DELAY] = 2;
    gPref[PREF_HIT1] = 150;
    WritePreferences();
    EXPECT_EQ(ReadText("game data/Game Preferences.ini"), first);
    WritePreferences();
    const std::string second = ReadText("game data/Game Preferences.ini");
    EXPECT_NE(second.find("PREF_DELAY=2"), std::string::npos);
    EXPECT_NE(second.find("PREF_HIT1=150"), std::string::npos);
}

TEST_F(PreferencesTest, APbemPasswordKeepsTheGameValuesAndTheFile) {
    WriteText("game data/Game Preferences.ini", "[PREFERENCES]\nPREF_DELAY=2\n");
    gEmail.password[1][0] = 1;
    gPref[PREF_DELAY] = 4;
    ReadPreferences();
    EXPECT_EQ(gPref[PREF_DELAY], 4);
    WritePreferences();
    EXPECT_EQ(ReadText("game data/Game Preferences.ini"), "[PREFERENCES]\nPREF_DELAY=2\n");
}

// An override stands in for the word while it lasts and leaves the word, and so the file
// written meanwhile, as the player set it.
TEST_F(PreferencesTest, AnOverrideLastsItsScopeAndNeverTouchesTheWord) {
    ReadPreferences();
    gPref[PREF_DELAY] = 1;
    gPref[PREF_ANIMATION] = 0;
    EXPECT_EQ(PreferenceInEffect(PREF_DELAY), 1);
    {
        const PreferenceOverride pace(PREF_DELAY, 3);
        EXPECT_EQ(PreferenceInEffect(PREF_DELAY), 3);
        {
            const PreferenceOverride faster(PREF_DELAY, 0);
            const PreferenceOverride animation(PREF_ANIMATION, 1);
            EXPECT_EQ(PreferenceInEffect(PREF_DELAY), 0);
            EXPECT_EQ(PreferenceInEffect(PREF_ANIMATION), 1);
        }
        EXPECT_EQ(PreferenceInEffect(PREF_DELAY), 3) << "the outer override comes back";
        EXPECT_EQ(PreferenceInEffect(PREF_ANIMATION), 0);
        EXPECT_EQ(gPref[PREF_DELAY], 1);
        WritePreferences();
        EXPECT_NE(ReadText("game data/Game Preferences.ini").find("PREF_DELAY=1"), std::string::npos);
        gPref[PREF_DELAY] = 2; // the player's change meanwhile is kept
    }
    EXPECT_EQ(PreferenceInEffect(PREF_DELAY), 2);
    EXPECT_EQ(gPref[PREF_ANIMATION], 0);

    const PreferenceOverride outside(PREF_WORDS, 5);
    const PreferenceOverride negative(-1, 5);
    EXPECT_EQ(PreferenceInEffect(PREF_WORDS), 0);
    EXPECT_EQ(PreferenceInEffect(-1), 0);
}

} // namespace
